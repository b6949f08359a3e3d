// The left release, which selects what the rectangle has caught.
#include "Common/DebugWarn.h"
#include "PickModify/CameraFrame.h"
#include "PickModify/LornPickActionBase.h"
#include "PickModify/ToolHelpers.h"
#include "vexa/EditMode.h"
#include "vexa/Journal.h"

namespace vexa {
namespace {

/// How far a rectangle reaches in front of and behind the view's own depth range.
constexpr double kExtraDepth = 50000.0;

// Lengthens the ray at both ends: a range from 0 to 100 becomes -50000 to 50100.
OwnerPtr<ILine3d> WidenedViewRay(const IUiView& view, const Vector3d& through)
{
    auto opRay = UiViewUtility::WorldPositionToWorldRay(&view, through);
    opRay->SetRange({opRay->GetStartParameter() - kExtraDepth, opRay->GetEndParameter() + kExtraDepth});
    return opRay;
}

} // namespace

bool LornPickActionBase::OnLButtonUp(IUiView* pView, const Vector3d& pos)
{
    // CollectMoveElements reads this id, which is why FinishLeftGesture calls it before passing
    // the release on to here.
    m_auxiliaryElementId = ElementId::InvalidID;
    // Asked before m_mouseState changes, while the button still counts as held.
    const bool endsRectangle = IsLeftButtonHeld() && IsRectangleGesture();
    m_mouseState = kReleased;
    WARN_AND_RETURN_UNLESS(pView, false, L"pCurrentView为空");

    if (!endsRectangle) {
        AbandonSelectRectangle(); // The user may have let go of Ctrl before the button.
        pView->Refresh();
        return true;
    }

    IDocument* pDoc = GetDoc();
    WARN_AND_RETURN_UNLESS(pDoc, false, L"pDoc为空");
    if (!EraseSelectRectangle(*pDoc))
        return false;

    const Vector2d stretch = PixelsFromPress(pView, pos);
    // Lengths are whole pixels here, so this means that press and release fell on the same pixel.
    if (stretch.Length() < Constants::LENGTH_EPS) {
        pView->Refresh(); // A click: the press has done all there is to do.
        return true;
    }

    // Ids from any other document than the one on show would select, and then delete, the wrong elements.
    IDocument* pShownDoc = DocumentOf(pView);
    WARN_AND_RETURN_UNLESS(pShownDoc, false, L"pDoc为空");
    // A press at x = 200 and a release at 150 give -50, hence right to left. The flag is the
    // reverse of the one that OnMovePoint passes for drawing.
    return SelectByRectangle(*pView, *pShownDoc, pos, stretch.X() < 0);
}

/// A held button stretches a rectangle, unless there is a selection to drag.
bool LornPickActionBase::IsRectangleGesture()
{
    return IsSelectionEmpty() || IsModifierHeld();
}

// False means that the pick failed. Catching nothing is a success: the group gets no additions,
// but OnSelectionChanged is still called.
bool LornPickActionBase::SelectByRectangle(IUiView& view, IDocument& doc, const Vector3d& pos, bool rightToLeft)
{
    const auto opResult = PickInRectangle(view, doc, pos, rightToLeft);
    if (!opResult)
        return false;

    if (!opResult->IsEmpty()) {
        // Everything the rectangle caught comes as the references of one single pick, so reading
        // only the front one loses nothing.
        WARN_AND_RETURN_UNLESS(opResult->GetCount() == 1, false, L"框选选择集只可能是一个PickCandidate结果");
        ReferenceSet group = SelectableReferences(doc, opResult->GetPicks().front()->GetGraphicsNodeReferences());
        AddToSelectionGroup(&doc, group);
    }
    OnSelectionChanged();

    if (JournalUtils::IsInReplay())
        DrawSelectRectangleInReplay(&view, pos, rightToLeft);
    UpdateView();
    return true;
}

OwnerPtr<IPickResult> LornPickActionBase::PickInRectangle(IUiView& view, IDocument& doc, const Vector3d& pos,
                                                          bool rightToLeft)
{
    const ICamera* pCamera = view.GetCamera();
    WARN_AND_RETURN_UNLESS(pCamera, nullptr, L"pCamera为空");

    // The frame sits midway between the corners: (0, 0, 0) and (10, 4, 0) give (5, 2, 0). The ray
    // goes through its origin, and the rectangle is expressed in the same frame.
    const Coordinate3d frame = CameraFrame(*pCamera, (m_mouseDownPos + pos) / 2.0);
    const PickScope scope = view.GetPickScope();
    const auto opRay = WidenedViewRay(view, frame.Origin());

    const auto opContext = IRectPickContext::Create();
    opContext->SetDocument(&doc);
    opContext->SetViewData(view.GetViewData()->Clone());
    opContext->SetPickScope(scope);
    opContext->SetRay(opRay.Get());
    opContext->SetRectangle(m_mouseDownPos, pos, frame);
    opContext->SetIsRightToLeft(rightToLeft);
    if (m_opPickTarget)
        opContext->SetPickTarget(m_opPickTarget->Clone());
    opContext->SetIsPickingHighlightOnlyGraphicsNodeAllowed(IsPickingHighlightOnlyGraphicsNodeAllowed());
    if (m_opPickFilter)
        opContext->SetPickFilter(m_opPickFilter.Get());
    opContext->SetSelectByFaceInteriorEnabled(m_isSelectByFaceInteriorEnabled);

    auto opResult = IPicker::PickByRectangle(opContext.Get());
    WARN_AND_RETURN_UNLESS(opResult, nullptr, L"opPickResult为空");
    return opResult;
}

// Narrows `picked` in place by taking out the shape handles, then returns clones that do not
// depend on the pick result. Outside an edit mode all the rest is selectable. Inside one,
// auxiliary elements are dropped and the mode decides on each of the others.
ReferenceSet LornPickActionBase::SelectableReferences(IDocument& doc, ReferenceVector& picked)
{
    const auto IsShapeHandleReference = [&doc](const OwnerPtr<IGraphicsNodeReference>& opReference) {
        return FindShapeHandle(doc, opReference->GetElementId()) != nullptr;
    };
    // Done before the edit mode is looked up, so a rectangle does not select handles in either
    // case.
    OwnerPtrContainerUtil::RemoveIf(picked, IsShapeHandleReference);

    ReferenceSet selectable;
    const IEditMode* pEditMode = IEditMode::GetTopActiveEditMode(&doc);
    if (!pEditMode) {
        OwnerPtrContainerUtil::InsertClonesIntoSet(selectable, picked);
        return selectable;
    }

    for (const auto& opReference : picked) {
        const ElementId id = opReference->GetElementId();
        // The auxiliary test comes first, so the edit mode is not asked about such elements.
        if (!IsAuxiliaryElement(&doc, id) && pEditMode->IsElementSelectable(doc.GetElement(id)))
            OwnerPtrContainerUtil::InsertCloneIntoSet(selectable, *opReference);
    }
    return selectable;
}

} // namespace vexa
