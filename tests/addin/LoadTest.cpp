// This program does not link the add-in.
#include "AddinLibrary.h"
#include "Support/DrawingTest.h"

#include <fstream>

namespace {

using Load = DrawingTest;

bool IsAddinMapped()
{
    // The process's own memory map lists a library for as long as it is loaded, so this sees a
    // real unload and not merely a closed handle.
    std::ifstream maps("/proc/self/maps");
    const std::string text(std::istreambuf_iterator<char>(maps), {});
    return text.find("libQuarnUiPlatform.so") != std::string::npos;
}

} // namespace

TEST_F(Load, TheAddinComesAndGoesInOrderAndCanComeAgain)
{
    platform.journal.isReplaying = true; // So that every first-use singleton gets made.
    // The second round loads the library again after a full unload; its opening assertion also
    // proves that the first round left nothing mapped.
    for (int round = 0; round < 2; ++round) {
        const Element& beam = AddLine(L"beam", {0, 0}, {4000, 0});
        const ElementId beamId = beam.GetElementId();
        ASSERT_FALSE(IsAddinMapped());
        {
            const host::AddinLibrary addin(ADDIN_PATH);
            addin.OnMouseMove();
            EXPECT_TRUE(IsAddinMapped());
            EXPECT_THAT(Take(Topic::Registration),
                        ElementsAre(L"added switch LornDontPrintCandidateOnStatusBar",
                                    L"added switch LornDisplayElementTriangleNumber",
                                    L"added command lornDeleteSelectionCmd of QuarnUiPlatform",
                                    L"added command ruxaModifyCmd of QuarnUiPlatform"));

            ICommandManager::Get()->RunCommand(L"ruxaModifyCmd");
            // The beam goes up by 500 as a whole. Now that it is selected, the second drag takes
            // hold of its end at (4000, 500) and moves that alone, so the start stays at (0, 500).
            Drag({1000, 0}, {1000, 500});
            Drag({4000, 500}, {4000, 900});
            EXPECT_THAT(beam, Runs({0, 500}, {4000, 900}));
            Drag({-500, -500}, {4500, 1500});
            input.Type(KeyCode::kDelete);
            EXPECT_EQ(doc.Find(beamId), nullptr);
        }
        // Read after the closing brace has unloaded the library: the removals run in the exact
        // reverse of the additions.
        EXPECT_THAT(Take(Topic::Registration),
                    ElementsAre(L"removed command ruxaModifyCmd", L"removed command lornDeleteSelectionCmd",
                                L"removed switch LornDisplayElementTriangleNumber",
                                L"removed switch LornDontPrintCandidateOnStatusBar"));
    }
    EXPECT_FALSE(IsAddinMapped());
}

TEST_F(Load, AnEmptyPointerFromTheAddinIsHarmlessAfterTheUnload)
{
    std::optional<host::AddinLibrary> addin(ADDIN_PATH);
    // With no current view the command hands back empty pointers. Each of the three is later
    // emptied in a different way, when the library's code is no longer there to call.
    const Without without(Service::CurrentView);
    ICommand* pCommand = ICommandManager::Get()->GetCommand(L"ruxaModifyCmd");
    OwnerPtr<IAction> opAssigned = pCommand->ExecuteCommand({});
    OwnerPtr<IAction> opConverted = pCommand->ExecuteCommand({});
    OwnerPtr<IAction> opReleased = pCommand->ExecuteCommand({});
    TakeWarnings();
    addin.reset();
    ASSERT_FALSE(IsAddinMapped());

    opAssigned = nullptr;
    opConverted = OwnerPtr<ActionBase>();
    EXPECT_EQ(opReleased.ReleaseOwnership(), nullptr);
}

TEST_F(Load, TheDeleteKeyWarnsIfItsCommandIsGoneAndLeavesAHiddenOneAlone)
{
    const host::AddinLibrary addin(ADDIN_PATH);
    ICommandManager::Get()->RunCommand(L"ruxaModifyCmd");
    ICommandManager::Get()->UnRegisterCommand(L"lornDeleteSelectionCmd");

    EXPECT_FALSE(input.Type(KeyCode::kDelete));
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"lornDeleteSelectionCmd对应的命令为空。"));

    CommandSpy replacement(L"lornDeleteSelectionCmd");
    // A hidden command is skipped, a visible one runs once: the count goes from 0 to 1.
    for (const bool isVisible : {false, true}) {
        replacement.isVisible = isVisible;
        input.Type(KeyCode::kDelete);
        EXPECT_EQ(replacement.runs.size(), isVisible ? 1U : 0U);
    }
}
