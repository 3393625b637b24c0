// Clip art and lettering from plot files: the pen commands of a line, the
// extents of what the pen draws, the fit into the dragged box (and for
// lettering into each character's cell), the gap check's merging, and the
// two drawing tools end to end.
#include <gtest/gtest.h>

#include "design/exchange/hpgl_reader.h"
#include "design/exchange/plot_import.h"
#include "design/mouse/mouse_fixture.h"

namespace trunovo::design {
namespace {

struct PlotImportTest : MouseFixture {
    PlotImportTest() {
        Model.CurrentColour = 0x00AA00;
        // Two pixels a unit: the boxes of the tests lie inside the picture.
        Model.View.ViewZoom = 2;
    }
    // A plot file in the scratch folder; its path.
    std::string Plot(const std::string& relative, const std::string& text) {
        Dir.WriteBytes(relative, text + "\r\n");
        return Dir.File(relative);
    }
    void Box(shared::Point2 first, shared::Point2 second) {
        Model.Clicks.LastPoint = first;
        Model.Clicks.SecondPoint = second;
    }
    void ImportClipArt(const std::string& path) {
        Setup.State().Dialogs.OpenClipArt.FileName = path;
        Plots.ImportClipArtPlot();
    }
    // The segments appended from entity `from` on, as start and end.
    struct Segment {
        float X1, Y1, X2, Y2;
    };
    void ExpectSegments(int from, const std::vector<Segment>& expected) {
        ASSERT_EQ(Model.EntityCount() - from + 1, static_cast<int>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const TGeom& g = Model.Geom(from + static_cast<int>(i));
            SCOPED_TRACE(i);
            EXPECT_NEAR(g.StartX, expected[i].X1, 1e-4);
            EXPECT_NEAR(g.StartY, expected[i].Y1, 1e-4);
            EXPECT_NEAR(g.EndX, expected[i].X2, 1e-4);
            EXPECT_NEAR(g.EndY, expected[i].Y2, 1e-4);
        }
    }

