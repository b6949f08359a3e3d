/*
 * Finds where lines meet a plane and drops points squarely onto one. Pierce does the work for
 * lines, and the Intersect function wraps it for callers that hold interfaces.
 */
#include "Geometry/Plane.h"

#include "Geometry/Curves.h"

using namespace vexa;

std::optional<Vector3d> standin::Plane::Pierce(const Vector3d& point, const Vector3d& direction) const
{
    const Vector3d normal = m_u.Cross(m_v);
    const double approach = direction.Dot(normal);
    if (MathUtils::IsZero(approach, Constants::DOUBLE_EPS))
        return std::nullopt;
    // For the plane z = 0, the point (1,2,5) and the direction (0,0,-1), this is -5 / -1 = 5
    // steps, ending at (1,2,0). The step count may be negative, so the plane can lie behind the
    // point.
    return point + direction * ((m_origin - point).Dot(normal) / approach);
}

bool AlgorithmIntersect::Intersect(const ILine3d* pLine, const IPlane* pPlane, Vector3d& point)
{
    // The carrier is endless, so a hit beyond the ends of the line counts as well.
    const standin::Straight& line = static_cast<const standin::Line*>(pLine)->GetCarrier();
    const auto pierced = static_cast<const standin::Plane*>(pPlane)->Pierce(line.origin, line.direction);
    point = pierced.value_or(point);
    return pierced.has_value();
}

bool AlgorithmProject::Project(const Vector3d& point, const IPlane* pPlane, Vector2d& planeCoordinates,
                               Vector3d& projected)
{
    const Vector3d u = pPlane->GetDirectionU();
    const Vector3d v = pPlane->GetDirectionV();
    const Vector3d offset = point - pPlane->GetOrigin();
    // These products are coordinates only if the plane's directions are perpendicular and of
    // length 1.
    planeCoordinates.Set(offset.Dot(u), offset.Dot(v));
    projected = pPlane->GetOrigin() + u * planeCoordinates.X() + v * planeCoordinates.Y();
    return true;
}
