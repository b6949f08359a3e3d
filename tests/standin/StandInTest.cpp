// What the add-in relies on and its own tests would not pin down.
#include "Support/DrawingTest.h"

#include <random>

using StandIn = DrawingTest;

TEST_F(StandIn, RollbackRestoresPositionsJoinsAndDeletedElements)
{
    Element& wall = AddLine(L"wall", {0, 0}, {1000, 0});
    Element& door = AddLine(L"door", {100, 0}, {200, 0});
    wall.Host(door);
    doc.Join(wall, JoinPosition::End, AddLine(L"side", {1000, 0}, {1000, 1000}), JoinPosition::Start);
    const ElementId doorId = door.GetElementId();

    ElementId addedId;
    ElementId overlayId;
    {
        const auto opOuter = IUserTransaction::Create(&doc, L"outer", true);
        const auto opInner = IUserTransaction::Create(&doc, L"inner", true);
        wall.MoveBy({0, 500, 0});
        opInner->Commit();
        doc.DeleteElement(wall.GetElementId(), nullptr);
        EXPECT_EQ(doc.Find(doorId), nullptr);
        EXPECT_EQ(JoinCount(), 0U);
        addedId = doc.Add(L"added").GetElementId();
        overlayId = doc.Add(L"overlay", std::vector<Vector3d>(), Role::Overlay).GetElementId();
    }

    EXPECT_EQ(doc.Find(doorId), &door);
    EXPECT_THAT(door, Runs({100, 0}, {200, 0}));
    EXPECT_EQ(wall.JoinsAt(JoinPosition::End).size(), 1U);
    EXPECT_EQ(doc.Find(addedId), nullptr);
    EXPECT_NE(doc.Find(overlayId), nullptr);
    EXPECT_LT(overlayId, doc.Add(L"later").GetElementId());
}

TEST_F(StandIn, AnElementWithMorePointsThanARollbackRestoresIsRefused)
{
    EXPECT_THROW(doc.Add(L"polyline", std::vector<Vector3d>(4)), std::invalid_argument);
    EXPECT_THAT(doc.All(), IsEmpty());
}

TEST_F(StandIn, TheSpatialIndexKeepsUpWithEveryKindOfChange)
{
    std::mt19937 random(7);
    const auto anywhere = [&] { return Point(static_cast<int>(random() % 9000), static_cast<int>(random() % 9000)); };
    for (int i = 0; i < 200; ++i)
        doc.Add(L"dot", std::vector<Vector3d>{anywhere()});
    const auto opTransaction = IUserTransaction::Create(&doc, L"edit", false);

    for (int round = 0; round < 300; ++round) {
        Element* pElement = doc.Find(ElementId(1 + static_cast<int>(random() % 200)));
        if (round % 7 == 0)
            opTransaction->Start() || (round % 3 == 0 ? opTransaction->Commit() : opTransaction->Rollback());
        else if (pElement && round % 5 == 0)
            doc.DeleteElement(pElement->GetElementId(), nullptr);
        else if (pElement)
            pElement->SetPoint(0, anywhere());

        const Box region = Box(anywhere()).Include(anywhere());
        const std::vector<Element*> found = doc.ElementsIn(region);
        const Box generous = Box(region).Widen(Constants::MIN_MODEL_SIZE);
        for (Element* pAny : doc.All()) {
            const bool isFound = std::count(found.begin(), found.end(), pAny) == 1;
            ASSERT_TRUE(isFound ? pAny->Bounds()->Overlaps(generous) : !pAny->Bounds()->Overlaps(region)) << round;
        }
        ASSERT_THAT(found, testing::Not(Contains(nullptr)));
    }
}

