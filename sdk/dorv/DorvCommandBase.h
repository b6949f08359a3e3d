#pragma once

#include "vexa/Command.h"

namespace dorv {

/// A command whose action replaces the running ones.
class VEXA_EXPORT DorvCommandBase : public vexa::CommandBase {
public:
    using CommandBase::CommandBase;

    bool ShouldPopExistingActionsBeforeExecution() const override { return true; }
    bool ShouldClearSelectionBeforeExecution() const override { return false; }
};

} // namespace dorv
