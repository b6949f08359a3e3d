/*
 * Drives the plain pick tool through hover, Tab, clicks, rectangles and keys, and compares what is
 * pre-highlighted, selected, prompted and journalled. The three lines cross at the origin, so one
 * position there offers three candidates, while onA, onB and onC each hit one line and nowhere
 * hits none. The fixture's fields are set up in the order they are declared, which puts the lines
 * in the drawing before the tool starts. Most tests play input events; a few call the tool's
 * setters or handlers directly.
 */
#include "PickModify/LornPickActionBase.h"
#include "Support/DrawingTest.h"

#include "Graphics/Shapes.h"
#include "Model/Categories.h"

namespace {

/// Three lines that cross at the origin.
class Pick : public DrawingTest {
protected:
    Element& a = AddLine(L"a", {-1000, 0}, {1000, 0});
    Element& b = AddLine(L"b", {0, -1000}, {0, 1000});
    Element& c = AddLine(L"c", {-1000, -1000}, {1000, 1000});
    const Point onA{500, 0};
    const Point onB{0, 500};
    const Point onC{500, 500};
    const Point nowhere{3000, 3000};
    LornPickActionBase& tool = Start<LornPickActionBase>();

    /// Presses and releases with the modifiers held, wherever the cursor is.
    void ClickWith(const std::vector<Button>& modifiers)
    {
        // Each Hold lasts until the function returns, so the modifiers are down at the press and
        // at the release alike.
        const std::deque<Hold> held(modifiers.begin(), modifiers.end());
        input.Press(Button::Left);
        Release();
    }

    // The plain click drops whatever was selected, then the click with Ctrl adds to it. The cursor
    // stays on the second point, where a following ClickWith strikes.
    void SelectOnly(const Point& first, const Point& second)
    {
        Click(first);
        const Hold ctrl(Button::Ctrl);
        Click(second);
    }
};

struct RefuseAll final : IPickFilter {
    bool AllowElement(const ElementId&) const override { return false; }
    bool AllowGraphicsNode(const IGraphicsNodeReference&) const override { return true; }
    bool PreparePickTarget(IPickTarget*) const override { return true; }
};

struct ModifierCase {
    std::vector<Button> modifiers;
    const wchar_t* expected;
};

} // namespace

TEST_F(Pick, HoverPreHighlightsTheNearestInReachAndRedrawsOncePerMove)
{
    // The reach is 50 or a little more, but less than 60. At (10, -40) b is 10 away, c about 35
    // and a 40, so the nearest wins and not the first drawn.
    const std::pair<Point, const wchar_t*> moves[] = {
        {{500, 50}, L"a"}, {{600, 0}, L"a"}, {{500, 60}, L""}, {{10, -40}, L"b"}, {{40, -10}, L"a"},
    };
    for (const auto& [point, expected] : moves) {
        const int redrawsBefore = screen.redrawCount;
        EXPECT_TRUE(MoveTo(point));
        EXPECT_EQ(PreHighlighted(), expected);
        EXPECT_EQ(screen.redrawCount, redrawsBefore + 1);
    }

    const Hold panning(Button::Middle);
    // While the middle button pans, the hover stays as the last move left it, although the cursor
    // is on c.
    MoveTo(onC);
    EXPECT_EQ(PreHighlighted(), L"a");
}

TEST_F(Pick, HoverFollowsArcsAndElevations)
{
    // Half a circle of radius 1000 round (6000, 0). The first point is on it, 600 and 800 from the
    // centre; the second is on the chord between two of the given points, about 293 inside the
    // arc.
    doc.Add(L"arc", std::vector<Vector3d>{{5000, 0, 0}, {6000, 1000, 0}, {7000, 0, 0}});
    MoveTo({6600, 800});
    EXPECT_EQ(PreHighlighted(), L"arc");
    MoveTo({6500, 500});
    EXPECT_EQ(PreHighlighted(), L"");

    AddLine(L"post", {3000, 9000, 0}, {3000, 9000, 2500});
    view.viewpoint = Viewpoint::Elevation();
    MoveTo({3020, 0, 2000});
    EXPECT_EQ(PreHighlighted(), L"post");
}

TEST_F(Pick, HoverObeysTheActionsSettings)
{
    const auto hovered = [&](const Point& point) { return MoveTo(point) ? PreHighlighted() : L"unhandled"; };

    tool.SetPickPixelTolerance(20);
    EXPECT_EQ(hovered({900, 190}), L"a");
    // The reach stays zero from here on, so every later point that is to hit something lies
    // exactly on its line.
    tool.SetPickPixelTolerance(0);
    EXPECT_EQ(hovered({900, 10}), L"");

    a.isHighlightOnly = true;
    EXPECT_EQ(hovered(onA), L"");
    tool.SetIsPickingHighlightOnlyGraphicsNodeAllowed(true);
    EXPECT_EQ(hovered(onA), L"a");

    AddLine<ReferencePlane>(L"plane", {3000, 0}, {3000, 9000});
    EXPECT_EQ(hovered(nowhere), L"");
    tool.SetPickTarget(nullptr);
    tool.GetPickTarget()->ApplyModifyDefaults();
    EXPECT_EQ(hovered(nowhere), L"plane");

    view.pickScope = {&b};
    EXPECT_EQ(hovered({0, 0}), L"b");

    tool.SetPickFilter(WrapInOwnerPtr(new RefuseAll));
    // A null filter does not lift the old one: b, though in scope and under the cursor, stays
    // refused.
    tool.SetPickFilter(nullptr);
    EXPECT_EQ(hovered(onB), L"");
}

