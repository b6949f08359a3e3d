/*
 * Holds the recorded form of drawn elements: a shape with its edges, style and switches, and the
 * element that carries it. The shape is filled first and then handed to the element, which copies
 * it and marks it as transient or not according to its own role.
 */
#pragma once

#include "Model/Element.h"
#include "vexa/ElementKinds.h"
#include "vexa/Graphics.h"

namespace standin {

struct VEXA_EXPORT Shape final : vexa::IGraphicsElementShape {
    int GetChildrenCount() const override { return static_cast<int>(edges.size()); }
    void AddChild(vexa::OwnerPtr<vexa::IGraphicsNode> opChild) override;
    void SetGraphicsStyleId(const ElementId& id) override { styleId = id; }
    void SetFirstSwitch(bool isOn) override { isFirstSwitchOn = isOn; }
    void SetSecondSwitch(bool isOn) override { isSecondSwitchOn = isOn; }
    bool IsElementTransient() const override { return isTransient; }

    /// The two ends of each curve.
    std::vector<std::pair<Vector3d, Vector3d>> edges;
    ElementId styleId;
    bool isFirstSwitchOn = true;
    bool isSecondSwitchOn = true;
    // False until the shape is attached to an element; only the element's copy is updated.
    bool isTransient = false;
};

// Anything but Transient counts as content.
inline Role RoleFor(vexa::ElementCreationOptions options)
{
    return options == vexa::ElementCreationOptions::Transient ? Role::Overlay : Role::Content;
}

// Acts as its own shape behavior, so the interface it hands out is the element itself and lives
// exactly as long.
class VEXA_EXPORT GraphicsElement final : public Element,
                                          public vexa::IPureGraphicsElement,
                                          public vexa::IGraphicsElementShapeBehavior {
public:
    explicit GraphicsElement(Role role) : Element(L"graphics", {}, role) {}

    IGraphicsElementShapeBehavior* GetGraphicsElementShapeBehavior() const override;
    // Null until a shape has been set. The pointer leads into the element, so setting another
    // shape changes what it shows.
    const Shape* GetGraphicsElementShape() const override { return m_shape ? &*m_shape : nullptr; }
    void SetGraphicsElementShape(vexa::OwnerPtr<vexa::IGraphicsElementShape> opShape) override;

    // A shape without edges has nothing to draw and counts as not showing.
    bool IsShowing() const { return m_shape && !m_shape->edges.empty(); }

private:
    std::optional<Shape> m_shape;
};

} // namespace standin
