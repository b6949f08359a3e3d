#pragma once

#include "vexa/Element.h"

namespace vexa {

/// An element whose meaning lies in an object of the product.
class VEXA_EXPORT IGenericElement : public virtual IElement {
public:
    VEXA_QUERYABLE(IGenericElement, IElement)

    /// May be null.
    virtual IObject* GetAttachedObject() const = 0;
};

class VEXA_EXPORT IInstance : public virtual IElement {
public:
    VEXA_QUERYABLE(IInstance, IElement)
};

class VEXA_EXPORT IModelLine : public virtual IElement {};

class VEXA_EXPORT IReferencePlane : public virtual IElement {
public:
    VEXA_QUERYABLE(IReferencePlane, IElement)

    virtual bool IsExcludedFromShadow() const = 0;
};

/// An element that is nothing but its shape.
class VEXA_EXPORT IPureGraphicsElement : public virtual IElement {
public:
    VEXA_QUERYABLE(IPureGraphicsElement, IElement)

    /// The document owns the element. Null on failure.
    static IPureGraphicsElement* Create(IDocument* pDoc, ElementCreationOptions options);
};

} // namespace vexa
