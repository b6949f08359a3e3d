#pragma once

#include "vexa/Action.h"
#include "vexa/CommandParameters.h"

namespace vexa {

class VEXA_EXPORT ICommand {
public:
    virtual ~ICommand() = default;

    virtual const std::wstring& GetCommandId() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual bool IsVisible() const = 0;
    /// The action to run next; empty for none.
    virtual OwnerPtr<IAction> ExecuteCommand(const CommandParameters& parameters) = 0;
    virtual bool HasCommandData() const = 0;
    virtual bool ShouldPopExistingActionsBeforeExecution() const = 0;
    virtual bool ShouldClearSelectionBeforeExecution() const = 0;
    virtual bool ShouldClearNotificationMessagesBeforeExecution() const = 0;
    virtual bool ShouldEnableTransactionBackupBeforeExecution() const = 0;
};

/// A command whose action runs on top of the current one, with the selection as it is.
class VEXA_EXPORT CommandBase : public ICommand {
public:
    CommandBase(std::wstring commandId, bool hasCommandData)
        : m_commandId(std::move(commandId)), m_hasCommandData(hasCommandData)
    {
    }

    const std::wstring& GetCommandId() const override { return m_commandId; }
    bool IsEnabled() const override { return true; }
    bool IsVisible() const override { return true; }
    OwnerPtr<IAction> ExecuteCommand(const CommandParameters&) override { return nullptr; }
    bool HasCommandData() const override { return m_hasCommandData; }
    bool ShouldPopExistingActionsBeforeExecution() const override { return false; }
    bool ShouldClearSelectionBeforeExecution() const override { return false; }
    bool ShouldClearNotificationMessagesBeforeExecution() const override { return true; }
    bool ShouldEnableTransactionBackupBeforeExecution() const override { return false; }

private:
    std::wstring m_commandId;
    bool m_hasCommandData;
};

class VEXA_EXPORT ICommandManager {
public:
    static ICommandManager* Get();
    virtual ~ICommandManager() = default;

    /// False, and the command is dropped, if its id is taken.
    virtual bool RegisterCommand(const std::wstring& moduleName, OwnerPtr<ICommand> opCommand) = 0;
    /// Destroys the command at once.
    virtual bool UnRegisterCommand(const std::wstring& commandId) = 0;
    /// Null for an unknown id.
    virtual ICommand* GetCommand(const std::wstring& commandId) const = 0;
    /// False for an unknown or disabled command.
    virtual bool RunCommand(const std::wstring& commandId, const CommandParameters& parameters) = 0;
    bool RunCommand(const std::wstring& commandId) { return RunCommand(commandId, {}); }
};

} // namespace vexa
