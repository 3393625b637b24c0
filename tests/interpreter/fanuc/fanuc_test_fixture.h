#pragma once
// A Fanuc mill interpreter over the headless run's records whose moves and
// command lines go to a plain list, so that the decoders can be called
// block by block and what they hand over read back one line each:
//   "FEED X10.000 Y0.000 Z0.000" (or "RAPID ...") for a straight move,
//   "ARC CW C10.000 0.000 R5.000 TO 15.000 0.000" for an arc (the centre,
//   the radius and the end point on the plane's two axes),
//   and every command line as it is.
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"
#include "interpreter/fanuc/fanuc_mill_decoder.h"
#include "interpreter/state/block_runner.h"
#include "interpreter/state/interpreter_context.h"
#include "interpreter/state/motion_sink.h"

namespace trunovo::testing {}

namespace trunovo::interpreter::testing {

// The shared test support (temporary folders, installation copies) answers
// to testing:: here too, whichever of the two a file sees first.
using namespace ::trunovo::testing;

class LineSink final : public MotionSink {
public:
    explicit LineSink(const InterpreterState& state) : state_(state) {}

    void QueueLinearMove(bool queue, float x, float y, float z) override {
        if (!queue) return;
        Lines.push_back(std::string(state_.RapidMove ? "RAPID" : "FEED") + " X" + N(x) + " Y" + N(y) + " Z" + N(z));
        last_ = {x, y, z};
    }
    void InterpolateArc(std::uint8_t, int, float startAngle, float endAngle, float radius, float, float endZ) override {
        const InterpreterState& s = state_;
        const float a = s.PlaneYZ ? s.ArcCentre.Y : s.ArcCentre.X;
        const float b = s.PlaneXY ? s.ArcCentre.Y : s.ArcCentre.Z;
        const float endA = a + radius * std::cos(endAngle);
        const float endB = b + radius * std::sin(endAngle);
        Lines.push_back(std::string("ARC ") + (startAngle >= endAngle ? "CW" : "CCW") + " C" + N(a) + " " + N(b) +
                        " R" + N(radius) + " TO " + N(endA) + " " + N(endB));
        Sweeps.push_back(endAngle - startAngle);
        if (s.PlaneXY) last_ = {endA, endB, endZ};
    }
    void AddMoveCommand(const std::string& text) override { Lines.push_back(text); }
    shared::Point3 LastQueuedPosition() const override { return last_; }
    void SetLastQueuedPosition(const shared::Point3& position) override { last_ = position; }
    void EmptyMoveQueue() override { Lines.clear(); }

    // The moves among the lines, without the command lines.
    std::vector<std::string> Moves() const {
        std::vector<std::string> moves;
        for (const std::string& line : Lines)
            if ((line.rfind("FEED ", 0) == 0 && line != "FEED CHANGE") || line.rfind("RAPID", 0) == 0 ||
                line.rfind("ARC", 0) == 0)
                moves.push_back(line);
        return moves;
    }

    std::vector<std::string> Lines;
    std::vector<float> Sweeps;  // end angle less start angle of each arc

private:
    static std::string N(float v) { return shared::NumberStyle{}.Fixed(std::fabs(v) < 5e-4f ? 0.0f : v); }
    const InterpreterState& state_;
    shared::Point3 last_;
};

// Lines of random characters from the alphabet, up to 23 long, and "M30"
// after them: blocks no program should hold.
inline std::vector<std::string> RandomBlocks(const std::string& alphabet, unsigned seed, int count) {
    std::mt19937 random(seed);
    std::vector<std::string> program;
    for (int line = 0; line < count; ++line) {
        std::string block;
        const int length = static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i) block += alphabet[random() % alphabet.size()];
        program.push_back(block);
    }
    program.push_back("M30");
    return program;
}

inline HeadlessRunOptions FixtureOptions(shared::ControlType control) {
    HeadlessRunOptions options;
    options.Control = control;
    options.DataFolder = TRUNOVO_DATA;
    return options;
}

// The milling M codes of the shipped machine types.
inline std::vector<std::string> MillingMcodes() {
    return {"SPINDLEON=M03",    "SPINDLEREVERSE=M04", "SPINDLEOFF=M05",    "TOOLCHANGE=M06",
            "COOLANTON=M08",    "COOLANTOFF=M09",     "DRAWBARCLAMP=M10", "DRAWBARUNCLAMP=M11"};
}

// A lathe in absolute mode with its work zero at machine zero and no tool
// offset: the XZ plane, as the lathe cycles' hand calculations take it.
inline void LatheAtMachineZero(InterpreterState& s) {
    s.PlaneXY = 0;
    s.PlaneXZ = 1;
    s.AbsoluteMode = 1;
    s.ToolOffsetActive = 0;
    s.WorkDatum = {};
}

struct FanucFixture {
    explicit FanucFixture(shared::ControlType control = shared::ControlType::FanucMill1)
        : run(FixtureOptions(control)),
          sink(run.State),
          c({run.State, run.Cycle, run.Run, run.Editor, run.Panel, run.Keys, run.Host, sink, run, run.RunTimers,
             run.Messages, run.Numbers, run.Decoders}) {
        run.State.ModalMotionCode = run.State.BlockMotionCode = "G01";
        run.State.HelixTurns = 1;
        run.Machine.McodeList = MillingMcodes();
        // RESET ends a running program: the run is aborted where it stands.
        run.SetProgramRunning(true);
    }

    // The program as cycle start leaves it: in the editor and the run's copy.
    void Program(const std::vector<std::string>& lines) {
        run.LoadProgram(lines);
        run.Run.ProgramLines = lines;
    }
    // Runs the runner on the program from its first block, one block a
    // call, until the end of the program is queued (or RESET ends the run);
    // the runner's lines reach the sink.
    void RunProgram(int maxCalls = 1000) {
        run.State.CurrentLine = 0;
        for (int call = 0; call < maxCalls && !Ended(); ++call) RunBlockCalls();
    }
    // The runner calls of one block: the first, then one a pass while the
    // block's cycle queues its passes.
    void RunBlockCalls() {
        InterpretMillBlock(c);
        for (long pass = 0; pass < kMostPassCalls && CyclePending(run.State) && !run.State.RunAborted; ++pass)
            InterpretMillBlock(c);
    }
    // A cycle routine called straight: its remaining passes, as the
    // runner's next calls would queue them.
    void RunOutCycle() {
        for (long pass = 0; pass < kMostPassCalls && ContinueCycle(c) == CycleStep::PassQueued; ++pass) {
        }
    }
    static constexpr long kMostPassCalls = 1'000'000;
    bool Ended() const {
        const InterpreterState& s = run.State;
        return s.StopAllQueued || s.ProgramEndQueued || s.RunAborted;
    }
    // One runner call for the block at the line.
    void RunBlock(int line) {
        run.State.CurrentLine = line;
        RunBlockCalls();
    }

    HeadlessRun run;
    LineSink sink;
    InterpreterContext c;
};

}  // namespace trunovo::interpreter::testing
