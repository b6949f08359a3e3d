#include "Support/DrawingTest.h"

namespace {

bool IsSamePoint(const Vector3d& a, const Vector3d& b)
{
    return (a - b).IsZero(Constants::LENGTH_EPS);
}

MATCHER_P(IsAtPoint, point, "is at " + testing::PrintToString(point))
{
    return IsSamePoint(arg, point);
}

MATCHER_P2(HasEnds, from, to, "runs " + testing::PrintToString(from) + " " + testing::PrintToString(to))
{
    return IsSamePoint(arg.Points().front(), from) && IsSamePoint(arg.Points().back(), to);
}

class SpiedCommand final : public CommandBase {
public:
    SpiedCommand(const std::wstring& id, CommandSpy& spy, std::function<void()> work)
        : CommandBase(id, false), m_spy(spy), m_work(std::move(work))
    {
    }

    bool IsVisible() const override { return m_spy.isVisible; }

    OwnerPtr<IAction> ExecuteCommand(const CommandParameters& parameters) override
    {
        m_spy.runs.push_back(parameters);
        m_work();
        return nullptr;
    }

private:
    CommandSpy& m_spy;
    std::function<void()> m_work;
};

template <class References>
std::wstring Names(const References& references)
{
    std::wstring names;
    for (const auto& opReference : references)
        names += (names.empty() ? L"" : L" ") + opReference->GetDescription();
    return names;
}

} // namespace

void vexa::PrintTo(const Vector3d& point, std::ostream* pOut)
{
    *pOut << "(" << point.X() << ", " << point.Y() << ", " << point.Z() << ")";
}

void vexa::PrintTo(const ElementId& id, std::ostream* pOut)
{
    *pOut << "#" << id.AsInt64();
}

void standin::PrintTo(const Element& element, std::ostream* pOut)
{
    *pOut << testing::PrintToString(element.Points());
}

testing::Matcher<const Vector3d&> IsAt(const Point& point)
{
    return IsAtPoint(Vector3d(point));
}

testing::Matcher<const Element&> Runs(const Point& from, const Point& to)
{
    return HasEnds(Vector3d(from), Vector3d(to));
}

CommandSpy::CommandSpy(std::wstring id, std::function<void()> work) : m_id(std::move(id))
{
    ICommandManager::Get()->RegisterCommand(L"Tests", WrapInOwnerPtr(new SpiedCommand(m_id, *this, std::move(work))));
}

EditMode::EditMode(const Element& edited) : m_doc(ModelOf(edited.GetDocument())), m_editedId(edited.GetElementId())
{
    m_doc.pEditMode = this;
}

bool EditMode::IsElementSelectable(const IElement* pElement) const
{
    return pElement && pElement->GetElementId() != m_editedId;
}

DrawingTest::~DrawingTest()
{
    RestoreAllServices();
    platform.actions.CancelAll();
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

Platform& DrawingTest::FreshPlatform()
{
    ResetPlatform();
    return ThePlatform();
}

bool DrawingTest::PressAt(const Point& point)
{
    MoveTo(point);
    return input.Press(Button::Left);
}

void DrawingTest::Click(const Point& point)
{
    PressAt(point);
    Release();
}

void DrawingTest::BeginDrag(const Point& from, const Point& to)
{
    PressAt(from);
    MoveTo(to);
}

bool DrawingTest::Drag(const Point& from, const Point& to)
{
    BeginDrag(from, to);
    return Release();
}

void DrawingTest::BeginDragOfSelection(const Point& from, const Point& to)
{
    {
        const Hold ctrl(Button::Ctrl);
        PressAt(from);
    }
    MoveTo(to);
}

void DrawingTest::Select(const Element& element, int node)
{
    platform.selection.AddGraphicsNodeReference(&doc, *MakeReference(element.GetElementId(), node));
}

void DrawingTest::HoverGroup(std::initializer_list<const Element*> elements)
{
    ReferenceVector references;
    for (const Element* pElement : elements)
        references.push_back(MakeReference(pElement->GetElementId()));
    platform.candidates.Clear();
    platform.candidates.AddPick(MakePick(std::move(references)));
    platform.candidates.UpdateForDocument(&doc);
}

std::wstring DrawingTest::Selected() const
{
    return Names(platform.selection.GetGraphicsNodeReferences());
}

std::wstring DrawingTest::Highlighted() const
{
    return Names(platform.highlights.GetGraphicsNodeReferences());
}

std::wstring DrawingTest::PreHighlighted() const
{
    return Names(platform.preHighlights.GetGraphicsNodeReferences());
}

Texts DrawingTest::Take(Topic topic)
{
    Texts taken = platform.transcript.Of(topic);
    auto& entries = platform.transcript.entries;
    const auto isTaken = [&](const Transcript::Entry& entry) { return entry.topic == topic; };
    entries.erase(std::remove_if(entries.begin(), entries.end(), isTaken), entries.end());
    return taken;
}
