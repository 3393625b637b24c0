// The cursor and PAGE keys on a panel's record (9 program rows on the 0
// panels in EDIT, 11 on the 21i): word and line steps, the page scrolling
// at its edges, the address-line search, the PAGE keys, the offset number,
// the 0 panels' G/M lists, help contexts, and random key sequences over
// odd lists. Every expected place is counted by hand from the lists.
#include <algorithm>
#include <cstdint>
#include <ostream>

#include "panels/fanuc/keys/cursor_keys.h"
#include "panels/fanuc/panel_window_fixture.h"
#include "panels/fanuc/programs/program_search.h"
#include "platform/random_source.h"

namespace trunovo::fanuc::testing {
namespace {

using Lines = std::vector<std::string>;

// Where the cursor stands: display line, word column, screen row and
// page top.
struct Place {
    int Line;
    int Column;
    int Row;
    int Top;
    bool operator==(const Place&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Place& p) {
    return out << "line " << p.Line << " column " << p.Column << " row " << p.Row << " top " << p.Top;
}

// A panel in EDIT on its program page with a list and a cursor.
struct CursorFixture : PanelWindowFixture {
    CursorFixture(Panel panel, Lines list, Place at = {0, 1, 1, 0}) : PanelWindowFixture(panel) {
        PanelWindowState& s = Model.State();
        s.DirectoryListed = false;
        s.ProgramList = std::move(list);
        MoveTo(at);
        // The window's own context from its creation, so that only what a
        // key sets shows.
        Keys.HelpContext = 0;
    }
    void MoveTo(Place at) {
        PanelWindowState& s = Model.State();
        Around.Line = at.Line;
        s.WordColumn = at.Column;
        s.ScreenRow = at.Row;
        s.PageTop = at.Top;
    }
    Place Cursor() const {
        const PanelWindowState& s = Model.State();
        return {Around.Line, s.WordColumn, s.ScreenRow, s.PageTop};
    }
    void Press(CursorKey key, CursorSender sender = CursorSender::Key) { CursorKeys(Model).CursorKeyClick(key, sender); }
    void PageDown() { CursorKeys(Model).PageDownClick(); }
    void PageUp() { CursorKeys(Model).PageUpClick(); }
    int Messages158() const {
        return static_cast<int>(std::count(Around.Calls.begin(), Around.Calls.end(), "message 158"));
    }
};

// n lines "N<k> G01 X1. ;" (k = 10, 20 ...).
Lines Blocks(int n) {
    Lines lines;
    for (int k = 1; k <= n; ++k) lines.push_back("N" + std::to_string(10 * k) + " G01 X1. ;");
    return lines;
}

const Lines kZeroProgram = {"O0001 ;", "G01 X10. ;", "(ROUGH CUT)", "N20 Y5. ;", "%"};

TEST(CursorKeys, The0PanelsStepWordByWordOverCommentsAndStopOnTheLastLine) {
    for (const Panel panel : {Panel::Fanuc0M, Panel::Fanuc0T}) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        CursorFixture f(panel, kZeroProgram);
        // Each cursor-down press, then each cursor-up press back.
        const Place down[] = {{0, 7, 1, 0}, {1, 1, 2, 0}, {1, 5, 2, 0}, {1, 10, 2, 0}, {2, 1, 3, 0},
                              {3, 1, 4, 0}, {3, 5, 4, 0}, {3, 9, 4, 0}, {4, 1, 5, 0}, {4, 1, 5, 0}};
        for (const Place& expected : down) {
            f.Press(CursorKey::Down);
            EXPECT_EQ(f.Cursor(), expected);
        }
        // The "%" line stays the last non-empty one: each press only adds
        // an empty line after it.
        EXPECT_EQ(f.Model.ProgramList().size(), kZeroProgram.size() + 10);
        EXPECT_EQ(f.Model.ProgramList()[4], "%");
        EXPECT_EQ(f.Model.ProgramList()[5], "");
        const Place up[] = {{3, 9, 4, 0}, {3, 5, 4, 0}, {3, 1, 4, 0}, {2, 1, 3, 0}, {1, 10, 2, 0},
                            {1, 5, 2, 0}, {1, 1, 2, 0}, {0, 7, 1, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}};
        for (const Place& expected : up) {
            f.Press(CursorKey::Up);
            EXPECT_EQ(f.Cursor(), expected);
        }
        // The edit cursor's bar follows: under column 1 of row 1.
        EXPECT_EQ(f.Model.State().EditCursorLeft, f.Model.State().Screen[ScreenPart::CncEdit].Left + 1);
        // The 0 panels have no right and left keys.
        f.MoveTo({1, 5, 2, 0});
        f.Press(CursorKey::Right);
        f.Press(CursorKey::Left);
        EXPECT_EQ(f.Cursor(), (Place{1, 5, 2, 0}));
    }
}

TEST(CursorKeys, The21iStepByLineWithUpAndDownAndByWordWithRightAndLeft) {
    const Lines program = {"O0001", "G01 X10. ;", "", "N20 Y5. ;", "%", "N99 ;"};
    struct Case {
        const char* What;
        Place From;
        CursorKey Key;
        Place To;
    };
    const Case cases[] = {
        {"down a line, to column 1", {0, 1, 1, 0}, CursorKey::Down, {1, 1, 2, 0}},
        {"down onto an empty line with an empty address line: no move", {1, 5, 2, 0}, CursorKey::Down, {1, 5, 2, 0}},
        {"down from the end line: no move", {4, 1, 5, 0}, CursorKey::Down, {4, 1, 5, 0}},
        {"right to the next word", {1, 1, 2, 0}, CursorKey::Right, {1, 5, 2, 0}},
        {"right on the last word: the next line, empty or not", {1, 10, 2, 0}, CursorKey::Right, {2, 1, 3, 0}},
        {"right on the end line: no move", {4, 1, 5, 0}, CursorKey::Right, {4, 1, 5, 0}},
        {"left on the first word: the last word of the line before", {3, 1, 4, 0}, CursorKey::Left, {2, 1, 3, 0}},
        {"left to the word before", {3, 5, 4, 0}, CursorKey::Left, {3, 1, 4, 0}},
        {"left on line 0: no move", {0, 1, 1, 0}, CursorKey::Left, {0, 1, 1, 0}},
        {"up a line, to column 1", {3, 5, 4, 0}, CursorKey::Up, {2, 1, 3, 0}},
        {"up on line 0: no move", {0, 1, 1, 0}, CursorKey::Up, {0, 1, 1, 0}},
    };
    for (const Panel panel : {Panel::Fanuc21iM, Panel::Fanuc21iT}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(VariantOf(panel).Caption) + ": " + c.What);
            CursorFixture f(panel, program, c.From);
            f.Press(c.Key);
            EXPECT_EQ(f.Cursor(), c.To);
        }
    }
    // Left from line 2 (empty) goes on to the last word of line 1.
    CursorFixture f(Panel::Fanuc21iM, program, {2, 1, 3, 0});
    f.Press(CursorKey::Left);
    EXPECT_EQ(f.Cursor(), (Place{1, 10, 2, 0}));
}

