// Golden runs of compensated Fanuc mill programs through the headless run,
// with the recording sink so that every move shows as the point the tool
// centre goes to. Each folder under cases/ holds program.fnm, tools.txt
// (lines "<row> <radius>": the tool table's radius column of the D rows the
// program names) and expected.txt: every line the consumer took off the
// queue, step and arc lines included, and the final "POSITION".
// TRUNOVO_REGENERATE_GOLDEN rewrites expected.txt (see golden_file.h).
#include <gtest/gtest.h>

#include <string>

#include "interpreter/driver/headless_run.h"
#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/state/golden_file.h"
#include "platform/text_file.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::interpreter {
namespace {

std::string RunCompensatedCase(const std::string& folder) {
    HeadlessRun run(RecordingMoves(testing::FixtureOptions(shared::ControlType::FanucMill1)));
    run.Machine.McodeList = testing::MillingMcodes();
    shared::ApplyTravelValues(run.Machine.Settings, run.Machine.Values);
    if (const auto tools = platform::ReadTextLines(folder + "/tools.txt")) {
        for (const std::string& line : *tools) {
            const std::size_t space = line.find(' ');
            if (space == std::string::npos) continue;
            const auto row = shared::SettingInteger(line.substr(0, space));
            if (row) run.Machine.Tools.SetCell(*row, 2, line.substr(space + 1));
        }
    }
    EXPECT_TRUE(run.LoadProgramFile(folder + "/program.fnm"));
    EXPECT_EQ(run.RunToEnd(), RunEnd::Normal);
    EXPECT_TRUE(run.Shown.empty());
    return run.OutputText();
}

class CompensatedGoldenRun : public ::testing::TestWithParam<const char*> {};

TEST_P(CompensatedGoldenRun, MatchesItsExpectedOutput) {
    const std::string folder = testing::kGoldenCases + "/" + GetParam();
    testing::ExpectGoldenFile(folder + "/expected.txt", RunCompensatedCase(folder));
}

// compensated_rectangle: a G41 approach from outside, four sides and a G40
// departure. compensated_subprogram: three sides in an M98 sub-program and
// the fourth after its M99, so the corners at the call and at the return
// are built from moves read across them.
INSTANTIATE_TEST_SUITE_P(Cases, CompensatedGoldenRun,
                         ::testing::Values("compensated_rectangle", "compensated_subprogram"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace trunovo::interpreter
