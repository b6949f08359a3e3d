/*
 * Holds the state around picking: what is selected, what is highlighted and which picks are on
 * offer. The selection is a set, so a reference is in it at most once, while highlights are a
 * vector that keeps their order and any duplicates. The document arguments have no effect on what
 * is stored, as there is one selection whichever document is passed.
 */
#pragma once

#include "vexa/Selection.h"

namespace standin {

class VEXA_EXPORT Selection final : public vexa::ISelection {
public:
    /// Whether any reference to the element is selected.
    bool Contains(vexa::ElementId id) const;

    bool IsEmpty() const override { return m_references.empty(); }
    Int64 GetCount() const override { return static_cast<Int64>(m_references.size()); }
    const vexa::ReferenceSet& GetGraphicsNodeReferences() const override { return m_references; }

    void Clear(vexa::IDocument*) override { m_references.clear(); }
    void AddGraphicsNodeReference(vexa::IDocument*, const vexa::IGraphicsNodeReference& reference) override;
    void DeleteGraphicsNodeReference(vexa::IDocument*, const vexa::IGraphicsNodeReference& reference) override;
    void AddGroupGraphicsNodeReference(vexa::IDocument*, const vexa::ReferenceSet& group) override;
    void DeleteGroupGraphicsNodeReference(vexa::IDocument*, const vexa::ReferenceSet& group) override;
    void ReplaceGroupGraphicsNodeReference(vexa::IDocument*, const vexa::ReferenceSet& group) override;
    void ApplyCtrlShiftGroup(vexa::IDocument*, const vexa::ReferenceSet& group) override;

private:
    // GetGraphicsNodeReferences returns this very set, so what a caller holds changes along with
    // the selection.
    vexa::ReferenceSet m_references;
};

/// Serves as the highlights and, in a second instance, as the pre-highlights.
class VEXA_EXPORT ReferenceList final : public vexa::IHighlights, public vexa::IPreHighlights {
public:
    const vexa::ReferenceVector& GetGraphicsNodeReferences() const override { return m_references; }
    void Clear() override { m_references.clear(); }
    void AddGraphicsNodeReferences(const vexa::ReferenceVector& references) override;
    void SetGraphicsNodeReferences(const vexa::ReferenceVector& references) override;

private:
    vexa::ReferenceVector m_references;
};

// Owns the picks and tracks the current one by index, which may lie outside the list.
class VEXA_EXPORT PickCandidates final : public vexa::IPickCandidates {
public:
    Int64 GetCount() const override { return static_cast<Int64>(m_picks.size()); }
    const vexa::OwnerPtr<vexa::IPick>& GetCurrentPick() const override;
    int GetCurrentIndex() const override { return m_currentIndex; }
    // Accepts any index; the range check is left to GetCurrentPick.
    void SetCurrentIndex(int index) override { m_currentIndex = index; }
    // Only notes the index. Neither the current index nor the selection changes.
    void ApplyCandidate(int index) override { appliedIndex = index; }

    void Clear() override { m_picks.clear(); }
    void AddPick(vexa::OwnerPtr<vexa::IPick> opPick) override { m_picks.push_back(std::move(opPick)); }
    // Makes the first pick the current one again.
    void UpdateForDocument(vexa::IDocument*) override { m_currentIndex = 0; }

    /// The candidate that was last applied; -1 before the first.
    int appliedIndex = -1;

private:
    std::vector<vexa::OwnerPtr<vexa::IPick>> m_picks;
    // Stays empty. GetCurrentPick returns a reference and needs something to refer to when no pick
    // is current.
    vexa::OwnerPtr<vexa::IPick> m_opNoPick;
    int m_currentIndex = 0;
};

} // namespace standin
