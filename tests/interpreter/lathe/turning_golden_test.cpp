// Golden runs of small Fanuc 0T and 21i-T programs through the headless run
// with the recording sink, so that every move shows as the point the tool
// goes to (X as a radius). Each folder under cases/ holds program.fnl,
// control.txt when the control is not the Fanuc 0T (its keyword, as
// trunovo-run takes it), settings.txt when a machine setting differs from
// its default ("ReturnToRefEdit=G92", "M06Active=0") and expected.txt:
// "SHOWN <text>" for every message shown, then every line the consumer took
// off the queue and the final "POSITION". The machine's travel is the
// default one: X over 550, Z over 190. TRUNOVO_REGENERATE_GOLDEN rewrites
// expected.txt (see golden_file.h).
#include <gtest/gtest.h>

#include <string>

#include "interpreter/driver/headless_run.h"
#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/state/golden_file.h"
#include "platform/text_file.h"
#include "shared/machine/machine_settings.h"
#include "shared/settings/configuration.h"

namespace trunovo::interpreter {
namespace {

void ApplyCaseSettings(const std::string& folder, shared::MachineSettings& settings) {
    const auto lines = platform::ReadTextLines(folder + "/settings.txt");
    if (!lines) return;
    for (const std::string& line : *lines) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (key == "ReturnToRefEdit") settings.ReturnToRefEdit = value;
        else if (key == "M06Active") settings.M06Active = value != "0";
        else ADD_FAILURE() << "unknown setting " << key;
    }
}

std::string RunTurningCase(const std::string& folder) {
    shared::ControlType control = shared::ControlType::FanucTurn1;
    if (const auto keyword = platform::ReadTextLines(folder + "/control.txt"); keyword && !keyword->empty())
        control = shared::ControlOfKeyword(keyword->front()).value_or(control);
    HeadlessRun run(RecordingMoves(testing::FixtureOptions(control)));
    shared::ApplyTravelValues(run.Machine.Settings, run.Machine.Values);
    ApplyCaseSettings(folder, run.Machine.Settings);
    EXPECT_TRUE(run.LoadProgramFile(folder + "/program.fnl"));
    EXPECT_EQ(run.RunToEnd(), RunEnd::Normal);
    std::string text;
    for (const std::string& shown : run.Shown) text += "SHOWN " + shown + "\n";
    return text + run.OutputText();
}

class TurningGoldenRun : public ::testing::TestWithParam<const char*> {};

TEST_P(TurningGoldenRun, MatchesItsExpectedOutput) {
    const std::string folder = testing::kGoldenCases + "/" + GetParam();
    testing::ExpectGoldenFile(folder + "/expected.txt", RunTurningCase(folder));
}

// turn_box_cycle: G90 from X52 Z2 to X46 Z-20, then the box again to X42
// from the X-only block. turn_facing_g94: G94 to X10 Z-2, again to Z-4
// with a taper of -1. turn_g81_depth: down to Z-10 and back to Z5, then to
// W-5 from there. turn_corner_radius / turn_corner_clockwise: R2 and R-2
// between a Z leg and an X leg at X20 Z-10: tangent points (10, -8) and
// (12, -10) as radii; turn_corner_chamfer the straight cut between them;
// turn_corner_out_of_reach: R2 on a leg of 1, message 126, the corner left
// out; turn_corner_incremental: the next block's U counts from the corner.
// turn_reference_return: G28 U0 W0 rapids to the point itself and on to
// the reference (X 550/2, Z 190), G28 X0 only to the intermediate point.
// turn_tool_change_g28 / _g92: T0202 with M06 tool changes on, no TOOL
// CHANGE in the G28 variant, one in the G92 variant (on a 21i-T).
// turn_work_datum_g50: G50 X100 Z50 moves the work zero, S1500 the highest
// speed, and the G00 before it goes on. turn_dwell: 1.5 s as written and
// 500 ms. turn_empty_lines: two empty lines. turn_rapid_modal: G00 stays
// in force for the X-only block after it. turn_first_arc: a G03 R4 convex
// corner from X32 Z0 to X40 Z-4 about (16, -4), the run's first arc.
INSTANTIATE_TEST_SUITE_P(Cases, TurningGoldenRun,
                         ::testing::Values("turn_box_cycle", "turn_facing_g94", "turn_g81_depth",
                                           "turn_corner_radius", "turn_corner_clockwise", "turn_corner_chamfer",
                                           "turn_corner_out_of_reach", "turn_corner_incremental",
                                           "turn_reference_return", "turn_tool_change_g28", "turn_tool_change_g92",
                                           "turn_work_datum_g50", "turn_dwell", "turn_empty_lines",
                                           "turn_rapid_modal", "turn_first_arc"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace trunovo::interpreter
