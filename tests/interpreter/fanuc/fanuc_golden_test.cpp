// Golden runs of small Fanuc mill programs through the headless run. Each
// folder under cases/ holds program.fnm, control.txt when the control is
// not the Fanuc 0M (its keyword as trunovo-run takes it, or MINT), and
// expected.txt:
//   "RECORDED L<line> <move>" for every move the decoder recorded, block by
//   block (the last of each block is the look-ahead's and is not replayed),
//   "SHOWN <text>" for every message shown,
//   then every command line the consumer took off the queue (its step
//   lines are left out: how a move is cut into steps is the motion steps'
//   business), and the final "POSITION".
// TRUNOVO_REGENERATE_GOLDEN rewrites expected.txt (see golden_file.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"
#include "interpreter/fanuc/fanuc_mill_decoder.h"
#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/moves/recorded_moves.h"
#include "interpreter/state/golden_file.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/machine/machine_settings.h"
#include "shared/settings/configuration.h"

namespace trunovo::interpreter {
namespace {

bool IsStepLine(const std::string& line) {
    return !line.empty() && (line[0] == '*' || line[0] == '!' || line.rfind("ARC ", 0) == 0);
}

// The whole decoder with its recorded moves noted between the two halves.
DecoderTable NotingDecoders(std::vector<std::string>& noted) {
    DecoderTable table = BuiltInDecoders();
    table.FanucMillFamily = [&noted](InterpreterContext& c) {
        if (!RecordFanucMillBlock(c)) return;
        for (const RecordedMove& move : c.State.RecordedMoves)
            noted.push_back("RECORDED L" + std::to_string(c.State.CurrentLine) + " " + RecordedMoveLine(move));
        ReplayFanucMillBlock(c);
    };
    return table;
}

std::string RunCase(const std::string& folder) {
    shared::ControlType control = shared::ControlType::FanucMill1;
    if (const auto keyword = platform::ReadTextLines(folder + "/control.txt"); keyword && !keyword->empty()) {
        // Mint has no keyword of its own in the configuration file.
        control = keyword->front() == "MINT" ? shared::ControlType::MintControl
                                             : shared::ControlOfKeyword(keyword->front()).value_or(control);
    }

    std::vector<std::string> text;
    HeadlessRun run(testing::FixtureOptions(control), NotingDecoders(text));
    run.Machine.McodeList = testing::MillingMcodes();
    shared::ApplyTravelValues(run.Machine.Settings, run.Machine.Values);
    run.OnMessage = [&text](const std::string& shown) { text.push_back("SHOWN " + shown); };
    EXPECT_TRUE(run.LoadProgramFile(folder + "/program.fnm"));
    run.RunToEnd();

    for (const std::string& line : run.Output)
        if (!IsStepLine(line)) text.push_back(line);
    const shared::Point3& p = run.State.ToolPosition;
    text.push_back("POSITION X" + run.Numbers.Fixed(p.X) + " Y" + run.Numbers.Fixed(p.Y) + " Z" +
                   run.Numbers.Fixed(p.Z));
    std::string joined;
    for (const std::string& line : text) joined += line + "\n";
    return joined;
}

class FanucGoldenRun : public ::testing::TestWithParam<const char*> {};

TEST_P(FanucGoldenRun, MatchesItsExpectedOutput) {
    const std::string folder = testing::kGoldenCases + "/" + GetParam();
    testing::ExpectGoldenFile(folder + "/expected.txt", RunCase(folder));
}

INSTANTIATE_TEST_SUITE_P(Cases, FanucGoldenRun,
                         ::testing::Values("rapid", "linear_feed", "arc_centre", "arc_radius", "z_only", "dwell",
                                           "tool_words", "m_codes", "block_delete", "corner_rounding_21im",
                                           "chamfer_21im", "arc_off_circle", "reference_return", "mint_program",
                                           "subprogram_calls"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace trunovo::interpreter
