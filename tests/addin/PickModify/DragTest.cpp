/*
 * Drags things with the modify tool and checks what becomes of the drawing. The wall runs from (0,
 * 0) to (6000, 0) with the door in it at x 2000 to 2900, the beam from (1000, 2000) to (5000,
 * 2000) and the side from (6000, 0) to (6000, 4000). A press selects and takes hold, a move far
 * enough from it starts the edits in an open transaction, and the release commits them.
 * Interruptions such as Esc, the menu or a cancel roll the move back, which ExpectNothingChanged
 * then confirms.
 */
#include "Support/ModifyTest.h"

using Dragging = ModifyTest;

TEST_F(Dragging, EditsLiveInOneTransactionThatTheReleaseCommits)
{
    platform.settings.translations[{L"QuarnUiPlatform", L"移动"}] = L"Move";
    std::vector<ElementId> reported;
    doc.onChanged = [&](ElementId id) { reported.push_back(id); };

    BeginDrag({1000, 0}, {1200, 900});
    // Each step counts from the press, not from the step before: (1100, 500) less (1000, 0) puts
    // the wall at (100, 500), whatever the first step to (1200, 900) did.
    MoveTo({1100, 500});
    EXPECT_THAT(wall, Runs({100, 500}, {6100, 500}));
    EXPECT_THAT(reported, ElementsAre(wall.GetElementId(), wall.GetElementId()));
    EXPECT_THAT(Commits(), IsEmpty());

    EXPECT_TRUE(Release());
    EXPECT_EQ(JoinCount(), 0U);
    Drag({1100, 500}, {1100, 800});
    EXPECT_THAT(door, Runs({2100, 800}, {3000, 800}));
    EXPECT_THAT(Commits(), ElementsAre(L"Move", L"Move"));
}

TEST_F(Dragging, StartsBeyondTenPixelsAndThenFollowsTheCursorBack)
{
    // 100 units are exactly ten pixels and not yet enough; 101 are. Once begun, the drag may come
    // back inside that range, so a release at 30 moves the wall by 30.
    Drag({1000, 0}, {1000, 100});
    ExpectNothingChanged();

    BeginDrag({1000, 0}, {1000, 101});
    MoveTo({1000, 30});
    Release();
    EXPECT_THAT(wall, Runs({0, 30}, {6000, 30}));
}

TEST_F(Dragging, DoesNotHappenWithAModifierOrIfMovingIsNotAllowed)
{
    {
        const Hold ctrl(Button::Ctrl);
        Drag({1000, 0}, {1000, 500});
    }
    tool.SetIsAllowedMove(false);
    Drag({1000, 0}, {1000, 500});
    ExpectNothingChanged();
}

TEST_F(Dragging, APlainPressMovesOnlyThePressedElementAndACtrlPressTheWholeSelection)
{
    Click({1000, 0});
    BeginDragOfSelection({2000, 2000}, {2000, 2500});
    Release();
    // Both were selected for the drag before, but without Ctrl only the beam goes on, from 2500 to
    // 3000.
    Drag({2000, 2500}, {2000, 3000});
    EXPECT_THAT(wall, Runs({0, 500}, {6000, 500}));
    EXPECT_THAT(beam, Runs({1000, 3000}, {5000, 3000}));
}

TEST_F(Dragging, APressOnEmptySpaceNeverMovesTheSelection)
{
    Click({1000, 0});
    BeginDragOfSelection({500, 500}, {900, 900});
    Release();
    ExpectNothingChanged();
}

