/*
 * Bounds a set of points by growing from the first one, and tests two such boxes for a common
 * point.
 */
#pragma once

#include "vexa/Math.h"

#include <algorithm>

namespace standin {

using vexa::Vector3d;

/// A box along the model axes.
struct Box {
    explicit Box(const Vector3d& point) : low(point), high(point) {}

    Box& Include(const Vector3d& p)
    {
        low = {std::min(low.X(), p.X()), std::min(low.Y(), p.Y()), std::min(low.Z(), p.Z())};
        high = {std::max(high.X(), p.X()), std::max(high.Y(), p.Y()), std::max(high.Z(), p.Z())};
        return *this;
    }

    // Moves each face outward by the margin, so a side of length 2 widened by 1 becomes 4.
    Box& Widen(double margin)
    {
        low = low - Vector3d(margin, margin, margin);
        high = high + Vector3d(margin, margin, margin);
        return *this;
    }

    bool Overlaps(const Box& other) const
    {
        // The intervals must meet on all three axes. Limits count as inside: spans 0 to 1 and 1 to
        // 2 overlap.
        return low.X() <= other.high.X() && other.low.X() <= high.X() && low.Y() <= other.high.Y() &&
               other.low.Y() <= high.Y() && low.Z() <= other.high.Z() && other.low.Z() <= high.Z();
    }

    Vector3d low;
    Vector3d high;
};

} // namespace standin
