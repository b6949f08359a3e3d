#pragma once

#include "vexa/Document.h"

namespace vexa {

class VEXA_EXPORT ICategory {
public:
    virtual ~ICategory() = default;

    virtual const std::wstring& GetName() const = 0;
};

class VEXA_EXPORT ICategoryLibrary {
public:
    /// May be null.
    static const ICategoryLibrary* Get(IDocument* pDoc);
    virtual ~ICategoryLibrary() = default;

    /// Null for an unknown identity.
    virtual const ICategory* GetCategory(const UniIdentity& identity) const = 0;
};

} // namespace vexa
