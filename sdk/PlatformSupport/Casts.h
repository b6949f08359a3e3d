#pragma once

namespace vexa {

template <class T, class Object>
T* QueryObjectCast(Object* pObject)
{
    return pObject ? static_cast<T*>(pObject->QueryObject(T::ClassType())) : nullptr;
}

/// Asks a platform object for its interface T. Null if it has none, or is null itself.
template <class T, class Object>
T* quick_cast(Object* pObject)
{
    return QueryObjectCast<T>(pObject);
}

/// Unlike quick_cast, this goes by the element's C++ class and gives the element no say.
template <class T, class Element>
bool IsOfType(const Element* pElement)
{
    return dynamic_cast<const T*>(pElement) != nullptr;
}

} // namespace vexa
