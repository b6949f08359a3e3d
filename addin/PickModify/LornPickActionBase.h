#pragma once

#include "Common/Export.h"
#include "vexa/Action.h"
#include "vexa/Graphics.h"
#include "vexa/Pick.h"
#include "vexa/Transaction.h"

#include <optional>

namespace vexa {

/// Selects elements: pre-highlights what is under the cursor, and picks by click or by rectangle.
/// Ctrl adds to the selection, Shift removes from it, both together toggle. It runs by itself or as a base class.
class QUARN_UI_EXPORT LornPickActionBase : public ActionBase {
public:
    LornPickActionBase();
    LornPickActionBase(const LornPickActionBase&) = delete;
    LornPickActionBase& operator=(const LornPickActionBase&) = delete;
    ~LornPickActionBase() override;

    void InitAction(IUiView* pView) override;
    /// True if the press landed on something that can be selected.
    bool OnLButtonDown(IUiView* pView, const Vector3d& pos) override;
    /// False if a rectangle could not be finished.
    bool OnLButtonUp(IUiView* pView, const Vector3d& pos) override;
    bool OnLButtonDoubleClick(IUiView* pView, const Vector3d& pos) override;
    bool OnMovePoint(IUiView* pView, const Vector3d& pos) override;
    bool OnKeyDown(IUiView* pView, int key) override;
    void OnChildActionFinished(FinishStatus status) override;
    std::wstring GetPromptMessage() const override;

    // The action owns these three. A setter ignores an empty pointer; only the filter starts out null.
    IPickFilter* GetPickFilter();
    IPickTarget* GetPickTarget();
    IPickEvent* GetPickPostProcessEvent() const;
    void SetPickFilter(OwnerPtr<IPickFilter> opFilter);
    void SetPickTarget(OwnerPtr<IPickTarget> opTarget);
    void SetPickPostProcessEvent(OwnerPtr<IPickEvent> opEvent);

    /// Negative for the view's own tolerance.
    int GetPickPixelTolerance();
    void SetPickPixelTolerance(int pixels);

    /// For derived actions that drag; this one never does.
    bool IsAllowedMove() const;
    void SetIsAllowedMove(bool isAllowed);
    bool IsPickingHighlightOnlyGraphicsNodeAllowed() const;
    void SetIsPickingHighlightOnlyGraphicsNodeAllowed(bool isAllowed);
    bool IsSelectByFaceInteriorEnabled() const;
    void SetSelectByFaceInteriorEnabled(bool isEnabled);

protected:
    /// Values of m_mouseState. kDragMoving is added to the current value; the others replace it.
    enum MouseState { kIdle = 0, kLeftButtonHeld = 1, kReleased = 2, kDragMoving = 4, kDoubleClicked = 8 };

    void ActionCancelled() override;

    /// Follows every change that the user makes to the selection.
    virtual void OnSelectionChanged();
    // These two add, remove, toggle or replace, as Ctrl and Shift say.
    virtual void AddToSelection(IDocument* pDoc, const IGraphicsNodeReference& reference);
    virtual void AddToSelectionGroup(IDocument* pDoc, ReferenceSet& group);
    virtual void ClearSelection(IDocument* pDoc);
    virtual bool IsSelectionEmpty();

    /// Picks at `pos` and pre-highlights the best candidate. True if that called for a redraw.
    bool UpdateCandidates(IUiView* pView, const Vector3d& pos);
    /// Picks at `pos` unless the candidates are known to be what lies there. Whatever acts on them calls this first.
    void RenewStaleCandidates(IUiView* pView, const Vector3d& pos);
    /// The same for an event without a position. While the left button is held, the candidates stay those of its press.
    void RenewStaleCandidates(IUiView* pView);
    /// For when the drawing may change under a resting cursor.
    void MarkCandidatesStale();
    /// Makes the highlights a copy of the selection.
    void UpdateHighlightOnlySelection();
    /// Grips, handles and the like: they are pressed, but not selected.
    bool IsAuxiliaryElement(IDocument* pDoc, const ElementId& id);
    /// Erases the live rectangle, if one is showing, without selecting anything.
    void AbandonSelectRectangle();

    bool IsLeftButtonHeld() const;
    bool IsModifierHeld() const;
    bool IsCancelKey(int key) const;
    bool IsTransactionStarted() const;
    void RollBackStartedTransaction();

    int m_mouseState = kIdle;
    Vector3d m_downPosOnWorkPlane;
    /// The auxiliary element under the current press, if any.
    ElementId m_auxiliaryElementId;
    int m_pickPixelTolerance = -1;
    OwnerPtr<IPickTarget> m_opPickTarget;
    OwnerPtr<IPickFilter> m_opPickFilter;
    /// Opened by derived actions; Esc rolls it back.
    OwnerPtr<IUserTransaction> m_opUserTransaction;
    Vector3d m_mouseDownPos;
    /// The element that shows the live rectangle. It is made once, and emptied between drags.
    ElementId m_rectangleSelectID;
    OwnerPtr<IPickEvent> m_opPickPostProcessEvent;
    bool m_isSelectByFaceInteriorEnabled = true;
    bool m_isAllowedMove = true;
    bool m_isPickingHighlightOnlyGraphicsNodeAllowed = false;
    /// Whether the next child action is the deletion, which finishes without taking the mouse.
    bool m_isDeleting = false;

private:
    // PickActionHover.cpp
    void ChooseCandidate(const ReferenceVector& references);
    bool IsPickVisible();
    void WorldToScreen(IUiView* pView, const Vector3d& pos, Vector2d& screenPos);
    Vector2d PixelsFromPress(IUiView* pView, const Vector3d& pos);

    // PickActionSelection.cpp
    bool PressCandidate(IUiView& view, IDocument& doc);
    bool IsCanBeSelect(IDocument* pDoc, const IGraphicsNodeReference& reference);
    void ApplyGroupByModifiers(IDocument* pDoc, const ReferenceSet& group);

    // PickActionKeys.cpp
    void CycleCandidates();
    bool CancelEditAndSelection(IUiView* pView);

    // PickActionRectangle.cpp
    bool IsRectangleGesture();
    bool SelectByRectangle(IUiView& view, IDocument& doc, const Vector3d& pos, bool rightToLeft);
    OwnerPtr<IPickResult> PickInRectangle(IUiView& view, IDocument& doc, const Vector3d& pos, bool rightToLeft);
    ReferenceSet SelectableReferences(IDocument& doc, ReferenceVector& picked);

    // PickActionRectangleDrawing.cpp
    OwnerPtr<IGraphicsElementShape> CreatSelectRectangleGrep(const IUiView* pView, const Vector3d& pos) const;
    void DrawSelectRectangle(IUiView* pView, const Vector3d& pos, bool leftToRight);
    bool EraseSelectRectangle(IDocument& doc);

    // PickActionReplay.cpp
    void DrawSelectRectangleInReplay(IUiView* pView, const Vector3d& pos, bool rightToLeft) const;

    // PickActionPrompt.cpp
    std::wstring DisplayElementTriangleNumberOnStatusBar() const;

    /// Where the candidates were picked, if that is known.
    std::optional<Vector3d> m_lastPickPos;
    /// Where the cursor is, if the candidates may not be what lies there.
    std::optional<Vector3d> m_duePickPos;
};

} // namespace vexa
