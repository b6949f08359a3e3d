#pragma once

#include "vexa/Object.h"

#include <string>

namespace vexa {

enum class CheckDataKind { Result = 4 };

/// A fact that must come out the same when a recorded journal is replayed.
class VEXA_EXPORT IJournalCheckData : public IObject {
public:
    /// Empty on failure.
    static OwnerPtr<IJournalCheckData> Create();

    virtual void SetKey(const std::wstring& key) = 0;
    virtual void SetValue(const std::wstring& text, CheckDataKind kind) = 0;
};

class VEXA_EXPORT JournalUtils {
public:
    static bool IsInReplay();
    /// Records the fact or, in a replay, checks it. False on a mismatch.
    static bool LogOrCompareCheckData(OwnerPtr<IJournalCheckData> opData);
};

} // namespace vexa
