// The keys: the cursor shows what Ctrl and Shift would do, Tab tries the next snap, Esc and Delete end a drag.
#include "Common/DebugWarn.h"
#include "PickModify/LornActionModify.h"

namespace vexa {

bool LornActionModify::OnKeyDown(IUiView* pView, int key)
{
    WARN_AND_RETURN_UNLESS(pView, false, L"无效参数pCurrentView");

    if (IsCtrlKeyPressed())
        SetCursorType(CursorType::AddToSelection);
    else if (IsShiftKeyPressed())
        SetCursorType(CursorType::RemoveFromSelection);

    if (IsCancelKey(key) || key == KeyCode::kDelete)
        CallOffDrag();

    if (LornPickActionBase::OnKeyDown(pView, key))
        return true;
    return key == KeyCode::kTab && StepToNextSnap(pView);
}

bool LornActionModify::OnKeyUp(IUiView* pView, int key)
{
    const CursorType cursor = GetCursorType();
    if (cursor == CursorType::AddToSelection || cursor == CursorType::RemoveFromSelection)
        SetCursorType(CursorType::Arrow);
    return ActionBase::OnKeyUp(pView, key);
}

} // namespace vexa
