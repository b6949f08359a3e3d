/*
 * Drags a selection rectangle across a few lines and compares what ends up selected, what is drawn
 * meanwhile and which warnings are left. The fixture draws three lines and then starts the tool.
 * The moves of a drag stretch a temporary graphics element; the release hides it and turns its
 * area into a selection. Tests that look or interfere in between call BeginDrag and Release
 * separately.
 */
#include "Graphics/Shapes.h"
#include "Graphics/Styles.h"
#include "PickModify/LornPickActionBase.h"
#include "Support/DrawingTest.h"

using testing::Pair;

namespace {

constexpr const wchar_t* kRectangleNotFound =
    L"quick_cast<IPureGraphicsElement>(pDoc->GetElement(m_rectangleSelectID)) 返回空指针";

/// The rectangle between `left` and `right` holds one line, crosses another, and only just misses a third.
class Rectangle : public DrawingTest {
protected:
    // Relies on the live rectangle being the first graphics element added, with a replay's trace
    // coming after it. Before a drag has left the pixel of the press there is none, and at(0)
    // throws.
    GraphicsElement& LiveRectangle() const { return *doc.All<GraphicsElement>().at(0); }

    Element& inside = AddLine(L"inside", {200, 200}, {800, 200});
    Element& crossing = AddLine(L"crossing", {-500, 600}, {1500, 600});
    // Runs along x + y = 2200, so it passes the corner (1000, 1000), though its bounding box, from
    // 900 to 1300 both ways, overlaps the rectangle. A leftward drag that compared bounding boxes
    // alone would take it.
    Element& outside = AddLine(L"outside", {900, 1300}, {1300, 900});
    const Point left{0, 0};
    const Point right{1000, 1000};
    LornPickActionBase& tool = Start<LornPickActionBase>();
};

} // namespace

TEST_F(Rectangle, RightwardItTakesWhatIsInsideAndLeftwardAlsoWhatItCrosses)
{
    EXPECT_TRUE(Drag(left, right));
    EXPECT_EQ(Selected(), L"inside");

    Drag(right, left);
    EXPECT_EQ(Selected(), L"inside crossing");
    EXPECT_EQ(Highlighted(), Selected());

    // This rectangle has no width and cuts both `inside` and `crossing` at x = 500. Treated as
    // leftward it would select the two.
    Drag({500, 0}, {500, 1000});
    EXPECT_EQ(Selected(), L"") << "straight up counts as rightward";
}

TEST_F(Rectangle, TakesItsDirectionFromTheScreen)
{
    view.viewpoint.up = {0, -1, 0}; // Now the model's x runs leftward.
    // Model x grows from 0 to 1000 here, but on the screen the cursor goes left, so `crossing` is
    // taken too.
    Drag(left, right);
    EXPECT_EQ(Selected(), L"inside crossing");
    Drag(right, left);
    EXPECT_EQ(Selected(), L"inside");
}

TEST_F(Rectangle, ObeysTheHighlightOnlySettingAndTheViewsScope)
{
    inside.isHighlightOnly = true;
    Drag(right, left);
    EXPECT_EQ(Selected(), L"crossing");

    tool.SetIsPickingHighlightOnlyGraphicsNodeAllowed(true);
    view.pickScope = {&inside};
    Drag(right, left);
    EXPECT_EQ(Selected(), L"inside");
}

TEST_F(Rectangle, WorksInAnElevation)
{
    // Depth must not count: the line runs from y = 70000 to -70000, yet its x and z fit the
    // rectangle. The fixture's lines lie at z = 0, below it.
    AddLine(L"high", {200, 70000, 2200}, {800, -70000, 2800});
    view.viewpoint = Viewpoint::Elevation();

    BeginDrag({0, 0, 2000}, {1000, 0, 3000});
    EXPECT_THAT(LiveRectangle().GetGraphicsElementShape()->edges.at(1),
                Pair(IsAt({1000, 0, 2000}), IsAt({1000, 0, 3000})));
    Release();
    EXPECT_EQ(Selected(), L"high");
}

