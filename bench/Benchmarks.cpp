// Times gestures from the input event on, through the loaded add-in and the stand-in.
#include "AddinLibrary.h"
#include "Platform.h"
#include "vexa/Command.h"

#include <QtGlobal>
#include <benchmark/benchmark.h>
#include <random>

using namespace standin;

namespace {

// Segments lie along X, so neighbours in a row are 1000 apart, from the end of one to the start of
// the next.
constexpr double kSegmentLength = 1000;
constexpr double kGridSpacing = 2000;

// Carries a failure out of the benchmarks, so that main can return it as the exit code.
bool hasFailed = false;

/// A fresh drawing of segments on a square grid, with the modify tool running in it.
class Drawing {
public:
    // The grid is as near to square as the count allows: 1000 segments have a root of about 31.6
    // and so get 32 columns.
    explicit Drawing(Int64 count) : m_count(count), m_columns(std::lround(std::ceil(std::sqrt(count))))
    {
        // The platform is shared by all drawings, so only the latest one may be used.
        ResetPlatform();
        Desktop& desktop = ThePlatform().desktop;
        m_pDoc = &desktop.OpenView(desktop.OpenDocument(), Viewpoint::Plan()).Model();
        for (Int64 i = 0; i < count; ++i)
            m_pDoc->Add(L"segment", std::vector{StartOf(i), StartOf(i) + Vector3d(kSegmentLength, 0, 0)});

        vexa::ICommandManager::Get()->RunCommand(L"ruxaModifyCmd");
        Mouse().MoveTo({}); // Builds the spatial index.
    }

    static Input& Mouse() { return ThePlatform().input; }

    // With 32 columns, segment 34 is in row 1, column 2 and starts at (4000, 2000, 0).
    Vector3d StartOf(Int64 i) const
    {
        const auto [row, column] = std::div(i, m_columns);
        return Vector3d(static_cast<double>(column), static_cast<double>(row), 0) * kGridSpacing;
    }

    Vector3d MiddleOf(Int64 i) const { return StartOf(i) + Vector3d(kSegmentLength / 2, 0, 0); }
    // Relies on a fresh document numbering its elements from 1 in the order they are added, so the
    // segments must be added before anything else.
    static ElementId IdOf(Int64 i) { return ElementId(i + 1); }
    const Element* Segment(Int64 i) const { return m_pDoc->Find(IdOf(i)); }
    bool IsAllSelected() const { return ThePlatform().selection.GetCount() == m_count; }

    /// Leaves the button down.
    void StretchRectangleOverAll() const
    {
        Mouse().MoveTo({-kSegmentLength, -kSegmentLength, 0});
        Mouse().Press(Button::Left);
        // With 32 columns this is (64000, 64000, 0), beyond the last column, which starts at 62000
        // and ends at 63000. The press at (-1000, -1000, 0) lies clear of the first segment, so it
        // lands on empty space and starts a rectangle.
        Mouse().MoveTo(Vector3d(kGridSpacing, kGridSpacing, 0) * static_cast<double>(m_columns));
    }

    void SelectAll() const
    {
        StretchRectangleOverAll();
        Mouse().Release(Button::Left);
    }

