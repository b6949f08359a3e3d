#pragma once

#include "Common/Export.h"

#include <string>

namespace vexa {

class QUARN_UI_EXPORT LornModifyCmdUtils {
public:
    LornModifyCmdUtils& operator=(const LornModifyCmdUtils&);
    LornModifyCmdUtils& operator=(LornModifyCmdUtils&&) noexcept;

    /// From now on all views, those opened later included, fall back to this command. It is not run here.
    /// False, with nothing set, if the main window or the view manager is missing.
    static bool SetUiViewDefaultActionCommand(const std::wstring& commandId);
};

} // namespace vexa
