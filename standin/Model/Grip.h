#pragma once

#include "Model/Element.h"
#include "dorv/GripPoint.h"

#include <memory>

namespace standin {

/// A handle on one position point of its master. It has no position of its own.
class VEXA_EXPORT Grip final : public Element, public vexa::IElementShapeHandle {
public:
    Grip(const Element& master, int index);

    /// Null once the master has been deleted.
    Element* Master() const;

    Outline GetOutline() const override;
    bool IsEditable() const override;
    bool Translate(const vexa::IElementMoveContext& context) override;

    ElementId GetMasterId() const override { return m_masterId; }
    int GetGripPointIndex() const override { return m_index; }
    bool IsProjectedOnWorkPlane() const override { return isProjectedOnWorkPlane; }
    vexa::IElementShapeHandleBehavior* GetShapeHandleBehavior() const override { return behavior.get(); }

    bool isProjectedOnWorkPlane = true;
    /// A GripBehavior, unless it is replaced.
    std::unique_ptr<vexa::IElementShapeHandleBehavior> behavior;

private:
    ElementId m_masterId;
    int m_index;
};

/// Drags its grip, and prefers to snap to the ends of elements of the master's class.
class VEXA_EXPORT GripBehavior : public dorv::GripPointShapeHandleBehavior, public dorv::GripPoint {
public:
    explicit GripBehavior(const Grip& grip) : m_grip(grip) {}

    void GetHandlePosition(Vector3d& position) const override;
    bool GetPressCommand(int, std::wstring&, vexa::CommandParameters&) const override { return false; }
    std::vector<Int64> GetEndPointPriorityTypes() const override;
    dorv::GripPoint* GetGripPoint() override;
    void OnDragFinished() override {}

private:
    const Grip& m_grip;
};

} // namespace standin
