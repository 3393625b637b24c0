// The Heidenhain panel's conversational program run off its last row
// without an end block (END PGM, or an M02 or M30 that ends the run where
// it stands): the spindle stops as M05 stops it and the student is told
// (message 812), where it used to end silently with the spindle on. A
// program run without the panel, and a post-processor run, end as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/heidenhain_test_fixture.h"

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
        EXPECT_EQ(f.run.Shown, k.Said ? Lines{f.run.Messages.Text(kMsgNoEndBlockText)} : Lines{});
    }

    // M30 (or M02) ends the run at its block: nothing more is said.
    HeidenhainFixture m;
    m.run.View.HeidenhainPanelVisible = true;
    m.Program({"L Z+5 R0 F MAX M3", "L X+10 R0 F200", "STOP M30"});
    m.RunProgram();
    EXPECT_TRUE(m.run.Shown.empty());
    ASSERT_GE(m.sink.Lines.size(), 2u);
    EXPECT_EQ(m.sink.Lines[m.sink.Lines.size() - 2], "STOP ALL MOVEMENT");
}

}  // namespace
}  // namespace trunovo::interpreter
