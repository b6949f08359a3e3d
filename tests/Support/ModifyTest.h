/*
 * Builds a small drawing with the modify tool already started on it, and supplies doubles that
 * stand in for the tool's behaviour, a grip's behaviour and an entity. The shadow behaviour adds
 * its shadows to the same document as ordinary elements, so a test can look for them there. The
 * doubles keep what they are told in public fields, which a test reads after it has driven the
 * input.
 */
#pragma once

#include "PickModify/LornActionModify.h"
#include "PickModify/LornModifyElementsBehavior.h"
#include "Support/DrawingTest.h"
#include "quarn/Entity.h"
#include "quarn/ShapeHandlePanel.h"

/// The default behaviour, but with shadows for the elements that `wantsShadow` chooses.
class ShadowBehavior : public LornModifyElementsBehavior {
public:
    IElement* CreateElementShadow(const IUiView* pView, const ElementId& id) override
    {
        // The cast is unchecked, so the view has to be a `View`. The id has to belong to an
        // element of its document, because the result of `Find` is dereferenced at once.
        Document& doc = static_cast<const View*>(pView)->Model();
        const Element& element = *doc.Find(id);
        return wantsShadow(element) ? &doc.Add(L"shadow", element.Points(), Role::Overlay) : nullptr;
    }

    bool ProcessPostModify(const IUiView*, const std::vector<ElementId>& ids, const ISnapCandidates*) override
    {
        postModified.push_back(ids);
        return true;
    }

    // Recognises shadows by name alone, so a test must not call an element of its own "shadow".
    static std::vector<Element*> ShadowsIn(const Document& doc)
    {
        std::vector<Element*> shadows;
        for (Element* pElement : doc.All()) {
            if (pElement->GetName() == L"shadow")
                shadows.push_back(pElement);
        }
        return shadows;
    }

    std::function<bool(const Element&)> wantsShadow = [](const Element&) { return true; };
    std::vector<std::vector<ElementId>> postModified;
};

/// A grip's behaviour that also shows a panel, may name a command, and notes what it is told.
class PanelGripBehavior final : public GripBehavior, public quarn::IElementShapeHandlePanel {
public:
    using GripBehavior::GripBehavior;

    // Replaces and destroys the grip's former behaviour. The returned reference holds only until
    // the grip is given another one.
    static PanelGripBehavior& InstallOn(Grip& grip)
    {
        grip.behavior = std::make_unique<PanelGripBehavior>(grip);
        return static_cast<PanelGripBehavior&>(*grip.behavior);
    }

    // Both outputs are written even if no command is set. The id is then empty, and only the
    // return value tells the caller that there is nothing to run.
    bool GetPressCommand(int, std::wstring& id, CommandParameters& parameters) const override
    {
        id = pressCommand.value_or(L"");
        parameters = {{L"Mode", Int64{3}}, {L"Vector3d_X", -1.0}};
        return pressCommand.has_value();
    }

    std::vector<Int64> GetEndPointPriorityTypes() const override { return priorityTypes; }
    void OnHandlePressed() override { Note(L"pressed"); }
    void OnHandleReleased() override { Note(L"released"); }
    void OnDragFinished() override { Note(L"finished"); }

    std::optional<std::wstring> pressCommand;
    std::vector<Int64> priorityTypes;
    Texts calls;

private:
    // Adds whether a transaction was open at the moment of the call, so a press inside one is
    // noted as "pressed in transaction". It asks the current view's document, so there must be a
    // current view.
    void Note(const std::wstring& call)
    {
        calls.push_back(ThePlatform().desktop.CurrentView()->Model().OpenTransaction() ? call + L" in transaction"
                                                                                       : call);
    }
};

// Answers with the same related ids whatever elements it is asked about.
struct Entity final : quarn::IQuarnEntity {
    explicit Entity(std::vector<ElementId> ids) : related(std::move(ids)) {}

    bool GetRelatedElementIds(const std::vector<ElementId>&, std::vector<ElementId>& relatedIds) const override
    {
        relatedIds = related;
        return true;
    }

    std::vector<ElementId> related;
};

/// The modify tool, running on a wall with a door, a second wall joined to its end, and a free beam.
class ModifyTest : public DrawingTest {
protected:
    // The member initializers below run before this body, so the tool has already been started
    // when the door gets its host and the corner its join.
    ModifyTest()
    {
        wall.Host(door);
        doc.Join(wall, JoinPosition::End, side, JoinPosition::Start);
    }

    ShadowBehavior& UseShadows()
    {
        // The raw pointer is kept because ownership passes to the tool. The reference is good for
        // as long as the tool keeps this behaviour.
        auto* pBehavior = new ShadowBehavior;
        tool.SetModifyElementsBehavior(WrapInOwnerPtr(pBehavior));
        return *pBehavior;
    }

    std::vector<Element*> Shadows() const { return ShadowBehavior::ShadowsIn(doc); }

    // Commits are read without being removed, so a test that has committed on purpose must take
    // those entries before it calls this.
    void ExpectNothingChanged() const
    {
        EXPECT_THAT(wall, Runs({0, 0}, {6000, 0}));
        EXPECT_THAT(door, Runs({2000, 0}, {2900, 0}));
        EXPECT_THAT(beam, Runs({1000, 2000}, {5000, 2000}));
        EXPECT_EQ(JoinCount(), 1U);
        EXPECT_FALSE(doc.OpenTransaction());
        EXPECT_THAT(Commits(), IsEmpty());
        EXPECT_THAT(Shadows(), IsEmpty());
    }

    // Members are initialized in this order, so the elements exist before the tool starts. The
    // side begins at (6000, 0), where the wall ends, which is the corner that the constructor
    // joins.
    Element& wall = AddLine(L"wall", {0, 0}, {6000, 0});
    Element& side = AddLine(L"side", {6000, 0}, {6000, 4000});
    Element& door = AddLine(L"door", {2000, 0}, {2900, 0});
    Element& beam = AddLine(L"beam", {1000, 2000}, {5000, 2000});
    LornActionModify& tool = Start<LornActionModify>();
};
