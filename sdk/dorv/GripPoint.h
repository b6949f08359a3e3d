#pragma once

#include "vexa/ShapeHandle.h"

namespace dorv {

class VEXA_EXPORT GripPoint {
public:
    virtual ~GripPoint() = default;

    /// Runs inside the drag's transaction, before the commit.
    virtual void OnDragFinished() = 0;
};

class VEXA_EXPORT GripPointShapeHandleBehavior : public vexa::IGripPointsShapeHandleBehavior {
public:
    VEXA_QUERYABLE(GripPointShapeHandleBehavior, IGripPointsShapeHandleBehavior)

    /// May be null.
    virtual GripPoint* GetGripPoint() = 0;
};

} // namespace dorv
