// Each pairing of curves proposes a few points, among which are all true intersections.
// Whichever of them lie on both curves are the answer.
#include "Geometry/Curves.h"

#include <algorithm>

using namespace vexa;

namespace standin {
namespace {

using Points = std::vector<Vector3d>;

Points Propose(const Straight& a, const Straight& b)
{
    const Vector3d normal = a.direction.Cross(b.direction);
    if (normal.IsZero(Constants::DOUBLE_EPS))
        return {};
    return {a.PointAt((b.origin - a.origin).Cross(b.direction).Dot(normal) / normal.Dot(normal))};
}

/// Where the line meets the sphere that the circle lies on, or comes closest to it.
Points Propose(const Straight& line, const Circle& circle)
{
    const double foot = (circle.origin - line.origin).Dot(line.direction);
    const Vector3d offCentre = line.PointAt(foot) - circle.origin;
    const double halfChord = std::sqrt(std::max(0.0, circle.radius * circle.radius - offCentre.Dot(offCentre)));
    return {line.PointAt(foot - halfChord), line.PointAt(foot + halfChord)};
}

Points Propose(const Circle& circle, const Straight& line)
{
    return Propose(line, circle);
}

/// Adds the points p of the circle for which (p - centre) · normal comes closest to `height`.
void ProposeAtHeight(const Circle& circle, const Vector3d& normal, double height, Points& points)
{
    const Vector2d tilt = Vector2d(circle.u.Dot(normal), circle.v.Dot(normal)) * circle.radius;
    if (MathUtils::IsZero(tilt.Length(), Constants::DOUBLE_EPS))
        return;

    const double highest = std::atan2(tilt.Y(), tilt.X());
    const double spread = std::acos(std::clamp(height / tilt.Length(), -1.0, 1.0));
    points.push_back(circle.PointAt(highest - spread));
    points.push_back(circle.PointAt(highest + spread));
}

/// Where `a` meets the sphere of `b`, and where it meets its plane.
Points Propose(const Circle& a, const Circle& b)
{
    const Vector3d apart = b.origin - a.origin;
    const Vector3d normal = b.u.Cross(b.v);
    Points points;
    ProposeAtHeight(a, apart, (a.radius * a.radius - b.radius * b.radius + apart.Dot(apart)) / 2, points);
    ProposeAtHeight(a, normal, apart.Dot(normal), points);
    return points;
}

template <class Function>
Points WithCarrier(const ICurve3d& curve, Function function)
{
    if (const auto* pLine = dynamic_cast<const Line*>(&curve))
        return function(pLine->GetCarrier());
    return function(dynamic_cast<const Arc&>(curve).GetCarrier());
}

bool LiesOn(const ICurve3d& curve, const Vector3d& point, double tolerance)
{
    double parameter = 0;
    bool isInRange = false;
    return curve.GetParameter(point, parameter, isInRange, tolerance) && isInRange;
}

class Intersection final : public ICurve3dCurve3dIntersection {
public:
    explicit Intersection(const Vector3d& point) : m_point(point) {}

    Vector3d GetPoint() const override { return m_point; }

private:
    Vector3d m_point;
};

} // namespace
} // namespace standin

bool AlgorithmIntersect::Intersect(const ICurve3d* pFirst, const ICurve3d* pSecond,
                                   std::vector<OwnerPtr<ICurve3dCurve3dIntersection>>& hits, double tolerance)
{
    using namespace standin;

    Points proposed = WithCarrier(*pFirst, [&](const auto& first) {
        return WithCarrier(*pSecond, [&](const auto& second) { return Propose(first, second); });
    });
    // Curves that overlap, or have no length, meet at their ends.
    for (const ICurve3d* pCurve : {pFirst, pSecond})
        proposed.insert(proposed.end(), {pCurve->GetStartPoint(), pCurve->GetEndPoint()});

    Points found;
    for (const Vector3d& point : proposed) {
        const auto isSamePoint = [&](const Vector3d& other) { return (point - other).IsZero(tolerance); };
        if (LiesOn(*pFirst, point, tolerance) && LiesOn(*pSecond, point, tolerance) &&
            std::none_of(found.begin(), found.end(), isSamePoint)) {
            found.push_back(point);
            hits.emplace_back(WrapInOwnerPtr(new Intersection(point)));
        }
    }
    return !found.empty();
}
