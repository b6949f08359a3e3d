#pragma once

#include "Common/Module.h"
#include "vexa/Command.h"

#include <string>

/// Keeps one command of class T registered for as long as it lives. The command manager owns the command.
template <class T>
class CommandRegistrar {
public:
    CommandRegistrar()
    {
        auto opCommand = vexa::WrapInOwnerPtr(new T);
        m_commandId = opCommand->GetCommandId();
        vexa::ICommandManager::Get()->RegisterCommand(MODULE_NAME, std::move(opCommand));
    }

    CommandRegistrar(const CommandRegistrar&) = delete;
    CommandRegistrar& operator=(const CommandRegistrar&) = delete;

    ~CommandRegistrar() { vexa::ICommandManager::Get()->UnRegisterCommand(m_commandId); }

private:
    std::wstring m_commandId;
};
