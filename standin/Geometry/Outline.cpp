/*
 * Measures polylines as they appear in a frame's plane, with the frame's origin as the centre of
 * interest. Position points first become an outline, in which an arc is replaced by short chords,
 * so the measurements deal with straight segments only. Flatten takes points into the plane, and
 * the nearest-point and rectangle tests build on it.
 */
#include "Geometry/Outline.h"

#include "Geometry/Curves.h"

#include <algorithm>

using namespace vexa;

namespace standin {
namespace {

constexpr int kArcChords = 256;

bool IsWithin(const Vector2d& point, const Vector2d& halfSize)
{
    return std::abs(point.X()) <= halfSize.X() && std::abs(point.Y()) <= halfSize.Y();
}

/// They miss each other if one of the rectangle's axes, or the segment's normal, separates them.
bool SegmentTouches(const Vector2d& a, const Vector2d& b, const Vector2d& halfSize)
{
    const Vector2d middle = (a + b) / 2;
    const Vector2d half = (b - a) / 2;
    const Vector2d reach(std::abs(half.X()), std::abs(half.Y()));
    // Compares distances along the segment's normal, both scaled by the same length. For a half
    // size of (1,1) and a segment from (0,3) to (3,0), offLine is 4.5 and the limit is 1.5 + 1.5 =
    // 3, so they miss each other although their bounds overlap. A segment without length gives 0
    // on both sides, which leaves the bounds test to decide.
    const double offLine = std::abs(middle.X() * half.Y() - middle.Y() * half.X());
    return IsWithin(middle, halfSize + reach) && offLine <= halfSize.X() * reach.Y() + halfSize.Y() * reach.X();
}

} // namespace

Outline OutlineOf(const std::vector<Vector3d>& points)
{
    // Three points on one line make no arc and stay a plain polyline.
    const auto arc = points.size() == 3 ? Arc::Through(points[0], points[1], points[2]) : std::nullopt;
    if (!arc)
        return points;

    Outline outline;
    // Runs to kArcChords inclusive, since 256 chords need 257 points. Scaling the end parameter
    // alone is enough because Through starts its arcs at 0.
    for (int i = 0; i <= kArcChords; ++i)
        outline.push_back(arc->GetCarrier().PointAt(arc->GetEndParameter() * i / kArcChords));
    return outline;
}

Vector3d MidPoint(const Outline& outline)
{
    // Middle by count, not by length. Two points use indices 0 and 1 and give the centre between
    // them; 257 points use index 128 twice.
    return (outline[(outline.size() - 1) / 2] + outline[outline.size() / 2]) / 2;
}

Vector2d Flatten(const Coordinate3d& frame, const Vector3d& point)
{
    const Vector3d offset = point - frame.Origin();
    return {offset.Dot(frame.X()), offset.Dot(frame.Y())};
}

Vector3d NearestPoint(const Outline& outline, const Coordinate3d& frame)
{
    Vector3d nearest = outline.front();
    for (size_t i = 1; i < outline.size(); ++i) {
        const Vector2d start = Flatten(frame, outline[i - 1]);
        const Vector2d along = Flatten(frame, outline[i]) - start;
        // The share of the segment at which it passes closest to the origin. A start of (-1,2) and
        // an along of (4,0) give 4 / 16 = 0.25. A segment seen end on has no length here, and its
        // start is used instead of dividing by zero.
        const double share = along.Dot(along) > 0 ? std::clamp(-start.Dot(along) / along.Dot(along), 0.0, 1.0) : 0;
        // Flattening keeps proportions along a segment, so the share found on the screen also
        // holds in space.
        const Vector3d point = outline[i - 1] + (outline[i] - outline[i - 1]) * share;
        if (Flatten(frame, point).Length() < Flatten(frame, nearest).Length())
            nearest = point;
    }
    return nearest;
}

bool LiesInside(const Outline& outline, const Coordinate3d& frame, const Vector2d& halfSize)
{
    return std::all_of(outline.begin(), outline.end(),
                       [&](const Vector3d& point) { return IsWithin(Flatten(frame, point), halfSize); });
}

bool Touches(const Outline& outline, const Coordinate3d& frame, const Vector2d& halfSize)
{
    // The first pass tests the first point against itself, so an outline of a single point works
    // too.
    Vector2d previous = Flatten(frame, outline.front());
    for (const Vector3d& point : outline) {
        const Vector2d current = Flatten(frame, point);
        if (SegmentTouches(previous, current, halfSize))
            return true;
        previous = current;
    }
    return false;
}

} // namespace standin
