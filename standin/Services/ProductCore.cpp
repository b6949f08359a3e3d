#include "Platform.h"
#include "dorv/CmdStatusUtils.h"
#include "quarn/QuarnCommandBase.h"

using namespace standin;

namespace {

class MessageManager final : public quarn::KxMsgManager {
    unsigned long SendMessage(unsigned int msgId, void* wParam, void* lParam, unsigned int) override
    {
        ThePlatform().transcript.Add(Topic::CoreMessage, std::to_wstring(msgId));
        if (const auto& onMessage = ThePlatform().core.onMessage)
            onMessage(msgId, wParam, lParam);
        return 0;
    }
};

} // namespace

ProductCore::ProductCore()
{
    services[quarn::kMsgManagerServiceId] = std::make_unique<MessageManager>();
}

quarn::YxObject* ProductCore::getService(const char* serviceId)
{
    const auto found = services.find(serviceId);
    return found != services.end() ? found->second.get() : nullptr;
}

quarn::KxSys* quarn::KxSys::getSys()
{
    return Offer(Service::ProductCore, &ThePlatform().core);
}

vexa::IDocument* quarn::QuarnCommandBase::GetCurrentDocument() const
{
    return vexa::UiDocumentViewUtils::GetCurrentDocument();
}

bool dorv::CmdStatusUtils::IsInDocumentEnvironment()
{
    return ThePlatform().desktop.CurrentView() != nullptr;
}

bool dorv::CmdStatusUtils::IsInEditMode()
{
    const View* pView = ThePlatform().desktop.CurrentView();
    return pView && pView->Model().pEditMode;
}

bool dorv::CmdStatusUtils::IsSelectSectionBox()
{
    return ThePlatform().settings.isSelectingSectionBox;
}
