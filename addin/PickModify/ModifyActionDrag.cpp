// One step of a drag. Shadows move on by the increment; everything else is rolled back to where it was at the
// press and edited again by the whole displacement, so that nothing accumulates.
#include "Common/DebugWarn.h"
#include "PickModify/GripLength.h"
#include "PickModify/LornActionModify.h"
#include "PickModify/ModifyHelpers.h"
#include "PickModify/ToolHelpers.h"
#include "vexa/ElementKinds.h"
#include "vexa/Selection.h"
#include "vexa/Text.h"

namespace vexa {
namespace {

/// A press that strays no farther than this is still a click.
constexpr int kDragThresholdPixels = 10;

bool LooksHorizontally(const IModelView& modelView)
{
    return Vector3dUtils::IsPerpendicular(modelView.GetViewDirection(), Vector3d::UnitZ, Constants::DOUBLE_EPS);
}

bool CanHaveShadow(const IElement* pElement)
{
    if (!pElement || IsOfType<IElementShapeHandle>(pElement) || IsOfType<IModelLine>(pElement))
        return false;
    const auto* pPlane = quick_cast<IReferencePlane>(pElement);
    return !pPlane || !pPlane->IsExcludedFromShadow();
}

void MoveShadow(IDocument& doc, const IElement& shadow, const Vector3d& increment)
{
    IElementTransformationComponent* pComponent = shadow.GetTransformationComponent();
    WARN_AND_RETURN_UNLESS(pComponent, NOTHING, L"pTransformationComponent为空");
    pComponent->Translate(*IElementMoveContext::CreateElementMoveContext(&doc, {shadow.GetElementId()}, increment));
}

void LogGripEditTime(std::uint32_t startTick)
{
    const std::uint32_t milliseconds = GetTickCount() - startTick; // Unsigned, so right even across a wrap.
    const std::wstring line = StringUtil::FormatWString(L"veloq ModifyGripPoint time:%f", milliseconds / 1000.0);
    LogManager::CreateOrGetForWrite(L"", L"", false)->DumpLine(line, false, false);
}

} // namespace

struct LornActionModify::DragStep {
    const IUiView& view;
    const IModelView& modelView;
    IDocument& doc;
    /// Whether the step before has been undone, and nothing has been edited since.
    bool hasJustRolledBack = false;
};

bool LornActionModify::OnMovePoint(IUiView* pView, const Vector3d& pos)
{
    LornPickActionBase::OnMovePoint(pView, pos);
    if (!IsLeftButtonHeld() || !m_hasHold || IsSelectionEmpty() || IsModifierHeld() || !IsAllowedMove())
        return true;

    SnapPoint(pView, pos);
    return OnMovePoint(pView);
}

/// Brings the dragged elements to m_currentPoint.
bool LornActionModify::OnMovePoint(const IUiView* pView)
{
    WARN_AND_RETURN_UNLESS(m_opModifyElementsBehavior, false, L"ModifyElementsBehavior指针为空");
    WARN_AND_RETURN_UNLESS(pView, false, L"无效参数pCurrentView");
    const IModelView* pModelView = pView->GetModelView();
    WARN_AND_RETURN_UNLESS(pModelView, false, L"pModelView无效");
    IDocument* pDoc = GetDoc();
    WARN_AND_RETURN_UNLESS(pDoc, false, L"空指针pDoc");
    if (ShowsOtherDocument(pView))
        return true;

    if (m_moveElementIds == SelectedElementIds())
        DisplayElementLocator(pDoc, pView, true);

    if (!IsMoving() && !IsBeyondDragThreshold(pView))
        return true;
    m_mouseState |= kDragMoving;

    DragStep step{*pView, *pModelView, *pDoc};
    return MoveDraggedElements(step);
}

bool LornActionModify::IsBeyondDragThreshold(const IUiView* pView) const
{
    return Vector3dUtils::Distance(m_currentPoint, m_downPosOnWorkPlane) >
           UiViewUtility::ComputeWorldWidthFromPixel(pView, kDragThresholdPixels);
}

bool LornActionModify::MoveDraggedElements(DragStep& step)
{
    // In an elevation, snapping must not pull the elements toward or away from the viewer.
    std::optional<Vector3d> reference = m_nearestPoint;
    if (IsCaught() && LooksHorizontally(step.modelView))
        reference = ProjectOnWorkPlane(&step.modelView, m_nearestPoint);
    if (!reference)
        return false;

    // This comes first, for the step before may have deleted or changed what is to be edited.
    step.hasJustRolledBack = IsTransactionStarted();
    RollBackStartedTransaction();

    for (const ElementId& id : ElementsToEdit(step.doc)) {
        if (const StepResult result = DragByKind(step, id, *reference); result != StepResult::GoOn)
            return result != StepResult::Failed;
        if (HasDragEnded())
            break;
    }

    if (!m_moveElementIds.empty())
        UpdateView();
    m_previousPoint = m_currentPoint;
    return true;
}

LornActionModify::StepResult LornActionModify::DragByKind(DragStep& step, const ElementId& id,
                                                          const Vector3d& reference)
{
    IElement* pElement = step.doc.GetElement(id); // The edit of another element may have deleted it.
    WARN_AND_RETURN_UNLESS(pElement, StepResult::GoOn, L"选择集中的Element非法");
    const IElementBasicInformation* pInformation = pElement->GetBasicInformation();
    WARN_AND_RETURN_UNLESS(pInformation, StepResult::GoOn, L"pBasicInformation为空");

    if (pInformation->IsExcludedFromOrdinaryMove())
        return IsOfType<IElementShapeHandle>(pElement) ? DragGrip(step, *pElement) : StepResult::GoOn;
    DragElement(step, *pElement, DragOrigin(reference));
    return StepResult::GoOn;
}

void LornActionModify::DragElement(DragStep& step, const IElement& element, const Vector3d& origin)
{
    const ElementId id = element.GetElementId();
    if (const IElement* pShadow = GetShadow(&step.view, &element)) {
        MoveShadow(step.doc, *pShadow, m_currentPoint - m_previousPoint);
        return;
    }
    if (!PrepareTransaction(step, nullptr))
        return;

    m_liveDisplacement = m_currentPoint - origin;
    m_opModifyElementsBehavior->ModifyElement(&step.view, id, m_downPosOnWorkPlane, m_liveDisplacement);
    step.doc.GetElementChangeNotifier()->NotifyElementChanged(id);
}

LornActionModify::StepResult LornActionModify::DragGrip(DragStep& step, IElement& element)
{
    const ElementId id = element.GetElementId();
    if (!PrepareTransaction(step, &element))
        return StepResult::NothingToDo;

    auto* pGrip = quick_cast<IElementShapeHandle>(&element);
    WARN_AND_RETURN_UNLESS(pGrip, StepResult::Failed, L"pElement无效");
    const std::optional<Vector3d> origin = GripOrigin(&step.modelView, *pGrip);
    if (!origin)
        return StepResult::Failed;

    m_liveDisplacement = m_currentPoint - *origin;
    if (const std::optional<Vector3d> corrected = CorrectedGripOffset(step.doc, *pGrip, m_liveDisplacement)) {
        m_liveDisplacement = *corrected;
        m_previousPoint = m_currentPoint = *origin + m_liveDisplacement;
        if (m_liveDisplacement.IsZero(Constants::DOUBLE_EPS))
            return StepResult::NothingToDo;
    }

    const std::uint32_t startTick = GetTickCount();
    m_opModifyElementsBehavior->ModifyGripPoint(&step.view, id, *origin, m_liveDisplacement);
    LogGripEditTime(startTick);
    step.doc.GetElementChangeNotifier()->NotifyElementChanged(id);
    return StepResult::GoOn;
}

/// Precedes each edit. A grip is first told that the rollback has moved it. False if the drag has ended.
bool LornActionModify::PrepareTransaction(DragStep& step, const IElement* pGrip)
{
    if (std::exchange(step.hasJustRolledBack, false) && pGrip)
        step.doc.GetElementChangeNotifier()->NotifyElementsChanged({pGrip->GetElementId()});
    if (HasDragEnded())
        return false;

    if (!IsTransactionStarted())
        StartTransaction(step.doc);
    return true;
}

/// Null for an element that is edited live.
IElement* LornActionModify::GetShadow(const IUiView* pView, const IElement* pElement)
{
    if (!CanHaveShadow(pElement))
        return nullptr;

    const ElementId id = pElement->GetElementId();
    if (const auto known = m_shadowElementIds.find(id); known != m_shadowElementIds.end())
        return GetDoc()->GetElement(known->second);

    IElement* pShadow = m_opModifyElementsBehavior->CreateElementShadow(pView, id);
    if (pShadow)
        m_shadowElementIds.emplace(id, pShadow->GetElementId());
    return quick_cast<IElement>(pShadow);
}

/// Where the displacement is measured from. A free drag follows the cursor from the press; a snapped one brings
/// the reference point exactly onto the snap.
const Vector3d& LornActionModify::DragOrigin(const Vector3d& reference) const
{
    return IsCaught() ? reference : m_downPosOnWorkPlane;
}

/// Nothing if the grip needs a work plane and there is none.
std::optional<Vector3d> LornActionModify::GripOrigin(const IModelView* pModelView,
                                                     const IElementShapeHandle& grip) const
{
    if (!grip.IsProjectedOnWorkPlane())
        return DragOrigin(m_nearestPoint);
    if (const std::optional<Vector3d> projected = ProjectOnWorkPlane(pModelView, m_nearestPoint))
        return DragOrigin(*projected);
    return std::nullopt;
}

} // namespace vexa
