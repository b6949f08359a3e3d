/*
 * Checks how the modify tool's behavior object switches the ribbon page with the selection, and
 * how it answers requests to move elements and grips. The ribbon and origin tests work through the
 * tool with simulated clicks and drags, while the refusal and warning tests call an instance of
 * their own directly with a view, an id, an origin and a displacement. Services are withdrawn for
 * one round at a time, and the warnings are compared in the order of the calls.
 */
#include "Support/ModifyTest.h"

namespace {

class Behavior : public ModifyTest {
protected:
    LornModifyElementsBehavior behavior;
    const Point north{0, 500};
    const Point nowhere{9000, 9000};
    // A reference into the fake ribbon: assigning to it stands for the user changing tabs, and
    // reading it shows what the tool has set.
    std::wstring& page = screen.ribbon.activePageId;
};

} // namespace

TEST_F(Behavior, TheRibbonShowsTheModifyPageWhileSomethingIsSelected)
{
    for (const auto& [isFamily, modifyPage] : {std::pair(false, L"lornModifyPage"), {true, L"zuFamModifyPage"}}) {
        doc.isFamily = isFamily;
        page = L"viewPage";
        Click({1000, 0});
        EXPECT_EQ(page, modifyPage);
        Click(nowhere);
        EXPECT_EQ(page, L"viewPage");

        Click({1000, 0});
        input.Type(KeyCode::kEscape);
        EXPECT_EQ(page, L"viewPage");
    }
}

TEST_F(Behavior, ASecondSelectionMakesTheRibbonRememberTheModifyPageItself)
{
    Click({1000, 0});
    Click({2000, 2000});
    // The second click found the modify page already showing and remembered that one. Leaving it
    // by hand makes the return to it visible.
    page = L"viewPage";
    Click(nowhere);
    EXPECT_EQ(page, L"lornModifyPage");
}

TEST_F(Behavior, WithNoPageShowingThereIsNoneToReturnTo)
{
    page = L"";
    Click({1000, 0});
    Click(nowhere);
    EXPECT_EQ(page, L"lornModifyPage");
}

TEST_F(Behavior, IsGivenThePressOnTheWorkPlaneAsOriginAndForASnappedGripItsPosition)
{
    struct OriginSpy final : ShadowBehavior {
        bool ModifyElement(const IUiView*, const ElementId&, const Vector3d& origin, const Vector3d&) override
        {
            origins.push_back(origin);
            return true;
        }
        // Forwards to the element case, so both kinds of move land in one list.
        bool ModifyGripPoint(const IUiView* pView, const ElementId& id, const Vector3d& origin,
                             const Vector3d& by) override
        {
            return ModifyElement(pView, id, origin, by);
        }

        std::vector<Vector3d> origins;
    };
    // The tool takes ownership; the raw pointer serves only while the tool keeps this behavior.
    auto* pSpy = new OriginSpy;
    tool.SetModifyElementsBehavior(WrapInOwnerPtr(pSpy));

    const Point corner(6000, 4000);
    const struct {
        const char* what;
        bool usesShadows;
        Point from;
        Point to;
        Point origin;
    } cases[] = {
        {"a snapped element", false, {2000, 2020, 700}, corner, {2000, 2020}},
        {"its snapped shadow", true, {2000, 2020, 700}, corner, {2000, 2020}},
        {"a free grip", false, {5020, 2010, 700}, {5020, 3000}, {5020, 2010}},
        {"a snapped grip", false, {5020, 2010, 700}, corner, {5000, 2000}},
    };
    // Each press lies 700 above the work plane and is expected back at height 0. Only the snapped
    // grip reports its own place, (5000, 2000), instead of the press at (5020, 2010).
    for (const auto& row : cases) {
        pSpy->wantsShadow = [&](const Element&) { return row.usesShadows; };
        Drag(row.from, row.to);
        EXPECT_THAT(std::exchange(pSpy->origins, {}), ElementsAre(IsAt(row.origin))) << row.what;
    }

    // A selected grip goes along with a shadow drag, at each step and again at the release.
    pSpy->wantsShadow = [](const Element&) { return true; };
    Select(doc.GripOf(beam, 1));
    BeginDragOfSelection({2000, 2020}, {2000, 3000});
    Release();
    EXPECT_THAT(pSpy->origins, testing::AllOf(testing::SizeIs(3), testing::Each(IsAt({2000, 2020}))));
}

TEST_F(Behavior, RefusesInSilenceWhatMustNotMove)
{
    wall.isMovable = false;
    const ElementId gripId = doc.GripOf(wall, 0).GetElementId();

    EXPECT_FALSE(behavior.ModifyElement(&view, wall.GetElementId(), {}, north));
    // The beam may move, but its grip is not an element to ModifyElement and is turned down.
    EXPECT_FALSE(behavior.ModifyElement(&view, doc.GripOf(beam, 0).GetElementId(), {}, north));
    EXPECT_FALSE(behavior.ModifyElement(&view, ElementId(99), {}, north));
    EXPECT_FALSE(behavior.ModifyGripPoint(&view, gripId, {}, north));
    EXPECT_FALSE(behavior.ModifyGripPoint(&view, ElementId(99), {}, north));
    ExpectNothingChanged();
}

TEST_F(Behavior, WarnsOfWhatIsMissing)
{
    const ElementId id = beam.GetElementId();
    const ElementId gripId = doc.GripOf(beam, 0).GetElementId();
    // Each row lists the warnings in the order of the five calls below. Two rows hold only two, so
    // there at least three calls return without a word.
    const std::pair<Service, Texts> cases[] = {
        {Service::UiDocument, {L"pDoc为空", L"pDoc为空", L"pDoc为空", L"pDoc为空", L"pUiDoc指针无效"}},
        {Service::DbDocument, {L"pDoc为空", L"pDoc为空", L"pDoc为空", L"pDoc为空", L"pDoc指针为空"}},
        {Service::ModelView, {L"pModelView为空", L"pModelView为空"}},
        {Service::Status, {L"pStatus为空", L"pStatus为空"}},
    };
    for (const auto& [service, warnings] : cases) {
        const Without without(service);
        EXPECT_EQ(behavior.CreateElementShadow(&view, id), nullptr);
        EXPECT_FALSE(behavior.ModifyElement(&view, id, {}, north));
        EXPECT_FALSE(behavior.ModifyGripPoint(&view, gripId, {}, north));
        behavior.PrepareContextMenu(&view);
        EXPECT_FALSE(behavior.OnLButtonDoubleClick(&view, {}, id));
        EXPECT_EQ(TakeWarnings(), warnings);
    }

    // The reverse mix-up, an element's id given as a grip, does warn, unlike a grip given as an
    // element above.
    EXPECT_FALSE(behavior.ModifyGripPoint(&view, id, {}, north));
    behavior.OnSelectionChanged(nullptr);
    for (const Service service : {Service::MainWindow, Service::Ribbon}) {
        const Without without(service);
        behavior.OnSelectionChanged(&doc);
    }
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(L"pShapeHandle为空", L"pDocument指针无效", L"pMainWnd为空", L"pRibbon为空"));
    ExpectNothingChanged();
}
