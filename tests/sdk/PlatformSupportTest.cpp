#include "Support/DrawingTest.h"

using namespace vexa::OwnerPtrContainerUtil;

namespace {

/// Has no virtual destructor, so only a deleter that knows the real class can count the deletion.
struct Base {
    int value = 0;
};

struct Counted final : IObject, Base {
    explicit Counted(int& deletions) : m_deletions(deletions) {}
    ~Counted() override { ++m_deletions; }

private:
    int& m_deletions;
};

struct UnallocatableDeleter final : DeleterBase {
    static void* operator new(size_t) { throw std::bad_alloc(); }
    static void operator delete(void*) {}

    explicit UnallocatableDeleter(Counted* pObject) : m_pObject(pObject) {}

    void ForgetObject() override {}
    void DeleteObject() override { delete m_pObject; }
    void DeleteSelf() override {}
    DeleterBase* CreateEmpty() override { return nullptr; }
    bool IsHeapDeleter() override { return true; }

private:
    Counted* m_pObject;
};

ReferenceVector ReferencesTo(std::initializer_list<int> ids)
{
    ReferenceVector references;
    for (const int id : ids)
        AppendToVector(references, MakeReference(ElementId(id)));
    return references;
}

template <class References>
std::vector<Int64> IdsOf(const References& references)
{
    std::vector<Int64> ids;
    ids.reserve(references.size());
    for (const auto& opReference : references)
        ids.push_back(opReference->GetElementId().AsInt64());
    return ids;
}

} // namespace

TEST(OwnerPtr, TheDeleterFollowsTheObjectThroughConversions)
{
    int deletions = 0;
    auto opFirst = WrapInOwnerPtr(new Counted(deletions));
    const DeleterBase* pDeleter = opFirst.GetDeleter();

    OwnerPtr<Base> opBase = std::move(opFirst);
    EXPECT_EQ(opBase.GetDeleter(), pDeleter);
    EXPECT_TRUE(opFirst == nullptr); // NOLINT(bugprone-use-after-move)

    OwnerPtr<Base>& opSame = opBase;
    opBase = std::move(opSame);
    EXPECT_EQ(deletions, 0);

    opBase = WrapInOwnerPtr(new Counted(deletions));
    EXPECT_EQ(deletions, 1);
    opBase = nullptr;
    EXPECT_EQ(deletions, 2);
    EXPECT_FALSE(opBase.GetDeleter()->IsHeapDeleter());
}

TEST(OwnerPtr, ReleasingAndCastingDeleteNothing)
{
    int deletions = 0;
    OwnerPtr<IObject> opObject = WrapInOwnerPtr(new Counted(deletions));

    EXPECT_FALSE(OwnerPtrDynamicCast<ICurve3d>(opObject));
    ASSERT_TRUE(opObject);
    auto opCounted = OwnerPtrDynamicCast<Counted>(opObject);
    EXPECT_FALSE(opObject);

    const std::unique_ptr<Counted> released(opCounted.ReleaseOwnership());
    EXPECT_TRUE(released);
    EXPECT_EQ(opCounted.ReleaseOwnership(), nullptr);
    EXPECT_EQ(deletions, 0);
}

TEST(OwnerPtr, DeletesTheObjectIfItsDeleterCannotBeAllocated)
{
    int deletions = 0;
    using Pointer = OwnerPtr<Counted, UnallocatableDeleter>;
    EXPECT_THROW(Pointer(new Counted(deletions)), std::bad_alloc);
    EXPECT_EQ(deletions, 1);
    EXPECT_NO_THROW(Pointer(static_cast<Counted*>(nullptr)));
}

TEST(OwnerPtr, TheNullDeleterMakesHeapDeletersButIsNeverFreed)
{
    DeleterBase* pEmpty = GetNullOwnerPtrDeleter()->CreateEmpty();
    EXPECT_TRUE(pEmpty->IsHeapDeleter());
    pEmpty->DeleteObject();
    pEmpty->DeleteSelf();
    GetNullOwnerPtrDeleter()->DeleteSelf();
}

TEST(Casts, AnswerNullOrFalseForOtherKindsAndForNull)
{
    Instance instance(L"instance");
    const IElement* pInstance = &instance;
    const IElement* pNone = nullptr;

    EXPECT_EQ(quick_cast<IInstance>(pInstance), static_cast<IInstance*>(&instance));
    EXPECT_EQ(quick_cast<IElement>(pInstance), pInstance);
    EXPECT_EQ(quick_cast<IReferencePlane>(pInstance), nullptr);
    EXPECT_EQ(quick_cast<IInstance>(pNone), nullptr);
    EXPECT_TRUE(IsOfType<IInstance>(pInstance));
    EXPECT_FALSE(IsOfType<IModelLine>(pInstance) || IsOfType<IInstance>(pNone));
}

TEST(ReferenceContainers, ASetIsOrderedAndDropsRepeatsAndEmptyPointers)
{
    ReferenceSet set = MakeSetOfClones(ReferencesTo({3, 1, 3}));
    EXPECT_FALSE(InsertClonesIntoSet(set, ReferencesTo({1})));
    EXPECT_TRUE(InsertClonesIntoSet(set, ReferencesTo({1, 2})));
    EXPECT_TRUE(InsertIntoSet(set, OwnerPtr<IGraphicsNodeReference>()));
    EXPECT_FALSE(InsertCloneIntoSet(set, static_cast<const IGraphicsNodeReference*>(nullptr)));

    ReferenceVector vector = ReferencesTo({9});
    EXPECT_TRUE(AppendClonesToVector(vector, set));
    EXPECT_FALSE(AppendClonesToVector(vector, ReferenceSet()));
    EXPECT_THAT(IdsOf(vector), ElementsAre(9, 1, 2, 3));

    EXPECT_TRUE(RemoveIf(vector, [](const auto& opItem) { return opItem->GetElementId() == ElementId(1); }));
    EXPECT_FALSE(RemoveIf(vector, [](const auto&) { return false; }));
    EXPECT_THAT(IdsOf(vector), ElementsAre(9, 2, 3));
}

TEST(ReferenceContainers, SameContentIgnoresOrderAndRepeatsButNotSize)
{
    EXPECT_TRUE(IsSameContent(ReferencesTo({}), ReferencesTo({})));
    EXPECT_TRUE(IsSameContent(ReferencesTo({1, 2}), ReferencesTo({2, 1})));
    EXPECT_TRUE(IsSameContent(ReferencesTo({1, 1}), ReferencesTo({1, 2})));
    EXPECT_FALSE(IsSameContent(ReferencesTo({1, 2}), ReferencesTo({1, 1})));
    EXPECT_FALSE(IsSameContent(ReferencesTo({1}), ReferencesTo({1, 1})));
}
