// Mouse moves: picking what is under the cursor, or stretching the rectangle.
#include "Common/DebugWarn.h"
#include "PickModify/LornPickActionBase.h"
#include "PickModify/ToolHelpers.h"
#include "vexa/Selection.h"

namespace vexa {
namespace {

constexpr float kNearDepth = 0.0F;
constexpr float kFarDepth = 1.0F;

double PickTolerance(const IUiView* pView, int pixels)
{
    return pixels < 0 ? UiViewUtility::GetPickTolerance(pView)
                      : UiViewUtility::ComputeWorldWidthFromPixel(pView, pixels);
}

OwnerPtr<ILine3d> RayThroughPixel(const IUiView* pView, int x, int y)
{
    const Vector3d nearEnd = UiViewUtility::ScreenPositionToWorldPosition(pView, x, y, kNearDepth);
    const Vector3d farEnd = UiViewUtility::ScreenPositionToWorldPosition(pView, x, y, kFarDepth);
    return ILine3d::Create(nearEnd, farEnd);
}

void RefillCandidates(IDocument* pDoc, IPickResult& result)
{
    IPickCandidates* pCandidates = IPickCandidates::Get();
    pCandidates->Clear();
    IPreHighlights::Get()->Clear();

    for (OwnerPtr<IPick>& opPick : result.GetPicks())
        pCandidates->AddPick(std::move(opPick));
    pCandidates->UpdateForDocument(pDoc);

    if (pCandidates->GetCount() > 0)
        IPreHighlights::Get()->AddGraphicsNodeReferences(HoveredReferences());
}

} // namespace

namespace LornPickActionUtil {

static void UpdateCandidatesSingleton(IUiView* pView, int x, int y, const Vector3d& pos, IPickEvent* pPostProcessEvent,
                                      IPickFilter* pFilter, IPickTarget* pTarget,
                                      bool isPickingHighlightOnlyGraphicsNodeAllowed,
                                      bool isSelectByFaceInteriorEnabled, int pickPixelTolerance)
{
    IDocument* pDoc = DocumentOf(pView);
    WARN_AND_RETURN_UNLESS(pDoc, NOTHING, L"Document为空");
    const IModelView* pModelView = pView->GetModelView();
    WARN_AND_RETURN_UNLESS(pModelView, NOTHING, L"pModelView为空");

    const PickScope scope = pModelView->GetPickScope();
    const double tolerance = PickTolerance(pView, pickPixelTolerance);
    const auto opRay = RayThroughPixel(pView, x, y);

    const auto opContext = IPointPickContext::Create();
    opContext->SetDocument(pDoc);
    opContext->SetViewData(pView->GetViewData()->Clone());
    opContext->SetPickScope(scope);
    opContext->SetRay(opRay.Get());
    opContext->SetPickTolerance(tolerance);
    opContext->SetIsPickingHighlightOnlyGraphicsNodeAllowed(isPickingHighlightOnlyGraphicsNodeAllowed);
    if (pFilter)
        opContext->SetPickFilter(pFilter);
    if (pPostProcessEvent)
        opContext->SetPickPostProcessEvent(pPostProcessEvent);
    opContext->SetPosition(pos);
    opContext->SetSelectByFaceInteriorEnabled(isSelectByFaceInteriorEnabled);
    if (pTarget)
        opContext->SetPickTarget(pTarget->Clone());

    const auto opResult = IPicker::PickByPoint(opContext.Get());
    WARN_AND_RETURN_UNLESS(opResult, NOTHING, L"opPickResult为空");
    RefillCandidates(pDoc, *opResult);
}

} // namespace LornPickActionUtil

bool LornPickActionBase::OnMovePoint(IUiView* pView, const Vector3d& pos)
{
    WARN_AND_RETURN_UNLESS(pView, true, L"pCurrentView为空");
    ActionBase::OnMovePoint(pView, pos);

    bool hasRedrawn = false;
    if (IsLeftButtonHeld()) {
        if (!IsRectangleGesture())
            return true; // The user is dragging the selection, which is a derived action's business.
        if (const Vector2d stretch = PixelsFromPress(pView, pos); stretch.Length() > Constants::LENGTH_EPS)
            DrawSelectRectangle(pView, pos, stretch.X() > 0);
    } else if (IsPickVisible()) {
        hasRedrawn = UpdateCandidates(pView, pos);
    }

    if (!hasRedrawn)
        UpdateView();
    return true;
}

bool LornPickActionBase::UpdateCandidates(IUiView* pView, const Vector3d& pos)
{
    WARN_AND_RETURN_UNLESS(pView, false, L"pCurrentView为空");

    Vector2d pixel;
    WorldToScreen(pView, pos, pixel);
    ReferenceVector shownBefore;
    OwnerPtrContainerUtil::AppendClonesToVector(shownBefore, IPreHighlights::Get()->GetGraphicsNodeReferences());

    LornPickActionUtil::UpdateCandidatesSingleton(pView, static_cast<int>(pixel.X()), static_cast<int>(pixel.Y()), pos,
                                                  GetPickPostProcessEvent(), GetPickFilter(), GetPickTarget(),
                                                  m_isPickingHighlightOnlyGraphicsNodeAllowed,
                                                  m_isSelectByFaceInteriorEnabled, m_pickPixelTolerance);

    if (OwnerPtrContainerUtil::IsSameContent(shownBefore, IPreHighlights::Get()->GetGraphicsNodeReferences()))
        return false;
    UpdateView();
    return true;
}

bool LornPickActionBase::IsPickVisible()
{
    return !IsMButtonPressed(); // With the middle button the user is panning.
}

void LornPickActionBase::WorldToScreen(IUiView* pView, const Vector3d& pos, Vector2d& screenPos)
{
    int x = 0;
    int y = 0;
    float depth = 0;
    UiViewUtility::WorldPositionToScreenPosition(pView, pos, x, y, depth);
    screenPos.Set(x, y);
}

Vector2d LornPickActionBase::PixelsFromPress(IUiView* pView, const Vector3d& pos)
{
    Vector2d press;
    Vector2d cursor;
    WorldToScreen(pView, m_mouseDownPos, press);
    WorldToScreen(pView, pos, cursor);
    return cursor - press;
}

} // namespace vexa
