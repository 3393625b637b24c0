// INSERT, ALTER, DELETE and EOB pressed by name through the program's key
// handlers on a panel in EDIT with a list and a cursor: each case's lines
// and cursor are traced by hand from the list, the word helpers and the
// cursor steps. The 0 panels' editing keys append one empty line at the
// program's end each time they look at the current line, so their lists
// grow by empty lines. Then the gates, the messages, and random key
// sequences over odd lists on all four panels.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "panels/fanuc/panel_keys_fixture.h"
#include "platform/random_source.h"

namespace trunovo::fanuc::testing {
namespace {

using Lines = std::vector<std::string>;

// The state an editing key works on is spread over three places: the screen holds the list, column
// and typed text, the record holds the mode and help number, and the surroundings hold the
// cursor's line. Arrange sets all three, so that a case does not depend on the fixture's starting
// values.
struct EditFixture : PanelKeysFixture {
    // The panel in EDIT on its program page, the cursor on a line (on the
    // page's first rows) and a column, a text typed.
    void Arrange(Panel panel, Lines list, int line, int column, const std::string& typed) {
        PanelWindowState& s = Screen(panel);
        s.DirectoryListed = false;
        s.ProgramList = std::move(list);
        s.WordColumn = column;
        s.ScreenRow = line + 1;
        s.PageTop = 0;
        s.Address = typed;
        Parts(panel).Around.Line = line;
        Record(panel).SelectedModeKey = ModeKey::Edit;
        // Cleared so that a test can tell a key that sets its help number from one that leaves it
        // alone.
        Record(panel).HelpContext = 0;
    }
    // The keys are pressed in order on the same panel state, so each one starts from the list,
    // cursor and typed text the one before it left.
    void Press(Panel panel, const std::vector<const char*>& names) {
        for (const char* name : names) keys.KeyClick(panel, name);
    }
    int Line(Panel panel) { return Parts(panel).Around.Line; }
    const std::vector<std::string>& Calls(Panel panel) { return Parts(panel).Around.Calls; }
};

struct EditCase {
    const char* Name;
    Panel On;
    Lines List;
    // Line counts from 0 and Column from 1. In "N10 G01 ;" column 1 is the N10, column 5 the G01
    // and column 9 the end of block.
    int Line, Column;
    const char* Typed;
    std::vector<const char*> Keys;
    // The whole list is compared, including the empty lines the 0 panels append. EOB on the first
    // word of "N10 G01 ;" leaves two of them after the two blocks, so a change in how often a key
    // looks at the current line shows up here.
    Lines Expected;
    // After an insertion the cursor stands on the last word put in. G01X10. typed at the G00 of
    // "G00 X0. ;" gives "G00 G01 X10. X0. ;" and column 9, where X10. begins.
    int ExpectedLine, ExpectedColumn;
    // Empty by default because a key that uses the typed text also clears it. Only the rows in
    // which EOB cycles its symbols leave something on the line.
    const char* ExpectedAddress = "";
};

// GoogleTest prints a parameter through this operator, so a failed row is reported by its
// description instead of by its bytes.
std::ostream& operator<<(std::ostream& out, const EditCase& c) { return out << c.Name; }

// Many rows turn on the 38 characters a line holds. Inserting "F100 " into a line of 36 makes 41,
// so 38 stay and "9 ;" goes to a new line. A line filled to 38 is treated as a first part whose
// block continues on the next: deleting "G01 " from one leaves 34, and "M03 " is pulled up from
// the continuation to make 38 again. Rows for the 21i and the 0 panels are not interchangeable,
// since their handling of the end line, empty lines and EOB differs.
const EditCase kEditCases[] = {
    // --- INSERT ---
    {"21i-M words of a block go in one after the other", Panel::Fanuc21iM, {"G00 X0. ;"}, 0, 1, "G01X10.", {"InsrtButton"},
     {"G00 G01 X10. X0. ;"}, 0, 9},
    {"21i-T the same", Panel::Fanuc21iT, {"G00 X0. ;"}, 0, 1, "G01X10.", {"InsrtButton"}, {"G00 G01 X10. X0. ;"}, 0, 9},
    {"21i a block typed at an end of block becomes a block of its own", Panel::Fanuc21iT, {"N10 G01 ;", "N20 X5 ;"}, 0, 9,
     "X10.;", {"InsrtButton"}, {"N10 G01 ;", "X10. ;", "N20 X5 ;"}, 1, 6},
    {"21i a block typed on the end line goes before it", Panel::Fanuc21iM, {"O0012 ;", "%"}, 1, 1, "G01X5.;",
     {"InsrtButton"}, {"O0012 ;", "G01 X5. ;", "%"}, 1, 9},
    {"21i-M the first block after the program number", Panel::Fanuc21iM, {"O0001 ;", "%"}, 0, 7, "G00X5.;",
     {"InsrtButton"}, {"O0001 ;", "G00 X5. ;", "%"}, 1, 9},
    {"21i a one-character word inserts only its blank", Panel::Fanuc21iT, {"G00 X0. ;"}, 0, 1, "G", {"InsrtButton"},
     {"G00  X0. ;"}, 0, 5},
    {"21i-T 36 characters grown to 41 keep 38, the other 3 on a new line", Panel::Fanuc21iT,
     {"N1 G01 X100. Y200. Z300. F1000. S9 ;", "%"}, 0, 1, "F100", {"InsrtButton"},
     {"N1 F100 G01 X100. Y200. Z300. F1000. S", "9 ;", "%"}, 0, 4},
    {"0M the same with the word as typed", Panel::Fanuc0M, {"N1 G01 X100. Y200. Z300. F1000. S9 ;"}, 0, 1, "F100",
     {"InsrtButton"}, {"N1 F100 G01 X100. Y200. Z300. F1000. S", "9 ;", ""}, 0, 4},
    {"21i a first part hands its excess to its continuation", Panel::Fanuc21iM,
     {"N1 G01 X100. Y200. Z300. F1000. S9000 ", "M03 ;", "%"}, 0, 1, "T1", {"InsrtButton"},
     {"N1 T1 G01 X100. Y200. Z300. F1000. S90", "00 M03 ;", "%"}, 0, 4},
    {"21i a continuation is not split again", Panel::Fanuc21iM,
     {"N1 G01 X100. Y200. Z300. F1000. S9000 ", "M03 X111. Y222. Z333. A444. B555. C6 ;", "%"}, 1, 1, "M08",
     {"InsrtButton"}, {"N1 G01 X100. Y200. Z300. F1000. S9000 ", "M03 M08 X111. Y222. Z333. A444. B555. C6 ;", "%"}, 1, 5},
    {"21i words appended to a line without a following word never split it", Panel::Fanuc21iT,
     {"N1 G01 X100. Y200. Z300. F1000. S9000", "%"}, 0, 33, "M03T0101", {"InsrtButton"},
     {"N1 G01 X100. Y200. Z300. F1000. S9000 M03 T0101", "%"}, 0, 43},
    {"21i O12 starts a new program", Panel::Fanuc21iT, {"N10 G01 ;", "N20 X5 ;", "N30 Y5 ;", "%"}, 3, 1, "O12",
     {"InsrtButton"}, {"O0012", "%"}, 0, 1},
    {"21i O12; starts it with its end of block", Panel::Fanuc21iM, {"N10 G01 ;", "%"}, 1, 1, "O12;", {"InsrtButton"},
     {"O0012 ;", "%"}, 0, 7},
    {"0T O12 on line 0 starts a new program", Panel::Fanuc0T, {"G01 X1. ;"}, 0, 1, "O12", {"InsrtButton"}, {"O0012", "%"},
     0, 1},
    {"0T O12 on line 2 is a word", Panel::Fanuc0T, {"N1 ;", "N2 ;", "G01 X1. ;"}, 2, 1, "O12", {"InsrtButton"},
     {"N1 ;", "N2 ;", "G01 O12 X1. ;", ""}, 2, 5},
    // --- EOB on the 0 panels ---
    {"0M EOB on a block's first word: the word and an end of block", Panel::Fanuc0M, {"N10 G01 ;"}, 0, 1, "X10.",
     {"EobButton"}, {"N10 X10. ;", "G01 ;", "", ""}, 0, 10},
    {"0T EOB on the word before the end of block: an empty block follows", Panel::Fanuc0T, {"N10 G01 ;"}, 0, 5, "X10.",
     {"EobButton"}, {"N10 G01 X10. ;", ";", "", ""}, 0, 14},
    {"0M EOB on an end of block: the word as a block of its own", Panel::Fanuc0M, {"N10 G01 ;"}, 0, 9, "X10.",
     {"EobButton"}, {"N10 G01 ;", "X10. ;", ""}, 1, 1},
    // The end line "%" of a new program takes no words on the 0 panels
    // either: the block goes on a line of its own before it.
    {"0M EOB on a new program's number: the block before the end line", Panel::Fanuc0M, {"O0012 ;", "%"}, 0, 7, "G01",
     {"EobButton"}, {"O0012 ;", "G01 ;", "%", "", ""}, 1, 1},
    {"0T INSERT on the end line: the cursor steps back first", Panel::Fanuc0T, {"O0012 ;", "G01 ;", "%"}, 2, 1, "X5.",
     {"InsrtButton"}, {"O0012 ;", "G01 ;", "X5.", "%", "", ""}, 2, 1},
    {"0T EOB cycles the block symbols", Panel::Fanuc0T, {"N10 G01 ;"}, 0, 1, "", {"EobButton", "EobButton", "EobButton"},
     {"N10 G01 ;"}, 0, 1, "#"},
    {"0M a fourth EOB comes back to ;", Panel::Fanuc0M, {"N10 G01 ;"}, 0, 1, "#", {"EobButton"}, {"N10 G01 ;"}, 0, 1,
     ";"},
    // --- ALTER ---
    {"21i-T ALTER on the end of block puts the word before it", Panel::Fanuc21iT, {"N10 G01 ;"}, 0, 9, "X10.",
     {"AlterButton"}, {"N10 G01 X10. ;", ""}, 0, 9},
    {"0M ALTER on a word replaces it and its blank", Panel::Fanuc0M, {"N10 G01 X5. ;"}, 0, 5, "G00", {"AlterButton"},
     {"N10 G00 X5. ;", ""}, 0, 5},
    {"21i-M ALTER on a line's last word without an end of block", Panel::Fanuc21iM, {"N10 G01 X5.", "%"}, 0, 9, "X7.5",
     {"AlterButton"}, {"N10 G01 X7.5 ", "%", ""}, 0, 9},
    // --- DELETE ---
    {"21i DELETE of a middle word takes its blank after it", Panel::Fanuc21iT, {"N10 G01 X5. ;"}, 0, 5, "",
     {"DelButton"}, {"N10 X5. ;"}, 0, 5},
    {"21i DELETE of a line's last word takes the blank before it", Panel::Fanuc21iM, {"N10 G01 X10.", "%"}, 0, 9, "",
     {"DelButton"}, {"N10 G01", "%"}, 0, 5},
    {"21i DELETE of a first part's word fills it from its continuation", Panel::Fanuc21iT,
     {"N1 G01 X100. Y200. Z300. F1000. S9000 ", "M03 ;", "%"}, 0, 4, "", {"DelButton"},
     {"N1 X100. Y200. Z300. F1000. S9000 M03 ", ";", "%"}, 0, 4},
    {"21i DELETE of a short end of block joins the next block", Panel::Fanuc21iT, {"N10 G01 ;", "N20 X5 ;", "%"}, 0, 9,
     "", {"DelButton"}, {"N10 G01 N20 X5 ;", "%"}, 0, 9},
    {"0T DELETE of a long end of block fills the line to 38", Panel::Fanuc0T,
     {"N10 G01 X100.5 Y200.5 Z-30. ;", "N20 X10.55 Y20. F100 ;"}, 0, 29, "", {"DelButton"},
     {"N10 G01 X100.5 Y200.5 Z-30. N20 X10.55", "Y20. F100 ;", ""}, 0, 29},
    {"0M DELETE of an end of block after a word without blank", Panel::Fanuc0M,
     {"N10 G01 X100.5 Y200.5 Z-30.;", "N20 X10.55 Y20. F100 ;"}, 0, 28, "", {"DelButton"},
     {"N10 G01 X100.5 Y200.5 Z-30. N20 X10.55 ", "Y20. F100 ;", ""}, 0, 29},
    {"21i a line emptied by DELETE goes", Panel::Fanuc21iM, {"N10 ;", "G01", "%"}, 1, 1, "", {"DelButton"},
     {"N10 ;", "%"}, 1, 1},
    {"0T a line emptied by DELETE stays until a further DELETE", Panel::Fanuc0T, {"N10 ;", "N20 ;", "G01"}, 2, 1, "",
     {"DelButton", "DelButton"}, {"N10 ;", "N20 ;", "", ""}, 2, 1},
    {"21i the program number stays", Panel::Fanuc21iT, {"O0012 ;", "%"}, 0, 1, "", {"DelButton"}, {"O0012 ;", "%"}, 0, 1},
    {"21i the only line's end of block goes and the cursor goes to the end", Panel::Fanuc21iT, {"O0012 ;", "%"}, 0, 7, "",
     {"DelButton"}, {"O0012", "%"}, 1, 1},
    {"0M the program number's line stays on line 0", Panel::Fanuc0M, {"O0012 ;", "G01 ;"}, 0, 1, "", {"DelButton"},
     {"O0012 ;", "G01 ;"}, 0, 1},
};

class WordEditing : public ::testing::TestWithParam<EditCase> {};

// Each row runs as a test of its own with a fresh fixture. List, line, column and typed text are
// checked separately with EXPECT, so one run shows everything that went wrong in a row.
TEST_P(WordEditing, TheKeysChangeTheListAtTheCursor) {
    const EditCase& c = GetParam();
    EditFixture f;
    f.Arrange(c.On, c.List, c.Line, c.Column, c.Typed);
    f.Press(c.On, c.Keys);
    EXPECT_EQ(f.Model(c.On).ProgramList(), c.Expected);
    EXPECT_EQ(f.Line(c.On), c.ExpectedLine);
    EXPECT_EQ(f.Screen(c.On).WordColumn, c.ExpectedColumn);
    EXPECT_EQ(f.Screen(c.On).Address, c.ExpectedAddress);
}

INSTANTIATE_TEST_SUITE_P(WordEditKeys, WordEditing, ::testing::ValuesIn(kEditCases));

TEST(WordEditKeys, DeleteOfAnEndOfBlockWithNothingToJoinSays450AndChangesNothing) {
    struct Case {
        Panel On;
        Lines List;
    };
    // The 21i's end line is no block to join.
    const Case cases[] = {{Panel::Fanuc21iT, {"N10 G01 ;"}}, {Panel::Fanuc21iM, {"O0001 ;", "N10 G01 ;", "%"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(VariantOf(c.On).Caption);
        EditFixture f;
        const int line = static_cast<int>(c.List.size() > 1 ? 1 : 0);
        f.Arrange(c.On, c.List, line, 9, "");
        f.Press(c.On, {"DelButton"});
        EXPECT_EQ(f.Model(c.On).ProgramList(), c.List);
        // Comparing the whole record of calls also proves that the message comes once and that
        // nothing else is asked or shown.
        EXPECT_EQ(f.Calls(c.On), std::vector<std::string>{"plain message 450"});
        // The help number differs although the refusal is the same: the 21i-T sets 6900, while the
        // 21i-M leaves the 0 that Arrange put there.
        EXPECT_EQ(f.Record(c.On).HelpContext, c.On == Panel::Fanuc21iT ? 6900 : 0);
    }
}

TEST(WordEditKeys, OutsideTheirModeOrScreenTheKeysChangeNothingAndKeepTheTypedText) {
    const Lines list = {"N10 G01 X5. ;", "%"};
    // Each row changes one condition of an arrangement in which the key would otherwise edit. Help
    // is the number expected afterwards; 0 means the key left it untouched, while a row such as
    // ALTER in MDI shows that a key may set its help number and still change nothing.
    struct Case {
        const char* Name;
        Panel On;
        const char* Key;
        std::function<void(EditFixture&, Panel)> Arrange;
        int Help;
    };
    const Case cases[] = {
        {"21i INSERT in AUTO", Panel::Fanuc21iM, "InsrtButton",
         [](EditFixture& f, Panel p) { f.Record(p).SelectedModeKey = ModeKey::Auto; }, 0},
        {"21i-M INSERT on the OFFSET screen", Panel::Fanuc21iM, "InsrtButton",
         [](EditFixture& f, Panel p) { f.Screen(p).Page = ScreenPage::Offset; }, 0},
        {"21i INSERT on the directory", Panel::Fanuc21iT, "InsrtButton",
         [](EditFixture& f, Panel p) { f.Screen(p).DirectoryListed = true; }, 0},
        {"21i ALTER in MDI", Panel::Fanuc21iT, "AlterButton",
         [](EditFixture& f, Panel p) {
             f.Record(p).SelectedModeKey = ModeKey::Mdi;
             // The MDI program is shown here so that the refusal can only come from ALTER itself.
             // INSERT and DELETE do work in this state, as the test of the MDI program below
             // shows.
             f.Record(p).MdiProgramShown = true;
         },
         6800},
        {"21i ALTER on the end line", Panel::Fanuc21iT, "AlterButton",
         [](EditFixture& f, Panel p) { f.Parts(p).Around.Line = 1; }, 6800},
        {"21i DELETE in JOG", Panel::Fanuc21iM, "DelButton",
         [](EditFixture& f, Panel p) { f.Record(p).SelectedModeKey = ModeKey::Jog; }, 0},
        {"0M INSERT during a run", Panel::Fanuc0M, "InsrtButton", [](EditFixture& f, Panel) { f.SetRunning(true); },
         7100},
        {"0T ALTER during a run", Panel::Fanuc0T, "AlterButton", [](EditFixture& f, Panel) { f.SetRunning(true); }, 6800},
        {"0T DELETE during a run", Panel::Fanuc0T, "DelButton", [](EditFixture& f, Panel) { f.SetRunning(true); }, 6900},
        {"0M EOB in MDI", Panel::Fanuc0M, "EobButton",
         [](EditFixture& f, Panel p) { f.Record(p).SelectedModeKey = ModeKey::Mdi; }, 7200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EditFixture f;
        f.Arrange(c.On, list, 0, 5, "G00X1.");
        // This has to follow the general arrangement, which sets EDIT, the program page, the
        // cursor line and help number 0 and would undo the row's own condition.
        c.Arrange(f, c.On);
        f.Press(c.On, {c.Key});
        EXPECT_EQ(f.Model(c.On).ProgramList(), list);
        // The text must survive a refused key, so that the operator can change the mode and press
        // again without typing it anew.
        EXPECT_EQ(f.Screen(c.On).Address, "G00X1.");
        EXPECT_EQ(f.Record(c.On).HelpContext, c.Help);
    }
}

TEST(WordEditKeys, A21iBlockTypedOutsideEditStaysTypedWholeUntilEdit) {
    EditFixture f;
    const Panel panel = Panel::Fanuc21iT;
    f.Arrange(panel, {"N10 G01 X5. ;"}, 0, 5, "G00X1.Y2.");
    // Set after Arrange, which puts the panel in EDIT.
    f.Record(panel).SelectedModeKey = ModeKey::Auto;
    f.Press(panel, {"InsrtButton"});
    EXPECT_EQ(f.Screen(panel).Address, "G00X1.Y2.");
    // In EDIT the same text goes in whole.
    f.Record(panel).SelectedModeKey = ModeKey::Edit;
    f.Press(panel, {"InsrtButton"});
    // The cursor was on G01 at column 5, so the three typed words follow it, each with its blank,
    // and X5. moves to the end. Had the refused press used up a first word, G00 would be missing
    // here.
    EXPECT_EQ(f.Model(panel).ProgramList(), Lines{"N10 G01 G00 X1. Y2. X5. ;"});
    EXPECT_EQ(f.Screen(panel).Address, "");
}

TEST(WordEditKeys, NewProgramOnTheDirectoryPageShowsTheProgramPage) {
    for (const Panel panel : {Panel::Fanuc21iM, Panel::Fanuc0T}) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        EditFixture f;
        f.Arrange(panel, {"O0001 ;", "G01 ;"}, 0, 1, "O77");
        f.Screen(panel).DirectoryListed = true;
        f.Press(panel, {"InsrtButton"});
        // The number is filled up to four digits, and the end of block is absent because none was
        // typed.
        EXPECT_EQ(f.Model(panel).ProgramList(), (Lines{"O0077", "%"}));
        EXPECT_FALSE(f.Screen(panel).DirectoryListed);
        EXPECT_EQ(f.Model(panel).ProgramName(), "O0077");
    }
}

TEST(WordEditKeys, The21iEditTheirMdiProgramWithInsertAndDelete) {
    for (const Panel panel : {Panel::Fanuc21iM, Panel::Fanuc21iT}) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        EditFixture f;
        // Column 7 is the end of block of "O0000 ;", so the typed block becomes a line of its own
        // between the program number and the end line.
        f.Arrange(panel, {"O0000 ;", "%"}, 0, 7, "G00X5.;");
        f.Record(panel).SelectedModeKey = ModeKey::Mdi;
        f.Record(panel).MdiProgramShown = true;
        f.Press(panel, {"InsrtButton"});
        EXPECT_EQ(f.Model(panel).ProgramList(), (Lines{"O0000 ;", "G00 X5. ;", "%"}));
        EXPECT_EQ(f.Line(panel), 1);
        // The insertion leaves the cursor further along the new block. Column 1 puts it on G00, so
        // that DELETE takes that word with its blank and X5. comes to the start of the line.
        f.Screen(panel).WordColumn = 1;
        f.Press(panel, {"DelButton"});
        EXPECT_EQ(f.Model(panel).ProgramList(), (Lines{"O0000 ;", "X5. ;", "%"}));
        // With the MDI program not shown the keys leave the list alone.
        f.Record(panel).MdiProgramShown = false;
        // Text is typed and the cursor is on X5., so both keys would have something to do. Only
        // the flag cleared above holds them back.
        f.Screen(panel).Address = "G01";
        f.Press(panel, {"InsrtButton", "DelButton"});
        EXPECT_EQ(f.Model(panel).ProgramList(), (Lines{"O0000 ;", "X5. ;", "%"}));
    }
}

// Random presses of every key of the key pads (but INPUT and OUTPUT/START,
// which store and copy files) with random typed texts over odd lists, in
// every mode and on every page, never read outside a list or a line (the
// sanitizers watch) and keep the cursor's column at least 1.
TEST(WordEditKeys, RandomKeySequencesStayInsideTheListAndItsLines) {
    // The lists cover the shapes that index arithmetic trips over: no line at all, an empty line,
    // the end line alone, lines of a single character, a block split over two lines, empty lines
    // before the end, and lines well beyond 38 characters.
    const std::vector<Lines> lists = {
        {},
        {""},
        {"%"},
        {";", ";", ";"},
        {"$", "(", ";", "O", ","},
        {"O0001 ;", "(A COMMENT LONGER THAN THE THIRTY-EIGHT", " COLUMNS OF THE SCREEN)", "G01 X1. ,C2. ;",
         "N10 G01 X10. Y20. Z30. F100. S1000 M03 T", "0101 ;", "", "", "%"},
        {"N1 G01 X100. Y200. Z300. F1000. S9000 M03 T0101 X1. Y2. Z3. ;", "G01X1.;", "X;Y;Z", "%"},
    };
    // EDIT stands three times so that half of the mode changes lead to the mode in which the keys
    // edit. The draws below use the fixed sizes 6 and 12, so adding an entry here or to the texts
    // means changing the draw as well.
    const ModeKey modes[] = {ModeKey::Edit, ModeKey::Edit, ModeKey::Edit, ModeKey::Auto, ModeKey::Mdi, ModeKey::Jog};
    const char* texts[] = {"", "X", "X1.", "O", "O1", "G", ";", "/", "%", "(", "G01X10.Y5.;", "N1G01X1.Y2.Z3.F100.S999M03;"};
    // The fixed seed gives the same presses on every run, so a failure can be repeated. One
    // generator serves all panels and lists, so an added list or draw changes every sequence after
    // it.
    platform::LcgRandom random(60);
    for (const Panel panel : kAllPanels) {
        std::vector<std::string> names;
        for (const PanelKeyRow& row : VariantOf(panel).KeyPad)
            for (const PanelKey& key : row)
                if (std::string(key.Name) != "InputButton" && std::string(key.Name).find("Start") == std::string::npos)
                    names.push_back(key.Name);
        for (const Lines& list : lists) {
            EditFixture f;
            f.Arrange(panel, list, 0, 1, "");
            PanelWindowState& s = f.Screen(panel);
            for (int press = 0; press < 600; ++press) {
                // Of the sixteen values, 0 to 5 disturb the state and the other ten press a key,
                // so a disturbance is usually followed by a few presses before the next.
                switch (random.Random(16)) {
                    case 0: f.Record(panel).SelectedModeKey = modes[random.Random(6)]; break;
                    case 1: s.Address = texts[random.Random(12)]; break;
                    case 2: s.Page = static_cast<ScreenPage>(random.Random(3)); break;
                    case 3: f.Record(panel).MdiProgramShown = random.Random(2) == 0; break;
                    // Columns run from 1 to 50, often past the end of the line the cursor is on.
                    case 4: s.WordColumn = 1 + random.Random(50); break;
                    // Lines run from -1 to 10, that is from before the first line to past the last
                    // line of every starting list. The handlers have to cope with a cursor that is
                    // on no line.
                    case 5: f.Parts(panel).Around.Line = random.Random(12) - 1; break;
                    default: {
                        // The first four values choose an editing key and the rest, less 4, index
                        // the collected names. Without the 4 added to the range, the last four
                        // names would never be drawn.
                        const int key = random.Random(static_cast<int>(names.size()) + 4);
                        // The editing keys more often than the others.
                        const char* edit[] = {"InsrtButton", "AlterButton", "DelButton", "EobButton"};
                        f.Press(panel, {key < 4 ? edit[key] : names[static_cast<std::size_t>(key - 4)].c_str()});
                        break;
                    }
                }
                // Checked after every step and not just at the end, so the failure comes at the
                // step that broke the rule. ASSERT then leaves the whole test, since going on with
                // a bad column would prove nothing.
                ASSERT_GE(s.WordColumn, 1);
                // The 0 panels' lists do grow by empty lines, so the size cannot be fixed. Over
                // 600 steps this bound allows between six and seven new lines a step, and it stops
                // a key that makes the list grow without end.
                ASSERT_LE(s.ProgramList.size(), 4000u);
            }
        }
    }
}

}  // namespace
}  // namespace trunovo::fanuc::testing
