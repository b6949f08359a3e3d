/*
 * Defines the static constants that the sdk's classes declare.
 */
#include "vexa/GraphicsStyle.h"

namespace vexa {

const ElementId ElementId::InvalidID;
const Vector3d Vector3d::UnitZ(0, 0, 1);
const Color Color::Black(0, 0, 0, 255);
const Color Color::Gray(128, 128, 128, 255);

} // namespace vexa
