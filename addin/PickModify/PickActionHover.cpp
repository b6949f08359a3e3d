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
    // A negative count asks for the view's own tolerance. Zero or more is a width in pixels,
    // turned into world units for this view.
    return pixels < 0 ? UiViewUtility::GetPickTolerance(pView)
                      : UiViewUtility::ComputeWorldWidthFromPixel(pView, pixels);
}

// The same pixel is taken at both ends of the depth range, so the line runs along the line of
// sight through it.
OwnerPtr<ILine3d> RayThroughPixel(const IUiView* pView, int x, int y)
{
    const Vector3d nearEnd = UiViewUtility::ScreenPositionToWorldPosition(pView, x, y, kNearDepth);
    const Vector3d farEnd = UiViewUtility::ScreenPositionToWorldPosition(pView, x, y, kFarDepth);
    return ILine3d::Create(nearEnd, farEnd);
}

// Empties both lists before filling them, so nothing from the last pick survives. The picks are
// moved out of the result, which is of no further use afterwards. The highlight is set last
// because it follows the current candidate. With no picks it stays empty.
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

/// False, with the lists as they were, if it could not pick.
static bool UpdateCandidatesSingleton(IUiView* pView, int x, int y, const Vector3d& pos, IPickEvent* pPostProcessEvent,
                                      IPickFilter* pFilter, IPickTarget* pTarget,
                                      bool isPickingHighlightOnlyGraphicsNodeAllowed,
                                      bool isSelectByFaceInteriorEnabled, int pickPixelTolerance)
{
    IDocument* pDoc = DocumentOf(pView);
    WARN_AND_RETURN_UNLESS(pDoc, false, L"Document为空");
    const IModelView* pModelView = pView->GetModelView();
    WARN_AND_RETURN_UNLESS(pModelView, false, L"pModelView为空");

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
    // The context gets a copy of the target, but the caller's own filter object.
    if (pTarget)
        opContext->SetPickTarget(pTarget->Clone());

    const auto opResult = IPicker::PickByPoint(opContext.Get());
    // The shared lists are refilled only once there is a result, which is how a failed pick leaves
    // them alone.
    WARN_AND_RETURN_UNLESS(opResult, false, L"opPickResult为空");
    RefillCandidates(pDoc, *opResult);
    return true;
}

} // namespace LornPickActionUtil

bool LornPickActionBase::OnMovePoint(IUiView* pView, const Vector3d& pos)
{
    WARN_AND_RETURN_UNLESS(pView, true, L"pCurrentView为空");
    ActionBase::OnMovePoint(pView, pos);
    // Noted before the branches below, because a move with a button held does no picking. The
    // position then stays due until RenewStaleCandidates or a later move picks there.
    m_duePickPos = pos;

    bool hasRedrawn = false;
    if (IsLeftButtonHeld()) {
        if (!IsRectangleGesture())
            return true; // The user is dragging the selection, which is a derived action's business.
        // Both ends are whole pixels. From a press at x = 100, a cursor at 140 gives 40 and a
        // rectangle to the right, one at 60 gives -40 and a rectangle to the left.
        if (const Vector2d stretch = PixelsFromPress(pView, pos); stretch.Length() > Constants::LENGTH_EPS)
            DrawSelectRectangle(pView, pos, stretch.X() > 0);
    } else if (IsPickVisible()) {
        hasRedrawn = UpdateCandidates(pView, pos);
    }

    // UpdateCandidates has already updated the view if it returned true, so a move does it once.
    if (!hasRedrawn)
        UpdateView();
    return true;
}

// True means that the highlight changed and the view was updated, not that the pick succeeded. A
// pick that finds the same thing again returns false.
bool LornPickActionBase::UpdateCandidates(IUiView* pView, const Vector3d& pos)
{
    WARN_AND_RETURN_UNLESS(pView, false, L"pCurrentView为空");

    Vector2d pixel;
    WorldToScreen(pView, pos, pixel);
    // Clones are needed: the pick clears the shared highlight list before there is anything to
    // compare with.
    ReferenceVector shownBefore;
    OwnerPtrContainerUtil::AppendClonesToVector(shownBefore, IPreHighlights::Get()->GetGraphicsNodeReferences());

    const bool hasPicked = LornPickActionUtil::UpdateCandidatesSingleton(
        pView, static_cast<int>(pixel.X()), static_cast<int>(pixel.Y()), pos, GetPickPostProcessEvent(),
        GetPickFilter(), GetPickTarget(), m_isPickingHighlightOnlyGraphicsNodeAllowed, m_isSelectByFaceInteriorEnabled,
        m_pickPixelTolerance);
    // After a failed pick m_duePickPos remains set, so the position still counts as unpicked and
    // is tried again.
    if (hasPicked) {
        m_lastPickPos = pos;
        m_duePickPos.reset();
    }

    if (OwnerPtrContainerUtil::IsSameContent(shownBefore, IPreHighlights::Get()->GetGraphicsNodeReferences()))
        return false;
    UpdateView();
    return true;
}

