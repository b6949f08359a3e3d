#include "Views/View.h"

#include "Services/Availability.h"

#include <limits>

using namespace vexa;

namespace standin {
namespace {

const Viewpoint& ViewpointOf(const IUiView* pView)
{
    return static_cast<const View*>(pView)->viewpoint;
}

int NearestPixel(double pixels)
{
    constexpr double kLimit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::round(pixels), -kLimit, kLimit));
}

} // namespace

View::View(UiDocument& owner, const Viewpoint& initialViewpoint)
    : viewpoint(initialViewpoint), workPlane({}, viewpoint.Right(), viewpoint.up), m_owner(owner)
{
}

Document& View::Model() const
{
    return m_owner.model;
}

IUiDocument* View::GetUiDocument() const
{
    return Offer(Service::UiDocument, &m_owner);
}

IModelView* View::GetModelView() const
{
    return Offer(Service::ModelView, const_cast<View*>(this));
}

const ICamera* View::GetCamera() const
{
    return Offer(Service::Camera, this);
}

OwnerPtr<IPlane> View::GetWorkPlane() const
{
    return Offer(Service::WorkPlane, WrapInOwnerPtr(new Plane(workPlane)));
}

IDocument* UiDocument::GetDbDocument() const
{
    return Offer(Service::DbDocument, const_cast<Document*>(&model));
}

std::vector<IUiView*> UiDocument::GetAllUiViews() const
{
    std::vector<IUiView*> all;
    for (const View& view : views)
        all.push_back(const_cast<View*>(&view));
    return all;
}

} // namespace standin

using namespace standin;

// The model's origin is at pixel (0, 0), and y grows downward.
void UiViewUtility::WorldPositionToScreenPosition(const IUiView* pView, const Vector3d& position, int& x, int& y,
                                                  float& depth)
{
    const Viewpoint& viewpoint = ViewpointOf(pView);
    x = NearestPixel(position.Dot(viewpoint.Right()) / viewpoint.millimetresPerPixel);
    y = NearestPixel(-position.Dot(viewpoint.up) / viewpoint.millimetresPerPixel);
    depth = static_cast<float>((position.Dot(viewpoint.direction) / Viewpoint::kHalfDepth + 1) / 2);
}

Vector3d UiViewUtility::ScreenPositionToWorldPosition(const IUiView* pView, int x, int y, float depth)
{
    const Viewpoint& viewpoint = ViewpointOf(pView);
    return viewpoint.AtDepth((viewpoint.Right() * x - viewpoint.up * y) * viewpoint.millimetresPerPixel, depth);
}

OwnerPtr<ILine3d> UiViewUtility::WorldPositionToWorldRay(const IUiView* pView, const Vector3d& position)
{
    return ILine3d::Create(ViewpointOf(pView).AtDepth(position, 0), ViewpointOf(pView).AtDepth(position, 1));
}

double UiViewUtility::ComputeWorldWidthFromPixel(const IUiView* pView, int pixels)
{
    return ViewpointOf(pView).PixelsToLength(pixels);
}

double UiViewUtility::GetPickTolerance(const IUiView* pView)
{
    return ComputeWorldWidthFromPixel(pView, Viewpoint::kReachPixels);
}
