// Fanuc 0T and 21i-T programs in the whole program: chosen from the Control
// Type menu, typed into the editor (or taken from the shipped examples) and
// run from Cycle Start in AUTO, they run to their end on the lathe.
#include <gtest/gtest.h>

#include <QAction>

#include <algorithm>
#include <cmath>
#include <string>
#include <optional>

#include "app/run/program_at_machine_zero.h"
#include "app/editor/program_widgets.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/run/program_simulation.h"
#include "app/ui/run/run_control_parts.h"
#include "app/ui/run/run_control_strips.h"
#include "motion/ui/readout_panel.h"
#include "app/ui/program_post_processor.h"
#include "app/ui/trunovo_program.h"
#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

// The program started on a copy of the installation with a turning control
// chosen.
struct StartedLathe {
    explicit StartedLathe(const char* controlItem) {
        started = copied && program.Start();
        if (started) program.Window().MenuItem(QString::fromLatin1(controlItem))->trigger();
        boxes.Clear();
    }

    // AUTO and Cycle Start, then the machine timer ticked until the run
    // ends; false when it did not start or did not end.
    bool RunToEnd(const std::vector<std::string>& lines) {
        program.Window().Editor()->SetLines(lines);
        Click(program, "AutoButton");
        Click(program, "go");
        if (!program.App().ProgramRunning) return false;
        platform::Timer& timer = program.Simulation().MachineTimer();
        for (int tick = 0; tick < 200000 && timer.Enabled(); ++tick) timer.Tick();
        return !program.App().ProgramRunning;
    }

    // The program loaded as the file name (in the test's folder) and run
    // through Options > Post Process to its end; the file it wrote, none
    // when the run did not start, end or write.
    std::optional<std::vector<std::string>> PostProcess(const std::string& name, const std::vector<std::string>& lines) {
        if (!LoadProgramAtMachineZero(program, platform::JoinPath(dir.Path(), name + ".fnl"), lines)) return {};
        program.Window().MenuItem(QStringLiteral("PostProcessbutton"))->trigger();
        platform::Timer& timer = program.PostProcessing().Timer();
        if (!timer.Enabled()) return {};
        for (int tick = 0; tick < 1000 && timer.Enabled(); ++tick) timer.Tick();
        if (timer.Enabled() || program.App().ProgramRunning) return {};
        return platform::ReadTextLines(platform::JoinPath(dir.Path(), name + ".tnc"));
    }

    testing::TempFolder dir;
    bool copied = testing::CopyInstallation(TRUNOVO_DATA, dir.Path());
    platform::ScriptedResponder boxes;
    TrunovoProgram program{dir.Path(), boxes, platform::TimerMode::Manual};
    bool started = false;

    // The run ended at M30 with no message box, the tool at (x, z) from
    // the work zero (x a radius).
    void ExpectNormalEndAt(float x, float z) {
        const interpreter::InterpreterState& s = program.Interpreter();
        EXPECT_EQ(s.RunStatusText, program.Messages().Text(58));
        EXPECT_FLOAT_EQ(s.ToolPosition.X, s.WorkDatum.X + x);
        EXPECT_FLOAT_EQ(s.ToolPosition.Z, s.WorkDatum.Z + z);
        EXPECT_TRUE(boxes.Texts().empty());
    }
};

TEST(FanucTurnProgram, ATurningProgramRunsToItsProgrammedEnd) {
    StartedLathe lathe("FanucTurn1");
    ASSERT_TRUE(lathe.started);
    ASSERT_TRUE(lathe.program.Control().Is(shared::ControlType::FanucTurn1));
    ASSERT_TRUE(lathe.RunToEnd({"G00 X52. Z2.", "G90 X46. Z-20. F0.25", "X42.", "G01 X30. Z-5. R1. F0.2", "Z-10.",
                                "G00 X60. Z5.", "M30"}));
    lathe.ExpectNormalEndAt(30, 5);
}

// G71 roughs the contour out and returns to where it started (X 52, Z 2);
// G70 finishes it and returns there too.
TEST(FanucTurnProgram, AStockRemovalCycleRunsToTheEndBackAtItsStart) {
    StartedLathe lathe("FanucTurn1");
    ASSERT_TRUE(lathe.started);
    ASSERT_TRUE(lathe.RunToEnd({"G00 X52. Z2.", "G71 U2. R0.5", "G71 P10 Q20 U0.4 W0.1 F0.25", "N10 G00 X30.",
                                "G01 Z-10. F0.1", "X40. Z-20.", "N20 X52.", "G70 P10 Q20", "M30"}));
    lathe.ExpectNormalEndAt(26, 2);
}