TEST(CursorKeys, ThePageScrollsByOneLineAtItsEdges) {
    // 21i: down on the last row, then up on the first.
    CursorFixture f21(Panel::Fanuc21iM, Blocks(15), {10, 1, 11, 0});
    f21.Press(CursorKey::Down);
    EXPECT_EQ(f21.Cursor(), (Place{11, 1, 11, 1}));
    f21.MoveTo({1, 5, 1, 1});
    f21.Press(CursorKey::Up);
    EXPECT_EQ(f21.Cursor(), (Place{0, 1, 1, 0}));
    // The top page goes no higher.
    f21.Press(CursorKey::Up);
    EXPECT_EQ(f21.Cursor(), (Place{0, 1, 1, 0}));

    // 0M (9 rows): down from the last word on the last row scrolls; up
    // from the first word on the first row scrolls back to the last word
    // of the line above.
    CursorFixture f0(Panel::Fanuc0M, Blocks(15), {8, 13, 9, 0});
    f0.Press(CursorKey::Down);
    EXPECT_EQ(f0.Cursor(), (Place{9, 1, 9, 1}));
    f0.MoveTo({3, 1, 1, 3});
    f0.Press(CursorKey::Up);
    EXPECT_EQ(f0.Cursor(), (Place{2, 13, 1, 2}));
    // The page shows its new top line, and the name of the O line on it.
    CursorFixture named(Panel::Fanuc0M, {"G01 ;", "O0042 ;", "G02 ;"}, {2, 1, 1, 2});
    named.Press(CursorKey::Up);
    EXPECT_EQ(named.Cursor(), (Place{1, 7, 1, 1}));
    EXPECT_EQ(named.Model.ProgramName(), "O0042");
}

