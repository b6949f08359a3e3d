/*
 * Plays one long session of mouse, keyboard and command events and checks how many times the
 * screen is redrawn for each. The rows share the document, the selection and the cursor, so moving
 * or dropping one changes what the later ones meet. The count starts at zero before each event.
 */
#include "Support/ModifyTest.h"

using Redraw = ModifyTest;

TEST_F(Redraw, FollowsWhateverChangesThePicture)
{
    const CommandSpy command(L"someCmd");
    beam.commands[CommandType::DoubleClick].commandId = L"someCmd";
    auto& lamp = AddLine<Instance>(L"lamp", {0, 3000}, {1000, 3000});
    lamp.commands[CommandType::Handle].commandId = L"someCmd";
    auto& pipe = AddLine<GenericElement>(L"pipe", {0, 5000}, {1000, 5000});
    // Ties the lamp to the pipe, for the row that double-clicks the pipe, which is given no
    // command here.
    pipe.attachedObject = std::make_unique<Entity>(std::vector{lamp.GetElementId()});

    // Returns an event to be run later; calling MoveTo here would act while the table is still
    // being built. The coordinates are captured by value because the parameters are gone by then.
    const auto moveTo = [this](double x, double y) { return [this, x, y] { MoveTo({x, y}); }; };
    const auto type = [this](int key) { return [this, key] { input.Type(key); }; };
    const auto press = [this] { input.Press(Button::Left); };
    const auto release = [this] { Release(); };
    const auto doubleClick = [this] { input.DoubleClick(); };

    // Each event follows on the one before.
    const struct {
        const char* what;
        std::function<void()> event;
        // An exact count: a missing redraw fails as well as a needless one.
        int redraws;
    } events[] = {
        {"hover over the wall and its door", moveTo(2500, 0), 1},
        {"Tab", type(KeyCode::kTab), 1},
        {"press on the door", press, 1},
        {"drag it: the snap marker, then the step", moveTo(2500, 500), 2},
        {"release", release, 1},
        {"Esc", type(KeyCode::kEscape), 1},

        {"hover over nothing", moveTo(500, 1500), 1},
        {"press there", press, 1},
        {"stretch a rectangle: it, then the move", moveTo(5500, 2500), 2},
        {"release: the selection, then the end of the gesture", release, 2},
        {"double-click with a command", doubleClick, 1},
        {"menu", [this] { input.OpenMenu(); }, 1},
        {"command from outside", [] { ICommandManager::Get()->RunCommand(L"someCmd"); }, 1},
        {"Delete", type(KeyCode::kDelete), 1},

        {"hover over the lamp", moveTo(200, 3000), 1},
        {"press: the selection, then the hand-over", press, 2},
        {"release after it", release, 1},

        {"turn to shadows", [this] { UseShadows(); }, 0},
        {"hover over the pipe", moveTo(200, 5000), 1},
        {"press on it", press, 1},
        {"drag its shadow", moveTo(200, 5500), 2},
        {"release: the move, then the end of the gesture", release, 2},
        {"double-click for related elements", doubleClick, 1},

        {"begin a replay", [this] { platform.journal.isReplaying = true; }, 0},
        {"hover in it", moveTo(8000, 8000), 1},
        {"press in it", press, 1},
        {"stretch a rectangle in it", moveTo(9000, 9000), 2},
        {"release: also the rectangle's trace", release, 3},
    };
    for (const auto& [what, event, redraws] : events) {
        screen.redrawCount = 0;
        event();
        // A failed row is named and the rest still run.
        EXPECT_EQ(screen.redrawCount, redraws) << what;
    }
}
