// Golden runs of Fanuc mill programs with drilling cycles and pocket and
// slot macros, through the headless run with the recording sink, so that
// every move shows as the point the tool goes to. Each folder under cases/
// holds program.fnm, cutter.txt when the tool's size matters (the current
// tool's radius, one number) and expected.txt: "SHOWN <text>" for every
// message shown, then every line the consumer took off the queue and the
// final "POSITION". TRUNOVO_REGENERATE_GOLDEN rewrites expected.txt (see
// golden_file.h).
#include <gtest/gtest.h>

#include <string>

#include "interpreter/driver/headless_run.h"
#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/state/golden_file.h"
#include "platform/text_file.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::interpreter {
namespace {

std::string RunCycleCase(const std::string& folder) {
    HeadlessRun run(RecordingMoves(testing::FixtureOptions(shared::ControlType::FanucMill1)));
    run.Machine.McodeList = testing::MillingMcodes();
    shared::ApplyTravelValues(run.Machine.Settings, run.Machine.Values);
    if (const auto cutter = platform::ReadTextLines(folder + "/cutter.txt"); cutter && !cutter->empty())
        run.Machine.Values.CutterRadius = shared::SettingNumber(cutter->front());
    EXPECT_TRUE(run.LoadProgramFile(folder + "/program.fnm"));
    EXPECT_EQ(run.RunToEnd(), RunEnd::Normal);
    std::string text;
    for (const std::string& shown : run.Shown) text += "SHOWN " + shown + "\n";
    return text + run.OutputText();
}

class CycleGoldenRun : public ::testing::TestWithParam<const char*> {};

TEST_P(CycleGoldenRun, MatchesItsExpectedOutput) {
    const std::string folder = testing::kGoldenCases + "/" + GetParam();
    testing::ExpectGoldenFile(folder + "/expected.txt", RunCycleCase(folder));
}

// drill_g81_g99: one pass and back to the R level. drill_g83_peck: pecks
// of 5 below the programmed zero, each out to R and down again to 1 above
// the last depth. drill_g73_chip_break: 1 back after each peck.
// drill_g84_tap: the spindle reversed out of the hole and started again,
// the dwell at the bottom, out at feed. drill_g98_return: back to the level
// of the call, also for the hole of the next block. drill_k_repeat_g91:
// three holes a step of X10 Y5 apart, measured from the R level.
// pocket_macro_rectangle: G172/G173 40 x 20 with a radius-5 cutter;
// pocket_macro_circle: G170/G171 radius 15 anticlockwise;
// pocket_macro_slot: G174 50 x 10 with a radius-3 cutter and its G175
// line passed; pocket_macro_p9023: G65 P9023, its own parameter line;
// pocket_macro_no_parameters: message 126 and nothing cut.
INSTANTIATE_TEST_SUITE_P(Cases, CycleGoldenRun,
                         ::testing::Values("drill_g81_g99", "drill_g83_peck", "drill_g73_chip_break", "drill_g84_tap",
                                           "drill_g98_return", "drill_k_repeat_g91", "pocket_macro_rectangle",
                                           "pocket_macro_circle", "pocket_macro_slot", "pocket_macro_p9023",
                                           "pocket_macro_no_parameters"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace trunovo::interpreter