TEST_F(Dragging, APressThatLeavesItsElementUnselectedHoldsNothing)
{
    // While the side is being edited it cannot be added to the selection, which the last case
    // relies on.
    const EditMode editing(side);
    const struct {
        const char* what;
        std::vector<Button> modifiers;
        Point pressed;
    } cases[] = {
        {"Shift deselects the wall", {Button::Shift}, {1000, 0}},
        {"both keys toggle it off", {Button::Ctrl, Button::Shift}, {1000, 0}},
        {"Shift on what is not selected", {Button::Shift}, {6000, 1000}},
        {"Ctrl on what the edit mode refuses", {Button::Ctrl}, {6000, 1000}},
    };
    for (const auto& [what, modifiers, pressed] : cases) {
        SCOPED_TRACE(what);
        Select(beam);
        Select(wall);
        {
            // The keys are let go before the move, so only the press is under a modifier.
            const std::deque<Hold> held(modifiers.begin(), modifiers.end());
            PressAt(pressed);
        }
        MoveTo({3000, 3000});
        Release();
        ExpectNothingChanged();
    }
}

TEST_F(Dragging, APressHoldsWhatTheBehaviourSelectsInPlaceOfItsElement)
{
    struct Swapping final : LornModifyElementsBehavior {
        // Takes the side out and puts the beam in whenever the tool reports a changed selection,
        // so what is selected after a press on the side is not what was pressed.
        void OnSelectionChanged(IDocument*) override { swap(); }
        std::function<void()> swap;
    };
    auto opBehavior = WrapInOwnerPtr(new Swapping);
    opBehavior->swap = [&] {
        platform.selection.DeleteGraphicsNodeReference(&doc, *MakeReference(side.GetElementId()));
        Select(beam);
    };
    tool.SetModifyElementsBehavior(std::move(opBehavior));

    const Point onSide(6000, 1000);
    // The beam follows when the press has brought it newly into the selection or is a plain one on
    // an element. If Ctrl finds it selected already, nothing is added and nothing is held.
    const struct {
        const char* what;
        const Element& selected;
        std::vector<Button> modifiers;
        Point pressed;
        double expectedMove;
    } cases[] = {
        {"a plain press", beam, {}, onSide, 500},
        {"Ctrl adds the beam", door, {Button::Ctrl}, onSide, 500},
        {"Ctrl adds nothing", beam, {Button::Ctrl}, onSide, 0},
        {"Shift", door, {Button::Shift}, onSide, 0},
        {"empty space", beam, {}, {500, 1000}, 0},
    };
    for (const auto& [what, selected, modifiers, pressed, expectedMove] : cases) {
        SCOPED_TRACE(what);
        const Vector3d before = beam.GetPoint(0);
        platform.selection.Clear(&doc);
        Select(selected);
        {
            const std::deque<Hold> held(modifiers.begin(), modifiers.end());
            PressAt(pressed);
        }
        MoveTo(pressed + Point(500, 0));
        Release();
        EXPECT_THAT(beam.GetPoint(0) - before, IsAt({expectedMove, 0}));
    }
}

TEST_F(Dragging, WhereTheCursorHasGoneWithoutPickingThereIsEmptySpace)
{
    const Point onBeam(1500, 2000);
    const Point offBeam(1500, 2500);
    // Each way leaves the cursor off the beam while the beam may still be the last thing picked.
    // The press that follows comes without a move and must find empty space, or the next move
    // would drag the beam.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a drag that is too short",
         [&] {
             Drag(onBeam, {1500, 2090});
         }},
        {"a drag that Esc ends",
         [&] {
             BeginDrag(onBeam, offBeam);
             input.Type(KeyCode::kEscape);
             Release();
         }},
        {"a drag that is refused",
         [&] {
             // Locked for this drag only; with the lock left on, the press afterwards could not
             // move the beam anyway and would prove nothing.
             beam.isEditable = false;
             Drag(onBeam, offBeam);
             beam.isEditable = true;
         }},
        {"a drag that is not allowed",
         [&] {
             tool.SetIsAllowedMove(false);
             Drag(onBeam, offBeam);
             tool.SetIsAllowedMove(true);
         }},
        {"panning",
         [&] {
             MoveTo(onBeam);
             const Hold middle(Button::Middle);
             MoveTo(offBeam);
         }},
        {"another action",
         [&] {
             MoveTo(onBeam);
             LastingAction::Start();
             MoveTo(offBeam);
             Release();
         }},
        {"a pick that fails",
         [&] {
             MoveTo(onBeam);
             const Without without(Service::PickResult);
             MoveTo(offBeam);
             TakeWarnings();
         }},
    };
    for (const auto& [way, leaveBeam] : ways) {
        SCOPED_TRACE(way);
        leaveBeam();
        input.Press(Button::Left);
        MoveTo({1500, 2900});
        Release();
        ExpectNothingChanged();
    }
}

