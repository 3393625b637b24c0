// The post-processor's design trace drawn into the real design model: a
// two-tool milling run (the post-processor's own fixture) becomes the
// datum, billet and tool items, a layer per tool, traced moves that lead
// back to their program lines, one tool path per tool layer, and the
// program written through the fixture format into the post-processor's
// pane. Positions are worked out from the queue by hand: the billet of
// 120 x 80 shifted by (5, 10), the tool pictures from x = 25 in steps of
// 25 above the billet (y = 80 - 10 + 5 = 75).
#include <gtest/gtest.h>

#include "app/commands/post_processor_fixture.h"
#include "design/simulator/design_trace_window.h"
#include "design/writer/writer_fixture.h"
#include "platform/text_file.h"

namespace trunovo::design {
namespace {

using Lines = std::vector<std::string>;

Lines Rapid(const std::string& x, const std::string& y, const std::string& z, int line) {
    return {"FAST TRAVERSE", "FASTLINEAR", x, y, z, "5000", std::to_string(line)};
}

Lines Feed(const std::string& x, const std::string& y, const std::string& z, int line) {
    return {"FEEDLINEAR", x, y, z, " 200.000", std::to_string(line)};
}

struct TraceIntoDesign : WriterFixture {
    TraceIntoDesign() {
        // The format of the test: the templates of the traced moves' names
        // that the writer's fixture format lacks.
        const std::string folder = Dir.Path() + "/writer_mill/";
        platform::WriteTextLines(folder + "Move Tool Up.cnc", {"G00Z[STARTDEPTH][AXIS1END][AXIS2END]"});
        platform::WriteTextLines(folder + "Pause.cnc", {"M00"});
        Table.RaduvaVoridova[154] = "File not found:";
        // The format chosen, as its choice lists its commands.
        Setup.Templates().ShowFormatTemplates(true);
        // As the post-process entry leaves the drawing: empty, on the
        // billet's and the program's layers; the run's hold on the writer.
        Model.ListOfLayers.Items = {"BILLET", "CNC PATH"};
        Simulator.PostToDesign = true;
        run.postRun.Pictures = {"Slot Drill1.bmp", "ENDMILL1.bmp"};
    }
    const TGeom& G(int n) const { return Model.Geom(n); }

    app::testing::PostFixture run;
    bool importStartsRun = false;
    DesignTraceWindow window{{Model, Setup, Writer, Simulator, importStartsRun}};
    app::PostProcessor post{{run.queue, run.state, run.machine, run.host, run.app, run.sim, run.controls,
                             run.messages, run.numbers, run.clock, run.runControl, run.runners, run.out, run.postRun,
                             run.text, window}};
};

TEST_F(TraceIntoDesign, ATwoToolMillingRunBecomesToolLayersToolPathsAndAProgram) {
    ASSERT_TRUE(post.PostProcessbuttonClick(app::PostSender::DesignWindowItem));
    run.queue.AddLines(Join({{"TOOL NUMBER", "1", "TOOL CHANGE", "3", "NEW SPINDLE SPEED", "1000"},
                             Rapid("  10.000", "  20.000", "   2.000", 4), {"FEED CHANGE", " 200.000"},
                             Feed("  10.000", "  20.000", "  -3.000", 5), Feed("  50.000", "  20.000", "  -3.000", 6),
                             {"ARC", "FEED", "XYPLANE ANTI_CW", "   0.000", "1.5707963", "  40.000", "  20.000",
                              " 200.000", "7", "  -3.000", "  10.000"},
                             Rapid("  40.000", "  30.000", "   5.000", 8),
                             {"TOOL NUMBER", "2", "TOOL CHANGE", "9", "PAUSE PROGRAM L10"},
                             Feed("  40.000", "  30.000", "  -1.000", 11), {"STOP ALL MOVEMENT", "REWIND TAPE"}}));
    post.Tick();

    // The header: the active datum at the origin, the billet, both tools.
    ASSERT_EQ(Model.EntityCount(), 11);
    EXPECT_EQ(G(1).GeomType, geom_type::ActiveDatum);
    EXPECT_EQ(G(1).Start().X, 0.0f);
    EXPECT_EQ(G(2).GeomType, geom_type::BilletItem);
    EXPECT_EQ(G(2).Layer.Text(), "BILLET");
    EXPECT_EQ(G(2).Start().X, -5.0f);
    EXPECT_EQ(G(2).Start().Y, -10.0f);
    EXPECT_EQ(G(2).End().X, 115.0f);
    EXPECT_EQ(G(2).End().Y, 70.0f);
    EXPECT_EQ(G(2).EndDepth, 25.0f);
    const struct {
        int Entity;
        const char* Tool;
        float X0, X1;
    } tools[] = {{3, "1", 25, 35}, {4, "2", 50, 62}};
    for (const auto& t : tools) {
        SCOPED_TRACE(t.Entity);
        EXPECT_EQ(G(t.Entity).GeomType, geom_type::MillingTool);
        EXPECT_EQ(G(t.Entity).Layer.Text(), "TOOLS");
        EXPECT_EQ(G(t.Entity).ToolNumber.Text(), t.Tool);
        EXPECT_EQ(G(t.Entity).Start().X, t.X0);
        EXPECT_EQ(G(t.Entity).End().X, t.X1);
        EXPECT_EQ(G(t.Entity).Start().Y, 75.0f);
        EXPECT_EQ(G(t.Entity).End().Y, 125.0f);
    }
    EXPECT_EQ(G(3).BitmapFile.Text(), "\\Tools\\Slot Drill1.bmp");

    // A layer per tool, named after the entity count at its change, after
    // the billet's, the program's and the tools' layers.
    EXPECT_EQ(Model.ListOfLayers.Items, (Lines{"BILLET", "CNC PATH", "TOOLS", "Tool 1_4", "Tool 2_9"}));
    const struct {
        int Entity;
        int Type;
        const char* Name;
        const char* Layer;
        int Line;
        float StartDepth;
    } moves[] = {
        {5, geom_type::FastTraverse, "Move Tool Up", "Tool 1_4", 4, 2},
        {6, geom_type::LinearTraverse, "Move To Start Depth", "Tool 1_4", 5, -3},
        {7, geom_type::LinearTraverse, "Linear Traverse", "Tool 1_4", 6, -3},
        {8, geom_type::AnticlockwiseArc, "Anti Clockwise Arc", "Tool 1_4", 7, 0},
        {9, geom_type::FastTraverse, "Move Tool Up", "Tool 1_4", 8, 5},
        {10, geom_type::LinearTraverse, "Pause", "Tool 2_9", 10, 0},
        {11, geom_type::LinearTraverse, "Move To Start Depth", "Tool 2_9", 11, -1},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.Entity);
        EXPECT_EQ(G(m.Entity).GeomType, m.Type);
        EXPECT_EQ(G(m.Entity).TypeName.Text(), m.Name);
        EXPECT_EQ(G(m.Entity).Layer.Text(), m.Layer);
        EXPECT_EQ(G(m.Entity).ProgramLine, m.Line);
        EXPECT_EQ(G(m.Entity).Drawn, 0);
        EXPECT_EQ(G(m.Entity).Plane, drawing_plane::XY);
        if (m.Type != geom_type::AnticlockwiseArc) {
            EXPECT_EQ(G(m.Entity).StartDepth, m.StartDepth);
        }
    }
    // The traverse from where the tool stood to the first point.
    EXPECT_EQ(G(5).Start().X, 0.0f);
    EXPECT_EQ(G(5).End().X, 10.0f);
    EXPECT_EQ(G(5).End().Y, 20.0f);
    // The quarter turn about (40, 20) from (50, 20) to (40, 30).
    EXPECT_EQ(G(8).Centre().X, 40.0f);
    EXPECT_EQ(G(8).Radius, 10.0f);
    EXPECT_EQ(G(8).Start().X, 50.0f);
    EXPECT_NEAR(G(8).End().X, 40.0f, 1e-4);
    EXPECT_NEAR(G(8).End().Y, 30.0f, 1e-4);
    EXPECT_EQ(G(8).SpindleText.Text(), "1000");

