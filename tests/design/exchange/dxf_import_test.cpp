// The DXF import: the scan's line-pair rules, each entity reader, the
// circle layers' tools, the view fit, and the menu command on files that
// another drawing program wrote (R12 and R2000).
#include <gtest/gtest.h>

#include "design/exchange/exchange_fixture.h"
#include "design/model/model_operations.h"
#include "platform/text_file.h"
#include "shared/text/number_parse.h"

namespace trunovo::design {
namespace {

using DxfImportTest = ExchangeFixture;

TEST_F(DxfImportTest, ALineIsDroppedOnlyWhenShortInBothAxesAndTheArcBeforeItIsLeftAlone) {
    // Accuracy 0.0001: a line 0.00005 long each way is a dot; 0.5 in one
    // axis is a line.
    Import(Section({"ARC", " 8", "A", " 10", "0", " 20", "0", " 40", "10", " 50", "0", " 51", "90", " 0",
                    "LINE", " 8", "DOT", " 10", "1", " 20", "1", " 11", "1.00005", " 21", "1.00005", " 0",
                    "LINE", " 8", "X", " 10", "1", " 20", "1", " 11", "1.5", " 21", "1.00005", " 0",
                    "LINE", " 8", "Y", " 10", "1", " 20", "1", " 11", "1.00005", " 21", "1.5", " 0"}));
    ASSERT_EQ(Imported(), 3);
    EXPECT_EQ(New(1).GeomType, geom_type::AnticlockwiseArc);
    // The dropped dot did not recompute the arc as a line: it still runs
    // from 0 to 90 degrees with its middle at 45.
    EXPECT_NEAR(New(1).StartAngle, 0, 1e-5);
    EXPECT_NEAR(New(1).EndAngle, 1.5707964f, 1e-5);
    ExpectPoint(New(1).MidX, New(1).MidY, 7.0710678f, 7.0710678f, "arc middle");
    EXPECT_EQ(New(2).Layer, "X");
    EXPECT_EQ(New(3).Layer, "Y");
    ExpectPoint(New(3).MidX, New(3).MidY, 1.000025f, 1.25f, "line middle");
}

TEST_F(DxfImportTest, APolylineGivesOneSegmentPerVertexAfterTheFirstWithoutClosingOrBulges) {
    Import(Section({"POLYLINE", " 8", "P", " 66", "1", " 10", "0", " 20", "0", " 70", "1", " 0",
                    "VERTEX", " 8", "P", " 10", "-100", " 20", "0", " 0",
                    "VERTEX", " 8", "P", " 10", "10", " 20", "0", " 42", "1", " 0",
                    "VERTEX", " 8", "P", " 10", "10", " 20", "200", " 0",
                    "SEQEND", " 8", "P", " 0"}));
    ASSERT_EQ(Imported(), 2);
    for (int k : {1, 2}) {
        EXPECT_EQ(New(k).GeomType, geom_type::LinearTraverse);
        EXPECT_EQ(New(k).TypeName, "Linear Traverse");
        EXPECT_EQ(New(k).Colour, 16711680);
        EXPECT_EQ(New(k).Layer, "P");
    }
    ExpectPoint(New(1).StartX, New(1).StartY, -100, 0, "first start");
    ExpectPoint(New(1).EndX, New(1).EndY, 10, 0, "first end");
    ExpectPoint(New(2).StartX, New(2).StartY, 10, 0, "second start");
    ExpectPoint(New(2).EndX, New(2).EndY, 10, 200, "second end");
    // A segment widens the extents by its start only.
    EXPECT_EQ(Model.Extents.MinX, -100);
    EXPECT_EQ(Model.Extents.MaxY, 150);
}

TEST_F(DxfImportTest, ACircleIsNamedByItsRadiusAndTheMachineAndAShortLayerByItsDiameter) {
    struct Case {
        const char* Radius;
        const char* Layer;
        bool Punch;
        const char* TypeName;
        const char* NewLayer;
    };
    const Case cases[] = {
        {"4", "0", false, "Point", "Circle 8."},
        {"6", "HOLES", false, "Circular Pocket", "HOLES"},
        {"6", "HOLES", true, "Point", "HOLES"},
        {"5", "AB", false, "Circular Pocket", "Circle 10."},
        {"2.25", "", false, "Point", "Circle 4.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Radius) + " on \"" + c.Layer + "\"");
        if (c.Punch) Punch();
        else Milling();
        Base = Model.EntityCount();
        Import(Section({"CIRCLE", " 8", c.Layer, " 10", "20", " 20", "-5", " 40", c.Radius, " 0"}));
        ASSERT_EQ(Imported(), 1);
        const TGeom& g = New(1);
        EXPECT_EQ(g.GeomType, geom_type::Circle);
        EXPECT_EQ(g.TypeName, c.TypeName);
        EXPECT_EQ(g.Layer, c.NewLayer);
        EXPECT_EQ(g.Colour, 255);
        EXPECT_GE(Model.ListOfLayers.IndexOf(c.NewLayer), 0);
        ExpectPoint(g.CentreX, g.CentreY, 20, -5, "centre");
        EXPECT_EQ(g.StartX, g.EndX);
        EXPECT_NEAR(std::hypot(g.StartX - 20, g.StartY + 5), shared::TextToFloat(c.Radius, Messages), 1e-4);
    }
}

TEST_F(DxfImportTest, EveryLayerUsesUpAToolNumberAndCircleLayersTakeTheirs) {
    struct Case {
        const char* ExistingTool;
        const char* CircleTool;
    };
    // BILLET, UNNAMED, then the circle layer: the third number from the
    // next free one. A tool text that is no whole number counts as 0.
    const Case cases[] = {{"1", "3"}, {"7", "10"}, {"2.5", "3"}, {"T9", "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ExistingTool);
        Files.ResetDrawing();
        EnsureLayer(Model, "UNNAMED");
        for (int n = 1; n <= Model.EntityCount(); ++n) Model.Geom(n).ToolNumber = c.ExistingTool;
        Base = Model.EntityCount();
        Import(Section({"CIRCLE", " 8", "Big circles", " 10", "0", " 20", "0", " 40", "8", " 0",
                        "LINE", " 10", "0", " 20", "0", " 11", "5", " 21", "0", " 0",
                        "CIRCLE", " 8", "HOLES", " 10", "0", " 20", "0", " 40", "8", " 0"}));
        ASSERT_EQ(Imported(), 3);
        EXPECT_EQ(New(1).ToolNumber, c.CircleTool);
        // Not on a circle layer: the cutting data's tool.
        EXPECT_EQ(New(2).Layer, "UNNAMED");
        EXPECT_EQ(New(2).ToolNumber, "1");
        EXPECT_EQ(New(3).ToolNumber, "1");
    }
}

TEST_F(DxfImportTest, ArcAnglesAreReadInDegreesAndTheArcRunsAnticlockwiseFromTheFirst) {
    Import(Section({"ARC", " 8", "ARCS", " 10", "5", " 20", "5", " 40", "10", " 50", "270", " 51", "90", " 0"}));
    ASSERT_EQ(Imported(), 1);
    const TGeom& g = New(1);
    EXPECT_EQ(g.GeomType, geom_type::AnticlockwiseArc);
    EXPECT_EQ(g.TypeName, "Anti Clockwise Arc");
    EXPECT_EQ(g.Colour, 255);
    ExpectPoint(g.StartX, g.StartY, 5, -5, "start at 270 degrees");
    ExpectPoint(g.EndX, g.EndY, 5, 15, "end at 90 degrees");
    // Through 0 degrees, not through 180.
    ExpectPoint(g.MidX, g.MidY, 15, 5, "middle at 0 degrees");
    EXPECT_NEAR(g.Radius, 10, 1e-5);
}

TEST_F(DxfImportTest, CodesMayCarryBlanksButNamesAreComparedWhole) {
    Import(Section({"LINE", "  8", "A", "10", "0", "   20 ", "0", " 1 1", "7", "21", "3", "0",
                    " LINE", " 8", "B", " 10", "0", " 20", "0", " 11", "9", " 21", "9", " 0",
                    "line", " 8", "C", " 10", "0", " 20", "0", " 11", "9", " 21", "9", " 0",
                    "POINT", "   8", "D", "  10", "2", "  20", "3", "  0"}));
    ASSERT_EQ(Imported(), 2);
    EXPECT_EQ(New(1).Layer, "A");
    ExpectPoint(New(1).EndX, New(1).EndY, 7, 3, "line end");
    EXPECT_EQ(New(2).GeomType, geom_type::Point);
    EXPECT_EQ(New(2).Layer, "D");
    ExpectPoint(New(2).EndX, New(2).EndY, 2, 3, "point end is its start");
}

TEST_F(DxfImportTest, OnlyEntitiesAfterTheEntitiesLineAreReadWhicheverSectionTheyAreIn) {
    Import({"  0", "SECTION", "  2", "BLOCKS", "  0", "LINE", "  8", "BLOCK", " 10", "0", " 20", "0", " 11", "9",
            " 21", "9", "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES", "  0", "LINE", "  8", "MAIN", " 10",
            "0", " 20", "0", " 11", "9", " 21", "9", "  0", "ENDSEC", "  0", "SECTION", "  2", "OBJECTS", "  0",
            "POINT", "  8", "LATE", " 10", "1", " 20", "1", "  0", "ENDSEC", "  0", "EOF"});
    ASSERT_EQ(Imported(), 2);
    EXPECT_EQ(New(1).Layer, "MAIN");
    EXPECT_EQ(New(2).Layer, "LATE");
    EXPECT_LT(Model.ListOfLayers.IndexOf("BLOCK"), 0);
}

// A damaged file is refused whole, in one message that says what was wrong
// and where: nothing half-read is added, and the layers, extents and view
// stay as they were. (The first fault is the one named.)
TEST_F(DxfImportTest, ADamagedFileIsRefusedInOneMessageAndLeavesTheDrawingAsItWas) {
    const std::vector<std::string> head = {"  0", "SECTION", "  2", "ENTITIES"};
    const auto file = [&](std::initializer_list<std::string> tail) {
        std::vector<std::string> lines = head;
        lines.insert(lines.end(), tail);
        return lines;
    };
    struct Case {
        const char* Name;
        std::vector<std::string> Lines;
        std::string Message;
    };
    const Case cases[] = {
        {"cut after 0 / LINE / 5", file({"  0", "LINE", "  5"}), "Not imported: a code without its value at line 7"},
        {"cut inside a line", file({"  0", "LINE", "  8", "CUT", " 10", "5", " 20", "6"}),
         "Not imported: cut off; it starts at line 6 (LINE)"},
        {"no ENDSEC", file({"  0", "POINT", " 10", "1", " 20", "2", "  0", "EOF"}),
         "Not imported: cut off; it starts at line 4 (ENTITIES)"},
        {"three bad numbers",
         Section({"LINE", " 10", "1x", " 20", "0", " 11", "y", " 21", "5", " 0", "POINT", " 10", "z", " 20", "1",
                  " 0"}),
         "Not imported: no number at line 8 (1x)"},
        {"a code that is no number", file({"  0", "LINE", "abc", "1", "  0", "ENDSEC"}),
         "Not imported: a code that is no number at line 7"},
        {"1e308", Section({"LINE", " 10", "0", " 20", "0", " 11", "1e308", " 21", "5", " 0"}),
         "Not imported: too large at line 12 (1e308)"},
        {"binary DXF", {"AutoCAD Binary DXF", std::string("\x1a\0\x00\x02", 4)}, "Not imported: a binary file"},
        {"random bytes", {std::string("\x7f\x45\x00\xff\x13", 5), "\x01\x02"}, "Not imported: a binary file"},
    };
    EnsureLayer(Model, "KEEP");
    Model.View.ViewZoom = 7;
    const int before = Model.EntityCount();
    const auto layers = Model.ListOfLayers.Items;
    const DrawingExtents extents = Model.Extents;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Messages.Texts.clear();
        Dxf.DesignWorkList = c.Lines;
        EXPECT_FALSE(Dxf.ReScaleDxfClick());
        EXPECT_EQ(Messages.Texts, std::vector<std::string>{c.Message});
        EXPECT_EQ(Model.EntityCount(), before);
        EXPECT_EQ(Model.ListOfLayers.Items, layers);
        EXPECT_EQ(Model.Extents.MinX, extents.MinX);
        EXPECT_EQ(Model.Extents.MaxY, extents.MaxY);
        EXPECT_EQ(Model.View.ViewZoom, 7);
    }
}

// Values are only values: a text reading "ARC", a layer named "POINT" or
// "LINE", a block name "CIRCLE" start nothing. Only the LINE is read.
TEST_F(DxfImportTest, AValueThatSpellsAKindsNameStartsNoEntity) {
    Import(Section({"TEXT", "  8", "LINE", " 10", "5", " 20", "5", " 40", "2.5", "  1", "ARC", " 0",
                    "LWPOLYLINE", "  8", "POINT", " 90", "2", " 10", "0", " 20", "50", " 10", "10", " 20", "50", " 0",
                    "INSERT", "  8", "0", "  2", "CIRCLE", " 10", "0", " 20", "0", " 0",
                    "LINE", "  8", "VERTEX", " 10", "0", " 20", "0", " 11", "3", " 21", "4", " 0"}));
    ASSERT_EQ(Imported(), 1);
    EXPECT_EQ(New(1).GeomType, geom_type::LinearTraverse);
    EXPECT_EQ(New(1).Layer, "VERTEX");
    ExpectPoint(New(1).EndX, New(1).EndY, 3, 4, "line end");
    EXPECT_LT(Model.ListOfLayers.IndexOf("POINT"), 0);
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"Left out: INSERT 1, LWPOLYLINE 1, TEXT 1."});
}