TEST(CursorKeys, InAutoOnlySearchingMovesTheCursor) {
    for (const Panel panel : kAllPanels) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        CursorFixture f(panel, {"O0001 ;", "G00 X0. ;", "G01 X10. ;", "M30 ;"});
        f.Keys.SelectedModeKey = ModeKey::Auto;
        f.Model.State().LinesPerPage = 11;
        f.Press(CursorKey::Down);
        f.Press(CursorKey::Up);
        EXPECT_EQ(f.Cursor(), (Place{0, 1, 1, 0}));
        f.Model.State().Address = "X10.";
        f.Press(CursorKey::Down);
        EXPECT_EQ(f.Cursor(), (Place{2, 5, 3, 0}));
        // The keys do nothing in the other modes, without a message.
        for (const ModeKey mode : {ModeKey::Home, ModeKey::Jog, ModeKey::IncJog, ModeKey::Mdi}) {
            f.Keys.SelectedModeKey = mode;
            f.Press(CursorKey::Up);
            f.PageDown();
            EXPECT_EQ(f.Cursor(), (Place{2, 5, 3, 0}));
        }
        EXPECT_TRUE(f.Around.Calls.empty());
    }
}

const Lines kSearchProgram = {"O0001 ;", "G00 X10. Y5. ;", "G01 Z-1. ;", "G01 X10. Y20. ;", "M30 ;"};

TEST(CursorKeys, The0PanelsFindEachOccurrenceInTurnAndKeepTheText) {
    for (const Panel panel : {Panel::Fanuc0M, Panel::Fanuc0T}) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        CursorFixture f(panel, kSearchProgram);
        f.Model.State().Address = "X10.";
        f.Press(CursorKey::Down);
        EXPECT_EQ(f.Cursor(), (Place{1, 5, 2, 0}));
        f.Press(CursorKey::Down);
        EXPECT_EQ(f.Cursor(), (Place{3, 5, 4, 0}));
        // None further: the cursor stays on its word, silently.
        f.Press(CursorKey::Down);
        EXPECT_EQ(f.Cursor(), (Place{3, 5, 4, 0}));
        EXPECT_EQ(f.Model.State().Address, "X10.");
        // Backward: the one before the current line.
        f.Press(CursorKey::Up);
        EXPECT_EQ(f.Cursor(), (Place{1, 5, 2, 0}));
        f.Press(CursorKey::Up);
        EXPECT_EQ(f.Cursor(), (Place{1, 5, 2, 0}));
        EXPECT_TRUE(f.Around.Calls.empty());
        // A text that begins with a digit lands on the word after the one
        // holding it.
        f.MoveTo({0, 1, 1, 0});
        f.Model.State().Address = "10.";
        f.Press(CursorKey::Down);
        EXPECT_EQ(f.Cursor(), (Place{1, 10, 2, 0}));
    }
}

