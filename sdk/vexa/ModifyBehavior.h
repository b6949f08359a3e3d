#pragma once

#include "vexa/Menu.h"
#include "vexa/Snap.h"

namespace vexa {

/// Decides what the gestures of a modify tool do to elements.
class VEXA_EXPORT IActionModifyBehavior {
public:
    virtual ~IActionModifyBehavior() = default;

    /// A transient element of the document to drag in place of the real one, or null to edit that one live.
    /// The tool deletes the shadow when the drag ends.
    virtual IElement* CreateElementShadow(const IUiView* pView, const ElementId& id) = 0;
    /// False if the element was not moved.
    virtual bool ModifyElement(const IUiView* pView, const ElementId& id, const Vector3d& origin,
                               const Vector3d& displacement) = 0;
    virtual bool ModifyGripPoint(const IUiView* pView, const ElementId& handleId, const Vector3d& origin,
                                 const Vector3d& displacement) = 0;
    /// Runs inside the move's transaction, before the commit. `pLastSnap` may be null.
    virtual bool ProcessPostModify(const IUiView* pView, const std::vector<ElementId>& movedIds,
                                   const ISnapCandidates* pLastSnap) = 0;
    // The modify tool never calls these two: it handles the keys itself.
    virtual bool OnKeyDown(IUiView* pView, int key) = 0;
    virtual bool OnKeyUp(IUiView* pView, int key) = 0;
    /// Empty for no menu.
    virtual OwnerPtr<IMenuItemContainerDefinition> PrepareContextMenu(IUiView* pView) = 0;
    /// True if handled.
    virtual bool OnLButtonDoubleClick(IUiView* pView, const Vector3d& pos, const ElementId& id) = 0;
    virtual void OnSelectionChanged(IDocument* pDoc) = 0;
};

class VEXA_EXPORT ActionModifyDefaultBehavior : public IActionModifyBehavior {
public:
    bool ProcessPostModify(const IUiView*, const std::vector<ElementId>&, const ISnapCandidates*) override
    {
        return true;
    }
    bool OnKeyDown(IUiView*, int) override { return false; }
    bool OnKeyUp(IUiView*, int) override { return false; }
};

} // namespace vexa
