#pragma once

#include "vexa/Geometry.h"

#include <optional>

namespace standin {

using vexa::Vector2d;
using vexa::Vector3d;

/// An endless straight line. Its parameter is the distance from the origin; without a direction it is one point.
struct Straight {
    Vector3d origin;
    Vector3d direction;

    Vector3d PointAt(double t) const { return origin + direction * t; }
    double ParameterOf(const Vector3d& point, const vexa::Intervald&) const { return (point - origin).Dot(direction); }
};

/// Its parameter is the angle from u toward v.
struct Circle {
    Vector3d origin;
    Vector3d u;
    Vector3d v;
    double radius = 0;

    Vector3d PointAt(double angle) const { return origin + (u * std::cos(angle) + v * std::sin(angle)) * radius; }
    /// Of the angles that name the point, the one nearest to the range.
    double ParameterOf(const Vector3d& point, const vexa::Intervald& range) const;
};

/// A stretch of a Straight or a Circle.
template <class Interface, class Carrier>
class Curve : public Interface {
public:
    Curve(const Carrier& carrier, const vexa::Intervald& range) : m_carrier(carrier), m_range(range) {}

    const Carrier& GetCarrier() const { return m_carrier; }

    vexa::Intervald GetRange() const override { return m_range; }
    void SetRange(const vexa::Intervald& range) override { m_range = range; }
    double GetStartParameter() const override { return m_range.GetMin(); }
    double GetEndParameter() const override { return m_range.GetMax(); }
    Vector3d GetStartPoint() const override { return m_carrier.PointAt(m_range.GetMin()); }
    Vector3d GetEndPoint() const override { return m_carrier.PointAt(m_range.GetMax()); }
    void Translate(const Vector3d& move) override { m_carrier.origin = m_carrier.origin + move; }

    bool GetParameter(const Vector3d& point, double& parameter, bool& isInRange, double tolerance) const override
    {
        parameter = m_carrier.ParameterOf(point, m_range);
        const Vector3d foot = m_carrier.PointAt(parameter);
        isInRange = (parameter >= m_range.GetMin() || (foot - GetStartPoint()).IsZero(tolerance)) &&
                    (parameter <= m_range.GetMax() || (foot - GetEndPoint()).IsZero(tolerance));
        return (point - foot).IsZero(tolerance);
    }

private:
    Carrier m_carrier;
    vexa::Intervald m_range;
};

class Line final : public Curve<vexa::ILine3d, Straight> {
public:
    Line(const Vector3d& start, const Vector3d& end);

    vexa::OwnerPtr<vexa::IGeometry> Clone() const override;
};

class Arc final : public Curve<vexa::IArc3d, Circle> {
public:
    using Curve::Curve;

    /// Nothing if the points lie on one line.
    static std::optional<Arc> Through(const Vector3d& start, const Vector3d& through, const Vector3d& end);

    vexa::OwnerPtr<vexa::IGeometry> Clone() const override;
    void SetRange(const vexa::Intervald& range) override;
};

} // namespace standin