TEST(CursorKeys, The21iSearchClearsTheTextOfUpAndDownAndSays158WhenNothingIsFound) {
    struct Case {
        const char* What;
        const char* Text;
        Place From;
        CursorKey Key;
        Place To;
        const char* TextAfter;
        int Messages;
    };
    const Case cases[] = {
        {"down: found, on the word", "X10.", {0, 1, 1, 0}, CursorKey::Down, {1, 5, 2, 0}, "", 0},
        {"right: found, the text kept", "X10.", {1, 5, 2, 0}, CursorKey::Right, {3, 5, 4, 0}, "X10.", 0},
        {"up: found backward", "Z-1.", {4, 1, 5, 0}, CursorKey::Up, {2, 5, 3, 0}, "", 0},
        {"left: found backward, the text kept", "X10.", {3, 5, 4, 0}, CursorKey::Left, {1, 5, 2, 0}, "X10.", 0},
        {"only on the current line: not found", "Z-1.", {2, 1, 3, 0}, CursorKey::Down, {2, 1, 3, 0}, "", 1},
        {"right, not found: the text kept", "Q7", {2, 5, 3, 0}, CursorKey::Right, {2, 5, 3, 0}, "Q7", 1},
        {"up, not found", "M30", {2, 5, 3, 0}, CursorKey::Up, {2, 5, 3, 0}, "", 1},
        {"a digit first: the word after the match", "10.", {0, 1, 1, 0}, CursorKey::Down, {1, 10, 2, 0}, "", 0},
        // Found on the last line, where the word step goes no further: the
        // column stays at least 1.
        {"found at the start of the last line", "M30", {0, 1, 1, 0}, CursorKey::Down, {4, 1, 5, 0}, "", 0},
    };
    for (const Panel panel : {Panel::Fanuc21iM, Panel::Fanuc21iT}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(VariantOf(panel).Caption) + ": " + c.What);
            CursorFixture f(panel, kSearchProgram, c.From);
            f.Model.State().Address = c.Text;
            f.Press(c.Key);
            EXPECT_EQ(f.Cursor(), c.To);
            EXPECT_EQ(f.Model.State().Address, c.TextAfter);
            EXPECT_EQ(f.Messages158(), c.Messages);
        }
    }
}

TEST(CursorKeys, TheSearchWalksThePageLineByLine) {
    // Forward over the page's last row: the rows run out at line 10, the
    // page scrolls for lines 11 to 13.
    Lines list = Blocks(20);
    list[13] = "N140 G02 X5. ;";
    CursorFixture f(Panel::Fanuc21iM, list);
    f.Model.State().Address = "G02";
    EXPECT_TRUE(SearchAddressForward(f.Model));
    EXPECT_EQ(f.Cursor(), (Place{13, 5, 11, 3}));
    // Backward from there to line 1: the rows run out at line 3.
    f.Model.State().Address = "N20 ";
    EXPECT_TRUE(SearchAddressBackward(f.Model));
    EXPECT_EQ(f.Cursor(), (Place{1, 2, 1, 1}));
    // Not found: only the column moves, by one either way.
    f.Model.State().Address = "Q";
    EXPECT_FALSE(SearchAddressForward(f.Model));
    EXPECT_EQ(f.Cursor(), (Place{1, 1, 1, 1}));
    EXPECT_FALSE(SearchAddressBackward(f.Model));
    EXPECT_EQ(f.Cursor(), (Place{1, 2, 1, 1}));

    // In AUTO the page redrawn at line 11 starts there (row 1); the cursor
    // still ends on the found word, not on the line's first.
    CursorFixture a(Panel::Fanuc21iM, list);
    a.Keys.SelectedModeKey = ModeKey::Auto;
    a.Model.State().Address = "X5.";
    a.Press(CursorKey::Right);
    EXPECT_EQ(a.Cursor(), (Place{13, 10, 3, 11}));
}

TEST(CursorKeys, ASearchToTheEndOfALongProgramDrawsTheScreenOnce) {
    // 20 000 blocks N10 ... N200000; N199990 is line 19 998. From line 0,
    // row 1: the rows run out after 8 lines on the 0 panels (9 rows in
    // EDIT), after 10 on the 21i (11 rows), and the page scrolls for every
    // line after that: page top 19 998 - 8 = 19 990, or 19 998 - 10 =
    // 19 988. The walk is drawn once, where it ends.
    const Lines list = Blocks(20000);
    for (const Panel panel : kAllPanels) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        const bool zero = !VariantOf(panel).Series21i;
        CursorFixture f(panel, list);
        f.Model.State().Address = "N199990 ";
        const int before = f.Window.Refreshes;
        f.Press(CursorKey::Down);
        EXPECT_EQ(f.Around.Line, 19998);
        EXPECT_EQ(f.Model.State().ScreenRow, zero ? 9 : 11);
        EXPECT_EQ(f.Model.State().PageTop, zero ? 19990 : 19988);
        EXPECT_EQ(f.Window.Refreshes - before, 1);
        // Back to the top the same way.
        f.Model.State().Address = "N10 ";
        const int back = f.Window.Refreshes;
        f.Press(CursorKey::Up);
        EXPECT_EQ(f.Around.Line, 0);
        EXPECT_EQ(f.Window.Refreshes - back, 1);
    }
}

