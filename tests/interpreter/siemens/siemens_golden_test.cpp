// Golden runs of small Siemens 802D Mill programs through the headless run,
// with the recording sink so that every move shows as the point it goes to
// (arcs with their centre, start and end angles in radians, and radius).
// Each folder under cases/ holds program.cnc and expected.txt: every line
// the consumer took off the queue and the final "POSITION". All start at
// (0, 0, 0) with no offsets, scale, rotation or mirror and compensation off.
// TRUNOVO_REGENERATE_GOLDEN rewrites expected.txt (see golden_file.h).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "interpreter/driver/headless_run.h"
#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/state/golden_file.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::interpreter {
namespace {

std::string RunSiemensCase(const std::string& folder, float cutterRadius = 10) {
    HeadlessRun run(RecordingMoves(testing::FixtureOptions(shared::ControlType::Siemens802DMill)));
    run.Machine.McodeList = testing::MillingMcodes();
    run.Machine.Values.CutterRadius = cutterRadius;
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
// from 50 back. siemens_bracket_then_drill (cutter radius 10): POCKET3
// without a direction code goes down in Round(5 / 2) + 1 = 3 passes of
// 5 / 3 and cuts no rings; POCKET4 of radius 20 cuts one ring of radius
// 10; in a block with both, the pocket's moves and datum words come first
// and the drilling cycle reads the same parameter list (P5 20: a depth 20
// below the reference plane).
INSTANTIATE_TEST_SUITE_P(Cases, SiemensGoldenRun,
                         ::testing::Values("siemens_cip_clockwise", "siemens_cip_anticlockwise", "siemens_rnd",
                                           "siemens_chf", "siemens_chr", "siemens_ang_x", "siemens_ang_y",
                                           "siemens_pole", "siemens_ar", "siemens_ct", "siemens_frame_stops_moves",
                                           "siemens_cycle81", "siemens_cycle83_pecks", "siemens_mcall",
                                           "siemens_holes2", "siemens_holes1_from_last",
                                           "siemens_bracket_then_drill"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The pocket, face, slot and spigot cycles with the cutter radius given.
// Each move's point is worked out by hand from the cycle's tables (local
// points about the cycle centre, turned by its angle):
//
// siemens_pocket3_swapped (R 2): 12 x 20 has its sides swapped and the
// angle 90, so the long side runs along Y about (50, 40): F = 6 - 2 = 4,
// two rings of step 2 (Round(4 / 4 + 1)), h = 4; one pass as P11 = 3 is
// the depth; sharp corners (C = 0), clockwise, each ring's right side at
// its own length (local 56 then 58; machine Y 46 then 48).
// siemens_pocket3_finish_contour (R 2): machining "12" with a floor
// allowance: the wall contour first (a = 8, b = 4, corners of 3, entered
// on a quarter circle of FA = 1 from (46, 43)), counterclockwise, then one
// ring at the full depth (F = 6 - 2 - 1 = 3, Round(3 / 8 + 1) = 1) with
// its corners rounded by 3.
// siemens_pocket3_helix (R 2): infeed "2", 4 deep with pitch 1.5: a helix
// of Round(4 / 1.5) = 3 turns of radius 2 about the centre, then a flat
// circle; P16 empty: no rings, back to the centre.
// siemens_pocket4_counterclockwise (R 2): radius 10, G = 10 - 4 = 6,
// Round(6 / 4 + 1) = Round(2.5) = 2 rings (halves to even) of radius
// 3 + 2 and 6 + 2, from the -X side, as P13 is empty.
// siemens_cycle71_zigzag (R 5): "31" roughing zigzag along X, width step 8:
// Round(10 / 8) + 1 = 2 lines 5 apart, the run-in and run-out 5: forth at
// Y0, back at Y5 (the next line, 10, is not below W), up at feed.
// siemens_cycle71_finishing (R 5): "2" finishing, strategy 1: only the
// last of the three passes, 3 deep; lines at Y0, 5, 10 each from -5 to 45
// and back over the face at the reference plane.
// siemens_longhole_steps (R 2): one hole from radius 12 to 28 at angle 0
// about (50, 40): the plunge to 0 at the inner end (nearer the start point
// (60, 40)), then -2, -4, -5, each followed by a traverse.
// siemens_slot1_complete (R 2): machining 0 cuts the slot twice: with the
// allowance 1 (h = (10 - 6) / 2 = 2), then at full width (h = 3); ends at
// T = (65, 40), G = (85, 40).
// siemens_slot2_quarters (R 2): three quarter-circle slots of radius 20
// about (50, 40) at 0, 120 and 240 degrees, h = 1 (ro 21, ri 19).
// siemens_cycle76_spigot (R 5): a 40 x 30 spigot, corner radius 5, from a
// 60 long blank: xs = 30 + 50 + 5 = 85, w = 10, round it at x = 75,
// y = 20 ... 60, the corners arcs of 10 about (65, 30), (35, 30), (35, 50),
// (65, 50).
struct CycleCase {
    const char* Folder;
    float CutterRadius;
};

void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.Folder << " R" << c.CutterRadius; }

class SiemensCycleGoldenRun : public ::testing::TestWithParam<CycleCase> {};

TEST_P(SiemensCycleGoldenRun, MatchesItsExpectedOutput) {
    const std::string folder = testing::kGoldenCases + "/" + GetParam().Folder;
    testing::ExpectGoldenFile(folder + "/expected.txt", RunSiemensCase(folder, GetParam().CutterRadius));
}

INSTANTIATE_TEST_SUITE_P(Cases, SiemensCycleGoldenRun,
                         ::testing::Values(CycleCase{"siemens_pocket3_swapped", 2},
                                           CycleCase{"siemens_pocket3_finish_contour", 2},
                                           CycleCase{"siemens_pocket3_helix", 2},
                                           CycleCase{"siemens_pocket4_counterclockwise", 2},
                                           CycleCase{"siemens_cycle71_zigzag", 5},
                                           CycleCase{"siemens_cycle71_finishing", 5},
                                           CycleCase{"siemens_longhole_steps", 2},
                                           CycleCase{"siemens_slot1_complete", 2},
                                           CycleCase{"siemens_slot2_quarters", 2},
                                           CycleCase{"siemens_cycle76_spigot", 5}),
                         [](const ::testing::TestParamInfo<CycleCase>& info) {
                             return std::string(info.param.Folder);
                         });

}  // namespace
}  // namespace trunovo::interpreter
