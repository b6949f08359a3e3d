// Plays random events against the tool and checks after each that the drawings are sound, and what the user meant.
//
// QUARN_FUZZ_EVENTS sets how many events are played, QUARN_FUZZ_SEED the seed of the first episode.
// Each episode has fresh drawings and the next seed, so a failure is repeated by giving just its seed.
#include "Graphics/Shapes.h"
#include "Support/ModifyTest.h"

#include <QtGlobal>
#include <random>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// At 200 events each this makes 200 episodes, hence seeds 1 to 200 unless another first seed is
// given.
constexpr unsigned long kDefaultEventCount = 40000;
constexpr unsigned long kEventsPerEpisode = 200;
constexpr double kSmallestMove = 0.01;

/// The points of everything that belongs to the drawing, joins included.
using Snapshot = std::map<ElementId, std::vector<Vector3d>>;

/// The seed and the events of the running episode.
std::string story;

// The fallback serves only a variable that is not set. std::stoul throws on a text that does not
// begin with a number, which fails the test instead of playing the default.
unsigned long NumberFromEnvironment(const char* name, unsigned long fallback)
{
    const char* text = std::getenv(name);
    return text ? std::stoul(text) : fallback;
}

bool IsSame(const Vector3d& a, const Vector3d& b)
{
    return (a - b).IsZero(Constants::LENGTH_EPS);
}

/// The vector by which all points have moved, or nothing if they have moved differently.
std::optional<Vector3d> Shift(const std::vector<Vector3d>& before, const std::vector<Vector3d>& after)
{
    // Both lists must have the same length. No points give a zero shift. A dragged grip moves one
    // end of a line, so its two differences disagree and the result is nothing.
    const Vector3d shift = before.empty() ? Vector3d() : after[0] - before[0];
    for (size_t i = 0; i < before.size(); ++i) {
        if (!IsSame(after[i] - before[i], shift))
            return std::nullopt;
    }
    return shift;
}

/// A document with a plan and an elevation, and the checks of what has become of it since the last commit.
class Drawing {
public:
    explicit Drawing(Desktop& desktop) : m_uiDoc(desktop.OpenDocument())
    {
        // The order fixes the indices of ViewAt: 0 is the plan, 1 the elevation.
        desktop.OpenView(m_uiDoc, Viewpoint::Plan());
        desktop.OpenView(m_uiDoc, Viewpoint::Elevation());
        Draw();
        AcceptAsCommitted();
    }

    View& ViewAt(size_t index) const { return m_uiDoc.views[index]; }
    Document& Model() const { return m_doc; }
    void AcceptAsCommitted() { m_committed = TakeSnapshot(); }

    /// Whether any point is farther than this from where the last commit left it.
    bool HasMoved(double tolerance) const
    {
        const auto isNear = [&](const Vector3d& a, const Vector3d& b) { return (a - b).IsZero(tolerance); };
        return std::any_of(m_committed.begin(), m_committed.end(), [&](const auto& entry) {
            const auto& [id, points] = entry;
            // Deleted elements are left to HasLostElements. Points are compared one by one, so a
            // reshaped element counts as moved too.
            return m_doc.Find(id) &&
                   !std::equal(points.begin(), points.end(), m_doc.Find(id)->Points().begin(), isNear);
        });
    }

    /// Joins count too.
    bool HasLostElements() const
    {
        return std::any_of(m_committed.begin(), m_committed.end(),
                           [&](const auto& entry) { return !m_doc.Find(entry.first); });
    }

    /// A drag cuts joins, but neither brings back what was deleted nor takes away what was added.
    void CheckNoWorkIsUndone() const
    {
        // An id missing from the accepted state had been deleted by a commit: what is added is
        // accepted along with the command that adds it.
        for (const auto& [id, points] : TakeSnapshot())
            ASSERT_EQ(m_committed.count(id), 1U) << m_doc.Find(id)->GetName() << " has come back";
        for (const ElementId& id : m_noteIds)
            ASSERT_TRUE(m_doc.Find(id)) << "a committed edit has been lost";
    }

