// The DXF export: the exact text of every entity kind, what is left out,
// the file saved through the dialog and read back by ezdxf, and a round
// trip through the import.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>

#include "design/entities/derived_values.h"
#include "design/entities/entity_constructors.h"
#include "design/exchange/dxf_messages.h"
#include "design/exchange/exchange_fixture.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::design {
namespace {

// Checks the DXF export at three depths: the list of lines built from the drawing, the file saved
// through the dialog, and the geometry that a reader gets back from it. The helpers put bare
// entities into the model by number, DxfFileLines turns them into text, with true for the whole
// drawing and false for the selected part, and ExportDXFClick adds the dialog, the messages and
// the writing. The last two tests close the circle, one through the program's own import into the
// same drawing, the other through ezdxf run as a separate process.
struct DxfExportTest : ExchangeFixture {
    // A bare entity of the type on the layer, with the points given.
    int AddEntity(int type, const char* layer) {
        const int n = Model.Entities.AddGeom();
        TGeom& g = Model.Geom(n);
        g.GeomType = static_cast<std::uint16_t>(type);
        g.Layer = layer;
        return n;
    }
    // Fills in the two ends and nothing derived from them. Points are made with it too, with start
    // and end the same.
    int Line(int type, const char* layer, float sx, float sy, float ex, float ey) {
        const int n = AddEntity(type, layer);
        TGeom& g = Model.Geom(n);
        g.StartX = sx, g.StartY = sy, g.EndX = ex, g.EndY = ey;
        return n;
    }
    // Leaves the angles and the start and end points unset. An arc needs its angles set by the
    // caller through the number returned.
    int Round(int type, const char* layer, float cx, float cy, float r) {
        const int n = AddEntity(type, layer);
        TGeom& g = Model.Geom(n);
        g.CentreX = cx, g.CentreY = cy, g.Radius = r;
        return n;
    }
};

// The head stops after a group code 0 and the tail starts with the value ENDSEC. So a body begins
// with an entity's name and ends with the code 0 that introduces whatever follows. The text is
// compared exactly, blanks included: the head's code is "  0", the later ones " 0".
const std::vector<std::string> kHead = {"  0", "SECTION", "  2", "ENTITIES", "  0"};
const std::vector<std::string> kTail = {"ENDSEC", " 0", "EOF"};

// An empty body gives the eight lines of an empty section, as the code 0 of the head then belongs
// to ENDSEC.
std::vector<std::string> Framed(std::vector<std::string> body) {
    std::vector<std::string> all = kHead;
    all.insert(all.end(), body.begin(), body.end());
    all.insert(all.end(), kTail.begin(), kTail.end());
    return all;
}

// The drawing is cleared first because the whole list is compared, so one entity more would fail
// it. A DXF arc runs anticlockwise from its first angle to its second. Clockwise from 5.5 down to
// 0.5 radians therefore covers the same curve as the written pair, 0.5 up to 5.5. The hidden and
// erased lines are of a kind that is written, so only their flags keep them out.
TEST_F(DxfExportTest, EachKindIsWrittenInItsLinesAndOtherKindsAreLeftOut) {
    Model.Entities.Clear();
    Line(geom_type::LinearTraverse, "PROFILE", 0, 0, 12.5, -3);
    Line(geom_type::FastTraverse, "RAPID", 1, 2, 3, 4);
    // Stored from 5.5 to 0.5 radians: written low to high, in degrees.
    const int arc = Round(geom_type::ClockwiseArc, "ARCS", 10, 20, 5);
    Model.Geom(arc).StartAngle = 5.5f;
    Model.Geom(arc).EndAngle = 0.5f;
    Round(geom_type::CircularPocket, "POCKETS", -7, 8, 6);
    Round(geom_type::Circle, "Circle 8.", 1, 1, 4);
    Line(geom_type::Point, "HOLE S", 3.25f, 4, 3.25f, 4);
    AddEntity(geom_type::Rectangle, "NO");
    AddEntity(geom_type::ActiveDatum, "NO");
    AddEntity(geom_type::BilletSquare, "NO");
    AddEntity(geom_type::LeadInLeft, "NO");
    Line(geom_type::LinearTraverse, "HIDDEN", 0, 0, 1, 1);
    Model.Geom(Model.EntityCount()).Hidden = 1;
    Line(geom_type::LinearTraverse, "ERASED", 0, 0, 1, 1);
    Model.Geom(Model.EntityCount()).Erased = 1;
    // 5.5 rad = 315.12678732195275 degrees, 0.5 rad = 28.64788975654116
    // degrees (180 / pi = 57.29577951308232): angles carry every digit, so
    // that the arc's ends stay on the lines they meet; coordinates the
    // decimals hold exactly are written with them.
    EXPECT_EQ(Dxf.DxfFileLines(true),
              Framed({"LINE",    " 8",  "PROFILE",   " 10", "   0.000", " 20", "   0.000", " 11", "  12.500",
                      " 21",     "  -3.000", " 0",    "LINE", " 8",       "RAPID",   " 10", "   1.000", " 20",
                      "   2.000", " 11", "   3.000", " 21", "   4.000", " 0",    "ARC",     " 8",  "ARCS",
                      " 10",     "  10.000", " 20",  "  20.000", " 40", "   5.000", " 50", "28.64788975654116", " 51",
                      "315.12678732195275", " 0",   "CIRCLE",  " 8",  "POCKETS", " 10",  "  -7.000", " 20", "   8.000",
                      " 40",     "   6.000", " 0",   "CIRCLE", " 8",     "Circle 8.", " 10", "   1.000", " 20",
                      "   1.000", " 40",  "   4.000", " 0",  "POINT",    " 8",   "HOLE S",  " 10", "   3.250",
                      " 20",     "   4.000", " 0"}));
}

TEST_F(DxfExportTest, ThePartExportWritesOnlyTheSelectedAndNeverTheHiddenOrErased) {
    Model.Entities.Clear();
    // After the clear these get the numbers 1 to 4, so Geom(2) is the line on layer B. A stays
    // unselected.
    for (const char* layer : {"A", "B", "C", "D"}) Line(geom_type::LinearTraverse, layer, 0, 0, 1, 0);
    Model.Geom(2).Selected = 1;
    Model.Geom(3).Selected = 1;
    Model.Geom(3).Hidden = 1;
    Model.Geom(4).Selected = 1;
    Model.Geom(4).Erased = 1;
    const std::vector<std::string> part = Dxf.DxfFileLines(false);
    EXPECT_EQ(part, Framed({"LINE", " 8", "B", " 10", "   0.000", " 20", "   0.000", " 11", "   1.000", " 21",
                            "   0.000", " 0"}));
    // Entities 3 and 4 are still selected here, but one is hidden and the other erased, so nothing
    // is left to write.
    Model.Geom(2).Selected = 0;
    EXPECT_EQ(Dxf.DxfFileLines(false), Framed({})) << "nothing selected: an empty section";
}

TEST_F(DxfExportTest, TheSaveDialogWritesTheFileWholeAndACancelWritesNothing) {
    AddTraverse(Model, {0, 0}, {10, 0});
    const std::string file = Dir.File("part");
    // No answer is queued yet, which stands for a cancelled dialog.
    Dxf.ExportDXFClick(true);
    EXPECT_TRUE(Dxf.DxfOutputList.empty());
    FileDialogs.Answers.push_back(services::FileDialogChoice{file, 1});
    Dxf.ExportDXFClick(true);
    const services::FileDialogRequest& asked = FileDialogs.Requests.back();
    EXPECT_EQ(asked.Kind, services::FileDialogKind::SaveDxf);
    EXPECT_EQ(asked.Filters[1].Mask, "*.*");
    const auto written = platform::ReadTextLines(file + ".dxf");
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->front(), "  0");
    EXPECT_EQ(written->back(), "EOF");
    // Index 5 is the first line after the five of the head.
    EXPECT_EQ(written->at(5), "LINE");
    EXPECT_TRUE(Dxf.DxfOutputList.empty());
    // A folder that cannot be written: reported, nothing left behind.
    FileDialogs.Answers.push_back(services::FileDialogChoice{Dir.File("no folder/part.dxf"), 1});
    // The folder does not exist, so the write fails. The path already ends in .dxf, and the
    // message shows that the extension is not added twice.
    Dxf.ExportDXFClick(true);
    EXPECT_FALSE(platform::FileExists(Dir.File("no folder/part.dxf")));
    ASSERT_FALSE(Messages.Texts.empty());
    EXPECT_EQ(Messages.Texts.back(), "The file cannot be read or written:  " + Dir.File("no folder/part.dxf"));
}

