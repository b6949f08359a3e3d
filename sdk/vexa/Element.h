#pragma once

#include "vexa/Identifiers.h"
#include "vexa/Math.h"
#include "vexa/Object.h"

#include <string>
#include <vector>

namespace vexa {

class ICommandBehavior;
class IDocument;
class IElementJoinComponent;
class IGraphicsElementShapeBehavior;

/// A transient element is not part of the drawing, and transactions ignore it.
enum class ElementCreationOptions { Persistent = 0, Transient = 1 };

class VEXA_EXPORT IElementBasicInformation {
public:
    virtual ~IElementBasicInformation() = default;

    virtual ElementId GetElementId() const = 0;
    virtual const std::wstring& GetName() const = 0;
    virtual void SetName(const std::wstring& name) = 0;
    virtual const UniIdentity& GetCategoryUid() const = 0;
    virtual void SetCategoryUid(const UniIdentity& category) = 0;
    /// True for grips, among others.
    virtual bool IsExcludedFromOrdinaryMove() const = 0;
};

class VEXA_EXPORT IElementStatus {
public:
    virtual ~IElementStatus() = default;

    /// A grip is editable only if its master is.
    virtual bool IsEditable() const = 0;
    virtual bool IsMovable() const = 0;
};

/// A line is placed by start and end; an arc by start, a point on the way, and end.
enum class PositionType { None = 0, Point = 1, Line = 2, Arc = 3 };

class VEXA_EXPORT IElementPositionPoints {
public:
    virtual ~IElementPositionPoints() = default;

    virtual PositionType GetPositionType() const = 0;
    virtual Vector3d GetPoint(int index) const = 0;
    virtual void SetPoint(int index, const Vector3d& point) = 0;
};

/// One move of some elements by one vector.
class VEXA_EXPORT IElementMoveContext : public IObject {
public:
    static OwnerPtr<IElementMoveContext> CreateElementMoveContext(IDocument* pDoc, const std::vector<ElementId>& ids,
                                                                  const Vector3d& move);

    virtual IDocument* GetDocument() const = 0;
    virtual const std::vector<ElementId>& GetElementIds() const = 0;
    virtual const Vector3d& GetMove() const = 0;
};

class VEXA_EXPORT IElementTransformationComponent {
public:
    virtual ~IElementTransformationComponent() = default;

    /// Moves this element and, at any depth, what it hosts; no other element of the context.
    virtual bool Translate(const IElementMoveContext& context) = 0;
};

class VEXA_EXPORT IElement : public IObject {
public:
    VEXA_QUERYABLE(IElement, IObject)

    virtual ElementId GetElementId() const = 0;
    /// Null for an element that is in no document.
    virtual IDocument* GetDocument() const = 0;
    /// Not valid without a host. No element hosts itself, however indirectly.
    virtual ElementId GetHostElementId() const = 0;
    virtual void UpdateAfterChange() = 0;

    // Any of these components may be null.
    virtual IElementBasicInformation* GetBasicInformation() const = 0;
    virtual IElementStatus* GetStatus() const = 0;
    virtual IElementPositionPoints* GetPositionPoints() const = 0;
    virtual IElementTransformationComponent* GetTransformationComponent() const = 0;
    virtual IElementJoinComponent* GetJoinComponent() const = 0;
    virtual IGraphicsElementShapeBehavior* GetGraphicsElementShapeBehavior() const = 0;
    virtual ICommandBehavior* GetCommandBehavior() const = 0;
};

} // namespace vexa
