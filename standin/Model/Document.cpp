/*
 * Owns the elements of a document and gives them ids that are their slots in one vector. Adopt
 * fills the next slot, Find reads it, and DeleteElement empties it without closing the gap, so an
 * id is not passed on to another element. Additions and deletions go through Record, and region
 * searches go through an index that asks the document for bounds.
 */
#include "Model/Document.h"

using namespace vexa;

namespace standin {
namespace {

RuntimeId NextRuntimeId()
{
    static Int64 lastId = 0;
    return RuntimeId{++lastId};
}

// Gives nothing for deleted elements and overlays. Grips drop out as well, because they have no
// points and so no bounds, but a handle that has a point can be found.
std::optional<Box> SearchableBounds(const Element* pElement)
{
    return pElement && pElement->GetRole() != Role::Overlay ? pElement->Bounds() : std::nullopt;
}

} // namespace

Document::Document()
    : m_runtimeId(NextRuntimeId()), m_elements(1), // No element has the id 0.
      m_index([this](ElementId id) { return SearchableBounds(Find(id)); })
{
}

Document::~Document() = default;

void Document::Adopt(std::unique_ptr<Element> element)
{
    element->m_pDoc = this;
    element->m_id = ElementId(static_cast<Int64>(m_elements.size()));
    // The id must be set before this, and the size read before push_back: the first element gets
    // id 1, the next one 2.
    Record(*element, Added{});
    m_elements.push_back(std::move(element));
}

Element* Document::Find(const ElementId& id) const
{
    // A negative id turns into a huge slot number and so gives null, like any id past the end.
    const auto slot = static_cast<size_t>(id.AsInt64());
    return slot < m_elements.size() ? m_elements[slot].get() : nullptr;
}

std::vector<Element*> Document::ElementsIn(const Box& region)
{
    // What an open transaction has changed is likely to change again at once.
    if (!OpenTransaction())
        m_index.Refresh();

    std::vector<Element*> elements;
    for (const ElementId& id : m_index.Search(region))
        elements.push_back(Find(id));
    return elements;
}

Grip& Document::GripOf(const Element& master, int index)
{
    ElementId& gripId = m_gripIds[{master.m_id, index}];
    if (!Find(gripId))
        gripId = Add<Grip>(master, index).GetElementId();
    return static_cast<Grip&>(*Find(gripId));
}

std::vector<IElement*> Document::GetAuxiliaryElements() const
{
    std::vector<IElement*> elements;
    for (const ElementId& id : auxiliaryIds) {
        if (Element* pElement = Find(id))
            elements.push_back(pElement);
    }
    return elements;
}

bool Document::DeleteElement(const ElementId& id, const IElementDeletionContext* pContext)
{
    Element* pElement = Find(id);
    if (!pElement)
        return false;

    // The element itself goes last, because the loop still reads its m_hostedIds. Hosted elements
    // are deleted whether they are editable or not, and those already gone are passed over.
    pElement->DeleteJoins();
    for (const ElementId& hostedId : pElement->m_hostedIds)
        DeleteElement(hostedId, pContext);
    Record(*pElement, std::move(m_elements[id.AsInt64()]));
    return true;
}

void Document::NotifyElementChanged(const ElementId& id)
{
    if (onChanged)
        onChanged(id);
}

void Document::NotifyElementsChanged(const std::vector<ElementId>& ids)
{
    for (const ElementId& id : ids)
        NotifyElementChanged(id);
}

} // namespace standin

IEditMode* IEditMode::GetTopActiveEditMode(const IDocument* pDoc)
{
    // ModelOf dereferences its argument, so null has to be caught here.
    return pDoc ? standin::ModelOf(pDoc).pEditMode : nullptr;
}
