#pragma once

#include "PlatformSupport/Attributes.h"

/// Marks what other add-ins and the host may use. Everything else in the library is hidden.
#define QUARN_UI_EXPORT VEXA_EXPORT
