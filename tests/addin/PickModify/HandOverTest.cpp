/*
 * Checks when a press is handed to a command instead of starting a drag: on locator handles, shape
 * handles and instances. A CommandSpy records the parameters of each run, and At builds what is
 * expected, the press position plus the command's other parameters. The press alone decides, so
 * the rest of a gesture that has been handed over must neither edit nor commit anything.
 */
#include "Support/ModifyTest.h"

namespace {

using HandOver = ModifyTest;

CommandParameters At(const Point& point, CommandParameters others)
{
    others.insert({{L"Vector3d_X", point.X()}, {L"Vector3d_Y", point.Y()}, {L"Vector3d_Z", point.Z()}});
    return others;
}

} // namespace

TEST_F(HandOver, TheLocatorFollowsADragAndItsHandlesRunTheirCommands)
{
    const CommandSpy move(L"zuLocatorLinearMoveCmd");
    const CommandSpy rotate(L"zuLocatorRotateCmd");
    platform.settings.isLocatorOn = true;

    BeginDrag({2000, 2000}, {2000, 2500});
    MoveTo({2000, 2510});
    // The beam's middle is at x = 3000. The handle is expected 300 above the y of the first step,
    // 2500, and not above 2510.
    EXPECT_THAT(doc.Find(doc.locator.RotationHandleId())->GetPoint(0), IsAt({3000, 2800}));
    MoveTo({2000, 3000});
    Release();

    Drag({3310, 3000, 7}, {3310, 3500});
    Drag({3000, 3290}, {3000, 3800});
    EXPECT_THAT(move.runs,
                ElementsAre(At({3310, 3000, 7}, {{L"ElementId", doc.locator.MovementHandleId().AsInt64()}})));
    EXPECT_THAT(rotate.runs, ElementsAre(At({3000, 3290}, {{L"ElementId", doc.locator.RotationHandleId().AsInt64()}})));
    EXPECT_EQ(Selected(), L"beam");
    // Only the drag of the beam has committed; the two handle drags went to their commands.
    EXPECT_EQ(Commits().size(), 1U);
}

TEST_F(HandOver, AShapeHandleRunsItsCommandWithThePressPosition)
{
    const CommandSpy flip(L"flipCmd");
    const CommandSpy nameless(L"");
    PanelGripBehavior& handle = PanelGripBehavior::InstallOn(doc.GripOf(beam, 1));
    Click({2000, 2000});

    handle.pressCommand = L"flipCmd";
    PressAt({5010, 2000});
    EXPECT_EQ(PreHighlighted(), L"end grip of beam");
    MoveTo({5010, 3000});
    Release();
    EXPECT_THAT(flip.runs, ElementsAre(At({5010, 2000}, {{L"Mode", Int64{3}}})));

    handle.pressCommand = L"";
    Drag({5000, 2000}, {5000, 3000});
    EXPECT_EQ(nameless.runs.size(), 1U);
    // The handle hears of no press or release once its command has taken over.
    EXPECT_THAT(handle.calls, IsEmpty());
    ExpectNothingChanged();
}

TEST_F(HandOver, AnInstanceRunsItsCommandOnlyIfPressedAloneOnTheWorkPlane)
{
    const CommandSpy place(L"placeCmd");
    auto& lamp = AddLine<Instance>(L"lamp", {0, 3000}, {1000, 3000});
    lamp.commands[CommandType::Handle].commandId = L"placeCmd";
    lamp.commands[CommandType::Handle].parameters = {{L"Watts", 60.0}};

    Drag({200, 3000, 900}, {200, 3500});
    {
        const Hold ctrl(Button::Ctrl);
        Click({200, 3000});
    }
    {
        const Without without(Service::WorkPlane);
        Click({200, 3000});
    }
    // One run for three gestures: Ctrl and the missing work plane each prevent it. The height of
    // 900 is projected to 0.
    EXPECT_THAT(place.runs, ElementsAre(At({200, 3000, 0}, {{L"Watts", 60.0}})));
    ExpectNothingChanged();

    HoverGroup({&lamp, &beam});
    input.Press(Button::Left);
    EXPECT_EQ(place.runs.size(), 1U);
}

TEST_F(HandOver, AnInstanceWithoutACommandIsDragged)
{
    auto& lamp = AddLine<Instance>(L"lamp", {0, 3000}, {1000, 3000});
    Drag({200, 3000}, {200, 3200});
    lamp.commands[CommandType::Handle].commandId = L"";
    Drag({200, 3200}, {200, 3400});

    const Without without(Service::CommandBehavior);
    Drag({200, 3400}, {200, 3600});
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"获取ICommandBehavior失败"));
    // Three drags by 200 add up from 3000 to 3600, so none was swallowed.
    EXPECT_THAT(lamp, Runs({0, 3600}, {1000, 3600}));
}
