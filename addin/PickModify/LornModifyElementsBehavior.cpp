/*
 * Supplies the modify tool's default answers to a drag, a context menu, a double click and a
 * change of selection. The two drag methods look the element up by id, check that it may be moved,
 * and pass the displacement to the move utilities. They start and commit no transaction, so that
 * is up to the caller. The menu and the ribbon page are chosen from the application-wide
 * selection, and the menu also from what is hovered.
 */
#include "PickModify/LornModifyElementsBehavior.h"

#include "Commands/KxMessage.h"
#include "Common/DebugWarn.h"
#include "ElementMove/LornMoveUtils.h"
#include "PickModify/RibbonActivationHelper.h"
#include "PickModify/ToolHelpers.h"
#include "vexa/CommandBehavior.h"
#include "vexa/Selection.h"

#include <tuple>

namespace vexa {
namespace {

// The warning is raised here, so callers need only test the result for null.
const IDocument* RequireDocument(const IUiView* pView)
{
    WARN_AND_RETURN_UNLESS(pView, nullptr, L"pCurrentView为空");
    const IDocument* pDoc = DocumentOf(pView);
    WARN_AND_RETURN_UNLESS(pDoc, nullptr, L"pDoc为空");
    return pDoc;
}

// An element without a status counts as fixed.
bool IsMovable(const IElement& element)
{
    const IElementStatus* pStatus = element.GetStatus();
    WARN_AND_RETURN_UNLESS(pStatus, false, L"pStatus为空");
    return pStatus->IsMovable();
}

MenuItems ChooseMenuItems(const IDocument& doc)
{
    ICustomizeShortcutMenuManager* pMenus = ICustomizeShortcutMenuManager::Get();
    // The configuration is set before any items are requested from the manager.
    pMenus->SetConfiguration(L"shortcutMenu_config");

    // A single hovered element outranks the selection: with three elements selected and one
    // hovered, the menu is the hovered one's. With none or two hovered, the selection decides.
    if (const ReferenceVector& hovered = HoveredReferences(); hovered.size() == 1)
        return pMenus->GetElementMenuItems(doc.GetElement(hovered.front()->GetElementId()));
    return ISelection::Get()->IsEmpty() ? pMenus->GetEmptySelectionMenuItems() : pMenus->GetSelectionMenuItems();
}

/// Empty if there is none.
std::wstring DoubleClickCommandId(const IElement* pElement)
{
    // A missing element, command behaviour or command data all end in the same empty id, which the
    // caller reads as no command.
    const ICommandBehavior* pCommands = pElement ? pElement->GetCommandBehavior() : nullptr;
    const ICommandData* pData =
        pCommands ? pCommands->GetCommandData(ICommandBehavior::GetDoubleClickCommandType()) : nullptr;
    return pData ? pData->GetCommandId() : std::wstring();
}

} // namespace

LornModifyElementsBehavior::LornModifyElementsBehavior() = default;
LornModifyElementsBehavior::LornModifyElementsBehavior(const LornModifyElementsBehavior&) = default;
LornModifyElementsBehavior::LornModifyElementsBehavior(LornModifyElementsBehavior&&) noexcept = default;
LornModifyElementsBehavior& LornModifyElementsBehavior::operator=(const LornModifyElementsBehavior&) = default;
LornModifyElementsBehavior& LornModifyElementsBehavior::operator=(LornModifyElementsBehavior&&) noexcept = default;
LornModifyElementsBehavior::~LornModifyElementsBehavior() = default;

// The answer is null for every element, so no shadow is offered. The document is looked up only
// for the debug warnings that raises.
IElement* LornModifyElementsBehavior::CreateElementShadow(const IUiView* pView, const ElementId&)
{
    RequireDocument(pView);
    return nullptr;
}

// False means the element was not touched. True means that the move was requested, not that the
// element changed place, because the move utility reports nothing back.
bool LornModifyElementsBehavior::ModifyElement(const IUiView* pView, const ElementId& id, const Vector3d& /*origin*/,
                                               const Vector3d& displacement)
{
    const IDocument* pDoc = RequireDocument(pView);
    IElement* pElement = pDoc ? pDoc->GetElement(id) : nullptr;
    if (!pElement)
        return false;

    const IElementBasicInformation* pInformation = pElement->GetBasicInformation();
    WARN_AND_RETURN_UNLESS(pInformation, false, L"pBasicInformation为空");
    // Either reason is enough to refuse, and the refusal is silent because it is an ordinary
    // outcome of a drag.
    if (pInformation->IsExcludedFromOrdinaryMove() || !IsMovable(*pElement))
        return false;

    const IModelView* pModelView = pView->GetModelView();
    WARN_AND_RETURN_UNLESS(pModelView, false, L"pModelView为空");
    tesk::LornMoveUtils::MoveElement(pElement, displacement, pModelView);
    return true;
}

// What gets translated is the handle element itself. Its master is only asked for permission.
bool LornModifyElementsBehavior::ModifyGripPoint(const IUiView* pView, const ElementId& handleId,
                                                 const Vector3d& /*origin*/, const Vector3d& displacement)
{
    const IDocument* pDoc = RequireDocument(pView);
    IElement* pElement = pDoc ? pDoc->GetElement(handleId) : nullptr;
    if (!pElement)
        return false;

    const IModelView* pModelView = pView->GetModelView();
    WARN_AND_RETURN_UNLESS(pModelView, false, L"pModelView为空");
    const auto* pHandle = quick_cast<IElementShapeHandle>(pElement);
    WARN_AND_RETURN_UNLESS(pHandle, false, L"pShapeHandle为空");

    const IElement* pMaster = pDoc->GetElement(pHandle->GetMasterId());
    // A fixed master pins its grips even if the handle is movable. A master that cannot be found
    // does not block the move, but the handle's own status still counts.
    if ((pMaster && !IsMovable(*pMaster)) || !IsMovable(*pElement))
        return false;

    tesk::LornMoveUtils::MoveElement(pElement, displacement, pModelView);
    return true;
}

OwnerPtr<IMenuItemContainerDefinition> LornModifyElementsBehavior::PrepareContextMenu(IUiView* pView)
{
    WARN_AND_RETURN_UNLESS(pView, nullptr, L"pCurrentView指针无效");
    const IDocument* pDoc = DocumentOf(pView);
    WARN_AND_RETURN_UNLESS(pDoc, nullptr, L"pDoc为空");

    auto opMenu = IMenuItemContainerDefinition::Create(L"_ModifyActionMenu", L"");
    for (auto& opItem : ChooseMenuItems(*pDoc))
        opMenu->AddItem(std::move(opItem));
    return opMenu;
}

bool LornModifyElementsBehavior::OnLButtonDoubleClick(IUiView* pView, const Vector3d& pos, const ElementId& id)
{
    WARN_AND_RETURN_UNLESS(pView, false, L"pCurrentView指针无效");
    const IUiDocument* pUiDoc = pView->GetUiDocument();
    WARN_AND_RETURN_UNLESS(pUiDoc, false, L"pUiDoc指针无效");

    // The tuple holds references to this call's parameters, so a receiver must not keep it after
    // the method returns. The view pointer is passed as a modifiable reference.
    std::tuple<IUiView*&, const Vector3d&, const ElementId&> doubleClick(pView, pos, id);
    // The message goes out for each double click that has a view and a document view, whether or
    // not the element has a command. The element is looked up only afterwards, so the command is
    // chosen from its state after the message.
    SendKxMessage(MSG_ELEMENT_DOUBLE_CLICKED, &doubleClick, nullptr);

    const IDocument* pDoc = pUiDoc->GetDbDocument();
    WARN_AND_RETURN_UNLESS(pDoc, false, L"pDoc指针为空");
    const std::wstring commandId = DoubleClickCommandId(pDoc->GetElement(id));
    // False tells the caller that no command was run, although the message has already been sent.
    if (commandId.empty())
        return false;

    RunCommandAt(commandId, {}, pos);
    return true;
}

void LornModifyElementsBehavior::OnSelectionChanged(IDocument* pDoc)
{
    WARN_AND_RETURN_UNLESS(pDoc, NOTHING, L"pDocument指针无效");
    const std::wstring modifyPageId = pDoc->IsFamilyDocument() ? L"zuFamModifyPage" : L"lornModifyPage";
    IRibbon* pRibbon = FindRibbon();
    // Without a ribbon there is no page to switch, which is not treated as an error.
    if (!pRibbon)
        return;

    IRibbonPage* pActivePage = pRibbon->GetActivePage();
    RibbonActivationHelper& pages = RibbonActivationHelper::GetInstance();
    // An emptied selection asks the helper to go back a page. Otherwise the kind of document
    // decides the modify page: if it is already active, as when a second element is added to the
    // selection, it is only handed to the helper and not activated again.
    if (ISelection::Get()->IsEmpty())
        pages.ActivePreviousPage();
    else if (pActivePage && pActivePage->GetId() == modifyPageId)
        pages.SetPreviousPage(pActivePage);
    else
        pages.ActivePageAndSetPrevious(modifyPageId);
}

} // namespace vexa