TEST(CursorKeys, The21iPageKeysAlignToPagesOfElevenLines) {
    struct Case {
        int Lines;
        bool Down;
        int From;
        int To;
    };
    const Case cases[] = {{15, true, 5, 11},  {15, true, 11, 11}, {15, true, 0, 11},  {30, true, 11, 22},
                          {20, false, 15, 11}, {20, false, 11, 0}, {20, false, 0, 0}, {3, true, 1, 0}};
    for (const Panel panel : {Panel::Fanuc21iM, Panel::Fanuc21iT}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(VariantOf(panel).Caption) + (c.Down ? " down from " : " up from ") +
                         std::to_string(c.From) + " of " + std::to_string(c.Lines));
            CursorFixture f(panel, Blocks(c.Lines), {c.From, 5, 1 + c.From % 11, c.From / 11 * 11});
            if (c.Down) {
                f.PageDown();
            } else {
                f.PageUp();
            }
            EXPECT_EQ(f.Cursor(), (Place{c.To, 1, 1, c.To}));
        }
    }
    // An empty list stays at line 0.
    CursorFixture empty(Panel::Fanuc21iM, {});
    empty.PageDown();
    EXPECT_EQ(empty.Cursor(), (Place{0, 1, 1, 0}));
}

TEST(CursorKeys, The0PanelsPageByLinesAndStopBeforeAnEmptyLine) {
    for (const Panel panel : {Panel::Fanuc0M, Panel::Fanuc0T}) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        // Down: nine line steps, the last one scrolling the page.
        CursorFixture f(panel, Blocks(20), {0, 5, 1, 0});
        f.PageDown();
        EXPECT_EQ(f.Cursor(), (Place{9, 1, 9, 1}));
        // Up from line 4 on row 5: four steps to line 0, column 1.
        f.MoveTo({4, 5, 5, 0});
        f.PageUp();
        EXPECT_EQ(f.Cursor(), (Place{0, 1, 1, 0}));
        // Up from line 12 on row 1 of the page at 12: nine lines up, the
        // page scrolling with each.
        f.MoveTo({12, 5, 1, 12});
        f.PageUp();
        EXPECT_EQ(f.Cursor(), (Place{3, 1, 1, 3}));
        // A short program: down to its last line, not onto the empty one.
        CursorFixture shortList(panel, Blocks(5));
        shortList.PageDown();
        EXPECT_EQ(shortList.Cursor(), (Place{4, 1, 5, 0}));
        shortList.PageDown();
        EXPECT_EQ(shortList.Cursor(), (Place{4, 1, 5, 0}));
    }
}

TEST(CursorKeys, ThePageKeysNeedEditAndNoDirectory) {
    for (const Panel panel : kAllPanels) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        CursorFixture f(panel, Blocks(30), {12, 1, 2, 11});
        f.Model.State().DirectoryListed = true;
        f.PageDown();
        f.PageUp();
        f.Model.State().DirectoryListed = false;
        f.Keys.SelectedModeKey = ModeKey::Auto;
        f.PageDown();
        f.PageUp();
        EXPECT_EQ(f.Cursor(), (Place{12, 1, 2, 11}));
    }
}