TEST_F(Dragging, APressWithoutAMoveFindsWhatIsThereNow)
{
    Click({2000, 2000});
    Click({5000, 2000});
    input.Press(Button::Left);
    MoveTo({5000, 3000});
    Release();
    EXPECT_THAT(beam, Runs({1000, 2000}, {5000, 3000})) << "the click on the grip has emptied the candidates";

    MoveTo({1000, 2000});
    input.Type(KeyCode::kEscape);
    input.Press(Button::Left);
    EXPECT_EQ(Selected(), L"beam") << "the grip has gone with the selection";
}

TEST_F(Dragging, MovesEachElementOnceHoweverItIsSelected)
{
    // The knob sits in the door and the door in the wall, so the wall's move already carries it.
    // Moved again for its own selection it would end at 1000 instead of 500.
    Element& knob = AddLine(L"knob", {2100, 0}, {2150, 0});
    door.Host(knob);
    Select(wall, 1);
    Select(knob);
    BeginDragOfSelection({1000, 0}, {1000, 500});
    EXPECT_THAT(wall, Runs({0, 500}, {6000, 500}));
    EXPECT_THAT(knob, Runs({2100, 500}, {2150, 500}));
    Release();

    Select(door);
    BeginDragOfSelection({1000, 500}, {1000, 1000});
    EXPECT_THAT(door, Runs({2000, 1000}, {2900, 1000}));
}

TEST_F(Dragging, AHostThatStaysPutLeavesItsDoorToMoveByItself)
{
    Select(door);
    // Either flag alone is enough to hold the wall. The door goes 500 further in each round, hence
    // the position taken anew.
    for (bool* pPermission : {&wall.isEditable, &wall.isMovable}) {
        const Vector3d before = door.GetPoint(0);
        *pPermission = false;
        BeginDragOfSelection({1000, 0}, {1000, 500});
        Release();
        *pPermission = true;
        EXPECT_THAT(door.GetPoint(0) - before, IsAt({0, 500}));
        EXPECT_THAT(wall, Runs({0, 0}, {6000, 0}));
    }
}

TEST_F(Dragging, NamesAnElementThatMayNotBeEditedAndMovesTheOthers)
{
    platform.settings.translations[{L"QuarnUiPlatform", L"Element"}] = L"构件";
    wall.isEditable = false;
    // The side is left out without a word; only the wall, which may not be edited, is named in the
    // prompt by its id.
    side.isExcludedFromOrdinaryMove = true;
    Select(wall);
    Select(side);

    BeginDragOfSelection({2000, 2000}, {2000, 2500});
    EXPECT_EQ(screen.prompt, L"构件1不允许编辑");
    EXPECT_THAT(wall, Runs({0, 0}, {6000, 0}));
    EXPECT_THAT(side, Runs({6000, 0}, {6000, 4000}));
    EXPECT_THAT(beam, Runs({1000, 2500}, {5000, 2500}));
}

TEST_F(Dragging, AwayAndBackLeavesNoTransactionOpenAndNoJoinCut)
{
    BeginDrag({1000, 0}, {1000, 500});
    // 0.009 from the start counts as being back there, so the release has nothing to commit.
    MoveTo({1000, 0.009});
    Release();
    ExpectNothingChanged();
}

TEST_F(Dragging, ASnapBackToWhereItBeganChangesNothing)
{
    // Each press is a little off the corner that it takes hold of, and that the release snaps to.
    const auto dragAwayAndBack = [&](const char* what) {
        SCOPED_TRACE(what);
        // The press is 20 short of the corner at (6000, 0). Measured from the press itself, a
        // release snapped to the corner would shift the wall by 20.
        BeginDrag({5980, 0}, {5000, 800});
        MoveTo({5980, 0});
        Release();
        ExpectNothingChanged();
    };
    dragAwayAndBack("the wall");
    dragAwayAndBack("its grip, now that it is selected");
    input.Type(KeyCode::kEscape);
    UseShadows();
    dragAwayAndBack("its shadow");
}

