#pragma once

#include "Model/Element.h"
#include "vexa/Locator.h"

namespace standin {

/// Two handles near the middle of some elements: to the right the one that moves, above the one that rotates.
/// They are made when first shown and, like grips, can be picked only while something is selected.
class VEXA_EXPORT Locator final : public vexa::IElementLocator {
public:
    static constexpr int kHandleDistancePixels = 30;

    explicit Locator(Document& doc) : m_doc(doc) {}

    void CentreOn(const std::set<ElementId>& ids);
    void FitTo(const vexa::IModelView& view);
    void ShowHandles();

    ElementId MovementHandleId() const { return m_movementHandleId; }
    ElementId RotationHandleId() const { return m_rotationHandleId; }

private:
    void Place(ElementId& handleId, const wchar_t* commandId, const Vector3d& offset);

    Document& m_doc;
    std::optional<Vector3d> m_centre;
    Vector3d m_right;
    Vector3d m_up;
    ElementId m_movementHandleId;
    ElementId m_rotationHandleId;
};

} // namespace standin
