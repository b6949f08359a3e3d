/*
 * Slides an element sideways while its joined neighbours are stretched or trimmed to meet it. Most
 * tests join neighbours to a wall from (0, 0) to (4000, 0), slide one element and compare the ends
 * of both. The share of the move along a joined straight element is dropped. A successful slide of
 * the wall uses up its joins, whereas a refusal leaves geometry and joins as they were, so one
 * test can try several moves in a row.
 */
#include "ElementMove/LornMoveUtils.h"
#include "Support/DrawingTest.h"

namespace {

constexpr auto kStart = JoinPosition::Start;
constexpr auto kEnd = JoinPosition::End;
constexpr auto kMidSpan = JoinPosition::MidSpan;

class JoiningMove : public DrawingTest {
protected:
    // Two points give a straight element. Three give an arc from the first to the last, passing
    // through the middle one.
    Element& JoinToWall(JoinPosition onWall, JoinPosition onOther, const std::vector<Point>& points)
    {
        Element& other = doc.Add(L"other", std::vector<Vector3d>(points.begin(), points.end()));
        doc.Join(wall, onWall, other, onOther);
        return other;
    }

    bool Slide(Element& element, const Point& move)
    {
        return tesk::LornMoveUtils::MoveElementWithJoining(&element, move, &view, message);
    }

    // Looks only at the wall and at whether a join is left. A test has to check the neighbours
    // itself.
    void ExpectUntouched()
    {
        EXPECT_THAT(wall, Runs({0, 0}, {4000, 0}));
        EXPECT_GT(JoinCount(), 0U);
    }

    Element& wall = AddLine(L"wall", {0, 0}, {4000, 0});
    // Text that no slide would write, so a test can tell a message that was set from one that was
    // left alone.
    std::wstring message = L"as before";
};

} // namespace

TEST_F(JoiningMove, ASquareCornerFollowsTheSidewaysShare)
{
    const Element& side = JoinToWall(kEnd, kStart, {{4000, 0}, {4000, 3000}});
    std::vector<ElementId> reported;
    doc.onChanged = [&](ElementId id) { reported.push_back(id); };

    // The 700 along the wall is dropped and the 500 across it stays. The side therefore starts at
    // y = 500, and the wall keeps its length.
    EXPECT_TRUE(Slide(wall, {700, 500}));
    EXPECT_THAT(wall, Runs({0, 500}, {4000, 500}));
    EXPECT_THAT(side, Runs({4000, 500}, {4000, 3000}));
    EXPECT_THAT(reported, ElementsAre(wall.GetElementId(), side.GetElementId()));
    EXPECT_EQ(JoinCount(), 0U);
    EXPECT_EQ(message, L"as before");
}

TEST_F(JoiningMove, ANeighbourIsUpdatedOnceItIsTrimmed)
{
    // Notes where it starts each time it is updated. A single entry at (4000, 500) shows that the
    // update comes once, and after the trimming.
    struct Neighbour final : Element {
        using Element::Element;
        void UpdateAfterChange() override { startsAtUpdate.push_back(GetPoint(0)); }

        std::vector<Vector3d> startsAtUpdate;
    };
    auto& side = AddLine<Neighbour>(L"side", {4000, 0}, {4000, 3000});
    doc.Join(wall, kEnd, side, kStart);

    EXPECT_TRUE(Slide(wall, {0, 500}));
    EXPECT_THAT(side.startsAtUpdate, ElementsAre(IsAt({4000, 500})));
}

TEST_F(JoiningMove, SkewCornersAtBothEndsLengthenOrShortenTheWall)
{
    const Element& left = JoinToWall(kStart, kEnd, {{-2000, 2000}, {0, 0}});
    const Element& right = JoinToWall(kEnd, kStart, {{4000, 0}, {3000, 2000}});

    // Both neighbours are extended along their own lines down to y = -1000. The left one, falling
    // 1 for each 1 in x, gets there at x = 1000. The right one gains 500 in x over 1000 in y and
    // arrives at 4500. The wall shrinks from 4000 to 3500.
    EXPECT_TRUE(Slide(wall, {0, -1000}));
    EXPECT_THAT(wall, Runs({1000, -1000}, {4500, -1000}));
    EXPECT_THAT(left, Runs({-2000, 2000}, {1000, -1000}));
    EXPECT_THAT(right, Runs({4500, -1000}, {3000, 2000}));
}

