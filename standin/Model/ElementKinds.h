/*
 * Gives each kind of element its own class, built on Element with its constructors. The class is
 * what tells kinds apart, for instance in Document::All or when a grip names its master's type.
 */
#pragma once

#include "Model/Element.h"
#include "vexa/ElementKinds.h"

#include <memory>

namespace standin {

class VEXA_EXPORT GenericElement final : public Element, public vexa::IGenericElement {
public:
    using Element::Element;

    // Only lends the object, which attachedObject owns; null if nothing is attached.
    vexa::IObject* GetAttachedObject() const override { return attachedObject.get(); }

    std::unique_ptr<vexa::IObject> attachedObject;
};

class VEXA_EXPORT Instance final : public Element, public vexa::IInstance {
public:
    using Element::Element;
};

class VEXA_EXPORT ModelLine final : public Element, public vexa::IModelLine {
public:
    using Element::Element;
};

class VEXA_EXPORT ReferencePlane final : public Element, public vexa::IReferencePlane {
public:
    using Element::Element;

    bool IsExcludedFromShadow() const override { return isExcludedFromShadow; }

    bool isExcludedFromShadow = false;
};

} // namespace standin
