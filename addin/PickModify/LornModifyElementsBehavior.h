#pragma once

#include "Common/Export.h"
#include "vexa/ModifyBehavior.h"

namespace vexa {

/// What the modify action does unless it is given another behaviour: it edits live, through LornMoveUtils.
/// Without a view or its document, each operation gives a debug warning and answers false, null or empty.
class QUARN_UI_EXPORT LornModifyElementsBehavior : public ActionModifyDefaultBehavior {
public:
    LornModifyElementsBehavior();
    LornModifyElementsBehavior(const LornModifyElementsBehavior&);
    LornModifyElementsBehavior(LornModifyElementsBehavior&&) noexcept;
    LornModifyElementsBehavior& operator=(const LornModifyElementsBehavior&);
    LornModifyElementsBehavior& operator=(LornModifyElementsBehavior&&) noexcept;
    ~LornModifyElementsBehavior() override;

    /// Always null.
    IElement* CreateElementShadow(const IUiView* pView, const ElementId& id) override;

    /// False for an element that is missing, is not movable, or is excluded from ordinary moves.
    bool ModifyElement(const IUiView* pView, const ElementId& id, const Vector3d& origin,
                       const Vector3d& displacement) override;

    /// False if the id names no shape handle, or the handle or its master is not movable.
    bool ModifyGripPoint(const IUiView* pView, const ElementId& handleId, const Vector3d& origin,
                         const Vector3d& displacement) override;

    /// The menu of the element under the cursor or, failing that, of the selection. The caller owns it.
    OwnerPtr<IMenuItemContainerDefinition> PrepareContextMenu(IUiView* pView) override;

    /// Tells the product core, then runs the element's double-click command. False if it has none.
    bool OnLButtonDoubleClick(IUiView* pView, const Vector3d& pos, const ElementId& id) override;

    /// Shows the ribbon's modify page while something is selected.
    void OnSelectionChanged(IDocument* pDoc) override;
};

} // namespace vexa
