#pragma once

#include "Geometry/Plane.h"
#include "Model/Document.h"
#include "Views/Viewpoint.h"
#include "vexa/Snap.h"

#include <optional>

namespace standin {

/// End and mid points follow the primary switch alone; nearest points also need one of the other two.
struct SnapSettings final : vexa::ISnapSettings {
    void SetPrimarySwitch(bool isOn) override { isSnapping = isOn; }
    void PrepareSwitches() override { isDragging = wantsNearest = false; }
    void SetDragSwitch(bool isOn) override { isDragging = isOn; }
    void SetNearestSwitch(bool isOn) override { wantsNearest = isOn; }

    bool isSnapping = true;
    bool isDragging = false;
    bool wantsNearest = true;
};

struct SnapContext final : vexa::ISnapContext {
    vexa::IDocument* GetDocument() const override { return pDoc; }
    void SetDocument(vexa::IDocument* pDocument) override { pDoc = static_cast<Document*>(pDocument); }
    void SetViewData(vexa::OwnerPtr<vexa::IViewData> opData) override { viewpoint = static_cast<Viewpoint&>(*opData); }
    void SetWorkPlane(const vexa::IGraphicsPlane* pPlane) override
    {
        workPlane = static_cast<const Plane&>(*pPlane->GetPlane());
    }
    void SetInputPoint(const Vector3d& point) override { inputPoint = point; }

    void SetFilterForLocalSnap(vexa::IPickFilter* pFilter) override { pLocalFilter = pFilter; }
    void SetFilterForRemoteSnap(vexa::IPickFilter* pFilter) override { pRemoteFilter = pFilter; }
    void SetSnapCandidatesPreprocessor(vexa::ISnapCandidatesPreprocessor* pNew) override { pPreprocessor = pNew; }

    vexa::OwnerPtr<vexa::ISnapSettings> GetSnapSettings() const override
    {
        return vexa::WrapInOwnerPtr(new SnapSettings(settings));
    }
    void SetSnapSettings(const vexa::ISnapSettings& copy) override
    {
        settings = static_cast<const SnapSettings&>(copy);
    }
    void SetMovingElements(const std::vector<ElementId>& ids, const Vector3d&, bool, bool, bool) override
    {
        movingIds = ids;
    }

    Document* pDoc = nullptr;
    std::optional<Viewpoint> viewpoint;
    std::optional<Plane> workPlane;
    Vector3d inputPoint;
    vexa::IPickFilter* pLocalFilter = nullptr;
    vexa::IPickFilter* pRemoteFilter = nullptr;
    vexa::ISnapCandidatesPreprocessor* pPreprocessor = nullptr;
    SnapSettings settings;
    std::vector<ElementId> movingIds;
};

} // namespace standin
