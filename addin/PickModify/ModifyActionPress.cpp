// The left press: it is handed over to another command, or it arms a drag.
#include "Common/DebugWarn.h"
#include "PickModify/LornActionModify.h"
#include "PickModify/LornSnapEndPointPriorityTypesPreprocessor.h"
#include "PickModify/ModifyHelpers.h"
#include "PickModify/PickFilters.h"
#include "PickModify/ToolHelpers.h"
#include "vexa/Selection.h"

#include <algorithm>

namespace vexa {
namespace {

/// Switches snapping on with only one of its optional switches.
void EnableSnapping(ISnapContext& context, void (ISnapSettings::*setSwitch)(bool))
{
    const auto opSettings = context.GetSnapSettings();
    opSettings->SetPrimarySwitch(true);
    opSettings->PrepareSwitches();
    (*opSettings.*setSwitch)(true);
    context.SetSnapSettings(*opSettings);
}

/// Snaps without a filter, so that the pressed element itself is caught. Leaves `nearest` alone if nothing is.
void SnapToPressedElement(IUiView* pView, const Vector3d& point, Vector3d& nearest)
{
    const auto opContext = ISnapContext::Create();
    WARN_AND_RETURN_UNLESS(opContext, NOTHING, L"空指针opSnapContext");
    ComputeSnapContext(opContext.Get(), pView);
    opContext->SetInputPoint(point);
    EnableSnapping(*opContext, &ISnapSettings::SetNearestSwitch);

    const auto opCandidates = Snapper::Snap(opContext.Get());
    WARN_AND_RETURN_UNLESS(opCandidates, NOTHING, L"空指针opSnapCandidates");
    if (const ISnap* pSnap = opCandidates->GetCurrentSnap())
        nearest = pSnap->GetSnappedPoint();
}

} // namespace

bool LornActionModify::OnLButtonDown(IUiView* pView, const Vector3d& pos)
{
    CallOffDrag(); // In case a release never arrived.
    m_opSnapCandidates = nullptr;

    const Int64 keptCount = IsModifierHeld() ? ISelection::Get()->GetCount() : 0;
    LornPickActionBase::OnLButtonDown(pView, pos);

    const bool isOnWorkPlane = ProjectPositionOnWorkPlane(pView, pos, m_downPosOnWorkPlane);
    if (isOnWorkPlane)
        m_previousPoint = m_currentPoint = m_downPosOnWorkPlane;

    IDocument* pDoc = DocumentOf(pView);
    m_hasHold = pDoc && isOnWorkPlane && IsPressOnHandleOrSelection(keptCount);
    if (!pDoc)
        return true; // The base has warned.

    CollectMoveElements(pDoc);
    if (!HandledByOtherAction(pDoc, pos))
        return ArmDrag(*pView, *pDoc, pos);

    EndDrag();
    pView->Refresh();
    UpdateCandidates(pView, pos);
    UpdateView();
    return true;
}

/// Shift, or an edit mode, can leave the pressed element unselected. The user has not taken hold of the others then.
/// But a selection that has grown beyond what the press kept of it holds the element, or what the behaviour has
/// selected in its place.
bool LornActionModify::IsPressOnHandleOrSelection(Int64 keptCount)
{
    const auto isSelected = [this](const auto& opReference) { return IsElementAlreadyInSelection(opReference.Get()); };
    const ReferenceVector& pressed = HoveredReferences();
    const bool hasAdded = !pressed.empty() && !IsShiftKeyPressed() && ISelection::Get()->GetCount() > keptCount;
    return m_auxiliaryElementId.IsValid() || hasAdded || std::any_of(pressed.begin(), pressed.end(), isSelected);
}

void LornActionModify::CollectMoveElements(IDocument*)
{
    m_moveElementIds = m_auxiliaryElementId.IsValid() ? std::vector{m_auxiliaryElementId} : SelectedElementIds();
}

bool LornActionModify::ArmDrag(IUiView& view, IDocument& doc, const Vector3d& pos)
{
    if (ShowsOtherDocument(&view))
        m_hasHold = false;
    GetNearestPoint(&view, m_downPosOnWorkPlane, m_nearestPoint);
    ExcludeMovingElementsFromSnap();

    m_opSnapContext = ISnapContext::Create();
    WARN_AND_RETURN_UNLESS(m_opSnapContext, false, L"空指针m_opSnapContext");
    m_opSnapContext->SetInputPoint(pos);
    const bool isInitialised = UiSnapUtils::InitSnapContextFromUiView(m_opSnapContext.Get(), &view,
                                                                      PickPointExchangeData::SnapPlaneType::WorkPlane);
    WARN_AND_RETURN_UNLESS(isInitialised, false, L"初始化捕捉信息失败");

    LendFiltersToSnapContext();
    if (m_auxiliaryElementId.IsValid())
        PreferEndPointsForGrip(doc);
    else
        EnableSnapping(*m_opSnapContext, &ISnapSettings::SetDragSwitch);
    m_opSnapContext->SetMovingElements(m_moveElementIds, m_nearestPoint, true, true, true);

    DisplayElementLocator(&doc, &view, false);
    view.Refresh();
    return true;
}

void LornActionModify::GetNearestPoint(IUiView* pView, const Vector3d& point, Vector3d& nearest)
{
    nearest = point;
    if (!m_auxiliaryElementId.IsValid()) {
        WARN_AND_RETURN_UNLESS(GetDoc(), NOTHING, L"pDoc不能为空");
        SnapToPressedElement(pView, point, nearest);
        return;
    }

    WARN_AND_RETURN_UNLESS(m_moveElementIds == std::vector{m_auxiliaryElementId}, NOTHING, L"辅助对象id不对");
    const IDocument* pDoc = DocumentOf(pView);
    WARN_AND_RETURN_UNLESS(pDoc, NOTHING, L"pDoc不能为空");
    if (const IElementShapeHandleBehavior* pBehavior = FindShapeHandleBehavior(*pDoc, m_auxiliaryElementId))
        pBehavior->GetHandlePosition(nearest);
}

/// A filter from another add-in is left to its own devices.
void LornActionModify::ExcludeMovingElementsFromSnap()
{
    if (auto* pLocal = dynamic_cast<LornDefaultPickFilterForLocalSnap*>(GetFilterForLocalSnap()))
        pLocal->SetExcludedElementIds(m_moveElementIds);
    if (auto* pRemote = dynamic_cast<LornDefaultPickFilterForRemoteSnap*>(GetFilterForRemoteSnap()))
        pRemote->SetExcludedElementIds(m_moveElementIds);
}

/// The context only borrows the filters, so it must also hear of one that is replaced in mid-drag.
void LornActionModify::LendFiltersToSnapContext()
{
    if (!m_opSnapContext)
        return;
    m_opSnapContext->SetFilterForLocalSnap(GetFilterForLocalSnap());
    m_opSnapContext->SetFilterForRemoteSnap(GetFilterForRemoteSnap());
}

void LornActionModify::PreferEndPointsForGrip(const IDocument& doc)
{
    const auto* pGrip = quick_cast<IGripPointsShapeHandleBehavior>(FindShapeHandleBehavior(doc, m_auxiliaryElementId));
    const std::vector<Int64> types = pGrip ? pGrip->GetEndPointPriorityTypes() : std::vector<Int64>();
    if (types.empty())
        return;

    SetSnapCandidatesPreprocessor(WrapInOwnerPtr(new LornSnapEndPointPriorityTypesPreprocessor(types)));
    m_opSnapContext->SetSnapCandidatesPreprocessor(GetSnapCandidatesPreprocessor());
}

} // namespace vexa
