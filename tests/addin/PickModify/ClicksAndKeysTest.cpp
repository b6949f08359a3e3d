/*
 * Feeds clicks, double clicks, keys and menu requests to the modify tool and checks the selection,
 * the menu, the cursor shape and the messages that result. Hovering collects the candidates under
 * the cursor, and a later press, Tab or menu request works on them. Some tests therefore change
 * the drawing or pan in between, to show that stale candidates are picked again. Pick filters and
 * handlers are checked with the same drawing and input.
 */
#include "Support/ModifyTest.h"

namespace {

class ClicksAndKeys : public ModifyTest {
protected:
    // The press is left unhandled and the release does the work, which is why other tests send the
    // release alone.
    void RightClick(const Point& point)
    {
        MoveTo(point);
        EXPECT_FALSE(input.Press(Button::Right));
        EXPECT_TRUE(input.Release(Button::Right));
    }

    Texts MenuAt(const Point& point)
    {
        MoveTo(point);
        return input.OpenMenu() ? screen.menu->items : Texts();
    }
};

struct ChildAction final : ActionBase {
    explicit ChildAction(FinishStatus finishStatus) : status(finishStatus) {}
    void InitAction(IUiView*) override { MarkFinishStatus(status); }

    FinishStatus status;
};

} // namespace

TEST_F(ClicksAndKeys, ADoubleClickTellsTheCoreAndThenRunsTheElementsCommand)
{
    // Moves the beam 500 away, so that a press at the unmoved cursor must pick afresh to find
    // nothing there.
    const CommandSpy edit(L"editCmd", [&] { beam.MoveBy({0, 500, 0}); });
    beam.commands[CommandType::DoubleClick].commandId = L"editCmd";
    beam.commands[CommandType::DoubleClick].parameters = {{L"Ignored", 1.0}};
    // The tuple holds references and is read during the call only. The command's list of runs must
    // still be empty here, which proves that the message goes out first.
    platform.core.onMessage = [&](unsigned int, void* wParam, void* lParam) {
        const auto& [pView, pos, id] = *static_cast<std::tuple<IUiView*&, const Vector3d&, const ElementId&>*>(wParam);
        EXPECT_EQ(pView, &view);
        EXPECT_THAT(pos, IsAt({2000, 2010}));
        EXPECT_EQ(id, beam.GetElementId());
        EXPECT_EQ(lParam, nullptr);
        EXPECT_THAT(edit.runs, IsEmpty());
    };

    EXPECT_TRUE(input.DoubleClick()) << "nothing is selected";
    Click({2000, 2010});
    EXPECT_TRUE(input.DoubleClick());
    // The element's own parameter is dropped: the command gets exactly the three coordinates of
    // the click.
    const CommandParameters position{{L"Vector3d_X", 2000.0}, {L"Vector3d_Y", 2010.0}, {L"Vector3d_Z", 0.0}};
    EXPECT_THAT(edit.runs, ElementsAre(position));
    EXPECT_THAT(Take(Topic::CoreMessage), ElementsAre(L"1004"));

    input.Press(Button::Left);
    EXPECT_EQ(Selected(), L"") << "the command has taken the beam from under the cursor";
}

TEST_F(ClicksAndKeys, WithoutACommandADoubleClickSelectsRelatedElementsUnannounced)
{
    auto& pipe = AddLine<GenericElement>(L"pipe", {0, 3000}, {1000, 3000});
    const Element& valve = AddLine(L"valve", {1000, 3000}, {1100, 3000});
    Click({2000, 2000});
    EXPECT_FALSE(input.DoubleClick());
    Click({200, 3000});
    EXPECT_FALSE(input.DoubleClick());
    EXPECT_EQ(Take(Topic::CoreMessage).size(), 2U);

    // The pipe, still selected from the last click, names the beam and one invalid id. The beam
    // joins the selection and the invalid id is passed over.
    pipe.attachedObject = std::make_unique<Entity>(std::vector{beam.GetElementId(), ElementId::InvalidID});
    Select(valve);
    const size_t announcements = platform.journal.recorded.size();
    EXPECT_TRUE(input.DoubleClick());
    EXPECT_EQ(Highlighted(), L"beam pipe valve");
    EXPECT_EQ(platform.journal.recorded.size(), announcements);
    EXPECT_THAT(Take(Topic::CoreMessage), IsEmpty()) << "several elements were selected";
}

TEST_F(ClicksAndKeys, TheRightButtonSelectsButKeepsASelectionThatHoldsTheElement)
{
    platform.settings.isLocatorOn = true;
    Click({1000, 0});
    {
        const Hold ctrl(Button::Ctrl);
        RightClick({2000, 2000});
    }
    const Point onSelected(1000, 0);
    const Point onGrip(5000, 2000);
    const Point onLocator(3000, 300);
    for (const Point& point : {onSelected, onGrip, onLocator, Point(9000, 9000)}) {
        RightClick(point);
        EXPECT_EQ(Selected(), L"wall beam");
    }
    EXPECT_EQ(platform.candidates.appliedIndex, 0);
    // Six entries for six clicks: one left, one right with Ctrl and four in the loop.
    EXPECT_EQ(platform.journal.recorded.size(), 6U);

    RightClick({6000, 1000});
    EXPECT_EQ(Selected(), L"side");
    HoverGroup({&door, &beam});
    input.Release(Button::Right);
    EXPECT_EQ(Selected(), L"door beam");
}

