#pragma once

#include "quarn/Core.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace standin {

/// The product's service registry. It starts out with a message manager.
class VEXA_EXPORT ProductCore final : public quarn::KxSys {
public:
    ProductCore();

    quarn::YxObject* getService(const char* serviceId) override;

    std::map<std::string, std::unique_ptr<quarn::YxObject>> services;
    /// Hears every message that reaches the message manager.
    std::function<void(unsigned int msgId, void* wParam, void* lParam)> onMessage;
};

} // namespace standin