// After an import one message lists what it did not read, kind by kind
// (closing segments and bulges of polylines too), and a unit header that
// differs from the drawing's: inches in a metric drawing, millimetres in an
// inch one. Agreeing units and a file that reads everything say nothing.
TEST_F(DxfImportTest, OneMessageListsWhatWasLeftAndUnitsThatDiffer) {
    const auto header = [](const char* variable, const char* value) {
        return std::vector<std::string>{"  0", "SECTION", "  2", "HEADER", "  9", variable, " 70", value,
                                        "  0", "ENDSEC"};
    };
    const auto with = [](std::vector<std::string> first, const std::vector<std::string>& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    const std::vector<std::string> line = Section({"LINE", " 10", "0", " 20", "0", " 11", "2", " 21", "0", " 0"});
    struct Case {
        const char* Name;
        bool Metric;
        std::vector<std::string> Lines;
        std::vector<std::string> Message;
    };
    const Case cases[] = {
        {"inches into millimetres", true, with(header("$INSUNITS", "1"), line),
         {"Other units: $INSUNITS 1 (inches)"}},
        {"imperial into millimetres", true, with(header("$MEASUREMENT", "0"), line),
         {"Other units: $MEASUREMENT 0 (imperial)"}},
        {"millimetres into inches", false, with(header("$INSUNITS", "4"), line),
         {"Other units: $INSUNITS 4 (millimetres)"}},
        {"metres into millimetres", true, with(header("$INSUNITS", "6"), line),
         {"Other units: $INSUNITS 6 (metres)"}},
        {"millimetres into millimetres", true, with(header("$INSUNITS", "4"), line), {}},
        {"unitless, metric", true, with(header("$INSUNITS", "0"), line), {}},
        {"no header", false, line, {}},
        {"polyline parts and kinds",
         true,
         with(header("$INSUNITS", "1"),
              Section({"POLYLINE", " 70", "1", " 0", "VERTEX", " 10", "0", " 20", "0", " 42", "0.5", " 0", "VERTEX",
                       " 10", "5", " 20", "0", " 0", "VERTEX", " 10", "5", " 20", "5", " 42", "0", " 0", "SEQEND",
                       " 0", "SPLINE", " 0", "ELLIPSE", " 0", "SPLINE", " 0"})),
         {"Left out: ELLIPSE 1, SPLINE 2, closing segment 1, bulge 1. Other units: $INSUNITS 1 (inches)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Config.MetricUnits = c.Metric ? 1 : 0;
        Messages.Texts.clear();
        Base = Model.EntityCount();
        Import(c.Lines);
        EXPECT_GE(Imported(), 1);
        EXPECT_EQ(Messages.Texts, c.Message);
    }
}

TEST_F(DxfImportTest, TheViewIsFittedToTheWidenedExtentsEvenWithoutEntities) {
    // The window's drawing area is 900 × 400; the extents start at
    // (-50, -50)–(250, 150): 0.75 × min(900/300, 400/200) = 1.5.
    Model.View.ViewZoom = 7;
    Import({"  0", "SECTION", "  2", "HEADER", "  0", "ENDSEC", "  0", "EOF"});
    EXPECT_EQ(Imported(), 0);
    EXPECT_FLOAT_EQ(Model.View.ViewZoom, 1.5f);
    // (-150, -50)–(250, 350): 0.75 × min(900/400, 400/400) = 0.75.
    Import(Section({"LINE", " 10", "-150", " 20", "0", " 11", "0", " 21", "350", " 0"}));
    EXPECT_FLOAT_EQ(Model.View.ViewZoom, 0.75f);
    // The extents are never narrowed again.
    Import(Section({"LINE", " 10", "0", " 20", "0", " 11", "1", " 21", "1", " 0"}));
    EXPECT_FLOAT_EQ(Model.View.ViewZoom, 0.75f);
}

TEST_F(DxfImportTest, ADrawingWithoutAnyEntityTakesNothing) {
    Model.Entities.Clear();
    Model.View.ViewZoom = 7;
    Import(Section({"LINE", " 10", "0", " 20", "0", " 11", "5", " 21", "5", " 0"}));
    EXPECT_EQ(Model.EntityCount(), 0);
    EXPECT_EQ(Model.View.ViewZoom, 7);
}

TEST_F(DxfImportTest, NewEntitiesCarryTheCuttingData) {
    Cutting.ToolNumberEdit = "12345678901234";
    Cutting.FeedRateEdit = "250";
    Cutting.FeedRateZEdit = "80";
    Cutting.CutDepthEdit = "1.5";
    Cutting.SpindleSpeedEdit = "3000";
    Import(Section({"POINT", " 10", "1", " 20", "4", " 0"}));
    ASSERT_EQ(Imported(), 1);
    const TGeom& g = New(1);
    EXPECT_EQ(g.ToolNumber, "1234567890");
    EXPECT_EQ(g.FeedXY, 250);
    EXPECT_EQ(g.FeedZ, 80);
    EXPECT_EQ(g.CutDepth, 1.5f);
    EXPECT_EQ(g.SpindleText, "3000");
    EXPECT_EQ(g.Layer, "UNNAMED");
    EXPECT_EQ(g.PositionCode, 7);
    EXPECT_EQ(g.RoleTag, -1);
    EXPECT_EQ(g.Drawn, 1);
    EXPECT_EQ(g.Plane, Model.CurrentPlane);
    EXPECT_EQ(g.StartY, 4);
    EXPECT_TRUE(Messages.Texts.empty());
}

// The menu command on files another drawing program wrote: the same
// geometry in two versions of the format.
TEST_F(DxfImportTest, TheMenuCommandImportsFilesOfOtherProgramsAndRepaints) {
    // What each file holds beyond the geometry read: its closed polyline's
    // closing segment, the text "ARC" on the layer "LINE" and the block
    // insert; R2000 also a lightweight polyline on the layer "POINT", an
    // ellipse and a spline.
    const std::pair<const char*, const char*> files[] = {
        {"drawing_r12.dxf", "Left out: INSERT 1, TEXT 1, closing segment 1."},
        {"drawing_r2000.dxf", "Left out: ELLIPSE 1, INSERT 1, LWPOLYLINE 1, SPLINE 1, TEXT 1, closing segment 1."}};
    for (const auto& [name, report] : files) {
        SCOPED_TRACE(name);
        Messages.Texts.clear();
        Files.ResetDrawing();
        Base = Model.EntityCount();
        const int redraws = View.Redraws;
        FileDialogs.Answers.push_back(
            services::FileDialogChoice{std::string(TRUNOVO_TEST_DATA) + "/design/cases/dxf/" + name, 1});
        Dxf.ImportDXFFileClick();
        const services::FileDialogRequest& asked = FileDialogs.Requests.back();
        EXPECT_EQ(asked.Kind, services::FileDialogKind::OpenDxf);
        ASSERT_EQ(asked.Filters.size(), 2u);
        EXPECT_EQ(asked.Filters[0].Mask, "*.dxf");
        ASSERT_EQ(Imported(), 8);
        // Two lines, the arc, two circles, the point, two polyline
        // segments; the block's line and the text are not read.
        const int types[] = {0, 0, 3, 16, 16, 6, 0, 0};
        const char* layers[] = {"OUTLINE", "OUTLINE", "OUTLINE", "Circle 6.", "HOLES", "MARKS", "SLOT", "SLOT"};
        for (int k = 1; k <= 8; ++k) {
            EXPECT_EQ(New(k).GeomType, types[k - 1]) << k;
            EXPECT_EQ(New(k).Layer, layers[k - 1]) << k;
        }
        ExpectPoint(New(2).EndX, New(2).EndY, 40, 30, "second line's end");
        ExpectPoint(New(3).StartX, New(3).StartY, 40, 30, "arc start at 0 degrees");
        ExpectPoint(New(3).MidX, New(3).MidY, 20, 50, "arc middle at 90 degrees");
        EXPECT_EQ(New(4).TypeName, "Point");
        EXPECT_EQ(New(5).TypeName, "Circular Pocket");
        ExpectPoint(New(8).StartX, New(8).StartY, 40, -10, "last segment");
        ExpectPoint(New(8).EndX, New(8).EndY, 40, -20, "last segment");
        // BILLET 1, OUTLINE 2, "0" 3, "Circle 6." 4.
        EXPECT_EQ(Model.ListOfLayers.Items,
                  (std::vector<std::string>{"BILLET", "OUTLINE", "0", "Circle 6.", "HOLES", "MARKS", "SLOT"}));
        EXPECT_EQ(New(4).ToolNumber, "4");
        EXPECT_GT(View.Redraws, redraws);
        EXPECT_EQ(Messages.Texts, std::vector<std::string>{report});
    }
    // The same line in a file whose header says inches: read as it stands,
    // 2 long, and the units named.
    Files.ResetDrawing();
    Base = Model.EntityCount();
    Messages.Texts.clear();
    FileDialogs.Answers.push_back(
        services::FileDialogChoice{std::string(TRUNOVO_TEST_DATA) + "/design/cases/dxf/inches_r2000.dxf", 1});
    Dxf.ImportDXFFileClick();
    ASSERT_EQ(Imported(), 1);
    ExpectPoint(New(1).EndX, New(1).EndY, 2, 0, "the line's end, unscaled");
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"Other units: $INSUNITS 1 (inches)"});
}

TEST_F(DxfImportTest, ACancelledDialogDoesNothingAndAMissingFileIsReported) {
    Model.View.ViewZoom = 7;
    Dxf.ImportDXFFileClick();
    FileDialogs.Answers.push_back(services::FileDialogChoice{Dir.File("none.dxf"), 1});
    Dxf.ImportDXFFileClick();
    EXPECT_EQ(Imported(), 0);
    EXPECT_EQ(Model.View.ViewZoom, 7);
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"File not found: " + Dir.File("none.dxf")});
}


