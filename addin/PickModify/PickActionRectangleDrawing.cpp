// Showing and erasing the live selection rectangle.
#include "Common/DebugWarn.h"
#include "PickModify/CameraFrame.h"
#include "PickModify/LornPickActionBase.h"
#include "vexa/ElementKinds.h"
#include "vexa/GraphicsStyle.h"

#include <array>

namespace vexa {
namespace {

// Casts this view's ray through the position and cuts it with the plane, so a position at another
// depth lands where it appears on the plane.
Vector3d WhereSightMeets(const IPlane* pPlane, const IUiView* pView, const Vector3d& pos)
{
    Vector3d point;
    AlgorithmIntersect::Intersect(UiViewUtility::WorldPositionToWorldRay(pView, pos).Get(), pPlane, point);
    return point;
}

// Takes the two points as ends of a diagonal and splits it along the frame's X and Y, which must
// be perpendicular unit vectors for the projections to give true corners. With axes along world X
// and Y, (1,1,0) and (4,3,0) have the diagonal (3,2,0) and give (1,1,0), (4,1,0), (4,3,0),
// (1,3,0). The order runs round the outline, and the caller relies on that to join neighbours.
std::array<Vector3d, 4> RectangleCorners(const Coordinate3d& frame, const Vector3d& first, const Vector3d& opposite)
{
    const Vector3d diagonal = opposite - first;
    return {first, first + frame.X() * frame.X().Dot(diagonal), opposite, first + frame.Y() * frame.Y().Dot(diagonal)};
}

IPureGraphicsElement* FindGraphicsElement(const IDocument* pDoc, const ElementId& id)
{
    return pDoc ? quick_cast<IPureGraphicsElement>(pDoc->GetElement(id)) : nullptr;
}

// A missing element and one without shape behaviour both give null, so an unchecked look-up can be
// passed straight in.
const IGraphicsElementShape* ShapeOf(const IElement* pElement)
{
    const IGraphicsElementShapeBehavior* pBehavior = pElement ? pElement->GetGraphicsElementShapeBehavior() : nullptr;
    return pBehavior ? pBehavior->GetGraphicsElementShape() : nullptr;
}

} // namespace

// Builds only the outline, from the press position to `pos`, in a plane along the camera's axes.
// Nothing enters the document here: the caller owns the shape, styles it and attaches it to an
// element.
OwnerPtr<IGraphicsElementShape> LornPickActionBase::CreatSelectRectangleGrep(const IUiView* pView,
                                                                             const Vector3d& pos) const
{
    const ICamera* pCamera = pView->GetCamera();
    WARN_AND_RETURN_UNLESS(pCamera, nullptr, L"pCamera为空");
    const Coordinate3d frame = CameraFrame(*pCamera, {0, 0, pos.Z()});
    const auto opPlane = IGraphicsPlane::CreateByDirections(frame.Origin(), frame.X(), frame.Y());
    WARN_AND_RETURN_UNLESS(opPlane, nullptr, L"opGraphicsPlane为空");

    // Both positions are brought onto one plane, because RectangleCorners needs a diagonal that
    // lies within the frame's X and Y.
    const Vector3d pressCorner = WhereSightMeets(opPlane->GetPlane(), pView, m_mouseDownPos);
    const Vector3d cursorCorner = WhereSightMeets(opPlane->GetPlane(), pView, pos);
    const auto corners = RectangleCorners(frame, pressCorner, cursorCorner);

    auto opShape = IGraphicsElementShape::Create(GraphicsRenderLayer::Overlay);
    if (!opShape)
        return nullptr;
    // The modulo closes the outline: the edges join corners 0-1, 1-2, 2-3 and 3-0.
    for (size_t i = 0; i < corners.size(); ++i) {
        const auto opEdge = ILine3d::Create(corners[i], corners[(i + 1) % corners.size()]);
        opShape->AddChild(IGraphicsCurve3d::Create(opEdge.Get()));
    }
    return opShape;
}

void LornPickActionBase::DrawSelectRectangle(IUiView* pView, const Vector3d& pos, bool /*leftToRight*/)
{
    IDocument* pDoc = GetDoc();
    if (!pDoc)
        return;
    auto opShape = CreatSelectRectangleGrep(pView, pos);
    if (!opShape)
        return;

    // The first draw creates one transient element, and later draws only replace its shape, so a
    // drag does not pile up elements.
    if (!m_rectangleSelectID.IsValid()) {
        const IElement* pCreated = IPureGraphicsElement::Create(pDoc, ElementCreationOptions::Transient);
        WARN_AND_RETURN_UNLESS(pCreated, NOTHING, L"PureGraphicsElement创建失败");
        m_rectangleSelectID = pCreated->GetElementId();
    }
    opShape->SetFirstSwitch(false);
    opShape->SetSecondSwitch(false);

    const IElement* pElement = FindGraphicsElement(pDoc, m_rectangleSelectID);
    WARN_AND_RETURN_UNLESS(pElement, NOTHING, L"没有找到临时的element");
    IGraphicsElementShapeBehavior* pBehavior = pElement->GetGraphicsElementShapeBehavior();
    WARN_AND_RETURN_UNLESS(pBehavior, NOTHING, L"pGraphicsElementShapeBehavior为空");
    pBehavior->SetGraphicsElementShape(std::move(opShape));

    // `opShape` was moved from above, so the check has to read the shape back from the element.
    const IGraphicsElementShape* pShown = ShapeOf(pElement);
    WARN_AND_RETURN_UNLESS(
        pShown && pShown->IsElementTransient(), NOTHING,
        L"TolkRenderMgr::DrawTmpGrep() 中，IGraphicsElementShape::IsElementTransient() 必须返回 true");
    UpdateView();
}

// Erases only when a shape with edges is attached, which avoids the warnings of
// EraseSelectRectangle when there is nothing to erase. A missing document yields a null shape, so
// GetDoc() is dereferenced only after it has led to an element.
void LornPickActionBase::AbandonSelectRectangle()
{
    const IGraphicsElementShape* pShape = ShapeOf(FindGraphicsElement(GetDoc(), m_rectangleSelectID));
    if (pShape && pShape->GetChildrenCount() > 0)
        EraseSelectRectangle(*GetDoc());
}

/// False if the rectangle may still be showing.
bool LornPickActionBase::EraseSelectRectangle(IDocument& doc)
{
    if (!m_rectangleSelectID.IsValid())
        return true;

    // In any document but the action's own, the same id names somebody else's element.
    const IElement* pElement = &doc == GetDoc() ? FindGraphicsElement(&doc, m_rectangleSelectID) : nullptr;
    WARN_AND_RETURN_UNLESS(pElement, false,
                           L"quick_cast<IPureGraphicsElement>(pDoc->GetElement(m_rectangleSelectID)) 返回空指针");
    IGraphicsElementShapeBehavior* pBehavior = pElement->GetGraphicsElementShapeBehavior();
    WARN_AND_RETURN_UNLESS(pBehavior, false, L"pGraphicsElementShapeBehavior为空");

    const IGraphicsElementShape* pShape = pBehavior->GetGraphicsElementShape();
    // No children means the rectangle was erased before. A null shape does not count as that and
    // goes on to receive the empty one.
    if (pShape && pShape->GetChildrenCount() <= 0)
        return true;

    // Erasing swaps in a shape without edges and keeps the element, so m_rectangleSelectID stays
    // usable for the next DrawSelectRectangle.
    auto opEmptyShape = IGraphicsElementShape::Create(GraphicsRenderLayer::Overlay);
    WARN_AND_RETURN_UNLESS(opEmptyShape, false, L"IGraphicsElementShape::Create创建失败");
    IGraphicsStyleManager* pStyles = doc.GetGraphicsStyleManager();
    WARN_AND_RETURN_UNLESS(pStyles, false, L"pDoc->GetGraphicsStyleManager() 返回空指针");

    opEmptyShape->SetGraphicsStyleId(
        pStyles->GetGraphicsStyleIdByCategory(BuiltInCategoryUniIdentities::BICU_TEMP_STYLE));
    pBehavior->SetGraphicsElementShape(std::move(opEmptyShape));
    return true;
}

} // namespace vexa
