// Reading drawing files that are older, hand-edited or damaged: what loads,
// what is reported, and what the drawing keeps.
#include <gtest/gtest.h>

#include "design/files/drawing_files_fixture.h"

namespace trunovo::design {
namespace {

using Lines = std::vector<std::string>;

// A record of the given code and value lines.
Lines Record(const Lines& pairs) {
    // NEWGEOM opens the record and the pairs follow it, a code line and then its value line. The
    // count is not checked, so a test may also leave a pair unfinished.
    Lines record{"NEWGEOM"};
    record.insert(record.end(), pairs.begin(), pairs.end());
    return record;
}

// The parts follow each other with nothing between them, so the line a part starts on is one more
// than the lengths before it.
Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// After ENDOFGEOM the settings are known by their place alone: grid, snap, zoom, the two view
// offsets, program name, accuracy, gap check and CNC type. Adding or dropping one line shifts the
// meaning of all that follow.
const Lines kSettings = {"ENDOFGEOM", "10.0", "5.0", "  20.000", " 300.400", " -99.600",
                         "O1000",     "0.5",  "2",   "Fanuc 21i-M"};

class DrawingFileDamage : public DrawingFilesFixture {};

TEST_F(DrawingFileDamage, AFileWithoutMultipartAndSubroutineLinesLoadsItsToolPaths) {
    // Both settings get a value that the file would not give them, so the checks below can tell a
    // setting left alone from one read.
    Model.Settings.MultiParts = true;
    Model.Settings.Accuracy = "0.0001";
    const std::string path = WriteFile(
        "old.drf", Join({{"Outline", "Outline"}, Record({" 16", "0", " 3", " 2.5"}), Record({" 16", "3"}), kSettings,
                         {"NEWTOOLPATH", "Contour", "2", "1", "newtoolpath", "Finish", "USESUBROUTINE", "2"}}));
    ASSERT_TRUE(Files.ReadDrawingFile(path, 0, true));
    EXPECT_EQ(Model.EntityCount(), 2);
    EXPECT_EQ(Model.Geom(1).StartX, 2.5f);
    EXPECT_EQ(Model.ListOfLayers.Items, Lines{"Outline"});
    const DrawingSettings& s = Model.Settings;
    EXPECT_EQ(s.GridValue, "10.0");
    EXPECT_EQ(s.SnapValue, "5.0");
    // The view takes whole numbers, rounded to the nearest: 300.400 becomes 300 and -99.600
    // becomes -100, where cutting off the decimals would give -99.
    EXPECT_EQ(Model.View.ViewZoom, 20);
    EXPECT_EQ(Model.View.ViewOffsetX, 300);
    EXPECT_EQ(Model.View.ViewOffsetY, -100);
    EXPECT_EQ(s.ProgramName, "O1000");
    EXPECT_EQ(s.Accuracy, "0.0001");  // not read back
    EXPECT_EQ(s.GapCheck, "2");
    EXPECT_EQ(s.CNCtype, "Fanuc 21i-M");
    EXPECT_TRUE(s.MultiParts);  // no line: the check box stays
    // LastToolpath is an index from 0, so 1 means two toolpaths. The assertion stops the test
    // before it indexes a toolpath that did not load.
    ASSERT_EQ(Model.Paths.LastToolpath(), 1);
    EXPECT_EQ(Model.Paths.Toolpaths[0].Name, "Contour");
    EXPECT_EQ(Model.Paths.Toolpaths[0].Items.Lines, (Lines{"2", "1"}));
    EXPECT_EQ(Model.Paths.Toolpaths[0].UseSubroutine, 0);
    EXPECT_EQ(Model.Paths.Toolpaths[1].Items.Lines, Lines{"2"});
    EXPECT_EQ(Model.Paths.Toolpaths[1].UseSubroutine, 1);
    EXPECT_TRUE(Messages.Texts.empty());

    // With the line, the check box follows it.
    Lines withLine = Join({kSettings, {"NOTMULTIPART", "NewToolPath", "A", "DONOTUSESUBROUTINE", "1"}});
    // This file starts at ENDOFGEOM, without layers or records, so the read also shows that the
    // two entities and two toolpaths loaded above are replaced and not added to.
    ASSERT_TRUE(Files.ReadDrawingFile(WriteFile("new.drf", withLine), 0, true));
    EXPECT_FALSE(Model.Settings.MultiParts);
    EXPECT_EQ(Model.EntityCount(), 0);
    EXPECT_EQ(Model.Paths.ToolPathListBox.Items, Lines{"A"});
}

TEST_F(DrawingFileDamage, TextsAreCutFlagsNeedYesAndUnknownCodesArePassedOver) {
    const std::string longLayer(60, 'L');
    const std::string path = WriteFile(
        "values.drf", Record({" 15", longLayer, " 18", "yes", " 22", "YES", " 17", "GEOM", " 99", "anything",
                              "14", "12.6", " 24", "-1", " 16", "65535"}));
    // With the last argument false the records may simply stop at the end of the file. With true
    // the same file is damaged, as the case "no end of the records" below shows.
    ASSERT_TRUE(Files.ReadDrawingFile(path, 0, false));
    const TGeom& g = Model.Geom(1);
    EXPECT_EQ(g.Layer, std::string(50, 'L'));
    EXPECT_EQ(Model.ListOfLayers.Items, Lines{std::string(50, 'L')});
    EXPECT_EQ(g.Selected, 0);
    // Only the value "YES" in capitals sets a flag; "yes" and other words leave it at 0.
    EXPECT_EQ(g.Hidden, 1);
    EXPECT_EQ(g.Drawn, 0);
    // A colour written with decimals is rounded, 12.6 to 13, and not refused.
    EXPECT_EQ(g.Colour, 13);
    // The field has 16 bits, so the -1 in the file wraps round to 65535.
    EXPECT_EQ(g.OffsetSide, 65535);
    EXPECT_EQ(g.GeomType, 65535);
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(DrawingFileDamage, DuplicateLayerLinesLoadAsOneLayer) {
    ASSERT_TRUE(Files.ReadDrawingFile(WriteFile("layers.drf", {"Holes", "Outline", "Holes", "holes", "ENDOFGEOM"}),
                                      0, false));
    // Layer names are compared with their case, so "holes" stays beside "Holes". The first of two
    // equal names keeps its place.
    EXPECT_EQ(Model.ListOfLayers.Items, (Lines{"Holes", "Outline", "holes"}));
    EXPECT_EQ(Model.ListOfLayers.ItemIndex, 0);
}

TEST_F(DrawingFileDamage, APictureThatMovedIsLookedForInTheInstallation) {
    ToolFolders = {"\\Punch and Nibble\\", "\\Punch and Nibble", "\\Punch and Nibble Heads\\",
                   "\\Punch and Nibble Heads"};
    // The second record of each file asks for kept/here.BMP, which differs from this name only in
    // case.
    Dir.WriteBytes("kept/Here.bmp", "BM");
    // The folder expected depends on the item type, on the plane and on the control type: type 8
    // goes to Turning at plane 3 and to Milling at plane 0.
    struct Case {
        int Type;
        int Plane;
        bool Punch;
        std::string Expected;
    };
    const std::string i = Install;
    const Case cases[] = {
        {8, 3, false, i + "\\Material\\Turning\\Steel.bmp"},
        {13, 0, true, i + "\\Material\\Punch and Nibble\\Steel.bmp"},
        {8, 0, false, i + "\\Material\\Milling\\Steel.bmp"},
        {9, 3, false, i + "\\Turning Chucks\\Steel.bmp"},
        {9, 0, false, i + "\\Punch and Nibble Heads\\Steel.bmp"},
        {10, 0, false, i + "\\Turning Tools\\Steel.bmp"},
        {11, 3, false, i + "\\Turning Tools\\Steel.bmp"},
        {12, 0, false, i + "\\Punch and Nibble\\Steel.bmp"},
        {29, 0, true, i + "\\Punch and Nibble\\Steel.bmp"},
        // Not a picture item: kept as it was.
        {6, 0, false, "C:\\Gone\\Steel.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        Control.Checked = c.Punch ? shared::ControlType::CNCGravik : shared::ControlType::FanucMill1;
        // The picture file comes first here: it is settled at the end of
        // the record whatever the order.
        const std::string path = WriteFile(
            "moved.drf", Join({Record({" 62", "C:\\Gone\\Steel.bmp", " 16", std::to_string(c.Type), " 19",
                                       std::to_string(c.Plane)}),
                               Record({" 16", std::to_string(c.Type), " 62", Dir.File("kept/here.BMP")})}));
        ASSERT_TRUE(Files.ReadDrawingFile(path, 0, false));
        EXPECT_EQ(Model.Geom(1).BitmapFile, c.Expected);
        // A file that is there, in whatever case, stays.
        EXPECT_EQ(Model.Geom(2).BitmapFile, Dir.File("kept/here.BMP"));
    }
}

TEST_F(DrawingFileDamage, ADamagedRecordEndsTheReadWithOneMessageAndKeepsTheRecordsBefore) {
    struct Case {
        const char* Name;
        Lines Tail;
        int Line;  // 1-based line of the damage
        std::string Says;
    };
    // Lines 1-2 layers, 3-7 a whole record; the damaged record starts at 8.
    const Case cases[] = {
        {"cut short", {"NEWGEOM", " 3", "1.0", " 4"}, 12, "List index out of bounds (11)"},
        {"letter in a code line", {"NEWGEOM", " 3", "1.0", " 4x", "2.0"}, 11, "' 4x' is not a valid integer value"},
        {"whole number that is none", {"NEWGEOM", " 16", "2.5"}, 10, "'2.5' is not a valid integer value"},
        {"settings cut short", {"ENDOFGEOM", "10", "5"}, 11, "List index out of bounds (10)"},
        {"no end of the records", {}, 8, "List index out of bounds (7)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A failed read keeps what it had loaded, so messages, entities and toolpaths are emptied
        // to let the counts below speak for one case only.
        Messages.Texts.clear();
        Model.Entities.Clear();
        Model.Paths.Clear();
        const std::string path =
            WriteFile("damaged.drf", Join({{"BILLET", "Holes"}, Record({" 16", "0", " 3", "7.0"}), c.Tail}));
        EXPECT_FALSE(Files.ReadDrawingFile(path, 0, true));
        ASSERT_EQ(Messages.Texts.size(), 1u);
        EXPECT_EQ(Messages.Texts[0], path + ", line " + std::to_string(c.Line) + ": " + c.Says);
        // A record broken off half way is dropped whole, even when its first values were sound.
        EXPECT_EQ(Model.EntityCount(), 1);
        EXPECT_EQ(Model.Geom(1).StartX, 7);
        EXPECT_EQ(Model.ListOfLayers.Items, (Lines{"BILLET", "Holes"}));
    }
}

TEST_F(DrawingFileDamage, ARealThatIsNoNumberIsReportedAndReadingGoesOn) {
    const std::string path = WriteFile("real.drf", Join({Record({" 3", "ten", " 4", "4.5"}), Record({" 3", "1"})}));
    // A bad real costs only its own value, which stays 0, and the read still succeeds. A bad whole
    // number ends the read, as the test above shows.
    ASSERT_TRUE(Files.ReadDrawingFile(path, 0, false));
    EXPECT_EQ(Model.EntityCount(), 2);
    EXPECT_EQ(Model.Geom(1).StartX, 0);
    EXPECT_EQ(Model.Geom(1).StartY, 4.5f);
    ASSERT_EQ(Messages.Texts.size(), 1u);
    EXPECT_NE(Messages.Texts[0].find("ten"), std::string::npos);
}

TEST_F(DrawingFileDamage, AMissingFileAFolderAndAnOversizedFileChangeNothing) {
    const std::string path = WriteFile("three.drf", Join({{"BILLET"}, Record({" 3", "1"}), Record({" 3", "2"})}));
    ASSERT_TRUE(Files.ReadDrawingFile(path, 0, false));
    // Loading a file selects layer 0, so index 1 would be lost if one of the refused reads below
    // touched the list.
    Model.ListOfLayers = {{"BILLET", "Holes"}, 1};

    // A missing file is refused without a message, unlike the folder and the oversized file.
    EXPECT_FALSE(Files.ReadDrawingFile(Dir.File("nowhere.drf"), 0, true));
    EXPECT_TRUE(Messages.Texts.empty());
    // Writing a file inside it makes folder.drf a folder.
    Dir.WriteBytes("folder.drf/inside.txt", "x");
    EXPECT_FALSE(Files.ReadDrawingFile(Dir.File("folder.drf"), 0, true));
    // One byte over the limit is enough to be refused.
    Dir.WriteBytes("huge.drf", std::string(kMaxDrawingFileBytes + 1, '\n'));
    EXPECT_FALSE(Files.ReadDrawingFile(Dir.File("huge.drf"), 0, true));
    EXPECT_EQ(Messages.Texts, (Lines{"The file cannot be read or written:  " + Dir.File("folder.drf"),
                                     "The file cannot be read or written:  " + Dir.File("huge.drf")}));
    EXPECT_EQ(Model.EntityCount(), 2);
    EXPECT_EQ(Model.ListOfLayers.ItemIndex, 1);
}

TEST_F(DrawingFileDamage, ADrawingWithTooManyEntitiesStopsAtTheLimit) {
    // A bare NEWGEOM line already counts as an entity. The five beyond the limit give one message
    // between them, and the entities up to the limit stay.
    Lines lines(static_cast<std::size_t>(kMaxDrawingEntities) + 5, "NEWGEOM");
    EXPECT_FALSE(Files.ReadDrawingFile(WriteFile("many.drf", lines), 0, false));
    EXPECT_EQ(Model.EntityCount(), kMaxDrawingEntities);
    ASSERT_EQ(Messages.Texts.size(), 1u);
}

}  // namespace
}  // namespace trunovo::design