    /// Since the last commit, at most one drag has happened.
    void CheckMoves() const
    {
        const Snapshot now = TakeSnapshot();
        // A host that is deleted or reshaped, or none at all, counts as not moved.
        const auto shiftOf = [&](ElementId id) {
            return now.count(id) != 0 ? Shift(m_committed.at(id), now.at(id)).value_or(Vector3d()) : Vector3d();
        };
        std::optional<Vector3d> dragShift;
        for (const auto& [id, points] : now) {
            const Element& element = *m_doc.Find(id);
            const std::optional<Vector3d> shift = Shift(m_committed.at(id), points);
            const Vector3d hostShift = shiftOf(element.GetHostElementId());

            // What is hosted by something that moved must go along by the same vector, even if it
            // may not be edited itself, as the sign does with its side. What is locked and has no
            // moving host must stay. If the wall moves by (0, 500, 0), the door must do so too,
            // and then the knob with the door.
            if (!IsSame(hostShift, {}) || !element.isEditable || !element.isMovable) {
                EXPECT_TRUE(shift && IsSame(*shift, hostShift)) << element.GetName() << " has moved by itself";
            }
            if (shift && !IsSame(*shift, {})) {
                dragShift = dragShift.value_or(*shift);
                EXPECT_TRUE(IsSame(*shift, *dragShift)) << element.GetName() << " has moved unlike the others";
            }
        }
    }

    /// What another party might do. The note that it leaves cannot be deleted.
    void CommitEdit(Element* pMoved)
    {
        const auto opTransaction = IUserTransaction::Create(&m_doc, L"edit", true);
        // The id drawn for the move may name a deleted element; then the note alone is committed.
        if (pMoved)
            pMoved->MoveBy({300, 300, 300});
        Element& note = m_doc.Add(L"note");
        note.isEditable = false;
        m_noteIds.push_back(note.GetElementId());
        opTransaction->Commit();
    }

    bool ShowsLiveRectangle() const
    {
        const auto graphics = m_doc.All<GraphicsElement>();
        return std::any_of(graphics.begin(), graphics.end(), [](const GraphicsElement* pElement) {
            return pElement->IsShowing() && !pElement->GetGraphicsElementShape()->styleId.IsValid(); // Not a replay's.
        });
    }

private:
    template <class T = Element>
    T& Add(const wchar_t* name, std::initializer_list<Point> points)
    {
        return m_doc.Add<T>(name, std::vector<Vector3d>(points.begin(), points.end()));
    }

    void Draw()
    {
        // The fourteen elements and two joins fill the ids 1 to 16 that AnyElement draws from; one
        // more here needs a wider range there.
        Element& wall = Add(L"wall", {{0, 0}, {6000, 0}});
        Element& side = Add(L"side", {{6000, 0}, {6000, 4000, 500}});
        Element& stem = Add(L"stem", {{4000, 0}, {4000, 1500, 1500}});
        m_doc.Join(wall, JoinPosition::End, side, JoinPosition::Start);
        m_doc.Join(wall, JoinPosition::MidSpan, stem, JoinPosition::Start);

        Element& door = Add(L"door", {{2000, 0}, {2900, 0}});
        Element& sign = Add(L"sign", {{6100, 1000, 900}, {6100, 1500, 1200}});
        wall.Host(door);
        door.Host(Add(L"knob", {{2100, 100, 1000}}));
        side.Host(sign);
        sign.isEditable = false;

        Add(L"axis", {{0, -1500, -800}, {6000, -1500, -800}}).isEditable = false;
        Add(L"pinned", {{0, 1000, 2000}, {900, 1000, 2000}}).isMovable = false;
        Add(L"post", {{1000, 3000}, {1000, 3000, 2500}});
        Add(L"arc", {{0, 4000, 1800}, {1000, 5000, 1800}, {2000, 4000, 1800}});
        Add<ModelLine>(L"upstairs", {{1000, 2000, 3000}, {5000, 2000, 3000}});
        Add<ReferencePlane>(L"plane", {{-1000, 0, 400}, {-1000, 4000, 900}});
        Add<Instance>(L"lamp", {{3000, 3000, 2600}}).commands[CommandType::Handle].commandId = L"placeCmd";
        Add<GenericElement>(L"pipe", {{2000, 3500, 2200}, {5000, 3500, 2200}}).attachedObject =
            std::make_unique<Entity>(std::vector{wall.GetElementId(), door.GetElementId()});
        stem.commands[CommandType::DoubleClick].commandId = L"lornDeleteSelectionCmd";
    }

