#pragma once

#include "Actions/ActionStack.h"
#include "Actions/Input.h"
#include "Picking/Lists.h"
#include "Services/Availability.h"
#include "Services/Journal.h"
#include "Services/ProductCore.h"
#include "Services/Settings.h"
#include "Services/Transcript.h"
#include "Views/Desktop.h"
#include "Views/Screen.h"

namespace standin {

/// Everything behind the sdk's singletons, open to the host and the tests.
struct Platform {
    Settings settings;
    Transcript transcript;
    Journal journal;
    ProductCore core;
    Screen screen;
    Desktop desktop;
    Selection selection;
    ReferenceList highlights;
    ReferenceList preHighlights;
    PickCandidates candidates;
    Input input;
    ActionStack actions; // Last, because actions use the rest while they are destroyed.
};

VEXA_EXPORT Platform& ThePlatform();

/// Ends all actions and starts afresh. Only the registered commands stay.
VEXA_EXPORT void ResetPlatform();

} // namespace standin