TEST_F(StandIn, LinesAndArcsIntersectInEveryPairing)
{
    const auto line = [](const Point& a, const Point& b) -> OwnerPtr<ICurve3d> { return ILine3d::Create(a, b); };
    const auto arc = [](const Point& a, const Point& b, const Point& c) -> OwnerPtr<ICurve3d> {
        return IArc3d::Create(a, b, c);
    };
    const auto upperHalf = [&] { return arc({5, 0}, {0, 5}, {-5, 0}); };
    const auto extended = [](OwnerPtr<ICurve3d> opCurve) {
        opCurve->SetRange({-Constants::MAX_MODEL_SPACE_SIZE, opCurve->GetEndParameter()});
        return opCurve;
    };

    const struct {
        const char* name;
        OwnerPtr<ICurve3d> opFirst;
        OwnerPtr<ICurve3d> opSecond;
        std::vector<testing::Matcher<const Vector3d&>> hits;
    } cases[] = {
        {"crossing", line({0, 0}, {4, 4}), line({0, 4}, {4, 0}), {IsAt({2, 2})}},
        {"too short", line({3, 3}, {4, 4}), line({0, 4}, {4, 0}), {}},
        {"long enough", extended(line({3, 3}, {4, 4})), line({0, 4}, {4, 0}), {IsAt({2, 2})}},
        {"one above the other", line({0, 0, 1}, {4, 4, 1}), line({0, 4}, {4, 0}), {}},
        {"parallel", line({0, 0}, {4, 0}), line({0, 1}, {4, 1}), {}},
        {"end to end", line({0, 0}, {4, 0}), line({4, 0}, {8, 0}), {IsAt({4, 0})}},
        {"no length", line({2, 0}, {2, 0}), line({0, 0}, {4, 0}), {IsAt({2, 0})}},
        {"chord", line({-9, 3}, {9, 3}), upperHalf(), {IsAt({-4, 3}), IsAt({4, 3})}},
        {"tangent", upperHalf(), line({-9, 5}, {9, 5}), {IsAt({0, 5})}},
        {"beyond the arc", upperHalf(), line({0, -3}, {9, -3}), {}},
        {"full turn", extended(upperHalf()), line({0, -3}, {9, -3}), {IsAt({4, -3})}},
        {"two arcs", upperHalf(), arc({13, 0}, {8, 5}, {3, 0}), {IsAt({4, 3})}},
        {"arcs in two planes", upperHalf(), arc({0, 0, 5}, {0, 5, 0}, {0, 0, -5}), {IsAt({0, 5})}},
    };
    for (const auto& [name, opFirst, opSecond, expected] : cases) {
        SCOPED_TRACE(name);
        std::vector<OwnerPtr<ICurve3dCurve3dIntersection>> hits;
        EXPECT_EQ(AlgorithmIntersect::Intersect(opFirst.Get(), opSecond.Get(), hits, 1e-5), !expected.empty());
        std::vector<Vector3d> points(hits.size());
        std::transform(hits.begin(), hits.end(), points.begin(), [](const auto& opHit) { return opHit->GetPoint(); });
        EXPECT_THAT(points, testing::UnorderedElementsAreArray(expected));
    }
    EXPECT_FALSE(arc({0, 0}, {1, 1}, {2, 2}));
}

TEST_F(StandIn, OnlyASwitchToAnotherDocumentEmptiesTheLists)
{
    const Element& wall = AddLine(L"wall", {0, 0}, {1000, 0});
    Select(wall);
    HoverGroup({&wall});
    for (ReferenceList* pList : {&platform.highlights, &platform.preHighlights})
        pList->AddGraphicsNodeReferences(platform.candidates.GetCurrentPick()->GetGraphicsNodeReferences());
    const auto sizes = [&] {
        return std::vector<Int64>{platform.selection.GetCount(), platform.candidates.GetCount(),
                                  static_cast<Int64>(platform.highlights.GetGraphicsNodeReferences().size()),
                                  static_cast<Int64>(platform.preHighlights.GetGraphicsNodeReferences().size())};
    };

    input.SwitchTo(platform.desktop.OpenView(view.Owner(), Viewpoint::Elevation()));
    EXPECT_THAT(sizes(), testing::Each(1));
    input.SwitchTo(platform.desktop.OpenView(platform.desktop.OpenDocument(), Viewpoint::Plan()));
    EXPECT_THAT(sizes(), testing::Each(0));
}

TEST_F(StandIn, TheListsAcceptTheirOwnContents)
{
    const Element& a = AddLine(L"a", {0, 0}, {1000, 0});
    const Element& b = AddLine(L"b", {0, 500}, {1000, 500});
    const std::pair<void (ISelection::*)(IDocument*, const ReferenceSet&), const wchar_t*> cases[] = {
        {&ISelection::AddGroupGraphicsNodeReference, L"a b"},
        {&ISelection::ReplaceGroupGraphicsNodeReference, L"a b"},
        {&ISelection::DeleteGroupGraphicsNodeReference, L""},
        {&ISelection::ApplyCtrlShiftGroup, L""},
    };
    for (const auto& [operation, expected] : cases) {
        Select(a);
        Select(b);
        (platform.selection.*operation)(&doc, platform.selection.GetGraphicsNodeReferences());
        EXPECT_EQ(Selected(), expected);
    }

    HoverGroup({&a, &b});
    ReferenceList& list = platform.preHighlights;
    list.SetGraphicsNodeReferences(platform.candidates.GetCurrentPick()->GetGraphicsNodeReferences());
    list.SetGraphicsNodeReferences(list.GetGraphicsNodeReferences());
    list.AddGraphicsNodeReferences(list.GetGraphicsNodeReferences());
    EXPECT_EQ(PreHighlighted(), L"a b a b");
}

TEST_F(StandIn, AnActionOutlivesTheHandlerThatEndsIt)
{
    struct Quitter final : ActionBase {
        explicit Quitter(Texts& log) : m_log(log) {}
        ~Quitter() override { m_log.push_back(GetDoc() ? L"destroyed" : L"destroyed without its document"); }

        void InitAction(IUiView*) override
        {
            KillMe();
            MarkFinishStatus(FinishStatus::Done);
            m_log.push_back(L"went on");
        }

        Texts& m_log;
    };

    Texts log;
    Start<Quitter>(log);
    EXPECT_THAT(log, ElementsAre(L"went on", L"destroyed"));
}