TEST_F(Dragging, AReleaseWithoutADocumentRollsBack)
{
    BeginDrag({1000, 0}, {1000, 500});
    {
        const Without without(Service::DbDocument);
        EXPECT_TRUE(Release());
    }
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"Document指针无效"));
    MoveTo({1000, 900});
    ExpectNothingChanged();
}

TEST_F(Dragging, IsOverAfterEscEnterOrSpace)
{
    for (const int key : {KeyCode::kEscape, KeyCode::kEnter, KeyCode::kSpace}) {
        // Stops near the beam's end at (5000, 2000), so that there is a snap marker for the key to
        // clear. Tab afterwards must not revive the drag.
        BeginDrag({1000, 0}, {4980, 2010});
        input.Type(key);
        EXPECT_FALSE(screen.snapMarker);
        input.Type(KeyCode::kTab);
        Release();
        EXPECT_EQ(Selected(), L"");
        ExpectNothingChanged();
    }
}

TEST_F(Dragging, CannotStartAnyMoreOnceEscHasCalledThePressOff)
{
    AddLine(L"near", {1000, 60}, {1000, 900});
    AddLine(L"far", {1000, 130}, {900, 900});
    // 90 is below the limit of 100, so Esc meets a press that has not become a drag. Tab and the
    // right button then have lines close by to choose from, and neither may bring the hold back.
    BeginDrag({1000, 0}, {1000, 90});
    input.Type(KeyCode::kEscape);
    input.Type(KeyCode::kTab);
    input.Release(Button::Right);
    MoveTo({1000, 1500});
    Release();
    ExpectNothingChanged();
}

TEST_F(Dragging, DeleteTakesTheMoveBackAndDeletesInATransactionOfItsOwn)
{
    BeginDrag({2000, 2000}, {2000, 2500});
    // The move is rolled back first, which leaves the deletion as the only commit.
    input.Type(KeyCode::kDelete);
    Release();
    input.Type(KeyCode::kEscape);
    EXPECT_THAT(Commits(), ElementsAre(L"删除"));
    EXPECT_EQ(doc.Find(ElementId(4)), nullptr);
}

TEST_F(Dragging, IsTakenBackByASecondPressADoubleClickOrTheMenu)
{
    const std::function<void()> interruptions[] = {
        [&] { input.Press(Button::Left); },
        [&] { input.DoubleClick(); },
        [&] { input.OpenMenu(); },
    };
    for (const auto& interrupt : interruptions) {
        BeginDrag({1000, 0}, {1000, 500});
        interrupt();
        ExpectNothingChanged();
        Release();
    }
}

TEST_F(Dragging, ACancelRollsBackAndOnlyThenDropsTheSelection)
{
    Click({1000, 0});
    platform.actions.CancelAll();
    EXPECT_EQ(Selected(), L"wall");

    Start<LornActionModify>();
    BeginDrag({1000, 0}, {1000, 500});
    platform.actions.CancelAll();
    EXPECT_EQ(Selected() + Highlighted(), L"");
    EXPECT_EQ(platform.candidates.GetCount(), 0);
    ExpectNothingChanged();
}

TEST_F(Dragging, ACancelMarksTheToolAsCancelledEvenWhereItsBaseCannot)
{
    const Without without(Service::ViewManager);
    platform.actions.CancelAll();
    EXPECT_THAT(Take(Topic::Finish), ElementsAre(L"2"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"IUiDocumentViewManager::Get() 返回空指针"));
}