TEST_F(Rectangle, AddsWithCtrlRemovesWithShiftAndNeverTakesGrips)
{
    Click({1100, 1100});
    {
        const Hold ctrl(Button::Ctrl);
        // Leftward, this covers `outside` as well, which is selected already: Ctrl adds and does
        // not toggle.
        Drag({1400, 1400}, left);
    }
    EXPECT_EQ(Selected(), L"inside crossing outside");

    const Hold shift(Button::Shift);
    Drag(left, right);
    EXPECT_EQ(Selected(), L"crossing outside");
}

TEST_F(Rectangle, OnlyAnEditModeKeepsAuxiliaryAndRefusedElementsOut)
{
    doc.auxiliaryIds = {inside.GetElementId()};
    Drag({-2000, 0}, {2000, 2000});
    EXPECT_EQ(Selected(), L"inside crossing outside");

    // From here `inside` drops out as auxiliary and `crossing` as the element the mode refuses.
    const EditMode editing(crossing);
    Drag({-2000, 0}, {2000, 2000});
    EXPECT_EQ(Selected(), L"outside");
}

TEST_F(Rectangle, NeedsNoPickTarget)
{
    struct Untargeted final : LornPickActionBase {
        Untargeted() { m_opPickTarget = nullptr; }
    };
    Start<Untargeted>();
    Drag(left, right);
    EXPECT_EQ(Selected(), L"inside");
}

TEST_F(Rectangle, IsShownWhileItIsStretchedByOneElementThatIsReused)
{
    BeginDrag(left, {4, 4});
    EXPECT_THAT(doc.All<GraphicsElement>(), IsEmpty()) << "still on the pixel of the press";

    MoveTo({1000, 500});
    const Shape& shape = *LiveRectangle().GetGraphicsElementShape();
    EXPECT_THAT(shape.edges, ElementsAre(Pair(IsAt(left), IsAt({1000, 0})), Pair(IsAt({1000, 0}), IsAt({1000, 500})),
                                         Pair(IsAt({1000, 500}), IsAt({0, 500})), Pair(IsAt({0, 500}), IsAt(left))));
    EXPECT_FALSE(shape.isFirstSwitchOn || shape.isSecondSwitchOn);

    Release();
    EXPECT_FALSE(LiveRectangle().IsShowing());
    EXPECT_EQ(LiveRectangle().GetGraphicsElementShape()->styleId,
              doc.GetGraphicsStyleIdByCategory(BuiltInCategoryUniIdentities::BICU_TEMP_STYLE));

    BeginDrag(right, left);
    EXPECT_EQ(doc.All<GraphicsElement>().size(), 1U);
    platform.actions.CancelAll();
    EXPECT_FALSE(LiveRectangle().IsShowing());
    EXPECT_THAT(Take(Topic::Finish), ElementsAre(L"2"));
}

TEST_F(Rectangle, LettingGoOfCtrlBeforeTheButtonErasesItAndSelectsNothing)
{
    Click({1100, 1100});
    {
        // The key goes up at the end of this block, while the mouse button is still down.
        const Hold ctrl(Button::Ctrl);
        BeginDrag(left, right);
    }
    const int refreshesBefore = view.refreshCount;
    EXPECT_TRUE(Release());
    EXPECT_FALSE(LiveRectangle().IsShowing());
    EXPECT_EQ(Selected(), L"outside");
    EXPECT_EQ(view.refreshCount, refreshesBefore + 1);
}

TEST_F(Rectangle, ACancelInAnotherDocumentDoesNotBlankAnElementWithTheSameId)
{
    BeginDrag(left, right);
    View& otherView = platform.desktop.OpenView(platform.desktop.OpenDocument(), Viewpoint::Plan());
    GraphicsElement* pNamesake = nullptr;
    // Ids are handed out per document, so adding elements here arrives at the same id in time. The
    // null test must come first, as there is no namesake before the first round.
    while (!pNamesake || pNamesake->GetElementId() != LiveRectangle().GetElementId())
        pNamesake = &otherView.Model().Add<GraphicsElement>(Role::Content);
    pNamesake->SetGraphicsElementShape(WrapInOwnerPtr(new Shape(*LiveRectangle().GetGraphicsElementShape())));

    input.SwitchTo(otherView);
    EXPECT_TRUE(pNamesake->IsShowing());
    EXPECT_THAT(TakeWarnings(), ElementsAre(kRectangleNotFound));
    EXPECT_THAT(Take(Topic::Finish), IsEmpty());
}

