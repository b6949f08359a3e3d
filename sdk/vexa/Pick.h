#pragma once

#include "vexa/GraphicsNodeReference.h"
#include "vexa/View.h"

namespace vexa {

class IPickContext;

/// One thing the user may mean, made of one or more references.
class VEXA_EXPORT IPick : public IObject {
public:
    virtual const ReferenceVector& GetGraphicsNodeReferences() const = 0;
    virtual ReferenceVector& GetGraphicsNodeReferences() = 0;
};

class VEXA_EXPORT IPickResult : public IObject {
public:
    virtual OwnerPtr<IPickResult> Clone() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual int GetCount() const = 0;
    virtual std::vector<OwnerPtr<IPick>>& GetPicks() = 0;
};

/// The kinds of things that can be picked.
class VEXA_EXPORT IPickTarget : public IObject {
public:
    static OwnerPtr<IPickTarget> Create();

    virtual OwnerPtr<IPickTarget> Clone() const = 0;
    /// Adds the kinds that only an editing tool wants.
    virtual void ApplyModifyDefaults() = 0;
};

class VEXA_EXPORT IPickFilter : public IObject, public WeakReferenceable {
public:
    virtual bool AllowElement(const ElementId& id) const = 0;
    virtual bool AllowGraphicsNode(const IGraphicsNodeReference& node) const = 0;
    virtual bool PreparePickTarget(IPickTarget* pTarget) const = 0;
};

class VEXA_EXPORT IPickEventArgs {
public:
    virtual ~IPickEventArgs() = default;

    /// May be null.
    virtual IDocument* GetDocument() const = 0;
    virtual const Vector3d& GetPosition() const = 0;
    /// May be null.
    virtual IPickResult* GetPickResult() const = 0;
    /// Keeps a copy.
    virtual void SetPickResult(IPickResult* pResult) = 0;
};

class VEXA_EXPORT IPickEventHandler : public WeakReferenceable {
public:
    virtual ~IPickEventHandler() = default;

    virtual void On(IPickEventArgs* pArgs) = 0;
};

/// Lets handlers rework a pick result, in the order they were added.
class VEXA_EXPORT IPickEvent : public IObject {
public:
    static OwnerPtr<IPickEvent> Create(const std::wstring& name, IPickContext* pContext);

    /// The handler must live for as long as the event can fire; destroying the event does not touch it.
    virtual void AddHandler(IPickEventHandler* pHandler) = 0;
};

class VEXA_EXPORT IPickContext : public IObject {
public:
    virtual void SetDocument(IDocument* pDoc) = 0;
    virtual void SetViewData(OwnerPtr<IViewData> opViewData) = 0;
    virtual void SetPickScope(const PickScope& scope) = 0;
    virtual void SetPickTarget(OwnerPtr<IPickTarget> opTarget) = 0;
    virtual void SetPickFilter(IPickFilter* pFilter) = 0;
    /// The line of sight; nothing beyond its ends is picked.
    virtual void SetRay(const ILine3d* pRay) = 0;
    virtual void SetSelectByFaceInteriorEnabled(bool isEnabled) = 0;
    virtual void SetIsPickingHighlightOnlyGraphicsNodeAllowed(bool isAllowed) = 0;
};

class VEXA_EXPORT IPointPickContext : public IPickContext {
public:
    static OwnerPtr<IPointPickContext> Create();

    virtual void SetPosition(const Vector3d& position) = 0;
    /// In model units.
    virtual void SetPickTolerance(double tolerance) = 0;
    virtual void SetPickPostProcessEvent(IPickEvent* pEvent) = 0;
};

class VEXA_EXPORT IRectPickContext : public IPickContext {
public:
    static OwnerPtr<IRectPickContext> Create();

    /// Two opposite corners, and a frame that says which way is right and which is up.
    virtual void SetRectangle(const Vector3d& first, const Vector3d& second, const Coordinate3d& frame) = 0;
    /// Right to left, what the rectangle crosses is picked as well as what it encloses.
    virtual void SetIsRightToLeft(bool isRightToLeft) = 0;
};

/// Both results are empty pointers on failure; finding nothing gives a result without picks.
class VEXA_EXPORT IPicker {
public:
    /// A pick for everything in reach: handles first, then the nearest.
    static OwnerPtr<IPickResult> PickByPoint(const IPointPickContext* pContext);
    /// At most one pick, which holds all references.
    static OwnerPtr<IPickResult> PickByRectangle(const IRectPickContext* pContext);
};

/// Lets the product keep elements away from the modify tool.
class VEXA_EXPORT IElementCanBePickedInModifyAction {
public:
    /// May be null.
    static IElementCanBePickedInModifyAction* Get();
    virtual ~IElementCanBePickedInModifyAction() = default;

    virtual bool IsEnabled() const = 0;
    virtual bool CanBePicked(const IElement* pElement) const = 0;
};

} // namespace vexa
