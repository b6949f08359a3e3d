// The host expects these three of every add-in. This one has nothing left to do in them: its static objects
// register the commands at load and take them back at unload (see Common/LoadOrder.h).
#include "Common/Export.h"

extern "C" {

QUARN_UI_EXPORT void InitializeAddin() {}

QUARN_UI_EXPORT void UnInitializeAddin() {}

QUARN_UI_EXPORT void OnMouseMoveEvent(void*, void*) {}

} // extern "C"
