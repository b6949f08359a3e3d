/*
 * Drags the end grips of a selected beam and checks where the end lands, what is logged and
 * committed, and who is told. The fixture's constructor clicks the beam, so each test starts with
 * its grips in reach: grip 0 is the start at (1000, 2000), grip 1 the end at (5000, 2000). A test
 * that switches to the elevation starts a new tool there and has to click again. Drag plays a
 * whole gesture, whereas BeginDrag and MoveTo leave the button down, so that single steps can be
 * looked at.
 */
#include "Support/ModifyTest.h"

namespace {

class GripDrag : public ModifyTest {
protected:
    GripDrag() { Click({2000, 2000}); }
};

} // namespace

TEST_F(GripDrag, MovesOneEndByTheCursorOrExactlyOntoASnap)
{
    Drag({5020, 2010}, {5020, 3010});
    EXPECT_THAT(beam, Runs({1000, 2000}, {5000, 3000}));

    // The cursor's own move of (5000, 1970) would put the start at (6000, 3970); the snap makes it
    // (6000, 4000).
    Drag({980, 2020}, {5980, 3990});
    EXPECT_THAT(beam, Runs({6000, 4000}, {5000, 3000}));
    EXPECT_EQ(Selected(), L"beam");
    EXPECT_THAT(Commits(), ElementsAre(L"移动", L"移动"));

    const Texts log = Take(Topic::Log);
    ASSERT_EQ(log.size(), 2U);
    EXPECT_THAT(std::string(log[0].begin(), log[0].end()),
                testing::MatchesRegex("veloq ModifyGripPoint time:[0-9]+\\.[0-9]{6}"));
}

TEST_F(GripDrag, IsReportedAfterEachRollbackAndEachEdit)
{
    std::vector<double> reportedAt;
    doc.onChanged = [&](ElementId) { reportedAt.push_back(beam.GetPoint(1).Y()); };
    BeginDrag({5000, 2000}, {5000, 2500});
    MoveTo({5000, 3000});
    // The callback refers to a local of the test, and must be gone before the body ends.
    doc.onChanged = nullptr;
    EXPECT_THAT(reportedAt, ElementsAre(2500, 2000, 3000));
}

TEST_F(GripDrag, KeepsItsHeightOnASnapOnlyIfItIsProjectedOnTheWorkPlane)
{
    beam.MoveBy({0, 0, 3000});
    // Grip 1 stays projected and keeps the height of 3000, whereas grip 0 takes the snap's height
    // of 0.
    doc.GripOf(beam, 0).isProjectedOnWorkPlane = false;
    Drag({5000, 2000}, {6000, 4000});
    Drag({1000, 2000}, {0, 0});
    EXPECT_THAT(beam, Runs({0, 0, 0}, {6000, 4000, 3000}));
}

TEST_F(GripDrag, NeverMakesAnElementShorterThanTheSmallestModelSize)
{
    beam.MoveBy({0, 0, 3000});
    const Vector3d start = beam.GetPoint(0);
    const Vector3d end = beam.GetPoint(1);
    const Point offGrip(20, -30);
    // Lengths below 1 are stretched to 1 along their direction: (0.3, 0.4) is 0.5 long and becomes
    // (0.6, 0.8). A length of zero has no direction, so the original one serves.
    const struct {
        int grip;
        Point droppedAt;
        Point expected;
    } cases[] = {
        {1, {1000.3, 2000}, {1001, 2000, 3000}}, {1, {1000.3, 2000.4}, {1000.6, 2000.8, 3000}},
        {1, {1000, 2000}, {1001, 2000, 3000}},   {0, {5000, 2000}, {4999, 2000, 3000}},
        {1, {1003, 2000}, {1003, 2000, 3000}},
    };
    for (const auto& [grip, droppedAt, expected] : cases) {
        Drag(beam.GetPoint(grip) + offGrip, droppedAt + offGrip);
        EXPECT_THAT(beam.GetPoint(grip), IsAt(expected));
        beam.SetPoint(0, start);
        beam.SetPoint(1, end);
    }
}

TEST_F(GripDrag, ACorrectionKeepsTheVerticalShareOfTheMove)
{
    beam.MoveBy({0, 0, 3000});
    input.SwitchTo(platform.desktop.OpenView(view.Owner(), Viewpoint::Elevation()));
    Start<LornActionModify>();

    Click({2000, 0, 3000});
    // In space the beam would be 500 long, but its plan length of 0.3 is stretched to 1 all the
    // same; the climb of 500 stays.
    Drag({5000, 0, 3000}, {1000.3, 0, 3500});
    EXPECT_THAT(beam, Runs({1000, 2000, 3000}, {1001, 2000, 3500}));
}

TEST_F(GripDrag, ACorrectionBackToTheStartEditsNothing)
{
    const Element& stub = AddLine(L"stub", {0, 3000}, {1, 3000});
    Select(stub);
    BeginDrag({10, 3000}, {500, 3000});
    // A move by -0.5 leaves a length of 0.5, which is stretched back to 1, where the stub began.
    MoveTo({9.5, 3000});
    EXPECT_THAT(stub, Runs({0, 3000}, {1, 3000}));
    EXPECT_EQ(Take(Topic::Log).size(), 1U);
    Release();
    ExpectNothingChanged();
}

TEST_F(GripDrag, AnUprightElementNeedsNoLengthInPlan)
{
    const Element& post = AddLine(L"post", {8000, 0, 0}, {8000, 0, 2500});
    View& elevation = platform.desktop.OpenView(view.Owner(), Viewpoint::Elevation());
    input.SwitchTo(elevation);
    Start<LornActionModify>();

    Click({8000, 0, 1000});
    Drag({8000, 0, 2500}, {8000, 0, 3000});
    EXPECT_THAT(post, Runs({8000, 0, 0}, {8000, 0, 3000}));
}

TEST_F(GripDrag, DoesNotReshapeAnElementThatMayNotBeEditedOrMoved)
{
    for (bool* pPermission : {&beam.isEditable, &beam.isMovable, &doc.GripOf(beam, 1).isMovable}) {
        *pPermission = false;
        Drag({5000, 2000}, {5000, 3000});
        *pPermission = true;
        EXPECT_THAT(beam, Runs({1000, 2000}, {5000, 2000}));
    }
}

TEST_F(GripDrag, TellsTheHandleOfThePressAndBeforeTheCommitOfTheRelease)
{
    const PanelGripBehavior& panel = PanelGripBehavior::InstallOn(doc.GripOf(beam, 1));
    Drag({5000, 2000}, {5000, 3000});
    EXPECT_THAT(panel.calls, ElementsAre(L"pressed", L"released in transaction", L"finished in transaction"));
}

TEST_F(GripDrag, IsRolledBackIfTheGripPointIsMissingAtTheRelease)
{
    const Without without(Service::GripPoint);
    EXPECT_FALSE(Drag({5000, 2000}, {5000, 3000}));
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"pGripPoint 不能为空"));
    ExpectNothingChanged();
}
