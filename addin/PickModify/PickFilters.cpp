/*
 * Decides which elements the modify tool may pick and which ones a drag may snap to. The modify
 * filter passes the question to a product-wide veto, if one is enabled, while the snap filters
 * check a list of excluded ids. Graphics nodes are not filtered further, and all filters prepare
 * their pick target through the same helper. Each keeps a plain pointer to its document, which
 * must outlive the filter's use.
 */
#include "PickModify/PickFilters.h"

#include "Common/DebugWarn.h"
#include "PickModify/ToolHelpers.h"

#include <algorithm>

namespace vexa {
namespace {

bool PrepareForModifying(IPickTarget* pTarget)
{
    WARN_AND_RETURN_UNLESS(pTarget, false, L"pPickTarget为空");

    pTarget->ApplyModifyDefaults();
    return true;
}

} // namespace

ModifyActionPickFilter::ModifyActionPickFilter(IDocument* pDoc) : m_pDoc(pDoc) {}

bool ModifyActionPickFilter::AllowElement(const ElementId& id) const
{
    // With no enabled veto the answer is yes before the document is looked at. Once there is one,
    // a missing document or element means no.
    const auto* pVeto = IElementCanBePickedInModifyAction::Get();
    if (!pVeto || !pVeto->IsEnabled())
        return true;

    const IDocument* pDoc = GetDocument();
    WARN_AND_RETURN_UNLESS(pDoc, false, L"pDoc不能为空");
    const IElement* pElement = pDoc->GetElement(id);
    WARN_AND_RETURN_UNLESS(pElement, false, L"根据elementId获取的element指针为空，不合法");
    return pVeto->CanBePicked(pElement);
}

bool ModifyActionPickFilter::AllowGraphicsNode(const IGraphicsNodeReference&) const
{
    return true;
}

bool ModifyActionPickFilter::PreparePickTarget(IPickTarget* pTarget) const
{
    return PrepareForModifying(pTarget);
}

IDocument* ModifyActionPickFilter::GetDocument() const
{
    return m_pDoc;
}

LornDefaultPickFilterForLocalSnap::LornDefaultPickFilterForLocalSnap(IDocument* pDoc,
                                                                     const std::vector<ElementId>& excludedIds)
    : m_excludedElementIds(excludedIds), m_pDoc(pDoc)
{
}

bool LornDefaultPickFilterForLocalSnap::AllowElement(const ElementId& id) const
{
    // If 7 is excluded and is a handle whose master is 3, both 7 and 3 are refused while 4 is
    // allowed.
    const auto excludes = [&](const ElementId& excludedId) {
        if (excludedId == id)
            return true;
        const IElementShapeHandle* pHandle = FindShapeHandle(*m_pDoc, excludedId);
        return pHandle && pHandle->GetMasterId() == id;
    };
    // The null test must come first, because the lambda dereferences the document. Without a
    // document nothing is allowed; with an empty list everything is.
    return m_pDoc && std::none_of(m_excludedElementIds.begin(), m_excludedElementIds.end(), excludes);
}

bool LornDefaultPickFilterForLocalSnap::AllowGraphicsNode(const IGraphicsNodeReference&) const
{
    return true;
}

bool LornDefaultPickFilterForLocalSnap::PreparePickTarget(IPickTarget* pTarget) const
{
    return PrepareForModifying(pTarget);
}

void LornDefaultPickFilterForLocalSnap::SetExcludedElementIds(const std::vector<ElementId>& ids)
{
    m_excludedElementIds = ids;
}

bool LornDefaultPickFilterForRemoteSnap::AllowElement(const ElementId& id) const
{
    return LornDefaultPickFilterForLocalSnap::AllowElement(id);
}

} // namespace vexa
