/*
 * Deletes a batch of elements and reports which of them are left. DeleteElements insists on a
 * context but only passes it on to the document. The ids noted when a context is made do not limit
 * what may be deleted with it.
 */
#include "vexa/Deletion.h"

#include "Model/Document.h"
#include "Services/Availability.h"

using namespace standin;

namespace vexa {

// The stand-in's elements know their dependents themselves, so a context has nothing to carry. What it was made for
// is only noted.
OwnerPtr<IElementDeletionContext>
IElementDeletionContext::CreateElementDeletionContext(IDocument* pDoc, const std::set<ElementId>& requested,
                                                      const std::set<ElementId>&, const std::set<ElementId>&,
                                                      const std::map<ElementId, std::set<ElementId>>&)
{
    ModelOf(pDoc).requestedForDeletion = requested;
    return Offer(Service::DeletionContext, WrapInOwnerPtr(new IElementDeletionContext));
}

bool DeleteUtils::DeleteElements(IDocument* pDoc, const IElementDeletionContext* pContext,
                                 const std::vector<ElementId>& ids, DeletionFailures* pFailures)
{
    // Without a context nothing is deleted, and pFailures stays as it was.
    if (!pContext)
        return false;

    Document& doc = ModelOf(pDoc);
    for (const ElementId& id : ids) {
        if (const Element* pElement = doc.Find(id); pElement && pElement->IsEditable())
            doc.DeleteElement(id, pContext);
    }

    // Judged only after all deletions, since a host takes its hosted elements along. If 6 is not
    // editable and is hosted by 5, the ids {6, 5} first skip 6, but deleting 5 removes it too, and
    // the result is true. Ids that find nothing count as deleted.
    bool isComplete = true;
    for (const ElementId& id : ids) {
        if (const Element* pSurvivor = doc.Find(id)) {
            isComplete = false;
            if (pFailures)
                pFailures->emplace_back(id, pSurvivor->GetName() + L" may not be edited");
        }
    }
    return isComplete;
}

} // namespace vexa
