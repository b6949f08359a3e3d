#pragma once

#include "vexa/Action.h"

#include <functional>
#include <optional>

namespace standin {

/// Owns the running actions. The last one started gets the input; one that has ended is destroyed as soon as no
/// handler is running any more.
class VEXA_EXPORT ActionStack {
public:
    /// Starts the action in the current view, on top of the others.
    void Start(vexa::OwnerPtr<vexa::IAction> opAction, const std::wstring& commandId = {});

    /// Null while no action runs.
    vexa::IAction* Top() const;

    /// Whether a call into an action or a command is under way.
    bool IsDispatching() const { return m_depth > 0; }
    /// Runs something that calls into actions, then tidies up and lets the top action fill the status bar.
    void Dispatch(const std::function<void()>& call);

    /// Does nothing to an action that has ended.
    void Cancel(vexa::IAction& action);
    void CancelAll();
    void MarkFinished(const vexa::IAction& action, vexa::FinishStatus status);

    /// Shows a prompt, which stays until the next event.
    void ShowPrompt(const std::wstring& prompt);

private:
    struct Entry {
        vexa::OwnerPtr<vexa::IAction> opAction;
        std::optional<vexa::FinishStatus> status;
    };

    /// Null for an action that has ended, or was never started here.
    Entry* FindRunning(const vexa::IAction& action);
    void DestroyEnded();

    std::vector<Entry> m_entries;
    int m_depth = 0;
    bool m_hasShownPrompt = false;
};

} // namespace standin
