#pragma once

#include "vexa/Identifiers.h"

namespace standin {

// The categories that every document knows, named "General", "Walls" and "Doors".
constexpr vexa::UniIdentity kGeneralCategory{100};
constexpr vexa::UniIdentity kWallCategory{101};
constexpr vexa::UniIdentity kDoorCategory{102};

} // namespace standin