TEST_F(Pick, ANewToolStartsWithoutTheOldOnesHover)
{
    MoveTo(onA);
    Start<LornPickActionBase>();
    EXPECT_EQ(PreHighlighted(), L"");
    EXPECT_EQ(platform.candidates.GetCount(), 0);
}

TEST_F(Pick, TabCyclesTheCandidatesBothWaysAndAClickTakesTheCurrentOne)
{
    // a is the candidate before the first Tab, so three Tabs go round once, and Shift with Tab
    // steps back from a to c.
    MoveTo({0, 0});
    for (const wchar_t* expected : {L"b", L"c", L"a"}) {
        input.Type(KeyCode::kTab);
        EXPECT_EQ(PreHighlighted(), expected);
    }
    {
        const Hold shift(Button::Shift);
        input.Type(KeyCode::kTab);
    }
    EXPECT_EQ(Selected(), L"");
    ClickWith({});
    EXPECT_EQ(Selected(), L"c");
}

TEST_F(Pick, ModifiersDecideWhatAClickDoesToTheSelection)
{
    // Each click starts with a and b selected. Ctrl adds, Shift removes, and both together toggle;
    // without a modifier the click replaces the selection, even by nothing.
    const struct {
        std::vector<Button> modifiers;
        const wchar_t* onSelected;
        const wchar_t* onUnselected;
        const wchar_t* onGroupOfBoth;
        const wchar_t* onNothing;
    } cases[] = {
        {{}, L"b", L"c", L"b c", L""},
        {{Button::Ctrl}, L"a b", L"a b c", L"a b c", L"a b"},
        {{Button::Shift}, L"a", L"a b", L"a", L"a b"},
        {{Button::Ctrl, Button::Shift}, L"a", L"a b c", L"a c", L"a b"},
    };
    for (const auto& row : cases) {
        const auto outcome = [&](const std::function<void()>& aim) {
            SelectOnly(onA, onB);
            aim();
            ClickWith(row.modifiers);
            EXPECT_EQ(Highlighted(), Selected());
            return Selected();
        };
        EXPECT_EQ(outcome([&] { MoveTo(onB); }), row.onSelected);
        EXPECT_EQ(outcome([&] { MoveTo(onC); }), row.onUnselected);
        // c is in the group twice. Toggled once per entry it would end up unselected, but the last
        // row expects it in.
        EXPECT_EQ(outcome([&] { HoverGroup({&b, &c, &c}); }), row.onGroupOfBoth);
        EXPECT_EQ(outcome([&] { MoveTo(nowhere); }), row.onNothing);
    }
}

TEST_F(Pick, WhatAnEditModeRefusesCanBeDeselectedAndIsOnlySelectedInAGroup)
{
    // The cursor is still on b, which the edit mode refuses. A plain click thus selects nothing
    // and drops the rest, Ctrl changes nothing, and Shift can still take b out.
    const ModifierCase cases[] = {{{}, L""}, {{Button::Ctrl}, L"a b"}, {{Button::Shift}, L"a"}};
    for (const auto& [modifiers, expected] : cases) {
        SelectOnly(onA, onB);
        // Ends with each round, or the next SelectOnly could not select b.
        const EditMode editing(b);
        ClickWith(modifiers);
        EXPECT_EQ(Selected(), expected);
        EXPECT_EQ(Highlighted(), expected);
    }

    const EditMode editing(b);
    Click(onC);
    EXPECT_EQ(Selected(), L"c") << "what it allows is selected as ever";
    HoverGroup({&b, &c});
    ClickWith({});
    EXPECT_EQ(Selected(), L"b c");
}

TEST_F(Pick, ADerivedActionCanKeepASelectionOfItsOwn)
{
    struct Collector final : LornPickActionBase {
        void AddToSelection(IDocument*, const IGraphicsNodeReference& reference) override
        {
            collected.push_back(reference.GetElementId());
        }
        bool IsSelectionEmpty() override { return collected.empty(); }

        std::vector<ElementId> collected;
    };
    const Collector& collector = Start<Collector>();

    Drag(onA, {-500, 500});
    EXPECT_THAT(collector.collected, ElementsAre(a.GetElementId()));
    EXPECT_EQ(Selected(), L"");
    EXPECT_THAT(doc.All<GraphicsElement>(), IsEmpty()) << "with something collected, a drag is no rectangle";
}

TEST_F(Pick, PressingAGripOrAnAuxiliaryElementLeavesTheSelectionAlone)
{
    doc.auxiliaryIds = {b.GetElementId()};
    Click(onA);
    // The first point is the end grip of a, the second is on the auxiliary b.
    for (const Point& point : {Point(1000, 0), onB}) {
        EXPECT_FALSE(PressAt(point));
        EXPECT_EQ(Selected(), L"a");
        EXPECT_EQ(PreHighlighted(), L"");
        Release();
    }
    EXPECT_EQ(platform.journal.recorded.size(), 1U);
}

