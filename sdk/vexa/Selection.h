// Four process-wide lists. They copy what they are given, which may be their own contents. They redraw nothing, leave
// each other alone, and may hold references to elements that are gone.
#pragma once

#include "vexa/Pick.h"

namespace vexa {

class VEXA_EXPORT ISelection {
public:
    static ISelection* Get();
    virtual ~ISelection() = default;

    virtual bool IsEmpty() const = 0;
    virtual Int64 GetCount() const = 0;
    virtual const ReferenceSet& GetGraphicsNodeReferences() const = 0;

    virtual void Clear(IDocument* pDoc) = 0;
    virtual void AddGraphicsNodeReference(IDocument* pDoc, const IGraphicsNodeReference& reference) = 0;
    virtual void DeleteGraphicsNodeReference(IDocument* pDoc, const IGraphicsNodeReference& reference) = 0;
    virtual void AddGroupGraphicsNodeReference(IDocument* pDoc, const ReferenceSet& group) = 0;
    virtual void DeleteGroupGraphicsNodeReference(IDocument* pDoc, const ReferenceSet& group) = 0;
    virtual void ReplaceGroupGraphicsNodeReference(IDocument* pDoc, const ReferenceSet& group) = 0;
    /// Toggles each reference.
    virtual void ApplyCtrlShiftGroup(IDocument* pDoc, const ReferenceSet& group) = 0;
};

class VEXA_EXPORT IHighlights {
public:
    static IHighlights* Get();
    virtual ~IHighlights() = default;

    virtual void Clear() = 0;
    virtual void AddGraphicsNodeReferences(const ReferenceVector& references) = 0;
};

class VEXA_EXPORT IPreHighlights {
public:
    static IPreHighlights* Get();
    virtual ~IPreHighlights() = default;

    virtual const ReferenceVector& GetGraphicsNodeReferences() const = 0;
    virtual void Clear() = 0;
    virtual void AddGraphicsNodeReferences(const ReferenceVector& references) = 0;
    virtual void SetGraphicsNodeReferences(const ReferenceVector& references) = 0;
};

/// The picks under the cursor, one of which is current.
class VEXA_EXPORT IPickCandidates {
public:
    static IPickCandidates* Get();
    virtual ~IPickCandidates() = default;

    virtual Int64 GetCount() const = 0;
    /// Empty if there is no candidate.
    virtual const OwnerPtr<IPick>& GetCurrentPick() const = 0;
    virtual int GetCurrentIndex() const = 0;
    virtual void SetCurrentIndex(int index) = 0;
    /// Makes a candidate the one that the next command works on.
    virtual void ApplyCandidate(int index) = 0;

    virtual void Clear() = 0;
    virtual void AddPick(OwnerPtr<IPick> opPick) = 0;
    /// Ends a refill: the first candidate becomes current.
    virtual void UpdateForDocument(IDocument* pDoc) = 0;
};

} // namespace vexa