TEST(CursorKeys, OnTheOffsetPageTheKeysStepTheOffsetNumberWithin1To99) {
    struct Case {
        Panel On;
        const char* Key;
        int From;
        int To;
    };
    const Case cases[] = {
        {Panel::Fanuc0M, "down", 99, 99},      {Panel::Fanuc0M, "down", 7, 8},
        {Panel::Fanuc0T, "up", 1, 1},          {Panel::Fanuc0T, "up", 7, 6},
        {Panel::Fanuc21iM, "right", 98, 99},   {Panel::Fanuc21iT, "left", 2, 1},
        {Panel::Fanuc0T, "page down", 95, 99}, {Panel::Fanuc0T, "page down", 50, 58},
        {Panel::Fanuc0M, "page down", 90, 99}, {Panel::Fanuc21iT, "page down", 50, 66},
        {Panel::Fanuc0M, "page up", 5, 1},     {Panel::Fanuc0T, "page up", 5, 1},
        {Panel::Fanuc21iM, "page up", 40, 24}, {Panel::Fanuc21iM, "page down", 250, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(VariantOf(c.On).Caption) + " " + c.Key + " from " + std::to_string(c.From));
        CursorFixture f(c.On, Blocks(30), {3, 5, 4, 0});
        f.Model.State().Page = ScreenPage::Offset;
        f.Around.Offset = c.From;
        const std::string key = c.Key;
        if (key == "down") f.Press(CursorKey::Down);
        if (key == "up") f.Press(CursorKey::Up);
        if (key == "right") f.Press(CursorKey::Right);
        if (key == "left") f.Press(CursorKey::Left);
        if (key == "page down") f.PageDown();
        if (key == "page up") f.PageUp();
        EXPECT_EQ(f.Around.Offset, c.To);
        // The offset page shown anew; the program behind it stays put.
        EXPECT_EQ(f.Steps.Calls, Lines{"OFSET"});
        EXPECT_EQ(f.Cursor(), (Place{3, 5, 4, 0}));
    }
}

TEST(CursorKeys, The0PanelsPageTheirGmListsByFourWithGInTheAddressLine) {
    CursorFixture f(Panel::Fanuc0M, Blocks(20));
    PanelWindowState& s = f.Model.State();
    s.GmLists.Left = Lines(14, "G00 RAPID");
    s.GmLists.Right = Lines(14, "M03 SPINDLE CW");
    s.GmPanelShown = true;
    s.Address = "G";
    // The left list's last line is 13: 12 is the last start below it.
    for (const int expected : {4, 8, 12, 0, 4}) {
        f.PageDown();
        EXPECT_EQ(s.GmScrollPosition, expected);
    }
    EXPECT_EQ(f.Cursor(), (Place{0, 1, 1, 0}));
    // Any other text pages the program.
    s.Address = "G0";
    f.PageDown();
    EXPECT_EQ(s.GmScrollPosition, 4);
    EXPECT_EQ(f.Cursor().Line, 9);
    // The 21i never page them.
    CursorFixture f21(Panel::Fanuc21iM, Blocks(20));
    f21.Model.State().GmLists.Left = Lines(14, "G00");
    f21.Model.State().GmPanelShown = true;
    f21.Model.State().Address = "G";
    f21.PageDown();
    EXPECT_EQ(f21.Model.State().GmScrollPosition, 0);
    EXPECT_EQ(f21.Cursor().Line, 11);
}

TEST(CursorKeys, TheKeysSetTheirHelpContextsAndThe0PanelsRestWhileARunGoesOn) {
    struct Case {
        Panel On;
        int UpDown;
        int RightLeft;
        int Page;
    };
    const Case cases[] = {{Panel::Fanuc21iT, 10033, 0, 10033},
                          {Panel::Fanuc21iM, 0, 0, 0},
                          {Panel::Fanuc0T, 6760, 0, 6260},
                          {Panel::Fanuc0M, 6760, 0, 6710}};
    for (const Case& c : cases) {
        SCOPED_TRACE(VariantOf(c.On).Caption);
        CursorFixture f(c.On, Blocks(30), {3, 5, 4, 0});
        const bool zero = !VariantOf(c.On).Series21i;
        f.Around.Running = zero;
        f.Press(CursorKey::Down);
        EXPECT_EQ(f.Keys.HelpContext, c.UpDown);
        f.Keys.HelpContext = 0;
        f.Press(CursorKey::Right);
        EXPECT_EQ(f.Keys.HelpContext, c.RightLeft);
        f.PageUp();
        EXPECT_EQ(f.Keys.HelpContext, c.Page);
        // A run on a 0 panel: nothing moved.
        if (zero) {
            f.Press(CursorKey::Up);
            f.PageDown();
            EXPECT_EQ(f.Cursor(), (Place{3, 5, 4, 0}));
            EXPECT_EQ(f.Keys.HelpContext, c.Page);
        }
    }
}

