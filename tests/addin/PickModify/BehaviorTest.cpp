#include "Support/ModifyTest.h"

namespace {

class Behavior : public ModifyTest {
protected:
    LornModifyElementsBehavior behavior;
    const Point north{0, 500};
    const Point nowhere{9000, 9000};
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

TEST_F(Behavior, RefusesInSilenceWhatMustNotMove)
{
    wall.isMovable = false;
    const ElementId gripId = doc.GripOf(wall, 0).GetElementId();

    EXPECT_FALSE(behavior.ModifyElement(&view, wall.GetElementId(), {}, north));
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
