/*
 * Look-ups from a view, a pick or an id to the object behind it, and one way to run a command at a
 * position. Absent objects come back as null or as an empty list, so callers can test the result
 * instead of each step. Nothing is cached: picks, selection and elements are read anew on each
 * call.
 */
#include "PickModify/ToolHelpers.h"

#include "vexa/Command.h"
#include "vexa/Locator.h"
#include "vexa/Selection.h"

namespace vexa {

IDocument* DocumentOf(const IUiView* pView)
{
    const IUiDocument* pUiDoc = pView ? pView->GetUiDocument() : nullptr;
    return pUiDoc ? pUiDoc->GetDbDocument() : nullptr;
}

const ReferenceVector& HoveredReferences()
{
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const ReferenceVector kNone;
    const OwnerPtr<IPick>& opPick = IPickCandidates::Get()->GetCurrentPick();
    return opPick ? opPick->GetGraphicsNodeReferences() : kNone;
}

std::vector<ElementId> SelectedElementIds()
{
    const ReferenceSet& selected = ISelection::Get()->GetGraphicsNodeReferences();
    std::vector<ElementId> ids;
    ids.reserve(selected.size());
    for (const auto& opReference : selected)
        ids.push_back(opReference->GetElementId());
    return ids;
}

IElementShapeHandle* FindShapeHandle(const IDocument& doc, const ElementId& id)
{
    return quick_cast<IElementShapeHandle>(doc.GetElement(id));
}

IElementShapeHandleBehavior* FindShapeHandleBehavior(const IDocument& doc, const ElementId& id)
{
    const IElementShapeHandle* pHandle = FindShapeHandle(doc, id);
    return pHandle ? pHandle->GetShapeHandleBehavior() : nullptr;
}

// A locator has separate handles for moving and rotating, and either counts.
bool IsLocatorHandle(const IDocument& doc, const ElementId& id)
{
    return ElementLocatorUtils::IsElementLocatorMovementHandler(&doc, id) ||
           ElementLocatorUtils::IsElementLocatorRotationHandler(&doc, id);
}

// The parameters are taken by value, so writing the position into them leaves the caller's own set
// unchanged.
void RunCommandAt(const std::wstring& commandId, CommandParameters parameters, const Vector3d& pos)
{
    parameters[L"Vector3d_X"] = CommandParameterValue(pos.X());
    parameters[L"Vector3d_Y"] = CommandParameterValue(pos.Y());
    parameters[L"Vector3d_Z"] = CommandParameterValue(pos.Z());
    ICommandManager::Get()->RunCommand(commandId, parameters);
}

std::wstring ToWString(long long value)
{
    // Unlike a stream, this groups no digits whatever locale the host has set, so journals compare anywhere.
    return std::to_wstring(value);
}

} // namespace vexa
