#pragma once

#include "Snapping/SnapContext.h"

#include <memory>

namespace standin {

/// One reason to snap to a point.
struct SnapHit {
    vexa::SnapType type;
    Vector3d point;
    ElementId elementId;
};

/// A snap on the point that the hits share; a combined one if there are several.
vexa::OwnerPtr<vexa::ISnap> MakeSnap(const std::vector<SnapHit>& hits,
                                     const std::shared_ptr<const SnapContext>& context);

/// The first snap is the current one.
vexa::OwnerPtr<vexa::ISnapCandidates> MakeSnapCandidates(std::vector<vexa::OwnerPtr<vexa::ISnap>> snaps);

} // namespace standin
