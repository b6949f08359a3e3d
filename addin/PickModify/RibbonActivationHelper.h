#pragma once

#include "vexa/MainWindow.h"

#include <string>

namespace vexa {

/// Null, with a debug warning, if the main window or its ribbon is missing.
IRibbon* FindRibbon();

/// Remembers, for the whole process, the ribbon page to return to when nothing is selected any more.
class RibbonActivationHelper {
public:
    static RibbonActivationHelper& GetInstance();

    // These two are false if the page cannot be shown.
    bool ActivePageAndSetPrevious(const std::wstring& pageId);
    bool ActivePreviousPage();

    /// The page may be null.
    bool SetPreviousPage(IRibbonPage* pPage);

private:
    std::wstring m_previousPageId;
};

} // namespace vexa
