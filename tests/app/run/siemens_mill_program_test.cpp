// A Siemens 802D Mill program in the whole program: chosen from the Control
// Type menu, run from AUTO and Cycle Start, it calls the program file L10
// that the installation ships in the control's program folder, comes back
// from it and ends with the main program in the editor again; a modal
// drilling cycle drills the billet; the cycles' datum words reach the
// read-outs.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/editor/program_widgets.h"
#include "app/editor/scripted_file_dialogs.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/program_post_processor.h"
#include "app/ui/trunovo_program.h"
#include "design/entities/entity_constructors.h"
#include "design/model/design_model.h"
#include "interpreter/siemens/siemens_cycle_calls.h"
#include "motion/ui/readout_panel.h"
#include "shared/text/number_text.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/scripted_responder.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {

using services::FileDialogChoice;
namespace {

// The program started on a copy of the installation with Siemens 802D
// Mill chosen.
struct SiemensMillProgram {
    SiemensMillProgram() {
        started = copied && program.Start();
        if (started) program.Window().MenuItem(QStringLiteral("Siemens802DMill"))->trigger();
        // The window's pending events are handled, as the event loop does
        // long before a student starts a run; the wait at a run's end
        // would handle them otherwise.
        QCoreApplication::processEvents();
        boxes.Clear();
    }

