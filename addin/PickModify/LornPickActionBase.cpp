// The pick action's life and settings. Its gestures are in the PickAction*.cpp files.
#include "PickModify/LornPickActionBase.h"

#include "Common/DebugWarn.h"
#include "vexa/MainWindow.h"
#include "vexa/Selection.h"

namespace vexa {

LornPickActionBase::LornPickActionBase()
    : m_opPickTarget(IPickTarget::Create()), m_opPickPostProcessEvent(IPickEvent::Create(L"PickPostProcess", nullptr))
{
}

LornPickActionBase::~LornPickActionBase() = default;

// The candidates and pre-highlights are reached through shared Get() objects, not owned by this
// action, so leftovers from an earlier action are dropped here. The selection itself is not
// touched.
void LornPickActionBase::InitAction(IUiView* pView)
{
    WARN_AND_RETURN_UNLESS(pView, NOTHING, L"pCurrentView为空");

    IPickCandidates::Get()->Clear();
    IPreHighlights::Get()->Clear();
    pView->Refresh();
}

// A missing main window only gives a warning, but without a manager, UI document or database
// document the method returns with nothing erased. The status becomes Cancelled only when
// EraseSelectRectangle answers true; otherwise it is left unmarked.
void LornPickActionBase::ActionCancelled()
{
    if (!IMainWindow::GetMainWindow())
        DEBUG_WARN(L"pMainWindow不能为空");

    const IUiDocumentViewManager* pManager = IUiDocumentViewManager::Get();
    WARN_AND_RETURN_UNLESS(pManager, NOTHING, L"IUiDocumentViewManager::Get() 返回空指针");
    const IUiDocument* pUiDoc = pManager->GetCurrentUiDocument();
    WARN_AND_RETURN_UNLESS(pUiDoc, NOTHING, L"pUiDocViewMgr->GetCurrentUiDocument() 返回空指针");
    IDocument* pDoc = pUiDoc->GetDbDocument();
    WARN_AND_RETURN_UNLESS(pDoc, NOTHING, L"pUiDoc->GetDbDocument() 返回空指针");

    if (EraseSelectRectangle(*pDoc))
        MarkFinishStatus(FinishStatus::Cancelled);
}

bool LornPickActionBase::IsLeftButtonHeld() const
{
    // Tests the bit instead of comparing, because a drag adds kDragMoving to the state: 1 | 4 = 5
    // still counts as held, while kReleased (2) does not.
    return (m_mouseState & kLeftButtonHeld) != 0;
}

bool LornPickActionBase::IsModifierHeld() const
{
    return IsCtrlKeyPressed() || IsShiftKeyPressed();
}

bool LornPickActionBase::IsTransactionStarted() const
{
    return m_opUserTransaction && m_opUserTransaction->IsStarted();
}

void LornPickActionBase::RollBackStartedTransaction()
{
    // Does nothing unless a transaction is started, so a drag step can call it unconditionally,
    // even before its first edit.
    if (IsTransactionStarted())
        m_opUserTransaction->Rollback();
}

IPickFilter* LornPickActionBase::GetPickFilter()
{
    return m_opPickFilter.Get();
}

IPickTarget* LornPickActionBase::GetPickTarget()
{
    return m_opPickTarget.Get();
}

IPickEvent* LornPickActionBase::GetPickPostProcessEvent() const
{
    return m_opPickPostProcessEvent.Get();
}

void LornPickActionBase::SetPickFilter(OwnerPtr<IPickFilter> opFilter)
{
    // An empty pointer cannot remove a filter once one is set. Replacing the filter gives up the
    // old one, so a pointer from an earlier GetPickFilter call must not be kept across this.
    if (opFilter)
        m_opPickFilter = std::move(opFilter);
}

void LornPickActionBase::SetPickTarget(OwnerPtr<IPickTarget> opTarget)
{
    if (opTarget)
        m_opPickTarget = std::move(opTarget);
}

void LornPickActionBase::SetPickPostProcessEvent(OwnerPtr<IPickEvent> opEvent)
{
    if (opEvent)
        m_opPickPostProcessEvent = std::move(opEvent);
}

int LornPickActionBase::GetPickPixelTolerance()
{
    return m_pickPixelTolerance;
}

void LornPickActionBase::SetPickPixelTolerance(int pixels)
{
    m_pickPixelTolerance = pixels;
}

bool LornPickActionBase::IsAllowedMove() const
{
    return m_isAllowedMove;
}

void LornPickActionBase::SetIsAllowedMove(bool isAllowed)
{
    // Read again on each mouse move of the modify action: when false, that move returns before
    // snapping, so no drag starts and one already under way stops following the cursor.
    m_isAllowedMove = isAllowed;
}

bool LornPickActionBase::IsPickingHighlightOnlyGraphicsNodeAllowed() const
{
    return m_isPickingHighlightOnlyGraphicsNodeAllowed;
}

void LornPickActionBase::SetIsPickingHighlightOnlyGraphicsNodeAllowed(bool isAllowed)
{
    m_isPickingHighlightOnlyGraphicsNodeAllowed = isAllowed;
}

bool LornPickActionBase::IsSelectByFaceInteriorEnabled() const
{
    return m_isSelectByFaceInteriorEnabled;
}

void LornPickActionBase::SetSelectByFaceInteriorEnabled(bool isEnabled)
{
    m_isSelectByFaceInteriorEnabled = isEnabled;
}

} // namespace vexa
