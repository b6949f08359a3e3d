#pragma once

#include "vexa/View.h"

namespace vexa {

/// A frame whose x axis points right and whose y axis points up on the screen.
inline Coordinate3d CameraFrame(const ICamera& camera, const Vector3d& origin)
{
    const Vector3d up = camera.GetUpDirection();
    return {origin, camera.GetViewDirection().Cross(up).Normalize(), up};
}

} // namespace vexa
