// Small look-ups shared by the two actions, the behaviour and the filters.
#pragma once

#include "vexa/CommandParameters.h"
#include "vexa/GraphicsNodeReference.h"
#include "vexa/ShapeHandle.h"
#include "vexa/View.h"

#include <string>
#include <vector>

namespace vexa {

/// Null if the view, its UI document or that one's model document is missing.
IDocument* DocumentOf(const IUiView* pView);

/// The references of the current pick candidate, if any. Valid until the candidate list changes.
const ReferenceVector& HoveredReferences();

/// One id for each selected reference, so an element can appear more than once.
std::vector<ElementId> SelectedElementIds();

/// Null if the element is missing or of another kind.
IElementShapeHandle* FindShapeHandle(const IDocument& doc, const ElementId& id);
/// Null as above, or if the handle has no behaviour.
IElementShapeHandleBehavior* FindShapeHandleBehavior(const IDocument& doc, const ElementId& id);

bool IsLocatorHandle(const IDocument& doc, const ElementId& id);

/// Runs a command for a gesture at `pos`, which overrides any position among the parameters.
void RunCommandAt(const std::wstring& commandId, CommandParameters parameters, const Vector3d& pos);

std::wstring ToWString(long long value);

} // namespace vexa
