/*
 * Takes a pick event apart in On and hands its document and position to Process, which puts a
 * clone of the pick result back into the event. Family documents, and documents without an active
 * edit mode, keep their result untouched.
 */
#include "Commands/ZuPickProfileCurveFirstEventHandler.h"

#include "Common/DebugWarn.h"
#include "vexa/EditMode.h"

using namespace vexa;

ZuPickProfileCurveFirstEventHandler::ZuPickProfileCurveFirstEventHandler() = default;
ZuPickProfileCurveFirstEventHandler::ZuPickProfileCurveFirstEventHandler(const ZuPickProfileCurveFirstEventHandler&) =
    default;
ZuPickProfileCurveFirstEventHandler&
ZuPickProfileCurveFirstEventHandler::operator=(const ZuPickProfileCurveFirstEventHandler&) = default;
ZuPickProfileCurveFirstEventHandler::~ZuPickProfileCurveFirstEventHandler() = default;

void ZuPickProfileCurveFirstEventHandler::On(IPickEventArgs* pArgs)
{
    if (pArgs)
        Process(pArgs->GetDocument(), pArgs, pArgs->GetPosition());
}

void ZuPickProfileCurveFirstEventHandler::Process(IDocument* pDoc, IPickEventArgs* pArgs, const Vector3d&) const
{
    WARN_AND_RETURN_UNLESS(pDoc, NOTHING, L"pDoc为空");
    if (pDoc->IsFamilyDocument() || !IEditMode::GetTopActiveEditMode(pDoc))
        return;

    // Process is public and can be called without going through On, so the event is checked for
    // null here too.
    const IPickResult* pResult = pArgs ? pArgs->GetPickResult() : nullptr;
    WARN_AND_RETURN_UNLESS(pResult, NOTHING, L"pPickResult为空");
    pArgs->SetPickResult(pResult->Clone().Get());
}
