#pragma once
// What the main window's program list and the panels show around the block
// being run. These functions only compute the contents; the widgets display
// what they are given (RunControl's display hooks).
#include <array>
#include <string>
#include <vector>

#include "shared/text/run_lines.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// Shows block n in the main window's program list and on every visible
// panel: the list window, the Heidenhain panel (its ISO page or program rows)
// while a lamp says it follows the program, and the Fanuc panels in the
// order 0M, 21i-M, 21i-T, 0T, each page first, then edit cursor, then block
// number. Sets ListWindowLines.
void ShowCurrentLine(InterpreterContext& c, int n);

// How many lines the program list holds: the editor pane's height over the
// list font's line pitch (|font height| + 3), rounded half to even, less one.
int ListWindowLinesFor(int editorPaneHeight, int listFontHeight);

// The program list around block n: listWindowLines div 2 lines above it
// (blank above the first line), the block, and the lines after it up to the
// window or the end of the program. Item Selected is block n.
struct ProgramListWindow {
    std::vector<std::string> Items;
    int Selected = 0;
    int LineNo = 0;  // what the line-number edit shows
};
ProgramListWindow ProgramListAround(shared::LinesView programLines, int n, int listWindowLines);

// The Heidenhain panel's program grid: rows 0 to 999 of ten cells (row 1000
// is the block being entered). Rows the grid does not hold read as empty.
inline constexpr int kHeidenhainGridRows = 1000;
inline constexpr int kHeidenhainGridCells = 10;
using HeidenhainGridRow = std::array<std::string, kHeidenhainGridCells>;
using HeidenhainGrid = std::vector<HeidenhainGridRow>;

// The panel's four display lines around row r: the row before (999 before
// row 0), the row, and the two after (0 after 999). Each line's "a" half
// holds cells 0 to 4 and its "b" half cells 5 to 9.
struct HeidenhainDisplayLine {
    int Row = 0;
    std::array<std::string, 5> A, B;
};
struct HeidenhainDisplay {
    std::array<HeidenhainDisplayLine, 4> Lines;
};
std::array<int, 4> HeidenhainDisplayRows(int r);
HeidenhainDisplay HeidenhainRowsAround(const HeidenhainGrid& grid, int r);

}  // namespace trunovo::interpreter
