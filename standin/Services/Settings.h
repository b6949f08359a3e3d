#pragma once

#include "vexa/Pick.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace standin {

/// What the user, the product or the installation has chosen.
struct Settings {
    /// Without a value there is no such configuration record.
    std::optional<bool> isInHouseMode = true;
    bool doesReturnKeyCancel = true;
    bool isLocatorOn = false;
    bool isSelectingSectionBox = false;
    std::set<std::wstring> debugSwitchesOn;
    /// From module name and text to the translation.
    std::map<std::pair<std::wstring, std::wstring>, std::wstring> translations;
    vexa::IElementCanBePickedInModifyAction* pPickVeto = nullptr;
};

} // namespace standin
