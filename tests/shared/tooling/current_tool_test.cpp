// The current tool read from the table, the turning tool's design, and the
// main window's tool pictures.
#include <gtest/gtest.h>

#include <string>

#include "shared/tooling/current_tool.h"
#include "shared/tooling/tool_pictures.h"
#include "shared/tooling/tooling_test_fixture.h"

namespace trunovo::shared {
namespace {

// Automatic offsets are off at the start so that the offset columns of the table reach the current
// tool; tests of the automatic case switch them on themselves.
struct CurrentToolTest : ToolingFixture, ::testing::Test {
    void SetUp() override { Machine.Settings.AutoToolOffsets = false; }
    // Texts go in from column 1, the tool's name, onwards. A short list leaves the later columns
    // of the row as they were, so a second call on the same row can keep old chuck and holder
    // sizes.
    void SetRow(int row, std::initializer_list<const char*> columns) {
        int column = 1;
        for (const char* text : columns) Table().SetCell(row, column++, text);
    }
};

TEST_F(CurrentToolTest, MillingToolSizesAndPictureBoxes) {
    Around.ToolRow = 3;
    SetRow(3, {"ENDMILL", "6", "12", "-2.5", "40", "30", "ER32", "36"});
    // Scale 2 times slice 0.5 is 1, so the picture boxes below come out at the table's own
    // numbers. The radius in pixels follows the scale alone: 6 × 2 = 12.
    Views.Record.Scale = 2;
    Views.Record.Slice = 0.5f;
    // The chuck's left edge is an input that is kept, and the holder is placed from it: 100 + 36 /
    // 2 - 12 / 2 = 112.
    Tools.Main.ToolChuck.Left = 100;
    ToolTableFromGrid(Tooling);
    const CurrentToolValues& v = Tools.Current;
    EXPECT_FLOAT_EQ(v.ToolRadius, 6);
    EXPECT_FLOAT_EQ(v.CutterRadius, 6);
    EXPECT_EQ(v.ToolRadiusPixels, 12);
    EXPECT_FLOAT_EQ(v.ToolDiameter, 12);
    EXPECT_FLOAT_EQ(v.HolderLength, 40);
    EXPECT_FLOAT_EQ(v.ToolLengthOffset, -2.5f);
    EXPECT_FLOAT_EQ(Around.CompensationRadius, 6);
    // Chuck: column 6 high and column 8 wide; the holder centred under it.
    EXPECT_EQ(Tools.Main.ToolChuck, (PixelBox{100, 0, 36, 30}));
    EXPECT_EQ(Tools.Main.ToolHolder, (PixelBox{100 + 18 - 6, 0, 12, 40}));
}

// A tool set in the table and shown is the one the cycles cut with: the
// machine's cutter follows it both ways (16 mm after 10, then 10 again).
TEST_F(CurrentToolTest, TheCyclesCutterFollowsTheToolShown) {
    Around.ToolRow = 1;
    Views.Record.Scale = 2;
    for (const char* diameter : {"16", "10"}) {
        SCOPED_TRACE(diameter);
        // Column 2 is 0 here, so the radius has to come from half the diameter in column 3.
        SetRow(1, {"ENDMILL", "0", diameter, "0", "40", "30", "ER32", "36"});
        ToolTableFromGrid(Tooling);
        const float size = std::stof(diameter);
        EXPECT_FLOAT_EQ(Machine.Values.CutterRadius, size / 2);
        EXPECT_FLOAT_EQ(Machine.Values.ToolDiameter, size);
        // At scale 2 the doubling undoes the halving, so the radius in pixels equals the diameter:
        // 16 / 2 × 2 = 16.
        EXPECT_EQ(Machine.Values.ToolRadiusPixels, static_cast<int>(size));
    }
}

TEST_F(CurrentToolTest, TheOutlineIsAtLeastFourPixels) {
    const struct {
        const char* diameter;
        float scale;
        // The minimum is held in table units, as 4 pixels divided by the scale: 4 / 2 = 2 and 4 /
        // 0.5 = 8. A diameter of 3 at scale 2 is already 6 pixels and stays as it is.
        float expected;
    } cases[] = {{"0.1", 2, 2}, {"1", 2, 2}, {"3", 2, 3}, {"0", 0.5f, 8}};
    for (const auto& c : cases) {
        SetRow(1, {"DRILL", "0", c.diameter});
        Views.Record.Scale = c.scale;
        ToolTableFromGrid(Tooling);
        EXPECT_FLOAT_EQ(Tools.Current.ToolDiameter, c.expected) << c.diameter << " at " << c.scale;
    }
}

TEST_F(CurrentToolTest, AZeroGraphicsScaleBecomesOne) {
    SetRow(1, {"DRILL", "2", "8", "0", "10"});
    Views.Record.Scale = 0;
    ToolTableFromGrid(Tooling);
    // The corrected scale is written back to the view record, not just used for this reading, and
    // the holder's 10 in column 5 then gives 10 pixels.
    EXPECT_FLOAT_EQ(Views.Record.Scale, 1);
    EXPECT_EQ(Tools.Main.ToolHolder.Height, 10);
}

TEST_F(CurrentToolTest, AutoToolOffsetsZeroesTheOffsets) {
    // The same row is read in two ways. Milling takes the length offset from column 4 (3.25),
    // while turning takes it from column 3 (12) and the X offset from column 2 (7.5).
    SetRow(2, {"T", "7.5", "12", "3.25"});
    Around.ToolRow = 2;
    for (const bool lathe : {false, true}) {
        Config.TurningMode = lathe ? 1 : 0;
        // The round before left automatic offsets on, so they are switched off again before the
        // plain reading.
        Machine.Settings.AutoToolOffsets = false;
        ToolTableFromGrid(Tooling);
        EXPECT_FLOAT_EQ(Tools.Current.ToolLengthOffset, lathe ? 12 : 3.25f);
        if (lathe) {
            EXPECT_FLOAT_EQ(Tools.Current.ToolXOffset, 7.5f);
        }
        Machine.Settings.AutoToolOffsets = true;
        ToolTableFromGrid(Tooling);
        EXPECT_FLOAT_EQ(Tools.Current.ToolLengthOffset, 0);
        EXPECT_FLOAT_EQ(Tools.Current.ToolXOffset, 0);
    }
}

TEST_F(CurrentToolTest, TheLatheChuckAlwaysComesFromRowOne) {
    UseLathe();
    SetRow(1, {"ROUGHING", "0", "0", "0.8", "0", "120", "CHUCK", "60"});
    // The 999 sizes would show up at once if the chuck were taken from the current row.
    SetRow(5, {"BORING", "0", "0", "0.4", "40", "999", "CHUCK", "999"});
    Tools.Main.BilletRect = {0, 50, 0, 101};
    Views.Record.Scale = 0.5f;
    for (const int row : {1, 5}) {
        Around.ToolRow = row;
        ToolTableFromGrid(Tooling);
        // Row 1 at scale 0.5 gives 120 × 0.5 = 60 high and 60 × 0.5 = 30 wide.
        EXPECT_EQ(Tools.Main.TurnToolChuck.Height, 60) << row;
        EXPECT_EQ(Tools.Main.TurnToolChuck.Width, 30) << row;
        // The chuck is centred on the billet: top 50, plus half of 101 in whole pixels (50), less
        // half the chuck's height (30), makes 70.
        EXPECT_EQ(Tools.Main.TurnToolChuck.Top, 50 + 50 - 30) << row;
    }
}

TEST_F(CurrentToolTest, PunchOutlineIsARectangleUnlessRound) {
    UsePunch();
    Views.Record.Scale = 2;
    Views.Record.Zoom = 1.5f;
    SetRow(1, {"RECT[", "20", "5", "0", "20", "30", "HOLDER", "40"});
    ShowSelectedToolImages(Tooling);
    EXPECT_FALSE(Tools.Current.RoundTool);
    EXPECT_EQ(Tools.Main.Outline, ToolOutlineShape::Rectangle);
    // Column 2 is the width and column 3 the height, each times the scale: 20 × 2 = 40 and 5 × 2 =
    // 10. The graphics box also takes the zoom of 1.5, giving 60 by 15.
    EXPECT_EQ(Tools.Main.ToolDiam.Width, 40);
    EXPECT_EQ(Tools.Main.ToolDiam.Height, 10);
    EXPECT_EQ(Tools.Main.GraphicToolDiam.Width, 60);
    EXPECT_EQ(Tools.Main.GraphicToolDiam.Height, 15);

    // A round punch has its diameter in column 3 and leaves column 2 at 0, so both sides of the
    // outline come from the one size: 10 × 2 = 20.
    SetRow(1, {"ROUND#", "0", "10"});
    ShowSelectedToolImages(Tooling);
    EXPECT_TRUE(Tools.Current.RoundTool);
    EXPECT_EQ(Tools.Main.Outline, ToolOutlineShape::Circle);
    EXPECT_FLOAT_EQ(Tools.Current.ToolDiameter, 10);
    EXPECT_EQ(Tools.Main.ToolDiam.Width, 20);
    EXPECT_EQ(Tools.Main.ToolDiam.Height, 20);
    EXPECT_EQ(Tools.Main.GraphicToolDiam.Width, 30);
    // No picture files were written for these punches, and still no message is shown.
    EXPECT_TRUE(Shown.Texts.empty());
}

TEST_F(CurrentToolTest, MissingChuckPicturesMarkTheTable) {
    SetRow(1, {"ENDMILL", "6", "12", "0", "40", "30", "ER32", "36"});
    ShowSelectedToolImages(Tooling);
    // The chuck name in column 7 is overwritten when its picture can't be found, so the table
    // itself changes just by showing the tool.
    EXPECT_EQ(Table().Cell(1, 7), "NOCHUCK");

    WritePicture("Milling Chucks/ER32.bmp", 40, 30);
    // The name has to be put back first, as the showing above replaced it with NOCHUCK.
    Table().SetCell(1, 7, "ER32");
    ShowSelectedToolImages(Tooling);
    EXPECT_EQ(Table().Cell(1, 7), "ER32");
    EXPECT_EQ(Tools.Main.Image5.Width(), 40);

    UseLathe();
    SetRow(4, {"BORING", "0", "0", "0.4", "40", "0", "MYCHUCK", "0"});
    Around.ToolRow = 4;
    ShowSelectedToolImages(Tooling);
    // On the lathe the fallback name is CHUCK, and it goes into row 1 as well as the current row
    // 4, which fits the chuck being read from row 1.
    EXPECT_EQ(Table().Cell(1, 7), "CHUCK");
    EXPECT_EQ(Table().Cell(4, 7), "CHUCK");
}

TEST_F(CurrentToolTest, NothingIsShownBeforeStartUpHasFinished) {
    Around.Started = false;
    SetRow(1, {"ENDMILL", "6", "12", "0", "40", "30", "ER32", "36"});
    ShowSelectedToolImages(Tooling);
    // ER32 has no picture here either, so a showing that went ahead would have changed this cell
    // to NOCHUCK.
    EXPECT_EQ(Table().Cell(1, 7), "ER32");
    EXPECT_TRUE(Views.Calls.empty());
}

TEST_F(CurrentToolTest, MillingPicturesDesignAndTheToolView) {
    // Pictures are looked up by the tool's name with 1 or 2 added; these two files fill Image1 and
    // Image2.
    WritePicture("Milling Tools/ENDMILL1.bmp", 20, 80);
    WritePicture("Milling Tools/ENDMILL2.bmp", 20, 80);
    WriteLines("Milling Tools/ENDMILL.dsg", {"DESIGN SIZE MM CUTTER DESIGN", "LENGTH", "6"});
    SetRow(1, {"ENDMILL", "3", "6", "0", "40", "30", "ER32", "36"});
    Views.Record.Scale = 2;
    Coordinates.WorkDatum = {1, 2, 3};
    Machine.Settings.AutoToolOffsets = true;
    ShowSelectedToolImages(Tooling);
    EXPECT_EQ(Tools.Main.Image1.Width(), 20);
    EXPECT_EQ(Tools.Main.Image2.Width(), 20);
    EXPECT_TRUE(Tools.Main.Image3.Path.empty());
    EXPECT_EQ(Tools.ToolDesignLines.size(), 3u);
    // With automatic offsets on, showing the tool also sets the work datum's Z to 0 and leaves X
    // alone.
    EXPECT_FLOAT_EQ(Coordinates.WorkDatum.Z, 0);
    EXPECT_FLOAT_EQ(Coordinates.WorkDatum.X, 1);
    // The view takes the holder's width and the frame's proportions.
    EXPECT_EQ(Views.Fitted.ScrollBoxWidth, 12);
    EXPECT_EQ(Views.Fitted.ScrollBoxHeight, 48);
    // The tool at scale 2 is 6 × 2 = 12 wide and 40 × 2 = 80 high. The panel below follows the
    // chuck in the same way: 36 × 2 = 72 by 30 × 2 = 60.
    EXPECT_EQ(Views.Fitted.BitmapPanel, (PixelBox{0, 0, 12, 80}));
    EXPECT_EQ(Views.Fitted.ToolViewPanel, (PixelBox{0, 0, 72, 60}));
    EXPECT_TRUE(Around.Calls.empty());
    EXPECT_EQ(Views.Calls.front(), "graphics changed");

    // A tool without a design keeps the last design.
    SetRow(1, {"NODESIGN", "3", "6"});
    ShowSelectedToolImages(Tooling);
    EXPECT_EQ(Tools.ToolDesignLines.size(), 3u);
}

TEST_F(CurrentToolTest, NamesThatAreNotPlainLoadNothing) {
    // The file lies one folder above the tool pictures, just where "../x" with 1.bmp would lead.
    // An empty path therefore shows that the name was turned down, not that the file was missing.
    WritePicture("x1.bmp", 20, 80);
    SetRow(1, {"../x", "3", "6", "0", "40", "30", "../x", "36"});
    ShowSelectedToolImages(Tooling);
    EXPECT_TRUE(Tools.Main.Image1.Path.empty());
    EXPECT_EQ(Table().Cell(1, 7), "NOCHUCK");
}

// --- turning designs ---

DesignLines TurningDesign(const char* kind, const char* length, const char* width, const char* shiftX = "0",
                          const char* shiftY = "0") {
    // A design is a line naming the units and kind, followed by pairs of a label line and a value
    // line. The values are passed as text so that a test can also give one that is not a number.
    return {std::string("DESIGN SIZE MM ") + kind, "LENGTH", length, "WIDTH", width, "DEPTH", "20",
            "SHIFT ON X", shiftX, "SHIFT ON Y", shiftY};
}

TEST_F(CurrentToolTest, AGroovingDesignSetsHalfItsWidthAndItsLength) {
    UseLathe();
    Around.ToolRow = 3;
    WriteLines("Turning Tools/GROOVING.dsg", TurningDesign("INT TURN GROOVE", "20", "4"));
    ReadTurningToolDesignOf(Tooling, "GROOVING");
    // Half the groove's width goes to column 4 of the current row, padded to eight characters: 4 /
    // 2 = 2.000. The length goes to column 5 as the design spells it.
    EXPECT_EQ(Table().Cell(3, 4), "   2.000");
    EXPECT_EQ(Table().Cell(3, 5), "20");
    EXPECT_FALSE(Tools.ExternalTurningTool);
    // A grooving tool is not stretched to the table, so the scale sizes stay the design's own 4
    // and 20.
    EXPECT_FALSE(Tools.ScaleTurningDesign);
    EXPECT_FLOAT_EQ(Tools.TurningToolScaleWidth, 4);
    EXPECT_FLOAT_EQ(Tools.TurningToolScaleLength, 20);
    EXPECT_EQ(Tools.LastToolDesignFile, Dir.File("Turning Tools/GROOVING.dsg"));
}

TEST_F(CurrentToolTest, TurningDesignScales) {
    UseLathe();
    // Column 4 is the radius an internal tool is fitted to, so it must be set before the design is
    // read.
    Table().SetCell(1, 4, "   6.000");
    WriteLines("Turning Tools/BORING.dsg", TurningDesign("INT TURN", "40", "8"));
    WriteLines("Turning Tools/ROUGH.dsg", TurningDesign("EXT TURN", "60", "20"));
    WriteLines("Turning Tools/ZERO.dsg", TurningDesign("INT TURN", "40", "0"));
    WriteLines("Turning Tools/WORDS.dsg", TurningDesign("INT TURN", "long", "8"));

    // This reading comes first because it sets the scale that the unusable designs must leave
    // alone. The width is twice the radius, 2 × 6 = 12, and the length keeps the design's
    // proportion: 40 × 12 / 8 = 60.
    ReadTurningToolDesignOf(Tooling, "BORING");
    EXPECT_TRUE(Tools.ScaleTurningDesign);
    EXPECT_FLOAT_EQ(Tools.TurningToolScaleWidth, 12);
    EXPECT_FLOAT_EQ(Tools.TurningToolScaleLength, 60);
    // A design without a usable width or length keeps the scale it had.
    for (const char* name : {"ZERO", "WORDS"}) {
        ReadTurningToolDesignOf(Tooling, name);
        EXPECT_FLOAT_EQ(Tools.TurningToolScaleWidth, 12) << name;
        EXPECT_FLOAT_EQ(Tools.TurningToolScaleLength, 60) << name;
    }

    ReadTurningToolDesignOf(Tooling, "ROUGH");
    EXPECT_TRUE(Tools.ExternalTurningTool);
    // An external tool drops the fitted width of 12 for a plain 1 and turns scaling off.
    EXPECT_FLOAT_EQ(Tools.TurningToolScaleWidth, 1);
    EXPECT_FALSE(Tools.ScaleTurningDesign);
    // Set by hand because the reading above cleared it. With ThreadDirection on, reading the same
    // external design leaves the flag as it stands.
    Tools.ScaleTurningDesign = true;
    Around.ThreadDirection = true;
    ReadTurningToolDesignOf(Tooling, "ROUGH");
    EXPECT_TRUE(Tools.ScaleTurningDesign);
    EXPECT_TRUE(Shown.Texts.empty());
}

TEST_F(CurrentToolTest, AMissingDesignIsReportedAndChangesNothing) {
    UseLathe();
    // A marker line stands in for an earlier design, to show that a failed reading does not empty
    // it.
    Tools.ToolDesignLines = {"KEEP"};
    ReadTurningToolDesignOf(Tooling, "NONE");
    ReadTurningToolDesignOf(Tooling, "a/b");
    EXPECT_EQ(Tools.ToolDesignLines, (DesignLines{"KEEP"}));
    // Both readings are reported: the name without a file and the name with a separator in it. The
    // first message is checked in full, as the whole path, a space and message 442.
    ASSERT_EQ(Shown.Texts.size(), 2u);
    EXPECT_EQ(Shown.Texts[0], Dir.File("Turning Tools/NONE.dsg") + " " + Messages.Text(442));
}

// A missing tool file is named as the file system spells its path: the
// tool folders are kept with "\\" separators ("\\Milling Tools\\"), and a
// path joined from them showed both kinds ("/.../Milling Tools\\ROUND#1.bmp").
TEST_F(CurrentToolTest, AMissingToolFileIsNamedWithOneKindOfSeparator) {
    struct FolderCase {
        const char* folder;
        const char* shown;
    };
    const FolderCase cases[] = {
        {"\\Milling Tools\\", "Milling Tools/ROUND#1.bmp"},
        {"\\Punch and Nibble\\", "Punch and Nibble/ROUND#1.bmp"},
        {"\\Turning Tools\\", "Turning Tools/ROUND#1.bmp"},
    };
    // The separators at both ends of the folder text must not double up or go missing when the
    // folder, name and ending are joined, and the "#" in the name has to come through unchanged.
    for (const FolderCase& c : cases)
        EXPECT_EQ(Tooling.InstallFileText(c.folder, "ROUND#", "1.bmp"), Dir.File(c.shown)) << c.folder;
}

TEST_F(CurrentToolTest, TurningToolPictureSizesAndShifts) {
    UseLathe();
    Views.Record.Scale = 2;
    Views.Record.Zoom = 1.5f;
    SetRow(1, {"ROUGH", "0", "0", "0.8", "0", "120", "CHUCK", "60"});
    WriteLines("Turning Tools/ROUGH.dsg", TurningDesign("EXT TURN", "60", "20", "5", "-4"));
    WritePicture("Turning Tools/ROUGH.bmp", 60, 20);
    WritePicture("Turning Chucks/CHUCK1.bmp", 30, 60);
    ShowSelectedToolImages(Tooling);
    // Scale 2 times zoom 1.5 is 3, so the design's 60 by 20 becomes 180 by 60 pixels and the X
    // shift of 5 becomes 15.
    EXPECT_EQ(Tools.Main.TurnToolHolder.Width, 180);
    EXPECT_EQ(Tools.Main.TurnToolHolder.Height, 60);
    EXPECT_FLOAT_EQ(Tools.Current.TurnToolShift.X, 15);
    // The Y shift is worked out differently from X: -4 / 20 × 1 × 3 = -0.6, where plain scaling
    // would give -12.
    EXPECT_FLOAT_EQ(Tools.Current.TurnToolShift.Y, -4.0f / 20 * 1 * 3);
    // The billet starts where the chuck ends, so its left edge moves with the chuck's width.
    EXPECT_EQ(Tools.Main.BilletRect.Left, Tools.Main.TurnToolChuck.Width);
    EXPECT_EQ(Tools.Main.TurnToolHolderPicture.Width(), 60);
    EXPECT_EQ(Tools.Main.Image7.Width(), 30);
    // The second chuck picture is missing.
    EXPECT_TRUE(Tools.Main.Image8.Path.empty());
    EXPECT_EQ(Table().Cell(1, 7), "CHUCK");

    // Inch work: the external design's millimetres in inches.
    UseInches();
    ShowSelectedToolImages(Tooling);
    // The design stays in millimetres, so its 60 is divided by 25.4 before scaling, about 7.1
    // pixels instead of 180. The X shift is converted in the same way.
    EXPECT_EQ(Tools.Main.TurnToolHolder.Width, PixelSize(60 / 25.4 * 3));
    EXPECT_FLOAT_EQ(Tools.Current.TurnToolShift.X, 5 / 25.4f * 3);
}

// The turning tool's picture is cleared to a blank holder of the new size
// before the new tool's picture is loaded: a tool whose design has no
// picture shows a blank holder, not the picture of the tool before it.
TEST_F(CurrentToolTest, ATurningToolWithoutAPictureShowsNoneOfTheToolBefore) {
    UseLathe();
    Views.Record.Scale = 2;
    Views.Record.Zoom = 1.5f;
    SetRow(1, {"ROUGH", "0", "0", "0.8", "0", "120", "CHUCK", "60"});
    WriteLines("Turning Tools/ROUGH.dsg", TurningDesign("EXT TURN", "60", "20"));
    WritePicture("Turning Tools/ROUGH.bmp", 60, 20);
    ShowSelectedToolImages(Tooling);
    // Without a picture loaded at this point, the checks after the change of tool would prove
    // nothing.
    ASSERT_EQ(Tools.Main.TurnToolHolderPicture.Width(), 60);

    SetRow(1, {"BARE", "0", "0", "0.8", "0", "120", "CHUCK", "60"});
    WriteLines("Turning Tools/BARE.dsg", TurningDesign("EXT TURN", "40", "10"));
    ShowSelectedToolImages(Tooling);
    const PictureSlot& picture = Tools.Main.TurnToolHolderPicture;
    EXPECT_TRUE(picture.Path.empty());
    // The design's 40 by 10 at scale 2 and zoom 1.5: 120 by 30 pixels.
    EXPECT_EQ(picture.Width(), 120);
    EXPECT_EQ(picture.Height(), 30);
    // The pixel below can't be read from a null image, so the test stops here if the blank was not
    // made.
    ASSERT_FALSE(picture.Image.isNull());
    // The point is the middle of the 120 by 30 blank, where it must be white.
    EXPECT_EQ(picture.Image.pixel(60, 15), qRgb(255, 255, 255));
    EXPECT_EQ(Tools.Main.TurnToolHolder.Width, 120);
    EXPECT_EQ(Tools.Main.TurnToolHolder.Height, 30);
}

TEST_F(CurrentToolTest, InternalTurningToolIsSizedByTheTable) {
    UseLathe();
    SetRow(1, {"BORING", "0", "0", "6", "0", "120", "CHUCK", "60"});
    WriteLines("Turning Tools/BORING.dsg", TurningDesign("INT TURN", "40", "8", "0", "3"));
    ShowSelectedToolImages(Tooling);
    // Scaled: 2 × column 4 high, that times the design's proportion long.
    EXPECT_EQ(Tools.Main.TurnToolHolder.Height, 12);
    EXPECT_EQ(Tools.Main.TurnToolHolder.Width, 60);
    // Measured from the bar's far edge, at the table's scale.
    EXPECT_FLOAT_EQ(Tools.Current.TurnToolShift.Y, -(8.0f - 3.0f) / (8.0f / 12.0f));

    // The same name now holds a grooving design, which shows that the file is read again at each
    // showing. This time the design sets the table: 5 / 2 = 2.500 and 30 replace the old cells,
    // and the holder becomes 5 by 30.
    WriteLines("Turning Tools/BORING.dsg", TurningDesign("INT TURN GROOVE", "30", "5"));
    ShowSelectedToolImages(Tooling);
    EXPECT_EQ(Table().Cell(1, 5), "30");
    EXPECT_EQ(Table().Cell(1, 4), "   2.500");
    EXPECT_EQ(Tools.Main.TurnToolHolder.Height, 5);
    EXPECT_EQ(Tools.Main.TurnToolHolder.Width, 30);
}

TEST_F(CurrentToolTest, PanelModeMenus) {
    DncOnlyMenus(Around);
    // The whole list is compared, so the order counts too: the five entries are hidden before
    // Dnclink is shown.
    EXPECT_EQ(Around.Calls, (std::vector<std::string>{"hide Edit1", "hide Rs232Comms1", "hide CNClessons1",
                                                      "hide ControlType1", "hide Info2", "show Dnclink"}));
}

}  // namespace
}  // namespace trunovo::shared
