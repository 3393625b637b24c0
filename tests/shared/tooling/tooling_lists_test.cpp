// The Select Tooling page: its lists and pictures, the double-clicks into
// the grid, and where the picture panels stand.
#include <gtest/gtest.h>

#include "shared/tooling/tooling_test_fixture.h"

namespace trunovo::shared {
namespace {

// SetPicture replaces only the image of a slot, not its path. A width or height of zero gives a
// null image, which is how the layout tests stand for an empty slot.
struct ToolingListsTest : ToolingFixture, ::testing::Test {
    SelectToolingPage& Page() { return Tools.Tooling; }
    void SetPicture(PictureSlot& slot, int width, int height) {
        slot.Image = width > 0 && height > 0 ? QImage(width, height, QImage::Format_RGB32) : QImage();
    }
};

TEST_F(ToolingListsTest, MillingListsAndTheFirstToolsPictures) {
    // The two suffixes differ in case, yet both designs are listed, in capitals and sorted. DRILL
    // therefore comes first, and its pictures and three design lines are loaded without a click.
    WriteLines("Milling Tools/ENDMILL.dsg", {"DESIGN SIZE MM CUTTER DESIGN"});
    WriteLines("Milling Tools/drill.Dsg", {"DESIGN SIZE MM CUTTER DESIGN", "LENGTH", "4"});
    for (const char* frame : {"drill1.bmp", "DRILL2.bmp", "DRILL3.bmp"}) WritePicture(std::string("Milling Tools/") + frame, 20, 60);
    WritePicture("Milling Chucks/ER25.bmp", 40, 50);
    WritePicture("Milling Chucks/ER32.bmp", 44, 50);
    // Only pictures make chuck entries, so this file must not appear in the list.
    Dir.WriteBytes("Milling Chucks/notes.txt", "");
    Pages.LoadToolingLists();
    EXPECT_EQ(Page().BitMapList, (std::vector<std::string>{"DRILL", "ENDMILL"}));
    EXPECT_EQ(Page().ChuckList, (std::vector<std::string>{"ER25", "ER32"}));
    EXPECT_EQ(Page().Image1.Height(), 60);
    EXPECT_EQ(Page().Image3.Height(), 60);
    EXPECT_EQ(Page().Image5.Width(), 40);
    EXPECT_EQ(Tools.ToolDesignLines.size(), 3u);
    // Tall pictures stand side by side.
    EXPECT_EQ(Page().Panel4.Left, Page().Panel3.Right() + 10);

    Pages.ChuckListClick("ER32");
    EXPECT_EQ(Page().Image5.Width(), 44);
    // On a mill a chuck without a picture leaves the previous one standing and shows no message.
    Pages.ChuckListClick("MISSING");
    EXPECT_EQ(Page().Image5.Width(), 44);
    EXPECT_TRUE(Shown.Texts.empty());
}

TEST_F(ToolingListsTest, DoubleClicksNameTheSelectedRow) {
    // Only the row of the selection matters. The selected column is 3, but the tool name goes to
    // column 1 and the chuck to column 7, both in capitals.
    Pages.ToolGRidSelectCell(6, 3);
    Pages.BitmapListDblClick("endmill");
    Pages.ChuckListDblClick("er32");
    EXPECT_EQ(Table().Cell(6, 1), "ENDMILL");
    EXPECT_EQ(Table().Cell(6, 7), "ER32");
    // Row 0 holds the column headings, so a double-click must not write a name there.
    Pages.ToolGRidSelectCell(0, 1);
    Pages.BitmapListDblClick("caption");
    EXPECT_EQ(Table().Cell(0, 1), "");
}

TEST_F(ToolingListsTest, LatheChuckPicturesAreReportedWhenMissing) {
    UseLathe();
    WriteLines("Turning Tools/BORING.dsg", {"DESIGN SIZE MM INT TURN", "LENGTH", "40", "WIDTH", "8"});
    // A turning tool has one picture without a number, where a milling tool has frames 1 to 3.
    WritePicture("Turning Tools/BORING.bmp", 80, 16);
    WritePicture("Turning Chucks/CHUCK1.bmp", 30, 60);
    WritePicture("Turning Chucks/CHUCK2.bmp", 30, 60);
    Pages.LoadToolingLists();
    EXPECT_EQ(Page().BitMapList, (std::vector<std::string>{"BORING"}));
    EXPECT_EQ(Page().ChuckList, (std::vector<std::string>{"CHUCK1", "CHUCK2"}));
    EXPECT_EQ(Page().Image1.Width(), 80);
    EXPECT_EQ(Tools.ToolDesignLines.size(), 5u);

    Pages.ChuckListClick("CHUCK2");
    EXPECT_EQ(Page().Image2.Path, Page().Image5.Path);
    EXPECT_EQ(Page().Image3.Width(), 30);
    EXPECT_TRUE(Shown.Texts.empty());
    Pages.ChuckListClick("GONE");
    // One click loads the chuck picture into several slots, and each failed load reports the path,
    // so the same text appears three times.
    EXPECT_EQ(Shown.Texts, std::vector<std::string>(3, Dir.File("Turning Chucks/GONE.bmp")));
}

TEST_F(ToolingListsTest, StackedPicturesRoundHalfToEven) {
    // Panels 64 high, so that the widths come out as exact halves.
    Page().BitMapListBox = {8, 0, 110, 100};
    // The two lists are 100 + 112 = 212 high; less two gaps of 10, a third is 64, and the panels
    // start at 0, 74 and 148. Each width keeps the picture's proportions: 64 * 129 / 128 = 64.5
    // goes to 64, while 65.5 goes to 66.
    Page().ChuckListBox = {8, 100, 110, 112};
    const struct {
        int width, height, expected;
    } cases[] = {{129, 128, 64}, {131, 128, 66}, {256, 128, 128}, {100, 30, 213}};
    for (const auto& c : cases) {
        SetPicture(Page().Image1, c.width, c.height);
        Pages.LayoutToolingPictures();
        EXPECT_EQ(Page().Panel3, (PixelBox{126, 0, c.expected, 64})) << c.width << "x" << c.height;
        EXPECT_EQ(Page().Panel4, (PixelBox{126, 74, c.expected, 64}));
        EXPECT_EQ(Page().Panel5, (PixelBox{126, 148, c.expected, 64}));
    }
}

TEST_F(ToolingListsTest, SideBySidePicturesDivideTowardZero) {
    SetPicture(Page().Image1, 30, 100);
    Pages.LayoutToolingPictures();
    // (400 - 126 - 30) / 3 = 81.3
    EXPECT_EQ(Page().Panel3, (PixelBox{126, 24, 81, 240}));
    // Each panel starts 10 beyond the end of the one before: 126 + 81 + 10 = 217, then 308.
    EXPECT_EQ(Page().Panel4, (PixelBox{217, 24, 81, 240}));
    EXPECT_EQ(Page().Panel5, (PixelBox{308, 24, 81, 240}));

    // An empty picture is not wider than high; a chuck panel left of the
    // pictures gives negative widths, cut toward zero: -56 / 3 = -18.
    SetPicture(Page().Image1, 0, 0);
    Page().Panel7.Left = 100;
    Pages.LayoutToolingPictures();
    EXPECT_EQ(Page().Panel3.Width, -18);
    EXPECT_EQ(Page().Panel4.Left, 126 - 18 + 10);
}

TEST_F(ToolingListsTest, LibraryPictureLayout) {
    ToolLibraryWindowState& w = Tools.Library;
    w.ToolLibraryListBox = {6, 24, 220, 128};
    // The panel starts 4 below the list, at 24 + 128 + 4 = 156. The narrow pictures are halved to
    // fit a height of 128, and their widths show rounding to even: 0.5 gives 0 and 1.5 gives 2.
    // The first is enlarged by 1.25 on both sides.
    const struct {
        int width, height;
        PixelBox expected;
    } cases[] = {
        {100, 40, {6, 156, 125, 50}},
        {1, 256, {6, 156, 0, 128}},
        {3, 256, {6, 156, 2, 128}},
    };
    for (const auto& c : cases) {
        SetPicture(w.Image4, c.width, c.height);
        Pages.LayoutToolPicture();
        EXPECT_EQ(w.Panel6, c.expected) << c.width << "x" << c.height;
    }
    const PixelBox before = w.Panel6;
    // Without a picture there are no proportions to work from, so the panel keeps its last place.
    SetPicture(w.Image4, 0, 0);
    Pages.LayoutToolPicture();
    EXPECT_EQ(w.Panel6, before);
}

TEST_F(ToolingListsTest, GroovePanelsByToolKind) {
    UseLathe();
    Around.ToolRow = 2;
    // On a lathe column 4 is the nose radius. For an external tool it follows the sampled profile
    // width, but a width of zero means nothing was sampled and must not erase the typed value.
    Table().SetCell(2, 4, "   0.400");
    Tools.ExternalTurningTool = true;
    Pages.ShowToolGroovePanels();
    EXPECT_EQ(Page().Panel3, (PixelBox{128, 24, 100, 240}));
    // No profile sampled yet: the table keeps its value.
    EXPECT_EQ(Table().Cell(2, 4), "   0.400");
    Views.Record.ProfileWidth = 2.5f;
    Pages.ShowToolGroovePanels();
    EXPECT_EQ(Table().Cell(2, 4), "   2.500");

    Tools.ExternalTurningTool = false;
    // A width unlike the one in the table shows that an internal tool does not copy it: the cell
    // stays at 2.500.
    Views.Record.ProfileWidth = 9;
    Pages.ShowToolGroovePanels();
    // On its side: the chuck panel's width high, its height wide.
    EXPECT_EQ(Page().Panel3, (PixelBox{128, 353 / 2 - 100, 240, 100}));
    EXPECT_EQ(Table().Cell(2, 4), "   2.500");
}

}  // namespace
}  // namespace trunovo::shared
