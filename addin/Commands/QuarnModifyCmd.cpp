/*
 * Registers the modify command when the library loads, and on each run equips a new tool and hands
 * it over. Running it also makes it the default of the views, which is how the tool comes back
 * after other commands.
 */
#include "Commands/QuarnModifyCmd.h"

#include "Commands/CommandRegistrar.h"
#include "Commands/LornModifyCmdUtils.h"
#include "Commands/ZuPickProfileCurveFirstEventHandler.h"
#include "Common/CommandIds.h"
#include "Common/DebugWarn.h"
#include "Common/LoadOrder.h"
#include "PickModify/LornActionModify.h"
#include "dorv/CmdStatusUtils.h"

using namespace vexa;

namespace quarn {
namespace {

// Its priority, 1004, is the number after the delete command's 1003, so it registers later and is
// withdrawn earlier.
VEXA_INIT_PRIORITY(kLoadModifyCommand) const CommandRegistrar<QuarnModifyCmd> registrar;

} // namespace

QuarnModifyCmd::QuarnModifyCmd() : QuarnCommandBase(kModifyCommandId, false) {}

QuarnModifyCmd::~QuarnModifyCmd() = default;

bool QuarnModifyCmd::IsEnabled() const
{
    return CommandBase::IsEnabled() && dorv::CmdStatusUtils::IsInDocumentEnvironment();
}

bool QuarnModifyCmd::IsVisible() const
{
    return dorv::CmdStatusUtils::IsInDocumentEnvironment();
}

OwnerPtr<IAction> QuarnModifyCmd::ExecuteCommand(const CommandParameters&)
{
    WARN_AND_RETURN_UNLESS(GetCurrentDocument(), nullptr, L"pDoc为空");

    auto opTool = WrapInOwnerPtr(new LornActionModify);
    opTool->AddPickPostProcessEventHandler(WrapInOwnerPtr(new ZuPickProfileCurveFirstEventHandler));
    opTool->SetIsAllowedMove(true);
    opTool->SetIsPickingHighlightOnlyGraphicsNodeAllowed(false);
    opTool->SetSelectByFaceInteriorEnabled(true);

    // Comes after the document check, so a run that fails there leaves the default alone. The
    // result is not looked at: the tool starts either way.
    LornModifyCmdUtils::SetUiViewDefaultActionCommand(kModifyCommandId);
    return opTool;
}

bool QuarnModifyCmd::ShouldClearNotificationMessagesBeforeExecution() const
{
    return false; // The tool comes back after every other command, whose last words the user must get to read.
}

} // namespace quarn
