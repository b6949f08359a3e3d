// Where a drag is heading: the snap near the cursor, the one chosen with Tab, or the cursor itself.
#include "Common/DebugWarn.h"
#include "PickModify/LornActionModify.h"
#include "PickModify/ModifyHelpers.h"
#include "PickModify/ToolHelpers.h"

namespace vexa {

void LornActionModify::SnapPoint(IUiView* pView, const Vector3d& pos)
{
    WARN_AND_RETURN_UNLESS(DocumentOf(pView), NOTHING, L"空指针currenDoc");
    WARN_AND_RETURN_UNLESS(m_opSnapContext, NOTHING, L"空指针m_opSnapContext");

    Vector3d cursor = m_currentPoint; // If the projection fails, the drag stays where it is.
    ProjectPositionOnWorkPlane(pView, pos, cursor);

    ComputeSnapContext(m_opSnapContext.Get(), pView);
    m_opSnapContext->SetInputPoint(pos);
    m_opSnapCandidates = Snapper::Snap(m_opSnapContext.Get());
    WARN_AND_RETURN_UNLESS(m_opSnapCandidates, NOTHING, L"空指针m_opSnapCandidates");

    m_currentPoint = cursor;
    TakeSnap(m_opSnapCandidates->GetCurrentSnap());
    UpdateView();
}

/// Heads for the snap and shows it. A null snap shows that nothing is caught.
void LornActionModify::TakeSnap(const ISnap* pSnap)
{
    m_isCaught = pSnap != nullptr;
    if (pSnap)
        m_currentPoint = pSnap->GetSnappedPoint();
    SetPromptMessage(pSnap ? pSnap->GetPrompt() : std::wstring());

    ISnapRender* pRender = ISnapRender::Get();
    WARN_AND_RETURN_UNLESS(pRender, NOTHING, L"空指针pSnapRender");
    pRender->DrawSnap(pSnap, SnapMarkerMode::MarkerAndGuides);
}

bool LornActionModify::StepToNextSnap(const IUiView* pView)
{
    if (!m_opSnapCandidates)
        return false;
    if (m_opSnapCandidates->GetSnaps().size() <= 1)
        return true;

    const ISnap* pSnap = m_opSnapCandidates->GetNextSnap();
    WARN_AND_RETURN_UNLESS(pSnap, false, L"pSnap为空");
    TakeSnap(pSnap);
    OnMovePoint(pView);
    return true;
}

} // namespace vexa