    /// Adds an element that is not one of the segments.
    void AddLine(const Vector3d& from, const Vector3d& to) { m_pDoc->Add(L"line", std::vector{from, to}); }

private:
    Int64 m_count;
    Int64 m_columns;
    Document* m_pDoc;
};

// After SkipWithError the next KeepRunning ends the loop, but the rest of the current iteration
// still runs.
void Expect(benchmark::State& state, bool condition, const char* failure)
{
    if (!condition) {
        state.SkipWithError(failure);
        hasFailed = true;
    }
}

void Hover(benchmark::State& state)
{
    const Drawing drawing(state.range(0));
    // The fixed seed makes each run hover over the same sequence of segments.
    std::mt19937 random(1);
    while (state.KeepRunning()) {
        const auto i = static_cast<Int64>(random() % state.range(0));
        Drawing::Mouse().MoveTo(drawing.MiddleOf(i));

        const vexa::ReferenceVector& shown = ThePlatform().preHighlights.GetGraphicsNodeReferences();
        Expect(state, shown.size() == 1 && shown.front()->GetElementId() == Drawing::IdOf(i), "missed the element");
    }
}

// Times the release, which turns the rectangle into a selection, together with the check after it.
// The press and the stretching are left out.
void RectangleSelect(benchmark::State& state)
{
    const Drawing drawing(state.range(0));
    while (state.KeepRunning()) {
        state.PauseTiming();
        drawing.StretchRectangleOverAll(); // Its press clears the selection.
        Expect(state, ThePlatform().selection.IsEmpty(), "selected too early");
        state.ResumeTiming();

        Drawing::Mouse().Release(Button::Left);
        Expect(state, drawing.IsAllSelected(), "not all selected");
    }
}

void DragStep(benchmark::State& state)
{
    const Int64 last = state.range(0) - 1;
    Drawing drawing(state.range(0));
    drawing.SelectAll();

    // The steps snap, by turns, to the two ends of a line that is not dragged.
    const Vector3d grabbed = drawing.MiddleOf(0);
    // Measured from the grabbed point (500, 0, 0), so the line runs from (800, 300, 0) to (800,
    // 500, 0). Alternating between its ends makes each step a real move.
    const std::array moves{Vector3d(300, 300, 0), Vector3d(300, 500, 0)};
    drawing.AddLine(grabbed + moves[0], grabbed + moves[1]);

    // A plain press would select the pressed segment alone.
    Drawing::Mouse().MoveTo(grabbed);
    // Ctrl has to be down during the press to keep the whole selection, and is let go before the
    // first move. The left button stays down, so all timed steps belong to one drag.
    Drawing::Mouse().Press(Button::Ctrl);
    Drawing::Mouse().Press(Button::Left);
    Drawing::Mouse().Release(Button::Ctrl);

    for (size_t step = 0; state.KeepRunning(); ++step) {
        const Vector3d& move = moves[step % moves.size()];
        // The cursor stops 20 beside the end of the line, so the exact offset checked below is
        // reached only if the step snaps.
        Drawing::Mouse().MoveTo(grabbed + move + Vector3d(20, 0, 0));

        // Compares with the undragged start, so the offset is that of the whole drag and not of
        // one step. The last segment shows that the move reached beyond the grabbed one.
        const Vector3d error = drawing.Segment(last)->GetPoint(0) - drawing.StartOf(last) - move;
        Expect(state, drawing.IsAllSelected() && error.IsZero(vexa::Constants::LENGTH_EPS),
               "did not move onto the snap");
    }
}

// Deleting uses up the drawing, so each iteration builds and selects a new one while the clock is
// paused.
void DeleteSelection(benchmark::State& state)
{
    const Int64 last = state.range(0) - 1;
    while (state.KeepRunning()) {
        state.PauseTiming();
        const Drawing drawing(state.range(0));
        drawing.SelectAll();
        state.ResumeTiming();

        Drawing::Mouse().Type(vexa::KeyCode::kDelete);
        // Pointing at where segment 0 was shows that the pick candidates no longer offer it. This
        // move is timed too.
        Drawing::Mouse().MoveTo(drawing.MiddleOf(0));
        Expect(state, !drawing.Segment(0) && !drawing.Segment(last) && ThePlatform().candidates.GetCount() == 0,
               "not all deleted");
    }
}

// The argument is the number of segments, which the benchmarks read as state.range(0).
BENCHMARK(Hover)->Arg(1000)->Arg(100000);
BENCHMARK(RectangleSelect)->Arg(1000)->Arg(10000);
BENCHMARK(DragStep)->Arg(1000)->Arg(10000);
BENCHMARK(DeleteSelection)->Arg(1000)->Arg(10000);

} // namespace

int main(int argc, char** argv)
{
    // Takes the library's own options out of argv, so whatever is left is reported as unrecognised
    // and ends the program.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    // Each deletion logs two lines. They are put together as ever, but not printed.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Must be loaded before the benchmarks run, since each drawing starts the modify command, and
    // it stays in scope until main returns.
    const host::AddinLibrary addin(ADDIN_PATH);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
