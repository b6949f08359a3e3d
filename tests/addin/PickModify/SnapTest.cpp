/*
 * Checks where a dragged element or grip lands when the cursor comes near something to snap to.
 * The press fixes which point is held, a move looks for candidates and puts that point on the
 * chosen one, and Tab goes on to the next. Filters and preferred classes decide which candidates
 * count and in what order. The last test calls the preprocessor that does the ordering directly,
 * without a drag.
 */
#include "PickModify/LornSnapEndPointPriorityTypesPreprocessor.h"
#include "Support/ModifyTest.h"

namespace {

using Snapping = ModifyTest;

template <class T>
Int64 TypeCode()
{
    // The hash is certain to be the same for a type only within one run, so it is computed here
    // and not written down as a number.
    return static_cast<Int64>(typeid(T).hash_code());
}

struct OnlyElement final : IPickFilter {
    explicit OnlyElement(const Element& element) : allowedId(element.GetElementId()) {}

    bool AllowElement(const ElementId& id) const override { return id == allowedId; }
    bool AllowGraphicsNode(const IGraphicsNodeReference&) const override { return true; }
    bool PreparePickTarget(IPickTarget*) const override { return true; }

    ElementId allowedId;
};

} // namespace

TEST_F(Snapping, BringsThePointThatWasTakenHoldOfOntoEndMidAndNearestPoints)
{
    const std::tuple<Point, Point, const wchar_t*> cases[] = {
        {{5980, 3970}, {6000, 4000}, L"end point of side"},
        {{5980, 2030}, {6000, 2000}, L"mid point of side"},
        {{5980, 1000}, {6000, 1000}, L"nearest point of side"},
    };
    // Takes hold of the beam at (2000, 2000), 1000 from its start, which is why the start lands at
    // the snap minus (1000, 0).
    PressAt({2000, 2030});
    for (const auto& [cursor, snap, prompt] : cases) {
        MoveTo(cursor);
        EXPECT_THAT(beam.GetPoint(0), IsAt(snap - Point(1000, 0)));
        EXPECT_THAT(screen.snapMarker, testing::Optional(IsAt(snap)));
        EXPECT_EQ(screen.prompt, prompt);
    }

    MoveTo({2000, 3030});
    // Without a snap the beam follows the cursor's own travel: 3030 - 2030 = 1000, added to y =
    // 2000.
    EXPECT_THAT(beam.GetPoint(0), IsAt({1000, 3000}));
    EXPECT_FALSE(screen.snapMarker);
    EXPECT_EQ(screen.prompt, L"");
}

TEST_F(Snapping, NeverLandsOnWhatIsDraggedOrOnTheMasterOfADraggedGrip)
{
    BeginDrag({2500, 0}, {2500, 500});
    MoveTo({2510, 520});
    EXPECT_FALSE(screen.snapMarker);
    Release();

    Click({2000, 2000});
    BeginDrag({5000, 2000}, {3010, 2010});
    EXPECT_FALSE(screen.snapMarker);
    for (const IPickFilter* pFilter : {tool.GetFilterForLocalSnap(), tool.GetFilterForRemoteSnap()}) {
        EXPECT_FALSE(pFilter->AllowElement(beam.GetElementId()));
        EXPECT_TRUE(pFilter->AllowElement(wall.GetElementId()));
    }
}

TEST_F(Snapping, ObeysFiltersThatReplaceTheDefaultOnesEvenInMidDrag)
{
    BeginDrag({2000, 2000}, {5980, 1000});
    tool.SetFilterForLocalSnap(WrapInOwnerPtr(new OnlyElement(wall)));
    // Null does not bring the default filter back: the next move still finds no snap on `side`.
    tool.SetFilterForLocalSnap(nullptr);
    MoveTo({5980, 1100});
    EXPECT_FALSE(screen.snapMarker);
    MoveTo({1000, 20});
    EXPECT_TRUE(screen.snapMarker);

    // The wall passes the local filter but not this one, and that is enough to lose the snap.
    tool.SetFilterForRemoteSnap(WrapInOwnerPtr(new OnlyElement(side)));
    MoveTo({1100, 20});
    EXPECT_FALSE(screen.snapMarker);
}

