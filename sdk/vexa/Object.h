// Throughout the sdk a plain pointer is borrowed and an OwnerPtr passes ownership.
// A result is never null or empty unless its comment says so.
#pragma once

#include "PlatformSupport/Attributes.h"
#include "PlatformSupport/Casts.h"
#include "PlatformSupport/OwnerPtr.h"

#include <cstring>

namespace vexa {

/// The root of everything that quick_cast can be asked about.
class VEXA_EXPORT IObject {
public:
    virtual ~IObject() = default;

    static const char* ClassType() { return "IObject"; }
    virtual const char* ObjectKind() const { return ClassType(); }

    /// This object as the class with that key, or null.
    virtual void* QueryObject(const char* classType) const
    {
        return std::strcmp(classType, ClassType()) == 0 ? const_cast<IObject*>(this) : nullptr;
    }
};

/// Marks objects that the platform refers to without owning them.
class VEXA_EXPORT WeakReferenceable {};

} // namespace vexa

/// Makes a class a target of quick_cast. Stands in the public section.
// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are class names
#define VEXA_QUERYABLE(Class, Base) \
    static const char* ClassType() \
    { \
        return #Class; \
    } \
    const char* ObjectKind() const override \
    { \
        return ClassType(); \
    } \
    void* QueryObject(const char* classType) const override \
    { \
        return std::strcmp(classType, ClassType()) == 0 ? const_cast<Class*>(this) : Base::QueryObject(classType); \
    }
// NOLINTEND(bugprone-macro-parentheses)
