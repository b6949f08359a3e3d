#pragma once

#include "vexa/Pick.h"

#include <vector>

namespace vexa {

/// Lets the product veto what the modify tool picks.
class ModifyActionPickFilter : public IPickFilter {
public:
    explicit ModifyActionPickFilter(IDocument* pDoc);

    bool AllowElement(const ElementId& id) const override;
    bool AllowGraphicsNode(const IGraphicsNodeReference& node) const override;
    bool PreparePickTarget(IPickTarget* pTarget) const override;

    IDocument* GetDocument() const;

private:
    IDocument* m_pDoc;
};

/// Keeps a drag from snapping to what it moves. Excluding a grip excludes its master too.
class LornDefaultPickFilterForLocalSnap : public IPickFilter {
public:
    LornDefaultPickFilterForLocalSnap(IDocument* pDoc, const std::vector<ElementId>& excludedIds);

    bool AllowElement(const ElementId& id) const override;
    bool AllowGraphicsNode(const IGraphicsNodeReference& node) const override;
    bool PreparePickTarget(IPickTarget* pTarget) const override;
    virtual void SetExcludedElementIds(const std::vector<ElementId>& ids);

private:
    std::vector<ElementId> m_excludedElementIds;
    IDocument* m_pDoc;
};

class LornDefaultPickFilterForRemoteSnap : public LornDefaultPickFilterForLocalSnap {
public:
    using LornDefaultPickFilterForLocalSnap::LornDefaultPickFilterForLocalSnap;

    bool AllowElement(const ElementId& id) const override;
};

} // namespace vexa
