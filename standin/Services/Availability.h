#pragma once

#include "PlatformSupport/Attributes.h"

namespace standin {

/// What the sdk says may be missing, and a test can therefore take away.
enum class Service {
    // The application
    MainWindow,
    Ribbon,
    ViewManager,
    CurrentView,
    ProductCore,
    // Views and documents
    UiDocument,
    DbDocument,
    ActionDocument,
    ModelView,
    Camera,
    WorkPlane,
    Locator,
    CategoryLibrary,
    StyleManager,
    // Components of elements
    BasicInformation,
    Status,
    PositionPoints,
    Transformation,
    JoinComponent,
    JoinHolder,
    ShapeBehavior,
    CommandBehavior,
    GripPoint,
    // Factories
    Shape,
    GraphicsPlane,
    GraphicsElement,
    Style,
    StyleData,
    CheckData,
    DeletionContext,
    // Picking and snapping
    PickResult,
    SnapContext,
    SnapResult,
    SnapRender,

    Count
};

VEXA_EXPORT bool IsAvailable(Service service);
VEXA_EXPORT void Withdraw(Service service);
VEXA_EXPORT void RestoreAllServices();

/// The pointer, plain or owning, or an empty one while the service is withdrawn.
template <class Pointer>
Pointer Offer(Service service, Pointer pointer)
{
    if (!IsAvailable(service))
        return nullptr;
    return pointer;
}

} // namespace standin
