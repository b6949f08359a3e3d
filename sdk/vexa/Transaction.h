#pragma once

#include "vexa/Document.h"

namespace vexa {

/// One undoable edit. It can be started again after it ended; destroyed while started, it rolls back.
class VEXA_EXPORT IUserTransaction : public IObject {
public:
    static OwnerPtr<IUserTransaction> Create(IDocument* pDoc, const std::wstring& name, bool startNow);
    /// If a transaction is open and `pName` is not null, it receives the name.
    static bool IsInUserTransaction(const IDocument* pDoc, std::wstring* pName);

    virtual const std::wstring& GetName() const = 0;
    virtual bool IsStarted() const = 0;
    virtual bool Start() = 0;
    virtual bool Commit() = 0;
    /// Pointers to elements that are older than the transaction stay valid.
    virtual bool Rollback() = 0;
};

} // namespace vexa
