// The Heidenhain panel's conversational program run off its last row
// without an end block (END PGM, or an M02 or M30 that ends the run where
// it stands): the spindle stops as M05 stops it and the student is told
// (message 812), where it used to end silently with the spindle on. A
// program run without the panel, and a post-processor run, end as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"
#include "interpreter/heidenhain/heidenhain_test_fixture.h"
#include "shared/text/word_reader.h"

namespace trunovo::interpreter {
namespace {

using Lines = std::vector<std::string>;
using testing::HeidenhainFixture;

constexpr int kMsgNoEndBlockText = 812;

struct EndCase {
    const char* Name;
    Lines Program;
    bool PanelShown;
    bool ToolPath;
    bool PostProcess;
    // What the end of the program queues after the last block's lines.
    Lines Tail;
    bool Said;
    shared::ControlType Control = shared::ControlType::HeidenHain155;
};

TEST(HeidenhainProgramEnd, ThePanelsProgramWithoutAnEndBlockStopsTheSpindleAndSaysSo) {
    const Lines noEnd = {"BEGIN PGM 3 MM", "L Z+5 R0 F MAX M3", "L X+10 R0 F200", "L Z-1"};
    Lines endsWithEndPgm = noEnd;
    endsWithEndPgm.insert(endsWithEndPgm.end(), {"END PGM 3 MM", ""});
    // The stop is the M05 record of the last row (3), then the end.
    const Lines stopped = {"MCODE", "SPINDLEOFF", "M05", "3", "STOP ALL MOVEMENT", "LEAVE TAPE"};
    const Lines plain = {"STOP ALL MOVEMENT", "LEAVE TAPE"};
    const std::vector<EndCase> cases = {
        {"the panel's program without END PGM", noEnd, true, false, false, stopped, true},
        {"the 145's program, which has no frame", {"L Z+5 R0 F MAX M3", "L X+10 R0 F200", "L Y+5", "L Z-1"},
         true, false, false, stopped, true, shared::ControlType::Heidenhain145},
        {"with END PGM and a blank line after it", endsWithEndPgm, true, false, false, plain, false},
        {"run from the editor without the panel", noEnd, false, false, false, plain, false},
        {"a tool-path drawing stops the spindle without a word", noEnd, true, true, false, stopped, false},
        {"a post-processor run writes the program alone", noEnd, true, false, true, plain, false},
        {"an empty program", {"", ""}, true, false, false, plain, false},
    };
    for (const EndCase& k : cases) {
        SCOPED_TRACE(k.Name);
        HeidenhainFixture f(k.Control);
        f.run.View.HeidenhainPanelVisible = k.PanelShown;
        f.run.Host.Switches().ToolPath = k.ToolPath;
        f.run.Host.Switches().PostProcess = k.PostProcess;
        f.Program(k.Program);
        f.RunProgram();
        const Lines& queued = f.sink.Lines;
        ASSERT_GE(queued.size(), k.Tail.size());
        EXPECT_EQ(Lines(queued.end() - static_cast<long>(k.Tail.size()), queued.end()), k.Tail);
        // Left for the end of the run: nothing is said while rows are
        // still to be cut.
        EXPECT_EQ(f.run.Run.RunEndMessage, k.Said ? f.run.Messages.Text(kMsgNoEndBlockText) : "");
        EXPECT_TRUE(f.run.Shown.empty());
    }

    // M30 (or M02) ends the run at its block: nothing more is said.
    HeidenhainFixture m;
    m.run.View.HeidenhainPanelVisible = true;
    m.Program({"L Z+5 R0 F MAX M3", "L X+10 R0 F200", "STOP M30"});
    m.RunProgram();
    EXPECT_TRUE(m.run.Shown.empty());
    EXPECT_TRUE(m.run.Run.RunEndMessage.empty());
    ASSERT_GE(m.sink.Lines.size(), 2u);
    EXPECT_EQ(m.sink.Lines[m.sink.Lines.size() - 2], "STOP ALL MOVEMENT");
}

// At top speed the runner reads far ahead of the moves: the message comes
// when the end of the program leaves the queue, the last row's move done,
// not while the tool is still on its way through the last rows.
TEST(HeidenhainProgramEnd, TheMessageComesWhenTheLastRowsMoveIsDone) {
    HeadlessRunOptions options;
    options.Control = shared::ControlType::HeidenHain155;
    options.DataFolder = TRUNOVO_DATA;
    options.QueueBudget = 400;
    HeadlessRun run(options);
    run.View.HeidenhainPanelVisible = true;
    run.LoadProgram({"BEGIN PGM 3 MM", "L X+0 Y+0 Z+5 R0 F MAX M3", "L X+40 R0 F200", "L Y+40", "L X+0",
                     "L Y+20"});
    std::size_t queuedAtMessage = 99;
    std::string toolAtMessage;
    run.OnMessage = [&](const std::string&) {
        queuedAtMessage = run.QueuedLines();
        toolAtMessage = run.PositionLine();
    };
    ASSERT_EQ(run.RunToEnd(), RunEnd::Normal) << run.OutputText();
    EXPECT_EQ(run.Shown, Lines{run.Messages.Text(kMsgNoEndBlockText)});
    EXPECT_EQ(queuedAtMessage, 0u);
    // The last row, L Y+20 from (0, 40, 5), ends at (0, 20, 5).
    shared::WordReader w;
    EXPECT_NEAR(w.WordValue('X', toolAtMessage), 0, 1e-3) << toolAtMessage;
    EXPECT_NEAR(w.WordValue('Y', toolAtMessage), 20, 1e-3) << toolAtMessage;
    EXPECT_NEAR(w.WordValue('Z', toolAtMessage), 5, 1e-3) << toolAtMessage;

    // RESET after the runner has read the end, before the last rows are
    // cut: the message is not said, and not left over for the next run,
    // which has its END PGM.
    run.State.CurrentLine = 0;
    run.CycleStart();
    for (int tick = 0; tick < 100000 && !run.State.ProgramEndQueued && run.Tick();) ++tick;
    ASSERT_FALSE(run.Run.RunEndMessage.empty());
    ASSERT_GT(run.QueuedLines(), 0u);
    run.ResetButtonClick(false);
    run.Shown.clear();
    run.LoadProgram({"BEGIN PGM 3 MM", "L X+0 Y+0 Z+5 R0 F MAX M3", "L X+40 R0 F200", "END PGM 3 MM"});
    ASSERT_EQ(run.RunToEnd(), RunEnd::Normal) << run.OutputText();
    EXPECT_TRUE(run.Shown.empty()) << ::testing::PrintToString(run.Shown);
}

}  // namespace
}  // namespace trunovo::interpreter
