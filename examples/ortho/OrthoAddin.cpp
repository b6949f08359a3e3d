// An add-in built on QuarnUiPlatform: its tool drags elements only along the axes, and columns move in grid steps.
// Grips are not constrained.
#include "Commands/LornCommandBase.h"
#include "ElementMove/ElementTransformationHandler.h"
#include "PickModify/LornActionModify.h"
#include "PickModify/LornModifyElementsBehavior.h"

using namespace vexa;

namespace {

// Both the constructor of OrthoCommand and UnInitializeAddin use this id, so the command is
// removed under the id it was built with.
constexpr const wchar_t* kCommandId = L"orthoModifyCmd";
constexpr double kGridSpacing = 500;

/// Rounds every move of a column to the grid, whichever tool makes it.
class ColumnHandler : public tesk::ElementTransformationHandler {
    bool Match(const IElement* pElement) const override
    {
        // A null element or one without basic information is no match, and the name must equal
        // "column" exactly, case included.
        const IElementBasicInformation* pInformation = pElement ? pElement->GetBasicInformation() : nullptr;
        return pInformation && pInformation->GetName() == L"column";
    }

    bool Translate(IElement* pElement, const tesk::ElementTransformationContext& context) override
    {
        // Measures the move in grid steps. A move of (740, 260, 100) gives (1.48, 0.52, 0.2),
        // which rounds to (1, 1, 0.2) and becomes (500, 500, 100). Z is left unrounded. The move
        // is rounded, not the position, so a column that starts off the grid keeps its offset.
        const Vector3d steps = context.moveContext.GetMove() / kGridSpacing;
        const Vector3d move = Vector3d(std::round(steps.X()), std::round(steps.Y()), steps.Z()) * kGridSpacing;
        const auto opRounded =
            IElementMoveContext::CreateElementMoveContext(pElement->GetDocument(), {pElement->GetElementId()}, move);
        // The base class is named because a plain Translate would call this override again without
        // end. opRounded keeps the new move context alive during the call.
        return ElementTransformationHandler::Translate(pElement, tesk::ElementTransformationContext(*opRounded));
    }
};

/// Keeps only the longer side of an element's drag.
class OrthoBehavior : public LornModifyElementsBehavior {
    bool ModifyElement(const IUiView* pView, const ElementId& id, const Vector3d& origin, const Vector3d& by) override
    {
        // Compares lengths without sign and drops Z: (300, -800, 50) becomes (0, -800, 0). Equal
        // sides keep Y.
        const Vector3d ortho = std::abs(by.X()) > std::abs(by.Y()) ? Vector3d(by.X(), 0, 0) : Vector3d(0, by.Y(), 0);
        return LornModifyElementsBehavior::ModifyElement(pView, id, origin, ortho);
    }
};

class OrthoCommand : public LornCommandBase {
public:
    OrthoCommand() : LornCommandBase(kCommandId, false) {}

    bool IsEnabled() const override { return GetCurDocument() != nullptr; }

    OwnerPtr<IAction> ExecuteCommand(const CommandParameters&) override
    {
        auto opTool = WrapInOwnerPtr(new LornActionModify);
        opTool->SetModifyElementsBehavior(WrapInOwnerPtr(new OrthoBehavior));
        // The converting move of OwnerPtr carries along the deleter made for LornActionModify.
        return opTool;
    }
};

} // namespace

extern "C" {

VEXA_EXPORT void InitializeAddin()
{
    tesk::ElementTransformationHandlerManager::GetInstance()->Register(WrapInOwnerPtr(new ColumnHandler));
    ICommandManager::Get()->RegisterCommand(L"OrthoAddin", WrapInOwnerPtr(new OrthoCommand));
}

VEXA_EXPORT void UnInitializeAddin()
{
    ICommandManager::Get()->UnRegisterCommand(kCommandId);
}

// Must stay although it does nothing: AddinLibrary looks the name up and throws if it is absent.
VEXA_EXPORT void OnMouseMoveEvent(void*, void*) {}

} // extern "C"
