#pragma once

#include "Common/Export.h"
#include "vexa/Element.h"
#include "vexa/View.h"

#include <list>

namespace tesk {

/// What a handler is told about a move. Valid only during the call that receives it.
struct QUARN_UI_EXPORT ElementTransformationContext {
    explicit ElementTransformationContext(const vexa::IElementMoveContext& context);

    const vexa::IElementMoveContext& moveContext;
    /// May be null.
    const vexa::IModelView* modelView = nullptr;
};

/// Moves elements of one kind. This base class is the default handler: it takes every element and lets it move
/// itself. Derive from it and register the result to take a kind over.
class QUARN_UI_EXPORT ElementTransformationHandler {
public:
    ElementTransformationHandler();
    ElementTransformationHandler(const ElementTransformationHandler&);
    ElementTransformationHandler& operator=(const ElementTransformationHandler&);
    virtual ~ElementTransformationHandler();

    /// The element may be null.
    virtual bool Match(const vexa::IElement* pElement) const;
    /// False if the element did not move.
    virtual bool Translate(vexa::IElement* pElement, const ElementTransformationContext& context);
};

/// The process-wide list of handlers. The latest registration is asked first, the default handler last.
class QUARN_UI_EXPORT ElementTransformationHandlerManager {
public:
    static ElementTransformationHandlerManager* GetInstance();
    ~ElementTransformationHandlerManager();

    /// Keeps the handler until this library is unloaded, so its code must stay loaded that long.
    /// False for an empty pointer.
    bool Register(vexa::OwnerPtr<ElementTransformationHandler> opHandler);

    /// The registry keeps the handler. Null only for a null element.
    ElementTransformationHandler* Get(const vexa::IElement* pElement);

private:
    ElementTransformationHandlerManager();

    std::list<vexa::OwnerPtr<ElementTransformationHandler>> m_handlers;
};

} // namespace tesk