// The part is what is selected: with nothing selected that the format
// holds (nothing at all, or only a tool picture) it is said, no file is
// asked for and none is written. The whole drawing is written all the same.
TEST_F(DxfExportTest, APartOfNothingSelectedIsSaidAndWritesNoFile) {
    const std::size_t number = kMsgNothingSelectedToExport;
    // Makes sure the message number is a valid index; taking the larger size keeps a longer table
    // from being cut short.
    Table.RaduvaVoridova.resize(std::max<std::size_t>(Table.RaduvaVoridova.size(), number + 1));
    Table.RaduvaVoridova[number] = "Nothing selected";
    AddTraverse(Model, {0, 0}, {10, 0});
    AddToolBitmapItem(Model, 20, 20, 30, 30);
    const std::string file = Dir.File("part.dxf");
    for (const bool pictureSelected : {false, true}) {
        SCOPED_TRACE(pictureSelected ? "a tool picture selected" : "nothing selected");
        Model.Geom(Model.EntityCount()).Selected = pictureSelected;
        Messages.Texts.clear();
        FileDialogs.Requests.clear();
        // An answer is queued although none should be used. If the export did ask, it would get a
        // real path and write the file, and the checks below would show it. The unused answer is
        // cleared at the end of each round so that it cannot serve the next one.
        FileDialogs.Answers.push_back(services::FileDialogChoice{file, 1});
        Dxf.ExportDXFClick(false);
        EXPECT_EQ(Messages.Texts, std::vector<std::string>{"Nothing selected"});
        EXPECT_TRUE(FileDialogs.Requests.empty());
        EXPECT_FALSE(platform::FileExists(file));
        EXPECT_TRUE(Dxf.DxfOutputList.empty());
        FileDialogs.Answers.clear();
    }
    FileDialogs.Answers.push_back(services::FileDialogChoice{file, 1});
    Dxf.ExportDXFClick(true);
    EXPECT_TRUE(platform::FileExists(file));
}

