/*
 * Places a movement handle and a rotation handle beside the chosen elements. CentreOn finds the
 * middle, FitTo works out the offsets for a view, and ShowHandles puts the handles there, so the
 * first two must run before it to have an effect. The handles are elements of the document, made
 * once and then moved.
 */
#include "Platform.h"

using namespace vexa;

namespace standin {

void Locator::CentreOn(const std::set<ElementId>& ids)
{
    std::optional<Box> all;
    for (const ElementId& id : ids) {
        const Element* pElement = m_doc.Find(id);
        if (const auto bounds = pElement && pElement->GetRole() == Role::Content ? pElement->Bounds() : std::nullopt)
            all = all.value_or(*bounds).Include(bounds->low).Include(bounds->high);
    }
    // If no chosen element has bounds, the previous centre is kept.
    if (all)
        m_centre = (all->low + all->high) / 2;
}

// The distance is set in pixels and converted to a length, so that the handles appear equally far
// from the centre at any zoom.
void Locator::FitTo(const IModelView& view)
{
    const Viewpoint& viewpoint = static_cast<const View&>(view).viewpoint;
    m_right = viewpoint.Right() * viewpoint.PixelsToLength(kHandleDistancePixels);
    m_up = viewpoint.up * viewpoint.PixelsToLength(kHandleDistancePixels);
}

void Locator::ShowHandles()
{
    if (!m_centre)
        return;
    Place(m_movementHandleId, L"zuLocatorLinearMoveCmd", m_right);
    Place(m_rotationHandleId, L"zuLocatorRotateCmd", m_up);
}

void Locator::Place(ElementId& handleId, const wchar_t* commandId, const Vector3d& offset)
{
    // Moving an existing handle keeps its id; one that has been deleted is replaced under a new
    // id.
    if (Element* pHandle = m_doc.Find(handleId))
        pHandle->SetPoint(0, *m_centre + offset);
    else
        handleId = m_doc.Add(commandId, std::vector{*m_centre + offset}, Role::Handle).GetElementId();
}

} // namespace standin

using namespace standin;

IElementLocator* IElementLocator::Get(IDocument* pDoc)
{
    return Offer(Service::Locator, &ModelOf(pDoc).locator);
}

bool ElementLocatorUtils::GetElementLocatorDisplayStatus()
{
    // Tells the setting, not whether any handles have been placed.
    return ThePlatform().settings.isLocatorOn;
}

void ElementLocatorUtils::DisplayElementLocator(IDocument* pDoc, const IModelView* pModelView,
                                                const std::set<ElementId>& ids)
{
    Locator& locator = ModelOf(pDoc).locator;
    locator.CentreOn(ids);
    locator.FitTo(*pModelView);
    locator.ShowHandles();
}

// Changes only the offsets. Handles already placed stay put until ShowHandles runs again.
void ElementLocatorUtils::UpdateElementLocatorByModelView(const IModelView* pModelView, IElementLocator* pLocator)
{
    if (pModelView)
        static_cast<Locator*>(pLocator)->FitTo(*pModelView);
}

void ElementLocatorUtils::DisplayElementLocatorHandles(IElementLocator* pLocator)
{
    static_cast<Locator*>(pLocator)->ShowHandles();
}

bool ElementLocatorUtils::IsElementLocatorMovementHandler(const IDocument* pDoc, const ElementId& id)
{
    // Before the handles are first shown their ids are still defaults, which an invalid `id` could
    // equal.
    return id.IsValid() && id == ModelOf(pDoc).locator.MovementHandleId();
}

bool ElementLocatorUtils::IsElementLocatorRotationHandler(const IDocument* pDoc, const ElementId& id)
{
    return id.IsValid() && id == ModelOf(pDoc).locator.RotationHandleId();
}
