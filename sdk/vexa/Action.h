#pragma once

#include "vexa/Menu.h"
#include "vexa/Snap.h"
#include "vexa/View.h"

namespace vexa {

namespace KeyCode {
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kShift = 16;
constexpr int kControl = 17;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kDelete = 46;
} // namespace KeyCode

enum class CursorType { Arrow = 0, RemoveFromSelection = 19, AddToSelection = 20 };

/// How an action ended. With the last two it takes the action beneath it along, in place of a context menu.
enum class FinishStatus { Refused = 0, Done = 1, Cancelled = 2, DoneByRightClick = 3, CancelledByRightClick = 4 };

/// Receives the input of a view. The framework owns it, and never destroys it while one of its handlers runs.
/// Positions are model coordinates; a bool result says whether the event was handled.
class VEXA_EXPORT IAction {
public:
    virtual ~IAction() = default;

    virtual void InitAction(IUiView* pView) = 0;
    virtual void ActionCancelled() = 0;
    virtual const IObject* GetActionOutput() const = 0;
    virtual bool OnLButtonDown(IUiView* pView, const Vector3d& pos) = 0;
    virtual bool OnLButtonUp(IUiView* pView, const Vector3d& pos) = 0;
    virtual bool OnLButtonDoubleClick(IUiView* pView, const Vector3d& pos) = 0;
    virtual bool OnRButtonDown(IUiView* pView, const Vector3d& pos) = 0;
    virtual bool OnRButtonUp(IUiView* pView, const Vector3d& pos) = 0;
    virtual bool OnMovePoint(IUiView* pView, const Vector3d& pos) = 0;
    virtual bool OnKeyDown(IUiView* pView, int key) = 0;
    virtual bool OnKeyUp(IUiView* pView, int key) = 0;
    virtual bool OnReceiveViewInputData(IUiView* pView, const std::wstring& input) = 0;
    virtual bool OnCommand(const std::wstring& commandId) = 0;
    /// An action that answers false cannot go on in the new view and is cancelled.
    virtual bool OnViewSwitched(IUiView* pView) = 0;
    virtual bool PreviewViewSwitched() = 0;
    virtual void OnChildActionFinished(FinishStatus status) = 0;
    virtual std::wstring GetCursorPath() const = 0;
    virtual std::wstring GetMouseTooltipMessage() const = 0;
    /// Empty for no menu.
    virtual OwnerPtr<IMenuItemContainerDefinition> PrepareContextMenu(IUiView* pView) = 0;
    virtual std::wstring GetPromptMessage() const = 0;
    virtual Intervald GetValidRangeOfLength() const = 0;
    virtual Intervald GetValidRangeOfAngle() const = 0;
    virtual bool PreviewKeyEvent(IUiView* pView, int key) = 0;
    virtual bool PreviewMouseEvent(IUiView* pView, const Vector3d& pos) = 0;
    /// Tells the top action of a command that is about to run, unless a handler runs it.
    virtual bool PreviewCommand(const std::wstring& commandId) = 0;
    virtual void SetCommandId(const std::wstring& commandId) = 0;
    virtual std::wstring GetCommandId() const = 0;
    virtual void OnMoveCallback(IUiView* pView, const Vector3d& pos) = 0;
    virtual void SetUiDocument(IUiDocument* pUiDoc) = 0;
};

/// Handles no event, and gives derived actions access to the framework.
class VEXA_EXPORT ActionBase : public IAction {
public:
    void ActionCancelled() override { MarkFinishStatus(FinishStatus::Cancelled); }
    const IObject* GetActionOutput() const override { return nullptr; }
    bool OnLButtonDown(IUiView*, const Vector3d&) override { return false; }
    bool OnLButtonUp(IUiView*, const Vector3d&) override { return false; }
    bool OnLButtonDoubleClick(IUiView*, const Vector3d&) override { return false; }
    bool OnRButtonDown(IUiView*, const Vector3d&) override { return false; }
    bool OnRButtonUp(IUiView*, const Vector3d&) override { return false; }
    bool OnMovePoint(IUiView*, const Vector3d&) override { return false; }
    bool OnKeyDown(IUiView*, int) override { return false; }
    bool OnKeyUp(IUiView*, int) override { return false; }
    bool OnReceiveViewInputData(IUiView*, const std::wstring&) override { return false; }
    bool OnCommand(const std::wstring&) override { return false; }
    bool OnViewSwitched(IUiView*) override { return false; }
    bool PreviewViewSwitched() override { return false; }
    void OnChildActionFinished(FinishStatus status) override { m_childFinishReason = status; }
    std::wstring GetCursorPath() const override { return {}; }
    std::wstring GetMouseTooltipMessage() const override { return {}; }
    OwnerPtr<IMenuItemContainerDefinition> PrepareContextMenu(IUiView*) override { return nullptr; }
    std::wstring GetPromptMessage() const override;
    Intervald GetValidRangeOfLength() const override { return {0, Constants::MAX_MODEL_SPACE_SIZE}; }
    Intervald GetValidRangeOfAngle() const override { return {0, 360}; }
    bool PreviewKeyEvent(IUiView*, int) override { return false; }
    bool PreviewMouseEvent(IUiView*, const Vector3d&) override { return false; }
    bool PreviewCommand(const std::wstring&) override { return false; }
    void SetCommandId(const std::wstring& commandId) override { m_commandId = commandId; }
    std::wstring GetCommandId() const override { return m_commandId; }
    void OnMoveCallback(IUiView*, const Vector3d&) override {}
    void SetUiDocument(IUiDocument* pUiDoc) override { m_pUiDoc = pUiDoc; }

protected:
    /// The document the action was started in, from InitAction through the destructor. May be null.
    IDocument* GetDoc() const;

    /// Ends the action. Marking it again is harmless.
    void MarkFinishStatus(FinishStatus status);
    /// Has the framework cancel the action.
    void KillMe();
    /// How the last action that ran on top of this one ended.
    FinishStatus GetChildFinishReson() const { return m_childFinishReason; }

    bool IsCtrlKeyPressed() const;
    bool IsShiftKeyPressed() const;
    bool IsMButtonPressed() const;
    /// Whether Enter and Space stand for Esc.
    bool IsReturnKeyNeedCanceled() const;
    /// False, with `projected` untouched, without a view or if its line of sight meets no work plane.
    bool ProjectPositionOnWorkPlane(const IUiView* pView, const Vector3d& pos, Vector3d& projected) const;

    void UpdateView() const;
    void CleanupTempGraphicsShape();
    void SetCursorType(CursorType type);
    CursorType GetCursorType() const;
    void SetPromptMessage(const std::wstring& message);

    void SetSnapCandidatesPreprocessor(OwnerPtr<ISnapCandidatesPreprocessor> opPreprocessor)
    {
        m_opSnapPreprocessor = std::move(opPreprocessor);
    }
    /// Null until one has been set.
    ISnapCandidatesPreprocessor* GetSnapCandidatesPreprocessor() const { return m_opSnapPreprocessor.Get(); }

private:
    std::wstring m_commandId;
    IUiDocument* m_pUiDoc = nullptr;
    FinishStatus m_childFinishReason = FinishStatus::Done;
    OwnerPtr<ISnapCandidatesPreprocessor> m_opSnapPreprocessor;
};

} // namespace vexa
