/*
 * Drives InterpretMillBlock one call at a time on a headless run whose decoders are stubs, so that
 * stepping, dispatch, queueing and the decimal-point policy are checked apart from any real
 * decoding. Start loads a program and begins the cycle, Call interprets without running the
 * consumer, and the stubs log what they were given before an optional hook acts on it. Results are
 * then read from the run's state, its motion queue and the two copies of the program. Tests that
 * need the consumer as well load the program themselves and use RunToEnd.
 */
#include "interpreter/state/block_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"

namespace trunovo::interpreter {
namespace {

using shared::ControlType;

// A headless run whose decoders only note which block they were given (and
// may act on it); every dialect's entry is filled.
struct RunnerFixture {
    // The decoders handed to run capture this fixture's address, so a fixture must stay where it
    // was built and not be copied or moved.
    explicit RunnerFixture(ControlType control = ControlType::FanucMill1) : run(Options(control), Decoders()) {}

    // Static because it runs in the constructor's initialiser list, before run exists.
    // RecordingMoves is what lets a test compare a queued move as plain text.
    static HeadlessRunOptions Options(ControlType control) {
        HeadlessRunOptions options;
        options.Control = control;
        options.DataFolder = TRUNOVO_DATA;
        return RecordingMoves(options);
    }

    // Each slot logs under its own name, so a test can tell which entry of the table was chosen.
    // The inner lambda copies the name pointer, which stays valid because the names are string
    // literals.
    DecoderTable Decoders() {
        auto slot = [this](const char* name) {
            return [this, name](InterpreterContext& c) {
                decoded.push_back(c.State.CurrentLine);
                slots.push_back(name);
                arcCentreAtDecode.push_back(c.State.ArcCentre);
                // The hook runs after the logging, so a hook that resets the run or jumps to
                // another line cannot alter what was recorded for this block.
                if (onDecode) onDecode(c);
            };
        };
        DecoderTable table;
        table.HeidenhainConversational = slot("conversational");
        table.HeidenhainIso = slot("iso");
        table.FanucMillFamily = slot("fanuc");
        table.SiemensMill = slot("siemens");
        table.Punch = slot("punch");
        table.PunchEuromac = slot("euromac");
        return table;
    }

    // Sets the line to 0 before the cycle starts, so a test that wants another CurrentLine has to
    // write it after Start, not before.
    void Start(const std::vector<std::string>& program) {
        run.LoadProgram(program);
        run.State.CurrentLine = 0;
        run.CycleStart();
    }
    // Nothing takes entries off the queue here, so what one call queues is still there for the
    // test to read, unless a reset empties it.
    void Call() { InterpretMillBlock(run.Context); }
    std::vector<std::string> Queue() const { return {run.Motion.Queue.begin(), run.Motion.Queue.end()}; }

