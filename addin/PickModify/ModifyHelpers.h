// Helpers that the press, the drag and the release of the modify action share.
#pragma once

#include "vexa/Snap.h"
#include "vexa/View.h"

#include <optional>

namespace vexa {

/// Shows the locator beside the selection, if the user has it switched on: laid out anew (`full`), or just
/// brought up to date with the view. False if something it needs is missing.
bool DisplayElementLocator(IDocument* pDoc, const IUiView* pView, bool full);

/// Gives the context as much of the view's document, view data and work plane as there is.
void ComputeSnapContext(ISnapContext* pContext, IUiView* pView);

/// Nothing, with a debug warning, if there is no work plane.
std::optional<Vector3d> ProjectOnWorkPlane(const IModelView* pModelView, const Vector3d& point);

} // namespace vexa
