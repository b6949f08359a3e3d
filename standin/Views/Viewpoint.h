#pragma once

#include "Geometry/Box.h"
#include "vexa/View.h"

namespace standin {

/// An orthographic look at the model. It is also all that a view's data consists of.
struct VEXA_EXPORT Viewpoint final : vexa::IViewData {
    /// How far picks and snaps reach.
    static constexpr int kReachPixels = 5;
    /// How far the view sees in front of and behind the origin.
    static constexpr double kHalfDepth = 1e6;

    static Viewpoint Plan() { return {{0, 0, -1}, {0, 1, 0}}; }
    /// Looking north.
    static Viewpoint Elevation() { return {{0, 1, 0}, {0, 0, 1}}; }

    Viewpoint(const Vector3d& viewDirection, const Vector3d& upDirection) : direction(viewDirection), up(upDirection) {}

    vexa::OwnerPtr<IViewData> Clone() const override { return vexa::WrapInOwnerPtr(new Viewpoint(*this)); }

    Vector3d Right() const { return direction.Cross(up); }
    vexa::Coordinate3d FrameAt(const Vector3d& origin) const { return {origin, Right(), up}; }
    double PixelsToLength(int pixels) const { return pixels * millimetresPerPixel; }

    /// The point that hides or is hidden by `point` at a screen depth between 0 and 1.
    Vector3d AtDepth(const Vector3d& point, double depth) const
    {
        return point + direction * ((2 * depth - 1) * kHalfDepth - point.Dot(direction));
    }

    Vector3d direction;
    Vector3d up;
    double millimetresPerPixel = 10;
};

} // namespace standin
