// Runs on the linked machine that do not start from a plain program on a
// freshly started control: a teach lesson, whose lesson lines put their own
// words in the move queue; turning programs on a lathe reached from the
// milling control the program starts with. Each runs to its end against a
// Mint controller played on a pseudo-terminal, or ends with a message; none
// waits without a word.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <algorithm>

#include "app/link/machine_link_fixture.h"
#include "lessons/lesson_lists.h"
#include "platform/text_file.h"

namespace trunovo::app {
namespace {

// The examples' folders copied, the program linked on the control it starts
// with (a milling control), its position polled once the link is up.
struct PtyLinkedFromTheStart : PtyMachineLinkRun {
    void SetUp() override {
        ASSERT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, "CncFiles", dir.Path()));
        PtyMachineLinkRun::SetUp();
        if (HasFatalFailure()) return;
        for (int poll = 0; poll < 3 && !HasFatalFailure(); ++poll) Poll();
    }
    // The program's timers stepped until the run ends; the lesson's
    // messages are timed by the link's clock, which only counts.
    void StepToTheEnd(int rounds) {
        for (int round = 0; round < rounds && program.App().ProgramRunning; ++round) {
            Round();
            if (HasFatalFailure()) return;
            program.MachineLink().Clock().Wait(200);
        }
    }
    bool Sent(const std::vector<std::string>& frames, const std::string& frame) {
        return std::find(frames.begin(), frames.end(), frame) != frames.end();
    }
};

// The Fanuc 0M teach lesson "Two holes": its messages go into the queue as
// lesson dwells, which the driver waits out on the clock without a frame.
// The holes at X30 Y40 and X60 Y40, 3 deep, at 200 counts per mm: the feed
// moves down to Z-3 are 6000,8000,-600 and 12000,8000,-600.
TEST_F(PtyLinkedFromTheStart, ATeachLessonRunsToItsEndOnTheLinkedMill) {
    Click(program, "LorvaneButton");
    auto* topics = Find<QComboBox>(program, "Folders");
    auto* lessons = Find<QComboBox>(program, "CNCComboBox");
    ASSERT_NE(topics, nullptr);
    ASSERT_NE(lessons, nullptr);
    lessons::testing::PickFromList(topics, "Drilling");
    if (HasFatalFailure()) return;
    lessons::testing::PickFromList(lessons, "Two holes");
    if (HasFatalFailure()) return;
    ASSERT_FALSE(program.Window().Editor()->Lines().empty());
    boxes.Clear();
    NewFrames();
    Click(program, "AutoButton");
    Click(program, "go");
    ASSERT_TRUE(program.App().ProgramRunning);
    StepToTheEnd(5000);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_EQ(program.Interpreter().RunStatusText, program.Messages().Text(58));
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
    const auto frames = NewFrames();
    for (const char* frame : {"W VA6 6000,8000,-600", "W VA6 12000,8000,-600"})
        EXPECT_TRUE(Sent(frames, frame)) << frame << " not among " << ::testing::PrintToString(frames);
    EXPECT_EQ(controller.Overruns(), 0);
}

// After a linked run the job time (and the printed page's machining time)
// is the run's programmed time, as after a simulated one. From the tool at
// the machine's zero, which is the work's on the shipped machine: 30 mm
// along X, then 40 along Y, at 300 mm/min: 6 s and 8 s.
TEST_F(PtyLinkedFromTheStart, TheJobTimeOfALinkedRunIsItsProgrammedTime) {
    StartRun({"G90 G01 X30. Y0 Z0 F300.", "Y40.", "M30"});
    if (HasFatalFailure()) return;
    StepToTheEnd(2000);
    if (HasFatalFailure()) return;
    EXPECT_EQ(program.Interpreter().RunStatusText, program.Messages().Text(58));
    EXPECT_NEAR(program.Simulation().State().JobSeconds, 14.0f, 0.01f);
    EXPECT_EQ(program.Simulation().State().JobTimeText, "0min 14secs");
}

// Every shipped turning example on a lathe reached from the milling control
// the program starts with, after a teach lesson there left the lesson strip
// at its Teach level: the program's comments then come as lesson messages.
// (They held the linked run at its first block without a word.) The
// read-backs of spindle speed and feed take turns once a second, as they do
// in the program, so the thread is cut at the speed the machine reports.
struct TurningAfterASwitch {
    const char* control;  // the Control Type menu's item
    const char* file;     // under CncFiles
    // Frames the run sends, worked out by hand (200 counts per mm, the
    // radius for X).
    std::vector<std::string> frames = {};
    // The run cuts a thread: the threading set-up goes, "TC" last.
    bool thread = false;
};

void PrintTo(const TurningAfterASwitch& example, std::ostream* out) { *out << example.file; }