TEST_F(Dragging, AFailedProjectionSendsNothingTowardTheOrigin)
{
    const Plane facing = view.workPlane;
    const Plane edgeOn({}, {1, 0, 0}, {0, 0, 1});

    view.workPlane = edgeOn;
    // The press cannot be projected here. Were (0, 0) taken in its place, the move to (2000, 2500)
    // would throw the beam that whole distance.
    PressAt({2000, 2000});
    view.workPlane = facing;
    MoveTo({2000, 2500});
    Release();
    ExpectNothingChanged();

    BeginDrag({2000, 2000}, {2000, 2500});
    view.workPlane = edgeOn;
    MoveTo({2000, 3000});
    Release();
    // The step to 3000 was lost, so the release commits the last good one, 500 up.
    EXPECT_THAT(beam, Runs({1000, 2500}, {5000, 2500}));
}

TEST_F(Dragging, ChangesNothingIfSomethingItNeedsIsMissing)
{
    const std::pair<Service, const wchar_t*> cases[] = {
        {Service::SnapContext, L"空指针m_opSnapContext"},
        {Service::SnapResult, L"空指针m_opSnapCandidates"},
        {Service::ModelView, L"初始化捕捉信息失败"},
        {Service::ActionDocument, L"空指针pDoc"},
        {Service::Status, L"无法获取状态集"},
        {Service::BasicInformation, L"pBasicInformation为空"},
    };
    for (const auto& [service, warning] : cases) {
        // Hovers first with everything in place, so that the failure falls on the press, the move
        // or the release and not on finding the wall.
        MoveTo({1000, 0});
        const Without without(service);
        input.Press(Button::Left);
        MoveTo({1000, 500});
        Release();
        EXPECT_THAT(TakeWarnings(), Contains(warning));
        ExpectNothingChanged();
    }
}

TEST_F(Dragging, GoesOnWithoutASnapRenderer)
{
    const Without without(Service::SnapRender);
    BeginDrag({1000, 0}, {4980, 2010});
    input.Type(KeyCode::kTab);
    Release();
    EXPECT_EQ(TakeWarnings().size(), 2U);
    // The release lands on the beam beside the cursor, at (4980, 2000), and not on its end at
    // 5000: 4980 - 1000 gives 3980.
    EXPECT_THAT(wall, Runs({3980, 2000}, {9980, 2000}));
}

TEST_F(Dragging, AToolMadeWithoutACurrentDocumentOnlySelects)
{
    for (const Service service : {Service::CurrentView, Service::ViewManager}) {
        Withdraw(service);
        LornActionModify& bare = Start<LornActionModify>();
        // Giving the services back does not help this tool: its behavior and snap filter were due
        // when it was made, and it stays without them.
        RestoreAllServices();
        EXPECT_EQ(TakeWarnings().size(), 1U);
        EXPECT_EQ(bare.GetFilterForLocalSnap(), nullptr);

        EXPECT_FALSE(Drag({1000, 0}, {1000, 500}));
        EXPECT_THAT(TakeWarnings(), testing::Each(std::wstring(L"ModifyElementsBehavior指针为空")));
        EXPECT_EQ(Selected(), L"wall");
        ExpectNothingChanged();
    }
}

TEST_F(Dragging, EveryHandlerWarnsOfAMissingView)
{
    // With the wall selected, a handler that went on without a view would have something to move.
    Click({1000, 0});
    const std::function<void()> handlers[] = {
        [&] { tool.InitAction(nullptr); },
        [&] { tool.OnLButtonDown(nullptr, {}); },
        [&] {
            tool.OnMovePoint(nullptr, {0, 500, 0});
        },
        [&] { tool.OnLButtonUp(nullptr, {}); },
        [&] { tool.OnLButtonDoubleClick(nullptr, {}); },
        [&] { tool.OnRButtonUp(nullptr, {}); },
        [&] { tool.OnKeyDown(nullptr, KeyCode::kTab); },
        [&] { tool.PrepareContextMenu(nullptr); },
    };
    for (const auto& handler : handlers) {
        handler();
        EXPECT_THAT(TakeWarnings(), testing::Not(IsEmpty()));
    }
    ExpectNothingChanged();
}