// A contour whose first block is missing is told, and the cycle presses
// Cycle Stop, which ends the run.
TEST(FanucTurnProgram, AMissingContourBlockStopsTheRun) {
    StartedLathe lathe("FanucTurn1");
    ASSERT_TRUE(lathe.started);
    ASSERT_TRUE(lathe.RunToEnd({"G00 X52. Z2.", "G71 U2. R0.5", "G71 P11 Q20 F0.25", "N10 G01 X30.", "N20 Z-5.",
                                "G00 X60.", "M30"}));
    const interpreter::InterpreterState& s = lathe.program.Interpreter();
    EXPECT_EQ(lathe.boxes.Texts(), std::vector<std::string>{lathe.program.Messages().Text(439)});
    EXPECT_NE(s.RunStatusText, lathe.program.Messages().Text(58));
    // Neither the contour (X 15) nor the blocks after the cycle (X 30) ran.
    EXPECT_NE(s.ToolPosition.X, s.WorkDatum.X + 15);
    EXPECT_NE(s.ToolPosition.X, s.WorkDatum.X + 30);
}

// The one-block G71 of other controls is refused with its alarms (no P
// and Q in the block after it, no contour numbered P): Cycle Stop ends the
// run where G00 left the tool (X 40, Z 2), and the contour is not run as
// ordinary blocks (its X 20, Z -20 feed, X 40 and Z -30).
TEST(FanucTurnProgram, ARefusedOneBlockG71EndsTheRunBeforeItsContour) {
    StartedLathe lathe("FanucTurn1");
    ASSERT_TRUE(lathe.started);
    ASSERT_TRUE(lathe.RunToEnd({"G00 X40. Z2.", "G71 P10 Q20 U0.5 W0.1 D1.0 F0.2", "N10 G00 X20.", "G01 Z-20.",
                                "X40.", "N20 Z-30.", "G00 X60.", "M30"}));
    const interpreter::InterpreterState& s = lathe.program.Interpreter();
    const shared::MessageTable& m = lathe.program.Messages();
    EXPECT_EQ(lathe.boxes.Texts(), (std::vector<std::string>{m.Text(434), m.Text(435), m.Text(439)}));
    EXPECT_NE(s.RunStatusText, m.Text(58));
    EXPECT_FLOAT_EQ(s.ToolPosition.X, s.WorkDatum.X + 20);
    EXPECT_FLOAT_EQ(s.ToolPosition.Z, s.WorkDatum.Z + 2);
}

TEST(FanucTurnProgram, TheShippedExamplesRunToTheirEnd) {
    struct Case {
        const char* controlItem;
        const char* file;
    };
    for (const Case c : {Case{"FanucTurn1", "CncFiles/Fanuc0T/Shaft.fnl"},
                         Case{"FanucTurn1", "CncFiles/Fanuc0T/Rough and finish.fnl"},
                         Case{"FanucTurn1", "CncFiles/Fanuc0T/Groove and thread.fnl"},
                         Case{"Fanuc21iT", "CncFiles/Fanuc21iT/Flange.fnl"}}) {
        SCOPED_TRACE(c.file);
        StartedLathe lathe(c.controlItem);
        ASSERT_TRUE(lathe.started);
        const auto lines = platform::ReadTextLines(platform::RealPath(std::string(TRUNOVO_DATA) + "/" + c.file));
        ASSERT_TRUE(lines.has_value());
        ASSERT_TRUE(lathe.RunToEnd(*lines));
        EXPECT_EQ(lathe.program.Interpreter().RunStatusText, lathe.program.Messages().Text(58));
        EXPECT_TRUE(lathe.boxes.Texts().empty());
    }
}

TEST(FanucTurnProgram, PostProcessingWritesTheTurningProgramsMoves) {
    StartedLathe lathe("FanucTurn1");
    ASSERT_TRUE(lathe.started);
    // A rapid to diameter 40 and a feed cut along Z; the file holds radii.
    const auto written = lathe.PostProcess("Turn7", {"G00 X40. Z2.", "G01 Z-10. F0.2", "X44.", "M30"});
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(lathe.boxes.Texts().empty());
    // The three moves in order, each point followed by its kind of move.
    const std::vector<std::string> moves = {"x=  20.000", "z=   2.000", "fast_trav",   "x=  20.000",
                                            "z= -10.000", "linear_trav", "x=  22.000", "z= -10.000",
                                            "linear_trav"};
    auto at = written->begin();
    for (const std::string& line : moves) {
        at = std::find(at, written->end(), line);
        ASSERT_NE(at, written->end()) << line;
        ++at;
    }
}

