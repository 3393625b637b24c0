/*
 * Turns one block number into the contents of the program list and of the visible panels.
 * ShowCurrentLine reads a single snapshot of the panels, stores the list size in
 * State.ListWindowLines, then passes computed rows or the bare number to RunControl. The list
 * stops at the program's ends, with blanks before its start, while the Heidenhain rows wrap round.
 */
#include "interpreter/state/current_line_display.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "interpreter/state/interpreter_context.h"
#include "shared/text/number_text.h"

namespace trunovo::interpreter {

using shared::RunPanel;

namespace {

// No list window is taller than this; a larger count is a wrong size, and
// the list is never built longer than the program plus the window.
constexpr int kMostListLines = 10000;

int WrapRow(int row) {
    // The remainder keeps the sign of row, so -1 gives -1 here and becomes 999 below.
    const int r = row % kHeidenhainGridRows;
    return r < 0 ? r + kHeidenhainGridRows : r;
}

void ShowOnFanucPanel(InterpreterContext& c, RunPanel panel, int n) {
    c.Control.ShowProgramPage(panel, n);
    c.Control.PlaceEditCursor(panel, n);
    c.Control.ShowBlockNumber(panel, n);
}

}  // namespace

int ListWindowLinesFor(int editorPaneHeight, int listFontHeight) {
    // The added 3 also keeps the divisor above zero for a font height of 0. With height -13 the
    // pitch is 16, and a pane of 200 gives 12.5, rounded to 12, so 11 lines.
    const double pitch = std::abs(static_cast<double>(listFontHeight)) + 3.0;
    return shared::RoundHalfEven(editorPaneHeight / pitch) - 1;
}

ProgramListWindow ProgramListAround(shared::LinesView programLines, int n, int listWindowLines) {
    ProgramListWindow window;
    const int h = std::clamp(listWindowLines / 2, 0, kMostListLines);
    window.Selected = h;
    window.LineNo = n;
    const std::int64_t first = static_cast<std::int64_t>(n) - h;
    const std::int64_t last = static_cast<std::int64_t>(n) + h - 1;
    for (std::int64_t i = first; i <= last && i < 0; ++i) window.Items.emplace_back();
    // The program's lines in the window are read one after the other.
    std::int64_t i = std::max<std::int64_t>(first, 0);
    if (i <= last && static_cast<std::uint64_t>(i) < programLines.size()) {
        programLines.ForEachLine(static_cast<std::size_t>(i), [&](std::string_view line) {
            window.Items.emplace_back(line);
            return ++i <= last;
        });
    }
    return window;
}

std::array<int, 4> HeidenhainDisplayRows(int r) {
    // Wrapping r first keeps the additions below from overflowing; 999 gives 998, 999, 0, 1.
    const int row = WrapRow(r);
    return {WrapRow(row - 1), row, WrapRow(row + 1), WrapRow(row + 2)};
}

HeidenhainDisplay HeidenhainRowsAround(const HeidenhainGrid& grid, int r) {
    HeidenhainDisplay display;
    const std::array<int, 4> rows = HeidenhainDisplayRows(r);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        HeidenhainDisplayLine& line = display.Lines[k];
        line.Row = rows[k];
        // The line keeps its row number and its cells stay empty.
        if (static_cast<std::size_t>(line.Row) >= grid.size()) continue;
        const HeidenhainGridRow& cells = grid[static_cast<std::size_t>(line.Row)];
        std::copy(cells.begin(), cells.begin() + 5, line.A.begin());
        std::copy(cells.begin() + 5, cells.end(), line.B.begin());
    }
    return display;
}

void ShowCurrentLine(InterpreterContext& c, int n) {
    const PanelView view = c.Control.Panels();
    c.State.ListWindowLines = ListWindowLinesFor(view.EditorPaneHeight, view.ListFontHeight);
    if (view.ProgramListVisible)
        c.Control.ShowProgramList(ProgramListAround(c.Run.ProgramLines, n, c.State.ListWindowLines));

    const bool parameterMode = c.Host.Switches().ParameterMode;
    // Parameter mode cancels only the edit lamp; the run and single-block lamps still count.
    const bool followsProgram = (c.Panel.LedEdit && !parameterMode) || view.LedRun || view.LedSingleBlock;
    if (view.HeidenhainPanelVisible && followsProgram) {
        if (c.Host.Control().IsHeidenhainIso()) {
            c.Control.ShowIsoPage(n);
        } else {
            const bool rowsShown = view.LedEdit155 || view.LedRun || view.LedSingleBlock || c.Control.ProgramRunning();
            const HeidenhainGrid* grid = c.Control.HeidenhainProgramGrid();
            if (rowsShown && grid) c.Control.ShowHeidenhainDisplay(HeidenhainRowsAround(*grid, n));
            // Cleared even when no rows were shown.
            c.Control.ClearEntryBuffer();
        }
    }

    if (view.Fanuc0MVisible) ShowOnFanucPanel(c, RunPanel::Fanuc0M, n);
    if (view.Fanuc21iMVisible) ShowOnFanucPanel(c, RunPanel::Fanuc21iM, n);
    if (view.Fanuc21iTVisible) ShowOnFanucPanel(c, RunPanel::Fanuc21iT, n);
    if (view.Fanuc0TVisible) ShowOnFanucPanel(c, RunPanel::Fanuc0T, n);
}

}  // namespace trunovo::interpreter
