/*
 * Gives actions their helpers for ending themselves, reading held buttons, prompting and
 * redrawing. The prompt, the cursor shape and the button state live in the object that
 * ThePlatform() returns, so running actions share them. Ending an action goes through the action
 * stack, which owns it.
 */
#include "Platform.h"

using namespace standin;

namespace vexa {

std::wstring ActionBase::GetPromptMessage() const
{
    return L"Ready";
}

IDocument* ActionBase::GetDoc() const
{
    return m_pUiDoc ? Offer(Service::ActionDocument, &static_cast<UiDocument*>(m_pUiDoc)->model) : nullptr;
}

// Only records the status. The action object lives on until the outermost dispatch ends, so a
// handler may still use its members after this call.
void ActionBase::MarkFinishStatus(FinishStatus status)
{
    ThePlatform().actions.MarkFinished(*this, status);
}

// Outside a dispatch, the action is destroyed before this returns, so the caller must not touch
// its members afterwards.
void ActionBase::KillMe()
{
    ThePlatform().actions.Cancel(*this);
}

bool ActionBase::IsCtrlKeyPressed() const
{
    return ThePlatform().input.IsDown(Button::Ctrl);
}

bool ActionBase::IsShiftKeyPressed() const
{
    return ThePlatform().input.IsDown(Button::Shift);
}

bool ActionBase::IsMButtonPressed() const
{
    return ThePlatform().input.IsDown(Button::Middle);
}

bool ActionBase::IsReturnKeyNeedCanceled() const
{
    return ThePlatform().settings.doesReturnKeyCancel;
}

bool ActionBase::ProjectPositionOnWorkPlane(const IUiView* pView, const Vector3d& pos, Vector3d& projected) const
{
    if (!pView || !IsAvailable(Service::WorkPlane))
        return false;

    const auto& view = static_cast<const View&>(*pView);
    const std::optional<Vector3d> pierced = view.workPlane.Pierce(pos, view.viewpoint.direction);
    // A view direction parallel to the work plane gives no point, and the caller's value is then
    // kept.
    projected = pierced.value_or(projected);
    return pierced.has_value();
}

void ActionBase::UpdateView() const
{
    ++ThePlatform().screen.redrawCount;
}

void ActionBase::CleanupTempGraphicsShape()
{
    ThePlatform().screen.ClearSnapDisplay(); // The only temporary graphics that the stand-in has.
}

void ActionBase::SetCursorType(CursorType type)
{
    ThePlatform().screen.cursor = type;
}

CursorType ActionBase::GetCursorType() const
{
    return ThePlatform().screen.cursor;
}

void ActionBase::SetPromptMessage(const std::wstring& message)
{
    ThePlatform().actions.ShowPrompt(message);
}

} // namespace vexa