TEST(CursorKeys, TheEditingKeysUseTheCursorKeysAsStepsOfTheirOwn) {
    struct Case {
        Panel On;
        CursorSender By;
        Place To;
    };
    // From the cursor on "X10." of line 1 of the search program.
    const Case cases[] = {
        {Panel::Fanuc0M, CursorSender::Delete, {1, 10, 2, 0}},    // word step forward
        {Panel::Fanuc0M, CursorSender::Insert, {2, 1, 3, 0}},     // line step down
        {Panel::Fanuc21iM, CursorSender::Delete, {1, 10, 2, 0}},  // word step forward
        {Panel::Fanuc21iT, CursorSender::Insert, {2, 1, 3, 0}},   // line step down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(VariantOf(c.On).Caption);
        CursorFixture f(c.On, kSearchProgram, {1, 5, 2, 0});
        // The text typed is the editing key's, not a search.
        f.Model.State().Address = "Z-1.";
        f.Press(CursorKey::Down, c.By);
        EXPECT_EQ(f.Cursor(), c.To);
        EXPECT_EQ(f.Keys.HelpContext, 0);
        EXPECT_EQ(f.Model.State().Address, "Z-1.");
    }
}

TEST(CursorKeys, The21iMdiProgramShownMovesByOneLine) {
    for (const Panel panel : {Panel::Fanuc21iM, Panel::Fanuc21iT}) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        CursorFixture f(panel, {"O0000 ;", "G00 X0. ;", "%"});
        f.Keys.SelectedModeKey = ModeKey::Mdi;
        f.Press(CursorKey::Down);
        EXPECT_EQ(f.Cursor(), (Place{0, 1, 1, 0}));
        f.Keys.MdiProgramShown = true;
        f.Press(CursorKey::Down);
        EXPECT_EQ(f.Cursor(), (Place{1, 1, 2, 0}));
        // Up with an empty address line adds nothing to the MDI program.
        f.Press(CursorKey::Up);
        EXPECT_EQ(f.Model.ProgramList().size(), 3u);
    }
}

// Random presses of every cursor and PAGE key on odd lists, in every mode
// and on every page, never read outside a list or a line (the sanitizers
// watch), keep the column at least 1 and the offset number in 1 to 99.
TEST(CursorKeys, RandomKeySequencesStayInsideTheListAndItsLines) {
    const std::vector<Lines> lists = {
        {},
        {""},
        {"%"},
        {"$", "(", ";", "O"},
        {"O0001 ;", "(A COMMENT LONGER THAN THE THIRTY-EIGHT", " COLUMNS OF THE SCREEN)", "G01 X1. ,C2. ;",
         "N10 G01 X10. Y20. Z30. F100. S1000 M03 T", "0101 ;", "", "", "%"},
        Blocks(40),
    };
    const ModeKey modes[] = {ModeKey::Edit, ModeKey::Edit, ModeKey::Auto, ModeKey::Mdi, ModeKey::Jog};
    const char* texts[] = {"", "", "X", "X1.", "O", "G", ";", "%", "(", "Q99"};
    platform::LcgRandom random(59);
    for (const Panel panel : kAllPanels) {
        for (const Lines& list : lists) {
            CursorFixture f(panel, list);
            PanelWindowState& s = f.Model.State();
            s.GmLists.Left = Lines(9, "G00");
            for (int press = 0; press < 400; ++press) {
                switch (random.Random(12)) {
                    case 0: f.Keys.SelectedModeKey = modes[random.Random(5)]; break;
                    case 1: s.Address = texts[random.Random(10)]; break;
                    case 2: s.Page = static_cast<ScreenPage>(random.Random(3)); break;
                    case 3: s.LinesPerPage = random.Random(2) == 0 ? 9 : 11; break;
                    case 4: f.Keys.MdiProgramShown = random.Random(2) == 0; break;
                    case 5: f.PageDown(); break;
                    case 6: f.PageUp(); break;
                    case 7: s.GmPanelShown = random.Random(2) == 0; break;
                    default: f.Press(static_cast<CursorKey>(random.Random(4))); break;
                }
                ASSERT_GE(s.WordColumn, 1);
                ASSERT_GE(s.PageTop, 0);
                ASSERT_GE(f.Around.Offset, 1);
                ASSERT_LE(f.Around.Offset, 99);
            }
        }
    }
}

}  // namespace
}  // namespace trunovo::fanuc::testing
