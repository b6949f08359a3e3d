#pragma once

#include "vexa/Document.h"
#include "vexa/Geometry.h"

namespace vexa {

class IUiView;

/// The elements a view lets the user pick; empty for all.
using PickScope = std::vector<const IElement*>;

/// How a view looked at one moment, for the picker and the snapper.
class VEXA_EXPORT IViewData : public IObject {
public:
    virtual OwnerPtr<IViewData> Clone() const = 0;
};

class VEXA_EXPORT ICamera {
public:
    virtual ~ICamera() = default;

    virtual Vector3d GetViewDirection() const = 0;
    virtual Vector3d GetUpDirection() const = 0;
};

class VEXA_EXPORT IModelView {
public:
    virtual ~IModelView() = default;

    virtual Vector3d GetViewDirection() const = 0;
    virtual PickScope GetPickScope() const = 0;
    /// Empty if the view has none.
    virtual OwnerPtr<IPlane> GetWorkPlane() const = 0;
};

class VEXA_EXPORT IUiDocument {
public:
    virtual ~IUiDocument() = default;

    /// May be null.
    virtual IDocument* GetDbDocument() const = 0;
    /// May hold null entries.
    virtual std::vector<IUiView*> GetAllUiViews() const = 0;
};

class VEXA_EXPORT IUiView {
public:
    virtual ~IUiView() = default;

    // Any of these three may be null.
    virtual IUiDocument* GetUiDocument() const = 0;
    virtual IModelView* GetModelView() const = 0;
    virtual const ICamera* GetCamera() const = 0;

    virtual OwnerPtr<IViewData> GetViewData() const = 0;
    virtual PickScope GetPickScope() const = 0;
    virtual void Refresh() = 0;
    /// The command to run whenever the view has no action. Setting it does not run it.
    virtual void SetDefaultActionCommand(const std::wstring& commandId) = 0;
};

/// Screen depth runs from 0 (near) to 1 (far).
class VEXA_EXPORT UiViewUtility {
public:
    static void WorldPositionToScreenPosition(const IUiView* pView, const Vector3d& position, int& x, int& y,
                                              float& depth);
    static Vector3d ScreenPositionToWorldPosition(const IUiView* pView, int x, int y, float depth);
    static OwnerPtr<ILine3d> WorldPositionToWorldRay(const IUiView* pView, const Vector3d& position);
    static double ComputeWorldWidthFromPixel(const IUiView* pView, int pixels);
    /// In model units.
    static double GetPickTolerance(const IUiView* pView);
};

class VEXA_EXPORT IUiDocumentViewManager {
public:
    /// May be null.
    static IUiDocumentViewManager* Get();
    virtual ~IUiDocumentViewManager() = default;

    // Either may be null.
    virtual IUiDocument* GetCurrentUiDocument() const = 0;
    virtual IUiView* GetCurrentUiView() const = 0;

    /// May hold null entries.
    virtual std::vector<IUiDocument*> GetAllUiDocuments() const = 0;
    /// The default action command of views that are opened from now on.
    virtual void SetDefaultActionCommand(const std::wstring& commandId) = 0;
};

class VEXA_EXPORT UiDocumentViewUtils {
public:
    /// May be null.
    static IDocument* GetCurrentDocument();
};

} // namespace vexa
