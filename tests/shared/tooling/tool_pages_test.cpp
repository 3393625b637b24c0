// The Tool Offsets page and the tool library: the key filter, Set All
// Values, the touch-off, the punch captions, the library lines and the
// standard tooling.
#include <gtest/gtest.h>

#include "platform/paths.h"
#include "shared/tooling/tooling_file.h"
#include "shared/tooling/tooling_test_fixture.h"

namespace trunovo::shared {
namespace {

// The text a cell ends with when the keys are typed into it one by one.
std::string Typed(int column, const std::string& keys) {
    std::string text;
    // The filter sees the text typed so far, which is how it can tell a second point from the
    // first. A refused key leaves the text as it was.
    for (const char key : keys)
        if (ToolGridKeyAccepted(column, key, text)) text += key;
    return text;
}

TEST(ToolGridKeys, NumberColumnsTakeOnePointAndNameColumnsTakeAll) {
    // Columns 2, 3, 4 and 8 take numbers: "1.2.3" loses its second point and "a1 b2" loses its
    // letters and the blank. Columns 0, 1 and 7 hold free text and keep every key.
    const struct {
        int column;
        std::string keys;
        std::string expected;
    } cases[] = {
        {3, "1.2.3", "1.23"},
        {2, "-4.5x", "-4.5"},
        {4, "a1 b2", "12"},
        {8, "..", "."},
        {1, "1.2.3", "1.2.3"},
        {0, "T 1.", "T 1."},
        {7, "ER.32", "ER.32"},
    };
    for (const auto& c : cases) EXPECT_EQ(Typed(c.column, c.keys), c.expected) << c.column << " " << c.keys;
    // Backspace is neither digit nor point, but it has to pass so that a number can be corrected.
    EXPECT_TRUE(ToolGridKeyAccepted(3, kToolGridBackspace, "1.5"));
}

struct ToolOffsetsTest : ToolingFixture, ::testing::Test {
    // Touch-offs are refused while automatic offsets are on, so these tests start with them off.
    void SetUp() override { Machine.Settings.AutoToolOffsets = false; }
    // The double-click carries no cell of its own; it acts on the one selected just before.
    void DoubleClick(int row, int column) {
        Pages.ToolGRidSelectCell(row, column);
        Pages.ToolGRidDblClick(GridDoubleClick::Grid);
    }
};

TEST_F(ToolOffsetsTest, SetAllValuesCopiesRowOneDownItsColumnOnly) {
    Table().SetCell(0, 3, "Diameter");
    Table().SetCell(1, 3, "  12.000");
    Table().SetCell(1, 2, "   6.000");
    Table().SetCell(7, 2, "   1.000");
    // Only the column of the selected cell matters here. The value comes from row 1, not from row
    // 5.
    Pages.ToolGRidSelectCell(5, 3);
    Pages.SetAllValuesClick();
    // The loop starts at 1 because row 0 holds the captions, which must stay as they are.
    for (int row = 1; row <= kLastToolRow; ++row) EXPECT_EQ(Table().Cell(row, 3), "  12.000") << row;
    EXPECT_EQ(Table().Cell(0, 3), "Diameter");
    EXPECT_EQ(Table().Cell(7, 2), "   1.000");
}

TEST_F(ToolOffsetsTest, LatheTouchOffTakesTheTouchedDiameterOffX) {
    UseLathe();
    // The typed diameter counts by its radius: 52 - 40 / 2 = 32.
    Coordinates.ToolPosition = {52, 0, 80};
    Boxes.QueueText("40");
    DoubleClick(3, 2);
    EXPECT_EQ(Table().Cell(3, 2), "  32.000");
    ASSERT_EQ(Boxes.History().size(), 1u);
    EXPECT_EQ(Boxes.History()[0].caption, Messages.Text(630));
    EXPECT_EQ(Boxes.History()[0].text, Messages.Text(699));

    // The work datum is taken off as well: 52 - 2 - 10 / 2 = 45. The result replaces the earlier
    // 32 and does not add to it.
    Coordinates.WorkDatum = {2, 0, 30};
    Boxes.QueueText("10");
    DoubleClick(3, 2);
    EXPECT_EQ(Table().Cell(3, 2), "  45.000");
}

TEST_F(ToolOffsetsTest, LatheTouchOffOfZAndTheCellsItLeavesAlone) {
    UseLathe();
    // Z needs no question, as the offset is just the position less the datum: 80.5 - 20 = 60.5.
    Coordinates.ToolPosition = {52, 0, 80.5f};
    Coordinates.WorkDatum = {0, 0, 20};
    DoubleClick(2, 3);
    EXPECT_EQ(Table().Cell(2, 3), "  60.500");

    // Row 1 holds the chuck and is never touched off; nor are other columns.
    DoubleClick(1, 3);
    DoubleClick(1, 2);
    DoubleClick(2, 4);
    EXPECT_EQ(Table().Cell(1, 3), "");
    EXPECT_EQ(Table().Cell(1, 2), "");
    EXPECT_EQ(Table().Cell(2, 4), "");
    // An empty history shows that the Z touch-off asked nothing and that the chuck row was refused
    // before any diameter was asked for.
    EXPECT_TRUE(Boxes.History().empty());

    // An answer that is no number, or a cancel, writes nothing.
    Boxes.QueueText("forty");
    Boxes.QueueText(std::nullopt);
    DoubleClick(2, 2);
    DoubleClick(2, 2);
    EXPECT_EQ(Table().Cell(2, 2), "");
    EXPECT_TRUE(Shown.Texts.empty());
}

TEST_F(ToolOffsetsTest, MillTouchOffWritesTheLengthOffsetOfAnyRow) {
    // On a mill the offset goes to column 4: 125.25 - 100 = 25.25. Row 1 is an ordinary tool here,
    // unlike on the lathe, so it is written like row 9.
    Coordinates.ToolPosition = {0, 0, 125.25f};
    Coordinates.WorkDatum = {0, 0, 100};
    DoubleClick(1, 4);
    DoubleClick(9, 4);
    EXPECT_EQ(Table().Cell(1, 4), "  25.250");
    EXPECT_EQ(Table().Cell(9, 4), "  25.250");
    DoubleClick(9, 3);
    EXPECT_EQ(Table().Cell(9, 3), "");
}

TEST_F(ToolOffsetsTest, AutoToolOffsetsRefusesTheTouchOff) {
    // Both machine kinds are tried in cells that would otherwise accept a touch-off. Each try
    // gives one message, and the lathe is refused before its diameter prompt.
    Machine.Settings.AutoToolOffsets = true;
    Coordinates.ToolPosition = {0, 0, 125};
    DoubleClick(2, 4);
    UseLathe();
    DoubleClick(2, 2);
    EXPECT_EQ(Table().Cell(2, 4), "");
    EXPECT_EQ(Table().Cell(2, 2), "");
    EXPECT_EQ(Shown.Texts, (std::vector<std::string>{Messages.Text(217), Messages.Text(217)}));
    EXPECT_TRUE(Boxes.History().empty());
}

TEST_F(ToolOffsetsTest, AutoToolOffsetsClickMovesTheWorkDatum) {
    // The click does not switch the setting itself; it acts on the value it finds. When off, the
    // three shift texts become the work datum, and when on, the datum goes back to zero.
    Machine.Settings.EditXaxisShift = "10";
    Machine.Settings.EditYaxisShift = "-20.5";
    Machine.Settings.EditZaxisShift = "30";
    Pages.AutoToolOffsetsClick();
    EXPECT_FLOAT_EQ(Coordinates.WorkDatum.X, 10);
    EXPECT_FLOAT_EQ(Coordinates.WorkDatum.Y, -20.5f);
    EXPECT_FLOAT_EQ(Coordinates.WorkDatum.Z, 30);
    Machine.Settings.AutoToolOffsets = true;
    Pages.AutoToolOffsetsClick();
    EXPECT_FLOAT_EQ(Coordinates.WorkDatum.X, 0);
    EXPECT_FLOAT_EQ(Coordinates.WorkDatum.Y, 0);
    EXPECT_FLOAT_EQ(Coordinates.WorkDatum.Z, 0);
}

TEST_F(ToolOffsetsTest, PunchCaptionsFollowTheSelectedTool) {
    Table().SetCell(1, 1, "ROUND#");
    Table().SetCell(2, 1, "SQUARE!");
    Pages.ToolGRidSelectCell(1, 1);
    Pages.ToolGRidClick();
    EXPECT_EQ(Table().Cell(0, 2), "");  // not a punch machine

    // The selected cell is still the round tool's, so the change of machine kind alone brings the
    // captions. Moving to row 2 then swaps all three, because of the "!" in its name.
    UsePunch();
    Pages.ToolGRidClick();
    EXPECT_EQ(Table().Cell(0, 2), Messages.Text(569));
    EXPECT_EQ(Table().Cell(0, 3), Messages.Text(570));
    EXPECT_EQ(Table().Cell(0, 4), Messages.Text(114));
    Pages.ToolGRidSelectCell(2, 3);
    Pages.ToolGRidClick();
    EXPECT_EQ(Table().Cell(0, 2), Messages.Text(571));
    EXPECT_EQ(Table().Cell(0, 3), Messages.Text(572));
    EXPECT_EQ(Table().Cell(0, 4), Messages.Text(576));
}

TEST_F(ToolOffsetsTest, OffsetFilesAreTheToolingFiles) {
    Table().SetCell(4, 1, "ENDMILL");
    Table().SetCell(4, 4, "  -3.500");
    Library() = {"Tool 4    ENDMILL     12.000mm"};
    // The name is given without an ending: saving adds ".tlg", while loading is handed the full
    // file name.
    const std::string file = Dir.File("offsets/mine");
    Dir.WriteBytes("offsets/keep", "");
    // No name stands for a cancelled file choice, which must not write anything.
    Pages.SaveOffsetsClick(std::nullopt);
    EXPECT_FALSE(platform::FileExists(file + ".tlg"));
    Pages.SaveOffsetsClick(file);
    ASSERT_TRUE(platform::FileExists(file + ".tlg"));

    // Table and library are emptied so that what is checked afterwards can only have come from the
    // file. The cancelled load in between must leave them empty.
    Table() = {};
    Library().clear();
    Pages.LoadOffsetsClick(std::nullopt);
    EXPECT_EQ(Table().Cell(4, 1), "");
    Pages.LoadOffsetsClick(file + ".tlg");
    EXPECT_EQ(Table().Cell(4, 1), "ENDMILL");
    EXPECT_EQ(Table().Cell(4, 4), "  -3.500");
    EXPECT_EQ(Library(), (std::vector<std::string>{"Tool 4    ENDMILL     12.000mm"}));
}

// --- the library ---

struct ToolLibraryTest : ToolingFixture, ::testing::Test {
    // Fills columns 1 to 4 of a row with ready-made text; nothing is converted or worked out here.
    void SetTool(int row, const std::string& name, const std::string& radius, const std::string& diameter,
                 const std::string& fourth = "   0.000") {
        Table().SetCell(row, 1, name);
        Table().SetCell(row, 2, radius);
        Table().SetCell(row, 3, diameter);
        Table().SetCell(row, 4, fourth);
    }
    // The grid's row added as the library window's button adds it.
    void Add(int row) {
        Pages.ToolGRidSelectCell(row, 1);
        Pages.AddAtoolClick();
    }
};

TEST_F(ToolLibraryTest, AddingReplacesTheToolsLineOrAppendsAndSelectsIt) {
    // The old line for tool 5 carries another name, so it is found by its number. It is replaced
    // where it stands, and its neighbours keep their places.
    Library() = {"Tool 2    DRILL   8.000mm", "Tool 5    OLD   1.000mm", "Tool 7    BALLNOSE   6.000mm"};
    SetTool(5, "ENDMILL", "   6.000", "  12.000");
    Add(5);
    EXPECT_TRUE(Tools.ToolInLibrary);
    EXPECT_EQ(Library(), (std::vector<std::string>{"Tool 2    DRILL   8.000mm", "Tool 5    ENDMILL     12.000mm",
                                                   "Tool 7    BALLNOSE   6.000mm"}));
    EXPECT_EQ(Tools.LibrarySelection, 1);
    EXPECT_EQ(Around.ToolRow, 5);

    // With its line gone the tool has to be appended. The first line is selected beforehand, so
    // that a selection of 2 proves it has moved.
    Library().erase(Library().begin() + 1);
    Pages.SelectLibraryLine(0);
    Add(5);
    EXPECT_FALSE(Tools.ToolInLibrary);
    ASSERT_EQ(Library().size(), 3u);
    EXPECT_EQ(Library().back(), "Tool 5    ENDMILL     12.000mm");
    EXPECT_EQ(Tools.LibrarySelection, 2);
    // The selected line is shown: its tool is the current tool.
    EXPECT_EQ(Around.Label, "5");
}

TEST_F(ToolLibraryTest, LineFormsByKindMarkerAndUnits) {
    // The form depends on the machine kind, the marker in the name and the units. A milling tool
    // with "!" gets two lines, a punch without a marker gets none, and the "[" form adds a third
    // size and writes "ins" instead of "in".
    const struct {
        const char* what;
        bool lathe, punch, inch;
        const char* name;
        std::vector<std::string> expected;
    } cases[] = {
        {"milling", false, false, false, "ENDMILL", {"Tool 3    ENDMILL     12.000mm"}},
        {"milling in inches", false, false, true, "ENDMILL", {"Tool 3    ENDMILL     12.000in"}},
        {"round punch", false, true, false, "ROUND#", {"Tool 3    ROUND#     12.000mm"}},
        {"square punch", false, true, false, "SQUARE!", {"Tool 3    SQUARE!      6.000 *   12.000mm"}},
        {"rectangle punch", false, true, true, "RECT[",
         {"Tool 3    RECT[      6.000 *   12.000ins  " + Messages.Text(489) + "   45.000"}},
        {"milling with a marker", false, false, false, "SQUARE!",
         {"Tool 3    SQUARE!      6.000 *   12.000mm", "Tool 3    SQUARE!     12.000mm"}},
        {"punch without marker", false, true, false, "SQUARE", {}},
        {"internal turning", true, false, false, "BORING", {"Tool 3    BORING     45.000mm"}},
    };
    for (const auto& c : cases) {
        Table() = {};
        Library().clear();
        Config.TurningMode = c.lathe ? 1 : 0;
        Control.Checked = c.lathe ? ControlType::FanucTurn1 : c.punch ? ControlType::CNCGravik : ControlType::FanucMill1;
        // The setting holds 0 for inches and 1 for millimetres, the reverse of the case's flag.
        Machine.Settings.UnitsOfMeasure1 = c.inch ? 0 : 1;
        // Three different values show which column a line took its size from: 12 is column 3, 6 is
        // column 2 and 45, used for internal turning, is column 4.
        SetTool(3, c.name, "   6.000", "  12.000", "  45.000");
        Add(3);
        EXPECT_EQ(Library(), c.expected) << c.what;
    }
}

TEST_F(ToolLibraryTest, ExternalAndGroovingTurningToolsGetTheirHeadOnly) {
    UseLathe();
    SetTool(4, "ROUGHING", "   0.000", "   0.000", "   0.800");
    // The flag alone marks the tool as external here, and its line then carries no size, although
    // column 4 holds 0.800.
    Tools.ExternalTurningTool = true;
    Add(4);
    EXPECT_EQ(Library(), (std::vector<std::string>{"Tool 4    ROUGHING"}));
    UseInches();
    Library().clear();
    Tools.ExternalTurningTool = false;
    // For the grooving design, recognised by its first line, the expected text stops after the
    // tool number.
    Tools.ToolDesignLines = {"DESIGN SIZE MM INT TURN GROOVE"};
    Add(4);
    EXPECT_EQ(Library(), (std::vector<std::string>{"Tool 4"}));
}

TEST_F(ToolLibraryTest, NothingIsAddedBeforeStartUpHasFinished) {
    Around.Started = false;
    // The row is filled in completely, so only the start-up flag can keep the tool out.
    SetTool(5, "ENDMILL", "   6.000", "  12.000");
    Add(5);
    EXPECT_TRUE(Library().empty());
}

TEST_F(ToolLibraryTest, AddingNeverTouchesOffsets) {
    // Everything is set for a touch-off: automatic offsets off, a position of 99 and the offset
    // cell selected. If adding went through the double-click's path, 1.500 would turn into 99.000.
    Machine.Settings.AutoToolOffsets = false;
    Coordinates.ToolPosition = {0, 0, 99};
    SetTool(5, "ENDMILL", "   6.000", "  12.000", "   1.500");
    Pages.ToolGRidSelectCell(5, 4);
    Pages.AddAtoolClick();
    EXPECT_EQ(Table().Cell(5, 4), "   1.500");
    ASSERT_EQ(Library().size(), 1u);
}

TEST_F(ToolLibraryTest, DeletingSelectsTheLineBefore) {
    const std::vector<std::string> lines = {"Tool 1    A", "Tool 2    B", "Tool 3    C"};
    // Deleting the first line keeps the selection at 0, as there is none before it. With nothing
    // selected no line goes, but the first becomes selected.
    const struct {
        int selected;
        std::vector<std::string> left;
        int selectedAfter;
    } cases[] = {
        {0, {"Tool 2    B", "Tool 3    C"}, 0},
        {2, {"Tool 1    A", "Tool 2    B"}, 1},
        {-1, lines, 0},
    };
    for (const auto& c : cases) {
        Library() = lines;
        Pages.SelectLibraryLine(c.selected);
        Pages.DeleteToolClick();
        EXPECT_EQ(Library(), c.left) << c.selected;
        EXPECT_EQ(Tools.LibrarySelection, c.selectedAfter) << c.selected;
    }
    Library() = {"Tool 1    A"};
    Pages.SelectLibraryLine(0);
    Pages.DeleteToolClick();
    EXPECT_TRUE(Library().empty());
    // An empty list has no line to select, which is shown as -1.
    EXPECT_EQ(Tools.LibrarySelection, -1);
}

TEST_F(ToolLibraryTest, SelectingALineMakesItsToolCurrentAndShowsIt) {
    WritePicture("Milling Tools/ENDMILL1.bmp", 30, 90);
    WriteLines("Milling Tools/ENDMILL.dsg", {"DESIGN SIZE MM CUTTER DESIGN", "LENGTH", "10"});
    Table().SetCell(12, 1, "ENDMILL");
    Library() = {"SLOTDRILL", "Tool 12    ENDMILL   12.000mm", "Tool 120    X"};
    Tools.Library.ToolList = {"DRILL", "ENDMILL"};
    // Row 3 is the mark to watch: it must survive the clicks on lines that name no usable tool.
    Around.ToolRow = 3;

    // A line without a tool row, or with a row beyond the table, names no tool.
    for (const int line : {0, 2}) {
        Commands.ToolLibraryListClick(line);
        EXPECT_EQ(Around.ToolRow, 3) << line;
    }
    // One click carries the row through to everything that depends on it: the current tool, the
    // label, the picture, the design lines and the place in the tool list.
    Commands.ToolLibraryListClick(1);
    EXPECT_EQ(Around.ToolRow, 12);
    EXPECT_EQ(Tools.SelectedToolRow, 12);
    EXPECT_EQ(Around.Label, "12");
    EXPECT_EQ(Tools.Library.Image4.Width(), 30);
    EXPECT_EQ(Tools.ToolDesignLines.size(), 3u);
    EXPECT_EQ(Tools.Library.ToolListIndex, 1);
    // The picture stands below the list, as high as the list since it is tall.
    EXPECT_EQ(Tools.Library.Panel6,
              (PixelBox{6, Tools.Library.ToolLibraryListBox.Bottom() + 4, 50, Tools.Library.ToolLibraryListBox.Height}));
}

TEST_F(ToolLibraryTest, LibraryIndexSelectsTheCurrentToolOrAddsIt) {
    Library() = {"Tool 1    A   1.000mm", "Tool 6    B   2.000mm"};
    // Tool 6 already has a line, so it is only selected and the library keeps its length.
    Around.ToolRow = 6;
    Pages.LibraryIndex();
    EXPECT_EQ(Tools.LibrarySelection, 1);
    EXPECT_EQ(Library().size(), 2u);

    SetTool(8, "DRILL", "   4.000", "   8.000");
    Around.ToolRow = 8;
    // The grid stands on another row on purpose: the line must be made for the current tool, row
    // 8, and not for the selected cell.
    Pages.ToolGRidSelectCell(2, 4);
    Pages.LibraryIndex();
    ASSERT_EQ(Library().size(), 3u);
    EXPECT_EQ(Library().back(), "Tool 8    DRILL      8.000mm");
    EXPECT_EQ(Tools.LibrarySelection, 2);
    EXPECT_EQ(Around.ToolRow, 8);
}

// Keeps the installation and the students' folder apart, so that a test can tell which of the two
// a tooling file came from.
struct StandardToolingTest : ToolLibraryTest {
    void SetUp() override {
        SetMachineDataFolder(Machine.Folder, Config, Control, InstallFolder);
        // The students' tree is a folder of its own.
        Config.CncDir = Dir.File("students");
        Dir.WriteBytes("students/Metric/Machine Tools/Milling/keep", "");
    }
    std::string StudentsFile() const { return Dir.File("students/Metric/Machine Tools/Milling/Milling.tlg"); }
};

TEST_F(StandardToolingTest, LoadingKeepsTheStudentsCopy) {
    SetTool(2, "ENDMILL", "   6.000", "  12.000");
    Library() = {"Tool 2    ENDMILL     12.000mm"};
    Pages.SaveToolingClick();
    ASSERT_TRUE(platform::FileExists(StudentsFile()));

    // The installation has no tooling file; the students' copy still wins.
    Table() = {};
    // The library is overwritten with another tool, so the old line can only return from the
    // students' copy. Loading also selects the first line, which makes tool 2 current.
    Library() = {"Tool 9    OTHER"};
    Pages.LoadToolingClick();
    EXPECT_EQ(Table().Cell(2, 1), "ENDMILL");
    EXPECT_EQ(Library(), (std::vector<std::string>{"Tool 2    ENDMILL     12.000mm"}));
    EXPECT_EQ(Tools.LibrarySelection, 0);
    EXPECT_EQ(Around.ToolRow, 2);
}

TEST_F(StandardToolingTest, LoadingWritesAFreshCopyWhereNoneIs) {
    // With no copy to read, loading writes one from what is in memory and leaves the library
    // unchanged, without a message.
    Library() = {"Tool 1    NEW"};
    Pages.LoadToolingClick();
    ASSERT_TRUE(platform::FileExists(StudentsFile()));
    EXPECT_EQ(Library(), (std::vector<std::string>{"Tool 1    NEW"}));
    EXPECT_TRUE(Shown.Texts.empty());
}

TEST_F(StandardToolingTest, AToolingFileThatCannotBeMadeIsReported) {
    // The folder does not exist, so the file can neither be read nor created. The message ends
    // with the full path that was tried.
    Config.CncDir = Dir.File("no such folder");
    Pages.LoadToolingClick();
    ASSERT_FALSE(Shown.Texts.empty());
    EXPECT_EQ(Shown.Texts.back(),
              Messages.Text(687) + "  " + platform::JoinPath(Config.CncDir, Machine.Folder.MachineDataPath + "Milling.tlg"));
}

}  // namespace
}  // namespace trunovo::shared