// The shipped "Groove and thread": a 30 mm spigot 40 long roughed from the
// 50 mm bar, a relief groove to X25 at Z-27 to Z-30, a face groove, and an
// M30 x 2 thread with its root at X27.4 (radius 13.7) from Z5 to Z-26.
// Nothing in it comes near the axis: at its end every column of the spigot
// from the face to the relief stands at the thread's root radius or more,
// and the thread passes go at their lead, 2 mm a revolution.
TEST(FanucTurnProgram, TheShippedGrooveAndThreadKeepsItsSpigotAndIsTimedAtTheThreadsLead) {
    StartedLathe lathe("FanucTurn1");
    ASSERT_TRUE(lathe.started);
    TrunovoProgram& program = lathe.program;
    const auto lines = platform::ReadTextLines(
        platform::RealPath(std::string(TRUNOVO_DATA) + "/CncFiles/Fanuc0T/Groove and thread.fnl"));
    ASSERT_TRUE(lines.has_value());
    program.Window().Editor()->SetLines(*lines);
    Click(program, "AutoButton");
    Click(program, "go");
    ASSERT_TRUE(program.App().ProgramRunning);
    // N260 (line 25) is the thread's second block; while its passes are
    // cut the F read-out shows the lead.
    constexpr int kThreadLine = 25;
    platform::Timer& timer = program.Simulation().MachineTimer();
    std::string feedWhileThreading;
    for (int tick = 0; tick < 200000 && timer.Enabled(); ++tick) {
        timer.Tick();
        if (program.Simulation().State().StepLine == kThreadLine && !program.Simulation().State().RapidStep)
            feedWhileThreading = program.Window().SwitchPanel()->Text(motion::ReadoutField::FeedLabel);
    }
    ASSERT_FALSE(program.App().ProgramRunning);
    EXPECT_TRUE(lathe.boxes.Texts().empty());
    EXPECT_EQ(program.Interpreter().RunStatusText, program.Messages().Text(58));
    // The M field shows the last M code acted on, the spindle's stop at
    // N280 (it kept the M03 of N40).
    EXPECT_EQ(program.ControlStrips().Strips().FieldText("McodeLabel"), "05");

    // Record k of the profile lies k / s mm from the face and holds the
    // diameter left there in pixels. From the face to Z-26 nothing is
    // below the root diameter 27.4 (a pixel given for rounding).
    const motion::LatheProfile& profile = program.Lathe();
    const double s = program.Graphics().GraphicsScale;
    const int rootRows = static_cast<int>(std::lround(27.4 * s)) - 1;
    const int threadEnd = static_cast<int>(std::lround(26 * s));
    ASSERT_LT(threadEnd, profile.LastIndex());
    for (int k = 0; k <= threadEnd; ++k) {
        SCOPED_TRACE(k);
        ASSERT_GE(profile.Records[static_cast<std::size_t>(k)].Outer, rootRows);
    }

    EXPECT_EQ(feedWhileThreading.find("2.000") != std::string::npos, true) << feedWhileThreading;
    // The job by hand, in minutes: the four roughing boxes at 0.25 mm/rev
    // and 1200 rpm (300 mm/min) feed 45 + 48 + 50.5 + 53 = 196.5 mm, 0.655;
    // the relief's pecks 0.40 and the face groove's 0.61 at 0.08 x 800 and
    // 0.05 x 800; the thread's 16 passes (depths 0.4 to 1.7 by 0.1 and two
    // finishing passes) of 15 whole leads, 480 mm at 2 x 600 = 1200 mm/min,
    // 0.40; the rapids 0.81. In all 2.875 min, 172.5 s.
    constexpr double kHandSeconds = (0.655 + 0.40 + 0.61 + 0.40 + 0.81) * 60.0;
    EXPECT_NEAR(program.Simulation().State().JobSeconds, kHandSeconds, 0.05 * kHandSeconds);
}

// A G76 thread from X 40 at Z 5 down to the root X 27.4 at Z -26, then
// out to X 60.
const std::vector<std::string> kThreadProgram = {"G00 X40. Z5.", "G76 P020060 Q100 R0.05",
                                                 "G76 X27.4 Z-26. P1300 Q400 F2.", "G00 X60.", "M30"};

// Cycle Start cuts the thread's passes and the end of threading ends the
// thread cycle.
TEST(FanucTurnProgram, AThreadCycleRunsToTheEndAndEndsItsThreading) {
    StartedLathe lathe("FanucTurn1");
    ASSERT_TRUE(lathe.started);
    ASSERT_TRUE(lathe.RunToEnd(kThreadProgram));
    lathe.ExpectNormalEndAt(30, 5);
    EXPECT_EQ(lathe.program.Interpreter().ThreadCycleActive, 0);
}

// Post-processed, the thread cycle is one threading record, which the
// turning file takes no line from: the two rapids alone are written, and
// no pass along the thread.
TEST(FanucTurnProgram, PostProcessingAThreadCycleWritesNoPasses) {
    StartedLathe lathe("FanucTurn1");
    ASSERT_TRUE(lathe.started);
    const auto written = lathe.PostProcess("Thread7", kThreadProgram);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(lathe.program.App().MachineMode, 0);
    EXPECT_TRUE(lathe.boxes.Texts().empty());
    const std::vector<std::string> moves = {"x=  20.000", "z=   5.000", "fast_trav",
                                            "x=  30.000", "z=   5.000", "fast_trav"};
    auto at = written->begin();
    for (const std::string& line : moves) {
        at = std::find(at, written->end(), line);
        ASSERT_NE(at, written->end()) << line;
        ++at;
    }
    EXPECT_EQ(std::count(written->begin(), written->end(), "linear_trav"), 0);
    EXPECT_EQ(std::count(written->begin(), written->end(), "z= -26.000"), 0);
}

}  // namespace
}  // namespace trunovo::app
