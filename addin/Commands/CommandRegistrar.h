#pragma once

#include "Common/Module.h"
#include "vexa/Command.h"

#include <string>

/// Gives the platform a command of class T, and withdraws it again when destroyed.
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
