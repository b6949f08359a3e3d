// The modify action's life and settings, and its way back to idle. Its gestures are in the ModifyAction*.cpp files.
#include "PickModify/LornActionModify.h"

#include "Common/CommandIds.h"
#include "Common/DebugWarn.h"
#include "Common/Module.h"
#include "PickModify/LornModifyElementsBehavior.h"
#include "PickModify/PickFilters.h"
#include "PickModify/ToolHelpers.h"
#include "vexa/Selection.h"

namespace vexa {

LornActionModify::LornActionModify()
{
    m_opPickTarget->ApplyModifyDefaults();

    const IUiDocumentViewManager* pManager = IUiDocumentViewManager::Get();
    WARN_AND_RETURN_UNLESS(pManager, NOTHING, L"pUiDocumentViewManager为空");
    const IUiDocument* pUiDoc = pManager->GetCurrentUiDocument();
    WARN_AND_RETURN_UNLESS(pUiDoc, NOTHING, L"pCurrentUiDoc不能为空");

    IDocument* pDoc = pUiDoc->GetDbDocument();
    m_opModifyElementsBehavior = WrapInOwnerPtr(new LornModifyElementsBehavior);
    m_opFilterForLocalSnap = WrapInOwnerPtr(new LornDefaultPickFilterForLocalSnap(pDoc, m_moveElementIds));
    m_opFilterForRemoteSnap = WrapInOwnerPtr(new LornDefaultPickFilterForRemoteSnap(pDoc, m_moveElementIds));
}

LornActionModify::~LornActionModify()
{
    Reset();
}

void LornActionModify::InitAction(IUiView* pView)
{
    WARN_AND_RETURN_UNLESS(pView, NOTHING, L"pCurrentView指针无效");
    const IUiDocument* pUiDoc = pView->GetUiDocument();
    WARN_AND_RETURN_UNLESS(pUiDoc, NOTHING, L"pUiDoc为空");
    IDocument* pDoc = pUiDoc->GetDbDocument();
    WARN_AND_RETURN_UNLESS(pDoc, NOTHING, L"pDoc为空");

    m_opPickFilter = WrapInOwnerPtr(new ModifyActionPickFilter(pDoc));
    LornPickActionBase::InitAction(pView);
}

void LornActionModify::ActionCancelled()
{
    LornPickActionBase::ActionCancelled();

    if (IsTransactionStarted()) {
        m_opUserTransaction->Rollback();
        DropSelection(GetDoc());
        IPickCandidates::Get()->Clear();
    }
    CleanupTempGraphicsShape();
    EndDrag();
    MarkFinishStatus(FinishStatus::Cancelled);
}

bool LornActionModify::OnViewSwitched(IUiView*)
{
    return false;
}

bool LornActionModify::PreviewViewSwitched()
{
    return false;
}

/// The command's work must not end up in the drag's transaction, and its action may take the release.
bool LornActionModify::PreviewCommand(const std::wstring& commandId)
{
    EndDrag();
    AbandonSelectRectangle();
    MarkCandidatesStale();
    m_isDeleting = commandId == kDeleteSelectionCommandId;
    UpdateView();
    return LornPickActionBase::PreviewCommand(commandId);
}

void LornActionModify::OnSelectionChanged()
{
    LornPickActionBase::OnSelectionChanged();
    if (m_opModifyElementsBehavior)
        m_opModifyElementsBehavior->OnSelectionChanged(GetDoc());
}

void LornActionModify::SetModifyElementsBehavior(OwnerPtr<IActionModifyBehavior> opBehavior)
{
    if (opBehavior)
        m_opModifyElementsBehavior = std::move(opBehavior);
}

void LornActionModify::SetFilterForLocalSnap(OwnerPtr<IPickFilter> opFilter)
{
    if (opFilter)
        m_opFilterForLocalSnap = std::move(opFilter);
    LendFiltersToSnapContext();
}

void LornActionModify::SetFilterForRemoteSnap(OwnerPtr<IPickFilter> opFilter)
{
    if (opFilter)
        m_opFilterForRemoteSnap = std::move(opFilter);
    LendFiltersToSnapContext();
}

IPickFilter* LornActionModify::GetFilterForLocalSnap()
{
    return m_opFilterForLocalSnap.Get();
}

IPickFilter* LornActionModify::GetFilterForRemoteSnap()
{
    return m_opFilterForRemoteSnap.Get();
}

bool LornActionModify::AddPickPostProcessEventHandler(OwnerPtr<IPickEventHandler> opHandler)
{
    if (!opHandler)
        return false;

    m_pickPostProcessEventHandlers.push_back(std::move(opHandler));
    GetPickPostProcessEvent()->AddHandler(m_pickPostProcessEventHandlers.back().Get());
    return true;
}

bool LornActionModify::IsMoving() const
{
    return (m_mouseState & kDragMoving) != 0;
}

bool LornActionModify::IsCaught() const
{
    return m_isCaught;
}

/// Any call into another party's code may run a command that cancels the tool. What was edited after that would be
/// outside the transaction, and could never be taken back.
bool LornActionModify::HasDragEnded() const
{
    return !m_hasHold;
}

/// Beneath an action that survives a view switch, the tool can be left in a document that its transaction does not
/// cover.
bool LornActionModify::ShowsOtherDocument(const IUiView* pView) const
{
    const IDocument* pOwnDoc = GetDoc();
    return pOwnDoc && DocumentOf(pView) != pOwnDoc;
}

void LornActionModify::StartTransaction(IDocument& doc)
{
    if (!m_opUserTransaction)
        m_opUserTransaction = IUserTransaction::Create(&doc, Translated(L"移动"), false);
    m_opUserTransaction->Start();
}

void LornActionModify::DropSelection(IDocument* pDoc)
{
    ClearSelection(pDoc);
    OnSelectionChanged();
}

/// Every gesture ends here. Whatever it has not committed by now is undone.
void LornActionModify::EndDrag()
{
    RollBackStartedTransaction();
    Reset();
}

/// Precedes whatever may lead to another edit, which would otherwise end up in the drag's transaction.
/// A press that is not moving yet merely loses its hold, and can still become a rectangle.
void LornActionModify::CallOffDrag()
{
    if (IsMoving())
        EndDrag();
    m_hasHold = false;
    m_moveElementIds.clear();
}

void LornActionModify::Reset()
{
    m_nearestPoint = m_previousPoint = m_currentPoint = m_downPosOnWorkPlane = Vector3d();
    m_isCaught = false;
    m_hasHold = false;
    m_mouseState = kIdle;
    m_moveElementIds.clear();
    ClearShadows();

    if (ISnapRender* pRender = ISnapRender::Get())
        pRender->ClearSnapDisplay();
}

/// True if there were any.
bool LornActionModify::ClearShadows()
{
    if (m_shadowElementIds.empty())
        return false;

    const auto shadowIds = std::exchange(m_shadowElementIds, {});
    IDocument* pDoc = GetDoc();
    WARN_AND_RETURN_UNLESS(pDoc, true, L"pDoc为空");
    for (const auto& [elementId, shadowId] : shadowIds)
        pDoc->DeleteElement(shadowId, nullptr);
    return true;
}

} // namespace vexa