    // One tool path per tool layer, each its moves and its tool item; the
    // tool pictures' layer is none (it would hold both tools).
    ASSERT_EQ(Model.Paths.Toolpaths.size(), 2u);
    EXPECT_EQ(Model.Paths.ToolPathListBox.Items, (Lines{"Tool 1_4", "Tool 2_9"}));
    EXPECT_EQ(Model.Paths.Toolpaths[0].Items.Count(), 6);
    EXPECT_EQ(Model.Paths.Toolpaths[1].Items.Count(), 3);

    // The program, written for the chosen format into the post-processor's
    // pane; the run's hold on the writer is over.
    EXPECT_TRUE(run.text.Lines().empty());
    EXPECT_FALSE(Simulator.PostToDesign);
    EXPECT_TRUE(Simulator.Editor.empty());
    // The header with the billet of the billet item (120 x 80); per tool
    // path its tool change, then each move through the template of its
    // name: "Move Tool Up" lifts to its start depth and goes to its end,
    // "Move To Start Depth" goes down, the cut and the quarter arc to their
    // ends; the second tool's pause and plunge; the end.
    const Lines expected{"%",          "O1000",          "(BILLET 120. 80.)", "(TOOL CHANGE)",
                         "G00Z2.X10.Y20.", "G01Z-3.",    "G01X50.Y20.",       "G03X40.Y30.",
                         "G00Z5.X40.Y30.", "(TOOL CHANGE)", "M00",            "G01Z-1.",
                         "M30"};
    EXPECT_EQ(Simulator.PostPane, expected);
    EXPECT_TRUE(Messages.Texts.empty()) << Messages.Texts.front();
}

// A lathe's traced thread cycle keeps the run's pitch in the drawing, so
// the program written from it cuts the thread the run cut.
TEST_F(TraceIntoDesign, AThreadCyclesRectangleKeepsItsPitch) {
    services::DesignEntity e;
    e.Kind = services::DesignEntityKind::Rectangle;
    e.Name = "G76 Repeat Threading";
    e.Plane = services::DesignPlane::ZX;
    e.Start = {5, 10};
    e.End = {-25, 9};
    e.Feed = 1;
    e.Pitch = 1.5f;
    window.AddEntity(e);
    const TGeom& g = G(Model.EntityCount());
    EXPECT_EQ(g.GeomType, geom_type::Rectangle);
    EXPECT_EQ(g.TypeName.Text(), "G76 Repeat Threading");
    EXPECT_EQ(g.FeedXY, 1.0f);
    EXPECT_EQ(g.Pitch, 1.5f);
}

}  // namespace
}  // namespace trunovo::design
