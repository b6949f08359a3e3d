// What happens to a gesture when another party steps in.
#include "Graphics/Shapes.h"
#include "Support/ModifyTest.h"

namespace {

class Interruption : public ModifyTest {
protected:
    static void Run(const std::wstring& commandId) { EXPECT_TRUE(ICommandManager::Get()->RunCommand(commandId)); }

    const CommandSpy editCommand{L"editCmd", [this] {
                                     const auto opTransaction = IUserTransaction::Create(&doc, L"edit", true);
                                     beam.MoveBy({0, 1000, 0});
                                     opTransaction->Commit();
                                 }};
    const CommandSpy lastingCommand{L"lastingCmd", LastingAction::Start};
};

} // namespace

TEST_F(Interruption, WhatACommandCommitsInMidDragStays)
{
    BeginDrag({1000, 0}, {1000, 500});
    Run(L"editCmd");
    MoveTo({1000, 900});
    Release();
    EXPECT_THAT(beam, Runs({1000, 3000}, {5000, 3000}));
    EXPECT_THAT(wall, Runs({0, 0}, {6000, 0}));

    BeginDrag({2000, 3000}, {2000, 3500});
    Run(L"lornDeleteSelectionCmd");
    input.Type(KeyCode::kEscape);
    EXPECT_EQ(doc.Find(ElementId(4)), nullptr);
    EXPECT_THAT(Commits(), ElementsAre(L"edit", L"删除"));
}

TEST_F(Interruption, ACommandEndsAnyGestureAndKeepsTheSelection)
{
    const std::pair<const char*, std::function<void()>> gestures[] = {
        {"a press",
         [&] {
             PressAt({1000, 0});
         }},
        {"a drag",
         [&] {
             BeginDrag({1000, 0}, {1000, 500});
         }},
        {"a grip drag",
         [&] {
             BeginDrag({0, 0}, {0, 500});
         }},
        {"a rectangle",
         [&] {
             const Hold ctrl(Button::Ctrl);
             BeginDrag({500, 500}, {900, 900});
         }},
        {"a shadow drag",
         [&] {
             UseShadows();
             BeginDrag({1000, 0}, {1000, 500});
         }},
    };
    for (const auto& [gesture, begin] : gestures) {
        SCOPED_TRACE(gesture);
        begin();
        Run(L"lastingCmd");
        ExpectNothingChanged();
        EXPECT_EQ(Selected(), L"wall");
        for (const GraphicsElement* pRectangle : doc.All<GraphicsElement>())
            EXPECT_FALSE(pRectangle->IsShowing());

        Release();
        MoveTo({2000, 2000});
        EXPECT_EQ(PreHighlighted(), L"beam") << "the tool never saw the release, and hovers all the same";
    }
}

TEST_F(Interruption, APressFindsWhatACommandHasLeftUnderTheCursor)
{
    MoveTo({2000, 2000});
    Run(L"editCmd");
    input.Press(Button::Left);
    EXPECT_EQ(Selected(), L"");
}

TEST_F(Interruption, ACommandRunFromInsideAHandlerIsPartOfTheDrag)
{
    doc.onChanged = [&](ElementId) { Run(L"editCmd"); };
    BeginDrag({1000, 0}, {1000, 500});
    MoveTo({1000, 900});
    Release();
    EXPECT_THAT(wall, Runs({0, 900}, {6000, 900}));
    EXPECT_THAT(beam, Runs({1000, 3000}, {5000, 3000}));
}
