/*
 * Checks the commands around the modify tool: how running one installs the tool as the views'
 * default and hooks up its pick handler, what the command base finds as current, and when the pick
 * handler swaps a pick result for a copy. Services are withdrawn for a scope to play a missing
 * window, manager or view. The warnings this causes are taken from the transcript, since one left
 * behind fails the fixture.
 */
#include "Commands/LornCommandBase.h"
#include "Commands/LornModifyCmdUtils.h"
#include "Commands/QuarnModifyCmd.h"
#include "Commands/ZuPickProfileCurveFirstEventHandler.h"
#include "PickModify/LornActionModify.h"
#include "Picking/PickEvent.h"
#include "Support/DrawingTest.h"

namespace {

using Commands = DrawingTest;

// The using-declaration makes `RunChildCommand` callable from a test.
struct ParentCommand final : LornCommandBase {
    ParentCommand() : LornCommandBase(L"parentCmd", false) {}
    using LornCommandBase::RunChildCommand;
};

// Stores a clone of the result it is given and counts the calls, so a test can tell a replaced
// result from one that was left alone. The result passed in must not be null.
struct PickArgs final : IPickEventArgs {
    IDocument* GetDocument() const override { return pDoc; }
    const Vector3d& GetPosition() const override { return position; }
    IPickResult* GetPickResult() const override { return opResult.Get(); }
    void SetPickResult(IPickResult* pResult) override
    {
        opResult = pResult->Clone();
        ++replacements;
    }

    IDocument* pDoc = nullptr;
    Vector3d position;
    OwnerPtr<IPickResult> opResult;
    int replacements = 0;
};

} // namespace

// Two views are open besides the fixture's before the command runs, one of them on another
// document, and a further view is opened afterwards. The default has to reach those that exist as
// well as those still to come.
TEST_F(Commands, TheModifyCommandMakesTheToolTheDefaultOfEveryView)
{
    Desktop& desktop = platform.desktop;
    View& elevation = desktop.OpenView(view.Owner(), Viewpoint::Elevation());
    const View& elsewhere = desktop.OpenView(desktop.OpenDocument(), Viewpoint::Plan());

    ASSERT_TRUE(ICommandManager::Get()->RunCommand(L"ruxaModifyCmd"));
    EXPECT_EQ(elsewhere.defaultCommandId, L"ruxaModifyCmd");
    EXPECT_EQ(desktop.OpenView(view.Owner(), Viewpoint::Plan()).defaultCommandId, L"ruxaModifyCmd");

    const Element& post = AddLine(L"post", {0, 0, 0}, {0, 0, 2500});
    // No action is running after the switch. The drag can therefore move the post only if the
    // view's default command starts the tool again.
    input.SwitchTo(elevation);
    EXPECT_EQ(platform.actions.Top(), nullptr);
    Drag({0, 0, 1000}, {500, 0, 1000});
    EXPECT_THAT(post, Runs({500, 0, 0}, {500, 0, 2500}));
}

TEST_F(Commands, TheModifyCommandGivesTheToolItsPickHandler)
{
    ASSERT_TRUE(ICommandManager::Get()->RunCommand(L"ruxaModifyCmd"));
    // Casting to a reference throws if the running action is of another type, so the test fails
    // here and not at some later line.
    const auto& tool = dynamic_cast<LornActionModify&>(*platform.actions.Top());

    // The handler changes no pick. It shows itself only by missing a document.
    OwnerPtr<IPickResult> opResult;
    dynamic_cast<PickEvent&>(*tool.GetPickPostProcessEvent()).Fire(nullptr, {}, opResult);
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"pDoc为空"));
}

TEST_F(Commands, NoDefaultIsSetWithoutADocumentAWindowOrAManager)
{
    {
        const Without without(Service::CurrentView);
        EXPECT_FALSE(quarn::QuarnModifyCmd().ExecuteCommand({}));
    }
    // `Without` ends with each pass and restores all services, so only one is missing at a time.
    // The warnings below follow in the same order: the view's case first, then the window, then
    // the manager.
    for (const Service service : {Service::MainWindow, Service::ViewManager}) {
        const Without without(service);
        EXPECT_FALSE(LornModifyCmdUtils::SetUiViewDefaultActionCommand(L"someCmd"));
    }
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"pDoc为空", L"pMainWindow为空", L"pUiDocumentViewManager为空"));
    EXPECT_EQ(view.defaultCommandId, L"");
}

// Uses no fixture, because `DrawingTest` would open a document. The commands are still found after
// the reset, as the pointer is used unchecked.
TEST(CommandsWithoutADocument, AreNeitherVisibleNorEnabled)
{
    ResetPlatform();
    for (const wchar_t* id : {L"ruxaModifyCmd", L"lornDeleteSelectionCmd"}) {
        const ICommand* pCommand = ICommandManager::Get()->GetCommand(id);
        EXPECT_FALSE(pCommand->IsVisible() || pCommand->IsEnabled());
    }
}

TEST_F(Commands, TheBaseFindsWhatIsCurrentAndRunsChildren)
{
    const ParentCommand command;
    EXPECT_EQ(command.GetCurDocument(), &doc);
    EXPECT_EQ(command.GetCurModelView(), &view);

    const CommandSpy child(L"childCmd");
    const CommandParameters parameters{{L"Depth", 2.0}};
    command.RunChildCommand(L"childCmd", parameters);
    EXPECT_THAT(child.runs, ElementsAre(parameters));

    // As the document comes back null, the || goes on to ask for the view too, so each pass tests
    // both getters. The three passes give just two warnings, both about the main window.
    for (const Service service : {Service::ViewManager, Service::CurrentView, Service::MainWindow}) {
        const Without without(service);
        EXPECT_FALSE(command.GetCurDocument() || command.GetCurModelView());
    }
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"主窗口不能为空!", L"主窗口不能为空!"));
}

TEST_F(Commands, ThePickHandlerHandsBackACopyOnlyInAProjectsEditMode)
{
    ZuPickProfileCurveFirstEventHandler handler;
    PickArgs args;
    const Element& profile = doc.Add(L"profile");
    {
        const EditMode editing(profile);
        // Three incomplete calls: no arguments, no document, no pick result. They yield two
        // warnings, the document's before the pick result's.
        handler.On(nullptr);
        handler.On(&args);
        args.pDoc = &doc;
        handler.On(&args);
        EXPECT_THAT(TakeWarnings(), ElementsAre(L"pDoc为空", L"pPickResult为空"));
    }

    args.opResult = WrapInOwnerPtr(new PickResult);
    // The ids descend, so a copy that sorted its picks would have 5 and not 3 at index 1.
    for (const int id : {5, 3}) {
        ReferenceVector references;
        references.push_back(MakeReference(ElementId(id)));
        args.opResult->GetPicks().push_back(MakePick(std::move(references)));
    }
    // The earlier edit mode ended with its scope, so this call runs without one. The next has an
    // edit mode but a family document. Neither may replace the result; only the last call meets
    // both conditions.
    handler.On(&args);
    const EditMode editing(profile);
    doc.isFamily = true;
    handler.On(&args);
    EXPECT_EQ(args.replacements, 0);

    doc.isFamily = false;
    handler.On(&args);
    EXPECT_EQ(args.replacements, 1);
    EXPECT_EQ(args.opResult->GetPicks().at(1)->GetGraphicsNodeReferences().at(0)->GetElementId(), ElementId(3));
}
