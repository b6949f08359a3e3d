#pragma once

#include "vexa/Geometry.h"

#include <optional>

namespace standin {

using vexa::Vector3d;

/// The two directions are perpendicular and of length 1.
class VEXA_EXPORT Plane final : public vexa::IPlane {
public:
    Plane(const Vector3d& origin, const Vector3d& u, const Vector3d& v) : m_origin(origin), m_u(u), m_v(v) {}

    Vector3d GetOrigin() const override { return m_origin; }
    Vector3d GetDirectionU() const override { return m_u; }
    Vector3d GetDirectionV() const override { return m_v; }

    /// Where the endless line through `point` meets the plane. Nothing if it runs parallel.
    std::optional<Vector3d> Pierce(const Vector3d& point, const Vector3d& direction) const;

private:
    Vector3d m_origin;
    Vector3d m_u;
    Vector3d m_v;
};

} // namespace standin
