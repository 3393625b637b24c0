// Golden runs of small Siemens 802D Mill programs through the headless run,
// with the recording sink so that every move shows as the point it goes to
// (arcs with their centre, start and end angles in radians, and radius).
// Each folder under cases/ holds program.cnc and expected.txt: every line
// the consumer took off the queue and the final "POSITION". All start at
// (0, 0, 0) with no offsets, scale, rotation or mirror and compensation off.
// TRUNOVO_REGENERATE_GOLDEN rewrites expected.txt (see golden_file.h).
#include <gtest/gtest.h>

#include <string>

#include "interpreter/driver/headless_run.h"
#include "interpreter/fanuc_test_fixture.h"
#include "interpreter/golden_file.h"
#include "shared/machine_settings.h"

namespace trunovo::interpreter {
namespace {

std::string RunSiemensCase(const std::string& folder) {
    HeadlessRun run(RecordingMoves(testing::FixtureOptions(shared::ControlType::Siemens802DMill)));
    run.Machine.McodeList = testing::MillingMcodes();
    shared::ApplyTravelValues(run.Machine.Settings, run.Machine.Values);
    EXPECT_TRUE(run.LoadProgramFile(folder + "/program.cnc"));
    EXPECT_EQ(run.RunToEnd(), RunEnd::Normal);
    EXPECT_TRUE(run.Shown.empty()) << run.Shown.front();
    return run.OutputText();
}

class SiemensGoldenRun : public ::testing::TestWithParam<const char*> {};

TEST_P(SiemensGoldenRun, MatchesItsExpectedOutput) {
    const std::string folder = testing::kGoldenCases + "/" + GetParam();
    testing::ExpectGoldenFile(folder + "/expected.txt", RunSiemensCase(folder));
}

// siemens_cip_clockwise: CIP X8 Y4 I1=1 J1=3 is the clockwise arc about
// (5, 0); siemens_cip_anticlockwise: I1=3 J1=-1 turns the other way, about
// (3, 4). siemens_rnd, _chf, _chr: the corner at (10, 0) between X10 Y0 and
// X10 Y10 rounded with radius 2 (an arc about (8, 2) from (8, 0) to (10, 2)),
// chamfered 2 along each leg, and chamfered by its leg CHR=2 (2.828 along
// each). siemens_ang_x, _ang_y: a line at 45 degrees to X10, to Y5.
// siemens_pole: the pole G111 X10 Y10, then AP=90 RP=5 ends at (10, 15).
// siemens_ar: AR=180 over the chord (0, 0) to (10, 0) is the half circle
// about (5, 0). siemens_ct: CT after a line along X leaves it tangentially,
// about (10, 10). siemens_frame_stops_moves: after TRANS X10 the block
// X20 Y20 without a G word makes no move; G01 X20 Y20 then ends at X30.
// siemens_cycle81: CYCLE81(10,0,2,-5) at X20 Y30 rapids to Z2, feeds to
// Z-5 and rapids out to Z10. siemens_cycle83_pecks: CYCLE83(10,0,2,-10,,-3)
// feeds to -3 at the pecking feed 100, pecks 1 deep to -8, halves the last
// 2 (-9, -10), backs off 1 before each peck and dwells "0" after each
// retract and each peck. siemens_mcall: MCALL CYCLE81(10,0,2,,3) drills to
// 0 - 3 after G00 X20 Y10, not after G00 Z50, and not after MCALL alone.
// siemens_holes2: from (80, 40), nearer (70, 50) than (50, 30), the circle
// of four about (50, 50) radius 20 runs anticlockwise from (70, 50).
// siemens_holes1_from_last: from (100, 0) the row 10, 30, 50 is drilled
// from 50 back. siemens_bracket_then_drill: the pocket calls queue only
// their datum words; in a block with both, the pocket's come first and
// the drilling cycle reads the same parameter list.
INSTANTIATE_TEST_SUITE_P(Cases, SiemensGoldenRun,
                         ::testing::Values("siemens_cip_clockwise", "siemens_cip_anticlockwise", "siemens_rnd",
                                           "siemens_chf", "siemens_chr", "siemens_ang_x", "siemens_ang_y",
                                           "siemens_pole", "siemens_ar", "siemens_ct", "siemens_frame_stops_moves",
                                           "siemens_cycle81", "siemens_cycle83_pecks", "siemens_mcall",
                                           "siemens_holes2", "siemens_holes1_from_last",
                                           "siemens_bracket_then_drill"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace trunovo::interpreter
