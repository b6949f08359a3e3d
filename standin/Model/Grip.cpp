/*
 * Lets one point of an element be dragged through a separate handle element. A grip keeps only its
 * master's id and a point index, and looks the master up each time, so it follows every change and
 * copes with a deleted master. GripBehavior in turn reads its position and snapping types from the
 * grip.
 */
#include "Model/Grip.h"

#include "Model/Document.h"
#include "Services/Availability.h"

#include <typeinfo>

namespace standin {

Grip::Grip(const Element& master, int index)
    : Element((index == 0 ? L"start grip of " : L"end grip of ") + master.GetName(), {}, Role::Handle),
      behavior(std::make_unique<GripBehavior>(*this)), m_masterId(master.GetElementId()), m_index(index)
{
    // Translating a grip shifts its master's point, so moving both together would shift that point
    // twice.
    isExcludedFromOrdinaryMove = true;
}

Element* Grip::Master() const
{
    return Model().Find(m_masterId);
}

Outline Grip::GetOutline() const
{
    const Element* pMaster = Master();
    return pMaster ? Outline{pMaster->GetPoint(m_index)} : Outline();
}

// A grip is no more editable than its master; without a master its own flag decides.
bool Grip::IsEditable() const
{
    const Element* pMaster = Master();
    return isEditable && (!pMaster || pMaster->IsEditable());
}

bool Grip::Translate(const vexa::IElementMoveContext& context)
{
    Element* pMaster = Master();
    // Only this point moves, so the master is stretched: with its end at x = 4, a move of 1 sets
    // the end to 5 and leaves the start.
    if (pMaster)
        pMaster->SetPoint(m_index, pMaster->GetPoint(m_index) + context.GetMove());
    return pMaster != nullptr;
}

void GripBehavior::GetHandlePosition(Vector3d& position) const
{
    // Without a master the outline is empty, and `position` keeps the caller's value.
    if (const Outline outline = m_grip.GetOutline(); !outline.empty())
        position = outline.front();
}

std::vector<Int64> GripBehavior::GetEndPointPriorityTypes() const
{
    const Element* pMaster = m_grip.Master();
    if (!pMaster)
        return {};
    // Dereferencing gives the master's actual class, not Element. The hash may differ from one run
    // of the program to the next, so it must not be stored.
    return {static_cast<Int64>(typeid(*pMaster).hash_code())};
}

dorv::GripPoint* GripBehavior::GetGripPoint()
{
    return Offer(Service::GripPoint, this);
}

} // namespace standin
