/*
 * Implements references to elements, the picks that group them and the copying of whole results. A
 * reference is just an element id and a node number, so it owns no element and can outlast the one
 * it names. Picks own their references, and a result owns its picks.
 */
#include "Picking/Picks.h"

#include "Platform.h"

using namespace vexa;

namespace standin {
namespace {

class Reference final : public IGraphicsNodeReference {
public:
    Reference(ElementId id, int node) : m_key(id, node) {}

    OwnerPtr<IGraphicsNodeReference> Clone() const override { return WrapInOwnerPtr(new Reference(*this)); }
    ElementId GetElementId() const override { return m_key.first; }
    bool IsSame(const IGraphicsNodeReference& other) const override { return m_key == KeyOf(other); }
    // Orders by element id first and by node second, so all references to one element are
    // neighbours. Selection::Contains depends on this.
    bool IsLessThan(const IGraphicsNodeReference& other) const override { return m_key < KeyOf(other); }

    // Looks the element up anew at each call, in the model of the current view. The text is empty
    // if there is no view or the element is not found there.
    std::wstring GetDescription() const override
    {
        const View* pView = ThePlatform().desktop.CurrentView();
        const Element* pElement = pView ? pView->Model().Find(GetElementId()) : nullptr;
        return pElement ? pElement->GetName() : std::wstring();
    }

private:
    using Key = std::pair<ElementId, int>;

    // The cast does not check, so references of any other class must not be mixed with these.
    static const Key& KeyOf(const IGraphicsNodeReference& other) { return static_cast<const Reference&>(other).m_key; }

    Key m_key;
};

class Pick final : public IPick {
public:
    explicit Pick(ReferenceVector references) : m_references(std::move(references)) {}

    const ReferenceVector& GetGraphicsNodeReferences() const override { return m_references; }
    ReferenceVector& GetGraphicsNodeReferences() override { return m_references; }

private:
    ReferenceVector m_references;
};

} // namespace

OwnerPtr<IGraphicsNodeReference> MakeReference(ElementId id, int node)
{
    return WrapInOwnerPtr(new Reference(id, node));
}

OwnerPtr<IPick> MakePick(ReferenceVector references)
{
    return WrapInOwnerPtr(new Pick(std::move(references)));
}

// Copies down to the single references, so changes to the picks of the copy leave the original as
// it was.
OwnerPtr<IPickResult> PickResult::Clone() const
{
    auto opCopy = WrapInOwnerPtr(new PickResult);
    for (const auto& opPick : m_picks) {
        ReferenceVector references;
        OwnerPtrContainerUtil::AppendClonesToVector(references, opPick->GetGraphicsNodeReferences());
        opCopy->m_picks.push_back(MakePick(std::move(references)));
    }
    return opCopy;
}

} // namespace standin

OwnerPtr<IGraphicsNodeReference> IGraphicsNodeReference::CreateGraphicsElementShapeReference(const ElementId& id)
{
    return id.IsValid() ? standin::MakeReference(id) : nullptr;
}