    Snapshot TakeSnapshot() const
    {
        Snapshot snapshot;
        for (const Element* pElement : m_doc.All()) {
            // Checked before the role, so also for elements that the snapshot leaves out. One
            // infinite or undefined coordinate makes the length so too.
            for (const Vector3d& point : pElement->Points())
                EXPECT_TRUE(std::isfinite(point.Length()));
            if (pElement->GetRole() == Role::Content)
                snapshot[pElement->GetElementId()] = pElement->Points();
        }
        return snapshot;
    }

    UiDocument& m_uiDoc;
    Document& m_doc = m_uiDoc.model;
    Snapshot m_committed;
    std::vector<ElementId> m_noteIds;
};

class Episode {
public:
    explicit Episode(unsigned long seed) : m_random(seed)
    {
        // Starts afresh, so that a failure prints the events of its own episode only.
        story = "QUARN_FUZZ_SEED=" + std::to_string(seed) + "\n";
        m_platform.settings.isLocatorOn = OneIn(3);
        m_platform.journal.isReplaying = OneIn(4);
        Current().Model().isFamily = OneIn(4);
        m_platform.desktop.SetCurrentView(Current().ViewAt(OneIn(3) ? 1 : 0));
    }

    void PlayAndCheck()
    {
        // After a cancel no action may be left, and without a tool the coming event would test
        // nothing.
        if (!m_platform.actions.Top())
            StartTool();
        PlayOneEvent();

        const Texts commits = m_platform.transcript.Of(Topic::Commit);
        m_platform.transcript.entries.clear();
        m_commitCount += commits.size();
        for (Drawing& drawing : m_drawings) {
            // Has to pass before CheckMoves runs, which looks up each id in the accepted state and
            // would throw on an unknown one. ASSERT_NO_FATAL_FAILURE is needed since an ASSERT in
            // a called function returns from that function only.
            ASSERT_NO_FATAL_FAILURE(drawing.CheckNoWorkIsUndone());
            CheckChanges(drawing, &drawing == &Current() ? commits : Texts());
            if (!m_input.IsDown(Button::Left))
                CheckIdle(drawing);
        }
    }

    size_t CommitCount() const { return m_commitCount; }

private:
    static Platform& FreshPlatform()
    {
        ResetPlatform();
        return ThePlatform();
    }

    size_t Below(size_t count) { return m_random() % count; }
    bool OneIn(size_t count) { return Below(count) == 0; }
    // Whole numbers from -reach to reach: for 60, a draw from 0 to 120 less 60. The cast comes
    // first, as an unsigned difference would wrap below zero.
    double Within(int reach) { return static_cast<int>(Below(2 * reach + 1)) - reach; }
    Drawing& Current() { return m_drawings[m_currentIndex]; }

    void StartTool()
    {
        ICommandManager::Get()->RunCommand(L"ruxaModifyCmd");
        auto* pTool = dynamic_cast<LornActionModify*>(m_platform.actions.Top());
        // The cast gives null if the command has not brought up a modify tool, as may happen with
        // services withdrawn; then there is nothing to equip.
        if (pTool && m_usesShadows) {
            auto opBehavior = WrapInOwnerPtr(new ShadowBehavior);
            // About two elements in three get a shadow and the others are edited live, so one drag
            // can mix both.
            opBehavior->wantsShadow = [](const Element& element) { return element.GetElementId().AsInt64() % 3 != 0; };
            pTool->SetModifyElementsBehavior(std::move(opBehavior));
        }
    }

    /// Null if it has been deleted.
    Element* AnyElement() { return Current().Model().Find(ElementId(1 + static_cast<Int64>(Below(16)))); }