    std::vector<int> decoded;
    std::vector<std::string> slots;
    std::vector<shared::Point3> arcCentreAtDecode;
    std::function<void(InterpreterContext&)> onDecode;
    // Declared last so that the logs and the hook its decoders use are built before it and
    // destroyed after it.
    HeadlessRun run;
};

struct StepCase {
    const char* name;
    std::vector<std::string> program;
    // Reaching the end takes a call of its own, so three blocks need four calls.
    int calls;
    std::vector<int> decoded;  // CurrentLine of each decoding call
    int currentLine;           // after the last call
    bool endQueued;
};

TEST(InterpretMillBlock, DecodesOneBlockPerCallAndQueuesTheEnd) {
    const StepCase cases[] = {
        {"three blocks, then the end", {"G00 X1", "G01 X2", "M30"}, 4, {0, 1, 2}, 2, true},
        {"three calls do not reach the end", {"G00 X1", "G01 X2", "M30"}, 3, {0, 1, 2}, 3, false},
        {"one empty line is stepped in the same call", {"A", "", "B"}, 3, {0, 2}, 2, true},
        {"a second empty line is a block of its own", {"A", "", "", "B"}, 4, {0, 2, 3}, 3, true},
        {"an empty first line", {"", "A"}, 2, {1}, 1, true},
        {"an empty program ends at once", {}, 1, {}, -1, true},
        {"a trailing empty line ends the program", {"A", ""}, 2, {0}, 1, true},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunnerFixture f;
        f.Start(c.program);
        for (int i = 0; i < c.calls; ++i) f.Call();
        EXPECT_EQ(f.decoded, c.decoded);
        EXPECT_EQ(f.run.State.CurrentLine, c.currentLine);
        EXPECT_EQ(f.run.State.ProgramEndQueued, c.endQueued ? 1 : 0);
        EXPECT_EQ(f.run.State.StopAllQueued, c.endQueued ? 1 : 0);
        // The stubs queue nothing here, so the whole queue must be this pair, in this order, or
        // empty.
        const std::vector<std::string> end = {"STOP ALL MOVEMENT", "LEAVE TAPE"};
        EXPECT_EQ(f.Queue(), c.endQueued ? end : std::vector<std::string>{});
    }
}

TEST(InterpretMillBlock, TheEndRestartsAConsumerStoppedByAMessageBox) {
    RunnerFixture f;
    f.Start({"A"});
    f.Call();
    // Stands in for the message box: with the timers stopped the end commands would sit in the
    // queue, so the call that queues them has to enable MachineTimer again.
    f.run.RunTimers.StopRunTimers();
    f.Call();
    EXPECT_TRUE(f.run.Timers.MachineTimer.Enabled());
}

TEST(InterpretMillBlock, FlushesHeldCommandsAfterTheDecoderAndPassesTheBlock) {
    RunnerFixture f;
    f.onDecode = [](InterpreterContext& c) {
        // The held commands are filled in before the move is queued, yet must come out after it.
        // That order shows they are flushed only once the decoder has returned.
        c.State.BlockCommands = {"MCODE", "SPINDLEON", "M03", "0"};
        c.QueueLinearMove(true, 1, 2, 3);
        c.State.CallReturnPending = 1;  // cleared by the next call
    };
    f.Start({"G01 X1. M03", "G01 X2."});
    // Any value other than -1 would do: the check below needs to see the call change it.
    f.run.Panel.DialogueKind = 6;
    f.Call();
    EXPECT_EQ(f.Queue(), (std::vector<std::string>{"! X1.000 Y2.000 Z3.000 F500.000 L0", "MCODE", "SPINDLEON",
                                                   "M03", "0"}));
    EXPECT_EQ(f.run.State.CurrentLine, 1);
    EXPECT_EQ(f.run.Panel.DialogueKind, -1);
    // With the hook gone, nothing but the call itself can clear the pending return and the held
    // commands.
    f.onDecode = nullptr;
    f.Call();
    EXPECT_EQ(f.run.State.CallReturnPending, 0);
    EXPECT_TRUE(f.run.State.BlockCommands.empty());
}

// The last two flags say what is reset for the block. The arc centre is checked both as the
// decoder saw it and after the call, so clearing it too late fails the test.
struct DispatchCase {
    ControlType control;
    bool euromac;
    const char* slot;  // nullptr: no decoder is called
    bool arcCentreCleared;
    bool cycleCodeEmptied;
};

TEST(InterpretMillBlock, DispatchesToTheSelectedControlsDecoder) {
    // The two CNCGravik rows differ only in the Euromac flag. Heidenhain conversational keeps both
    // values and ISO keeps only the centre. MorrelMill1 and DidaziRouter1 reset both although no
    // decoder is called, while FanucTurn1 resets neither. In every row the block is still passed.
    const DispatchCase cases[] = {
        {ControlType::Heidenhain145, false, "conversational", false, false},
        {ControlType::HeidenHain155, false, "conversational", false, false},
        {ControlType::HeidenHain355, false, "conversational", false, false},
        {ControlType::HeidenHainISO1, false, "iso", false, true},
        {ControlType::FanucMill1, false, "fanuc", true, true},
        {ControlType::Fanuc21iM, false, "fanuc", true, true},
        {ControlType::MintControl, false, "fanuc", true, true},
        {ControlType::Siemens802DMill, false, "siemens", true, true},
        {ControlType::CNCGravik, false, "punch", true, true},
        {ControlType::CNCGravik, true, "euromac", true, true},
        {ControlType::MorrelMill1, false, nullptr, true, true},
        {ControlType::DidaziRouter1, false, nullptr, true, true},
        {ControlType::FanucTurn1, false, nullptr, false, false},
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.control)) + (c.euromac ? " euromac" : ""));
        RunnerFixture f(c.control);
        f.Start({"X1.", "X2."});
        f.run.State.PunchEuromacDialect = c.euromac;
        // Non-zero and different on each axis, so a cleared centre cannot be mistaken for an
        // untouched one. It is set after Start so that starting the cycle cannot disturb it.
        f.run.State.ArcCentre = {1, 2, 3};
        f.run.State.BlockCycleCode = "G81";
        f.Call();
        if (c.slot) {
            // ASSERT rather than EXPECT, because the next lines read element 0 of a log that would
            // be empty if no decoder had run.
            ASSERT_EQ(f.slots, std::vector<std::string>{c.slot});
            EXPECT_EQ(f.arcCentreAtDecode[0].X, c.arcCentreCleared ? 0.0f : 1.0f);
            EXPECT_EQ(f.arcCentreAtDecode[0].Z, c.arcCentreCleared ? 0.0f : 3.0f);
        } else {
            EXPECT_TRUE(f.slots.empty());
        }
        EXPECT_EQ(f.run.State.ArcCentre.Y, c.arcCentreCleared ? 0.0f : 2.0f);
        EXPECT_EQ(f.run.State.BlockCycleCode, c.cycleCodeEmptied ? "" : "G81");
        EXPECT_EQ(f.run.State.CurrentLine, 1);
    }
}

