#include "Services/Availability.h"
#include "Snapping/Snaps.h"

using namespace vexa;

namespace standin {
namespace {

/// The filters know what is dragged, but not what it carries along.
bool IsCarriedByDrag(const SnapContext& context, const Element& element)
{
    const Element* pHost = context.pDoc->Find(element.GetHostElementId());
    if (!pHost)
        return false;
    const std::vector<ElementId>& ids = context.movingIds;
    return std::find(ids.begin(), ids.end(), pHost->GetElementId()) != ids.end() || IsCarriedByDrag(context, *pHost);
}

bool IsTarget(const SnapContext& context, const Element& element)
{
    const auto allows = [&](const IPickFilter* pFilter) {
        return !pFilter || pFilter->AllowElement(element.GetElementId());
    };
    return element.GetRole() == Role::Content && allows(context.pLocalFilter) && allows(context.pRemoteFilter) &&
           !IsCarriedByDrag(context, element);
}

Vector3d OntoWorkPlane(const SnapContext& context, const Vector3d& point)
{
    return context.workPlane ? context.workPlane->Pierce(point, context.viewpoint->direction).value_or(point) : point;
}

/// End points, then mid points, then nearest points; the closest of each kind first.
std::vector<SnapHit> FindHits(const SnapContext& context)
{
    const Viewpoint& view = *context.viewpoint;
    const Coordinate3d frame = view.FrameAt(context.inputPoint);
    const double reach = view.PixelsToLength(Viewpoint::kReachPixels) + Constants::LENGTH_EPS;
    const Box region =
        Box(view.AtDepth(context.inputPoint, 0)).Include(view.AtDepth(context.inputPoint, 1)).Widen(reach);

    std::multimap<std::pair<SnapType, double>, SnapHit> ranked;
    for (const Element* pElement : context.pDoc->ElementsIn(region)) {
        if (!IsTarget(context, *pElement))
            continue;
        const auto offer = [&](SnapType type, const Vector3d& point) {
            if (const double distance = Flatten(frame, point).Length(); distance <= reach) {
                const SnapHit hit{type, OntoWorkPlane(context, point), pElement->GetElementId()};
                ranked.emplace(std::pair(std::max(type, SnapType::EndPoint), distance), hit);
            }
        };
        const Outline outline = pElement->GetOutline();
        offer(SnapType::StartPoint, outline.front());
        offer(SnapType::EndPoint, outline.back());
        offer(SnapType::MidPoint, MidPoint(outline));
        if (context.settings.isDragging || context.settings.wantsNearest)
            offer(SnapType::Nearest, NearestPoint(outline, frame));
    }

    std::vector<SnapHit> hits;
    for (const auto& [rank, hit] : ranked)
        hits.push_back(hit);
    return hits;
}

/// Each group takes the place of its first hit.
std::vector<std::vector<SnapHit>> GroupByPoint(const std::vector<SnapHit>& hits)
{
    std::vector<std::vector<SnapHit>> groups;
    for (const SnapHit& hit : hits) {
        const auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& members) {
            return (members.front().point - hit.point).IsZero(Constants::LENGTH_EPS);
        });
        if (group != groups.end())
            group->push_back(hit);
        else
            groups.push_back({hit});
    }
    return groups;
}

} // namespace
} // namespace standin

OwnerPtr<ISnapCandidates> Snapper::Snap(const ISnapContext* pContext)
{
    using namespace standin;

    const auto context = std::make_shared<const SnapContext>(static_cast<const SnapContext&>(*pContext));
    if (!context->pDoc || !context->viewpoint || !IsAvailable(Service::SnapResult))
        return nullptr;

    std::vector<OwnerPtr<ISnap>> snaps;
    if (context->settings.isSnapping) {
        for (const std::vector<SnapHit>& hits : GroupByPoint(FindHits(*context)))
            snaps.push_back(MakeSnap(hits, context));
    }
    if (context->pPreprocessor)
        context->pPreprocessor->Process(snaps);
    return MakeSnapCandidates(std::move(snaps));
}
