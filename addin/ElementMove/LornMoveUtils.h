#pragma once

#include "Common/Export.h"
#include "vexa/Document.h"
#include "vexa/View.h"

#include <string>
#include <vector>

namespace tesk {

/// Moves elements through their transformation handlers. Nothing here opens a transaction or undoes anything:
/// that is up to the caller. The model view is only passed on to the handlers and may be null.
class QUARN_UI_EXPORT LornMoveUtils {
public:
    LornMoveUtils& operator=(const LornMoveUtils&);
    LornMoveUtils& operator=(LornMoveUtils&&) noexcept;

    /// Cuts the elements' joins and moves them, once for each time they are listed. An element that a listed host
    /// carries, at any depth, travels with that host; an unknown id is skipped with a debug warning.
    static void MoveElements(vexa::IDocument* pDoc, const std::vector<vexa::ElementId>& elementIds,
                             const vexa::Vector3d& move, const vexa::IModelView* pModelView);

    static void MoveElement(vexa::IElement* pElement, const vexa::Vector3d& move, const vexa::IModelView* pModelView);

    /// Like MoveElements, but the joins stay and nobody is told of the change.
    static void MoveElementsForcely(vexa::IDocument* pDoc, const std::vector<vexa::ElementId>& elementIds,
                                    const vexa::Vector3d& move, const vexa::IModelView* pModelView);

    /// Slides a straight, joined element sideways by the share of `move` that is across its axis, then trims it
    /// and its straight neighbours to where their axes now cross. The joins themselves are cut. Other elements are
    /// simply moved.
    ///
    /// True does not promise that all ends meet: an arc is never changed, and axes that no longer cross when their
    /// turn to be trimmed comes are left as they are.
    ///
    /// With a neighbour that is nearly but not exactly in line, a very small sideways share moves the corner far along
    /// the axis, even to the element's other end: that is where the axes really cross.
    ///
    /// False, with nothing changed, if there is no sideways share or a neighbour cannot follow; only the latter
    /// sets `errorMessage`. Also false, with the work half done, if an element vanishes during the move.
    static bool MoveElementWithJoining(vexa::IElement* pElement, const vexa::Vector3d& move,
                                       const vexa::IModelView* pModelView, std::wstring& errorMessage);
};

} // namespace tesk