TEST(InterpretMillBlock, AnUnfilledDecoderStepsTheBlockOver) {
    HeadlessRun run({}, DecoderTable{});
    run.LoadProgram({"G01 X10. Y5.", "M30"});
    EXPECT_FALSE(run.ControlInterpreted());
    run.CycleStart();
    InterpretMillBlock(run.Context);
    EXPECT_EQ(run.State.CurrentLine, 1);
    EXPECT_TRUE(run.Motion.Queue.empty());
}

TEST(InterpretMillBlock, LessonLinesTheLessonPlayerTakesHoldTheBlock) {
    RunnerFixture f;
    f.run.Host.Switches().LevelGroup = 1;
    f.run.Host.LessonScript() = {"[VIEW PLAN]", "[PAUSE]", "plain"};
    f.run.OnLessonLine = [](const std::string& line) { return !line.empty() && line[0] == '['; };
    f.Start({"G01 X1.", "G01 X2."});
    f.Call();
    f.Call();
    EXPECT_TRUE(f.decoded.empty());
    EXPECT_EQ(f.run.State.CurrentLine, 0);
    EXPECT_EQ(f.run.Host.LessonScript(), std::vector<std::string>{"plain"});
    f.Call();
    EXPECT_EQ(f.decoded, std::vector<int>{0});
    EXPECT_EQ(f.run.State.CurrentLine, 1);
    // The view command sees the program's block on every call.
    EXPECT_EQ(f.run.LessonViewLines, std::vector<std::string>(3, "G01 X1."));

    // Outside the teach-lessons level the lesson script is not consulted.
    RunnerFixture free;
    // This handler would accept any line, so the block being decoded proves that it was not asked.
    free.run.OnLessonLine = [](const std::string&) { return true; };
    free.Start({"G01 X1."});
    free.Call();
    EXPECT_EQ(free.decoded, std::vector<int>{0});
}

TEST(InterpretMillBlock, SiemensM17InACalledProgramQueuesTheReturn) {
    RunnerFixture f(ControlType::Siemens802DMill);
    // If M17 reached the decoder, "HELD" would be flushed into the queue, so the single entry
    // expected below shows that the decoder was skipped.
    f.onDecode = [](InterpreterContext& c) { c.State.BlockCommands.push_back("HELD"); };
    f.Start({"G1 X5", "M17"});
    f.run.State.CurrentLine = 1;
    f.run.State.CalledProgramRunning = 1;
    f.run.State.BlockCycleCode = "G81";
    f.Call();
    EXPECT_EQ(f.Queue(), std::vector<std::string>{"RETURNTOMAINPROGRAM"});
    EXPECT_EQ(f.run.State.CallReturnPending, 1);
    // The line is not stepped: the call leaves it on M17 with the return pending.
    EXPECT_EQ(f.run.State.CurrentLine, 1);

    // In the main program M17 is an ordinary block.
    RunnerFixture main(ControlType::Siemens802DMill);
    main.Start({"M17", "X1"});
    main.Call();
    EXPECT_TRUE(main.Queue().empty());
    EXPECT_EQ(main.run.State.CurrentLine, 1);
}

