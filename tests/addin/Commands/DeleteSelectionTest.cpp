/*
 * Drives deletion through the Delete key, or by starting the action directly when a delegate is
 * needed. Every test begins with the beam selected by a click. The transcript gathers warnings,
 * core messages, Qt's log lines, commits and finish statuses in one sequence, so tests can check
 * the order of effects as well as the effects. Finish statuses appear there as digits, and an
 * empty list means that no action has ended.
 */
#include "Commands/ActionDeleteSelection.h"
#include "Commands/KxMessage.h"
#include "Support/ModifyTest.h"

#include <QString>

using testing::MatchesRegex;

// The constant is -10000 wrapped to 32 unsigned bits, which is 4294957296.
static_assert(SEND_MSG_NO_MANAGER == static_cast<std::uint32_t>(-10000));

namespace {

class DeleteSelection : public ModifyTest {
protected:
    /// Qt's debug lines go into the transcript, so that their place among the other effects shows.
    DeleteSelection()
    {
        // Qt takes a plain function pointer, so the lambda may not capture anything and reaches
        // the transcript through `ThePlatform()`.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) {
            ThePlatform().transcript.Add(Topic::Log, line.toStdWString());
        });
        // (2000, 2000) lies on the beam, which runs from x = 1000 to x = 5000 at y = 2000, and
        // clear of the wall and the door.
        Click({2000, 2000});
    }
    // The handler is global to the process. Null brings back Qt's default, so later tests do not
    // write into a transcript through this one.
    ~DeleteSelection() override { qInstallMessageHandler(nullptr); }

    void Delete() { input.Type(KeyCode::kDelete); }
    bool IsBeamThere() const { return doc.Find(beamId) != nullptr; }

    const ElementId beamId = beam.GetElementId();
    const ElementId wallId = wall.GetElementId();
};

// Answers the action's question with preset values and notes the document it was asked for.
struct Delegate final : Protocol4DeleteSelection {
    bool OnBeforeDeleteSelection(ActionDeleteSelection* pAction, std::vector<ElementId>& ids, bool* pContinue) override
    {
        pDocument = pAction->GetDocument();
        // Replaces the proposed ids outright. A delegate whose list was not filled therefore hands
        // back an empty one.
        ids = idsToDelete;
        *pContinue = continues;
        return agrees;
    }

    bool agrees = true;
    bool continues = true;
    std::vector<ElementId> idsToDelete;
    IDocument* pDocument = nullptr;
};

} // namespace

TEST_F(DeleteSelection, TellsTheCoreOfEachElementOnceAndDeletesThemInOneTransaction)
{
    platform.settings.translations[{L"QuarnUiPlatform", L"删除"}] = L"Delete";
    // The wall is selected through two of its nodes, and id 99 belongs to no element. The core
    // must still be told of the wall once and not of 99. It also gets the wall before the beam,
    // although the beam was selected first.
    Select(wall);
    Select(wall, 1);
    platform.selection.AddGraphicsNodeReference(&doc, *MakeReference(ElementId(99)));
    // These checks run while the message is being delivered, which proves that it goes out before
    // anything is deleted or deselected. The document is compared as an `IDocument*`, because a
    // base pointer may differ in address from the object's own.
    platform.core.onMessage = [&](unsigned int, void* wParam, void* lParam) {
        EXPECT_THAT(*static_cast<std::vector<ElementId>*>(wParam), ElementsAre(wallId, beamId));
        EXPECT_EQ(lParam, static_cast<IDocument*>(&doc));
        EXPECT_TRUE(IsBeamThere() && !platform.selection.IsEmpty());
    };

    Delete();
    EXPECT_THAT(doc.requestedForDeletion, ElementsAre(wallId, beamId));
    // The door was not selected, yet it must be gone too, as it is hosted by the wall. Besides the
    // side, only handles may remain.
    EXPECT_THAT(doc.All<Element>(),
                testing::Each(testing::AnyOf(&side, testing::Property(&Element::GetRole, Role::Handle))));
    EXPECT_TRUE(platform.selection.IsEmpty() && platform.highlights.GetGraphicsNodeReferences().empty());
    EXPECT_EQ(platform.candidates.GetCount(), 0);
    EXPECT_EQ(platform.actions.Top(), &tool);
    EXPECT_EQ(screen.refreshCount, 1);

    std::vector<std::string> effects;
    for (const Transcript::Entry& entry : platform.transcript.entries)
        effects.push_back(QString::fromStdWString(entry.text).toStdString());
    // Time and source line vary from run to run, so they are matched by pattern. The rest of each
    // line is compared literally.
    const std::string stamp = R"("[0-9]{2}:[0-9]{2}:[0-9]{2}:[0-9]{3}" .*ActionDeleteSelection\.cpp [0-9]+ -:  )";
    // The first entry is the warning for id 99. The log names the transaction untranslated on
    // creation and translated on commit, and the commit itself carries the translated name.
    EXPECT_THAT(effects, ElementsAre("选择集中的Element为空", "1002", MatchesRegex(stamp + "创建事务:  \"删除\""),
                                     MatchesRegex(stamp + "提交事务:  \"Delete\""), "Delete", "1"));
    TakeWarnings();
}