    /// Mostly on or near an element, at an end or in between; sometimes back at the last press.
    Vector3d AnyPosition()
    {
        const Element* pElement = AnyElement();
        // The exact position of the last press can hit the same grip again, or take a drag back to
        // its start.
        if (OneIn(8))
            return m_lastPress;
        if (!pElement || pElement->Points().empty() || OneIn(5))
            return {Within(8000), Within(8000), Within(4000)};

        const Outline outline = pElement->GetOutline();
        // 0, a third, two thirds or all of the way between the ends, so 0, 2000, 4000 or 6000
        // along the wall. For the arc the thirds lie on the chord.
        const double share = static_cast<double>(Below(4)) / 3;
        const Vector3d onElement = outline.front() + (outline.back() - outline.front()) * share;
        return OneIn(2) ? onElement : onElement + Vector3d(Within(60), Within(60), Within(60));
    }

    void MoveTo(const Vector3d& position)
    {
        m_cursor = position;
        // Told before it is played, here and in the other events, so that a crash finds it in the
        // story.
        story += "move " + testing::PrintToString(m_cursor) + "\n";
        m_input.MoveTo(m_cursor);
    }

    void SetButton(Button button, const std::string& name, bool goesDown)
    {
        story += (goesDown ? "press " : "release ") + name + "\n";
        goesDown ? m_input.Press(button) : m_input.Release(button);
        if (goesDown && button == Button::Left) {
            // Taken after the press, which may itself have selected what is under the cursor.
            m_lastPress = m_cursor;
            m_wasPressOnSelection = IsCursorOnSelection();
        }
    }

    /// Now and then the same edge comes twice, as it does when the window loses the mouse.
    void Toggle(Button button, const std::string& name)
    {
        // In nine cases of ten the comparison flips the button. If it is down and OneIn(10) is
        // false, it is released; if OneIn(10) is true, it is pressed a second time. If it is up,
        // the same goes the other way round.
        SetButton(button, name, m_input.IsDown(button) == OneIn(10));
    }

    /// Single events hardly ever add up to this.
    void DragAwayAndBack()
    {
        MoveTo(AnyPosition());
        SetButton(Button::Left, "left", true);
        MoveTo(AnyPosition());
        // m_lastPress is by now the press above, so the drag ends exactly where it began and must
        // not cut joins alone.
        MoveTo(m_lastPress);
        SetButton(Button::Left, "left", false);
    }

    /// This covers the grips, which lie on selected elements. Other handles move nothing but themselves.
    bool IsCursorOnSelection()
    {
        const View& view = *m_platform.desktop.CurrentView();
        const Coordinate3d frame = view.viewpoint.FrameAt(m_cursor);
        const double reach = UiViewUtility::GetPickTolerance(&view) + Constants::LENGTH_EPS;
        const std::vector<Element*> elements = view.Model().All();
        return std::any_of(elements.begin(), elements.end(), [&](const Element* pElement) {
            return m_platform.selection.Contains(pElement->GetElementId()) && !pElement->Points().empty() &&
                   Flatten(frame, NearestPoint(pElement->GetOutline(), frame)).Length() <= reach;
        });
    }

    /// Modifiers spend most of the time up, or there would be few drags.
    void ToggleModifier(Button button, const std::string& name)
    {
        // A modifier that is up goes down in about one try of three, one that is down is toggled
        // at each try, so it is held about a quarter of the time.
        if (m_input.IsDown(button) || OneIn(3))
            Toggle(button, name);
    }

    void ChangeServices()
    {
        if (!m_losesServices || OneIn(2)) {
            story += "restore all services\n";
            RestoreAllServices();
            return;
        }
        const auto service = static_cast<Service>(Below(static_cast<size_t>(Service::Count)));
        story += "withdraw service " + std::to_string(static_cast<int>(service)) + "\n";
        Withdraw(service);

        // The last three can leave a delete action running, which then takes the release.
        const Service neededToErase[] = {Service::UiDocument,    Service::ActionDocument, Service::ViewManager,
                                         Service::ShapeBehavior, Service::Shape,          Service::StyleManager,
                                         Service::DbDocument,    Service::CurrentView,    Service::DeletionContext};
        // The allowances are only ever set, since what was left behind may stay when the service
        // is back.
        m_mayKeepRectangle |= std::count(std::begin(neededToErase), std::end(neededToErase), service) != 0;
        m_mayKeepShadows |= service == Service::ActionDocument;
        m_mayCutJoinsInVain |= service == Service::Transformation; // The movers do not ask whether a move came off.
    }