// The decimal-point policy of the Fanuc mill family.
TEST(InterpretMillBlock, AutoCorrectRepairsTheEditorLineAndTheWorkingCopy) {
    // The policy is left at its default here. X10 and F100 gain a point, while Y5.5 has one and
    // G01 needs none. The decoder already sees the repaired text, so the repair comes before
    // decoding, and both copies of the program must agree afterwards.
    RunnerFixture f;
    std::string seen;
    f.onDecode = [&seen](InterpreterContext& c) { seen = c.ProgramLine(c.State.CurrentLine); };
    f.Start({"G01 X10 Y5.5 F100"});
    f.Call();
    EXPECT_EQ(seen, "G01 X10. Y5.5 F100.");
    EXPECT_EQ(f.run.Editor.Line(0), "G01 X10. Y5.5 F100.");
    EXPECT_EQ(f.run.Run.ProgramLines[0], "G01 X10. Y5.5 F100.");
}

TEST(InterpretMillBlock, CheckStopsTheRunWithMessage245AndTheBlockShown) {
    RunnerFixture f;
    f.onDecode = [](InterpreterContext& c) { c.QueueLinearMove(true, 1, 1, 1); };
    // Group 0 is the checking policy, 1 corrects and 2 ignores.
    f.run.Machine.Settings.DecimalPointGroup = 0;
    // The list is filled only while visible. A pane of 156 with font height 10 gives an
    // eleven-line window, enough to show the block.
    f.run.View.ProgramListVisible = true;
    f.run.View.EditorPaneHeight = 156;
    f.run.View.ListFontHeight = 10;
    f.run.LoadProgram({"G01 X1. Y2.", "G01 X10 Y5.5 F100", "G01 X3."});

    EXPECT_EQ(f.run.RunToEnd(), RunEnd::Reset);
    EXPECT_EQ(f.run.State.RunStatusText, "Decimal point missing");
    // The faulty block is not decoded, and RESET empties the queue before the
    // consumer takes the first block's move.
    EXPECT_EQ(f.decoded, std::vector<int>{0});
    EXPECT_TRUE(f.run.Output.empty());
    EXPECT_TRUE(f.run.Motion.Queue.empty());
    ASSERT_FALSE(f.run.ProgramLists.empty());
    EXPECT_EQ(f.run.ProgramLists.front().LineNo, 1);
    EXPECT_EQ(f.run.Editor.Line(1), "G01 X10 Y5.5 F100");
}

TEST(InterpretMillBlock, IgnoreLeavesTheBlockAsWritten) {
    RunnerFixture f;
    f.run.Machine.Settings.DecimalPointGroup = 2;
    f.Start({"G01 X10 Y5.5 F100"});
    f.Call();
    EXPECT_EQ(f.decoded, std::vector<int>{0});
    EXPECT_EQ(f.run.Run.ProgramLines[0], "G01 X10 Y5.5 F100");
}

TEST(InterpretMillBlock, TheDecimalPolicyIsTheMillFamilysOnly) {
    RunnerFixture f(ControlType::Siemens802DMill);
    // The same setting stops a Fanuc mill run at X10, so a decoded block and a run still going
    // show that Siemens skips the check.
    f.run.Machine.Settings.DecimalPointGroup = 0;
    f.Start({"G1 X10"});
    f.Call();
    EXPECT_EQ(f.decoded, std::vector<int>{0});
    EXPECT_EQ(f.run.End, RunEnd::Running);
}

