// Set-up directives of program heads and lessons: billet, shift, tools and
// chucks, the tool's position, material, speed, numbering and new billets;
// and directives that cannot be applied, which are passed over.
#include <gtest/gtest.h>

#include "shared/machine/machine_kind_test_fixture.h"
#include "shared/text/number_parse.h"

namespace trunovo::shared {
namespace {

// Each TEST_F gets a new object, so every test starts as a mill with its own settings, tool table
// and log. Single lines go through ApplySetupDirective, program heads through Header and whole
// lessons through ApplyLessonDirectives.
struct DirectiveTest : MachineKindFixture, ::testing::Test {
    DirectiveTest() {
        Control.Checked = ControlType::FanucMill1;
        Machine.Settings.AutoToolOffsets = false;
    }
    // Control type and turning mode are changed together, so that code asking either one sees a
    // lathe.
    void UseLathe() {
        Control.Checked = ControlType::FanucTurn1;
        Config.TurningMode = 1;
    }
    // Columns count from 1 but the vector from 0, so element 0 is column 1. Tests of tool
    // definitions cut the result to five cells, because columns 6 to 8 belong to the chuck.
    std::vector<std::string> Row(int row) const {
        std::vector<std::string> cells;
        for (int column = 1; column <= 8; ++column) cells.push_back(Machine.Tools.Cell(row, column));
        return cells;
    }
    // Compares the first number in the entry, so "Tool 9    OLD" counts as tool 9, and tool 1 is
    // not mistaken for tool 10 as a text search would do.
    bool LibraryHasTool(int row) const {
        for (const std::string& line : Machine.ToolLibraryList)
            if (ParseFirstInteger(line) == row) return true;
        return false;
    }
    void Header(const std::vector<std::string>& lines) {
        Editor.SetLines(lines);
        ReadHeaderDirectives(DirectiveCtx, Editor);
    }
};

// On a mill X, Y and Z are length, width and depth. On a lathe X is the width and Z the length,
// and the depth is left alone.
TEST_F(DirectiveTest, BilletWordsGoToTheEditsOfTheMachineKind) {
    MachineSettings& s = Machine.Settings;
    ApplySetupDirective(DirectiveCtx, "[BILLET] X150 Y100 Z20");
    EXPECT_EQ(s.EditBilletLength, "150");
    EXPECT_EQ(s.EditBilletWidth, "100");
    EXPECT_EQ(s.EditBilletDepth, "20");

    UseLathe();
    // A value found in neither billet line, so finding it afterwards proves that the lathe form
    // did not write the depth.
    s.EditBilletDepth = "5";
    ApplySetupDirective(DirectiveCtx, "[BILLET] X30 Z70");
    EXPECT_EQ(s.EditBilletWidth, "30");
    EXPECT_EQ(s.EditBilletLength, "70");
    EXPECT_EQ(s.EditBilletDepth, "5");

    ApplySetupDirective(DirectiveCtx, "[BILLET SHIFT] X-5 Z2.5");
    EXPECT_EQ(s.EditBilletX, "-5");
    EXPECT_EQ(s.EditBilletY, "0");
    EXPECT_EQ(s.EditBilletZ, "2.5");
    // The shift's own words are no billet size.
    EXPECT_EQ(s.EditBilletLength, "70");
}

// On a mill the radius goes to column 2 and the diameter to column 3, each worked out from the
// other: R10 gives 20.000 and D12 gives 6.000. On a lathe the radius from D12 goes to column 4
// instead. Without T the row is 1, T2.6 is rounded to row 3, and a missing name becomes DRILL.
TEST_F(DirectiveTest, ToolDefinitionsFillTheRowAsTheTableSays) {
    ToolTable& t = Machine.Tools;
    ApplySetupDirective(DirectiveCtx, "[TOOLDEF] T1 R10 L35= ENDMILL");
    std::vector<std::string> first = Row(1);
    first.resize(5);
    EXPECT_EQ(first, (std::vector<std::string>{"ENDMILL", "10", "20.000", "0.000", "35"}));

    // The 7s are markers: a definition with only a name must leave them standing.
    for (int column = 2; column <= 5; ++column) t.SetCell(1, column, "7");
    ApplySetupDirective(DirectiveCtx, "[TOOLDEF] T1 = LEFTHAND");
    EXPECT_EQ(t.Cell(1, 1), "LEFTHAND");
    for (int column = 2; column <= 5; ++column) EXPECT_EQ(t.Cell(1, column), "7") << column;

    struct Case {
        bool lathe;
        const char* line;
        int row;
        std::vector<std::string> cells;  // columns 1 to 5
    } const cases[] = {
        {false, "[TOOLDEF] T2 D12 = slotdrill", 2, {"SLOTDRILL", "   6.000", "12.000", "0.000", "7"}},
        {true, "[TOOLDEF] T2 D12 = boring", 2, {"BORING", "7", "7", "6.000", "7"}},
        {false, "[TOOLDEF] T2 I4 J9 A1.5", 2, {"DRILL", "4.000", "9.000", "1.500", "7"}},
        {false, "[TOOLDEF] R3", 1, {"DRILL", "3", "6.000", "0.000", "7"}},
        {false, "[TOOLDEF] T2.6 L80 =  FACEMILL ", 3, {"FACEMILL ", "7", "7", "7", "80"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        Config.TurningMode = k.lathe ? 1 : 0;
        Control.Checked = k.lathe ? ControlType::FanucTurn1 : ControlType::FanucMill1;
        // Rows are used by several cases, so the markers are put back each time. Column 1 is not
        // reset: row 2 still says BORING when the I4 J9 line runs, which shows that a missing name
        // is written as DRILL and not just left.
        for (int column = 2; column <= 5; ++column) t.SetCell(k.row, column, "7");
        ApplySetupDirective(DirectiveCtx, k.line);
        std::vector<std::string> cells = Row(k.row);
        cells.resize(5);
        EXPECT_EQ(cells, k.cells);
        // Every definition ends with the tool added to the library.
        EXPECT_TRUE(LibraryHasTool(k.row));
    }
}

// The two kinds use columns 6 and 8 the opposite way round: D50 goes to column 8 on a mill and to
// column 6 on a lathe, with L35 in the other.
TEST_F(DirectiveTest, ChuckDefinitionsByKind) {
    ApplySetupDirective(DirectiveCtx, "[CHUCKDEF] T1 D50 L35= CHUCK");
    EXPECT_EQ(Machine.Tools.Cell(1, 8), "50");
    EXPECT_EQ(Machine.Tools.Cell(1, 6), "35");

    UseLathe();
    ApplySetupDirective(DirectiveCtx, "[CHUCKDEF] T1 D50 L35= CHUCK");
    EXPECT_EQ(Machine.Tools.Cell(1, 8), "35");
    EXPECT_EQ(Machine.Tools.Cell(1, 6), "50");
    EXPECT_EQ(Machine.Tools.Cell(1, 7), "CHUCK");
    EXPECT_TRUE(LibraryHasTool(1));

    // An older name in the cell shows that a definition without a name writes CHUCK over it.
    Machine.Tools.SetCell(4, 7, "COLLET");
    ApplySetupDirective(DirectiveCtx, "[CHUCKDEF] T4 D20");
    EXPECT_EQ(Machine.Tools.Cell(4, 7), "CHUCK");
}

TEST_F(DirectiveTest, MoveToTakesMissingWordsAsZero) {
    // No axis starts at zero, so Y reading 0 afterwards must have been written by the directive.
    Coordinates.ToolPosition = {5, 6, 7};
    ApplySetupDirective(DirectiveCtx, "[MOVETO] X60 Z20");
    EXPECT_FLOAT_EQ(Coordinates.ToolPosition.X, 60.0f);
    EXPECT_FLOAT_EQ(Coordinates.ToolPosition.Y, 0.0f);
    EXPECT_FLOAT_EQ(Coordinates.ToolPosition.Z, 20.0f);
    EXPECT_LT(Find("queue 60 0 20"), Log.size());
}

// The text must start in the first column, in either case of letters. One leading blank is enough
// to stop it, unlike "[MATERIAL]", which may be indented.
TEST_F(DirectiveTest, RoundBilletOnlyWithoutTheClosingBracket) {
    struct Case {
        const char* line;
        bool round;
    } const cases[] = {{"[ROUND BILLET", true}, {"[round billet", true}, {"[ROUND BILLET]", false},
                       {" [ROUND BILLET", false}};
    for (const Case& k : cases) {
        // Without this reset the true left by the first two rows would carry over into the rows
        // that expect false.
        Machine.Settings.RoundBillet = false;
        ApplySetupDirective(DirectiveCtx, k.line);
        EXPECT_EQ(Machine.Settings.RoundBillet, k.round) << k.line;
    }
}

// In a head the words stand inside the brackets, as in "[BILLET X150 Y100 Z20]". A tool name is
// put in capitals and loses its blanks but keeps the closing bracket, so " slot drill (rough)]"
// becomes "SLOTDRILL(ROUGH)]".
TEST_F(DirectiveTest, ProgramHeadReadsItsFirstElevenLinesOnly) {
    MachineSettings& s = Machine.Settings;
    Machine.ToolLibraryList = {"Tool 9    OLD"};
    std::vector<std::string> program = {"%", "[BILLET X150 Y100 Z20]", "[BILLETSHIFT X5 Y6 Z-2]",
                                        "[TOOLDEF T5 D10 L40= slot drill (rough)]"};
    while (program.size() < 11) program.push_back("G00 X0");
    program.push_back("[TOOLDEF T6 D8 L30=DRILL]");  // line 12
    Header(program);

    EXPECT_EQ(s.EditBilletLength, "150");
    EXPECT_EQ(s.EditBilletWidth, "100");
    EXPECT_EQ(s.EditBilletDepth, "20");
    EXPECT_EQ(s.EditBilletX, "5");
    EXPECT_EQ(s.EditBilletY, "6");
    EXPECT_EQ(s.EditBilletZ, "-2");
    std::vector<std::string> cells = Row(5);
    cells.resize(5);
    EXPECT_EQ(cells, (std::vector<std::string>{"SLOTDRILL(ROUGH)]", "   5.000", "10", "0.000", "40"}));
    EXPECT_TRUE(Machine.Tools.Cell(6, 1).empty());
    // The first definition emptied the library; its tool is the one added.
    EXPECT_FALSE(LibraryHasTool(9));
    EXPECT_TRUE(LibraryHasTool(5));

    program[10] = "[EDGEMOVE X-1]";
    Header(program);
    EXPECT_EQ(s.EditBilletX, "-1");
}

TEST_F(DirectiveTest, LessonProgramsResetTheBilletAndMakeOneNewBilletPerClearBilletLine) {
    MachineSettings& s = Machine.Settings;
    // Each flag starts opposite to its reset value, so the checks below cannot pass by default.
    s.RoundBillet = true;
    s.ChuckFace = true;
    s.EndOfBar = false;
    Machine.ToolLibraryList = {"Tool 9    OLD"};
    const std::vector<std::string> lesson = {"[CLEAR BILLET]",   "[TOOLDEF] T2 D6 = DRILL", "[CLEARTOOLS]",
                                             "[TOOLDEF] T3 D8 = DRILL", "  [CLEAR BILLET] again",
                                             "G00 [CLEAR BILLET]"};
    // Two of the three "[CLEAR BILLET]" lines count: leading blanks and trailing text are allowed,
    // but a word before the bracket is not.
    ApplyLessonDirectives(DirectiveCtx, lesson);
    EXPECT_FALSE(s.RoundBillet || s.ChuckFace);
    EXPECT_TRUE(s.EndOfBar);
    // Only the first definition empties the library, and "[CLEARTOOLS]" is
    // not read in a lesson program.
    EXPECT_FALSE(LibraryHasTool(9));
    EXPECT_TRUE(LibraryHasTool(2) && LibraryHasTool(3));
    EXPECT_EQ(Count("new billet"), 2u);
    // The new billets come after all the other directives.
    EXPECT_GT(Find("new billet"), Log.size() - 3);

    // With ToolPath set the same lesson makes no new billets. The log is cleared first, or the two
    // from the first run would still be counted.
    DirectiveOut.ToolPath = true;
    Log.clear();
    ApplyLessonDirectives(DirectiveCtx, lesson);
    EXPECT_EQ(Count("new billet"), 0u);
}

// ClearLibraryOnToolDef works once: the next tool definition empties the library, adds its own
// tool and drops the flag, so T4 joins T3 instead of replacing it.
TEST_F(DirectiveTest, SingleLessonLinesEmptyTheLibraryWhenTheLessonPlayerAsks) {
    Machine.ToolLibraryList = {"Tool 9    OLD"};
    ApplySetupDirective(DirectiveCtx, "[TOOLDEF] T2 = DRILL");
    EXPECT_TRUE(LibraryHasTool(9));

    Directive.ClearLibraryOnToolDef = true;
    ApplySetupDirective(DirectiveCtx, "[TOOLDEF] T3 = DRILL");
    EXPECT_FALSE(LibraryHasTool(9) || LibraryHasTool(2));
    EXPECT_FALSE(Directive.ClearLibraryOnToolDef);
    ApplySetupDirective(DirectiveCtx, "[TOOLDEF] T4 = DRILL");
    EXPECT_TRUE(LibraryHasTool(3) && LibraryHasTool(4));

    // Read as a single line, "[CLEARTOOLS]" works even after other words, while a whole lesson
    // passes it over.
    ApplySetupDirective(DirectiveCtx, "G00 X0 [CLEARTOOLS]");
    EXPECT_TRUE(Machine.ToolLibraryList.empty());
}

TEST_F(DirectiveTest, SpeedNumberingAndMaterial) {
    MachineSettings& s = Machine.Settings;
    ApplySetupDirective(DirectiveCtx, "[GRAPHICSSPEED]= 30");
    // The position runs against the speed: 100 - 30 = 70.
    EXPECT_EQ(DirectiveOut.SpeedPosition, 70);
    ApplySetupDirective(DirectiveCtx, "[NBLOCKINCREMENT]=10");
    // The start number is read from the 20th character, which is the
    // separator itself: only a blank separator leaves a number there.
    ApplySetupDirective(DirectiveCtx, "[NBLOCKSTARTNUMBER]=100");
    EXPECT_EQ(s.NblockStartEdit, "10");
    ApplySetupDirective(DirectiveCtx, "[NBLOCKSTARTNUMBER] 100");
    EXPECT_EQ(s.NblockIncrementEdit, "10");
    EXPECT_EQ(s.NblockStartEdit, "100");

    // The name is trimmed and put in capitals, then joined to the Milling or Turning folder by the
    // kind of machine. Applying it also asks for the shading once.
    ApplySetupDirective(DirectiveCtx, "[MATERIAL]= steel");
    EXPECT_EQ(s.BilletImageFile, platform::JoinPath(InstallFolder, "Material\\Milling") + "\\STEEL.bmp");
    EXPECT_EQ(s.MaterialName, "STEEL");
    EXPECT_EQ(Count("shading"), 1u);
    UseLathe();
    ApplySetupDirective(DirectiveCtx, "  [MATERIAL]=Brass");
    EXPECT_EQ(s.BilletImageFile, platform::JoinPath(InstallFolder, "Material\\Turning") + "\\BRASS.bmp");
}

// The refused values show the limits: the speed must be a whole number, the increment above zero,
// the start number not negative, and the tool row neither below 1 nor as high as 100. A material
// name becomes part of a file path, so separators and double dots are refused, even in "A..B".
TEST_F(DirectiveTest, DirectivesThatCannotBeAppliedArePassedOver) {
    MachineSettings& s = Machine.Settings;
    // Everything is compared with this one copy, so a change made by any line also fails the lines
    // after it; the first trace reported is the one to look at.
    const MachineSettings before = s;
    const ToolTable tools = Machine.Tools;
    for (const char* line : {"[GRAPHICSSPEED]=fast", "[GRAPHICSSPEED]=2.5", "[GRAPHICSSPEED]", "[NBLOCKINCREMENT]=x",
                             "[NBLOCKINCREMENT]=0", "[NBLOCKSTARTNUMBER]=-5", "[NBLOCKINCREMENT]",
                             "[MATERIAL]=..\\secret", "[MATERIAL]=a/b", "[MATERIAL]=A..B", "[MATERIAL]=",
                             "[MATERIAL]", "G00 [MATERIAL]=STEEL", "[TOOLDEF] T0 D5 = DRILL",
                             "[TOOLDEF] T100 D5 = DRILL", "[CHUCKDEF] T-3 D5", "[BILLET]", "[", "]", ""}) {
        SCOPED_TRACE(line);
        ApplySetupDirective(DirectiveCtx, line);
        EXPECT_EQ(s, before);
        EXPECT_EQ(Machine.Tools, tools);
        // 95 is the position before any speed directive has been applied.
        EXPECT_EQ(DirectiveOut.SpeedPosition, 95);
    }
    EXPECT_EQ(Count("shading"), 0u);
    EXPECT_TRUE(AllShown().empty());
}

// The same text is ignored on the Fanuc mill set by the constructor. After the switch both lines
// are passed on, one for each corner.
TEST_F(DirectiveTest, BlankFormLinesGoToTheHeidenhainReaderOnlyOnThe355) {
    ApplySetupDirective(DirectiveCtx, "BLK FORM 0.1 Z X-10 Y-20 Z-40");
    EXPECT_EQ(Count("blk form"), 0u);
    Control.Checked = ControlType::HeidenHain355;
    ApplyLessonDirectives(DirectiveCtx, {"BLK FORM 0.1 Z X-10 Y-20 Z-40", "BLK FORM 0.2 X+100 Y+80 Z+0"});
    EXPECT_EQ(Count("blk form"), 2u);
}

// The size is the upper corner minus the lower: X 100 - (-10) = 110, Y 80 - (-20) = 100, Z 0 -
// (-40) = 40. The X and Y shifts are the lower corner negated, but the Z shift is 0 here, not 40.
TEST(ReadBlkForm, TwoCornersGiveTheBilletAndItsShift) {
    Point3 low, high, shift;
    MachineSettings settings;
    const NumberStyle numbers;
    const BlankFormTarget target{low, high, shift, settings, numbers};
    // The 0.1 line comes first: its corner must still be known when the 0.2 line arrives and the
    // sizes are worked out.
    ReadBlkForm("BLK FORM 0.1 Z X-10 Y-20 Z-40", target);
    ReadBlkForm("BLK FORM 0.2 X+100 Y+80 Z+0", target);
    EXPECT_FLOAT_EQ(shift.X, 10.0f);
    EXPECT_FLOAT_EQ(shift.Y, 20.0f);
    EXPECT_FLOAT_EQ(shift.Z, 0.0f);
    EXPECT_EQ(settings.EditBilletLength, "110.000");
    EXPECT_EQ(settings.EditBilletWidth, "100.000");
    EXPECT_EQ(settings.EditBilletDepth, "40.000");
    EXPECT_EQ(settings.EditBilletX, "10.000");
    EXPECT_EQ(settings.EditBilletZ, "0.000");

    const MachineSettings kept = settings;
    // Neither another number after BLK FORM nor a 0.1 in an ordinary block, as in "M0.1", may
    // disturb the billet already worked out.
    for (const char* other : {"BLK FORM 0.3 X5", "M03", "G01 X10 M0.1", "BLK FORM", ""}) {
        ReadBlkForm(other, target);
        EXPECT_EQ(settings, kept) << other;
    }
}

}  // namespace
}  // namespace trunovo::shared
