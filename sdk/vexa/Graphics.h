#pragma once

#include "vexa/Geometry.h"
#include "vexa/Identifiers.h"

namespace vexa {

enum class GraphicsRenderLayer { Overlay = 6 };

class VEXA_EXPORT IGraphicsNode : public IObject {};

class VEXA_EXPORT IGraphicsCurve3d : public IGraphicsNode {
public:
    /// Keeps a copy of the curve.
    static OwnerPtr<IGraphicsCurve3d> Create(const ICurve3d* pCurve);
};

class VEXA_EXPORT IGraphicsPlane : public IGraphicsNode {
public:
    /// Empty on failure.
    static OwnerPtr<IGraphicsPlane> CreateByDirections(const Vector3d& origin, const Vector3d& u, const Vector3d& v);

    virtual const IPlane* GetPlane() const = 0;
};

/// Everything that is drawn for one element.
class VEXA_EXPORT IGraphicsElementShape : public IGraphicsNode {
public:
    /// Empty on failure.
    static OwnerPtr<IGraphicsElementShape> Create(GraphicsRenderLayer layer);

    virtual int GetChildrenCount() const = 0;
    virtual void AddChild(OwnerPtr<IGraphicsNode> opChild) = 0;
    virtual void SetGraphicsStyleId(const ElementId& styleId) = 0;
    /// Two rendering options, both on in a new shape. Temporary graphics turn them off.
    virtual void SetFirstSwitch(bool isOn) = 0;
    virtual void SetSecondSwitch(bool isOn) = 0;
    /// Whether the shape has been given to an element that lives outside transactions.
    virtual bool IsElementTransient() const = 0;
};

class VEXA_EXPORT IGraphicsElementShapeBehavior {
public:
    virtual ~IGraphicsElementShapeBehavior() = default;

    /// Null until a shape has been set.
    virtual const IGraphicsElementShape* GetGraphicsElementShape() const = 0;
    virtual void SetGraphicsElementShape(OwnerPtr<IGraphicsElementShape> opShape) = 0;
};

} // namespace vexa
