// What happens to a gesture when another party steps in.
#include "Graphics/Shapes.h"
#include "Support/ModifyTest.h"

namespace {

/// Does something of its own after each edit of an element, and before the commit.
struct MeddlingBehavior final : ShadowBehavior {
    // Runs the base edit first, so that afterEdit sees the element already changed; what the base
    // reports is passed on.
    bool ModifyElement(const IUiView* pView, const ElementId& id, const Vector3d& origin, const Vector3d& by) override
    {
        const bool hasMoved = ShadowBehavior::ModifyElement(pView, id, origin, by);
        afterEdit();
        return hasMoved;
    }

    bool ProcessPostModify(const IUiView*, const std::vector<ElementId>&, const ISnapCandidates*) override
    {
        beforeCommit();
        return true;
    }

    // Both start as empty functions, since they are called without a check; a null one would
    // throw.
    std::function<void()> afterEdit = [] {};
    std::function<void()> beforeCommit = [] {};
};

class Interruption : public ModifyTest {
protected:
    static void Run(const std::wstring& commandId) { EXPECT_TRUE(ICommandManager::Get()->RunCommand(commandId)); }

    /// Starts another tool, which edits live until it is told otherwise.
    MeddlingBehavior& StartMeddling()
    {
        auto* pBehavior = new MeddlingBehavior;
        // Without shadows the steps edit the elements themselves, so afterEdit runs at each step
        // and not just at the release.
        pBehavior->wantsShadow = [](const Element&) { return false; };
        Start<LornActionModify>().SetModifyElementsBehavior(WrapInOwnerPtr(pBehavior));
        // The tool owns the behaviour by now, so the reference must not be used once the tool is
        // gone.
        return *pBehavior;
    }

    /// Its ids name the wall, the side and the door over here.
    View& OpenOtherDrawing()
    {
        View& otherView = platform.desktop.OpenView(platform.desktop.OpenDocument(), Viewpoint::Plan());
        for (const double y : {7000, 8000, 9000})
            otherView.Model().Add(L"other", std::vector<Vector3d>{{0, y, 0}, {6000, y, 0}});
        return otherView;
    }

    // Commits in a transaction of its own. Each run moves the beam by 1000 in y, so its position
    // tells how many runs have lasted.
    const CommandSpy editCommand{L"editCmd", [this] {
                                     const auto opTransaction = IUserTransaction::Create(&doc, L"edit", true);
                                     beam.MoveBy({0, 1000, 0});
                                     opTransaction->Commit();
                                 }};
    const CommandSpy lastingCommand{L"lastingCmd", LastingAction::Start};
};

} // namespace

TEST_F(Interruption, WhatACommandCommitsInMidDragStays)
{
    BeginDrag({1000, 0}, {1000, 500});
    Run(L"editCmd");
    // The command has ended the drag and rolled the wall back, so neither this move nor the
    // release edits anything.
    MoveTo({1000, 900});
    Release();
    EXPECT_THAT(beam, Runs({1000, 3000}, {5000, 3000}));
    EXPECT_THAT(wall, Runs({0, 0}, {6000, 0}));

    BeginDrag({2000, 3000}, {2000, 3500});
    Run(L"lornDeleteSelectionCmd");
    input.Type(KeyCode::kEscape);
    // Looked up by number, because the beam itself is gone. No commit of a move appears in the
    // list below.
    EXPECT_EQ(doc.Find(ElementId(4)), nullptr);
    EXPECT_THAT(Commits(), ElementsAre(L"edit", L"删除"));
}

TEST_F(Interruption, ACommandEndsAnyGestureAndKeepsTheSelection)
{
    // The order matters: the first gesture selects the wall, which gives the grip drag its grip
    // and is what the rectangle must leave selected. Every gesture stays unfinished, with the left
    // button down.
    const std::pair<const char*, std::function<void()>> gestures[] = {
        {"a press",
         [&] {
             PressAt({1000, 0});
         }},
        {"a drag",
         [&] {
             BeginDrag({1000, 0}, {1000, 500});
         }},
        {"a grip drag",
         [&] {
             BeginDrag({0, 0}, {0, 500});
         }},
        {"a rectangle",
         [&] {
             const Hold ctrl(Button::Ctrl);
             BeginDrag({500, 500}, {900, 900});
         }},
        {"a shadow drag",
         [&] {
             UseShadows();
             BeginDrag({1000, 0}, {1000, 500});
         }},
    };
    for (const auto& [gesture, begin] : gestures) {
        SCOPED_TRACE(gesture);
        begin();
        Run(L"lastingCmd");
        ExpectNothingChanged();
        EXPECT_EQ(Selected(), L"wall");
        for (const GraphicsElement* pRectangle : doc.All<GraphicsElement>())
            EXPECT_FALSE(pRectangle->IsShowing());

        Release();
        MoveTo({2000, 2000});
        EXPECT_EQ(PreHighlighted(), L"beam") << "the tool never saw the release, and hovers all the same";
    }
}

