#pragma once

#include "vexa/CommandParameters.h"

namespace vexa {

class VEXA_EXPORT ICommandData {
public:
    virtual ~ICommandData() = default;

    virtual std::wstring GetCommandId() const = 0;
    virtual const CommandParameters& GetCommandParameters() const = 0;
};

enum class CommandType { DoubleClick, Handle };

/// The commands that an element runs in answer to gestures.
class VEXA_EXPORT ICommandBehavior {
public:
    static CommandType GetDoubleClickCommandType() { return CommandType::DoubleClick; }
    static CommandType GetHandleCommandType() { return CommandType::Handle; }
    virtual ~ICommandBehavior() = default;

    /// Null if the element has no such command.
    virtual const ICommandData* GetCommandData(CommandType type) const = 0;
};

} // namespace vexa
