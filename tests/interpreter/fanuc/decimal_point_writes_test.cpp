// The decimal-point repair of a run writes back to the editor only a line
// it changed, one line at a time: the main window's editor is a text
// document, and rewriting it whole for every block made a long run's cost
// grow with the square of its length.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"
#include "interpreter/lathe/coded_turn_runner.h"
#include "interpreter/lathe/fanuc_turn_runner.h"
#include "interpreter/reader/decoder_table.h"
#include "interpreter/state/block_runner.h"

namespace trunovo::interpreter {
namespace {

using shared::ControlType;

// An editor that counts what is written to it: whole-document writes and
// the indices of single-line writes.
class WriteCountingEditor final : public shared::EditorLines {
public:
    int LineCount() const override { return static_cast<int>(lines_.size()); }
    std::string Line(int index) const override {
        return index >= 0 && index < LineCount() ? lines_[static_cast<std::size_t>(index)] : std::string();
    }
    std::vector<std::string> Lines() const override { return lines_; }
    void ForEachLine(int first, const std::function<bool(std::string_view line)>& visit) const override {
        shared::ForEachListedLine(lines_, first, visit);
    }
    void SetLines(const std::vector<std::string>& lines) override {
        ++WholeWrites;
        lines_ = lines;
    }
    void SetText(std::string_view text) override { SetLines(platform::SplitTextLines(text)); }
    void SetLine(int index, const std::string& text) override {
        LineWrites.push_back(index);
        if (index >= 0 && index < LineCount()) lines_[static_cast<std::size_t>(index)] = text;
    }
    bool Modified() const override { return false; }
    void SetModified(bool) override {}

    int WholeWrites = 0;
    std::vector<int> LineWrites;

private:
    std::vector<std::string> lines_;
};

struct RepairCase {
    const char* name;
    ControlType control;
    std::function<void(InterpreterContext&)> runner;
    std::vector<std::string> program;
    std::vector<int> lineWrites;          // the lines the repair changed
    std::vector<std::string> afterwards;  // the editor after the run
};

TEST(DecimalPointRepair, WritesBackOnlyTheLinesItChangedOneLineEach) {
    // The letters repaired are the machine's default list "XYZIJKUWRF": a
    // value of one of them without a point gets one ("X10" -> "X10.");
    // "G01" and "N20" are no such letters, and "5.5" has its point.
    const std::vector<RepairCase> cases = {
        {"mill, all in order", ControlType::FanucMill1, InterpretMillBlock,
         {"G00 X0. Y0. Z1.", "G01 Z-1. F100.", "G01 X10. Y5.5", "G01 X20. Y0."}, {},
         {"G00 X0. Y0. Z1.", "G01 Z-1. F100.", "G01 X10. Y5.5", "G01 X20. Y0."}},
        {"mill, one point added", ControlType::FanucMill1, InterpretMillBlock,
         {"G00 X0. Y0. Z1.", "G01 Z-1. F100.", "N20 G01 X10 Y5.5", "G01 X20. Y0."}, {2},
         {"G00 X0. Y0. Z1.", "G01 Z-1. F100.", "N20 G01 X10. Y5.5", "G01 X20. Y0."}},
        {"Fanuc lathe", ControlType::FanucTurn1, SimTurnMoves,
         {"G00 X20. Z2.", "G01 X20. Z-5. F100.", "G01 X30 Z-10.", "G00 X40. Z2."}, {2},
         {"G00 X20. Z2.", "G01 X20. Z-5. F100.", "G01 X30. Z-10.", "G00 X40. Z2."}},
        {"coded turning", ControlType::EmcoTurn242, InterpretTurnBlock,
         {"N10 G00 X20. Z2.", "N20 G01 X20. Z-5. F100.", "N30 G01 X30. Z-10"}, {2},
         {"N10 G00 X20. Z2.", "N20 G01 X20. Z-5. F100.", "N30 G01 X30. Z-10."}},
    };
    for (const RepairCase& test : cases) {
        SCOPED_TRACE(test.name);
        HeadlessRunOptions options;
        options.Control = test.control;
        options.DataFolder = TRUNOVO_DATA;
        HeadlessRun run(RecordingMoves(options), BuiltInDecoders());
        ASSERT_EQ(run.Machine.Settings.DecimalPointGroup, 1);  // auto correct
        run.LoadProgram(test.program);
        run.State.CurrentLine = 0;
        run.CycleStart();

        // The runner reads and repairs the spy in place of the run's editor.
        WriteCountingEditor editor;
        editor.SetLines(test.program);
        editor.WholeWrites = 0;
        InterpreterContext context({run.State, run.Cycle, run.Run, editor, run.Panel, run.Keys, run.Host, run.Sink(),
                                    run, run.RunTimers, run.Messages, run.Numbers, run.Decoders});
        for (int call = 0; call < 100 && !run.State.ProgramEndQueued && run.End == RunEnd::Running; ++call)
            test.runner(context);

        EXPECT_TRUE(run.State.ProgramEndQueued);
        EXPECT_EQ(editor.WholeWrites, 0);
        EXPECT_EQ(editor.LineWrites, test.lineWrites);
        EXPECT_EQ(editor.Lines(), test.afterwards);
        // The run decodes what the editor shows.
        EXPECT_EQ(run.Run.ProgramLines, test.afterwards);
    }
}

TEST(DecimalPointRepair, ALineTheEditorDoesNotHoldRunsFromTheRunsCopyRepairedOrAsItStands) {
    // The run's copy holds four blocks, the editor only the first two; the
    // third is empty and stepped over. The fourth is read from the run's
    // copy: with every point it runs as it stands, without X's point it is
    // repaired there ("X20" -> "X20."); either way the tool ends at X20 Y0
    // (unrepaired, "X20" would be 20 thousandths).
    const struct {
        const char* last;
        const char* lastAfterwards;
    } cases[] = {{"G01 X20. Y0.", "G01 X20. Y0."}, {"G01 X20 Y0.", "G01 X20. Y0."}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.last);
        const std::vector<std::string> program = {"G00 X0. Y0. Z1.", "G01 Z-1. F100.", "", test.last};
        HeadlessRunOptions options;
        options.Control = ControlType::FanucMill1;
        options.DataFolder = TRUNOVO_DATA;
        HeadlessRun run(RecordingMoves(options), BuiltInDecoders());
        ASSERT_EQ(run.Machine.Settings.DecimalPointGroup, 1);
        run.LoadProgram(program);
        run.State.CurrentLine = 0;
        run.CycleStart();
        ASSERT_EQ(run.Run.ProgramLines.size(), program.size());

        WriteCountingEditor editor;
        editor.SetLines({program[0], program[1]});
        InterpreterContext context({run.State, run.Cycle, run.Run, editor, run.Panel, run.Keys, run.Host, run.Sink(),
                                    run, run.RunTimers, run.Messages, run.Numbers, run.Decoders});
        for (int call = 0; call < 100 && !run.State.ProgramEndQueued && run.End == RunEnd::Running; ++call)
            InterpretMillBlock(context);

        EXPECT_TRUE(run.State.ProgramEndQueued);
        EXPECT_TRUE(editor.LineWrites.empty());
        EXPECT_EQ(run.Run.ProgramLines.Lines(),
                  (std::vector<std::string>{program[0], program[1], "", test.lastAfterwards}));
        EXPECT_FLOAT_EQ(run.State.ToolPosition.X, 20.0f);
        EXPECT_FLOAT_EQ(run.State.ToolPosition.Y, 0.0f);
    }
}

}  // namespace
}  // namespace trunovo::interpreter
