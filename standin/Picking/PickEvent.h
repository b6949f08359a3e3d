#pragma once

#include "vexa/Pick.h"

namespace standin {

class VEXA_EXPORT PickEvent final : public vexa::IPickEvent {
public:
    void AddHandler(vexa::IPickEventHandler* pHandler) override { m_handlers.push_back(pHandler); }

    /// Lets each handler change or replace the result.
    void Fire(vexa::IDocument* pDoc, const vexa::Vector3d& position, vexa::OwnerPtr<vexa::IPickResult>& opResult) const;

private:
    std::vector<vexa::IPickEventHandler*> m_handlers;
};

} // namespace standin
