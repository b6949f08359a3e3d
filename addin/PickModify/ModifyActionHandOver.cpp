// Elements that answer a press with a command of their own instead of being dragged.
#include "Common/DebugWarn.h"
#include "PickModify/LornActionModify.h"
#include "PickModify/ToolHelpers.h"
#include "quarn/ShapeHandlePanel.h"
#include "vexa/CommandBehavior.h"
#include "vexa/ElementKinds.h"

namespace vexa {
namespace {

/// A locator handle is named after the command it runs.
bool IsLocatorCommand(const std::wstring& name)
{
    return name == L"zuLocatorRotateCmd" || name == L"zuLocatorLinearMoveCmd";
}

// False lets OnLButtonDown go on to arm a drag. A behaviour that names a press command runs it and
// ends the matter. A panel is only told of the press and stays draggable, and TellHandleOfRelease
// sends it the matching release.
bool HandOverShapeHandle(const IElementShapeHandle& handle, const Vector3d& pos)
{
    IElementShapeHandleBehavior* pBehavior = handle.GetShapeHandleBehavior();
    if (!pBehavior)
        return false;

    std::wstring commandId;
    CommandParameters parameters;
    if (pBehavior->GetPressCommand(0, commandId, parameters)) {
        RunCommandAt(commandId, std::move(parameters), pos);
        return true;
    }

    if (auto* pPanel = dynamic_cast<quarn::IElementShapeHandlePanel*>(pBehavior))
        pPanel->OnHandlePressed();
    return false;
}

bool HandOverInstance(const IInstance& instance, const Vector3d& posOnWorkPlane)
{
    const ICommandBehavior* pCommands = instance.GetCommandBehavior();
    WARN_AND_RETURN_UNLESS(pCommands, false, L"获取ICommandBehavior失败");

    const ICommandData* pData = pCommands->GetCommandData(ICommandBehavior::GetHandleCommandType());
    // An instance with no command for its handle, or with an empty id, remains an ordinary thing
    // to drag.
    if (!pData || pData->GetCommandId().empty())
        return false;

    RunCommandAt(pData->GetCommandId(), pData->GetCommandParameters(), posOnWorkPlane);
    return true;
}

} // namespace

// Needs m_hasHold and m_moveElementIds to be up to date, so OnLButtonDown sets both first. On true
// it ends the drag and picks afresh, on false it calls ArmDrag.
bool LornActionModify::HandledByOtherAction(IDocument* pDoc, const Vector3d& pos)
{
    // With two elements there is no single one to ask, and with Ctrl or Shift the press is about
    // the selection.
    if (m_moveElementIds.size() != 1 || IsModifierHeld())
        return false;

    const IElement* pElement = pDoc->GetElement(m_moveElementIds.front());
    if (!pElement)
        return true; // There is nothing left to drag.
    const IElementBasicInformation* pInformation = pElement->GetBasicInformation();
    WARN_AND_RETURN_UNLESS(pInformation, false, L"pBasicInformation为空");

    if (const std::wstring name = pInformation->GetName(); IsLocatorCommand(name)) {
        RunCommandAt(name, {{L"ElementId", CommandParameterValue(pElement->GetElementId().AsInt64())}}, pos);
        return true;
    }
    if (const auto* pHandle = quick_cast<IElementShapeHandle>(pElement))
        return HandOverShapeHandle(*pHandle, pos);
    // A lone selected instance may not be what was pressed, hence m_hasHold. It also guarantees
    // that m_downPosOnWorkPlane was projected for this very press.
    if (const auto* pInstance = quick_cast<IInstance>(pElement))
        return m_hasHold && HandOverInstance(*pInstance, m_downPosOnWorkPlane);
    return false;
}

} // namespace vexa
