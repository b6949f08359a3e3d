#pragma once

#include <cstddef>
#include <type_traits>

namespace vexa {

/// Deletes one object with the code of the library that made it.
/// It has no virtual destructor on purpose: a deleter ends through DeleteSelf.
class DeleterBase {
public:
    virtual void ForgetObject() = 0;
    virtual void DeleteObject() = 0;
    virtual void DeleteSelf() = 0;
    /// A new heap deleter that holds nothing. The caller ends it with DeleteSelf.
    virtual DeleterBase* CreateEmpty() = 0;
    virtual bool IsHeapDeleter() = 0;
};

template <class T, class IsStatic = std::false_type>
class OwnerPtrDeleter final : public DeleterBase {
public:
    OwnerPtrDeleter() = default;
    explicit OwnerPtrDeleter(T* pObject) : m_pObject(pObject) {}

    void ForgetObject() override { m_pObject = nullptr; }

    void DeleteObject() override
    {
        delete m_pObject;
        m_pObject = nullptr;
    }

    void DeleteSelf() override
    {
        if constexpr (!IsStatic::value)
            delete this;
    }

    DeleterBase* CreateEmpty() override { return new OwnerPtrDeleter<T, std::false_type>; }
    bool IsHeapDeleter() override { return !IsStatic::value; }

private:
    T* m_pObject = nullptr;
};

/// The deleter of empty pointers. Every translation unit has its own, so never compare their addresses.
static inline OwnerPtrDeleter<std::nullptr_t, std::true_type>* GetNullOwnerPtrDeleter()
{
    static OwnerPtrDeleter<std::nullptr_t, std::true_type> nullDeleter;
    return &nullDeleter;
}

} // namespace vexa
