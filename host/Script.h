#pragma once

#include "Actions/Input.h"

#include <string>
#include <vector>

namespace host {

struct Event {
    enum class Verb { Move, Press, Release, DoubleClick, Key, Menu, Show };

    Verb verb = Verb::Show;
    vexa::Vector3d position;
    standin::Button button = standin::Button::Left;
    int key = 0;
    /// The line's words, without its comment.
    std::string text;
};

/// Reads a whole file of events; "-" is standard input. Throws std::runtime_error, naming the file and the line,
/// at the first thing that is wrong.
std::vector<Event> ReadScript(const std::string& path);

} // namespace host
