#pragma once

#include "vexa/Identifiers.h"
#include "vexa/Object.h"

#include <vector>

namespace quarn {

/// The product's object behind a generic element.
class VEXA_EXPORT IQuarnEntity : public vexa::IObject {
public:
    VEXA_QUERYABLE(IQuarnEntity, IObject)

    /// Appends the elements that belong with the given ones. False if the entity has no such notion.
    virtual bool GetRelatedElementIds(const std::vector<vexa::ElementId>& ids,
                                      std::vector<vexa::ElementId>& relatedIds) const = 0;
};

} // namespace quarn
