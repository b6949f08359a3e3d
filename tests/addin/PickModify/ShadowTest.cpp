/*
 * Drags elements in the mode where a shadow stands in for them, and checks document and shadows
 * before and after the release. While the button is down, elements with a shadow stay put and
 * those without are edited live; the release then drops the shadows and applies the move to what
 * they stood for. A refused move, a failed release or a cancel must leave nothing changed.
 */
#include "Support/ModifyTest.h"

using testing::Pointee;

namespace {

class ShadowDrag : public ModifyTest {
protected:
    ShadowBehavior& behavior = UseShadows();
};

} // namespace

TEST_F(ShadowDrag, OnlyTheShadowMovesUntilTheRelease)
{
    BeginDrag({1000, 0}, {1200, 900});
    MoveTo({1100, 500});
    // Measured from the press at (1000, 0) to the last position, (1100, 500): the earlier move to
    // (1200, 900) does not add up.
    EXPECT_THAT(Shadows(), ElementsAre(Pointee(Runs({100, 500}, {6100, 500}))));
    EXPECT_THAT(wall, Runs({0, 0}, {6000, 0}));
    EXPECT_FALSE(doc.OpenTransaction());

    Release();
    EXPECT_THAT(Shadows(), IsEmpty());
    EXPECT_THAT(wall, Runs({100, 500}, {6100, 500}));
    EXPECT_THAT(Commits(), ElementsAre(L"移动"));
    EXPECT_THAT(behavior.postModified, IsEmpty());
}

TEST_F(ShadowDrag, ASnappedReleaseBringsTheReferencePointOntoTheSnap)
{
    // The point held is the beam's middle, (3000, 2000), and the snap is the end of `side`, (6000,
    // 4000). The beam therefore moves by (3000, 2000), not by the cursor's (2970, 1970).
    Drag({3020, 2010}, {5990, 3980});
    EXPECT_THAT(beam, Runs({4000, 4000}, {8000, 4000}));
}

TEST_F(ShadowDrag, ModelLinesAndSomeReferencePlanesAreEditedLive)
{
    Select(AddLine<ModelLine>(L"line", {0, 3000}, {2000, 3000}));
    Select(AddLine<ReferencePlane>(L"plane", {0, 3200}, {100, 3200}));
    auto& livePlane = AddLine<ReferencePlane>(L"live plane", {0, 3400}, {100, 3400});
    livePlane.isExcludedFromShadow = true;
    Select(livePlane);

    BeginDragOfSelection({300, 3000}, {800, 3000});
    EXPECT_THAT(Shadows(), ElementsAre(Pointee(Runs({500, 3200}, {600, 3200}))));
    EXPECT_THAT(livePlane, Runs({500, 3400}, {600, 3400}));
}

TEST_F(ShadowDrag, TheReleaseMovesEachElementOnce)
{
    behavior.wantsShadow = [&](const Element& element) { return &element != &beam; };
    Select(wall, 1);
    Select(door);
    Select(beam);

    BeginDragOfSelection({1000, 0}, {1000, 500});
    EXPECT_THAT(beam, Runs({1000, 2500}, {5000, 2500}));
    Release();
    // The wall is listed twice, yet moves by 500 and not by 1000.
    EXPECT_THAT(wall, Runs({0, 500}, {6000, 500}));
    EXPECT_THAT(door, Runs({2000, 500}, {2900, 500}));
    EXPECT_THAT(beam, Runs({1000, 2500}, {5000, 2500}));
}

TEST_F(ShadowDrag, TheReleaseSkipsWhatMayNotBeEdited)
{
    beam.isEditable = false;
    Select(beam);
    BeginDragOfSelection({1000, 0}, {1000, 500});
    Release();
    EXPECT_THAT(wall, Runs({0, 500}, {6000, 500}));
    EXPECT_THAT(beam, Runs({1000, 2000}, {5000, 2000}));
}

TEST_F(ShadowDrag, TheReleaseMovesWhatWasDraggedEvenIfTheSelectionHasChanged)
{
    BeginDrag({2500, 0}, {2500, 500});
    input.Type(KeyCode::kTab);
    input.Release(Button::Right);
    EXPECT_EQ(Selected(), L"door");
    Release();
    EXPECT_THAT(wall, Runs({0, 500}, {6000, 500}));
}

TEST_F(ShadowDrag, OneRefusalTakesBackTheWholeMoveAndTheSelection)
{
    // Unlike an element that is not editable, which is skipped, one that cannot be moved undoes
    // the move for all.
    beam.isMovable = false;
    Select(beam);
    BeginDragOfSelection({1000, 0}, {1000, 500});
    EXPECT_TRUE(Release());
    EXPECT_EQ(Selected() + Highlighted(), L"");
    EXPECT_EQ(screen.ribbon.activePageId, L"homePage");
    ExpectNothingChanged();
}

TEST_F(ShadowDrag, ASelectedGripIsAppliedAtTheReleaseOrNothingIs)
{
    Select(doc.GripOf(beam, 1));
    BeginDragOfSelection({1000, 0}, {1000, 500});
    {
        const Without without(Service::WorkPlane);
        EXPECT_FALSE(Release());
    }
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"workPlane无效"));
    ExpectNothingChanged();

    // The failed release has left the grip selected, so the same drag can be tried again.
    BeginDragOfSelection({1000, 0}, {1000, 500});
    Release();
    EXPECT_THAT(beam, Runs({1000, 2000}, {5000, 2500}));
    EXPECT_EQ(behavior.postModified.size(), 1U);
}

TEST_F(ShadowDrag, NoShadowOutlastsADragThatIsTakenBack)
{
    const std::function<void()> endings[] = {
        [&] {
            MoveTo({1000, 0}) && Release();
        },
        [&] { input.Type(KeyCode::kEscape); },
        [&] { platform.actions.CancelAll(); },
    };
    for (const auto& ending : endings) {
        BeginDrag({1000, 0}, {1000, 500});
        ending();
        ExpectNothingChanged();
        // After Esc or a cancel the button is still down; it must come up before the next round
        // presses it.
        Release();
    }
}

TEST_F(ShadowDrag, ALiveDragIsPostProcessedOnceWithItsIdsAsListed)
{
    behavior.wantsShadow = [](const Element&) { return false; };
    Select(wall, 1);
    BeginDragOfSelection({1000, 0}, {1000, 500});
    Release();
    // One call for the whole drag, with the wall's id twice: repeated ids are passed on as they
    // are.
    EXPECT_THAT(behavior.postModified, ElementsAre(ElementsAre(wall.GetElementId(), wall.GetElementId())));
}