    void SwitchView()
    {
        const size_t index = m_switchesDocuments ? Below(m_drawings.size()) : 0;
        const size_t viewIndex = Below(2);
        story += "switch to view " + std::to_string(viewIndex) + " of drawing " + std::to_string(index) + "\n";
        m_mayKeepRectangle |= index != m_currentIndex; // A tool cannot erase it from another document.
        m_currentIndex = index;
        m_input.SwitchTo(Current().ViewAt(viewIndex));
    }

    /// As from a shortcut or the ribbon. What the command leaves is the user's work, and has to last.
    void RunFromOutside(const std::wstring& commandId)
    {
        story += "run " + testing::PrintToString(commandId) + "\n";
        // lastingCmd commits nothing, so a drag that it interrupts must have been rolled back to
        // the accepted state. The others change the drawing without a press, which CheckChanges
        // would blame on the tool if it were not accepted here.
        if (ICommandManager::Get()->RunCommand(commandId) && commandId != L"lastingCmd")
            Current().AcceptAsCommitted();
    }

    void SelectSecondReference()
    {
        if (const Element* pElement = AnyElement(); pElement && !pElement->Points().empty()) {
            story += "select another node of " + testing::PrintToString(pElement->GetName()) + "\n";
            // The element may now be selected twice; moved once per reference, it would go twice
            // as far as the others, which CheckMoves reports.
            m_platform.selection.AddGraphicsNodeReference(&Current().Model(),
                                                          *MakeReference(pElement->GetElementId(), 1));
        }
    }

    void PlayOneEvent()
    {
        // Puts the text in the story, then plays. Both are captured by value, because the result
        // outlives this call.
        const auto told = [](const char* text, const std::function<void()>& play) {
            return [=] {
                story += std::string(text) + "\n";
                play();
            };
        };
        // The weights are relative and add up to 211: 80 make a move about 38 percent of all
        // events, and a weight of 1 comes about once in an episode.
        const std::pair<size_t, std::function<void()>> events[] = {
            {80, [&] { MoveTo(AnyPosition()); }},
            {6, [&] { DragAwayAndBack(); }},
            {44, [&] { Toggle(Button::Left, "left"); }},
            {5, [&] { Toggle(Button::Right, "right"); }},
            {3, [&] { ToggleModifier(Button::Middle, "middle"); }},
            {22, [&] { ToggleModifier(Button::Ctrl, "ctrl"); }},
            {6, [&] { ToggleModifier(Button::Shift, "shift"); }},
            {6, [&] { ChangeServices(); }},
            {6, [&] { SelectSecondReference(); }},
            {12, told("key tab", [&] { m_input.Type(KeyCode::kTab); })},
            {2, told("key esc", [&] { m_input.Type(KeyCode::kEscape); })},
            {1, told("key enter", [&] { m_input.Type(KeyCode::kEnter); })},
            {1, told("key space", [&] { m_input.Type(KeyCode::kSpace); })},
            {2, told("key delete", [&] { m_input.Type(KeyCode::kDelete); })},
            {3, told("doubleclick", [&] { m_input.DoubleClick(); })},
            {2, told("menu", [&] { m_input.OpenMenu(); })},
            {1, told("cancel", [&] { m_platform.actions.CancelAll(); })},
            {1, told("restart", [&] { StartTool(); })},
            {3, [&] { SwitchView(); }},
            {2, [&] { RunFromOutside(L"editCmd"); }},
            {1, [&] { RunFromOutside(L"lornDeleteSelectionCmd"); }},
            {2, [&] { RunFromOutside(L"lastingCmd"); }},
        };

        std::vector<size_t> weights;
        for (const auto& [weight, play] : events)
            weights.push_back(weight);
        // The algorithm of the distribution is up to the standard library, so a seed is sure to
        // repeat its episode only with the same one.
        events[std::discrete_distribution<size_t>(weights.begin(), weights.end())(m_random)].second();
    }

