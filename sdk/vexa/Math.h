#pragma once

#include "PlatformSupport/Attributes.h"

#include <cmath>

namespace vexa {

/// Lengths are millimetres.
namespace Constants {
constexpr double DOUBLE_EPS = 1e-9;
constexpr double LENGTH_EPS = 1e-6;
constexpr double DISTANCE_ITERATION_EPS = 1e-5;
constexpr double MIN_MODEL_SIZE = 1.0;
constexpr double MAX_MODEL_SPACE_SIZE = 1e9;
} // namespace Constants

struct MathUtils {
    static bool IsZero(double value, double tolerance) { return std::abs(value) <= tolerance; }
    static bool IsLessThan(double a, double b, double tolerance) { return a < b - tolerance; }
};

class Vector2d {
public:
    constexpr Vector2d() = default;
    constexpr Vector2d(double x, double y) : m_x(x), m_y(y) {}

    void Set(double x, double y) { *this = {x, y}; }
    double X() const { return m_x; }
    double Y() const { return m_y; }

    Vector2d operator+(const Vector2d& v) const { return {m_x + v.m_x, m_y + v.m_y}; }
    Vector2d operator-(const Vector2d& v) const { return {m_x - v.m_x, m_y - v.m_y}; }
    Vector2d operator*(double factor) const { return {m_x * factor, m_y * factor}; }
    Vector2d operator/(double divisor) const { return {m_x / divisor, m_y / divisor}; }

    double Dot(const Vector2d& v) const { return m_x * v.m_x + m_y * v.m_y; }
    double Length() const { return std::sqrt(Dot(*this)); }

private:
    double m_x = 0;
    double m_y = 0;
};

class VEXA_EXPORT Vector3d {
public:
    static const Vector3d UnitZ;

    constexpr Vector3d() = default;
    constexpr Vector3d(double x, double y, double z) : m_x(x), m_y(y), m_z(z) {}

    double X() const { return m_x; }
    double Y() const { return m_y; }
    double Z() const { return m_z; }

    Vector3d operator+(const Vector3d& v) const { return {m_x + v.m_x, m_y + v.m_y, m_z + v.m_z}; }
    Vector3d operator-(const Vector3d& v) const { return {m_x - v.m_x, m_y - v.m_y, m_z - v.m_z}; }
    Vector3d operator*(double factor) const { return {m_x * factor, m_y * factor, m_z * factor}; }
    Vector3d operator/(double divisor) const { return {m_x / divisor, m_y / divisor, m_z / divisor}; }

    double Dot(const Vector3d& v) const { return m_x * v.m_x + m_y * v.m_y + m_z * v.m_z; }
    Vector3d Cross(const Vector3d& v) const
    {
        return {m_y * v.m_z - m_z * v.m_y, m_z * v.m_x - m_x * v.m_z, m_x * v.m_y - m_y * v.m_x};
    }

    double Length() const { return std::sqrt(Dot(*this)); }
    bool IsZero(double tolerance) const { return Length() <= tolerance; }

    /// Scales this vector to length 1. The zero vector stays zero.
    Vector3d& Normalize()
    {
        if (const double length = Length(); length > 0)
            *this = *this / length;
        return *this;
    }

private:
    double m_x = 0;
    double m_y = 0;
    double m_z = 0;
};

struct Vector2dUtils {
    static double Distance(const Vector2d& a, const Vector2d& b) { return (a - b).Length(); }
};

struct Vector3dUtils {
    static double Distance(const Vector3d& a, const Vector3d& b) { return (a - b).Length(); }
    static bool IsPerpendicular(Vector3d a, Vector3d b, double tolerance)
    {
        return MathUtils::IsZero(a.Normalize().Dot(b.Normalize()), tolerance);
    }
};

class Coordinate3d {
public:
    Coordinate3d() = default;
    Coordinate3d(const Vector3d& origin, const Vector3d& x, const Vector3d& y) : m_origin(origin), m_x(x), m_y(y) {}

    const Vector3d& Origin() const { return m_origin; }
    const Vector3d& X() const { return m_x; }
    const Vector3d& Y() const { return m_y; }

private:
    Vector3d m_origin;
    Vector3d m_x{1, 0, 0};
    Vector3d m_y{0, 1, 0};
};

class Intervald {
public:
    Intervald(double min, double max) : m_min(min), m_max(max) {}

    void Set(double min, double max) { *this = {min, max}; }
    double GetMin() const { return m_min; }
    double GetMax() const { return m_max; }

private:
    double m_min;
    double m_max;
};

} // namespace vexa