    testing::TempFolder dir;
    // The installation with its program folders, where the example's
    // program file L10.cnc lies.
    bool copied = testing::CopyInstallation(TRUNOVO_DATA, dir.Path()) &&
                  testing::CopyFolderTree(TRUNOVO_DATA, "CncFiles", dir.Path());
    platform::ScriptedResponder boxes;
    TrunovoProgram program{dir.Path(), boxes, platform::TimerMode::Manual};
    bool started = false;
};

// A newcomer's way to a shipped example: File > Load from the control's
// program folder. The number of file dialogs the load asked for.
std::size_t LoadShippedExample(SiemensMillProgram& started, const std::string& name) {
    TrunovoProgram& program = started.program;
    ScriptedFileDialogs dialogs;
    dialogs.Answers.push_back(FileDialogChoice{started.dir.File("CncFiles/Siemens 802D Mill/" + name), 1});
    program.Files().UseDialogs(&dialogs, nullptr);
    program.Window().MenuItem(QStringLiteral("LoadCncProgram1"))->trigger();
    program.Files().UseDialogs(nullptr, nullptr);
    return dialogs.Requests.size();
}

TEST(SiemensMillProgram, ARunCallsTheShippedProgramFileAndEndsWithTheMainProgramInTheEditor) {
    SiemensMillProgram started;
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    const std::vector<std::string> main{"G00 X10 Y10 Z5", "L10", "G00 X50 Y60", "M30"};
    program.Window().Editor()->SetLines(main);

    Click(program, "AutoButton");
    Click(program, "go");
    ASSERT_TRUE(program.App().ProgramRunning);
    platform::Timer& timer = program.Simulation().MachineTimer();
    bool called = false;
    for (int tick = 0; tick < 100000 && timer.Enabled(); ++tick) {
        timer.Tick();
        called = called || program.Interpreter().CalledProgramRunning;
    }

    EXPECT_TRUE(called);
    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_EQ(program.Window().Editor()->Lines(), main);
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();
    const interpreter::InterpreterState& s = program.Interpreter();
    EXPECT_EQ(s.CalledProgramRunning, 0);
    EXPECT_FLOAT_EQ(s.ToolPosition.X, s.WorkDatum.X + 50);
    EXPECT_FLOAT_EQ(s.ToolPosition.Y, s.WorkDatum.Y + 60);
}

// A newcomer's way: the shipped example loaded through the File menu (its
// billet settings lie beside it, so no message), run to its end through
// its label section and the program file L10 it calls.
TEST(SiemensMillProgram, TheShippedExampleLoadsAndRunsToItsEnd) {
    SiemensMillProgram started;
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    ASSERT_EQ(LoadShippedExample(started, "Example.cnc"), 1u);
    const std::vector<std::string> lines = program.Window().Editor()->Lines();
    ASSERT_FALSE(lines.empty()) << ::testing::PrintToString(started.boxes.Texts());
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();

    Click(program, "AutoButton");
    Click(program, "go");
    ASSERT_TRUE(program.App().ProgramRunning);
    platform::Timer& timer = program.Simulation().MachineTimer();
    for (int tick = 0; tick < 200000 && timer.Tick();) ++tick;
    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();
    EXPECT_EQ(program.Window().Editor()->Lines(), lines);
    // L10 ends its half circle at (40, 40) and rises to Z5; back in the
    // main program N160 takes the tool up to Z10.
    const interpreter::InterpreterState& s = program.Interpreter();
    EXPECT_NEAR(s.ToolPosition.X, s.WorkDatum.X + 40, 1e-3);
    EXPECT_NEAR(s.ToolPosition.Y, s.WorkDatum.Y + 40, 1e-3);
    EXPECT_NEAR(s.ToolPosition.Z, s.WorkDatum.Z + 10, 1e-3);
}

// MCALL stores the drilling cycle; each of the two positioning blocks
// after it drills a hole 4 deep, the block after MCALL alone none.
TEST(SiemensMillProgram, AModalDrillingCycleDrillsAfterEachPositioningBlock) {
    SiemensMillProgram started;
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    ASSERT_GT(program.Grid().Rows(), 0);
    const std::int32_t top = CellAt(program, 50, 50);
    program.Window().Editor()->SetLines({"G00 X20 Y20 Z10", "MCALL CYCLE81(10,0,2,-4)", "G00 X30 Y60",
                                         "G00 X70 Y30", "MCALL", "G00 X80 Y70", "M30"});

    Click(program, "AutoButton");
    Click(program, "go");
    ASSERT_TRUE(program.App().ProgramRunning);
    platform::Timer& timer = program.Simulation().MachineTimer();
    for (int tick = 0; tick < 100000 && timer.Enabled(); ++tick) timer.Tick();

    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();
    EXPECT_LT(CellAt(program, 30, 60), top);
    EXPECT_LT(CellAt(program, 70, 30), top);
    // Not where the tool only passed, nor after modal calling ended.
    EXPECT_EQ(CellAt(program, 20, 20), top);
    EXPECT_EQ(CellAt(program, 50, 45), top);
    EXPECT_EQ(CellAt(program, 80, 70), top);
}

// The consumer takes one command word a tick: between the datum words of a
// pocket call the read-out record holds the pocket's centre, and a tool
// drawn there shows its X and Y from that centre; after them, from the
// work's zero again.
TEST(SiemensMillProgram, TheReadOutsShowCycleCoordinatesBetweenTheDatumWords) {
    SiemensMillProgram started;
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    interpreter::InterpreterContext& interpreter = program.Simulation().Interpreter();
    interpreter::ExpandSiemensCycle(interpreter, "POCKET3(10,0,2,-5,40,30,5,50,40)");
    // Where the pocket's generator leaves its centre.
    interpreter.State.CycleCentre = {50, 40};
    const motion::ReadoutValues& values = program.Display().Values;
    const motion::ReadoutPanel& readout = *program.Window().SwitchPanel();
    platform::Timer& timer = program.Simulation().MachineTimer();
    ASSERT_EQ(program.MoveQueue().Count(), 2u);
    timer.SetEnabled(true);

    timer.Tick();
    EXPECT_TRUE(values.SiemensDatumActive);
    EXPECT_EQ(values.SiemensDatumOffset.X, 50);
    EXPECT_EQ(values.SiemensDatumOffset.Y, 40);
    program.Display().ShowNewMove({65, 30, 0});
    EXPECT_EQ(readout.Text(motion::ReadoutField::X_Axes), "  15.000");
    EXPECT_EQ(readout.Text(motion::ReadoutField::Y_AXes), " -10.000");

    timer.Tick();
    EXPECT_FALSE(values.SiemensDatumActive);
    EXPECT_EQ(program.MoveQueue().Count(), 0u);
    program.Display().ShowNewMove({65, 30, 0});
    EXPECT_EQ(readout.Text(motion::ReadoutField::X_Axes), "  65.000");
    EXPECT_EQ(readout.Text(motion::ReadoutField::Y_AXes), "  30.000");

    // A run ended between the words (RESET inside a cycle) shows positions
    // from the work's zero again.
    interpreter::ExpandSiemensCycle(interpreter, "POCKET4(10,0,2,-5,20,50,40)");
    timer.Tick();
    ASSERT_TRUE(values.SiemensDatumActive);
    program.Simulation().FinishRun();
    EXPECT_FALSE(values.SiemensDatumActive);
    EXPECT_FALSE(program.Simulation().State().SiemensDatumActive);
}

// The shipped drilling example, loaded as a newcomer loads it, runs to its
// end: the single hole at (15, 15), the row of HOLES1 along Y 65 and the
// circle of HOLES2 about (50, 35) are drilled.
TEST(SiemensMillProgram, TheShippedDrillingExampleDrillsItsHolesToTheEnd) {
    SiemensMillProgram started;
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    ASSERT_EQ(LoadShippedExample(started, "Drilling.cnc"), 1u);
    ASSERT_FALSE(program.Window().Editor()->Lines().empty());
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();
    const std::int32_t top = CellAt(program, 50, 35);

    Click(program, "AutoButton");
    Click(program, "go");
    platform::Timer& timer = program.Simulation().MachineTimer();
    for (int tick = 0; tick < 200000 && timer.Enabled(); ++tick) timer.Tick();
    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();
    // 15 about (50, 35) at 45 degrees: 10.607 along each axis.
    for (const shared::Point2 hole : std::vector<shared::Point2>{
             {15, 15}, {85, 15}, {85, 65}, {15, 65}, {60, 65}, {60.607f, 45.607f}, {39.393f, 24.393f}})
        EXPECT_LT(CellAt(program, hole.X, hole.Y), top) << hole.X << " " << hole.Y;
    EXPECT_EQ(CellAt(program, 50, 35), top);
}

// Runs the program in the editor from AUTO and Cycle Start until the run
// ends; `eachTick` looks on after every tick.
void RunFromCycleStart(TrunovoProgram& program, const std::function<void()>& eachTick = {}) {
    Click(program, "AutoButton");
    Click(program, "go");
    ASSERT_TRUE(program.App().ProgramRunning);
    platform::Timer& timer = program.Simulation().MachineTimer();
    for (int tick = 0; tick < 400000 && timer.Enabled(); ++tick) {
        timer.Tick();
        if (eachTick) eachTick();
    }
    EXPECT_FALSE(program.App().ProgramRunning);
}

// A circular pocket of radius 10 about (78, 60), 3 deep: cut inside, not
// outside; while the cycle ran, the X read-out showed the tool's distance
// from the pocket's centre (from the first move drawn in the cycle on: it
// is written as the tool moves), and after it the distance from the work's
// zero again. The shipped table's tool 1 is 10 across: its cutter radius
// is 5 from the start, not only after a tool change.
TEST(SiemensMillProgram, APocketCycleCutsItsPocketWithTheReadOutsAboutItsCentre) {
    SiemensMillProgram started;
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    const float r = program.Host().Values().CutterRadius;
    ASSERT_FLOAT_EQ(r, 5);
    const std::int32_t top = CellAt(program, 78, 60);
    program.Window().Editor()->SetLines(
        {"G00 X78 Y60 Z10", "POCKET4(10,0,2,-3,10,78,60,3,0,0,400,100,,1,3)", "G00 X90 Y10 Z20", "M30"});
    const motion::ReadoutValues& values = program.Display().Values;
    const motion::ReadoutPanel& readout = *program.Window().SwitchPanel();
    std::vector<float> inCycle;
    std::string before;
    RunFromCycleStart(program, [&] {
        const std::string x = readout.Text(motion::ReadoutField::X_Axes);
        if (!values.SiemensDatumActive) before = x;
        else if (x != before || !inCycle.empty()) inCycle.push_back(std::stof(x));
    });
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();
    ASSERT_GT(inCycle.size(), 10u);
    float farthest = 0;
    for (const float x : inCycle) farthest = std::max(farthest, std::fabs(x));
    // The last ring has the radius 10 - r; read-outs are drawn steps.
    EXPECT_GT(farthest, 10 - r - 1);
    EXPECT_LE(farthest, 10 - r + 1e-3);
    EXPECT_FALSE(values.SiemensDatumActive);
    EXPECT_EQ(readout.Text(motion::ReadoutField::X_Axes), "  90.000");
    for (const shared::Point2 inside : std::vector<shared::Point2>{{78, 60}, {84, 60}, {78, 54}, {74, 64}})
        EXPECT_LT(CellAt(program, inside.X, inside.Y), top) << inside.X << " " << inside.Y;
    for (const shared::Point2 outside : std::vector<shared::Point2>{{95, 60}, {78, 77}, {61, 60}, {50, 40}})
        EXPECT_EQ(CellAt(program, outside.X, outside.Y), top) << outside.X << " " << outside.Y;
}

// A 30 x 20 spigot about (50, 40) from a blank 50 long: the tool goes round
// it at its own radius, cutting beside each side and not on the spigot.
TEST(SiemensMillProgram, ASpigotCycleCutsRoundTheSpigotAndNotOnIt) {
    SiemensMillProgram started;
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    const float r = program.Host().Values().CutterRadius;
    ASSERT_FLOAT_EQ(r, 5);
    const std::int32_t top = CellAt(program, 50, 40);
    program.Window().Editor()->SetLines(
        {"G00 X0 Y0 Z10", "CYCLE76(10,0,2,-3,,30,20,3,50,40,0,3,0,0,400,100,2,2,50)", "G00 Z20", "M30"});
    RunFromCycleStart(program);
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();
    for (const shared::Point2 spigot : std::vector<shared::Point2>{{50, 40}, {58, 44}, {42, 36}, {50, 45}})
        EXPECT_EQ(CellAt(program, spigot.X, spigot.Y), top) << spigot.X << " " << spigot.Y;
    const float beside = r / 2;
    for (const shared::Point2 cut : std::vector<shared::Point2>{
             {65 + beside, 40}, {35 - beside, 40}, {50, 30 - beside}, {50, 50 + beside}})
        EXPECT_LT(CellAt(program, cut.X, cut.Y), top) << cut.X << " " << cut.Y;
    EXPECT_EQ(CellAt(program, 5, 75), top);
}

// The shipped example of the pocket, face and slot cycles, loaded as a
// newcomer loads it, runs to its end without a message: the face is cut
// everywhere, the pockets and slots deeper.
TEST(SiemensMillProgram, TheShippedPocketExampleRunsToItsEnd) {
    SiemensMillProgram started;
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    ASSERT_EQ(LoadShippedExample(started, "Pockets.cnc"), 1u);
    ASSERT_FALSE(program.Window().Editor()->Lines().empty());
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();
    const std::int32_t top = CellAt(program, 50, 70);
    RunFromCycleStart(program);
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();
    const std::int32_t faced = CellAt(program, 50, 70);
    EXPECT_LT(faced, top);
    for (const shared::Point2 deeper : std::vector<shared::Point2>{{28, 60}, {78, 60}, {58, 40}, {40, 20}, {78, 8}})
        EXPECT_LT(CellAt(program, deeper.X, deeper.Y), faced) << deeper.X << " " << deeper.Y;
}

// The shipped spigot example runs to its end without a message: the two
// spigots stand at the billet's top, the tool has cut round them.
TEST(SiemensMillProgram, TheShippedSpigotExampleRunsToItsEnd) {
    SiemensMillProgram started;
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    ASSERT_EQ(LoadShippedExample(started, "Spigots.cnc"), 1u);
    ASSERT_FALSE(program.Window().Editor()->Lines().empty());
    const std::int32_t top = CellAt(program, 30, 40);
    RunFromCycleStart(program);
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();
    EXPECT_EQ(CellAt(program, 30, 40), top);
    EXPECT_EQ(CellAt(program, 75, 40), top);
    // The circle round the Ø20 spigot, 10 + R from its centre.
    const float r = program.Host().Values().CutterRadius;
    EXPECT_LT(CellAt(program, 75, 40 - 10 - r), top);
    EXPECT_LT(CellAt(program, 75 - 10 - r, 40), top);
}

// The shipped contour example: CYCLE72 cuts the square (30, 20) to (70, 60)
// of its label section offset by the tool radius on the left of its
// clockwise path, that is outside it; the square itself stands. The design
// window's drawing, which the cycle used as its geometry engine, is the
// user's again afterwards, entity for entity, with nothing selected. Under
// a frame the contour is turned once, not twice.
TEST(SiemensMillProgram, TheShippedContourExampleCutsTheSquareOffsetByTheToolRadiusAndAFrameTurnsItOnce) {
    SiemensMillProgram started;
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    design::DesignModel& drawing = program.Design();
    design::AddTraverse(drawing, {5, 5}, {25, 15});
    design::AddTraverse(drawing, {25, 15}, {25, 35});
    drawing.Geom(drawing.EntityCount()).Colour = 65280;
    const int count = drawing.EntityCount();
    std::vector<design::TGeom> before;
    for (int n = 1; n <= count; ++n) before.push_back(drawing.Geom(n));
    const std::vector<std::string> layers = drawing.ListOfLayers.Items;

    ASSERT_EQ(LoadShippedExample(started, "Contour.cnc"), 1u);
    ASSERT_FALSE(program.Window().Editor()->Lines().empty());
    const std::int32_t top = CellAt(program, 50, 40);
    RunFromCycleStart(program);
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();

    const float r = program.Interpreter().ToolRadius;
    ASSERT_GT(r, 0);
    // The tool's centre ran one radius outside each side.
    for (const shared::Point2 cut : std::vector<shared::Point2>{{30 - r, 40}, {70 + r, 40}, {50, 60 + r}, {50, 20 - r}})
        EXPECT_LT(CellAt(program, cut.X, cut.Y), top) << cut.X << " " << cut.Y;
    for (const shared::Point2 kept : std::vector<shared::Point2>{{50, 40}, {32, 40}, {68, 40}, {50, 58}, {50, 22}})
        EXPECT_EQ(CellAt(program, kept.X, kept.Y), top) << kept.X << " " << kept.Y;

    ASSERT_EQ(drawing.EntityCount(), count);
    for (int n = 1; n <= count; ++n) {
        const design::TGeom& g = drawing.Geom(n);
        const design::TGeom& was = before[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(g.GeomType, was.GeomType) << n;
        EXPECT_EQ(g.StartX, was.StartX) << n;
        EXPECT_EQ(g.StartY, was.StartY) << n;
        EXPECT_EQ(g.EndX, was.EndX) << n;
        EXPECT_EQ(g.EndY, was.EndY) << n;
        EXPECT_EQ(g.Colour, was.Colour) << n;
        EXPECT_EQ(g.Selected, was.Selected) << n;
        EXPECT_EQ(g.Fixed, was.Fixed) << n;
    }
    EXPECT_EQ(drawing.ListOfLayers.Items, layers);
    EXPECT_TRUE(drawing.ToolpathList.Empty());
    EXPECT_FALSE(drawing.Corners.ContourCycleRunning);

    // Inside that square, a frame round the call: the datum at (50, 40)
    // and a quarter turn. The clockwise rectangle (0, -4) (0, 4) (12, 4)
    // (12, -4), turned by (x, y) -> (-y, x), stands at x 46 to 54, y 40 to
    // 52, and is cut one radius outside that. (Turned twice it would stand
    // at x 38 to 50, y 36 to 44.)
    program.Window().Editor()->SetLines({"N10 G17 G90 G40 G94", "N20 T1 D1 M06", "N30 G00 X50 Y30 Z10",
                                         "N40 TRANS X50 Y40", "N50 AROT RPL=90",
                                         "N60 CYCLE72(RECT,10,0,2,-4,2,0,0,400,100,2,41,2,8,400,2,8)",
                                         "N70 TRANS", "N80 G00 Z20", "N90 M30", "RECT:", "G01 X0 Y-4", "Y4",
                                         "X12", "Y-4", "X0", "M2"});
    RunFromCycleStart(program);
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();
    for (const shared::Point2 cut : std::vector<shared::Point2>{{46 - r, 46}, {54 + r, 46}, {50, 52 + r}, {50, 40 - r}})
        EXPECT_LT(CellAt(program, cut.X, cut.Y), top) << "turned " << cut.X << " " << cut.Y;
    for (const shared::Point2 kept : std::vector<shared::Point2>{{50, 46}, {47.5f, 46}, {52.5f, 46}, {50, 51}, {50, 41}})
        EXPECT_EQ(CellAt(program, kept.X, kept.Y), top) << "turned " << kept.X << " " << kept.Y;
}

TEST(SiemensMillProgram, PostProcessingWritesTheCalledFileBetweenTheBlocksThatCallIt) {
    SiemensMillProgram started;
    ASSERT_TRUE(started.started);
    TrunovoProgram& program = started.program;
    const std::string folder = program.Host().Switches().OpenDialogFolder;
    ASSERT_TRUE(platform::WriteTextLines(platform::RealPath(platform::JoinPath(folder, "L20.cnc")),
                                         {"G01 X30 Y10 F300", "M17"}));
    const std::vector<std::string> main{"G00 X10 Y10 Z2", "L20", "G00 X50 Y60", "M30"};
    const std::string path = platform::JoinPath(started.dir.Path(), "Frame.cnc");
    ASSERT_TRUE(platform::WriteTextLines(path, main));
    program.Host().Switches().OpenProgramFile = path;
    program.Window().Editor()->SetLines(main);
    // Program coordinates are machine coordinates here.
    program.Interpreter().WorkDatum = {};
    program.Interpreter().DatumShift = {};
    program.Interpreter().ToolOffsetActive = 0;

    program.Window().MenuItem(QStringLiteral("IselConvertor"))->trigger();
    platform::Timer& timer = program.PostProcessing().Timer();
    ASSERT_TRUE(timer.Enabled());
    for (int tick = 0; tick < 1000 && timer.Enabled(); ++tick) timer.Tick();

    EXPECT_FALSE(timer.Enabled());
    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_TRUE(started.boxes.Texts().empty()) << started.boxes.Texts().front();
    EXPECT_EQ(program.Window().Editor()->Lines(), main);
    const auto written = platform::ReadTextLines(platform::JoinPath(started.dir.Path(), "Frame.ncp"));
    ASSERT_TRUE(written.has_value());
    // Isel writes micrometres: the main program's rapid, the called file's
    // feed move, then the main program's rapid after the call.
    std::vector<std::string> moves;
    for (const std::string& line : *written)
        if (line.rfind("FASTABS", 0) == 0 || line.rfind("ABSMOVE", 0) == 0) moves.push_back(line);
    EXPECT_EQ(moves, (std::vector<std::string>{"FASTABS X10000 Y10000 Z2000", "ABSMOVE X30000 Y10000 Z2000",
                                               "FASTABS X50000 Y60000 Z2000"}));
}

}  // namespace
}  // namespace trunovo::app