TEST_F(JoiningMove, TheStemOfATFollowsItsBar)
{
    const Element& stem = JoinToWall(kMidSpan, kStart, {{1000, 0}, {2000, 2000}});

    // At y = 1000 the stem's line is at x = 1500, within the wall's 0 to 4000. Had the 3000 along
    // the wall counted, the wall would begin at x = 3000 and miss the stem.
    EXPECT_TRUE(Slide(wall, {3000, 1000})) << "only the whole move would take the bar off the stem";
    EXPECT_THAT(wall, Runs({0, 1000}, {4000, 1000}));
    EXPECT_THAT(stem, Runs({1500, 1000}, {2000, 2000}));
}

TEST_F(JoiningMove, TheStemOfATSlidesAlongItsBarButNotOffIt)
{
    Element& stem = JoinToWall(kMidSpan, kStart, {{1000, 0}, {1000, 2000}});

    // The stem would land at x = 4500, past the wall's end at 4000. The refusal keeps the join, so
    // the next slide starts from the same corner and ends at x = 3000.
    EXPECT_FALSE(Slide(stem, {3500, 0}));
    EXPECT_TRUE(Slide(stem, {2000, 0}));
    EXPECT_THAT(stem, Runs({3000, 0}, {3000, 2000}));
    EXPECT_THAT(wall, Runs({0, 0}, {4000, 0}));
}

TEST_F(JoiningMove, MeetsAnArcAtTheCrossingNextToTheCornerAndLeavesTheArcAlone)
{
    // A circle of radius 1000 about (3000, 0), which y = 600 crosses at x = 2200 and x = 3800.
    const Element& arc = JoinToWall(kEnd, kStart, {{4000, 0}, {3000, 1000}, {2000, 0}});

    // Half the chord is the root of 1000² - 600², or 800, which gives 3000 ± 800. Measured in x,
    // the corner at 4000 is 200 from one crossing and 1800 from the other. The arc is not trimmed
    // to the new corner.
    EXPECT_TRUE(Slide(wall, {0, 600}));
    EXPECT_THAT(wall, Runs({0, 600}, {3800, 600}));
    EXPECT_THAT(arc, Runs({4000, 0}, {2000, 0}));
}

TEST_F(JoiningMove, AtARoundedCornerTheWallEndsOnTheArcAsDrawn)
{
    // The first two circles are centred at (4000, 1000) with radius 1000, so y = 200 crosses them
    // at 3400 and 4600, and the side on which the arc is drawn decides. The third is centred at
    // (4280, 960). Its crossings are near 3630 and 4930, and the farther one is right because only
    // that lies on the arc.
    const struct {
        const char* what;
        std::vector<Point> arc;
        Point expectedEnd;
    } cases[] = {
        {"both crossings are equally near", {{4000, 0}, {4800, 400}, {5000, 1000}}, {4600, 200}},
        {"the arc turns back", {{4000, 0}, {3200, 400}, {3000, 1000}}, {3400, 200}},
        {"the crossing off the arc is nearer",
         {{4000, 0}, {4280, -40}, {5280, 960}},
         {4280 + std::sqrt(422400.0), 200}},
    };
    for (const auto& [what, arc, expectedEnd] : cases) {
        SCOPED_TRACE(what);
        // Never committed, so the pass is undone when this goes out of scope. Otherwise the second
        // case would begin with a wall already at y = 200.
        const auto opUndone = IUserTransaction::Create(&doc, L"slide", true);
        JoinToWall(kEnd, kStart, arc);
        EXPECT_TRUE(Slide(wall, {0, 200}));
        EXPECT_THAT(wall, Runs({0, 200}, expectedEnd));
    }
}

TEST_F(JoiningMove, AtASharpCornerTheWallKeepsToItsOwnSideOfTheCircle)
{
    // A round room of radius 1000 about (4800, -600). Only the far crossing is on the arc as drawn.
    JoinToWall(kEnd, kStart, {{4000, 0}, {5800, -600}, {4000, -1200}});

    // The crossings are near x = 3992.6 and 5607.4. The first is in the gap of the arc, but taking
    // the second would run the wall right across the room.
    EXPECT_TRUE(Slide(wall, {0, -10}));
    EXPECT_THAT(wall, Runs({0, -10}, {4800 - std::sqrt(1000.0 * 1000 - 590 * 590), -10}));
}