// Picks again unless the list is known to fit `pos`: same place as the last pick, no pick due, and
// candidates present. A choice made with Tab is carried over to the new list when the cursor may
// not have moved.
void LornPickActionBase::RenewStaleCandidates(IUiView* pView, const Vector3d& pos)
{
    IPickCandidates* pCandidates = IPickCandidates::Get();
    const bool isSamePlace = m_lastPickPos && (pos - *m_lastPickPos).IsZero(Constants::LENGTH_EPS);
    const bool wasEmptied = pCandidates->GetCount() == 0; // As by a press on a grip, or by a deletion.
    if (isSamePlace && !m_duePickPos && !wasEmptied)
        return;

    ReferenceVector chosenWithTab;
    const bool mayBeSamePlace = isSamePlace || (!m_lastPickPos && !m_duePickPos); // As after a child action.
    // Only an index above 0 counts as a choice made with Tab. The references are cloned because
    // the candidates that own them are about to be cleared.
    if (mayBeSamePlace && pCandidates->GetCurrentIndex() > 0)
        OwnerPtrContainerUtil::AppendClonesToVector(chosenWithTab, HoveredReferences());

    pCandidates->Clear(); // Should the pick fail, no candidates are better than the old ones.
    UpdateCandidates(pView, pos);
    if (!chosenWithTab.empty())
        ChooseCandidate(chosenWithTab);
}

void LornPickActionBase::RenewStaleCandidates(IUiView* pView)
{
    // The position is copied out of the member, since UpdateCandidates resets m_duePickPos while
    // the callee still holds a reference to it. With nothing due, or in the middle of a left drag,
    // the list stays as it is.
    if (const std::optional<Vector3d> cursor = m_duePickPos; cursor && !IsLeftButtonHeld())
        RenewStaleCandidates(pView, *cursor);
}

// Makes the next renewal pick again where the last pick was. A position that is already due is
// newer and is kept. Without either, nothing becomes due.
void LornPickActionBase::MarkCandidatesStale()
{
    if (!m_duePickPos)
        m_duePickPos = m_lastPickPos;
}

/// Once a child has had the mouse, there is no telling where the cursor is now.
void LornPickActionBase::OnChildActionFinished(FinishStatus status)
{
    ActionBase::OnChildActionFinished(status);
    // OnKeyDown sets the flag for Delete, which is a key and tells nothing new about the mouse, so
    // the positions survive. The exchange uses the flag up, and the next child to finish clears
    // them again.
    if (!std::exchange(m_isDeleting, false))
        m_lastPickPos = m_duePickPos = std::nullopt;
}

/// If no candidate has these references, a full round ends where it began.
void LornPickActionBase::ChooseCandidate(const ReferenceVector& references)
{
    const Int64 count = IPickCandidates::Get()->GetCount();
    // With 3 candidates, the current one at 0 and the wanted one at 2, this takes two steps, or a
    // single one if Shift makes CycleCandidates go backwards. Either direction passes every
    // candidate within `count` steps.
    for (Int64 i = 0; i < count && !OwnerPtrContainerUtil::IsSameContent(references, HoveredReferences()); ++i)
        CycleCandidates();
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

// The press is kept as a world position and converted here along with the cursor, so both are
// measured in the view as it is now. The result is in whole pixels, and zero if both fall on the
// same one.
Vector2d LornPickActionBase::PixelsFromPress(IUiView* pView, const Vector3d& pos)
{
    Vector2d press;
    Vector2d cursor;
    WorldToScreen(pView, m_mouseDownPos, press);
    WorldToScreen(pView, pos, cursor);
    return cursor - press;
}

} // namespace vexa
