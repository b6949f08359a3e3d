#pragma once

#include "PlatformSupport/Attributes.h"

#include <string>

namespace vexa {

namespace PublishConfigRecordNames {
constexpr const wchar_t* InHouseMode = L"InHouseMode";
} // namespace PublishConfigRecordNames

class VEXA_EXPORT IConfigRecord {
public:
    virtual ~IConfigRecord() = default;

    virtual bool GetValueAsBool() const = 0;
};

class VEXA_EXPORT IPublishConfig {
public:
    /// Null for an unknown name.
    static const IConfigRecord* GetConfigRecord(const std::wstring& name);
};

} // namespace vexa
