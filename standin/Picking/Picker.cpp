/*
 * Finds the elements near a ray, by their distance from a point or by a rectangle, and returns
 * them as picks. A caller creates a context, fills it through the setters and hands it to IPicker,
 * which gives null if something essential is not set. Both kinds of context go through ForEachHit,
 * which gets candidates from the document by box and then applies scope, shape, target and filter.
 * A point pick makes one ranked pick per hit and lets event handlers alter the result; a rectangle
 * pick puts all its hits into a single pick.
 */
#include "Picking/PickEvent.h"
#include "Picking/Picks.h"
#include "Platform.h"
#include "vexa/ElementKinds.h"

using namespace vexa;

namespace standin {
namespace {

/// Reference planes are the one kind that only an editing tool picks.
struct PickTarget final : IPickTarget {
    OwnerPtr<IPickTarget> Clone() const override { return WrapInOwnerPtr(new PickTarget(*this)); }
    void ApplyModifyDefaults() override { includesReferencePlanes = true; }

    bool Includes(const Element& element) const
    {
        return includesReferencePlanes || !quick_cast<IReferencePlane>(&element);
    }

    bool includesReferencePlanes = false;
};

/// What picking by point and by rectangle have in common.
template <class Interface>
class PickContext : public Interface {
public:
    void SetDocument(IDocument* pDoc) override { m_pDoc = &ModelOf(pDoc); }
    // Copies the viewpoint, so the view data need not outlive this call. It has to be a Viewpoint,
    // as the cast does not check.
    void SetViewData(OwnerPtr<IViewData> opData) override { m_viewpoint = static_cast<const Viewpoint&>(*opData); }
    void SetPickScope(const PickScope& scope) override { m_scope = scope; }
    void SetPickTarget(OwnerPtr<IPickTarget> opTarget) override
    {
        m_target = static_cast<const PickTarget&>(*opTarget);
    }
    // The filter and the ray are held as plain pointers and must live until the pick is done.
    void SetPickFilter(IPickFilter* pFilter) override { m_pFilter = pFilter; }
    void SetRay(const ILine3d* pRay) override { m_pRay = pRay; }
    void SetSelectByFaceInteriorEnabled(bool) override {} // Nothing here has faces.
    void SetIsPickingHighlightOnlyGraphicsNodeAllowed(bool isAllowed) override { m_allowsHighlightOnly = isAllowed; }

    // Filter, scope and target are optional and have defaults; without a document, a viewpoint or
    // a ray there is nothing to pick from.
    bool IsComplete() const { return m_pDoc && m_viewpoint && m_pRay && IsAvailable(Service::PickResult); }

protected:
    /// Calls `take` with the reference, the role and the outline of whatever may be picked, within `reach` of the
    /// ray, and passes the test `isHit`.
    template <class IsHit, class Take>
    void ForEachHit(double reach, IsHit isHit, Take take) const
    {
        // A copy, because the filter may change the target, and that must not carry over into the
        // context's next pick.
        PickTarget target = m_target;
        if (m_pFilter)
            m_pFilter->PreparePickTarget(&target);

        const auto consider = [&](const Element& element) {
            const Outline outline = element.GetOutline();
            if (!isHit(outline) || !target.Includes(element))
                return;
            auto opReference = MakeReference(element.GetElementId());
            if (!m_pFilter ||
                (m_pFilter->AllowElement(element.GetElementId()) && m_pFilter->AllowGraphicsNode(*opReference)))
                take(std::move(opReference), element.GetRole(), outline);
        };

        // The box around a slanting ray also covers places far from the ray, so this is only a
        // coarse choice and isHit decides.
        const Box region = Box(m_pRay->GetStartPoint()).Include(m_pRay->GetEndPoint()).Widen(reach);
        for (const Element* pElement : m_pDoc->ElementsIn(region)) {
            if (!IsOnOffer(*pElement))
                continue;
            consider(*pElement);
            // Grips are offered only through their element, so one that is out of scope or hidden
            // from picking brings none.
            if (HasGrips(*pElement)) {
                consider(m_pDoc->GripOf(*pElement, 0));
                consider(m_pDoc->GripOf(*pElement, 1));
            }
        }
    }

    Document* m_pDoc = nullptr;
    std::optional<Viewpoint> m_viewpoint;

private:
    bool IsOnOffer(const Element& element) const
    {
        const IElement* pElement = &element;
        // An empty scope admits everything. Handles count only while something is selected.
        return (m_scope.empty() || std::find(m_scope.begin(), m_scope.end(), pElement) != m_scope.end()) &&
               (m_allowsHighlightOnly || !element.isHighlightOnly) &&
               (element.GetRole() != Role::Handle || !ThePlatform().selection.IsEmpty());
    }

    static bool HasGrips(const Element& element)
    {
        return element.GetPositionType() == PositionType::Line &&
               ThePlatform().selection.Contains(element.GetElementId());
    }

    PickScope m_scope;
    PickTarget m_target;
    IPickFilter* m_pFilter = nullptr;
    const ILine3d* m_pRay = nullptr;
    bool m_allowsHighlightOnly = false;
};

class PointPickContext final : public PickContext<IPointPickContext> {
public:
    void SetPosition(const Vector3d& position) override { m_position = position; }
    void SetPickTolerance(double tolerance) override { m_tolerance = tolerance; }
    void SetPickPostProcessEvent(IPickEvent* pEvent) override { m_pEvent = static_cast<const PickEvent*>(pEvent); }

