#pragma once

#include "vexa/Action.h"

#include <bitset>
#include <functional>

namespace standin {

class View;

/// Whatever can be held down.
enum class Button { Left, Right, Middle, Ctrl, Shift };

/// The mouse and the keyboard. Events go to the top action in the current view; if there is none, the view's
/// default command is run first. Each answers whether the action handled it. Any order is valid.
class VEXA_EXPORT Input {
public:
    /// The cursor stops at the edge of the model space.
    bool MoveTo(const vexa::Vector3d& position);
    bool Press(Button button);
    bool Release(Button button);
    bool DoubleClick();
    /// The key goes down and up. An Esc that is not handled cancels the action, unless that is the view's default.
    bool Type(int key);
    /// True if a menu opened.
    bool OpenMenu();
    /// Cancels the actions that cannot go on in the other view.
    void SwitchTo(View& view);

    bool IsDown(Button button) const { return m_down[static_cast<size_t>(button)]; }

private:
    bool Deliver(const std::function<bool(vexa::IAction&, View&)>& handler);

    vexa::Vector3d m_cursor;
    std::bitset<5> m_down;
};

} // namespace standin
