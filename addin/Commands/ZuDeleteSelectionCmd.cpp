// The delete-selection command. Nobody needs its class: it is run by id.
#include "Commands/ActionDeleteSelection.h"
#include "Commands/CommandRegistrar.h"
#include "Commands/LornCommandBase.h"
#include "Common/CommandIds.h"
#include "Common/LoadOrder.h"
#include "dorv/CmdStatusUtils.h"

namespace vexa {
namespace {

// Both the command and the delegate of the actions it creates. They only borrow it, so it must
// live until they have started; the registered command stays until the library is unloaded.
class ZuDeleteSelectionCmd final : public LornCommandBase, public Protocol4DeleteSelection {
public:
    ZuDeleteSelectionCmd() : LornCommandBase(kDeleteSelectionCommandId, false) {}

    bool IsEnabled() const override
    {
        // The edit-mode check keeps the user from deleting the very element being edited.
        return CommandBase::IsEnabled() && CheckSelectedElementIsInEditMode() &&
               !dorv::CmdStatusUtils::IsSelectSectionBox() && dorv::CmdStatusUtils::IsInDocumentEnvironment();
    }

    bool IsVisible() const override { return dorv::CmdStatusUtils::IsInDocumentEnvironment(); }

    OwnerPtr<IAction> ExecuteCommand(const CommandParameters&) override
    {
        auto opAction = WrapInOwnerPtr(new ActionDeleteSelection);
        opAction->SetDelegate(this);
        return opAction;
    }

    // Agrees to every deletion and leaves the ids alone; the conditions are checked earlier, in
    // IsEnabled.
    bool OnBeforeDeleteSelection(ActionDeleteSelection*, std::vector<ElementId>&, bool* pContinue) override
    {
        *pContinue = true;
        return true;
    }
};

VEXA_INIT_PRIORITY(kLoadDeleteCommand) const CommandRegistrar<ZuDeleteSelectionCmd> registrar;

} // namespace
} // namespace vexa
