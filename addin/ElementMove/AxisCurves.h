// An element's axis as a curve, to be extended, trimmed and written back.
#pragma once

#include "vexa/Geometry.h"
#include "vexa/Join.h"

namespace tesk {

/// Empty unless the element is placed by a line or an arc.
vexa::OwnerPtr<vexa::ICurve3d> GetPositionCurve(const vexa::IElement* pElement);

/// A copy that reaches as far as it can beyond the given end. Mid-span, it is a plain copy.
vexa::OwnerPtr<vexa::ICurve3d> CreateExtendedCurve(const vexa::ICurve3d* pCurve, vexa::JoinPosition side);

/// Whether the point lies on the curve, between its ends.
bool PassesThrough(const vexa::ICurve3d& curve, const vexa::Vector3d& point);

/// Lengthens the curve to reach the point or, if it already does, cuts the given end back to it.
bool SetCurveEndAt(vexa::ICurve3d* pCurve, const vexa::Vector3d& point, vexa::JoinPosition side);

/// Only an element placed by a line is changed.
bool SetPositionByCurve(vexa::IElement* pElement, const vexa::ICurve3d* pCurve);

} // namespace tesk