// Arcs, circles and 2D polylines lie in their object coordinate system. For
// the extrusion (0, 0, -1) of a mirrored entity the arbitrary-axis rule
// gives: |Nx| and |Ny| below 1/64, so Ax = (0, 1, 0) x N = (-1, 0, 0) and
// Ay = N x Ax = (0, 1, 0); a point (x, y) lies at world (-x, y), and an
// angle a points along (-cos a, sin a), the angle 180 - a. So the ARC about
// (20, 0), radius 10, 0 to 90 degrees, runs about (-20, 0) from (-30, 0)
// (at 180) to (-20, 10) (at 90), read as the anticlockwise arc from 90 to
// 180 degrees: start (-20, 10), end (-30, 0), middle at 135 degrees,
// (-20 - 7.0711, 7.0711). The CIRCLE at (30, 5) lies at (-30, 5). The
// R12 polyline (5, 5), (15, 5), (15, 8) lies at (-5, 5), (-15, 5),
// (-15, 8). An extrusion out of Z (a circle standing on (0, 1, 0), an arc
// leaning on (1, 0, 1)) puts the entity out of the drawing's plane: not
// read, and said. The line, in world coordinates, stays.
TEST_F(DxfImportTest, MirroredEntitiesLandWhereTheirExtrusionPutsThem) {
    struct Case {
        const char* File;
        int Count;
        const char* Report;
    };
    const Case cases[] = {{"mirrored_r12.dxf", 5, "Left out: CIRCLE off the plane 1."},
                          {"mirrored_r2000.dxf", 3, "Left out: ARC off the plane 1."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        Messages.Texts.clear();
        Files.ResetDrawing();
        Base = Model.EntityCount();
        FileDialogs.Answers.push_back(
            services::FileDialogChoice{std::string(TRUNOVO_TEST_DATA) + "/design/cases/dxf/" + c.File, 1});
        Dxf.ImportDXFFileClick();
        ASSERT_EQ(Imported(), c.Count);
        ExpectPoint(New(1).StartX, New(1).StartY, 0, 0, "line start");
        ExpectPoint(New(1).EndX, New(1).EndY, 10, 0, "line end");
        EXPECT_EQ(New(2).GeomType, geom_type::AnticlockwiseArc);
        ExpectPoint(New(2).CentreX, New(2).CentreY, -20, 0, "arc centre");
        EXPECT_FLOAT_EQ(New(2).Radius, 10);
        ExpectPoint(New(2).StartX, New(2).StartY, -20, 10, "arc start");
        ExpectPoint(New(2).EndX, New(2).EndY, -30, 0, "arc end");
        ExpectPoint(New(2).MidX, New(2).MidY, -27.0710678f, 7.0710678f, "arc middle");
        EXPECT_EQ(New(3).GeomType, geom_type::Circle);
        ExpectPoint(New(3).CentreX, New(3).CentreY, -30, 5, "circle centre");
        EXPECT_FLOAT_EQ(New(3).Radius, 3);
        if (c.Count == 5) {
            ExpectPoint(New(4).StartX, New(4).StartY, -5, 5, "first segment start");
            ExpectPoint(New(4).EndX, New(4).EndY, -15, 5, "first segment end");
            ExpectPoint(New(5).EndX, New(5).EndY, -15, 8, "second segment end");
        }
        EXPECT_EQ(Messages.Texts, std::vector<std::string>{c.Report});
    }
}

// A doubled line (the second drawn the other way), arc and circle are read
// once and counted, as are lines of no length; a circle of the same size in
// the same place on another layer is another circle.
TEST_F(DxfImportTest, DoubledEntitiesAndLinesOfNoLengthAreLeftOutAndCounted) {
    const std::vector<std::string> line = {"LINE", " 8", "OUTLINE", " 10", "0", " 20", "0", " 11", "10", " 21", "0", " 0"};
    const std::vector<std::string> back = {"LINE", " 8", "OUTLINE", " 10", "10", " 20", "0", " 11", "0", " 21", "0", " 0"};
    const std::vector<std::string> arc = {"ARC", " 8", "OUTLINE",  " 10", "5",  " 20", "5",
                                          " 40", "5", " 50", "0", " 51", "90", " 0"};
    const std::vector<std::string> circle = {"CIRCLE", " 8", "OUTLINE", " 10", "5", " 20", "5", " 40", "2", " 0"};
    const std::vector<std::string> other = {"CIRCLE", " 8", "SECOND", " 10", "5", " 20", "5", " 40", "2", " 0"};
    const std::vector<std::string> dot = {"LINE", " 8", "OUTLINE", " 10", "3", " 20", "3", " 11", "3", " 21", "3", " 0"};
    std::vector<std::string> entities;
    for (const auto* part : {&line, &arc, &circle, &back, &arc, &circle, &dot, &other, &dot})
        entities.insert(entities.end(), part->begin(), part->end());
    std::vector<std::string> lines = {"  0", "SECTION", "  2", "ENTITIES", "  0"};
    lines.insert(lines.end(), entities.begin(), entities.end());
    lines.insert(lines.end(), {"ENDSEC", "  0", "EOF"});
    Import(lines);
    ASSERT_EQ(Imported(), 4);
    EXPECT_EQ(New(1).GeomType, geom_type::LinearTraverse);
    EXPECT_EQ(New(2).GeomType, geom_type::AnticlockwiseArc);
    EXPECT_EQ(New(3).GeomType, geom_type::Circle);
    EXPECT_EQ(New(4).Layer, "SECOND");
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"Left out: doubled ARC 1, doubled CIRCLE 1, doubled LINE 1, "
                                                       "zero-length LINE 2."});
}

