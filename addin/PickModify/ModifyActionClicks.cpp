// The double-click, the right button and the context menu.
#include "Common/DebugWarn.h"
#include "PickModify/LornActionModify.h"
#include "PickModify/ToolHelpers.h"
#include "quarn/Entity.h"
#include "vexa/ElementKinds.h"
#include "vexa/Selection.h"

#include <algorithm>

namespace vexa {
namespace {

const quarn::IQuarnEntity* EntityOf(const IElement* pElement)
{
    const auto* pGeneric = quick_cast<IGenericElement>(pElement);
    return pGeneric ? quick_cast<quarn::IQuarnEntity>(pGeneric->GetAttachedObject()) : nullptr;
}

} // namespace

bool LornActionModify::OnLButtonDoubleClick(IUiView* pView, const Vector3d& pos)
{
    // The drag is called off first, and the selection is read only after the base class has
    // handled the event, so it includes whatever that changed.
    CallOffDrag();
    LornPickActionBase::OnLButtonDoubleClick(pView, pos);

    const std::vector<ElementId> selectedIds = SelectedElementIds();
    if (selectedIds.empty())
        return true;

    // The behaviour is asked only when exactly one element is selected. With several, with no
    // behaviour, or when it answers false, control falls through to selecting related elements.
    if (selectedIds.size() == 1 && m_opModifyElementsBehavior &&
        m_opModifyElementsBehavior->OnLButtonDoubleClick(pView, pos, selectedIds.front())) {
        EndDrag();
        // The command may have changed the drawing while the cursor rested, so the old candidates
        // can no longer be relied on.
        MarkCandidatesStale();
        UpdateView();
        return true;
    }
    return SelectRelatedElements(pView, selectedIds.front());
}

/// False if the product names none.
bool LornActionModify::SelectRelatedElements(IUiView* pView, const ElementId& firstId)
{
    IDocument* pDoc = DocumentOf(pView);
    WARN_AND_RETURN_UNLESS(pDoc, false, L"pDoc为空");

    const quarn::IQuarnEntity* pEntity = EntityOf(pDoc->GetElement(firstId));
    std::vector<ElementId> relatedIds;
    // Only the first element's entity is asked, but it is given the whole selection.
    if (!pEntity || !pEntity->GetRelatedElementIds(SelectedElementIds(), relatedIds) || relatedIds.empty())
        return false;

    // These go straight into the selection, so Ctrl and Shift play no part and what was selected
    // stays. The highlights are a copy and have to be brought up to date afterwards.
    for (const ElementId& id : relatedIds) {
        if (const auto opReference = IGraphicsNodeReference::CreateGraphicsElementShapeReference(id))
            ISelection::Get()->AddGraphicsNodeReference(pDoc, *opReference);
    }
    UpdateHighlightOnlySelection();
    UpdateView();
    return true;
}

bool LornActionModify::OnRButtonDown(IUiView*, const Vector3d&)
{
    // The press does nothing; the selection for the menu is made on release.
    return false;
}

bool LornActionModify::OnRButtonUp(IUiView* pView, const Vector3d& pos)
{
    IDocument* pDoc = DocumentOf(pView);
    WARN_AND_RETURN_UNLESS(pDoc, true, L"pDoc为空");

    // While the left button is held, the candidates must stay those of its press.
    if (!IsLeftButtonHeld())
        RenewStaleCandidates(pView, pos);
    SelectHoveredForMenu(*pDoc);
    OnSelectionChanged();
    return true;
}

/// Like a click, except that a right click on a selected element keeps the whole selection for the menu.
void LornActionModify::SelectHoveredForMenu(IDocument& doc)
{
    const ReferenceVector& hovered = HoveredReferences();
    if (hovered.empty())
        return;
    if (hovered.size() > 1) {
        // The group is passed as a modifiable set, so it gets clones and the hovered references
        // stay intact. The qualified call runs the base version even if this class overrides it.
        ReferenceSet group = OwnerPtrContainerUtil::MakeSetOfClones(hovered);
        LornPickActionBase::AddToSelectionGroup(&doc, group);
        return;
    }

    const IGraphicsNodeReference& reference = *hovered.front();
    // With 5 and 8 selected, a right click on 8 keeps both, while one on 9 goes to AddToSelection,
    // where Ctrl and Shift decide. An unselected shape or locator handle is not added, so the
    // selection stays as it was.
    if (IsElementAlreadyInSelection(&reference))
        IPickCandidates::Get()->ApplyCandidate(IPickCandidates::Get()->GetCurrentIndex());
    else if (!FindShapeHandle(doc, reference.GetElementId()) && !IsLocatorHandle(doc, reference.GetElementId()))
        LornPickActionBase::AddToSelection(&doc, reference);
}

bool LornActionModify::IsElementAlreadyInSelection(const IGraphicsNodeReference* pReference)
{
    const std::vector<ElementId> ids = SelectedElementIds();
    // Compares element ids only, so a reference to any part of a selected element counts as
    // selected.
    return pReference && std::find(ids.begin(), ids.end(), pReference->GetElementId()) != ids.end();
}

OwnerPtr<IMenuItemContainerDefinition> LornActionModify::PrepareContextMenu(IUiView* pView)
{
    // If a child action was just ended by a right click, that click is used up: this action ends
    // as well and no menu appears.
    const FinishStatus childStatus = GetChildFinishReson();
    if (childStatus == FinishStatus::DoneByRightClick || childStatus == FinishStatus::CancelledByRightClick) {
        KillMe();
        return nullptr;
    }

    RenewStaleCandidates(pView); // While the drag still lasts, so that the menu is for what was pressed.
    CallOffDrag();
    auto opMenu = m_opModifyElementsBehavior ? m_opModifyElementsBehavior->PrepareContextMenu(pView) : nullptr;
    UpdateView();
    return opMenu;
}

} // namespace vexa
