/*
 * Creates graphics objects and stores what would be drawn as plain data. A curve is reduced to its
 * two end points when wrapped, a shape collects those pairs, and an element takes a copy of the
 * shape. The factories go through the service checks, so they depend on which services are
 * available.
 */
#include "Graphics/Shapes.h"

#include "Geometry/Plane.h"
#include "Model/Document.h"
#include "Services/Availability.h"

using namespace vexa;

namespace standin {
namespace {

struct GraphicsCurve final : IGraphicsCurve3d {
    // Nothing between the ends is kept, so an arc ends up as its chord.
    explicit GraphicsCurve(const ICurve3d& curve) : ends(curve.GetStartPoint(), curve.GetEndPoint()) {}

    std::pair<Vector3d, Vector3d> ends;
};

class GraphicsPlane final : public IGraphicsPlane {
public:
    GraphicsPlane(const Vector3d& origin, const Vector3d& u, const Vector3d& v) : m_plane(origin, u, v) {}

    const IPlane* GetPlane() const override { return &m_plane; }

private:
    Plane m_plane;
};

} // namespace

void Shape::AddChild(OwnerPtr<IGraphicsNode> opChild)
{
    // Copies the ends out, so the child need not outlive the call. A node of another kind makes
    // the cast throw std::bad_cast.
    edges.push_back(dynamic_cast<const GraphicsCurve&>(*opChild).ends);
}

IGraphicsElementShapeBehavior* GraphicsElement::GetGraphicsElementShapeBehavior() const
{
    return Offer(Service::ShapeBehavior, const_cast<GraphicsElement*>(this));
}

void GraphicsElement::SetGraphicsElementShape(OwnerPtr<IGraphicsElementShape> opShape)
{
    m_shape = static_cast<const Shape&>(*opShape);
    // Set after the copy, which would overwrite it. The element's role decides, whatever the given
    // shape held.
    m_shape->isTransient = GetRole() != Role::Content;
}

} // namespace standin

using namespace standin;

OwnerPtr<IGraphicsCurve3d> IGraphicsCurve3d::Create(const ICurve3d* pCurve)
{
    return WrapInOwnerPtr(new GraphicsCurve(*pCurve));
}

OwnerPtr<IGraphicsPlane> IGraphicsPlane::CreateByDirections(const Vector3d& origin, const Vector3d& u,
                                                            const Vector3d& v)
{
    return Offer(Service::GraphicsPlane, WrapInOwnerPtr(new GraphicsPlane(origin, u, v)));
}

OwnerPtr<IGraphicsElementShape> IGraphicsElementShape::Create(GraphicsRenderLayer)
{
    return Offer(Service::Shape, WrapInOwnerPtr(new Shape));
}

IPureGraphicsElement* IPureGraphicsElement::Create(IDocument* pDoc, ElementCreationOptions options)
{
    // Availability is checked before Add, so that no element is left in the model when the result
    // is null.
    return IsAvailable(Service::GraphicsElement) ? &ModelOf(pDoc).Add<GraphicsElement>(RoleFor(options)) : nullptr;
}
