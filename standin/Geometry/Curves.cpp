/*
 * Builds lines and arcs as a carrier, either an endless line or a full circle, plus a parameter
 * range on it. The factories at the end are the way in for callers that know only the interfaces.
 * An arc starts at angle 0 when built from three points, and its range is kept to one full turn at
 * most when it is changed.
 */
#include "Geometry/Curves.h"

using namespace vexa;

namespace standin {
namespace {

constexpr double kFullTurn = 2 * M_PI;

class Line2d final : public ILine2d {
public:
    Line2d(const Vector2d& start, const Vector2d& end) : m_start(start), m_end(end) {}

    Vector2d GetStartPoint() const override { return m_start; }
    Vector2d GetEndPoint() const override { return m_end; }

private:
    Vector2d m_start;
    Vector2d m_end;
};

} // namespace

// Shifts the angle by whole turns to within half a turn of the middle of the range. For the range
// 0 to 2π, a point at -π/2 gives π + remainder(-3π/2, 2π) = 3π/2.
double Circle::ParameterOf(const Vector3d& point, const Intervald& range) const
{
    const double angle = std::atan2((point - origin).Dot(v), (point - origin).Dot(u));
    const double middle = (range.GetMin() + range.GetMax()) / 2;
    return middle + std::remainder(angle - middle, kFullTurn);
}

Line::Line(const Vector3d& start, const Vector3d& end)
    : Curve({start, (end - start).Normalize()}, {0, (end - start).Length()})
{
}

OwnerPtr<IGeometry> Line::Clone() const
{
    return WrapInOwnerPtr(new Line(*this));
}

std::optional<Arc> Arc::Through(const Vector3d& start, const Vector3d& through, const Vector3d& end)
{
    const Vector3d a = through - start;
    const Vector3d b = end - start;
    const Vector3d normal = a.Cross(b);
    // The limit grows with both lengths, which makes this a test of the angle between the sides
    // and not of their size.
    if (normal.IsZero(Constants::DOUBLE_EPS * a.Length() * b.Length()))
        return std::nullopt;

    // For (0,0,0), (1,1,0) and (2,0,0) the normal is (0,0,-2) and this gives (8,0,0) / 8 =
    // (1,0,0), the centre. Then u is (-1,0,0), v is (0,1,0), and the end lies at angle π, with the
    // middle point at π/2.
    const Vector3d toCentre = (b * a.Dot(a) - a * b.Dot(b)).Cross(normal) / (2 * normal.Dot(normal));
    const Vector3d u = (toCentre * -1).Normalize();
    const Circle circle{start + toCentre, u, normal.Cross(u).Normalize(), toCentre.Length()};
    return Arc(circle, {0, circle.ParameterOf(end, {0, kFullTurn})});
}

OwnerPtr<IGeometry> Arc::Clone() const
{
    return WrapInOwnerPtr(new Arc(*this));
}

// A range longer than a full turn is cut at the end that moved. If the maximum equals the present
// end parameter, the start gives way: on an arc from 0 to π, asking for -2π to π sets -π to π.
// Otherwise the new minimum is kept.
void Arc::SetRange(const Intervald& range)
{
    if (range.GetMax() - range.GetMin() <= kFullTurn)
        Curve::SetRange(range);
    else if (range.GetMax() == GetEndParameter())
        Curve::SetRange({range.GetMax() - kFullTurn, range.GetMax()});
    else
        Curve::SetRange({range.GetMin(), range.GetMin() + kFullTurn});
}

} // namespace standin

OwnerPtr<ILine3d> ILine3d::Create(const Vector3d& start, const Vector3d& end)
{
    return WrapInOwnerPtr(new standin::Line(start, end));
}

OwnerPtr<IArc3d> IArc3d::Create(const Vector3d& start, const Vector3d& through, const Vector3d& end)
{
    // Points on one line give an empty pointer.
    const auto arc = standin::Arc::Through(start, through, end);
    return WrapInOwnerPtr(arc ? new standin::Arc(*arc) : nullptr);
}

OwnerPtr<ILine2d> ILine2d::Create(const Vector2d& start, const Vector2d& end)
{
    return WrapInOwnerPtr(new standin::Line2d(start, end));
}
