/*
 * Links pairs of elements through join elements, which belong to the document like any other. Join
 * makes the join element and enters its id in both partners, and JoinsAt looks these ids up again,
 * skipping joins that are gone. The members of Element that deal with joins are defined here
 * because JoinElement is known only here.
 */
#include "Model/Document.h"

using namespace vexa;

namespace standin {
namespace {

class JoinElement final : public Element, public IElementJoin {
public:
    JoinElement(ElementId firstId, JoinPosition onFirst, ElementId secondId, JoinPosition onSecond)
        : Element(L"join"), m_firstId(firstId), m_secondId(secondId), m_onFirst(onFirst), m_onSecond(onSecond)
    {
    }

    ElementId GetFirstElementId() const override { return m_firstId; }
    ElementId GetSecondElementId() const override { return m_secondId; }
    JoinPosition GetFirstJoinPosition() const override { return m_onFirst; }
    JoinPosition GetSecondJoinPosition() const override { return m_onSecond; }

private:
    ElementId m_firstId;
    ElementId m_secondId;
    JoinPosition m_onFirst;
    JoinPosition m_onSecond;
};

// Any id other than the first element's gets the second position, so `id` must be one of the two.
// An element joined to itself gets the first.
JoinPosition PositionOn(const ElementId& id, const IElementJoin& join)
{
    return join.GetFirstElementId() == id ? join.GetFirstJoinPosition() : join.GetSecondJoinPosition();
}

} // namespace

// Both elements must already be in the document, since the join refers to them by the ids they got
// there.
void Document::Join(Element& first, JoinPosition onFirst, Element& second, JoinPosition onSecond)
{
    const ElementId id = Add<JoinElement>(first.m_id, onFirst, second.m_id, onSecond).GetElementId();
    first.m_joinIds.push_back(id);
    second.m_joinIds.push_back(id);
}

std::vector<IElementJoin*> Element::JoinsAt(JoinPosition position) const
{
    std::vector<IElementJoin*> joins;
    for (const ElementId& id : m_joinIds) {
        // The unchecked cast holds because only Join adds to m_joinIds, and it adds nothing but
        // ids of JoinElements. A deleted join gives null, which the cast keeps.
        auto* pJoin = static_cast<JoinElement*>(m_pDoc->Find(id));
        if (pJoin && PositionOn(m_id, *pJoin) == position)
            joins.push_back(pJoin);
    }
    return joins;
}

// Lists only the joins that meet this element in mid-span. If 3 is joined at MidSpan to the start
// of 4, the join is listed for 3 but not for 4.
std::vector<ElementId> Element::GetJoinIds() const
{
    std::vector<ElementId> ids;
    for (const IElementJoin* pJoin : JoinsAt(JoinPosition::MidSpan))
        ids.push_back(pJoin->GetElementId());
    return ids;
}

void Element::DeleteJoins()
{
    // The ids stay in the lists of both partners, where they find nothing from now on. A join has
    // no joins of its own, so the recursion through DeleteElement ends there.
    for (const ElementId& id : m_joinIds)
        m_pDoc->DeleteElement(id, nullptr);
}

} // namespace standin

std::vector<IElementJoin*> ElementJoinUtils::GetElementJoinByJoinPosition(IDocument* pDoc, const ElementId& id,
                                                                          JoinPosition position)
{
    const standin::Element* pElement = standin::ModelOf(pDoc).Find(id);
    // An unknown or deleted element has no joins, which is not treated as an error.
    return pElement ? pElement->JoinsAt(position) : std::vector<IElementJoin*>();
}

void ElementJoinUtils::DeleteAllElementJoins(IDocument* pDoc, const ElementId& id)
{
    if (standin::Element* pElement = standin::ModelOf(pDoc).Find(id))
        pElement->DeleteJoins();
}
