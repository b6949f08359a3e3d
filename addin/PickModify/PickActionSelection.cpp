// The left press, and the operations through which every gesture changes the selection.
#include "Common/DebugWarn.h"
#include "PickModify/LornPickActionBase.h"
#include "PickModify/SelectionJournal.h"
#include "PickModify/ToolHelpers.h"
#include "vexa/EditMode.h"
#include "vexa/Selection.h"

#include <algorithm>

namespace vexa {

// Records the press first, then decides by what lies under the cursor. Empty space without a
// modifier clears the selection; with a modifier the selection stays, so that a following gesture
// can add to it or take from it. A candidate goes to PressCandidate.
bool LornPickActionBase::OnLButtonDown(IUiView* pView, const Vector3d& pos)
{
    // Set before the document is checked, so even a press that fails leaves no auxiliary element
    // from an earlier one. CreatSelectRectangleGrep later takes m_mouseDownPos as the fixed corner
    // of the rectangle.
    m_auxiliaryElementId = ElementId::InvalidID;
    m_mouseState = kLeftButtonHeld;
    m_mouseDownPos = pos;

    IDocument* pDoc = DocumentOf(pView);
    WARN_AND_RETURN_UNLESS(pDoc, true, L"Document指针无效");

    // Has to come before the count below, which decides between empty space and a candidate.
    RenewStaleCandidates(pView, pos);
    const bool isOnEmptySpace = IPickCandidates::Get()->GetCount() == 0;
    if (isOnEmptySpace && !IsModifierHeld()) {
        ClearSelection(pDoc);
        OnSelectionChanged();
        UpdateView();
        return false;
    }

    ProjectPositionOnWorkPlane(pView, pos, m_downPosOnWorkPlane);
    if (isOnEmptySpace) {
        pView->Refresh();
        return false;
    }
    return PressCandidate(*pView, *pDoc);
}

// A single auxiliary element, such as a shape handle, is only remembered in m_auxiliaryElementId
// and leaves the selection alone, which gives false. Other candidates change the selection and
// give true.
bool LornPickActionBase::PressCandidate(IUiView& view, IDocument& doc)
{
    const ReferenceVector& pressed = HoveredReferences();
    if (pressed.size() == 1 && IsAuxiliaryElement(&doc, pressed.front()->GetElementId())) {
        // The id must be stored before the candidates are cleared, because `pressed` refers to the
        // current pick's own list.
        m_auxiliaryElementId = pressed.front()->GetElementId();
        if (!IsModifierHeld()) {
            IPickCandidates::Get()->Clear();
            IPreHighlights::Get()->Clear();
        }
        view.Refresh();
        return false;
    }

    if (pressed.size() == 1) {
        AddToSelection(&doc, *pressed.front());
    } else if (pressed.size() > 1) {
        // The group holds clones, so it does not depend on the candidate list while the selection
        // changes.
        ReferenceSet group = OwnerPtrContainerUtil::MakeSetOfClones(pressed);
        AddToSelectionGroup(&doc, group);
    }
    OnSelectionChanged();
    UpdateView();
    return true;
}

bool LornPickActionBase::OnLButtonDoubleClick(IUiView*, const Vector3d&)
{
    m_mouseState = kDoubleClicked;
    return true;
}

void LornPickActionBase::OnSelectionChanged()
{
    LogSelectionInfo(GetDoc());
}

// Applies one reference by the keys held: Ctrl adds, Shift removes, and both or neither go through
// ApplyGroupByModifiers as a group of one. For a refused reference, no key clears the selection,
// Ctrl alone leaves it unchanged, and Shift goes on to the removal.
void LornPickActionBase::AddToSelection(IDocument* pDoc, const IGraphicsNodeReference& reference)
{
    WARN_AND_RETURN_UNLESS(pDoc, NOTHING, L"pDoc为空");
    const bool isCtrl = IsCtrlKeyPressed();
    const bool isShift = IsShiftKeyPressed();

    // What an edit mode refuses counts as empty space, except that Shift must still be able to deselect it.
    if (!IsCanBeSelect(pDoc, reference) && !isShift) {
        // The qualified call runs this class's version even where a derived class has its own. It
        // also clears the highlights, so returning without UpdateHighlightOnlySelection leaves
        // none behind.
        if (!isCtrl)
            LornPickActionBase::ClearSelection(pDoc);
        return;
    }

    if (isCtrl && !isShift) {
        ISelection::Get()->AddGraphicsNodeReference(pDoc, reference);
    } else if (isShift && !isCtrl) {
        ISelection::Get()->DeleteGraphicsNodeReference(pDoc, reference);
    } else {
        ReferenceSet group;
        OwnerPtrContainerUtil::InsertCloneIntoSet(group, reference);
        ApplyGroupByModifiers(pDoc, group);
    }
    UpdateHighlightOnlySelection();
}

void LornPickActionBase::AddToSelectionGroup(IDocument* pDoc, ReferenceSet& group)
{
    WARN_AND_RETURN_UNLESS(pDoc, NOTHING, L"pDoc为空");

    ApplyGroupByModifiers(pDoc, group);
    UpdateHighlightOnlySelection();
}

// Both keys must be tested first; otherwise the Ctrl branch would catch that case and merely add.
// Without keys the group replaces the selection.
void LornPickActionBase::ApplyGroupByModifiers(IDocument* pDoc, const ReferenceSet& group)
{
    ISelection* pSelection = ISelection::Get();
    if (IsCtrlKeyPressed() && IsShiftKeyPressed())
        pSelection->ApplyCtrlShiftGroup(pDoc, group);
    else if (IsCtrlKeyPressed())
        pSelection->AddGroupGraphicsNodeReference(pDoc, group);
    else if (IsShiftKeyPressed())
        pSelection->DeleteGroupGraphicsNodeReference(pDoc, group);
    else
        pSelection->ReplaceGroupGraphicsNodeReference(pDoc, group);
}

void LornPickActionBase::ClearSelection(IDocument* pDoc)
{
    ISelection::Get()->Clear(pDoc);
    IHighlights::Get()->Clear();
}

bool LornPickActionBase::IsSelectionEmpty()
{
    return ISelection::Get()->GetCount() <= 0;
}

// Rebuilds the highlights from the selection instead of adjusting them, so it must run after the
// selection has changed. Anything highlighted for another reason is lost.
void LornPickActionBase::UpdateHighlightOnlySelection()
{
    ReferenceVector selected;
    OwnerPtrContainerUtil::AppendClonesToVector(selected, ISelection::Get()->GetGraphicsNodeReferences());
    IHighlights::Get()->Clear();
    IHighlights::Get()->AddGraphicsNodeReferences(selected);
}

// Without an active edit mode everything can be selected; otherwise the topmost mode decides.
bool LornPickActionBase::IsCanBeSelect(IDocument* pDoc, const IGraphicsNodeReference& reference)
{
    const IEditMode* pEditMode = IEditMode::GetTopActiveEditMode(pDoc);
    return !pEditMode || pEditMode->IsElementSelectable(pDoc->GetElement(reference.GetElementId()));
}

// Three kinds count as auxiliary: shape handles, elements the document lists as such, and the
// handles that move or rotate a locator. The locator is asked only if the first two tests fail.
bool LornPickActionBase::IsAuxiliaryElement(IDocument* pDoc, const ElementId& id)
{
    WARN_AND_RETURN_UNLESS(pDoc, false, L"pDoc为空");

    const bool isShapeHandle = FindShapeHandle(*pDoc, id) != nullptr;
    const std::vector<IElement*> listed = pDoc->GetAuxiliaryElements();
    const bool isListed = std::any_of(listed.begin(), listed.end(),
                                      [&](const IElement* pElement) { return pElement->GetElementId() == id; });
    return isShapeHandle || isListed || IsLocatorHandle(*pDoc, id);
}

} // namespace vexa
