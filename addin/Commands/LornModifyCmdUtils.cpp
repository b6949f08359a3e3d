/*
 * Sets the default command in two places, since neither covers the other: the manager's setting
 * serves views opened later, while the views already open are told one by one.
 */
#include "Commands/LornModifyCmdUtils.h"

#include "Common/DebugWarn.h"
#include "vexa/MainWindow.h"
#include "vexa/View.h"

namespace vexa {
namespace {

void SetDefaultOfAllViews(const IUiDocument* pUiDoc, const std::wstring& commandId)
{
    // A null document is warned about and passed over, like a null view below. The others still
    // get the command, and the caller still answers true.
    WARN_AND_RETURN_UNLESS(pUiDoc, NOTHING, L"pUiDocument为空");

    for (IUiView* pView : pUiDoc->GetAllUiViews()) {
        if (pView)
            pView->SetDefaultActionCommand(commandId);
        else
            DEBUG_WARN(L"pUiView为空");
    }
}

} // namespace

LornModifyCmdUtils& LornModifyCmdUtils::operator=(const LornModifyCmdUtils&) = default;
LornModifyCmdUtils& LornModifyCmdUtils::operator=(LornModifyCmdUtils&&) noexcept = default;

bool LornModifyCmdUtils::SetUiViewDefaultActionCommand(const std::wstring& commandId)
{
    WARN_AND_RETURN_UNLESS(IMainWindow::GetMainWindow(), false, L"pMainWindow为空");
    IUiDocumentViewManager* pManager = IUiDocumentViewManager::Get();
    WARN_AND_RETURN_UNLESS(pManager, false, L"pUiDocumentViewManager为空");

    pManager->SetDefaultActionCommand(commandId);
    for (const IUiDocument* pUiDoc : pManager->GetAllUiDocuments())
        SetDefaultOfAllViews(pUiDoc, commandId);
    return true;
}

} // namespace vexa
