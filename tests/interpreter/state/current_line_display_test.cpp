/*
 * Checks how the block being run is shown on the control panels. The functions that size the list
 * window, pick the lines around a block and choose the Heidenhain rows are tested by value first.
 * ShowCurrentLine is then called on a headless run, where the visibility flags and lamps decide
 * which displays are fed, and the result is read from the run's logs. Those flags and sizes have
 * to be set before the call.
 */
#include "interpreter/state/current_line_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"

namespace trunovo::interpreter {
namespace {

using shared::ControlType;

// Each line carries its own index, so a window that is off by one shows in the text.
std::vector<std::string> Numbered(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back("N" + std::to_string(i));
    return lines;
}

TEST(ListWindowLines, PaneHeightOverTheLinePitchLessOne) {
    struct Case {
        int height, font, lines;
    };
    // The cases fit a pitch of the font height's magnitude plus 3: 156 / (10 + 3) = 12, less one
    // is 11. Halves round to the even number, so 10 / 4 = 2.5 gives 2 and 14 / 4 = 3.5 gives 4. A
    // negative pane is not clamped: -40 / 3 rounds to -13, less one is -14.
    const Case cases[] = {
        {156, -10, 11},  // 156 / 13 = 12
        {156, 10, 11},   // the font height's sign is not looked at
        {10, 1, 1},      // 2.5 rounds to 2
        {14, 1, 3},      // 3.5 rounds to 4
        {0, 0, -1},
        {-40, 0, -14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + "/" + std::to_string(c.font));
        EXPECT_EQ(ListWindowLinesFor(c.height, c.font), c.lines);
    }
    // The magnitude of INT32_MIN does not fit in 32 bits, so it must be taken in a wider type. The
    // quotient is then just under 1, which rounds to 1, less one is 0.
    EXPECT_EQ(ListWindowLinesFor(INT32_MAX, INT32_MIN), 0);
}

TEST(ProgramListAround, BlankLinesAboveTheFirstBlockAndNothingPastTheLast) {
    const std::vector<std::string> program = Numbered(20);

    // A window of 11 gives ten entries: five before the block, the block itself at index 5, and
    // four after it. For block 10 that is N5 to N14. Missing lines above are filled with blanks to
    // keep the block at index 5, but the list simply stops after N19.
    const ProgramListWindow top = ProgramListAround(program, 0, 11);
    EXPECT_EQ(top.Items, (std::vector<std::string>{"", "", "", "", "", "N0", "N1", "N2", "N3", "N4"}));
    EXPECT_EQ(top.Selected, 5);
    EXPECT_EQ(top.LineNo, 0);

    const ProgramListWindow middle = ProgramListAround(program, 10, 11);
    EXPECT_EQ(middle.Items.front(), "N5");
    EXPECT_EQ(middle.Items[static_cast<std::size_t>(middle.Selected)], "N10");
    EXPECT_EQ(middle.Items.back(), "N14");

    const ProgramListWindow end = ProgramListAround(program, 19, 11);
    EXPECT_EQ(end.Items, (std::vector<std::string>{"N14", "N15", "N16", "N17", "N18", "N19"}));

    // Nonsense sizes and indices give a short or empty list, never a crash.
    EXPECT_EQ(ProgramListAround(program, 3, -7).Items.size(), 0u);
    // The window would start at 40 - 5 = 35, already past the twenty lines, so there is nothing to
    // list.
    EXPECT_EQ(ProgramListAround(program, 40, 11).Items.size(), 0u);
    EXPECT_EQ(ProgramListAround(program, INT32_MIN, 11).Items, std::vector<std::string>(10, ""));
    // An enormous window must not turn into an equally enormous list, so the entry count has to
    // stay bounded.
    EXPECT_LE(ProgramListAround(program, INT32_MAX, INT32_MAX).Items.size(), 20000u);
}

TEST(HeidenhainRows, TheRowBeforeAndTwoAfterWrapAroundTheGrid) {
    // Rows count modulo 1000, so the one before 0 is 999 and two after 998 is 0. A current row of
    // -1 is itself wrapped to 999 first.
    EXPECT_EQ(HeidenhainDisplayRows(0), (std::array<int, 4>{999, 0, 1, 2}));
    EXPECT_EQ(HeidenhainDisplayRows(500), (std::array<int, 4>{499, 500, 501, 502}));
    EXPECT_EQ(HeidenhainDisplayRows(998), (std::array<int, 4>{997, 998, 999, 0}));
    EXPECT_EQ(HeidenhainDisplayRows(999), (std::array<int, 4>{998, 999, 0, 1}));
    EXPECT_EQ(HeidenhainDisplayRows(-1), (std::array<int, 4>{998, 999, 0, 1}));

    // Three rows hold indices 0 to 2, so the window around row 1 (0, 1, 2, 3) reaches one row
    // beyond the grid.
    HeidenhainGrid grid(3);
    // Every cell holds its own number, which shows that A takes the first five cells and B the
    // next five.
    for (int cell = 0; cell < kHeidenhainGridCells; ++cell) grid[1][static_cast<std::size_t>(cell)] = std::to_string(cell);
    const HeidenhainDisplay display = HeidenhainRowsAround(grid, 1);
    EXPECT_EQ(display.Lines[1].Row, 1);
    EXPECT_EQ(display.Lines[1].A, (std::array<std::string, 5>{"0", "1", "2", "3", "4"}));
    EXPECT_EQ(display.Lines[1].B, (std::array<std::string, 5>{"5", "6", "7", "8", "9"}));
    // Rows the grid does not hold are empty.
    EXPECT_EQ(display.Lines[3].Row, 3);
    EXPECT_EQ(display.Lines[3].A[0], "");
}

// The program's windows as ShowCurrentLine finds them.
struct DisplayFixture {
    explicit DisplayFixture(ControlType control = ControlType::FanucMill1) : run(Options(control)) {
        run.LoadProgram(Numbered(12));
        // These tests do not start a cycle, so the working copy of the program is filled from the
        // editor by hand.
        run.Run.ProgramLines = run.Editor.Lines();
    }
    static HeadlessRunOptions Options(ControlType control) {
        HeadlessRunOptions options;
        options.Control = control;
        return options;
    }
    HeadlessRun run;
};

TEST(ShowCurrentLine, BlockZeroInAnElevenLineListWindow) {
    DisplayFixture f;
    f.run.View.ProgramListVisible = true;
    f.run.View.EditorPaneHeight = 156;
    f.run.View.ListFontHeight = -10;
    ShowCurrentLine(f.run.Context, 0);
    EXPECT_EQ(f.run.State.ListWindowLines, 11);
    ASSERT_EQ(f.run.ProgramLists.size(), 1u);
    const ProgramListWindow& list = f.run.ProgramLists[0];
    EXPECT_EQ(list.Items, (std::vector<std::string>{"", "", "", "", "", "N0", "N1", "N2", "N3", "N4"}));
    EXPECT_EQ(list.Selected, 5);

    // A hidden list is not filled, but its size is still worked out.
    DisplayFixture hidden;
    hidden.run.View.EditorPaneHeight = 156;
    hidden.run.View.ListFontHeight = 10;
    ShowCurrentLine(hidden.run.Context, 0);
    EXPECT_TRUE(hidden.run.ProgramLists.empty());
    EXPECT_EQ(hidden.run.State.ListWindowLines, 11);
}

TEST(ShowCurrentLine, EveryVisibleFanucPanelPageThenCursorThenNumberInPanelOrder) {
    DisplayFixture f;
    f.run.View.Fanuc0MVisible = f.run.View.Fanuc21iMVisible = f.run.View.Fanuc21iTVisible =
        f.run.View.Fanuc0TVisible = true;
    ShowCurrentLine(f.run.Context, 3);
    // Each panel gets its page, cursor and number before the next panel is touched, so the order
    // of the entries matters as much as their presence.
    const std::vector<std::string> expected = {
        "page TPOsForm 3",       "cursor TPOsForm 3",       "number TPOsForm 3",
        "page TFanuc21iForm 3",  "cursor TFanuc21iForm 3",  "number TFanuc21iForm 3",
        "page TFanuc21iTForm 3", "cursor TFanuc21iTForm 3", "number TFanuc21iTForm 3",
        "page TFanucTurnForm 3", "cursor TFanucTurnForm 3", "number TFanucTurnForm 3",
    };
    EXPECT_EQ(f.run.DisplayLog, expected);
}

TEST(ShowCurrentLine, TheHeidenhainPanelFollowsTheProgramWhileALampSaysSo) {
    struct Case {
        const char* name;
        ControlType control;
        bool edit, parameterMode, run;
        // Counts every entry in DisplayLog, so a case expecting 0 also fails on any other logged
        // panel call.
        int rows, isoPages, clears;
    };
    // Only the RUN lamp brings up program rows or, on the ISO control, the ISO page. The EDIT lamp
    // on a conversational control just adds the one log entry, and parameter mode suppresses even
    // that.
    const Case cases[] = {
        {"conversational, RUN lamp", ControlType::HeidenHain155, false, false, true, 1, 0, 1},
        {"conversational, EDIT lamp", ControlType::HeidenHain155, true, false, false, 0, 0, 1},
        {"EDIT lamp in parameter mode", ControlType::HeidenHain155, true, true, false, 0, 0, 0},
        {"no lamp", ControlType::HeidenHain155, false, false, false, 0, 0, 0},
        {"ISO, RUN lamp", ControlType::HeidenHainISO1, false, false, true, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DisplayFixture f(c.control);
        f.run.View.HeidenhainPanelVisible = true;
        f.run.Panel.LedEdit = c.edit;
        f.run.Host.Switches().ParameterMode = c.parameterMode;
        f.run.View.LedRun = c.run;
        f.run.Grid = HeidenhainGrid(kHeidenhainGridRows);
        ShowCurrentLine(f.run.Context, 3);
        EXPECT_EQ(static_cast<int>(f.run.HeidenhainDisplays.size()), c.rows);
        // The panel composes its ISO page around the line it is given.
        EXPECT_EQ(f.run.IsoPages, std::vector<int>(static_cast<std::size_t>(c.isoPages), 3));
        EXPECT_EQ(static_cast<int>(f.run.DisplayLog.size()), c.clears);
    }
}

}  // namespace
}  // namespace trunovo::interpreter