TEST_F(JoiningMove, ANeighbourThatCannotFollowRefusesTheWholeMove)
{
    platform.settings.translations[{L"QuarnUiPlatform", L"存在端部连接约束，移动超出范围。"}] = L"Out of range.";
    // This neighbour could follow to y = 1500, but the other ends at y = 1000. The tall one must
    // stay untrimmed even so, which means that no neighbour may be changed for good before all are
    // known to fit.
    const Element& tall = JoinToWall(kStart, kStart, {{0, 0}, {0, 5000}});
    JoinToWall(kEnd, kStart, {{4000, 0}, {4000, 1000}});

    EXPECT_FALSE(Slide(wall, {0, 1500}));
    EXPECT_EQ(message, L"Out of range.");
    EXPECT_THAT(tall, Runs({0, 0}, {0, 5000}));
    ExpectUntouched();
}

TEST_F(JoiningMove, ACornerJustBeyondANeighboursFarEndDoesNotReverseIt)
{
    const Element& arriving = JoinToWall(kEnd, kEnd, {{4000, 1000}, {4000, 0}});
    const Element& leaving = JoinToWall(kStart, kStart, {{0, 0}, {0, 1000}});

    // The overshoot is half the tolerance, so the move is accepted. Taking the corner's exact
    // position would turn both neighbours round by that half. Zero length is allowed, a reversed
    // direction is not.
    EXPECT_TRUE(Slide(wall, {0, 1000 + Constants::DISTANCE_ITERATION_EPS / 2}));
    EXPECT_GE(arriving.GetPoint(0).Y(), arriving.GetPoint(1).Y());
    EXPECT_LE(leaving.GetPoint(0).Y(), leaving.GetPoint(1).Y());
}

TEST_F(JoiningMove, IsRefusedWithoutASidewaysShare)
{
    // An element without length has no direction, so no part of a move can count as sideways to
    // it.
    Element& dot = JoinToWall(kEnd, kStart, {{4000, 0}, {4000, 0}});

    EXPECT_FALSE(Slide(wall, {500, 0}));
    EXPECT_FALSE(Slide(wall, {0, 0}));
    EXPECT_FALSE(Slide(dot, {0, 500}));
    EXPECT_THAT(dot, Runs({4000, 0}, {4000, 0}));
    EXPECT_EQ(message, L"as before");
    ExpectUntouched();
}

TEST_F(JoiningMove, RoundingNoiseIsNoSidewaysShare)
{
    const Point along(std::sqrt(3.0) / 2, 0.5);
    wall.SetPoint(1, along * 4000);
    JoinToWall(kEnd, kStart, {along * 4000, along * 8000});

    // The move is 1000 times the wall's direction, rounded to six decimals. The error of about
    // 2e-7 in x leaves a sideways share of about 1e-7, which must be taken for zero.
    EXPECT_FALSE(Slide(wall, {866.025404, 500}));
    EXPECT_THAT(wall, Runs({0, 0}, along * 4000));
    EXPECT_EQ(JoinCount(), 1U);
    EXPECT_EQ(message, L"as before");
}

TEST_F(JoiningMove, AFreeElementAndAnArcAreSimplyMoved)
{
    // Without joins the move is applied whole, including the share along the wall that a joined
    // wall would lose.
    EXPECT_TRUE(Slide(wall, {500, 0}));
    EXPECT_THAT(wall, Runs({500, 0}, {4500, 0}));

    Element& arc = JoinToWall(kEnd, kStart, {{4500, 0}, {5000, 500}, {4500, 1000}});
    // The arc is joined, yet both of its ends move by the full vector.
    EXPECT_TRUE(Slide(arc, {100, 200}));
    EXPECT_THAT(arc, Runs({4600, 200}, {4600, 1200}));
}

TEST_F(JoiningMove, IsRefusedWithAWarningIfSomethingIsMissing)
{
    EXPECT_FALSE(tesk::LornMoveUtils::MoveElementWithJoining(nullptr, {0, 500, 0}, &view, message));
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"pElement为空"));

    JoinToWall(kEnd, kStart, {{4000, 0}, {4000, 3000}});
    // Each missing service is warned of twice in a single slide, and the refusal leaves the join
    // in place for the next pass.
    for (const Service service : {Service::JoinComponent, Service::JoinHolder}) {
        const Without without(service);
        EXPECT_FALSE(Slide(wall, {0, 500}));
        EXPECT_THAT(TakeWarnings(), ElementsAre(L"没有连接?", L"没有连接?"));
    }

    // A neighbour with a single point has no line to meet. One such neighbour is enough to refuse
    // the move, though the join at the other end is sound.
    JoinToWall(kStart, kStart, {{0, 0}});
    EXPECT_FALSE(Slide(wall, {0, 500}));
    EXPECT_EQ(TakeWarnings().size(), 1U);
    EXPECT_EQ(message, L"as before");
    ExpectUntouched();
}
