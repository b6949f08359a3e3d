// Sets and vectors of owned objects that offer Clone, IsSame and IsLessThan.
// The containers that are read here must not hold empty pointers.
#pragma once

#include "PlatformSupport/OwnerPtr.h"

#include <algorithm>
#include <set>
#include <vector>

namespace vexa::OwnerPtrContainerUtil {

template <class T>
struct LessPredicate {
    bool operator()(const OwnerPtr<T>& a, const OwnerPtr<T>& b) const { return a && b && a->IsLessThan(*b); }
};

template <class T>
using Set = std::set<OwnerPtr<T>, LessPredicate<T>>;

template <class T>
using Vector = std::vector<OwnerPtr<T>>;

/// Always true: an item that is already there is simply dropped.
template <class T>
bool InsertIntoSet(Set<T>& set, OwnerPtr<T> opItem)
{
    set.insert(set.end(), std::move(opItem));
    return true;
}

/// False for a null item.
template <class T>
bool InsertCloneIntoSet(Set<T>& set, const T* pItem)
{
    return pItem && InsertIntoSet(set, pItem->Clone());
}

template <class T>
void InsertCloneIntoSet(Set<T>& set, const T& item)
{
    InsertCloneIntoSet(set, &item);
}

/// True if the set grew.
template <class T>
bool InsertClonesIntoSet(Set<T>& set, const Vector<T>& items)
{
    const auto sizeBefore = set.size();
    for (const auto& opItem : items)
        InsertIntoSet(set, opItem->Clone());
    return set.size() != sizeBefore;
}

template <class T>
void AssignClonesToSet(Set<T>& set, const Vector<T>& items)
{
    set.clear();
    InsertClonesIntoSet(set, items);
}

template <class T>
Set<T> MakeSetOfClones(const Vector<T>& items)
{
    Set<T> set;
    AssignClonesToSet(set, items);
    return set;
}

/// Always true.
template <class T>
bool AppendToVector(Vector<T>& vector, OwnerPtr<T> opItem)
{
    vector.push_back(std::move(opItem));
    return true;
}

/// `items` is a Set or another Vector. True if the vector grew.
template <class T, class Items>
bool AppendClonesToVector(Vector<T>& vector, const Items& items)
{
    vector.reserve(vector.size() + items.size());
    for (const auto& opItem : items)
        AppendToVector(vector, opItem->Clone());
    return !items.empty();
}

template <class T>
bool ContainsSame(const Vector<T>& vector, const OwnerPtr<T>& opItem)
{
    return std::any_of(vector.begin(), vector.end(), [&](const auto& opOther) { return opItem->IsSame(*opOther); });
}

/// Ignores order and does not count repeats: {x, x} has the same content as {x, y}.
template <class T>
bool IsSameContent(const Vector<T>& a, const Vector<T>& b)
{
    return a.size() == b.size() &&
           std::all_of(a.begin(), a.end(), [&](const auto& opItem) { return ContainsSame(b, opItem); });
}

/// True if the vector shrank.
template <class T, class Predicate>
bool RemoveIf(Vector<T>& vector, Predicate predicate)
{
    const auto sizeBefore = vector.size();
    vector.erase(std::remove_if(vector.begin(), vector.end(), predicate), vector.end());
    return vector.size() != sizeBefore;
}

} // namespace vexa::OwnerPtrContainerUtil