TEST(InterpretMillBlock, ResetInsideADecodeStopsEverythingElseOfThatCall) {
    RunnerFixture f;
    f.onDecode = [](InterpreterContext& c) {
        if (c.State.CurrentLine != 1) {
            c.State.BlockCommands.push_back("BEFORE");
            return;
        }
        // From here on nothing may reach the queue: not the command already held, nor the command,
        // move and arc issued after the reset. The line must also stay on 1 instead of being
        // stepped.
        c.State.BlockCommands.push_back("HELD");
        c.Control.ResetButtonClick(false);
        c.AddMoveCommand("AFTER");
        c.QueueLinearMove(true, 9, 9, 9);
        c.InterpolateArc(0, 0, 1, 0, 5, 5, 0);
    };
    f.Start({"A", "B", "C"});
    f.Call();
    // Makes sure the queue held something before the reset, otherwise finding it empty afterwards
    // would prove nothing.
    ASSERT_EQ(f.Queue(), std::vector<std::string>{"BEFORE"});
    f.Call();
    EXPECT_TRUE(f.Queue().empty());
    EXPECT_EQ(f.run.State.CurrentLine, 1);
    EXPECT_EQ(f.run.End, RunEnd::Reset);
    EXPECT_FALSE(f.run.ProgramRunning());
    EXPECT_EQ(f.run.State.ModalMotionCode, "G00");
}

// Program text of any kind is stepped through without harm.
TEST(InterpretMillBlock, BadInputRunsToTheEnd) {
    std::string binary = "G01 X";
    // Adds every byte value, including the terminating zero and the line breaks, all inside a
    // single program line.
    for (int b = 0; b < 256; ++b) binary.push_back(static_cast<char>(b));
    const std::string longLine = "G01 X1 " + std::string(200000, '9') + " Y";
    const std::vector<std::string> program = {binary, longLine, "(only a comment)", ";", "[", "X", "%", "  "};
    for (int group : {0, 1, 2}) {
        SCOPED_TRACE(group);
        RunnerFixture f;
        f.run.Machine.Settings.DecimalPointGroup = group;
        f.onDecode = [](InterpreterContext& c) {
            const std::string& block = c.ProgramLine(c.State.CurrentLine);
            // Reading words makes the parser meet each text, including a number of 200,000 digits
            // and an X with nothing after it.
            c.Words.WordValue('X', block);
            c.Words.WordValue('Y', block);
        };
        f.run.LoadProgram(program);
        const RunEnd end = f.run.RunToEnd();
        // Check meets the missing points of the first block and stops there.
        EXPECT_EQ(end, group == 0 ? RunEnd::Reset : RunEnd::Normal);
        // The last line is two spaces and not empty text, so it is decoded rather than stepped
        // over, and all eight lines count.
        if (group == 1) {
            EXPECT_EQ(f.decoded.size(), program.size());
        }
    }
}

TEST(InterpretMillBlock, AnIndexOutsideTheProgramReadsAsAnEmptyBlock) {
    RunnerFixture f;
    f.Start({"A", "B"});
    EXPECT_EQ(f.run.Context.ProgramLine(-1), "");
    EXPECT_EQ(f.run.Context.ProgramLine(2), "");
    EXPECT_EQ(f.run.Context.ProgramLine(1 << 30), "");

    // A decoder that jumps before the program: the index reads as an empty
    // line, which is stepped over, and the next empty block is decoded.
    f.run.State.CurrentLine = -5;
    f.Call();
    EXPECT_EQ(f.decoded, std::vector<int>{-4});
    EXPECT_EQ(f.run.State.CurrentLine, -3);

    // ... and far past it: the end is queued.
    f.run.State.CurrentLine = 1 << 30;
    f.Call();
    EXPECT_EQ(f.run.State.CurrentLine, 1);
    EXPECT_EQ(f.run.State.ProgramEndQueued, 1);

    // The largest index does not overflow when it is passed.
    RunnerFixture top;
    top.Start({"A"});
    // Adding one to INT_MAX is undefined for an int, so the step past an empty line must not do it
    // blindly. The call ends on 0, the index of the one line Start loaded, although the editor has
    // been emptied.
    top.run.State.CurrentLine = INT_MAX;
    top.run.Editor.SetLines({});
    top.Call();
    EXPECT_EQ(top.run.State.CurrentLine, 0);
}

}  // namespace
}  // namespace trunovo::interpreter
