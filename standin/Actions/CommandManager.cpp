/*
 * Keeps commands by id and runs them. Running a command wraps its whole course in one dispatch:
 * the interrupted action is told, existing actions and the selection are cleared if the command
 * asks for it, and the action it returns is started. The registry is a single static object that
 * owns its commands until they are unregistered.
 */
#include "Platform.h"
#include "vexa/Command.h"

using namespace vexa;

namespace standin {
namespace {

class CommandManager final : public ICommandManager {
public:
    bool RegisterCommand(const std::wstring& moduleName, OwnerPtr<ICommand> opCommand) override
    {
        // Copied out first, since opCommand may no longer hold the command once the map has taken
        // it.
        const std::wstring id = opCommand->GetCommandId();
        // An id that is already present keeps its first command, and the new one is refused.
        if (!m_commands.try_emplace(id, std::move(opCommand)).second)
            return false;
        ThePlatform().transcript.Add(Topic::Registration, L"added command " + id + L" of " + moduleName);
        return true;
    }

    bool UnRegisterCommand(const std::wstring& commandId) override
    {
        // Extracting keeps the removed node alive, so its key can still be logged; the command is
        // destroyed with the node on return.
        const auto removed = m_commands.extract(commandId);
        if (removed)
            ThePlatform().transcript.Add(Topic::Registration, L"removed command " + removed.key());
        return !removed.empty();
    }

    ICommand* GetCommand(const std::wstring& commandId) const override
    {
        const auto found = m_commands.find(commandId);
        return found != m_commands.end() ? found->second.Get() : nullptr;
    }

    bool RunCommand(const std::wstring& commandId, const CommandParameters& parameters) override
    {
        ICommand* pCommand = GetCommand(commandId);
        if (!pCommand || !pCommand->IsEnabled())
            return false;

        Platform& platform = ThePlatform();
        // Must be read before the Dispatch below, inside which IsDispatching is true. A command
        // run from within a handler therefore interrupts nobody.
        IAction* pInterrupted = platform.actions.IsDispatching() ? nullptr : platform.actions.Top();
        platform.actions.Dispatch([&] {
            // Comes before CancelAll, so the interrupted action hears of the command while it is
            // still running.
            if (pInterrupted)
                pInterrupted->PreviewCommand(commandId);
            if (pCommand->ShouldPopExistingActionsBeforeExecution())
                platform.actions.CancelAll();
            if (pCommand->ShouldClearSelectionBeforeExecution()) {
                platform.selection.Clear(nullptr);
                platform.highlights.Clear();
            }
            // A command may do its work at once and return no action; that still counts as a
            // successful run.
            if (auto opAction = pCommand->ExecuteCommand(parameters))
                platform.actions.Start(std::move(opAction), commandId);
        });
        return true;
    }

private:
    std::map<std::wstring, OwnerPtr<ICommand>> m_commands;
};

} // namespace
} // namespace standin

ICommandManager* ICommandManager::Get()
{
    standin::ThePlatform(); // Constructed first, so that it outlives whoever registers a command.
    static standin::CommandManager manager;
    return &manager;
}
