// Tab, Esc and Delete.
#include "Common/CommandIds.h"
#include "Common/DebugWarn.h"
#include "PickModify/LornPickActionBase.h"
#include "PickModify/ToolHelpers.h"
#include "vexa/Command.h"
#include "vexa/Selection.h"

namespace vexa {
namespace {

/// False if the command is not registered. One that is hidden or disabled is passed over in silence.
bool RunIfAvailable(const std::wstring& commandId)
{
    const ICommand* pCommand = ICommandManager::Get()->GetCommand(commandId);
    WARN_AND_RETURN_UNLESS(pCommand, false, commandId + L"对应的命令为空。");

    if (pCommand->IsVisible() && pCommand->IsEnabled())
        ICommandManager::Get()->RunCommand(commandId);
    return true;
}

} // namespace

bool LornPickActionBase::OnKeyDown(IUiView* pView, int key)
{
    // Set on each key, so that any other key withdraws an earlier Delete. OnChildActionFinished
    // reads it.
    m_isDeleting = key == KeyCode::kDelete;
    if (key == KeyCode::kTab) {
        // Renewed before stepping, so that Tab moves on from what lies under the cursor now and
        // not from an older pick.
        RenewStaleCandidates(pView);
        CycleCandidates();
    }
    // A failure here or below returns at once, and the base class does not see the key.
    if (IsCancelKey(key) && !CancelEditAndSelection(pView))
        return false;
    if (key == KeyCode::kDelete && !RunIfAvailable(kDeleteSelectionCommandId))
        return false;
    return ActionBase::OnKeyDown(pView, key);
}

bool LornPickActionBase::IsCancelKey(int key) const
{
    const bool isReturnKey = key == KeyCode::kEnter || key == KeyCode::kSpace;
    return key == KeyCode::kEscape || (isReturnKey && IsReturnKeyNeedCanceled());
}

void LornPickActionBase::CycleCandidates()
{
    IPickCandidates* pCandidates = IPickCandidates::Get();
    const Int64 count = pCandidates->GetCount();
    if (count <= 0)
        return;

    // Backwards is a step of count - 1, which keeps the sum from going negative. With 4
    // candidates, Shift+Tab leads from 0 to 3, and from 3 to 6 % 4 = 2.
    const Int64 step = IsShiftKeyPressed() ? count - 1 : 1;
    pCandidates->SetCurrentIndex(static_cast<int>((pCandidates->GetCurrentIndex() + step) % count));
    IPreHighlights::Get()->SetGraphicsNodeReferences(HoveredReferences());
    UpdateView();
}

bool LornPickActionBase::CancelEditAndSelection(IUiView* pView)
{
    // Comes before the document check, so a started edit is undone even if the rest cannot be
    // done.
    RollBackStartedTransaction();

    IDocument* pDoc = DocumentOf(pView);
    WARN_AND_RETURN_UNLESS(pDoc, false, L"pDoc为空");
    ClearSelection(pDoc);
    MarkCandidatesStale(); // Grips go with the selection.
    OnSelectionChanged();
    UpdateView();
    return true;
}

} // namespace vexa
