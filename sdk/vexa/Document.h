#pragma once

#include "vexa/Element.h"

namespace vexa {

class IElementDeletionContext;
class IGraphicsStyleManager;

class VEXA_EXPORT IElementChangeNotifier {
public:
    virtual ~IElementChangeNotifier() = default;

    virtual void NotifyElementChanged(const ElementId& id) = 0;
    virtual void NotifyElementsChanged(const std::vector<ElementId>& ids) = 0;
};

class VEXA_EXPORT IDocument {
public:
    virtual ~IDocument() = default;

    virtual RuntimeId GetRuntimeId() const = 0;
    virtual bool IsFamilyDocument() const = 0;
    /// Null if the element is gone or never existed.
    virtual IElement* GetElement(const ElementId& id) const = 0;
    /// Elements that help with editing and are not selected by a click.
    virtual std::vector<IElement*> GetAuxiliaryElements() const = 0;
    /// Takes the element's joins and what it hosts along. The context may be null.
    virtual bool DeleteElement(const ElementId& id, const IElementDeletionContext* pContext) = 0;
    virtual IElementChangeNotifier* GetElementChangeNotifier() = 0;
    /// May be null.
    virtual IGraphicsStyleManager* GetGraphicsStyleManager() = 0;
};

} // namespace vexa
