#pragma once

#include "Common/Export.h"

#include <string>

namespace vexa {

class QUARN_UI_EXPORT LornModifyCmdUtils {
public:
    LornModifyCmdUtils& operator=(const LornModifyCmdUtils&);
    LornModifyCmdUtils& operator=(LornModifyCmdUtils&&) noexcept;

    /// Makes a command the default action of the document-view manager and of every open view, without running
    /// it. False, with nothing set, if the main window or the manager is missing.
    static bool SetUiViewDefaultActionCommand(const std::wstring& commandId);
};

} // namespace vexa
