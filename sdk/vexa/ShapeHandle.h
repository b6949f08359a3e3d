#pragma once

#include "vexa/CommandParameters.h"
#include "vexa/Element.h"

namespace vexa {

class VEXA_EXPORT IElementShapeHandleBehavior : public IObject {
public:
    virtual void GetHandlePosition(Vector3d& position) const = 0;
    /// True, with the last two arguments filled in, if a press runs a command instead of dragging the handle.
    virtual bool GetPressCommand(int index, std::wstring& commandId, CommandParameters& parameters) const = 0;
};

class VEXA_EXPORT IGripPointsShapeHandleBehavior : public IElementShapeHandleBehavior {
public:
    VEXA_QUERYABLE(IGripPointsShapeHandleBehavior, IElementShapeHandleBehavior)

    /// The typeid hash codes of the element classes whose end points the grip prefers to snap to.
    virtual std::vector<Int64> GetEndPointPriorityTypes() const = 0;
};

/// A grip or other handle that reshapes its master element.
class VEXA_EXPORT IElementShapeHandle : public virtual IElement {
public:
    VEXA_QUERYABLE(IElementShapeHandle, IElement)

    virtual ElementId GetMasterId() const = 0;
    /// Which position point of the master follows the handle.
    virtual int GetGripPointIndex() const = 0;
    virtual bool IsProjectedOnWorkPlane() const = 0;
    /// May be null.
    virtual IElementShapeHandleBehavior* GetShapeHandleBehavior() const = 0;
};

} // namespace vexa
