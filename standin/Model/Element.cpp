/*
 * Implements an element that is placed by its points and serves as its own components, which the
 * getters hand out through Offer. The number of points decides the position type, and with it how
 * the bounds are found. Changes of the points first go to the document's BeforeReshaping, while
 * the old points are still there. Hosting links elements by id, so a link to a deleted element is
 * simply skipped.
 */
#include "Model/Element.h"

#include "Model/Categories.h"
#include "Model/Document.h"
#include "Services/Availability.h"

#include <stdexcept>

using namespace vexa;

namespace standin {
namespace {

class MoveContext final : public IElementMoveContext {
public:
    // Takes its own copy of the ids, so the caller's vector may go away. The document is only
    // pointed to and must outlive the context.
    MoveContext(IDocument* pDoc, std::vector<ElementId> ids, const Vector3d& move)
        : m_pDoc(pDoc), m_ids(std::move(ids)), m_move(move)
    {
    }

    IDocument* GetDocument() const override { return m_pDoc; }
    const std::vector<ElementId>& GetElementIds() const override { return m_ids; }
    const Vector3d& GetMove() const override { return m_move; }

private:
    IDocument* m_pDoc;
    std::vector<ElementId> m_ids;
    Vector3d m_move;
};

} // namespace

Element::Element(std::wstring name, std::vector<Vector3d> points, Role role)
    : m_role(role), m_points(std::move(points)), m_name(std::move(name)), m_category(kGeneralCategory)
{
    // Checks the member, since the parameter has already been moved from.
    if (m_points.size() > kMostPoints)
        throw std::invalid_argument("an element is placed by at most three points");
}

Outline Element::GetOutline() const
{
    return OutlineOf(m_points);
}

std::optional<Box> Element::Bounds() const
{
    if (m_points.empty())
        return std::nullopt;

    // The first and last points are enough for anything but an arc, which can bulge past its ends,
    // so its whole outline is included.
    Box box(m_points.front());
    box.Include(m_points.back());
    if (GetPositionType() == PositionType::Arc) {
        for (const Vector3d& point : GetOutline())
            box.Include(point);
    }
    return box;
}

// Both elements must already be in the document, as their ids are set when they are added. Hosting
// must not form a circle, because MoveBy and DeleteElement follow it recursively.
void Element::Host(Element& hosted)
{
    hosted.m_hostId = m_id;
    m_hostedIds.push_back(hosted.m_id);
}

// Hosted elements move along at every depth. Calling this for a host and also for what it hosts
// moves the hosted element twice: with a move of 1 along x, it ends up 2 further.
void Element::MoveBy(const Vector3d& move)
{
    m_pDoc->BeforeReshaping(*this);
    for (Vector3d& point : m_points)
        point = point + move;

    for (const ElementId& id : m_hostedIds) {
        if (Element* pHosted = m_pDoc->Find(id))
            pHosted->MoveBy(move);
    }
}

// Moves one point only and leaves hosted elements where they are. An index without a point throws
// std::out_of_range.
void Element::SetPoint(int index, const Vector3d& point)
{
    m_pDoc->BeforeReshaping(*this);
    m_points.at(index) = point;
}

bool Element::Translate(const IElementMoveContext& context)
{
    MoveBy(context.GetMove());
    return true;
}

PositionType Element::GetPositionType() const
{
    // Relies on the values of PositionType being the numbers of points, from 0 to the 3 that the
    // constructor allows.
    return static_cast<PositionType>(m_points.size());
}

const ICommandData* Element::GetCommandData(CommandType type) const
{
    const auto found = commands.find(type);
    return found != commands.end() ? &found->second : nullptr;
}

IDocument* Element::GetDocument() const
{
    return m_pDoc;
}

IElementBasicInformation* Element::GetBasicInformation() const
{
    return Offer(Service::BasicInformation, Self());
}

IElementStatus* Element::GetStatus() const
{
    return Offer(Service::Status, Self());
}

IElementPositionPoints* Element::GetPositionPoints() const
{
    // An element without points, such as a grip, has no position points to offer.
    return m_points.empty() ? nullptr : Offer(Service::PositionPoints, Self());
}

IElementTransformationComponent* Element::GetTransformationComponent() const
{
    return Offer(Service::Transformation, Self());
}

IElementJoinComponent* Element::GetJoinComponent() const
{
    return Offer(Service::JoinComponent, Self());
}

const IElementJoinHolder* Element::GetJoinHolder() const
{
    return Offer(Service::JoinHolder, this);
}

ICommandBehavior* Element::GetCommandBehavior() const
{
    return Offer(Service::CommandBehavior, Self());
}

} // namespace standin

OwnerPtr<IElementMoveContext>
IElementMoveContext::CreateElementMoveContext(IDocument* pDoc, const std::vector<ElementId>& ids, const Vector3d& move)
{
    return WrapInOwnerPtr(new standin::MoveContext(pDoc, ids, move));
}