TEST_F(Interruption, APressFindsWhatACommandHasLeftUnderTheCursor)
{
    MoveTo({2000, 2000});
    Run(L"editCmd");
    // The cursor has not moved since the beam was hovered, so the press must pick anew instead of
    // using the old candidates.
    input.Press(Button::Left);
    EXPECT_EQ(Selected(), L"");
}

TEST_F(Interruption, AfterAChildActionTabAndTheMenuDoNotGoBackToWhereTheCursorWas)
{
    const CommandSpy pickCommand(L"pickCmd", [this] { Start<LornPickActionBase>().SetCommandId(L"pickCmd"); });
    MoveTo({2000, 2000});
    Run(L"pickCmd");
    // The child takes this move, so what the tool itself last hovered is the beam at (2000, 2000).
    MoveTo({2500, 0});
    input.Type(KeyCode::kEscape);
    input.OpenMenu();
    EXPECT_THAT(screen.menu->items, Contains(L"Properties of wall"));

    input.Type(KeyCode::kEscape);
    input.Type(KeyCode::kTab);
    EXPECT_EQ(PreHighlighted(), L"door");
    input.Press(Button::Left);
    EXPECT_EQ(Selected(), L"door") << "what Tab has chosen stays chosen while the cursor rests";

    Run(L"lastingCmd");
    Release();
    // Hover does not update while the middle button is held, so the press itself has to notice
    // that the cursor has moved from 2500 to 2600.
    const Hold middle(Button::Middle);
    PressAt({2600, 0});
    EXPECT_EQ(Selected(), L"wall") << "but not once it has moved";
}

TEST_F(Interruption, AfterADeletionTabStillFindsWhatIsUnderTheCursor)
{
    BeginDrag({2000, 2000}, {6000, 1000});
    input.Type(KeyCode::kDelete);
    Release();
    input.Type(KeyCode::kTab);
    EXPECT_EQ(PreHighlighted(), L"side");

    MoveTo({2500, 0});
    Select(side);
    Run(L"lornDeleteSelectionCmd");
    // Wall and door both lie under the cursor. The deleted side was elsewhere, and Tab goes on
    // from the wall to the door.
    input.Type(KeyCode::kTab);
    EXPECT_EQ(PreHighlighted(), L"door");
}

TEST_F(Interruption, ACommandRunFromInsideAHandlerIsPartOfTheDrag)
{
    doc.onChanged = [&](ElementId) { Run(L"editCmd"); };
    BeginDrag({1000, 0}, {1000, 500});
    MoveTo({1000, 900});
    Release();
    // Each step is rolled back before the next, together with what the handler's command did in
    // it, so the beam has moved by 1000 and not by 2000.
    EXPECT_THAT(wall, Runs({0, 900}, {6000, 900}));
    EXPECT_THAT(beam, Runs({1000, 3000}, {5000, 3000}));
}

TEST_F(Interruption, OnceACallbackHasCancelledTheToolNothingMoreIsEdited)
{
    int editsAfterCancel = 0;
    const auto cancel = [] { Run(L"ruxaModifyCmd"); };
    // Several elements are selected, so after the cancel in the first callback there would be
    // others left to edit.
    const std::pair<const char*, std::function<void(MeddlingBehavior&)>> cases[] = {
        {"in a step", [&](MeddlingBehavior& behavior) { behavior.afterEdit = cancel; }},
        {"at a release with shadows",
         [&](MeddlingBehavior& behavior) {
             behavior.wantsShadow = [](const Element&) { return true; };
             behavior.afterEdit = cancel;
         }},
        {"when asked for a shadow",
         [&](MeddlingBehavior& behavior) {
             behavior.wantsShadow = [&](const Element&) {
                 cancel();
                 return false;
             };
             // Counts edits made after the tool was cancelled while it was still asking about
             // shadows; once rolled back, they would not show in the drawing.
             behavior.afterEdit = [&] { ++editsAfterCancel; };
         }},
    };
    for (const auto& [when, prepare] : cases) {
        SCOPED_TRACE(when);
        prepare(StartMeddling());
        Select(side);
        Select(beam);
        BeginDragOfSelection({1000, 0}, {1000, 500});
        Release();
        ExpectNothingChanged();
    }
    EXPECT_EQ(editsAfterCancel, 0);
}

