// Golden runs of small punch programs through the headless run, with the
// recording sink so that every move shows as the point it goes to: each
// strike as a rapid over the point, a feed down to the lower height (0) and
// a rapid back up to the upper one (190), a head move as one rapid. Each
// folder under cases/ holds the program and expected.txt: every line the
// consumer took off the queue and the final "POSITION". The travel limit is
// the settings' default, Y 500. TRUNOVO_REGENERATE_GOLDEN rewrites
// expected.txt (see golden_file.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/punch/punch_test_fixture.h"
#include "interpreter/state/golden_file.h"

namespace trunovo::interpreter {
namespace {

struct GoldenCase {
    const char* folder;
    const char* program;  // the file in the folder
    bool euromac = false;
    bool postProcess = false;
    std::vector<int> messages;
};

class PunchGoldenRun : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(PunchGoldenRun, MatchesItsExpectedOutput) {
    const GoldenCase& c = GetParam();
    const std::string folder = testing::kGoldenCases + "/" + c.folder;
    testing::PunchRun punch(testing::PunchOptions(true, c.postProcess));
    HeadlessRun& run = punch.run;
    run.State.PunchEuromacDialect = c.euromac ? 1 : 0;
    ASSERT_TRUE(run.LoadProgramFile(folder + "/" + c.program));
    EXPECT_EQ(run.RunToEnd(), RunEnd::Normal);
    std::vector<std::string> said;
    for (int message : c.messages) said.push_back(run.Messages.Text(message));
    EXPECT_EQ(run.Shown, said);
    testing::ExpectGoldenFile(folder + "/expected.txt", run.OutputText());
}

// punch_single_blocks: G02 X100. Y50. strikes once, G01 moves there without
// a strike, T0 pauses, T5 changes the tool, G05 Y20. goes to (0, 500 - 20).
// punch_post_process_strike: a post-processed strike is one feed move at the
// upper height. punch_line_and_grid: G71 I10 A90 H3 strikes at Y 0, 10 and
// 20; G73 I5 J5 H3 K2 zig-zags two rows of three. punch_arc_nibble: G81 R20.
// S2. steps tan(0.1)/2 rad from 0 to 10 degrees, then strikes at 10.
// punch_slot_rows_six_gaps: G61 H6 says message 608 and makes 6 groups of
// two. euromac_station_angle: COLPO C90 with tool row 2 turns the station to
// -30 degrees.
INSTANTIATE_TEST_SUITE_P(
    Cases, PunchGoldenRun,
    ::testing::Values(GoldenCase{"punch_single_blocks", "program.cnc", false, false, {}},
                      GoldenCase{"punch_post_process_strike", "program.cnc", false, true, {}},
                      GoldenCase{"punch_line_and_grid", "program.cnc", false, false, {}},
                      GoldenCase{"punch_arc_nibble", "program.cnc", false, false, {}},
                      GoldenCase{"punch_slot_rows_six_gaps", "program.cnc", false, false, {608}},
                      GoldenCase{"euromac_station_angle", "program.nc", true, false, {}}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace trunovo::interpreter
