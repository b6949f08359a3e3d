#include "Platform.h"

#include <optional>

namespace standin {
namespace {

// First used while an add-in's statics are being constructed, at the latest, and so destroyed after them.
std::optional<Platform>& Instance()
{
    static std::optional<Platform> platform(std::in_place);
    return platform;
}

} // namespace

Platform& ThePlatform()
{
    return *Instance();
}

void ResetPlatform()
{
    ThePlatform().actions.CancelAll();
    RestoreAllServices();
    Instance().emplace();
}

} // namespace standin
