/*
 * Reorders snap candidates so that those on end points of chosen element classes come first.
 * Process runs a stable sort with Comparer, which splits the snaps into preferred, other and empty
 * ones. To classify a snap, it goes from the snap's context to the document, looks up the
 * referenced elements there and compares their runtime types with the list given at construction.
 */
#include "PickModify/LornSnapEndPointPriorityTypesPreprocessor.h"

#include "Common/DebugWarn.h"

#include <algorithm>
#include <typeinfo>

namespace vexa {
namespace {

const IDocument* DocumentOfSnap(const ISnap& snap)
{
    const auto opContext = snap.GetSnapContext();
    return opContext ? opContext->GetDocument() : nullptr;
}

class Comparer {
public:
    explicit Comparer(const std::vector<Int64>& types) : m_types(types) {}

    bool operator()(const OwnerPtr<ISnap>& opA, const OwnerPtr<ISnap>& opB) const
    {
        // An empty entry never precedes anything and a filled one precedes any empty one, which
        // keeps the ordering consistent for the sort. With B and C preferred, [A, empty, B, C]
        // becomes [B, C, A, empty].
        WARN_AND_RETURN_UNLESS(opA, false, L"snap0为空");
        WARN_AND_RETURN_UNLESS(opB, true, L"snap1为空");
        if (opA.Get() == opB.Get())
            return false;

        const bool isAPreferred = IsEndPointInTypes(opA.Get());
        const bool isBPreferred = IsEndPointInTypes(opB.Get());
        return isAPreferred && !isBPreferred;
    }

private:
    bool IsEndPointInTypes(const ISnap* pSnap) const
    {
        if (!pSnap)
            return false;
        const IDocument* pDoc = DocumentOfSnap(*pSnap);
        // The document is needed before anything else, so a combined snap without one is not
        // preferred, whatever its sub-snaps are.
        WARN_AND_RETURN_UNLESS(pDoc, false, L"空指针pDoc");

        const SnapType type = pSnap->GetSnapType();
        const bool isEndPoint = type == SnapType::StartPoint || type == SnapType::EndPoint;
        return (isEndPoint && LiesOnPreferredElement(*pSnap, *pDoc)) || HasPreferredSubSnap(*pSnap);
    }

    bool LiesOnPreferredElement(const ISnap& snap, const IDocument& doc) const
    {
        const ReferenceSet& references = snap.GetGraphicsNodeReferences();
        return std::any_of(references.begin(), references.end(), [&](const auto& opReference) {
            const IElement* pElement = doc.GetElement(opReference->GetElementId());
            return pElement && IsPreferred(typeid(*pElement));
        });
    }

    bool HasPreferredSubSnap(const ISnap& snap) const
    {
        const auto* pCombined = dynamic_cast<const ICombinedSnap*>(&snap);
        if (!pCombined)
            return false;
        const std::vector<const ISnap*> subSnaps = pCombined->GetSubSnaps();
        // Goes back through the full test, so combined snaps nested in one another are searched
        // too, and one preferred sub-snap is enough.
        return std::any_of(subSnaps.begin(), subSnaps.end(),
                           [&](const ISnap* pSub) { return IsEndPointInTypes(pSub); });
    }

    bool IsPreferred(const std::type_info& type) const
    {
        // The match is exact: an element of a class derived from a listed one does not count. The
        // list must hold hash codes cast to Int64 in the same way and taken in the same run, since
        // they may differ between runs.
        return std::find(m_types.begin(), m_types.end(), static_cast<Int64>(type.hash_code())) != m_types.end();
    }

    std::vector<Int64> m_types;
};

using Preprocessor = LornSnapEndPointPriorityTypesPreprocessor;

} // namespace

Preprocessor::LornSnapEndPointPriorityTypesPreprocessor(const std::vector<Int64>& types)
    : m_endPointPriorityTypes(types)
{
}

Preprocessor::LornSnapEndPointPriorityTypesPreprocessor(const Preprocessor&) = default;
Preprocessor& Preprocessor::operator=(const Preprocessor&) = default;
LornSnapEndPointPriorityTypesPreprocessor::~LornSnapEndPointPriorityTypesPreprocessor() = default;

void Preprocessor::Process(std::vector<OwnerPtr<ISnap>>& snaps)
{
    if (snaps.size() >= 2)
        std::stable_sort(snaps.begin(), snaps.end(), Comparer(m_endPointPriorityTypes));
}

} // namespace vexa
