#pragma once

#include "vexa/Graphics.h"
#include "vexa/Pick.h"

namespace vexa {

class ISnapContext;

enum class SnapType { StartPoint = 1, EndPoint = 2, MidPoint = 3, Nearest = 4, Combined = 5 };

class VEXA_EXPORT ISnap : public IObject {
public:
    virtual SnapType GetSnapType() const = 0;
    virtual Vector3d GetSnappedPoint() const = 0;
    virtual std::wstring GetPrompt() const = 0;
    /// What the point lies on.
    virtual const ReferenceSet& GetGraphicsNodeReferences() const = 0;
    /// A copy of the context in which the snap was found. May be empty.
    virtual OwnerPtr<ISnapContext> GetSnapContext() const = 0;
};

/// Several snaps on one point.
class VEXA_EXPORT ICombinedSnap : public virtual ISnap {
public:
    /// May hold null entries.
    virtual std::vector<const ISnap*> GetSubSnaps() const = 0;
};

class VEXA_EXPORT ISnapCandidates : public IObject {
public:
    /// Copies of all candidates, the best first.
    virtual std::vector<OwnerPtr<ISnap>> GetSnaps() const = 0;
    /// Null if nothing was caught.
    virtual const ISnap* GetCurrentSnap() const = 0;
    /// Makes the next candidate current, after the last one the first. Null if there is none.
    virtual const ISnap* GetNextSnap() = 0;
};

class VEXA_EXPORT ISnapCandidatesPreprocessor : public IObject, public WeakReferenceable {
public:
    /// Reorders the candidates before the first becomes current.
    virtual void Process(std::vector<OwnerPtr<ISnap>>& snaps) = 0;
};

class VEXA_EXPORT ISnapSettings : public IObject {
public:
    /// Turns snapping as a whole on or off.
    virtual void SetPrimarySwitch(bool isOn) = 0;
    /// Turns the two optional switches below off.
    virtual void PrepareSwitches() = 0;
    virtual void SetDragSwitch(bool isOn) = 0;
    virtual void SetNearestSwitch(bool isOn) = 0;
};

/// Destroying a context does not touch the filters and the preprocessor that it borrowed.
class VEXA_EXPORT ISnapContext : public IObject {
public:
    /// Empty on failure.
    static OwnerPtr<ISnapContext> Create();

    /// Null until one has been set.
    virtual IDocument* GetDocument() const = 0;
    virtual void SetDocument(IDocument* pDoc) = 0;
    virtual void SetViewData(OwnerPtr<IViewData> opViewData) = 0;
    /// Keeps a copy. Snapped points are carried onto it along the line of sight.
    virtual void SetWorkPlane(const IGraphicsPlane* pPlane) = 0;
    virtual void SetInputPoint(const Vector3d& point) = 0;

    // Each of these three takes null for none.
    virtual void SetFilterForLocalSnap(IPickFilter* pFilter) = 0;
    virtual void SetFilterForRemoteSnap(IPickFilter* pFilter) = 0;
    virtual void SetSnapCandidatesPreprocessor(ISnapCandidatesPreprocessor* pPreprocessor) = 0;

    /// A copy; changes take effect through SetSnapSettings.
    virtual OwnerPtr<ISnapSettings> GetSnapSettings() const = 0;
    virtual void SetSnapSettings(const ISnapSettings& settings) = 0;
    /// What is being dragged, where it was taken hold of, and along which axes it is free to move.
    virtual void SetMovingElements(const std::vector<ElementId>& ids, const Vector3d& heldAt, bool isFreeInX,
                                   bool isFreeInY, bool isFreeInZ) = 0;
};

class VEXA_EXPORT Snapper {
public:
    /// Empty on failure; catching nothing gives candidates without a current snap.
    static OwnerPtr<ISnapCandidates> Snap(const ISnapContext* pContext);
};

struct PickPointExchangeData {
    enum class SnapPlaneType { WorkPlane = 0 };
};

class VEXA_EXPORT UiSnapUtils {
public:
    static bool InitSnapContextFromUiView(ISnapContext* pContext, const IUiView* pView,
                                          PickPointExchangeData::SnapPlaneType planeType);
};

enum class SnapMarkerMode { MarkerAndGuides = 3 };

class VEXA_EXPORT ISnapRender {
public:
    /// May be null.
    static ISnapRender* Get();
    virtual ~ISnapRender() = default;

    /// A null snap takes the marker away.
    virtual void DrawSnap(const ISnap* pSnap, SnapMarkerMode mode) = 0;
    virtual void ClearSnapDisplay() = 0;
};

} // namespace vexa
