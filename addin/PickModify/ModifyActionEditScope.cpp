// Which elements a drag edits. The drag step and the release both ask here, so they cannot disagree.
#include "Common/DebugWarn.h"
#include "Common/Module.h"
#include "ElementMove/Hosts.h"
#include "PickModify/LornActionModify.h"
#include "PickModify/ToolHelpers.h"

#include <algorithm>
#include <unordered_set>

namespace vexa {
namespace {

using IdSet = std::unordered_set<ElementId>;

bool FollowsDrag(const IElement& element)
{
    const IElementStatus* pStatus = element.GetStatus();
    const IElementBasicInformation* pInformation = element.GetBasicInformation();
    return pStatus && pStatus->IsEditable() && pStatus->IsMovable() && pInformation &&
           !pInformation->IsExcludedFromOrdinaryMove();
}

/// A host that is dragged but stays put carries nothing.
bool IsCarriedByHost(const IElement& element, const IdSet& draggedIds)
{
    return tesk::HasHostThat(
        element, [&](const IElement& host) { return draggedIds.count(host.GetElementId()) != 0 && FollowsDrag(host); });
}

} // namespace

/// The moving elements in their order, each once, without those that may not be edited or that ride on a host.
std::vector<ElementId> LornActionModify::ElementsToEdit(const IDocument& doc)
{
    IdSet draggedIds(m_moveElementIds.size());
    std::vector<ElementId> ids;
    for (const ElementId& id : m_moveElementIds) {
        const bool isFirstListing = draggedIds.insert(id).second;
        if (isFirstListing && CheckEditable(doc.GetElement(id)))
            ids.push_back(id);
    }

    const auto isCarried = [&](const ElementId& id) { return IsCarriedByHost(*doc.GetElement(id), draggedIds); };
    ids.erase(std::remove_if(ids.begin(), ids.end(), isCarried), ids.end());
    return ids;
}

/// Tells the user about an element that may not be edited.
bool LornActionModify::CheckEditable(const IElement* pElement)
{
    WARN_AND_RETURN_UNLESS(pElement, false, L"选择集中的Element非法");
    const IElementStatus* pStatus = pElement->GetStatus();
    WARN_AND_RETURN_UNLESS(pStatus, false, L"无法获取状态集");
    const IElementBasicInformation* pInformation = pElement->GetBasicInformation();
    WARN_AND_RETURN_UNLESS(pInformation, false, L"pBasicInformation为空");

    if (pStatus->IsEditable())
        return true;
    SetPromptMessage(Translated(L"Element") + ToWString(pInformation->GetElementId().AsInt64()) +
                     Translated(L"不允许编辑"));
    return false;
}

} // namespace vexa
