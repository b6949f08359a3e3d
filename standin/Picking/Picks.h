#pragma once

#include "vexa/Pick.h"

namespace standin {

/// Node 0 is the element's whole shape, and the only one that the picker gives.
VEXA_EXPORT vexa::OwnerPtr<vexa::IGraphicsNodeReference> MakeReference(vexa::ElementId id, int node = 0);

VEXA_EXPORT vexa::OwnerPtr<vexa::IPick> MakePick(vexa::ReferenceVector references);

class VEXA_EXPORT PickResult final : public vexa::IPickResult {
public:
    vexa::OwnerPtr<IPickResult> Clone() const override;
    bool IsEmpty() const override { return m_picks.empty(); }
    int GetCount() const override { return static_cast<int>(m_picks.size()); }
    std::vector<vexa::OwnerPtr<vexa::IPick>>& GetPicks() override { return m_picks; }

private:
    std::vector<vexa::OwnerPtr<vexa::IPick>> m_picks;
};

} // namespace standin
