/*
 * Chooses who moves an element, and supplies the default way of doing it. The manager starts with
 * the default handler and puts each registered one in front of it; Get returns the first whose
 * Match accepts the element, and the caller then uses its Translate.
 */
#include "ElementMove/ElementTransformationHandler.h"

#include "Common/DebugWarn.h"

using namespace vexa;

namespace tesk {

ElementTransformationContext::ElementTransformationContext(const IElementMoveContext& context) : moveContext(context) {}

ElementTransformationHandler::ElementTransformationHandler() = default;
ElementTransformationHandler::ElementTransformationHandler(const ElementTransformationHandler&) = default;
ElementTransformationHandler& ElementTransformationHandler::operator=(const ElementTransformationHandler&) = default;
ElementTransformationHandler::~ElementTransformationHandler() = default;

bool ElementTransformationHandler::Match(const IElement* pElement) const
{
    WARN_AND_RETURN_UNLESS(pElement, false, L"pElement为空");
    return true;
}

bool ElementTransformationHandler::Translate(IElement* pElement, const ElementTransformationContext& context)
{
    WARN_AND_RETURN_UNLESS(pElement, false, L"pMoveElement为空");
    IElementTransformationComponent* pComponent = pElement->GetTransformationComponent();
    WARN_AND_RETURN_UNLESS(pComponent, false, L"pTransformationComponent为空");

    // Only the move context is passed on; the default has no use for the model view.
    return pComponent->Translate(context.moveContext);
}

ElementTransformationHandlerManager* ElementTransformationHandlerManager::GetInstance()
{
    // Built on the first call, so static objects of other libraries can register while loading,
    // whatever the order.
    static ElementTransformationHandlerManager instance;
    return &instance;
}

ElementTransformationHandlerManager::ElementTransformationHandlerManager()
{
    // Has to stay at the end: it accepts every element that is not null, so a handler behind it
    // would never be chosen.
    m_handlers.push_back(WrapInOwnerPtr(new ElementTransformationHandler));
}

ElementTransformationHandlerManager::~ElementTransformationHandlerManager() = default;

bool ElementTransformationHandlerManager::Register(OwnerPtr<ElementTransformationHandler> opHandler)
{
    WARN_AND_RETURN_UNLESS(opHandler, false, L"opHandler为空");

    // Registering A and then B gives the order B, A, default.
    m_handlers.push_front(std::move(opHandler));
    return true;
}

ElementTransformationHandler* ElementTransformationHandlerManager::Get(const IElement* pElement)
{
    for (const auto& opHandler : m_handlers) {
        if (opHandler->Match(pElement))
            return opHandler.Get();
    }
    return nullptr;
}

} // namespace tesk