TEST_F(Snapping, InAnElevationKeepsTheDistanceFromTheViewer)
{
    const Element& post = AddLine(L"post", {8000, 3000, 0}, {8000, 3000, 2500});
    View& elevation = platform.desktop.OpenView(view.Owner(), Viewpoint::Elevation());
    input.SwitchTo(elevation);
    Start<LornActionModify>();

    // Once the work plane has shifted, the point that was taken hold of is no longer on it.
    PressAt({8000, 0, 2490});
    elevation.workPlane = Plane({0, 700, 0}, {1, 0, 0}, {0, 0, 1});
    MoveTo({6010, 0, 10});
    // The post moves by -2000 in x and -2500 in z, bringing its top onto `side` as seen in the
    // elevation; y stays at 3000 even though the plane is now at 700.
    EXPECT_THAT(post, Runs({6000, 3000, -2500}, {6000, 3000, 0}));

    const Without without(Service::WorkPlane);
    EXPECT_FALSE(MoveTo({6020, 0, 10}));
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"workPlane无效"));
}

TEST_F(Snapping, TabStepsThroughTheCandidatesAndAfterTheReleaseEditsNothing)
{
    EXPECT_FALSE(input.Type(KeyCode::kTab));

    BeginDrag({2000, 2000}, {5980, 3970});
    // Two candidates alternate: the drag starts on the end point at 4000, so the first Tab goes to
    // the nearest point at 3970.
    for (const double y : {3970, 4000, 3970}) {
        EXPECT_TRUE(input.Type(KeyCode::kTab));
        EXPECT_THAT(beam.GetPoint(0), IsAt({5000, y}));
    }
    Release();

    EXPECT_TRUE(input.Type(KeyCode::kTab));
    Release();
    EXPECT_THAT(beam.GetPoint(0), IsAt({5000, 3970}));
    EXPECT_EQ(Commits().size(), 1U);
}

TEST_F(Snapping, ANewPressForgetsTheCandidatesOfTheDragBefore)
{
    Drag({2000, 2000}, {5980, 3970});
    PressAt({1000, 0});
    EXPECT_FALSE(input.Type(KeyCode::kTab));
    Release();
    EXPECT_THAT(wall, Runs({0, 0}, {6000, 0}));
}

TEST_F(Snapping, AGripPrefersTheEndsOfTheClassesItNames)
{
    AddLine<ModelLine>(L"line", {6030, 4000}, {7000, 5000});
    PanelGripBehavior& grip = PanelGripBehavior::InstallOn(doc.GripOf(beam, 1));
    Click({2000, 2000});

    Drag({5000, 2000}, {6005, 4000});
    EXPECT_THAT(beam.GetPoint(1), IsAt({6000, 4000}));

    beam.SetPoint(1, {5000, 2000, 0});
    // The preferred end now wins from 25 away over the one at 5.
    grip.priorityTypes = {TypeCode<ModelLine>()};
    Drag({5000, 2000}, {6005, 4000});
    EXPECT_THAT(beam.GetPoint(1), IsAt({6030, 4000}));
}

TEST_F(Snapping, ThePreprocessorPutsPreferredEndPointsFirstAndEmptyEntriesLast)
{
    AddLine(L"plain", {10010, 0}, {10010, 900});
    AddLine<ModelLine>(L"alone", {10020, 10}, {10020, 900});
    AddLine(L"shared", {10000, -30}, {10000, -900});
    AddLine<ModelLine>(L"sharing", {10000, -900}, {10000, -30});
    AddLine<ModelLine>(L"passing", {9960, -700}, {9960, 700});

    const auto opContext = ISnapContext::Create();
    UiSnapUtils::InitSnapContextFromUiView(opContext.Get(), &view, PickPointExchangeData::SnapPlaneType::WorkPlane);
    opContext->SetInputPoint({10000, 0, 0});
    std::vector<OwnerPtr<ISnap>> snaps = Snapper::Snap(opContext.Get())->GetSnaps();
    snaps.emplace(snaps.begin() + 1);

    LornSnapEndPointPriorityTypesPreprocessor preprocessor({});
    // Assigned over one built with no types, so the assignment must carry the types along.
    preprocessor = LornSnapEndPointPriorityTypesPreprocessor({TypeCode<Instance>(), TypeCode<ModelLine>()});
    preprocessor.Process(snaps);

    Texts order;
    for (const auto& opSnap : snaps)
        order.push_back(opSnap ? opSnap->GetPrompt() : L"empty");
    // Distances from the input point are about 22, 30, 10 and 40, so preference beats nearness.
    // `shared` moves up because the model line `sharing` ends at the same point; `passing` is a
    // model line too, but offers a mid point.
    EXPECT_THAT(order, ElementsAre(L"end point of alone", L"end point of shared", L"end point of plain",
                                   L"mid point of passing", L"empty"));
    EXPECT_THAT(TakeWarnings(), Contains(L"snap1为空"));
}
