/*
 * Runs actions as a stack in which the newest one still running is on top. Calls into actions pass
 * through Dispatch, which counts nesting. Ending an action only sets the status of its entry; the
 * outermost Dispatch destroys such entries and then settles the prompt. That delay lets a handler
 * end its own action and still return into a live object.
 */
#include "Platform.h"

using namespace vexa;

namespace standin {

void ActionStack::Start(OwnerPtr<IAction> opAction, const std::wstring& commandId)
{
    Dispatch([&] {
        View* pView = ThePlatform().desktop.CurrentView();
        IAction& action = *opAction;
        // The entry goes in before InitAction, so that an action that finishes or cancels itself
        // there is found. The reference above is needed because opAction is empty after the move.
        m_entries.push_back({std::move(opAction), std::nullopt});
        action.SetCommandId(commandId);
        action.SetUiDocument(pView ? &pView->Owner() : nullptr);
        action.InitAction(pView);
    });
}

IAction* ActionStack::Top() const
{
    // Searches from the back and skips entries that have ended but are not yet destroyed.
    const auto top =
        std::find_if(m_entries.rbegin(), m_entries.rend(), [](const Entry& entry) { return !entry.status; });
    return top != m_entries.rend() ? top->opAction.Get() : nullptr;
}

void ActionStack::Dispatch(const std::function<void()>& call)
{
    if (m_depth++ == 0)
        m_hasShownPrompt = false;
    call();
    if (m_depth == 1) {
        // The depth is still 1 here, so a dispatch made by a callback during the tidying runs at
        // depth 2 and cannot start a second round over the same entries.
        DestroyEnded();
        if (!m_hasShownPrompt)
            ShowPrompt(Top() ? Top()->GetPromptMessage() : std::wstring());
    }
    --m_depth;
}

void ActionStack::Cancel(IAction& action)
{
    Dispatch([&] {
        if (Entry* pEntry = FindRunning(action)) {
            // Set before the callback, so that cancelling the action again from inside
            // ActionCancelled finds nothing running and the recursion stops.
            pEntry->status = FinishStatus::Cancelled;
            action.ActionCancelled();
        }
    });
}

void ActionStack::CancelAll()
{
    Dispatch([&] {
        while (IAction* pAction = Top())
            Cancel(*pAction);
    });
}

void ActionStack::MarkFinished(const IAction& action, FinishStatus status)
{
    ThePlatform().transcript.Add(Topic::Finish, std::to_wstring(static_cast<int>(status)));
    if (Entry* pEntry = FindRunning(action))
        pEntry->status = status;
}

void ActionStack::ShowPrompt(const std::wstring& prompt)
{
    ThePlatform().screen.prompt = prompt;
    m_hasShownPrompt = true;
}

ActionStack::Entry* ActionStack::FindRunning(const IAction& action)
{
    for (Entry& entry : m_entries) {
        if (entry.opAction.Get() == &action && !entry.status)
            return &entry;
    }
    return nullptr;
}

void ActionStack::DestroyEnded()
{
    // Runs from the back so that erasing leaves the indices still to be visited intact. With A
    // running below B and C, both ended, C goes first and notifies nobody, as B has ended; then B
    // goes and A receives B's status.
    for (size_t i = m_entries.size(); i-- > 0;) {
        if (!m_entries[i].status)
            continue;
        // Taken out of the list before the parent is told, because OnChildActionFinished may start
        // another action and so reallocate the entries.
        const Entry ended = std::move(m_entries[i]);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
        if (i > 0 && !m_entries[i - 1].status)
            m_entries[i - 1].opAction->OnChildActionFinished(*ended.status);
    }
}

} // namespace standin
