#pragma once

#include "Model/ElementKinds.h"
#include "Picking/Picks.h"
#include "Platform.h"
#include "vexa/Command.h"

#include <gmock/gmock.h>

using namespace standin;
using namespace vexa;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Texts = std::vector<std::wstring>;

/// A model position that can be written without its z.
struct Point : Vector3d {
    Point(double x, double y, double z = 0) : Vector3d(x, y, z) {}
    Point(const Vector3d& point) : Vector3d(point) {}
};

namespace vexa {
void PrintTo(const Vector3d& point, std::ostream* pOut);
void PrintTo(const ElementId& id, std::ostream* pOut);
} // namespace vexa

namespace standin {
void PrintTo(const Element& element, std::ostream* pOut);
} // namespace standin

testing::Matcher<const Vector3d&> IsAt(const Point& point);
/// Matches an element by its two ends.
testing::Matcher<const Element&> Runs(const Point& from, const Point& to);

/// Keeps a button or a modifier key down for as long as it lives.
class Hold {
public:
    explicit Hold(Button button) : m_button(button) { ThePlatform().input.Press(button); }
    ~Hold() { ThePlatform().input.Release(m_button); }

private:
    Button m_button;
};

/// Takes a service away for as long as it lives.
struct Without {
    explicit Without(Service service) { Withdraw(service); }
    ~Without() { RestoreAllServices(); }
};

/// A command that notes the parameters of each run, and is registered for as long as the spy lives.
class CommandSpy {
public:
    explicit CommandSpy(
        std::wstring id, std::function<void()> work = [] {});
    ~CommandSpy() { ICommandManager::Get()->UnRegisterCommand(m_id); }

    std::vector<CommandParameters> runs;
    bool isVisible = true;

private:
    std::wstring m_id;
};

/// Stays on top of the tool, in any view, until it gets a left release.
struct LastingAction final : ActionBase {
    static void Start() { ThePlatform().actions.Start(WrapInOwnerPtr(new LastingAction)); }

    void InitAction(IUiView*) override {}
    bool OnViewSwitched(IUiView*) override { return true; }
    bool OnLButtonUp(IUiView*, const Vector3d&) override
    {
        MarkFinishStatus(FinishStatus::Done);
        return true;
    }
};

/// Active in its document for as long as it lives. It lets every element be selected but the one it edits.
class EditMode final : public IEditMode {
public:
    explicit EditMode(const Element& edited);
    ~EditMode() override { m_doc.pEditMode = nullptr; }

    ElementId GetEditingElementId() const override { return m_editedId; }
    bool IsElementSelectable(const IElement* pElement) const override;

private:
    Document& m_doc;
    ElementId m_editedId;
};

/// An empty drawing in a plan view, 10 mm to a pixel. A debug warning that the test has not taken fails it.
class DrawingTest : public testing::Test {
protected:
    ~DrawingTest() override;

    template <class T = Element>
    T& AddLine(const std::wstring& name, const Point& from, const Point& to)
    {
        return doc.Add<T>(name, std::vector<Vector3d>{from, to});
    }

    template <class T, class... Arguments>
    T& Start(Arguments&&... arguments)
    {
        auto* pAction = new T(std::forward<Arguments>(arguments)...);
        platform.actions.Start(WrapInOwnerPtr(pAction));
        return *pAction;
    }

    bool MoveTo(const Point& point) { return input.MoveTo(point); }
    bool PressAt(const Point& point);
    bool Release() { return input.Release(Button::Left); }
    void Click(const Point& point);
    /// Leaves the button down.
    void BeginDrag(const Point& from, const Point& to);
    /// Answers as the release does.
    bool Drag(const Point& from, const Point& to);
    /// Begins to drag the whole selection, which a plain press would replace.
    void BeginDragOfSelection(const Point& from, const Point& to);

    /// Adds to the selection behind the tool's back.
    void Select(const Element& element, int node = 0);
    /// Makes one candidate of several references the one under the cursor.
    void HoverGroup(std::initializer_list<const Element*> elements);

    // Names of the referenced elements, separated by blanks.
    std::wstring Selected() const;
    std::wstring Highlighted() const;
    std::wstring PreHighlighted() const;

    size_t JoinCount() const { return doc.All<IElementJoin>().size(); }
    Texts Commits() const { return platform.transcript.Of(Topic::Commit); }
    /// Removes the entries from the transcript.
    Texts Take(Topic topic);
    Texts TakeWarnings() { return Take(Topic::Warning); }

    Platform& platform = FreshPlatform();
    Input& input = platform.input;
    Screen& screen = platform.screen;
    View& view = platform.desktop.OpenView(platform.desktop.OpenDocument(), Viewpoint::Plan());
    Document& doc = view.Model();

private:
    static Platform& FreshPlatform();
};