TEST_F(DeleteSelection, WithNothingSelectedOnlyAsksForASelection)
{
    // Esc clears the selection that the constructor made.
    input.Type(KeyCode::kEscape);
    Delete();
    EXPECT_THAT(Take(Topic::Notification), ElementsAre(L"请先选中对象，再进行删除操作。"));
    EXPECT_THAT(Take(Topic::Finish), ElementsAre(L"1"));
    EXPECT_THAT(platform.transcript.entries, IsEmpty());
}

TEST_F(DeleteSelection, DeletesWhatItCanAndGivesTheFirstReasonForTheRest)
{
    // Two elements refuse, but the message gives only the wall's reason. The beam is still
    // deleted, and in a single commit.
    wall.isEditable = side.isEditable = false;
    Select(wall);
    Select(side);

    Delete();
    EXPECT_THAT(Take(Topic::MessageBox),
                ElementsAre(L"无法删除选中的物体\n存在物体不能被删除，原因是：\n\rwall may not be edited"));
    EXPECT_FALSE(IsBeamThere());
    EXPECT_THAT(Commits(), ElementsAre(L"删除"));
    EXPECT_THAT(Take(Topic::Finish), ElementsAre(L"1"));
}

TEST_F(DeleteSelection, BecomesPartOfATransactionThatIsOpen)
{
    // The deletion must open no transaction of its own, hence the empty log, and rolling back the
    // outer one must bring the beam back.
    const auto opOuter = IUserTransaction::Create(&doc, L"outer", true);
    Delete();
    EXPECT_FALSE(IsBeamThere());
    EXPECT_THAT(Take(Topic::Log), IsEmpty());
    opOuter->Rollback();
    ExpectNothingChanged();
}

TEST_F(DeleteSelection, ADelegateCanRefuseCancelOrChooseOtherElements)
{
    // The delegate has to be in place before the action starts, so it is set on a prepared action
    // that is then moved into the started one.
    const auto runWith = [&](Delegate& delegate) {
        ActionDeleteSelection prepared;
        prepared.SetDelegate(&delegate);
        Start<ActionDeleteSelection>(std::move(prepared));
    };
    Delegate refusing;
    refusing.agrees = false;
    runWith(refusing);
    Delegate cancelling;
    cancelling.continues = false;
    runWith(cancelling);
    // The refusal ends with status 0 and the cancellation with 2. Neither warns, commits or
    // changes the selection.
    EXPECT_THAT(Take(Topic::Finish), ElementsAre(L"0", L"2"));
    EXPECT_THAT(platform.transcript.entries, IsEmpty());
    EXPECT_EQ(Selected(), L"beam");

    Delegate choosing;
    // The delegate's list wins over the selection: the wall goes and the selected beam stays.
    choosing.idsToDelete = {wallId};
    runWith(choosing);
    EXPECT_EQ(choosing.pDocument, &doc);
    EXPECT_TRUE(IsBeamThere() && !doc.Find(wallId));
}

TEST_F(DeleteSelection, IsDisabledForASectionBoxAndForTheElementBeingEdited)
{
    platform.settings.isSelectingSectionBox = true;
    Delete();
    platform.settings.isSelectingSectionBox = false;
    {
        const EditMode editing(beam);
        Delete();
    }
    EXPECT_EQ(Selected(), L"beam");

    // Editing some other element does not disable the command.
    const EditMode editing(wall);
    Delete();
    EXPECT_FALSE(IsBeamThere());
}

TEST_F(DeleteSelection, DeletesNothingIfSomethingItNeedsIsMissing)
{
    const struct {
        Service service;
        Texts warnings;
        Texts statuses;
    } cases[] = {
        {Service::ActionDocument, {L"pDoc为空"}, {L"2"}},
        {Service::CurrentView, {}, {}},
        {Service::DeletionContext, {L"删除element返回信息不对"}, {}},
    };
    for (const auto& [service, warnings, statuses] : cases) {
        // Esc at the end of a round can clear the selection, so each round selects the beam anew.
        Select(beam);
        {
            // The scope gives the service back before the checks and the Esc below.
            const Without without(service);
            Delete();
        }
        EXPECT_EQ(TakeWarnings(), warnings);
        EXPECT_EQ(Take(Topic::Finish), statuses);
        ExpectNothingChanged();

        input.Type(KeyCode::kEscape);
        EXPECT_EQ(platform.actions.Top(), &tool) << "Esc ends an action that has not ended itself";
        Take(Topic::Finish);
    }
}

TEST_F(DeleteSelection, GoesAheadWithoutTheCoresMessageManager)
{
    {
        const Without without(Service::ProductCore);
        Delete();
    }
    // A plain `YxObject` is now registered under the manager's id, so the lookup finds something
    // that is no message manager. The deletion must go ahead here as well, making two commits in
    // all.
    platform.core.services[quarn::kMsgManagerServiceId] = std::make_unique<quarn::YxObject>();
    Select(wall);
    Delete();
    EXPECT_EQ(Commits().size(), 2U);
    EXPECT_THAT(Take(Topic::CoreMessage), IsEmpty());
}
