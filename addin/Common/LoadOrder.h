#pragma once

#include "PlatformSupport/Attributes.h"

/// The order in which the library's static objects announce themselves to the platform at load. They leave in
/// reverse. Without VEXA_INIT_PRIORITY it would depend on the order of the object files.
enum LoadOrder {
    kLoadCandidateSwitch = 1001,
    kLoadTriangleSwitch,
    kLoadDeleteCommand,
    kLoadModifyCommand,
};