TEST_F(Rectangle, SelectsNothingIfSomethingItNeedsIsMissing)
{
    const std::pair<Service, const wchar_t*> cases[] = {
        {Service::Camera, L"pCamera为空"},
        {Service::ActionDocument, L"pDoc为空"},
        {Service::PickResult, L"opPickResult为空"},
        {Service::ShapeBehavior, L"pGraphicsElementShapeBehavior为空"},
        {Service::Shape, L"IGraphicsElementShape::Create创建失败"},
        {Service::StyleManager, L"pDoc->GetGraphicsStyleManager() 返回空指针"},
    };
    for (const auto& [service, warning] : cases) {
        BeginDrag(left, right);
        // Taken away after the drag has begun, so the release is what fails. The service is back
        // at the end of the round, before the next drag.
        const Without without(service);
        EXPECT_FALSE(Release());
        EXPECT_THAT(TakeWarnings(), ElementsAre(warning));
        EXPECT_EQ(Selected(), L"");
    }

    // The tool still holds the id of the deleted element and draws no new one, so the drag and the
    // cancel both run into the gap.
    doc.DeleteElement(LiveRectangle().GetElementId(), nullptr);
    EXPECT_FALSE(Drag(left, right));
    platform.actions.CancelAll();
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"没有找到临时的element", kRectangleNotFound, kRectangleNotFound));
}

TEST_F(Rectangle, AReplayLeavesTheLastOneStandingInAStyleForItsDirection)
{
    Drag(left, right);
    EXPECT_EQ(doc.All<GraphicsElement>().size(), 1U);
    platform.journal.isReplaying = true;

    const auto expectTrace = [&](const Point& from, const Point& to, const wchar_t* styleName,
                                 const wchar_t* lineType) {
        Drag(from, to);
        // Two after either call: the live rectangle and one trace, the second trace having taken
        // the place of the first. ASSERT leaves just this lambda.
        ASSERT_EQ(doc.All<GraphicsElement>().size(), 2U);
        const GraphicsElement& trace = *doc.All<GraphicsElement>().back();
        const Shape& shape = *trace.GetGraphicsElementShape();
        const auto& style = dynamic_cast<const Style&>(*doc.Find(shape.styleId));
        EXPECT_EQ(trace.GetCategoryUid(), BuiltInCategoryUniIdentities::BICU_TEMP_STYLE);
        EXPECT_THAT(shape.edges.at(0).first, IsAt(from));
        EXPECT_EQ(style.GetName(), styleName);
        EXPECT_EQ(style.lineType, lineType);
        EXPECT_THAT((std::vector<int>{style.color.red, style.color.green, style.color.blue}), ElementsAre(255, 0, 255));
    };
    expectTrace(left, right, L"StyleElemsIntersectSelectRectangleInReplay", L"StraightLine");
    // Counted between the traces: the second one uses another style name and still adds no style,
    // so both exist by now.
    const size_t styleCount = doc.All<Style>().size();
    expectTrace(right, left, L"StyleElemsNoIntersectSelectRectangleInReplay", L"DASHED");
    EXPECT_EQ(doc.All<Style>().size(), styleCount);

    doc.DeleteElement(doc.All<GraphicsElement>().back()->GetElementId(), nullptr);
    EXPECT_TRUE(Drag(left, right));
    doc.Add<Style>(L"StyleElemsNoIntersectSelectRectangleInReplay");
    EXPECT_TRUE(Drag(left, right));
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"pDebugDrawElement == nullptr", L"样式名称重复"));
}