struct PtyLatheAfterASwitch : PtyLinkedFromTheStart, ::testing::WithParamInterface<TurningAfterASwitch> {
    PtyLatheAfterASwitch() {
        controlItem = GetParam().control;
        controller = testing::MintController(true);
        beforeControl = [this] { Click(program, "LorvaneButton"); };
    }
};

TEST_P(PtyLatheAfterASwitch, RunsToItsEnd) {
    const auto lines = platform::ReadTextLines(std::string(TRUNOVO_DATA) + "/CncFiles/" + GetParam().file);
    ASSERT_TRUE(lines.has_value());
    StartRun(*lines);
    if (HasFatalFailure()) return;
    link::MintLinkSession& session = program.MachineLink().Session();
    for (int round = 0; round < 20000 && program.App().ProgramRunning; ++round) {
        Round();
        if (HasFatalFailure()) return;
        program.MachineLink().Clock().Wait(200);
        if (round % 10 == 0) session.SpeedTimer().Tick();
        if (round % 10 == 5) session.FeedTimer().Tick();
    }
    EXPECT_FALSE(program.App().ProgramRunning) << "line " << program.Interpreter().CurrentLine << " queue "
                                               << program.Simulation().Queue().Count();
    EXPECT_EQ(program.Interpreter().RunStatusText, program.Messages().Text(58));
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
    const auto frames = NewFrames();
    for (const std::string& frame : GetParam().frames)
        EXPECT_TRUE(Sent(frames, frame)) << frame << " not among " << ::testing::PrintToString(frames);
    if (GetParam().thread)
        EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [](const std::string& f) { return f.rfind("W TC", 0) == 0; }))
            << ::testing::PrintToString(frames);
}

// The Emco pin, read by the coded turning runner as the simulation reads it
// (the Fanuc turning runner took its G85 thread for a boring cycle and cut
// no thread). The chamfer C1 at the corner X30 Z0 (N130), the next move
// going along -Z: the cut ends 1 mm down the side, X30 (radius 15) Z-1. The
// thread G85 (N250) reaches the controller as its threading set-up.
const TurningAfterASwitch kEmcoPin{"EmcoTurn242", "EmcoTurn 242/Pin.cnc", {"W VA3 3000,-200"}, true};

INSTANTIATE_TEST_SUITE_P(TurningExamples, PtyLatheAfterASwitch,
                         ::testing::Values(TurningAfterASwitch{"FanucTurn1", "Fanuc0T/Shaft.fnl"},
                                           TurningAfterASwitch{"FanucTurn1", "Fanuc0T/Rough and finish.fnl"},
                                           TurningAfterASwitch{"FanucTurn1", "Fanuc0T/Groove and thread.fnl"},
                                           TurningAfterASwitch{"Fanuc21iT", "Fanuc21iT/Flange.fnl"},
                                           kEmcoPin,
                                           TurningAfterASwitch{"Siemens802DTurn", "Siemens 802D Turn/Knob.cnc"}));

// A punch program on the punch machine with the link on: the linked
// controller has no punch stroke, so Cycle Start refuses the run with its
// message, and nothing goes to the machine. (The run waited at its first
// stroke with no word.) Both dialects of the punch control: the G-code
// bracket and the Euromac cover.
struct PtyLinkedPunch : PtyLinkedFromTheStart, ::testing::WithParamInterface<const char*> {
    PtyLinkedPunch() { controlItem = "CNCGravik"; }
};

TEST_P(PtyLinkedPunch, IsRefusedAtCycleStartWithItsMessage) {
    const auto lines = platform::ReadTextLines(std::string(TRUNOVO_DATA) + "/CncFiles/" + GetParam());
    ASSERT_TRUE(lines.has_value());
    program.Window().Editor()->SetLines(*lines);
    boxes.Clear();
    NewFrames();
    Click(program, "AutoButton");
    Click(program, "go");
    EXPECT_FALSE(program.App().ProgramRunning);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{program.Messages().Text(774)});
    for (int round = 0; round < 20; ++round) {
        Round();
        if (HasFatalFailure()) return;
    }
    for (const std::string& frame : NewFrames()) EXPECT_FALSE(IsMove(frame)) << frame;
    // With the link off the same program runs in the simulation.
    program.Window().MenuItem(QStringLiteral("Vuzu328Link"))->trigger();
    ASSERT_FALSE(program.Host().Switches().MachineLink);
    Click(program, "go");
    EXPECT_TRUE(program.App().ProgramRunning);
    Click(program, "ResetButton");
}

INSTANTIATE_TEST_SUITE_P(PunchExamples, PtyLinkedPunch, ::testing::Values("Gravik/Bracket.cnc", "Euromac/Cover.nc"));

}  // namespace
}  // namespace trunovo::app
