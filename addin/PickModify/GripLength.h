#pragma once

#include "vexa/Document.h"
#include "vexa/ShapeHandle.h"

#include <optional>

namespace vexa {

/// The offset to give a grip in place of `offset`, if that would leave its two-point master shorter in plan than
/// the smallest model size. The height of the offset is kept.
std::optional<Vector3d> CorrectedGripOffset(IDocument& doc, IElementShapeHandle& grip, const Vector3d& offset);

} // namespace vexa