// A file from which nothing is drawn says so: an empty file (0 bytes), and
// one that holds only kinds not read, with what it held; the drawing and its
// layers stay as they were.
TEST_F(DxfImportTest, AFileFromWhichNothingIsDrawnSaysSo) {
    struct Case {
        const char* Name;
        std::string Bytes;
        const char* Said;
    };
    const Case cases[] = {
        {"empty", "", "Not imported: nothing to draw"},
        {"text only", "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nTEXT\r\n8\r\nWORDS\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n",
         "Not imported: nothing to draw. Left out: TEXT 1."},
        {"a dot only",
         "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n8\r\nDOTS\r\n10\r\n1\r\n20\r\n1\r\n11\r\n1\r\n21\r\n1\r\n0\r\n"
         "ENDSEC\r\n0\r\nEOF\r\n",
         "Not imported: nothing to draw. Left out: zero-length LINE 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Messages.Texts.clear();
        const std::vector<std::string> layers = Model.ListOfLayers.Items;
        const std::string file = Dir.File(std::string(c.Name) + ".dxf");
        ASSERT_TRUE(platform::WriteTextBytes(file, c.Bytes));
        FileDialogs.Answers.push_back(services::FileDialogChoice{file, 1});
        Dxf.ImportDXFFileClick();
        EXPECT_EQ(Imported(), 0);
        EXPECT_EQ(Model.ListOfLayers.Items, layers);
        EXPECT_EQ(Messages.Texts, std::vector<std::string>{c.Said});
    }
}

}  // namespace
}  // namespace trunovo::design
