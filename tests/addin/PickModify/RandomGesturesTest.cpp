// Plays random events against the tool and checks after each that the drawing is sound.
//
// QUARN_FUZZ_EVENTS sets how many events are played, QUARN_FUZZ_SEED the seed of the first episode.
// Each episode has a fresh drawing and the next seed, so a failure is repeated by giving just its seed.
#include "Graphics/Shapes.h"
#include "Support/ModifyTest.h"

#include <QtGlobal>
#include <random>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr unsigned long kDefaultEventCount = 40000;
constexpr unsigned long kEventsPerEpisode = 200;

/// The points of everything that belongs to the drawing, joins included.
using Snapshot = std::map<ElementId, std::vector<Vector3d>>;

/// The seed and the events of the running episode.
std::string story;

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
    const Vector3d shift = before.empty() ? Vector3d() : after[0] - before[0];
    for (size_t i = 0; i < before.size(); ++i) {
        if (!IsSame(after[i] - before[i], shift))
            return std::nullopt;
    }
    return shift;
}

class Episode {
public:
    explicit Episode(unsigned long seed) : m_random(seed)
    {
        story = "QUARN_FUZZ_SEED=" + std::to_string(seed) + "\n";
        m_platform.settings.isLocatorOn = OneIn(3);
        m_platform.journal.isReplaying = OneIn(4);
        m_doc.isFamily = OneIn(4);
        m_platform.desktop.OpenView(m_plan.Owner(), Viewpoint::Elevation());
        m_platform.desktop.SetCurrentView(m_plan.Owner().views[OneIn(3) ? 1 : 0]);
        Draw();
        m_committed = TakeSnapshot();
    }

