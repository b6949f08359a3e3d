#pragma once

#include "Common/Export.h"
#include "vexa/Snap.h"

#include <vector>

namespace vexa {

/// Brings snaps on the end points of certain element classes to the front, and otherwise keeps the order.
class QUARN_UI_EXPORT LornSnapEndPointPriorityTypesPreprocessor : public ISnapCandidatesPreprocessor {
public:
    /// `types` holds the typeid hash codes of the elements' most derived classes.
    explicit LornSnapEndPointPriorityTypesPreprocessor(const std::vector<Int64>& types);
    LornSnapEndPointPriorityTypesPreprocessor(const LornSnapEndPointPriorityTypesPreprocessor&);
    LornSnapEndPointPriorityTypesPreprocessor& operator=(const LornSnapEndPointPriorityTypesPreprocessor&);
    ~LornSnapEndPointPriorityTypesPreprocessor() override;

    /// Empty entries end up last, with debug warnings.
    void Process(std::vector<OwnerPtr<ISnap>>& snaps) override;

private:
    std::vector<Int64> m_endPointPriorityTypes;
};

} // namespace vexa
