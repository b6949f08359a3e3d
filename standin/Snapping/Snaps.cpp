#include "Snapping/Snaps.h"

#include "Picking/Picks.h"

using namespace vexa;

namespace standin {
namespace {

const wchar_t* NameOf(SnapType type)
{
    if (type == SnapType::MidPoint)
        return L"mid point";
    return type == SnapType::Nearest ? L"nearest point" : L"end point";
}

class Snap : public virtual ISnap {
public:
    Snap(std::vector<SnapHit> hits, std::shared_ptr<const SnapContext> context)
        : m_hits(std::move(hits)), m_context(std::move(context))
    {
        for (const SnapHit& hit : m_hits)
            m_references.insert(MakeReference(hit.elementId));
    }

    OwnerPtr<ISnap> Clone() const { return MakeSnap(m_hits, m_context); }

    SnapType GetSnapType() const override { return m_hits.size() > 1 ? SnapType::Combined : m_hits.front().type; }
    Vector3d GetSnappedPoint() const override { return m_hits.front().point; }
    const ReferenceSet& GetGraphicsNodeReferences() const override { return m_references; }
    OwnerPtr<ISnapContext> GetSnapContext() const override { return WrapInOwnerPtr(new SnapContext(*m_context)); }

    std::wstring GetPrompt() const override
    {
        const std::wstring kind = NameOf(m_hits.front().type);
        const Element* pElement = m_context->pDoc->Find(m_hits.front().elementId);
        return pElement ? kind + L" of " + pElement->GetName() : kind;
    }

private:
    std::vector<SnapHit> m_hits;
    std::shared_ptr<const SnapContext> m_context;
    ReferenceSet m_references;
};

class CombinedSnap final : public Snap, public ICombinedSnap {
public:
    CombinedSnap(const std::vector<SnapHit>& hits, const std::shared_ptr<const SnapContext>& context)
        : Snap(hits, context)
    {
        for (const SnapHit& hit : hits)
            m_subSnaps.push_back(MakeSnap({hit}, context));
    }

    std::vector<const ISnap*> GetSubSnaps() const override
    {
        std::vector<const ISnap*> subSnaps;
        for (const auto& opSnap : m_subSnaps)
            subSnaps.push_back(opSnap.Get());
        return subSnaps;
    }

private:
    std::vector<OwnerPtr<ISnap>> m_subSnaps;
};

class SnapCandidates final : public ISnapCandidates {
public:
    explicit SnapCandidates(std::vector<OwnerPtr<ISnap>> snaps) : m_snaps(std::move(snaps)) {}

    std::vector<OwnerPtr<ISnap>> GetSnaps() const override
    {
        std::vector<OwnerPtr<ISnap>> copies;
        for (const auto& opSnap : m_snaps)
            copies.push_back(dynamic_cast<const Snap&>(*opSnap).Clone());
        return copies;
    }

    const ISnap* GetCurrentSnap() const override
    {
        return m_snaps.empty() ? nullptr : m_snaps[m_stepsTaken % m_snaps.size()].Get();
    }

    const ISnap* GetNextSnap() override
    {
        ++m_stepsTaken;
        return GetCurrentSnap();
    }

private:
    std::vector<OwnerPtr<ISnap>> m_snaps;
    size_t m_stepsTaken = 0;
};

} // namespace

OwnerPtr<ISnap> MakeSnap(const std::vector<SnapHit>& hits, const std::shared_ptr<const SnapContext>& context)
{
    if (hits.size() > 1)
        return WrapInOwnerPtr(new CombinedSnap(hits, context));
    return WrapInOwnerPtr(new Snap(hits, context));
}

OwnerPtr<ISnapCandidates> MakeSnapCandidates(std::vector<OwnerPtr<ISnap>> snaps)
{
    return WrapInOwnerPtr(new SnapCandidates(std::move(snaps)));
}

} // namespace standin
