/*
 * Translates a batch of elements by one vector, leaving the geometry to the transformation handler
 * found for each. One move context is built per batch from the full id list, and the elements are
 * then taken in list order. Both batch moves put each id through the same test for a missing or
 * hosted element, so they agree on what they touch. They differ in what surrounds the translation:
 * one cuts joins before it and notifies and updates after it, the other translates and does no
 * more.
 */
#include "ElementMove/LornMoveUtils.h"

#include "Common/DebugWarn.h"
#include "ElementMove/ElementTransformationHandler.h"
#include "ElementMove/Hosts.h"
#include "vexa/Join.h"

#include <algorithm>

using namespace vexa;

namespace tesk {
namespace {

// With a host and its guest both listed, the guest answers true here and the host false, unless it
// has a listed host of its own. Translating the guest as well would shift it twice.
bool HasHostToMove(IElement* pElement, const std::vector<ElementId>& elementIds)
{
    WARN_AND_RETURN_UNLESS(pElement, false, L"pElement为空");

    return HasHostThat(*pElement, [&](const IElement& host) {
        return std::find(elementIds.begin(), elementIds.end(), host.GetElementId()) != elementIds.end();
    });
}

/// Null if the element is missing or is left to its host.
IElement* ElementToMove(IDocument& doc, const ElementId& id, const std::vector<ElementId>& elementIds)
{
    IElement* pElement = doc.GetElement(id);
    WARN_AND_RETURN_UNLESS(pElement, nullptr, L"pElement为空");

    return HasHostToMove(pElement, elementIds) ? nullptr : pElement;
}

void TranslateByHandler(IElement& element, const IElementMoveContext& moveContext, const IModelView* pModelView)
{
    ElementTransformationHandler* pHandler = ElementTransformationHandlerManager::GetInstance()->Get(&element);
    if (!pHandler)
        return;

    // The batch shares one const context, so the view goes into a copy made for this element
    // alone.
    ElementTransformationContext context(moveContext);
    context.modelView = pModelView;
    pHandler->Translate(&element, context);
}

void NotifyFamilyDocument(const IElement& element, const ElementId& id)
{
    IDocument* pDoc = element.GetDocument();
    WARN_AND_RETURN_UNLESS(pDoc, NOTHING, L"pDoc为空");

    if (pDoc->IsFamilyDocument())
        pDoc->GetElementChangeNotifier()->NotifyElementChanged(id);
}

void MoveElementsImpl(IDocument* pDoc, const std::vector<ElementId>& elementIds, const Vector3d& move,
                      const IModelView* pModelView)
{
    WARN_AND_RETURN_UNLESS(pDoc, NOTHING, L"pDoc为空");

    // Built before the loop, while nothing in the batch has moved yet.
    const auto opMoveContext = IElementMoveContext::CreateElementMoveContext(pDoc, elementIds, move);
    for (const ElementId& id : elementIds) {
        if (IElement* pElement = ElementToMove(*pDoc, id, elementIds)) {
            // The cut comes after the host test, so an element left to its host does not lose its
            // joins here.
            ElementJoinUtils::DeleteAllElementJoins(pDoc, id);
            TranslateByHandler(*pElement, *opMoveContext, pModelView);
            NotifyFamilyDocument(*pElement, id);
            pElement->UpdateAfterChange();
        }
    }
}

} // namespace

LornMoveUtils& LornMoveUtils::operator=(const LornMoveUtils&) = default;
LornMoveUtils& LornMoveUtils::operator=(LornMoveUtils&&) noexcept = default;

void LornMoveUtils::MoveElements(IDocument* pDoc, const std::vector<ElementId>& elementIds, const Vector3d& move,
                                 const IModelView* pModelView)
{
    MoveElementsImpl(pDoc, elementIds, move, pModelView);
}

void LornMoveUtils::MoveElement(IElement* pElement, const Vector3d& move, const IModelView* pModelView)
{
    WARN_AND_RETURN_UNLESS(pElement, NOTHING, L"pElement为空");
    const IElementBasicInformation* pInformation = pElement->GetBasicInformation();
    WARN_AND_RETURN_UNLESS(pInformation, NOTHING, L"pBasicInformation为空");

    // With only its own id in the list, a hosted element finds no listed host and is moved by
    // itself.
    MoveElements(pElement->GetDocument(), {pInformation->GetElementId()}, move, pModelView);
}

void LornMoveUtils::MoveElementsForcely(IDocument* pDoc, const std::vector<ElementId>& elementIds, const Vector3d& move,
                                        const IModelView* pModelView)
{
    WARN_AND_RETURN_UNLESS(pDoc, NOTHING, L"pDoc为空");

    const auto opMoveContext = IElementMoveContext::CreateElementMoveContext(pDoc, elementIds, move);
    for (const ElementId& id : elementIds) {
        if (IElement* pElement = ElementToMove(*pDoc, id, elementIds))
            TranslateByHandler(*pElement, *opMoveContext, pModelView);
    }
}

} // namespace tesk
