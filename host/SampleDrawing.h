#pragma once

#include "Model/Document.h"

namespace host {

/// Opens, in a plan view, a room of four joined walls with a door, a beam, and an axis that may not be edited.
standin::Document& OpenSampleDrawing();

} // namespace host
