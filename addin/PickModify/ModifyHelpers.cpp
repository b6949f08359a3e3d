/*
 * Shows the locator, prepares snap contexts and projects points onto the work plane for the modify
 * action. Nothing is remembered here between calls: results go into the context, the locator or
 * the return value. A press asks for the light locator update and a release for the full layout. A
 * snap context has to be filled before it is handed to the Snapper, and SnapPoint does so again
 * for its long-lived context at each call.
 */
#include "PickModify/ModifyHelpers.h"

#include "Common/DebugWarn.h"
#include "PickModify/ToolHelpers.h"
#include "vexa/Locator.h"

namespace vexa {

bool DisplayElementLocator(IDocument* pDoc, const IUiView* pView, bool full)
{
    // Asked first, so a locator that is switched off counts as success even without a document or
    // view.
    if (!ElementLocatorUtils::GetElementLocatorDisplayStatus())
        return true;
    WARN_AND_RETURN_UNLESS(pDoc, false, L"pDoc无效");
    WARN_AND_RETURN_UNLESS(pView, false, L"pCurrentView无效");

    const std::vector<ElementId> selectedIds = SelectedElementIds();
    if (selectedIds.empty())
        return true;

    const IModelView* pModelView = pView->GetModelView();
    if (full) {
        // Only the full layout insists on a model view. The light update passes the pointer on as
        // it is.
        WARN_AND_RETURN_UNLESS(pModelView, false, L"ModelView无效");
        ElementLocatorUtils::DisplayElementLocator(pDoc, pModelView, {selectedIds.begin(), selectedIds.end()});
    } else {
        IElementLocator* pLocator = IElementLocator::Get(pDoc);
        WARN_AND_RETURN_UNLESS(pLocator, false, L"pLocator无效");
        ElementLocatorUtils::UpdateElementLocatorByModelView(pModelView, pLocator);
        ElementLocatorUtils::DisplayElementLocatorHandles(pLocator);
    }
    return true;
}

void ComputeSnapContext(ISnapContext* pContext, IUiView* pView)
{
    WARN_AND_RETURN_UNLESS(pView, NOTHING, L"无效参数pUiView");
    const IUiDocument* pUiDoc = pView->GetUiDocument();
    WARN_AND_RETURN_UNLESS(pUiDoc, NOTHING, L"空指针uiDoc");
    IDocument* pDoc = pUiDoc->GetDbDocument();
    WARN_AND_RETURN_UNLESS(pDoc, NOTHING, L"空指针pDoc");

    pContext->SetDocument(pDoc);
    pContext->SetViewData(pView->GetViewData());

    const IModelView* pModelView = pView->GetModelView();
    WARN_AND_RETURN_UNLESS(pModelView, NOTHING, L"空指针modelView");
    const auto opPlane = pModelView->GetWorkPlane();
    // No plane is no error: the context keeps the document and view data set above, and its plane
    // is not touched.
    if (!opPlane)
        return;

    const auto opWorkPlane =
        IGraphicsPlane::CreateByDirections(opPlane->GetOrigin(), opPlane->GetDirectionU(), opPlane->GetDirectionV());
    WARN_AND_RETURN_UNLESS(opWorkPlane, NOTHING, L"获取工作平面失败");
    pContext->SetWorkPlane(opWorkPlane.Get());
}

std::optional<Vector3d> ProjectOnWorkPlane(const IModelView* pModelView, const Vector3d& point)
{
    WARN_AND_RETURN_UNLESS(pModelView, std::nullopt, L"pModelView无效");
    const auto opPlane = pModelView->GetWorkPlane();
    WARN_AND_RETURN_UNLESS(opPlane, std::nullopt, L"workPlane无效");

    Vector2d planeCoordinates;
    Vector3d projected = point;
    AlgorithmProject::Project(point, opPlane.Get(), planeCoordinates, projected);
    return projected;
}

} // namespace vexa
