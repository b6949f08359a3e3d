#pragma once

#include "PlatformSupport/OwnerPtrDeleter.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace vexa {

/// The sole owner of an object, safe to pass between libraries: the deleter made with the first pointer follows
/// the object through every move and conversion.
///
/// An empty pointer never calls its deleter, which may belong to a library that has since been unloaded.
/// N is reserved and always 1.
template <class T, class D = OwnerPtrDeleter<T, std::false_type>, int N = 1>
class OwnerPtr {
    template <class U>
    using IfConvertible = std::enable_if_t<std::is_convertible_v<U*, T*>>;

public:
    OwnerPtr() noexcept = default;
    OwnerPtr(std::nullptr_t) noexcept {}

    /// Takes the object over, even if this throws.
    explicit OwnerPtr(T* pObject) : m_pObject(pObject)
    {
        if (!pObject)
            return;
        try {
            m_pDeleter = new D(pObject);
        } catch (...) {
            D(pObject).DeleteObject();
            throw;
        }
    }

    OwnerPtr(OwnerPtr&& source) noexcept { TakeOver(source); }

    template <class U, class = IfConvertible<U>>
    OwnerPtr(OwnerPtr<U>&& source) noexcept
    {
        TakeOver(source);
    }

    OwnerPtr(const OwnerPtr&) = delete;
    OwnerPtr& operator=(const OwnerPtr&) = delete;

    ~OwnerPtr() { Destroy(); }

    /// The old object goes first, so it must not own the source.
    OwnerPtr& operator=(OwnerPtr&& source) noexcept
    {
        if (this != &source) {
            Destroy();
            TakeOver(source);
        }
        return *this;
    }

    template <class U, class = IfConvertible<U>>
    OwnerPtr& operator=(OwnerPtr<U>&& source) noexcept
    {
        Destroy();
        TakeOver(source);
        return *this;
    }

    T* Get() noexcept { return m_pObject; }
    T* Get() const noexcept { return m_pObject; }
    T* operator->() const noexcept { return m_pObject; }
    T& operator*() const noexcept { return *m_pObject; }
    explicit operator bool() const noexcept { return m_pObject != nullptr; }

    DeleterBase* GetDeleter() const noexcept { return m_pDeleter; }

    /// Hands the deleter to the caller and leaves the object where it is: the first half of a move.
    DeleterBase* TakeDeleter() noexcept { return std::exchange(m_pDeleter, GetNullOwnerPtrDeleter()); }

    /// Empties the pointer without deleting the object, which the caller owns from now on.
    T* ReleaseOwnership() noexcept
    {
        if (m_pObject) {
            m_pDeleter->ForgetObject();
            m_pDeleter->DeleteSelf();
        }
        m_pDeleter = GetNullOwnerPtrDeleter();
        return std::exchange(m_pObject, nullptr);
    }

private:
    template <class Source>
    void TakeOver(Source& source) noexcept
    {
        m_pObject = source.Get();
        m_pDeleter = source.TakeDeleter();
        source.ReleaseOwnership();
    }

    void Destroy() noexcept
    {
        if (!m_pObject)
            return;
        m_pDeleter->DeleteObject();
        m_pDeleter->DeleteSelf();
        m_pObject = nullptr;
        m_pDeleter = nullptr;
    }

    T* m_pObject = nullptr;
    DeleterBase* m_pDeleter = GetNullOwnerPtrDeleter();
};

template <class T>
bool operator==(const OwnerPtr<T>& pointer, std::nullptr_t)
{
    return !pointer;
}

template <class T>
bool operator==(std::nullptr_t, const OwnerPtr<T>& pointer)
{
    return !pointer;
}

template <class T>
bool operator!=(const OwnerPtr<T>& pointer, std::nullptr_t)
{
    return static_cast<bool>(pointer);
}

template <class T>
OwnerPtr<T> WrapInOwnerPtr(T* pObject)
{
    return OwnerPtr<T>(pObject);
}

/// Takes the object out of `source` if it is a To. Otherwise the result is empty and `source` keeps it.
template <class To, class Source>
OwnerPtr<To> OwnerPtrDynamicCast(Source&& source)
{
    To* pObject = dynamic_cast<To*>(source.Get());
    if (pObject)
        source.ReleaseOwnership();
    return WrapInOwnerPtr(pObject);
}

} // namespace vexa
