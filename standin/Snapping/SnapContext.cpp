#include "Snapping/SnapContext.h"

#include "Services/Availability.h"
#include "Views/View.h"

using namespace standin;

namespace vexa {

OwnerPtr<ISnapContext> ISnapContext::Create()
{
    return Offer(Service::SnapContext, WrapInOwnerPtr(new SnapContext));
}

bool UiSnapUtils::InitSnapContextFromUiView(ISnapContext* pContext, const IUiView* pView,
                                            PickPointExchangeData::SnapPlaneType)
{
    if (!pView->GetModelView())
        return false;

    const auto& view = static_cast<const View&>(*pView);
    auto& context = static_cast<SnapContext&>(*pContext);
    context.pDoc = &view.Model();
    context.viewpoint = view.viewpoint;
    if (view.GetWorkPlane())
        context.workPlane = view.workPlane;
    return true;
}

} // namespace vexa
