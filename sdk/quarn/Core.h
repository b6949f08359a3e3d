#pragma once

#include "PlatformSupport/Attributes.h"

namespace quarn {

class VEXA_EXPORT YxObject {
public:
    virtual ~YxObject() = default;
};

constexpr const char* kMsgManagerServiceId = "com.velmor.quarn.KxMsgManager";

class VEXA_EXPORT KxMsgManager : public YxObject {
public:
    /// The receivers have finished with both parameters when this returns.
    virtual unsigned long SendMessage(unsigned int msgId, void* wParam, void* lParam, unsigned int flags) = 0;
};

/// The product core's registry of services.
class VEXA_EXPORT KxSys {
public:
    /// May be null.
    static KxSys* getSys();
    virtual ~KxSys() = default;

    /// Null for an unknown id.
    virtual YxObject* getService(const char* serviceId) = 0;
};

} // namespace quarn
