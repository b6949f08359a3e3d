/*
 * Changes and queries the selection, the highlights and the pick candidates, and hands out the
 * platform's instance of each. The selection and the highlights store clones, so callers keep the
 * references they pass in. Where a change could disturb the very list it reads from, the input is
 * copied or the result is built aside first.
 */
#include "Picking/Picks.h"
#include "Platform.h"

using namespace vexa;
using namespace standin;

namespace {

/// A list may be given its own contents, so it copies them before it changes.
template <class References>
ReferenceVector CopyOf(const References& references)
{
    ReferenceVector copy;
    OwnerPtrContainerUtil::AppendClonesToVector(copy, references);
    return copy;
}

} // namespace

bool Selection::Contains(ElementId id) const
{
    if (m_references.empty())
        return false;
    // The search starts at node 0, which relies on references being ordered by element and then by
    // node. If only node 2 of element 5 is selected, the search for 5 lands on it and the ids
    // match; a search for 4 lands there too, but the ids differ.
    const auto first = m_references.lower_bound(MakeReference(id));
    return first != m_references.end() && (*first)->GetElementId() == id;
}

void Selection::AddGraphicsNodeReference(IDocument*, const IGraphicsNodeReference& reference)
{
    OwnerPtrContainerUtil::InsertCloneIntoSet(m_references, reference);
}

void Selection::DeleteGraphicsNodeReference(IDocument*, const IGraphicsNodeReference& reference)
{
    m_references.erase(reference.Clone());
}

void Selection::AddGroupGraphicsNodeReference(IDocument* pDoc, const ReferenceSet& group)
{
    for (const auto& opReference : group)
        AddGraphicsNodeReference(pDoc, *opReference);
}

void Selection::DeleteGroupGraphicsNodeReference(IDocument*, const ReferenceSet& group)
{
    // If the group is the selection's own set, erasing while walking it would invalidate the loop.
    for (const auto& opReference : CopyOf(group))
        m_references.erase(opReference);
}

void Selection::ReplaceGroupGraphicsNodeReference(IDocument*, const ReferenceSet& group)
{
    ReferenceSet replacement;
    for (const auto& opReference : group)
        OwnerPtrContainerUtil::InsertCloneIntoSet(replacement, *opReference);
    m_references = std::move(replacement);
}

// Toggles each reference: a selection of A and B, given B and C, becomes A and C.
void Selection::ApplyCtrlShiftGroup(IDocument* pDoc, const ReferenceSet& group)
{
    for (const auto& opReference : CopyOf(group)) {
        if (m_references.erase(opReference) == 0)
            AddGraphicsNodeReference(pDoc, *opReference);
    }
}

void ReferenceList::AddGraphicsNodeReferences(const ReferenceVector& references)
{
    for (auto& opReference : CopyOf(references))
        m_references.push_back(std::move(opReference));
}

void ReferenceList::SetGraphicsNodeReferences(const ReferenceVector& references)
{
    m_references = CopyOf(references);
}

const OwnerPtr<IPick>& PickCandidates::GetCurrentPick() const
{
    // With three picks, 0 to 2 are valid; -1 or 3 gives the empty pick.
    return m_currentIndex >= 0 && m_currentIndex < GetCount() ? m_picks[m_currentIndex] : m_opNoPick;
}

ISelection* ISelection::Get()
{
    return &ThePlatform().selection;
}

IHighlights* IHighlights::Get()
{
    return &ThePlatform().highlights;
}

IPreHighlights* IPreHighlights::Get()
{
    return &ThePlatform().preHighlights;
}

IPickCandidates* IPickCandidates::Get()
{
    return &ThePlatform().candidates;
}
