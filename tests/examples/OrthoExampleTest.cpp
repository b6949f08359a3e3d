#include "AddinLibrary.h"
#include "Support/DrawingTest.h"

using OrthoExample = DrawingTest;

TEST_F(OrthoExample, ItsCommandBehaviourAndHandlerAllTakeEffect)
{
    const Element& beam = AddLine(L"beam", {0, 0}, {4000, 0});
    const Element& column = AddLine(L"column", {0, 3000}, {400, 3000});
    const host::AddinLibrary example(EXAMPLE_PATH);
    ASSERT_TRUE(ICommandManager::Get()->RunCommand(L"orthoModifyCmd"));

    Drag({1000, 0}, {1130, 740});
    EXPECT_THAT(beam, Runs({0, 740}, {4000, 740}));

    Drag({100, 3000}, {1240, 3090});
    EXPECT_THAT(column, Runs({1000, 3000}, {1400, 3000}));
}
