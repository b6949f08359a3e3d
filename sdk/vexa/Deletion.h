#pragma once

#include "vexa/Document.h"

#include <map>
#include <set>
#include <utility>

namespace vexa {

class VEXA_EXPORT IElementDeletionContext : public IObject {
public:
    /// Empty on failure.
    static OwnerPtr<IElementDeletionContext>
    CreateElementDeletionContext(IDocument* pDoc, const std::set<ElementId>& requested,
                                 const std::set<ElementId>& dependents, const std::set<ElementId>& affected,
                                 const std::map<ElementId, std::set<ElementId>>& causes);
};

/// Elements that could not be deleted, each with a reason for the user.
using DeletionFailures = std::vector<std::pair<ElementId, std::wstring>>;

class VEXA_EXPORT DeleteUtils {
public:
    /// Deletes what it can. False if anything is left; `pFailures` then says why, where that is known.
    static bool DeleteElements(IDocument* pDoc, const IElementDeletionContext* pContext,
                               const std::vector<ElementId>& ids, DeletionFailures* pFailures);
};

} // namespace vexa