TEST_F(ClicksAndKeys, TheMenuIsThatOfTheHoveredElementOrElseOfTheSelection)
{
    EXPECT_THAT(MenuAt({9000, 9000}), ElementsAre(L"Select all", L"Zoom to fit"));
    EXPECT_EQ(screen.menu->id, L"_ModifyActionMenu");

    Click({1000, 0});
    EXPECT_THAT(MenuAt({2000, 2000}), ElementsAre(L"Properties of beam", L"Delete"));
    EXPECT_THAT(MenuAt({9000, 9000}), Contains(L"Move selection"));
    // Two hovered elements have no single menu to show, so the selection's is used.
    HoverGroup({&door, &beam});
    input.OpenMenu();
    EXPECT_THAT(screen.menu->items, Contains(L"Move selection"));
}

TEST_F(ClicksAndKeys, AMenuOpenedInMidDragIsThatOfTheDraggedElement)
{
    // The drag ends close to the side at x = 6000, whose menu must not replace that of the beam in
    // hand.
    BeginDrag({2000, 2000}, {5990, 3000});
    RightClick({5990, 3000});
    input.OpenMenu();
    EXPECT_EQ(Selected(), L"beam");
    EXPECT_THAT(screen.menu->items, Contains(L"Properties of beam"));
}

TEST_F(ClicksAndKeys, TheRightButtonTheMenuAndTabAlsoCatchUpWithTheCursor)
{
    // Moving with the middle button down does no picking, so the beam is still the known candidate
    // although the cursor is over the door and the wall.
    const auto panFromBeamToDoor = [&] {
        MoveTo({2000, 2000});
        const Hold middle(Button::Middle);
        MoveTo({2500, 0});
    };
    panFromBeamToDoor();
    input.Release(Button::Right);
    EXPECT_EQ(Selected(), L"wall");

    panFromBeamToDoor();
    input.OpenMenu();
    EXPECT_THAT(screen.menu->items, Contains(L"Properties of wall"));

    panFromBeamToDoor();
    input.Type(KeyCode::kTab);
    EXPECT_EQ(PreHighlighted(), L"door");

    input.Type(KeyCode::kEscape);
    input.Press(Button::Left);
    EXPECT_EQ(Selected(), L"door") << "what Tab has chosen stays chosen while the cursor rests";
}

TEST_F(ClicksAndKeys, AfterAChildThatARightClickEndedTheMenuEndsTheToolInstead)
{
    // With 0, 1 and 2 the menu opens and the tool stays on top; with 3 and 4 no menu opens and the
    // tool is gone from the top.
    for (const int status : {0, 1, 2, 3, 4}) {
        const IAction* pTool = &Start<LornActionModify>();
        Start<ChildAction>(FinishStatus{status});
        EXPECT_EQ(input.OpenMenu(), status < 3);
        EXPECT_EQ(platform.actions.Top() == pTool, status < 3);
    }
}

TEST_F(ClicksAndKeys, TheCursorShowsWhatAModifierWouldDoUntilAKeyGoesUp)
{
    input.Press(Button::Shift);
    EXPECT_EQ(screen.cursor, CursorType{19});
    input.Release(Button::Shift);
    EXPECT_EQ(screen.cursor, CursorType{0});

    input.Press(Button::Shift);
    input.Press(Button::Ctrl);
    EXPECT_EQ(screen.cursor, CursorType{20});
    // Ctrl is still held, yet one key going up is enough to reset the cursor to 0.
    input.Release(Button::Shift);
    EXPECT_EQ(screen.cursor, CursorType{0});
}

TEST_F(ClicksAndKeys, TheProductCanVetoWhatIsPicked)
{
    struct Veto final : IElementCanBePickedInModifyAction {
        bool IsEnabled() const override { return isEnabled; }
        bool CanBePicked(const IElement* pElement) const override { return !pElement->GetHostElementId().IsValid(); }
        bool isEnabled = false;
    } veto;
    platform.settings.pPickVeto = &veto;

    // The window ends at x = 5500, so the wall, which reaches 6000, is not selected.
    Drag({-500, -500}, {5500, 2500});
    EXPECT_EQ(Selected(), L"door beam");
    EXPECT_TRUE(tool.GetPickFilter()->AllowElement(ElementId(99)));

    veto.isEnabled = true;
    Drag({-500, -500}, {5500, 2500});
    EXPECT_EQ(Selected(), L"beam");
    EXPECT_FALSE(tool.GetPickFilter()->AllowElement(ElementId(99)));
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"根据elementId获取的element指针为空，不合法"));
    // The veto is a local object, so the settings must let go of it before it is destroyed.
    platform.settings.pPickVeto = nullptr;
}

TEST_F(ClicksAndKeys, PickHandlersReworkTheCandidatesInTheOrderTheyWereAdded)
{
    struct Reverse final : IPickEventHandler {
        void On(IPickEventArgs* pArgs) override
        {
            auto& picks = pArgs->GetPickResult()->GetPicks();
            std::reverse(picks.begin(), picks.end());
        }
    };
    struct KeepFirst final : IPickEventHandler {
        void On(IPickEventArgs* pArgs) override { pArgs->GetPickResult()->GetPicks().resize(1); }
    };

    EXPECT_FALSE(tool.AddPickPostProcessEventHandler(nullptr));
    EXPECT_TRUE(tool.AddPickPostProcessEventHandler(WrapInOwnerPtr(new Reverse)));
    EXPECT_TRUE(tool.AddPickPostProcessEventHandler(WrapInOwnerPtr(new KeepFirst)));
    // Here lie the wall and then the door. Reversing first leaves the door as the one kept; the
    // other order would leave the wall.
    MoveTo({2500, 0});
    EXPECT_EQ(PreHighlighted(), L"door");
    EXPECT_EQ(platform.candidates.GetCount(), 1);
}
