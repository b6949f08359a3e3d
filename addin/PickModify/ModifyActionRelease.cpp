// The left release: the only place where a drag is committed.
#include "Common/DebugWarn.h"
#include "PickModify/LornActionModify.h"
#include "PickModify/ModifyHelpers.h"
#include "PickModify/ToolHelpers.h"
#include "dorv/GripPoint.h"
#include "quarn/ShapeHandlePanel.h"

namespace vexa {
namespace {

/// A drag that ends this close to where it began was taken back. That goes for the cursor and for the elements,
/// which a snap can put back in their place while it holds the cursor off the press.
constexpr double kReturnTolerance = 0.01;

} // namespace

bool LornActionModify::OnLButtonUp(IUiView* pView, const Vector3d& pos)
{
    const bool isHandled = FinishLeftGesture(pView, pos);
    EndDrag();
    UpdateView();
    return isHandled;
}

bool LornActionModify::FinishLeftGesture(IUiView* pView, const Vector3d& pos)
{
    IDocument* pDoc = DocumentOf(pView);
    WARN_AND_RETURN_UNLESS(pDoc, true, L"Document指针无效");

    // A drag applies to what it has been moving, even if the right button has changed the selection meanwhile.
    if (!IsMoving())
        CollectMoveElements(pDoc);
    LornPickActionBase::OnLButtonUp(pView, pos);

    WARN_AND_RETURN_UNLESS(m_opModifyElementsBehavior, false, L"ModifyElementsBehavior指针为空");
    DisplayElementLocator(pDoc, pView, true);

    if (ShowsOtherDocument(pView) || Vector3dUtils::Distance(m_downPosOnWorkPlane, m_currentPoint) <= kReturnTolerance)
        return true;
    return ClearShadows() ? ApplyShadowDrag(*pView, *pDoc) : CommitLiveDrag(*pView, *pDoc);
}

/// Moves the real elements to where the shadows were: all of them, or none.
bool LornActionModify::ApplyShadowDrag(const IUiView& view, IDocument& doc)
{
    const Vector3d displacement = m_currentPoint - DragOrigin(m_nearestPoint);
    if (displacement.IsZero(kReturnTolerance))
        return true;

    RollBackStartedTransaction(); // Elements without a shadow have been edited already, and would move twice.
    StartTransaction(doc);
    for (const ElementId& id : ElementsToEdit(doc)) {
        if (const IElementShapeHandle* pGrip = FindShapeHandle(doc, id)) {
            if (!ApplyGripDrag(view, *pGrip))
                return false;
        } else if (!m_opModifyElementsBehavior->ModifyElement(&view, id, m_downPosOnWorkPlane, displacement)) {
            EndDrag();
            DropSelection(&doc);
            return true;
        }
        if (HasDragEnded())
            return true;
    }

    m_opUserTransaction->Commit();
    UpdateView();
    return true;
}

bool LornActionModify::ApplyGripDrag(const IUiView& view, const IElementShapeHandle& grip)
{
    const std::optional<Vector3d> origin = GripOrigin(view.GetModelView(), grip);
    if (!origin)
        return false;

    m_opModifyElementsBehavior->ModifyGripPoint(&view, grip.GetElementId(), *origin, m_currentPoint - *origin);
    if (!HasDragEnded())
        PostProcess(view);
    return true;
}

bool LornActionModify::CommitLiveDrag(const IUiView& view, const IDocument& doc)
{
    if (!IsTransactionStarted() || m_liveDisplacement.IsZero(kReturnTolerance))
        return true;

    PostProcess(view);
    for (const ElementId& id : std::vector(m_moveElementIds)) {
        if (!HasDragEnded() && !TellHandleOfRelease(FindShapeHandleBehavior(doc, id)))
            return false;
    }
    if (!HasDragEnded())
        m_opUserTransaction->Commit();
    return true;
}

/// The behaviour gets a copy of the ids: by cancelling the tool it would empty the list that it is reading.
void LornActionModify::PostProcess(const IUiView& view)
{
    m_opModifyElementsBehavior->ProcessPostModify(&view, std::vector(m_moveElementIds), m_opSnapCandidates.Get());
}

/// The behaviour may be null. False if it is a grip point's and has lost that point.
bool LornActionModify::TellHandleOfRelease(IElementShapeHandleBehavior* pBehavior) const
{
    if (auto* pPanel = dynamic_cast<quarn::IElementShapeHandlePanel*>(pBehavior))
        pPanel->OnHandleReleased();
    if (HasDragEnded())
        return true;

    if (auto* pGripBehavior = quick_cast<dorv::GripPointShapeHandleBehavior>(pBehavior)) {
        dorv::GripPoint* pGripPoint = pGripBehavior->GetGripPoint();
        WARN_AND_RETURN_UNLESS(pGripPoint, false, L"pGripPoint 不能为空");
        pGripPoint->OnDragFinished();
    }
    return true;
}

} // namespace vexa
