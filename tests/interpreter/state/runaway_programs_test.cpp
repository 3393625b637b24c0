// One-line programs that used to take gigabytes or minutes, run as
// trunovo-run runs them: on the shipped installation, the motion steps
// filling the move queue with fine steps and the simulation consumer
// draining it. Each is refused with its message before it queues a step,
// or runs to its end with never more than one strike or pass of steps
// waiting in the queue, so that neither the memory nor the time of one
// runner call (the event loop's turn in the program) can grow with the
// block's words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "interpreter/cycles/cycle_limits.h"
#include "interpreter/driver/headless_run.h"
#include "interpreter/punch/punch_patterns.h"

namespace trunovo::interpreter {
namespace {

using shared::ControlType;
using Lines = std::vector<std::string>;

struct InstalledRun {
    InstalledRun(ControlType control, const Lines& program) : run(Options(control)) {
        EXPECT_EQ(run.LoadInstallation({TRUNOVO_DATA, "", false}), "");
        run.OnOutputLine = [this](const std::string&) {
            ++Taken;
            MostQueued = std::max(MostQueued, run.QueuedLines());
        };
        run.OnMessage = [this](const std::string& text) { Shown.push_back(text); };
        run.LoadProgram(program);
        End = run.RunToEnd();
    }
    static HeadlessRunOptions Options(ControlType control) {
        HeadlessRunOptions options;
        options.Control = control;
        options.KeepRecords = false;
        return options;
    }
    std::string Message(int number) const { return run.Messages.Text(number); }

    HeadlessRun run;
    RunEnd End = RunEnd::Running;
    std::size_t Taken = 0;
    std::size_t MostQueued = 0;
    Lines Shown;
};

// Refused before the first step: the run ends through RESET with the
// message, having taken no more than the lines before the block.
TEST(RunawayPrograms, TheyAreRefusedBeforeTheyQueueAStep) {
    const struct {
        ControlType Control;
        Lines Program;
        int Message;
    } cases[] = {
        // Punch patterns leaving the 600 x 400 table: strikes 4999 apart, slots
        // of 100 km, a grid of strikes 5 m apart, nibbling out to X 12 m.
        {ControlType::CNCGravik, {"G71 X0 Y0 I4999. A0 H20000", "G03"}, kMsgPatternBeyondTravel},
        {ControlType::CNCGravik, {"G61 X0 Y0 L99999999 I10. J10.", "G03"}, kMsgPatternBeyondTravel},
        {ControlType::CNCGravik, {"G73 X0 Y0 I4999. J4999. H200 K100", "G03"}, kMsgPatternBeyondTravel},
        {ControlType::CNCGravik, {"G80 X0 Y0 P0 A0 L1000000000. S1.", "G03"}, kMsgPatternBeyondTravel},
        // The coded rough cycle over 4.8 m of a lathe's 300 of Z travel.
        {ControlType::EmcoTurn242, {"G84 X36. Z-4800", "M30"}, kMsgCycleBeyondTravel},
        {ControlType::Siemens802DTurn, {"G84 X36. Z-4800", "M30"}, kMsgCycleBeyondTravel},
        // The shipped pockets with a wall allowance of -20000.
        {ControlType::Siemens802DMill,
         {"POCKET4(10,-1,2,-5,10,78,60,2,-20000,0,400,100,3,21,5,,,2,1)", "M30"},
         kMsgCycleBeyondTravel},
        {ControlType::Siemens802DMill,
         {"POCKET3(10,-1,2,-6,40,24,4,28,60,0,5,-20000,0.2,400,100,2,12,5)", "M30"},
         kMsgCycleBeyondTravel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Program.front());
        InstalledRun r(c.Control, c.Program);
        EXPECT_EQ(r.End, RunEnd::Reset);
        EXPECT_EQ(r.Shown, Lines{r.Message(c.Message)});
        EXPECT_LT(r.Taken, 20u);
    }
}

// Runs that go on to their end: a pattern of strikes far apart across the
// table, patterns cut short at the strike limit (which say so), a rough
// cycle of many passes at the default depth of cut. Whatever their length,
// the queue holds one strike's or one pass's steps and the few lines the
// consumer lets wait (it asks for more while fewer than 5 wait): a strike
// nearby is a step over the point, 5 down and 5 up; one 398 away 398 steps
// over; a pass of the rough cycle about 30 steps, the last one with the
// contour and the way back. Queued whole, they held 16,000, 260,000,
// 296,000 and 30,000 lines.
TEST(RunawayPrograms, LongRunsHoldNoMoreThanAStrikeOrAPassInTheQueue) {
    const struct {
        ControlType Control;
        Lines Program;
        Lines Messages;
        std::size_t MostQueued;
    } cases[] = {
        // 40 strikes alternating between (300, 1) and (300, 399), 398 apart.
        {ControlType::CNCGravik, {"G72 X300. Y200. R199. A90. B180. H40", "G03"}, {}, 420},
        {ControlType::CNCGravik,
         {"G65 X0 Y0 I0.0001 J0.0001 L300 R300", "G03"},
         {std::to_string(kMsgPatternCutShort)},
         20},
        {ControlType::CNCGravik,
         {"G72 X300. Y200. R100. A0. B1. H100000000", "G03"},
         {std::to_string(kMsgPatternCutShort)},
         20},
        // From X 20 Z 2 to X 10 Z -20 at 0.005 a pass: 1000 passes of 22.
        {ControlType::EmcoTurn242, {"G00 X20. Z2.", "G84 X10. Z-20.", "M30"}, {}, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Program.front());
        InstalledRun r(c.Control, c.Program);
        EXPECT_EQ(r.End, RunEnd::Normal);
        Lines expected;
        for (const std::string& m : c.Messages)
            expected.push_back(r.Message(std::stoi(m)) + " " + std::to_string(kMaxPatternStrikes));
        EXPECT_EQ(r.Shown, expected);
        EXPECT_LE(r.MostQueued, c.MostQueued);
    }
}

}  // namespace
}  // namespace trunovo::interpreter
