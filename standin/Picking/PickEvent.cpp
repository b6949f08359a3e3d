/*
 * Passes a pick result through the handlers in the order they were added, so that each sees what
 * the ones before it left.
 */
#include "Picking/PickEvent.h"

using namespace vexa;

namespace standin {
namespace {

class PickEventArgs final : public IPickEventArgs {
public:
    PickEventArgs(IDocument* pDoc, const Vector3d& position, OwnerPtr<IPickResult>& opResult)
        : m_pDoc(pDoc), m_position(position), m_opResult(opResult)
    {
    }

    IDocument* GetDocument() const override { return m_pDoc; }
    const Vector3d& GetPosition() const override { return m_position; }
    IPickResult* GetPickResult() const override { return m_opResult.Get(); }
    // Clones, so the handler's own object is not taken over; null removes the result.
    void SetPickResult(IPickResult* pResult) override { m_opResult = pResult ? pResult->Clone() : nullptr; }

private:
    IDocument* m_pDoc;
    Vector3d m_position;
    // Refers to the caller's pointer, which is how a replacement reaches later handlers and the
    // caller.
    OwnerPtr<IPickResult>& m_opResult;
};

} // namespace

void PickEvent::Fire(IDocument* pDoc, const Vector3d& position, OwnerPtr<IPickResult>& opResult) const
{
    PickEventArgs args(pDoc, position, opResult);
    for (IPickEventHandler* pHandler : m_handlers)
        pHandler->On(&args);
}

} // namespace standin

OwnerPtr<IPickEvent> IPickEvent::Create(const std::wstring&, IPickContext*)
{
    return WrapInOwnerPtr(new standin::PickEvent);
}