TEST_F(Pick, EscClearsTheSelectionAndSoDoEnterAndSpaceWhereTheFrameworkSays)
{
    for (const bool doesReturnCancel : {true, false}) {
        platform.settings.doesReturnKeyCancel = doesReturnCancel;
        for (const int key : {KeyCode::kEscape, KeyCode::kEnter, KeyCode::kSpace}) {
            Click(onA);
            input.Type(key);
            EXPECT_EQ(Selected(), key == KeyCode::kEscape || doesReturnCancel ? L"" : L"a");
            EXPECT_EQ(Highlighted(), Selected());
            EXPECT_EQ(PreHighlighted(), L"a");
        }
    }
}

TEST_F(Pick, ThePromptDescribesTheHoveredElementInHouseOnly)
{
    const auto promptAt = [&](const Point& point) { return MoveTo(point) ? screen.prompt : L"unhandled"; };
    Settings& settings = platform.settings;

    settings.debugSwitchesOn = {L"LornDisplayElementTriangleNumber"};
    EXPECT_EQ(promptAt(onA), L"a");
    EXPECT_EQ(promptAt(nowhere), L"Ready");

    settings.debugSwitchesOn = {L"LornDontPrintCandidateOnStatusBar"};
    EXPECT_EQ(promptAt(onA), L"");

    settings.debugSwitchesOn.clear();
    // An unknown mode counts as not in house.
    for (const auto inHouse : {std::optional(false), std::optional<bool>()}) {
        settings.isInHouseMode = inHouse;
        EXPECT_EQ(promptAt(onA), L"");
    }

    // a is still the hovered element; once deleted, it gives way to the default prompt.
    doc.DeleteElement(a.GetElementId(), nullptr);
    EXPECT_EQ(tool.GetPromptMessage(), L"Ready");
}

TEST_F(Pick, TheJournalGetsTheSelectionCountedByCategoryAndAReplayNoticesAChange)
{
    a.SetCategoryUid(kWallCategory);
    b.SetCategoryUid(kWallCategory);
    c.SetCategoryUid(kDoorCategory);
    const auto play = [&] {
        // Empties the selection so that the rectangle starts from nothing; this click adds no
        // record of its own.
        Click(nowhere);
        Drag({-2000, -2000}, {2000, 2000});
    };

    play();
    const CheckData expected{L"allSelectionElement", L"{Doors:1}\v{Walls:2}", CheckDataKind{4}};
    EXPECT_THAT(platform.journal.recorded, ElementsAre(expected));

    platform.journal.isReplaying = true;
    play();
    EXPECT_THAT(platform.journal.mismatches, IsEmpty());

    platform.journal.replayed = 0;
    // No category has this id, so c drops out of the count with a warning, and the text differs
    // from the one recorded.
    c.SetCategoryUid(UniIdentity{999});
    play();
    EXPECT_THAT(platform.journal.mismatches, ElementsAre(testing::Field(&CheckData::text, L"{Walls:2}")));
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"无效指针pCategory"));
}

TEST_F(Pick, AClickWarnsOfWhatIsMissing)
{
    const std::tuple<Service, Texts, const wchar_t*> cases[] = {
        {Service::UiDocument, {L"Document为空", L"Document指针无效"}, L""},
        {Service::DbDocument, {L"Document为空", L"Document指针无效"}, L""},
        {Service::ModelView, {L"pModelView为空", L"pModelView为空"}, L""},
        {Service::PickResult, {L"opPickResult为空", L"opPickResult为空"}, L""},
        {Service::ActionDocument, {L"无效指针pCategoryLib"}, L"a"},
        {Service::CategoryLibrary, {L"无效指针pCategoryLib"}, L"a"},
        {Service::BasicInformation, {L"无效指针pElementBasicInfo"}, L"a"},
        {Service::CheckData, {L"CREATE_JOURNAL_DATA(IJournalCheckData, JOURNAL_RESULT_DATA)返回空指针"}, L"a"},
    };
    for (const auto& [service, warnings, selected] : cases) {
        // Undoes the selection of the round before while all services are still there.
        Click(nowhere);
        const Without without(service);
        Click(onA);
        EXPECT_EQ(TakeWarnings(), warnings);
        EXPECT_EQ(Selected(), selected);
    }
    // The last four cases do select a, but fail to describe it, so no record is written in them
    // either.
    EXPECT_THAT(platform.journal.recorded, IsEmpty());
}

TEST_F(Pick, EveryHandlerWarnsOfAMissingView)
{
    tool.InitAction(nullptr);
    tool.OnMovePoint(nullptr, onA);
    tool.OnLButtonDown(nullptr, onA);
    tool.OnLButtonUp(nullptr, onB);
    tool.OnKeyDown(nullptr, KeyCode::kEscape);
    EXPECT_EQ(TakeWarnings().size(), 5U);
}
