/*
 * Finds what the user is looking at by going from the view manager to the current document or
 * view, and from there to the model view or database document. Each getter hands a null on, so a
 * gap anywhere in the chain reaches the caller as null. The edit-mode check uses the same chain to
 * find the document to ask about.
 */
#include "Commands/LornCommandBase.h"

#include "Common/DebugWarn.h"
#include "dorv/CmdStatusUtils.h"
#include "vexa/EditMode.h"
#include "vexa/MainWindow.h"
#include "vexa/Selection.h"

namespace vexa {
namespace {

const IUiDocumentViewManager* FindViewManager()
{
    // Without a main window the view manager is not even asked for.
    WARN_AND_RETURN_UNLESS(IMainWindow::GetMainWindow(), nullptr, L"主窗口不能为空!");
    return IUiDocumentViewManager::Get();
}

} // namespace

LornCommandBase::LornCommandBase(const std::wstring& commandId, bool hasCommandData)
    : CommandBase(commandId, hasCommandData)
{
}

LornCommandBase::~LornCommandBase() = default;

IUiDocument* LornCommandBase::GetCurrentUIDoc() const
{
    const IUiDocumentViewManager* pManager = FindViewManager();
    return pManager ? pManager->GetCurrentUiDocument() : nullptr;
}

IUiView* LornCommandBase::GetCurrentUIView() const
{
    const IUiDocumentViewManager* pManager = FindViewManager();
    return pManager ? pManager->GetCurrentUiView() : nullptr;
}

IModelView* LornCommandBase::GetCurModelView() const
{
    const IUiView* pView = GetCurrentUIView();
    return pView ? pView->GetModelView() : nullptr;
}

IDocument* LornCommandBase::GetCurDocument() const
{
    const IUiDocument* pUiDoc = GetCurrentUIDoc();
    return pUiDoc ? pUiDoc->GetDbDocument() : nullptr;
}

void LornCommandBase::RunChildCommand(const std::wstring& commandId, const CommandParameters& parameters) const
{
    ICommandManager::Get()->RunCommand(commandId, parameters);
}

bool LornCommandBase::CheckSelectedElementIsInEditMode() const
{
    const ReferenceSet& selected = ISelection::Get()->GetGraphicsNodeReferences();
    // Outside an edit mode, or with nothing selected, no conflict is possible, so no document is
    // needed to answer.
    if (!dorv::CmdStatusUtils::IsInEditMode() || selected.empty())
        return true;

    const IDocument* pDoc = GetCurDocument();
    WARN_AND_RETURN_UNLESS(pDoc, false, L"pDoc为空");
    for (const auto& opReference : selected) {
        const IEditMode* pEditMode = IEditMode::GetTopActiveEditMode(pDoc);
        WARN_AND_RETURN_UNLESS(pEditMode, false, L"pEditMode为空");
        // One match is enough: while element 5 is being edited, selecting 3 and 5 gives false,
        // selecting 3 and 4 gives true.
        if (opReference->GetElementId() == pEditMode->GetEditingElementId())
            return false;
    }
    return true;
}

} // namespace vexa
