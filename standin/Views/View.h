#pragma once

#include "Geometry/Plane.h"
#include "Model/Document.h"
#include "Views/Viewpoint.h"

#include <deque>

namespace standin {

class UiDocument;

/// A view, with its model view and its camera in one.
class VEXA_EXPORT View final : public vexa::IUiView, public vexa::IModelView, public vexa::ICamera {
public:
    /// The work plane starts out facing the viewer, through the origin.
    View(UiDocument& owner, const Viewpoint& initialViewpoint);

    UiDocument& Owner() const { return m_owner; }
    Document& Model() const;

    vexa::IUiDocument* GetUiDocument() const override;
    IModelView* GetModelView() const override;
    const ICamera* GetCamera() const override;
    vexa::OwnerPtr<vexa::IViewData> GetViewData() const override { return viewpoint.Clone(); }
    vexa::PickScope GetPickScope() const override { return pickScope; }
    void Refresh() override { ++refreshCount; }
    void SetDefaultActionCommand(const std::wstring& commandId) override { defaultCommandId = commandId; }

    Vector3d GetViewDirection() const override { return viewpoint.direction; }
    Vector3d GetUpDirection() const override { return viewpoint.up; }
    vexa::OwnerPtr<vexa::IPlane> GetWorkPlane() const override;

    Viewpoint viewpoint;
    Plane workPlane;
    vexa::PickScope pickScope;
    std::wstring defaultCommandId;
    int refreshCount = 0;

private:
    UiDocument& m_owner;
};

class VEXA_EXPORT UiDocument final : public vexa::IUiDocument {
public:
    vexa::IDocument* GetDbDocument() const override;
    std::vector<vexa::IUiView*> GetAllUiViews() const override;

    Document model;
    std::deque<View> views;
};

} // namespace standin