    OwnerPtr<IPickResult> Pick() const
    {
        const Coordinate3d frame = m_viewpoint->FrameAt(m_position);
        const auto distanceTo = [&](const Outline& outline) {
            // Measured in the plane of the view, so depth along the line of sight does not count.
            return Flatten(frame, NearestPoint(outline, frame)).Length();
        };

        // Handles first, then by distance. Equals stay in the order found.
        std::multimap<std::pair<bool, double>, ReferenceVector> ranked;
        ForEachHit(
            m_tolerance + m_viewpoint->PixelsToLength(1), // The ray runs through the middle of the cursor's pixel.
            [&](const Outline& outline) { return distanceTo(outline) <= m_tolerance + Constants::LENGTH_EPS; },
            [&](OwnerPtr<IGraphicsNodeReference> opReference, Role role, const Outline& outline) {
                // False sorts before true, which puts handles first. Rounding to whole multiples
                // of LENGTH_EPS turns tiny differences into ties: 1.8 and 2.2 times that length
                // both become 2, and the multimap keeps such equals in the order they were
                // inserted.
                const std::pair rank(role != Role::Handle, std::round(distanceTo(outline) / Constants::LENGTH_EPS));
                ranked.emplace(rank, ReferenceVector())->second.push_back(std::move(opReference));
            });

        OwnerPtr<IPickResult> opResult = WrapInOwnerPtr(new PickResult);
        for (auto& [rank, references] : ranked)
            opResult->GetPicks().push_back(MakePick(std::move(references)));
        // Runs last, so handlers get the ranked picks; they may replace the result or leave it
        // null.
        if (m_pEvent)
            m_pEvent->Fire(m_pDoc, m_position, opResult);
        return opResult;
    }

private:
    Vector3d m_position;
    double m_tolerance = 0;
    const PickEvent* m_pEvent = nullptr;
};

class RectPickContext final : public PickContext<IRectPickContext> {
public:
    // Puts the origin in the middle, so a single half size describes the rectangle and the order
    // of the corners is irrelevant. For corners (0, 0) and (10, 4) the middle is (5, 2); the
    // second corner is then at (5, 2) from it, or at (-5, -2) if they are swapped, and both give a
    // half size of 5 by 2.
    void SetRectangle(const Vector3d& first, const Vector3d& second, const Coordinate3d& frame) override
    {
        m_frame = {(first + second) / 2, frame.X(), frame.Y()};
        const Vector2d corner = Flatten(m_frame, second);
        m_halfSize = {std::abs(corner.X()), std::abs(corner.Y())};
    }

    void SetIsRightToLeft(bool isRightToLeft) override { m_isRightToLeft = isRightToLeft; }

    OwnerPtr<IPickResult> Pick() const
    {
        // Dragged from right to left, the rectangle catches whatever it touches; otherwise an
        // outline must lie inside it.
        const auto isCaught = m_isRightToLeft ? Touches : LiesInside;
        ReferenceVector caught;
        // The reach is half the diagonal, enough to get from the middle to the corners: 5 for a
        // half size of 3 by 4.
        ForEachHit(
            m_halfSize.Length(), [&](const Outline& outline) { return isCaught(outline, m_frame, m_halfSize); },
            [&](OwnerPtr<IGraphicsNodeReference> opReference, Role, const Outline&) {
                caught.push_back(std::move(opReference));
            });

        auto opResult = WrapInOwnerPtr(new PickResult);
        // When nothing is caught, the result has no picks at all rather than one without
        // references.
        if (!caught.empty())
            opResult->GetPicks().push_back(MakePick(std::move(caught)));
        return opResult;
    }

private:
    Coordinate3d m_frame;
    Vector2d m_halfSize;
    bool m_isRightToLeft = false;
};

} // namespace
} // namespace standin

using namespace standin;

OwnerPtr<IPickTarget> IPickTarget::Create()
{
    return WrapInOwnerPtr(new PickTarget);
}

OwnerPtr<IPointPickContext> IPointPickContext::Create()
{
    return WrapInOwnerPtr(new PointPickContext);
}

OwnerPtr<IRectPickContext> IRectPickContext::Create()
{
    return WrapInOwnerPtr(new RectPickContext);
}

// Null means that the context was incomplete or the result service withdrawn; a pick that hits
// nothing gives an empty result instead. The context must come from Create, as the cast does not
// check.
OwnerPtr<IPickResult> IPicker::PickByPoint(const IPointPickContext* pContext)
{
    const auto& context = static_cast<const PointPickContext&>(*pContext);
    return context.IsComplete() ? context.Pick() : nullptr;
}

OwnerPtr<IPickResult> IPicker::PickByRectangle(const IRectPickContext* pContext)
{
    const auto& context = static_cast<const RectPickContext&>(*pContext);
    return context.IsComplete() ? context.Pick() : nullptr;
}

IElementCanBePickedInModifyAction* IElementCanBePickedInModifyAction::Get()
{
    return ThePlatform().settings.pPickVeto;
}