TEST_F(Interruption, AGripIsLeftAloneOnceACallbackHasCancelledTheTool)
{
    Click({2000, 2000});
    BeginDrag({5000, 2000}, {5000, 2500});
    doc.onChanged = [](ElementId) { Run(L"ruxaModifyCmd"); };
    // The rollback of the first step reports a change, which cancels the tool before the second
    // edit; hence one log entry.
    MoveTo({5000, 3000});
    EXPECT_EQ(Take(Topic::Log).size(), 1U) << "each edit logs its time";
    doc.onChanged = nullptr;

    const PanelGripBehavior& panel = PanelGripBehavior::InstallOn(doc.GripOf(beam, 1));
    StartMeddling().beforeCommit = [] { Run(L"ruxaModifyCmd"); };
    Click({2000, 2000});
    Drag({5000, 2000}, {5000, 3000});
    // The cancel comes before the handle would hear of the release, so only the press is told.
    EXPECT_THAT(panel.calls, ElementsAre(L"pressed"));
    ExpectNothingChanged();
}

TEST_F(Interruption, WhatOneStepHasDeletedComesAlongAtTheNext)
{
    MeddlingBehavior& behavior = StartMeddling();
    Select(beam);
    BeginDragOfSelection({1000, 0}, {1000, 500});
    behavior.afterEdit = [&] { doc.DeleteElement(beam.GetElementId(), nullptr); };
    MoveTo({1000, 700});
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"选择集中的Element非法"));

    behavior.afterEdit = [] {};
    // Rolling back the last step restores the beam as well, and it moves by 900 from its original
    // 2000.
    MoveTo({1000, 900});
    Release();
    EXPECT_THAT(wall, Runs({0, 900}, {6000, 900}));
    EXPECT_THAT(beam, Runs({1000, 2900}, {5000, 2900}));
}

TEST_F(Interruption, LeftInAnotherDocumentTheToolSelectsThereButHoldsNothing)
{
    View& otherView = OpenOtherDrawing();
    const Element& other = *otherView.Model().All().front();
    Run(L"lastingCmd");
    input.SwitchTo(otherView);
    Release();

    // The drag ends 10 short of the next line at 8000, where a real one would snap and show its
    // marker.
    BeginDrag({1000, 7000}, {1000, 7990});
    EXPECT_FALSE(screen.snapMarker);
    Release();
    EXPECT_EQ(Selected(), L"other");
    EXPECT_THAT(other, Runs({0, 7000}, {6000, 7000}));
    ExpectNothingChanged();

    // The wall of the first document would fit in this rectangle too, but the view does not show
    // it.
    Drag({-500, -500}, {6500, 7500});
    EXPECT_EQ(Selected(), L"other") << "a rectangle takes what the view shows";
    input.SwitchTo(view); // Only there can the tool end without a warning about its rectangle.
}

TEST_F(Interruption, ADragThatIsCarriedIntoAnotherDocumentEditsNothing)
{
    View& otherView = OpenOtherDrawing();
    const Element& other = *otherView.Model().All().front();
    for (const bool usesShadows : {false, true}) {
        input.SwitchTo(view);
        StartMeddling().wantsShadow = [=](const Element&) { return usesShadows; };
        BeginDrag({1000, 0}, {1000, 500});
        LastingAction::Start(); // Unannounced, as from a callback.
        input.SwitchTo(otherView);
        Release();

        // It has the id of the wall that was being dragged, so a tool that went on by id alone
        // would move it.
        Select(other);
        MoveTo({1000, 900});
        Release();
        EXPECT_THAT(other, Runs({0, 7000}, {6000, 7000}));
        ExpectNothingChanged();
    }
}
