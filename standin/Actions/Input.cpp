/*
 * Turns mouse and keyboard events into calls on the top action. The event methods first update the
 * cursor or the held buttons, then hand a small handler to Deliver, which finds the current view,
 * makes sure that an action runs if it can, and calls the handler inside a dispatch. Switching
 * views takes its own path, because it may have to cancel several actions.
 */
#include "Platform.h"
#include "vexa/Command.h"

using namespace vexa;

namespace standin {
namespace {

double IntoModelSpace(double coordinate)
{
    return std::clamp(coordinate, -Constants::MAX_MODEL_SPACE_SIZE, Constants::MAX_MODEL_SPACE_SIZE);
}

// Valid for Ctrl and Shift only, as any other button would come out as Shift. Press and Release
// sort out the mouse buttons first.
int KeyOf(Button modifier)
{
    return modifier == Button::Ctrl ? KeyCode::kControl : KeyCode::kShift;
}

} // namespace

bool Input::MoveTo(const Vector3d& position)
{
    m_cursor = {IntoModelSpace(position.X()), IntoModelSpace(position.Y()), IntoModelSpace(position.Z())};
    return Deliver([&](IAction& action, View& view) { return action.OnMovePoint(&view, m_cursor); });
}

bool Input::Press(Button button)
{
    // Updated before delivery, so a handler that asks whether Ctrl is down during the Ctrl press
    // gets true. The state changes even if there is no view to deliver to.
    m_down.set(static_cast<size_t>(button));
    return Deliver([&](IAction& action, View& view) {
        if (button == Button::Left)
            return action.OnLButtonDown(&view, m_cursor);
        if (button == Button::Right)
            return action.OnRButtonDown(&view, m_cursor);
        // The middle button reaches no handler and counts as unhandled, yet Deliver still closes
        // the menu and may start the default command.
        return button != Button::Middle && action.OnKeyDown(&view, KeyOf(button));
    });
}

bool Input::Release(Button button)
{
    m_down.reset(static_cast<size_t>(button));
    return Deliver([&](IAction& action, View& view) {
        if (button == Button::Left)
            return action.OnLButtonUp(&view, m_cursor);
        if (button == Button::Right)
            return action.OnRButtonUp(&view, m_cursor);
        return button != Button::Middle && action.OnKeyUp(&view, KeyOf(button));
    });
}

bool Input::DoubleClick()
{
    return Deliver([&](IAction& action, View& view) { return action.OnLButtonDoubleClick(&view, m_cursor); });
}

bool Input::Type(int key)
{
    return Deliver([&](IAction& action, View& view) {
        const bool isHandled = action.OnKeyDown(&view, key);
        // Sent even if the key press ended the action, which is possible because the surrounding
        // dispatch keeps the object alive.
        action.OnKeyUp(&view, key);
        // If the action has already ended itself without reporting the key as handled, Cancel
        // finds nothing running and does no harm.
        if (key == KeyCode::kEscape && !isHandled && action.GetCommandId() != view.defaultCommandId)
            ThePlatform().actions.Cancel(action);
        return isHandled;
    });
}

bool Input::OpenMenu()
{
    return Deliver([](IAction& action, View& view) {
        const auto opMenu = action.PrepareContextMenu(&view);
        if (opMenu)
            ThePlatform().screen.menu = static_cast<const Menu&>(*opMenu);
        return opMenu != nullptr;
    });
}

void Input::SwitchTo(View& view)
{
    ActionStack& actions = ThePlatform().actions;
    // Made current before the actions are asked, so that an action started from one of their
    // callbacks gets the new view.
    ThePlatform().desktop.SetCurrentView(view);
    actions.Dispatch([&] {
        // Stops at the first action that accepts the view; those below it are not asked. Top is
        // read again after each cancellation because the callback may have changed the stack.
        for (IAction* pAction = actions.Top(); pAction && !pAction->OnViewSwitched(&view); pAction = actions.Top())
            actions.Cancel(*pAction);
    });
}

bool Input::Deliver(const std::function<bool(IAction&, View&)>& handler)
{
    Platform& platform = ThePlatform();
    View* pView = platform.desktop.CurrentView();
    if (!pView)
        return false;

    // Any event closes the open menu. This precedes the handler, so that OpenMenu can put up a new
    // one.
    platform.screen.menu.reset();
    if (!platform.actions.Top())
        ICommandManager::Get()->RunCommand(pView->defaultCommandId);

    bool isHandled = false;
    // Asked again because the default command may be unregistered, disabled or return no action;
    // the event is then unhandled.
    if (IAction* pAction = platform.actions.Top())
        platform.actions.Dispatch([&] { isHandled = handler(*pAction, *pView); });
    return isHandled;
}

} // namespace standin
