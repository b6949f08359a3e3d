#pragma once

#include "Common/Export.h"
#include "quarn/QuarnCommandBase.h"

namespace quarn {

/// "ruxaModifyCmd": starts the modify tool, and makes it the tool that every view falls back to.
class QUARN_UI_EXPORT QuarnModifyCmd : public QuarnCommandBase {
public:
    QuarnModifyCmd();
    ~QuarnModifyCmd() override;

    bool IsEnabled() const override;
    bool IsVisible() const override;
    /// A new vexa::LornActionModify, which the caller owns. Empty without a current document.
    vexa::OwnerPtr<vexa::IAction> ExecuteCommand(const vexa::CommandParameters& parameters) override;
    bool ShouldClearNotificationMessagesBeforeExecution() const override;
};

} // namespace quarn
