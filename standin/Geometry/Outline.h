// An element's geometry as a polyline, and the measurements that picking and snapping take of it on the screen.
#pragma once

#include "vexa/Math.h"

#include <vector>

namespace standin {

using vexa::Vector2d;
using vexa::Vector3d;

using Outline = std::vector<Vector3d>;

/// Position points as a polyline: three of them give a finely divided arc.
Outline OutlineOf(const std::vector<Vector3d>& points);

// The outline must not be empty for any of these.

Vector3d MidPoint(const Outline& outline);

/// The point's place in the frame's plane, as seen square on.
VEXA_EXPORT Vector2d Flatten(const vexa::Coordinate3d& frame, const Vector3d& point);

/// The point of the outline that appears nearest to the frame's origin.
VEXA_EXPORT Vector3d NearestPoint(const Outline& outline, const vexa::Coordinate3d& frame);

// The rectangle is centred on the frame's origin.
bool LiesInside(const Outline& outline, const vexa::Coordinate3d& frame, const Vector2d& halfSize);
bool Touches(const Outline& outline, const vexa::Coordinate3d& frame, const Vector2d& halfSize);

} // namespace standin
