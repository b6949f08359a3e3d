/*
 * Switches the ribbon to a page and later back to the one shown before. The page is kept as an id,
 * not a pointer, so one that has since been removed is simply not found and the return reports
 * false.
 */
#include "PickModify/RibbonActivationHelper.h"

#include "Common/DebugWarn.h"

namespace vexa {
namespace {

bool ShowPage(IRibbon& ribbon, const std::wstring& pageId)
{
    return ribbon.GetPage(pageId) && ribbon.ActivatePage(pageId);
}

} // namespace

IRibbon* FindRibbon()
{
    IMainWindow* pMainWindow = IMainWindow::GetMainWindow();
    WARN_AND_RETURN_UNLESS(pMainWindow, nullptr, L"pMainWnd为空");
    IRibbon* pRibbon = pMainWindow->GetRibbon();
    WARN_AND_RETURN_UNLESS(pRibbon, nullptr, L"pRibbon为空");
    return pRibbon;
}

RibbonActivationHelper& RibbonActivationHelper::GetInstance()
{
    static RibbonActivationHelper instance;
    return instance;
}

bool RibbonActivationHelper::ActivePageAndSetPrevious(const std::wstring& pageId)
{
    IRibbon* pRibbon = FindRibbon();
    if (!pRibbon)
        return false;

    // Must precede ShowPage, which changes the active page. The old page stays remembered even if
    // the new one cannot be shown.
    SetPreviousPage(pRibbon->GetActivePage());
    return ShowPage(*pRibbon, pageId);
}

bool RibbonActivationHelper::ActivePreviousPage()
{
    IRibbon* pRibbon = FindRibbon();
    return pRibbon && ShowPage(*pRibbon, m_previousPageId);
}

bool RibbonActivationHelper::SetPreviousPage(IRibbonPage* pPage)
{
    m_previousPageId = pPage ? pPage->GetId() : std::wstring();
    return true;
}

} // namespace vexa
