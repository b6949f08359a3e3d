/*
 * Routes warnings, log lines and the coming and going of debug switches into the platform's
 * transcript, where they can be read back in one place. Answers about switches and configuration
 * come from the platform's settings at the time of the call, so a changed setting takes effect at
 * once.
 */
#include "vexa/Diagnostics.h"

#include "Platform.h"
#include "vexa/PublishConfig.h"

#include <chrono>

using namespace standin;

namespace vexa {
namespace {

class InHouseModeRecord final : public IConfigRecord {
    bool GetValueAsBool() const override { return ThePlatform().settings.isInHouseMode.value_or(false); }
};

} // namespace

void DebugMessageMgr::ShowDebugWarn(const char*, int, const char*, const std::wstring& message, const wchar_t*,
                                    const wchar_t*)
{
    ThePlatform().transcript.Add(Topic::Warning, message);
}

DebugMode::DebugMode(std::wstring name, const std::wstring&, DebugModeGroup::EnDebugModeGroupType, const std::wstring&,
                     const std::wstring&, const std::wstring&)
    : m_name(std::move(name))
{
    ThePlatform().transcript.Add(Topic::Registration, L"added switch " + m_name);
}

DebugMode::~DebugMode()
{
    ThePlatform().transcript.Add(Topic::Registration, L"removed switch " + m_name);
}

bool DebugMode::IsSet() const
{
    return ThePlatform().settings.debugSwitchesOn.count(m_name) != 0;
}

LogManager* LogManager::CreateOrGetForWrite(const std::wstring&, const std::wstring&, bool)
{
    // One log serves all callers, whatever name they ask for.
    static LogManager log;
    return &log;
}

void LogManager::DumpLine(const std::wstring& line, bool, bool)
{
    ThePlatform().transcript.Add(Topic::Log, line);
}

std::uint32_t GetTickCount()
{
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    // Cutting to 32 bits makes the count wrap after about 49.7 days, and its starting point is
    // arbitrary, so only differences between two calls mean something.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

const IConfigRecord* IPublishConfig::GetConfigRecord(const std::wstring& name)
{
    static const InHouseModeRecord inHouseMode;
    // An unset mode gives no record at all, which differs from a record that says false.
    const bool exists =
        name == PublishConfigRecordNames::InHouseMode && ThePlatform().settings.isInHouseMode.has_value();
    return exists ? &inHouseMode : nullptr;
}

} // namespace vexa