TEST_F(DxfExportTest, AnExportedDrawingImportsBackAsTheSameGeometry) {
    Model.Entities.Clear();
    // The import takes nothing into a drawing without any entity, so the cleared drawing needs
    // something in it first. Datums are not exported, and their count is subtracted below.
    AddDatum(Model, 0, 0, 0, 0);
    const int datums = Model.EntityCount();
    Line(geom_type::LinearTraverse, "EDGE", 0, 0, 30, 0);
    Line(geom_type::FastTraverse, "RAPID", 30, 0, 30, 20);
    AddArcBy2Points(Model, {30, 20}, {10, 20});
    Model.Geom(Model.EntityCount()).Layer = "BOWS";
    // Taken before the arc is made: the number the next entity will get.
    const int clockwise = Model.EntityCount() + 1;
    Model.Modes.DrawTool = draw_tool::ClockwiseArc;
    AddArcBy2Points(Model, {10, 20}, {0, 0});
    Model.Geom(clockwise).Layer = "BOWS";
    Round(geom_type::CircularPocket, "POCKETS", 15, 10, 6);
    Round(geom_type::Circle, "DRILLS", 5, 5, 2);
    Line(geom_type::Point, "MARK", 7, 8, 7, 8);
    const int count = Model.EntityCount();
    // The helpers set only some fields, and the comparison below also reads the start and end of
    // circles, so these are worked out first. Arcs are skipped because AddArcBy2Points made them.
    for (int n = datums + 1; n <= count; ++n) {
        if (IsArcType(Model.Geom(n).GeomType)) continue;
        if (Model.Geom(n).GeomType == geom_type::Circle || Model.Geom(n).GeomType == geom_type::CircularPocket)
            UpdateCircleGeom(Model, n);
        else UpdateGeomDerived(Model, n);
    }
    Import(Dxf.DxfFileLines(true));
    // Written with three decimals: coordinates within 0.0005, and an angle
    // within 0.0005 degrees moves an end of a radius-20 arc by 0.0002.
    constexpr double kWritten = 1e-3;
    // The import appends to the same drawing. With seven exported entities, the copy of entity n
    // is n + 7. The copies lie on their originals and must still be added.
    ASSERT_EQ(Model.EntityCount(), 2 * count - datums);
    for (int n = datums + 1; n <= count; ++n) {
        SCOPED_TRACE(n);
        const TGeom& was = Model.Geom(n);
        const TGeom& back = Model.Geom(n + count - datums);
        EXPECT_EQ(back.Layer, was.Layer);
        const int type = was.GeomType;
        // The file has one LINE, one ARC and one CIRCLE kind, so the finer types do not survive: a
        // fast traverse returns as a linear one, a clockwise arc as anticlockwise and a pocket as
        // a circle.
        const int expected = type == geom_type::FastTraverse                                ? geom_type::LinearTraverse
                             : IsArcType(type)                                              ? geom_type::AnticlockwiseArc
                             : type == geom_type::CircularPocket                            ? geom_type::Circle
                                                                                            : type;
        EXPECT_EQ(back.GeomType, expected);
        if (type == geom_type::ClockwiseArc) {
            // The same arc walked the other way round.
            ExpectPoint(back.StartX, back.StartY, was.EndX, was.EndY, "start", kWritten);
            ExpectPoint(back.EndX, back.EndY, was.StartX, was.StartY, "end", kWritten);
        } else {
            ExpectPoint(back.StartX, back.StartY, was.StartX, was.StartY, "start", kWritten);
            ExpectPoint(back.EndX, back.EndY, was.EndX, was.EndY, "end", kWritten);
        }
        // Two arcs can share ends and radius and bulge to opposite sides; the middle tells them
        // apart.
        if (IsArcType(type)) ExpectPoint(back.MidX, back.MidY, was.MidX, was.MidY, "middle", kWritten);
        EXPECT_NEAR(back.Radius, was.Radius, kWritten);
    }
}