    void CheckChanges(Drawing& drawing, const Texts& commits) const
    {
        drawing.CheckMoves();
        const bool hasMoved = drawing.HasMoved(Constants::LENGTH_EPS);
        EXPECT_TRUE(!hasMoved || m_wasPressOnSelection) << "something has moved that the user did not take hold of";

        if (commits == Texts{L"移动"} && !m_mayCutJoinsInVain) {
            // A drag back to the start must be dropped and not committed, or the joins it cut
            // would be lost for a move of nothing.
            EXPECT_TRUE(drawing.HasMoved(kSmallestMove) || !drawing.HasLostElements()) << "a move has only cut joins";
        }
        // A commit makes the present state the one to compare with. Otherwise a change must still
        // be open to rollback.
        if (!commits.empty()) {
            drawing.AcceptAsCommitted();
        } else if (hasMoved || drawing.HasLostElements()) {
            EXPECT_TRUE(drawing.Model().OpenTransaction()) << "the drawing has changed outside a transaction";
        }
    }

    void CheckIdle(const Drawing& drawing) const
    {
        EXPECT_FALSE(drawing.Model().OpenTransaction());
        EXPECT_TRUE(!drawing.ShowsLiveRectangle() || m_mayKeepRectangle);
        EXPECT_TRUE(ShadowBehavior::ShadowsIn(drawing.Model()).empty() || m_mayKeepShadows);
    }

    // Members are initialised in this order: the generator first, then the three draws from it,
    // and the platform is reset before the drawings open in it. Another order of the draws makes a
    // seed play a different episode.
    std::mt19937 m_random;
    const bool m_usesShadows = OneIn(2);
    const bool m_losesServices = OneIn(2);
    const bool m_switchesDocuments = OneIn(2);
    Platform& m_platform = FreshPlatform();
    Input& m_input = m_platform.input;
    /// Drawn alike, so that every id of the one also names an element of the other.
    std::array<Drawing, 2> m_drawings{Drawing(m_platform.desktop), Drawing(m_platform.desktop)};
    size_t m_currentIndex = 0;
    const CommandSpy m_editCommand{L"editCmd", [this] { Current().CommitEdit(AnyElement()); }};
    const CommandSpy m_lastingCommand{L"lastingCmd", LastingAction::Start};
    Vector3d m_cursor;
    Vector3d m_lastPress;
    bool m_wasPressOnSelection = false;
    size_t m_commitCount = 0;
    bool m_mayKeepRectangle = false;
    bool m_mayKeepShadows = false;
    bool m_mayCutJoinsInVain = false;
};

} // namespace

TEST(RandomGestures, NeverDamageTheDrawing)
{
#ifdef __SANITIZE_ADDRESS__
    // A sanitizer ends the process before any assertion can print. The callback cannot capture
    // anything, which is why the story is global.
    __sanitizer_set_death_callback([] { std::fputs(story.c_str(), stderr); });
#endif
    const QtMessageHandler logToConsole = qInstallMessageHandler([](QtMsgType, const auto&, const auto&) {});
    const unsigned long eventCount = NumberFromEnvironment("QUARN_FUZZ_EVENTS", kDefaultEventCount);
    unsigned long seed = NumberFromEnvironment("QUARN_FUZZ_SEED", 1);

    size_t commitCount = 0;
    // Rounds up to whole episodes: 250 events play two.
    for (unsigned long played = 0; played < eventCount; played += kEventsPerEpisode) {
        Episode episode(seed++);
        for (unsigned long i = 0; i < kEventsPerEpisode; ++i) {
            episode.PlayAndCheck();
            // Most checks use EXPECT and go on, so this stops at the first event that fails, with
            // the story up to it.
            ASSERT_FALSE(HasFailure()) << story;
        }
        commitCount += episode.CommitCount();
    }
    ResetPlatform();
    qInstallMessageHandler(logToConsole);

    std::cout << eventCount << " events, " << commitCount << " commits\n";
    // Guards against a test that passes because nothing happens: 40000 events need 40 commits.
    // Below 1000 events the bound is 0, so that a single repeated episode can pass.
    EXPECT_GE(commitCount, eventCount / 1000) << "the events hardly reach the drawing";
}