    PlotImport& Plots = Setup.Plots();
};

TEST(HpglLineTest, ReadsPenChangesAndAnyNumberOfPairs) {
    using S = HpglStep;
    struct Case {
        const char* Line;
        std::vector<HpglStep> Steps;
    };
    const Case cases[] = {
        {"PU0,0;PD100,0,100,50;", {{S::PenUp, ""}, {S::Point, "0,0"}, {S::PenDown, ""}, {S::Point, "100,0"},
                                   {S::Point, "100,50"}}},
        // No "PD", "PU" or "SP": the whole line is passed over.
        {"PA10,10;", {}},
        {"IN;", {}},
        // "PA" itself changes no pen state, but its pairs are points.
        {"SP1;PA5,5;", {{S::Point, "5,5"}}},
        {"PD;", {{S::PenDown, ""}}},
        {"PD10,20", {{S::PenDown, ""}, {S::Point, "10,20"}}},
        {"PD-10,-20;", {{S::PenDown, ""}, {S::Point, "-10,-20"}}},
        {"PD10 20 30 40;", {{S::PenDown, ""}, {S::Point, "10,20"}, {S::Point, "30,40"}}},
        {"PD10-20;", {{S::PenDown, ""}, {S::Point, "10,-20"}}},
        {"PD7,8PU9,9;", {{S::PenDown, ""}, {S::Point, "7,8"}, {S::PenUp, ""}, {S::Point, "9,9"}}},
        // A number without its pair ends the line's points.
        {"PD10;", {{S::PenDown, ""}}},
        {"PD5,x;", {{S::PenDown, ""}, {S::Point, "5,"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadHpglLine(c.Line), c.Steps) << c.Line;
}

TEST_F(PlotImportTest, ClipArtFillsTheBoxUpsideDownFromTheFirstCorner) {
    Box({10, 60}, {110, 10});
    const int from = Model.EntityCount() + 1;
    ImportClipArt(Plot("Clipart/Frame.plt", "IN;SP1;\r\nPU0,0;PD100,0,100,50,0,50,0,0;"));
    // The plot's lowest Y lands on the first corner's Y, 60.
    ExpectSegments(from, {{10, 60, 110, 60}, {110, 60, 110, 10}, {110, 10, 10, 10}, {10, 10, 10, 60}});
    for (int n = from; n <= Model.EntityCount(); ++n) {
        const TGeom& g = Model.Geom(n);
        EXPECT_EQ(g.GeomType, geom_type::LinearTraverse);
        EXPECT_EQ(g.TypeName, "Linear Traverse");
        EXPECT_EQ(g.Layer, "Frame");
        EXPECT_EQ(g.Colour, 0x00AA00);
        EXPECT_EQ(g.ChainNumber, 7);
        EXPECT_EQ(g.RoleTag, -1);
        EXPECT_EQ(g.ToolNumber, Cutting.ToolNumberEdit);
    }
    EXPECT_EQ(Model.ListOfLayers.Items, (std::vector<std::string>{"BILLET", "Frame"}));
    EXPECT_EQ(Plots.LastPlotLayer, "Frame");
}

TEST_F(PlotImportTest, TheLayerIsListedOnceAndAgainAfterANewDrawingEmptiedTheList) {
    Box({0, 0}, {10, 10});
    const std::string frame = Plot("Frame.plt", "PU0,0;PD10,0,10,10;");
    ImportClipArt(frame);
    ImportClipArt(frame);
    EXPECT_EQ(Model.ListOfLayers.Items, (std::vector<std::string>{"BILLET", "Frame"}));
    Model.ListOfLayers.Items = {"BILLET"};
    ImportClipArt(frame);
    EXPECT_EQ(Model.ListOfLayers.Items, (std::vector<std::string>{"BILLET", "Frame"}));
}

TEST_F(PlotImportTest, OnlyWhatThePenDrawsAndWhereItWentDownCountInTheExtents) {
    Box({0, 0}, {10, 10});
    ImportClipArt(Plot("marks.plt", "PU-50,-50;PU-5,2;PD4,6,8,2;PU90,90;"));
    const PlotExtents& e = Plots.Extents();
    EXPECT_EQ(e.MinX, -5);
    EXPECT_EQ(e.MaxX, 8);
    EXPECT_EQ(e.MinY, 2);
    EXPECT_EQ(e.MaxY, 6);
}

TEST_F(PlotImportTest, TheGapCheckMergesSmallStepsAndDropsAShortRemainder) {
    // A stroke with no height keeps the scales it had: 0.5 drawing units a
    // plot unit, so the points lie 0.5 apart, 0 to 5.5.
    Plots.ScaleX = Plots.ScaleY = 0.5f;
    Model.Settings.GapCheck = "1";
    Box({0, 0}, {10, 10});
    const int from = Model.EntityCount() + 1;
    ImportClipArt(Plot("stroke.plt", "PU0,0;PD1,0,2,0,3,0,4,0,5,0,6,0,7,0,8,0,9,0,10,0,11,0;"));
    ExpectSegments(from, {{0, 0, 1.5, 0}, {1.5, 0, 3, 0}, {3, 0, 4.5, 0}});
}

TEST_F(PlotImportTest, OnlyANegativeGapLetsAPenUpMoveThroughAsAFastTraverse) {
    Model.Settings.GapCheck = "-1";
    Box({0, 0}, {10, 10});
    const int from = Model.EntityCount() + 1;
    ImportClipArt(Plot("move.plt", "PU0,0;PD10,10;"));
    ExpectSegments(from, {{0, 0, 0, 0}, {0, 0, 10, 10}});
    EXPECT_EQ(Model.Geom(from).GeomType, geom_type::FastTraverse);
    EXPECT_EQ(Model.Geom(from).TypeName, "Fast Traverse");
    EXPECT_EQ(Model.Geom(from + 1).GeomType, geom_type::LinearTraverse);
}

TEST_F(PlotImportTest, AMissingFileIsReportedAndAPointThatIsNoNumberShownOnce) {
    Box({0, 0}, {10, 10});
    ImportClipArt(Dir.File("Clipart/none.plt"));
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"File not found: " + Dir.File("Clipart/none.plt")});
    EXPECT_EQ(Model.EntityCount(), 0);
    const int from = Model.EntityCount() + 1;
    ImportClipArt(Plot("bad.plt", "PU0,0;PD10,0,5,x;PD10,10;"));
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{"5,"});
    ExpectSegments(from, {{0, 0, 10, 0}, {10, 0, 10, 10}});
}

// The drawing tools, as a user works them: the glyphs are read from the
// font folder of the installation, a small letter from its LowerC folder.
struct LetteringTest : PlotImportTest {
    LetteringTest() {
        // An A that is not symmetric: up its left side, then down to the
        // right; b a square; c one horizontal stroke (no height).
        Plot("FontShp/Test/A.plt", "PU0,0;PD0,10,10,0;");
        Plot("FontShp/Test/LowerC/b.plt", "PU0,0;PD10,0,10,10,0,10,0,0;");
        Plot("FontShp/Test/LowerC/c.plt", "PU0,0;PD10,0;");
        Setup.State().FontShpBox = {{"Test"}, 0};
        Model.Edits.TextSpacing = "10";
        Model.Modes.DrawTool = draw_tool::Fonts;
    }
    void Letter(const std::string& text, shared::Point2 first, shared::Point2 second) {
        Model.Edits.Fontedit = text;
        Click(first);
        Click(second);
    }
};

TEST_F(LetteringTest, EachCharacterFillsItsCellAlongTheBox) {
    const int from = Model.EntityCount() + 1;
    // 100 by 20, four characters 10 apart: cells (100 − 3 × 10) / 4 = 17.5
    // wide at 0, 27.5, 55 and 82.5; the glyphs are 10 plot units, so 1.75
    // across and 2 up a unit.
    Letter("Ab c", {0, 0}, {100, 20});
    ExpectSegments(from, {
                             {0, 0, 0, 20},           // A
                             {0, 20, 17.5, 0},        //
                             {27.5, 0, 45, 0},        // b
                             {45, 0, 45, 20},         //
                             {45, 20, 27.5, 20},      //
                             {27.5, 20, 27.5, 0},     //
                             {82.5, 0, 100, 0},       // c, with b's scales
                         });
    for (int n = from; n <= Model.EntityCount(); ++n) EXPECT_EQ(Model.Geom(n).Layer, "Ab c");
    EXPECT_EQ(Model.ListOfLayers.IndexOf("Ab c"), 1);
    EXPECT_TRUE(Boxes.Texts().empty());
}

TEST_F(LetteringTest, ABoxDraggedRightToLeftLaysTheCharactersMirrored) {
    const int from = Model.EntityCount() + 1;
    // Two cells of (100 − 10) / 2 = 45 from the right: 100 to 55, 45 to 0.
    Letter("AA", {100, 0}, {0, 20});
    ExpectSegments(from, {{100, 0, 100, 20}, {100, 20, 55, 0}, {45, 0, 45, 20}, {45, 20, 0, 0}});
}

TEST_F(LetteringTest, ATallBoxStacksTheCharactersAndAMissingGlyphIsSkipped) {
    const int from = Model.EntityCount() + 1;
    // 20 wide, 100 high: cells 45 high from the second corner's Y, 0, up.
    Letter("AZA", {0, 100}, {20, 0});
    const std::string missing = "File not found: " + Install + "\\FontShp\\Test\\Z.plt";
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{missing});
    // Cells of (100 − 2 × 10) / 3 = 26.667: A at 0–26.667 and at
    // 73.333–100; the glyph's Y runs down from the first corner's Y of
    // the cell.
    const float c = 80.0f / 3;
    ExpectSegments(from, {{0, c, 0, 0}, {0, 0, 20, c}, {0, 100, 0, 100 - c}, {0, 100 - c, 20, 100}});
}

TEST_F(PlotImportTest, TheClipArtToolAsksForTheFileFirstAndACancelKeepsTheLast) {
    const std::string frame = Plot("Clipart/Frame.plt", "PU0,0;PD100,0,100,50,0,50,0,0;");
    FileDialogs.Answers.push_back(services::FileDialogChoice{frame, 1});
    Mouse.ClipArtButtonClick();
    EXPECT_EQ(FileDialogs.Requests.back().Kind, services::FileDialogKind::OpenPlot);
    EXPECT_EQ(FileDialogs.Requests.back().Filters[0].Mask, "*.plt");
    EXPECT_EQ(Model.Modes.DrawTool, draw_tool::ClipArt);
    Mouse.ClipArtButtonClick();
    EXPECT_EQ(Setup.State().Dialogs.OpenClipArt.FileName, frame);
    const int from = Model.EntityCount() + 1;
    Click(shared::Point2{10, 60});
    Click(shared::Point2{110, 10});
    ExpectSegments(from, {{10, 60, 110, 60}, {110, 60, 110, 10}, {110, 10, 10, 10}, {10, 10, 10, 60}});
}

}  // namespace
}  // namespace trunovo::design