// Another program's reader takes the file: Debian's ezdxf (scripts/deps.sh
// installs it). Every value comes back as the drawing holds it, to 1e-6,
// also those the three decimals would have moved.
TEST_F(DxfExportTest, EzdxfReadsTheSameEntitiesLayersAndCoordinates) {
    if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    Model.Entities.Clear();
    Line(geom_type::LinearTraverse, "OUTER EDGE", 1.0f / 3.0f, -2.0f / 3.0f, 12.5f, 1234.5678f);
    const int arc = Round(geom_type::AnticlockwiseArc, "ARCS", 10.0001f, 20, 100.0f / 7.0f);
    Model.Geom(arc).StartAngle = 0.5f;
    Model.Geom(arc).EndAngle = 4.71238898f;
    Round(geom_type::CircularPocket, "POCKET", -7, 8.00004f, 6);
    Line(geom_type::Point, "HOLE", 3.25f, 0.1f, 3.25f, 0.1f);
    const std::string file = Dir.File("check.dxf");
    ASSERT_TRUE(platform::WriteTextLines(file, Dxf.DxfFileLines(true)));
    const std::string script = Dir.File("read.py");
    // Prints one line per entity as kind, layer and numbers. Python's repr gives enough digits to
    // restore a number exactly, so printing adds no error to the comparison.
    ASSERT_TRUE(platform::WriteTextLines(
        script, {"import sys, ezdxf",
                 "doc = ezdxf.readfile(sys.argv[1])",
                 "for e in doc.modelspace():",
                 "    d = e.dxf",
                 "    t = e.dxftype()",
                 "    if t == 'LINE': v = (d.start.x, d.start.y, d.end.x, d.end.y)",
                 "    elif t == 'ARC': v = (d.center.x, d.center.y, d.radius, d.start_angle, d.end_angle)",
                 "    elif t == 'CIRCLE': v = (d.center.x, d.center.y, d.radius)",
                 "    else: v = (d.location.x, d.location.y)",
                 "    print(t + '|' + d.layer + '|' + ' '.join(repr(x) for x in v))"}));
    const std::string out = Dir.File("read.txt");
    ASSERT_EQ(std::system(("/usr/bin/python3 '" + script + "' '" + file + "' > '" + out + "'").c_str()), 0);
    const std::vector<std::string> read = platform::ReadTextLines(out).value_or(std::vector<std::string>{});
    constexpr double kDegrees = 180.0 / 3.14159265358979323846;
    struct Expected {
        std::string Head;
        std::vector<double> Values;
    };
    // The expected values are the stored floats, not the decimals typed. 1234.5678f is held as
    // 1234.56774902, about 0.00005 away from 1234.5678, which is far more than the 1e-6 allowed.
    const Expected expected[] = {
        {"LINE|OUTER EDGE", {1.0f / 3.0f, -2.0f / 3.0f, 12.5f, 1234.5678f}},
        {"ARC|ARCS", {10.0001f, 20, 100.0f / 7.0f, 0.5 * kDegrees, double(4.71238898f) * kDegrees}},
        {"CIRCLE|POCKET", {-7, 8.00004f, 6}},
        {"POINT|HOLE", {3.25f, 0.1f}},
    };
    ASSERT_EQ(read.size(), std::size(expected)) << ::testing::PrintToString(read);
    for (std::size_t k = 0; k < read.size(); ++k) {
        SCOPED_TRACE(read[k]);
        // Splitting at the last bar keeps kind and layer together, as in LINE|OUTER EDGE, and
        // leaves only the numbers behind it.
        const std::size_t bar = read[k].rfind('|');
        EXPECT_EQ(read[k].substr(0, bar), expected[k].Head);
        std::istringstream numbers(read[k].substr(bar + 1));
        for (const double value : expected[k].Values) {
            double got = 0;
            ASSERT_TRUE(numbers >> got);
            EXPECT_NEAR(got, value, 1e-6);
        }
    }
}

}  // namespace
}  // namespace trunovo::design