    void PlayAndCheck()
    {
        if (!m_platform.actions.Top())
            StartTool();
        PlayOneEvent();
        CheckDrawing();
        if (!m_input.IsDown(Button::Left))
            CheckIdle();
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
    double Within(int reach) { return static_cast<int>(Below(2 * reach + 1)) - reach; }

    template <class T = Element>
    T& Add(const wchar_t* name, std::initializer_list<Point> points)
    {
        return m_doc.Add<T>(name, std::vector<Vector3d>(points.begin(), points.end()));
    }

    void Draw()
    {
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

    void StartTool()
    {
        ICommandManager::Get()->RunCommand(L"ruxaModifyCmd");
        auto* pTool = dynamic_cast<LornActionModify*>(m_platform.actions.Top());
        if (pTool && m_usesShadows) {
            auto opBehavior = WrapInOwnerPtr(new ShadowBehavior);
            opBehavior->wantsShadow = [](const Element& element) { return element.GetElementId().AsInt64() % 3 != 0; };
            pTool->SetModifyElementsBehavior(std::move(opBehavior));
        }
    }

    /// Null if it has been deleted.
    const Element* AnyElement() { return m_doc.Find(ElementId(1 + static_cast<Int64>(Below(16)))); }

    /// Mostly on or near an element, at an end or in between; sometimes back at the last press.
    Vector3d AnyPosition()
    {
        const Element* pElement = AnyElement();
        if (OneIn(8))
            return m_lastPress;
        if (!pElement || pElement->Points().empty() || OneIn(5))
            return {Within(8000), Within(8000), Within(4000)};

        const Outline outline = pElement->GetOutline();
        const double share = static_cast<double>(Below(4)) / 3;
        const Vector3d onElement = outline.front() + (outline.back() - outline.front()) * share;
        return OneIn(2) ? onElement : onElement + Vector3d(Within(60), Within(60), Within(60));
    }

    void Move()
    {
        m_cursor = AnyPosition();
        story += "move " + testing::PrintToString(m_cursor) + "\n";
        m_input.MoveTo(m_cursor);
    }

    /// Now and then the same edge comes twice, as it does when the window loses the mouse.
    void Toggle(Button button, const std::string& name)
    {
        const bool goesDown = m_input.IsDown(button) == OneIn(10);
        story += (goesDown ? "press " : "release ") + name + "\n";
        if (goesDown && button == Button::Left)
            m_lastPress = m_cursor;
        goesDown ? m_input.Press(button) : m_input.Release(button);
    }

    /// Modifiers spend most of the time up, or there would be few drags.
    void ToggleModifier(Button button, const std::string& name)
    {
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
        m_mayKeepRectangle |= std::count(std::begin(neededToErase), std::end(neededToErase), service) != 0;
        m_mayKeepShadows |= service == Service::ActionDocument;
    }

    void SelectSecondReference()
    {
        if (const Element* pElement = AnyElement(); pElement && !pElement->Points().empty()) {
            story += "select another node of " + testing::PrintToString(pElement->GetName()) + "\n";
            m_platform.selection.AddGraphicsNodeReference(&m_doc, *MakeReference(pElement->GetElementId(), 1));
        }
    }

    void PlayOneEvent()
    {
        const auto told = [](const char* text, const std::function<void()>& play) {
            return [=] {
                story += std::string(text) + "\n";
                play();
            };
        };
        const std::pair<size_t, std::function<void()>> events[] = {
            {80, [&] { Move(); }},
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
            {1, told("switch view", [&] { m_input.SwitchTo(m_plan.Owner().views[Below(2)]); })},
        };

        std::vector<size_t> weights;
        for (const auto& [weight, play] : events)
            weights.push_back(weight);
        events[std::discrete_distribution<size_t>(weights.begin(), weights.end())(m_random)].second();
    }

    Snapshot TakeSnapshot() const
    {
        Snapshot snapshot;
        for (const Element* pElement : m_doc.All()) {
            for (const Vector3d& point : pElement->Points())
                EXPECT_TRUE(std::isfinite(point.Length()));
            if (pElement->GetRole() == Role::Content)
                snapshot[pElement->GetElementId()] = pElement->Points();
        }
        return snapshot;
    }

    /// Since the last commit, at most one drag has happened.
    void CheckMoves(const Snapshot& now) const
    {
        const auto shiftOf = [&](ElementId id) {
            return now.count(id) != 0 ? Shift(m_committed.at(id), now.at(id)).value_or(Vector3d()) : Vector3d();
        };
        std::optional<Vector3d> dragShift;
        for (const auto& [id, points] : now) {
            const Element& element = *m_doc.Find(id);
            const std::optional<Vector3d> shift = Shift(m_committed.at(id), points);
            const Vector3d hostShift = shiftOf(element.GetHostElementId());

            if (!IsSame(hostShift, {}) || !element.isEditable || !element.isMovable) {
                EXPECT_TRUE(shift && IsSame(*shift, hostShift)) << element.GetName() << " has moved by itself";
            }
            if (shift && !IsSame(*shift, {})) {
                dragShift = dragShift.value_or(*shift);
                EXPECT_TRUE(IsSame(*shift, *dragShift)) << element.GetName() << " has moved unlike the others";
            }
        }
    }

    void CheckDrawing()
    {
        const Snapshot now = TakeSnapshot();
        CheckMoves(now);

        const size_t commits = m_platform.transcript.Of(Topic::Commit).size();
        m_platform.transcript.entries.clear();
        m_commitCount += commits;
        if (commits > 0)
            m_committed = now;

        const auto isUnchanged = [](const auto& a, const auto& b) {
            return a.first == b.first && std::equal(a.second.begin(), a.second.end(), b.second.begin(), IsSame);
        };
        EXPECT_TRUE(m_doc.OpenTransaction() ||
                    std::equal(now.begin(), now.end(), m_committed.begin(), m_committed.end(), isUnchanged))
            << "the drawing has changed outside a transaction";
    }

    void CheckIdle() const
    {
        const auto graphics = m_doc.All<GraphicsElement>();
        const bool showsRectangle = std::any_of(graphics.begin(), graphics.end(), [](const GraphicsElement* pElement) {
            return pElement->IsShowing() && !pElement->GetGraphicsElementShape()->styleId.IsValid(); // Not a replay's.
        });
        EXPECT_FALSE(m_doc.OpenTransaction());
        EXPECT_TRUE(!showsRectangle || m_mayKeepRectangle);
        EXPECT_TRUE(ShadowBehavior::ShadowsIn(m_doc).empty() || m_mayKeepShadows);
    }

    std::mt19937 m_random;
    const bool m_usesShadows = OneIn(2);
    const bool m_losesServices = OneIn(2);
    Platform& m_platform = FreshPlatform();
    Input& m_input = m_platform.input;
    View& m_plan = m_platform.desktop.OpenView(m_platform.desktop.OpenDocument(), Viewpoint::Plan());
    Document& m_doc = m_plan.Model();
    Vector3d m_cursor;
    Vector3d m_lastPress;
    Snapshot m_committed;
    size_t m_commitCount = 0;
    bool m_mayKeepRectangle = false;
    bool m_mayKeepShadows = false;
};

} // namespace

TEST(RandomGestures, NeverDamageTheDrawing)
{
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback([] { std::fputs(story.c_str(), stderr); });
#endif
    const QtMessageHandler logToConsole = qInstallMessageHandler([](QtMsgType, const auto&, const auto&) {});
    const unsigned long eventCount = NumberFromEnvironment("QUARN_FUZZ_EVENTS", kDefaultEventCount);
    unsigned long seed = NumberFromEnvironment("QUARN_FUZZ_SEED", 1);

    size_t commitCount = 0;
    for (unsigned long played = 0; played < eventCount; played += kEventsPerEpisode) {
        Episode episode(seed++);
        for (unsigned long i = 0; i < kEventsPerEpisode; ++i) {
            episode.PlayAndCheck();
            ASSERT_FALSE(HasFailure()) << story;
        }
        commitCount += episode.CommitCount();
    }
    ResetPlatform();
    qInstallMessageHandler(logToConsole);

    std::cout << eventCount << " events, " << commitCount << " commits\n";
    EXPECT_GE(commitCount, eventCount / 1000) << "the events hardly reach the drawing";
}
