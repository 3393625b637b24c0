// Heidenhain programs written as machinists write them for the real
// controls, run headless from cycle start to their end as the program runs
// them (the motion steps' own step lines): helices, program names, polar
// angles after a rounding, the blocks this control does not run, and the
// modal cycle call M89. The conversational cases run on the 155 and the
// 355 (one runner serves both); the ISO dialect where it has the same word.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "interpreter/heidenhain/heidenhain_shop_run.h"
#include "interpreter/heidenhain/heidenhain_pole_check.h"
#include "interpreter/heidenhain/heidenhain_refusals.h"
#include "interpreter/heidenhain/heidenhain_tangent_check.h"
#include "shared/text/word_reader.h"

namespace trunovo::interpreter {
namespace {

using shared::ControlType;
using testing::ShopRun;
using testing::ShopStep;
using Lines = std::vector<std::string>;

constexpr float kShopDegree = 3.14159265f / 180;

void ExpectShopPoint(const Point3& p, float x, float y, float z, float tolerance = 2e-3f) {
    EXPECT_NEAR(p.X, x, tolerance);
    EXPECT_NEAR(p.Y, y, tolerance);
    EXPECT_NEAR(p.Z, z, tolerance);
}

// The helix of the programs below, cut by the block on the line: about
// (70, 40) with radius 20 from PA 45 at Z-3 to PA 135 at Z-5. By hand: the
// end is (70 + 20 cos 135, 40 + 20 sin 135) = (55.858, 54.142) at Z-5, and
// Z falls in step with the angle: at polar angle a it stands at
// -3 - 2 (a - 45) / 90 (at PA 90, the point (70, 60), Z-4).
void ExpectHelixOnLine(const ShopRun& r, int line) {
    ASSERT_EQ(r.end, RunEnd::Normal) << r.Text();
    const std::vector<ShopStep> arc = r.StepsOfLine(line);
    ASSERT_GT(arc.size(), 4u) << r.Text();
    ExpectShopPoint(arc.back().At, 55.858f, 54.142f, -5);
    for (const ShopStep& s : arc) {
        const float a = std::atan2(s.At.Y - 40, s.At.X - 70);
        EXPECT_NEAR(std::hypot(s.At.X - 70, s.At.Y - 40), 20, 0.01);
        EXPECT_NEAR(s.At.Z, -3 - 2 * (a - 45 * kShopDegree) / (90 * kShopDegree), 0.01) << s.At.X << " " << s.At.Y;
    }
}

class HeidenhainShopProgram : public ::testing::TestWithParam<ControlType> {};

INSTANTIATE_TEST_SUITE_P(Dialects, HeidenhainShopProgram,
                         ::testing::Values(ControlType::HeidenHain155, ControlType::HeidenHain355));

// CC X+70 Y+40, the tool to PR 20 PA 45 and down to Z-3, then an arc about
// the pole to PA 135 that goes 2 deeper: a helix (ExpectHelixOnLine).
TEST_P(HeidenhainShopProgram, AnArcAboutThePoleWithAZWordIsAHelix) {
    struct Case {
        const char* arc;
    };
    const Case cases[] = {
        {"CP PA+135 IZ-2 DR+ R0 F500"},
        {"CP PA+135 Z-5 DR+ R0 F500"},
        {"CP IPA+90 IZ-2 DR+ R0 F500"},
        {"C X+55.858 Y+54.142 Z-5 DR+ R0 F500"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.arc);
        ShopRun r(GetParam(), {"BEGIN PGM 5 MM", "TOOL DEF 1 L+0 R+0", "TOOL CALL 1 Z S1000", "CC X+70 Y+40",
                               "LP PR+20 PA+45 R0 F500", "L Z-3 R0 F500", k.arc, "L Z+10 R0 F MAX",
                               "END PGM 5 MM"});
        ExpectHelixOnLine(r, 6);
    }

    // Without a Z word the arc stays in its plane.
    ShopRun flat(GetParam(), {"CC X+70 Y+40", "LP PR+20 PA+45 R0 F500", "L Z-3 R0 F500",
                              "CP PA+135 DR+ R0 F500", "L Z+10 R0 F MAX"});
    ASSERT_EQ(flat.end, RunEnd::Normal) << flat.Text();
    for (const ShopStep& s : flat.StepsOfLine(3)) EXPECT_FLOAT_EQ(s.At.Z, -3);
    ExpectShopPoint(flat.EndOfLine(3), 55.858f, 54.142f, -3);
}

// BEGIN PGM and END PGM name the program; a name that reads like an M word
// is no M word. The program runs its two moves and ends at its last line.
TEST_P(HeidenhainShopProgram, TheWordsOfAProgramsNameAreNeverRun) {
    for (const std::string name : {"M30", "M4", "M3", "M37-POCKET", "M5"}) {
        SCOPED_TRACE(name);
        ShopRun r(GetParam(), {"BEGIN PGM " + name + " MM", "TOOL DEF 1 L+0 R+5", "TOOL CALL 1 Z S1000",
                               "L Z+10 R0 F MAX", "L X+20 Y+30 R0 F200", "END PGM " + name + " MM"});
        ASSERT_EQ(r.end, RunEnd::Normal) << r.Text();
        ExpectShopPoint(r.EndOfLine(3), 0, 0, 10);
        ExpectShopPoint(r.EndOfLine(4), 20, 30, 10);
        // No spindle or other machine action was asked for.
        EXPECT_FALSE(r.Queued("MCODE")) << r.Text();
        EXPECT_TRUE(r.run.Shown.empty()) << r.Text();
    }
}

// CC X+50 Y+50; LP PR+40 PA+0 puts the tool at (90, 50); LP IPA+60 turns on
// to PA 60; an RND R15 rounds the corner there; the next LP IPA+60 turns on
// from the programmed PA 60 to PA 120: (50 + 40 cos 120, 50 + 40 sin 120) =
// (30, 84.641), not from the rounding's end.
TEST_P(HeidenhainShopProgram, AnIncrementalPolarAngleAfterARoundingTurnsOnFromTheProgrammedAngle) {
    ShopRun r(GetParam(), {"TOOL DEF 1 L+0 R+0", "TOOL CALL 1 Z S1000", "CC X+50 Y+50", "LP PR+40 PA+0 R0 FMAX",
                           "L Z-2 F200", "LP IPA+60", "RND R15", "LP IPA+60", "L Z+10 FMAX"});
    ASSERT_EQ(r.end, RunEnd::Normal) << r.Text();
    ExpectShopPoint(r.EndOfLine(7), 30, 84.641f, -2);
    ExpectShopPoint(r.EndOfLine(8), 30, 84.641f, 10);

    // An incremental Cartesian word after a rounding adds to the programmed
    // corner (100, 0), not to the rounding's end (100, 10): IY+100 ends at
    // (100, 100).
    ShopRun i(GetParam(), {"L X+0 Y+0 Z-2 R0 F200", "L X+100 Y+0", "RND R10", "L IY+100", "L Z+10 FMAX"});
    ASSERT_EQ(i.end, RunEnd::Normal) << i.Text();
    ExpectShopPoint(i.EndOfLine(3), 100, 100, -2);
}

// A hexagon of circumradius 40 about (50, 50), written in polar words with
// an RND R5 at each of its five corners after the first: it must close on
// its start (90, 50). By hand, each corner turns by 60 degrees, so a
// rounding R5 starts t = 5 tan 30 = 2.88675 before the corner: the first
// side runs from (90, 50) toward the corner (70, 84.641) along (-0.5,
// 0.86603) and its straight part ends at (70 + 1.44338, 84.641 - 2.5) =
// (71.443, 82.141). The rounding's centre lies on the line from the
// corner to the pole at 5 / sin 60 = 5.7735 from the corner, so every
// point of the rounding lies within 5 of that centre, 40 - 5.7735 =
// 34.2265 from the pole.
TEST_P(HeidenhainShopProgram, ARoundedHexagonInPolarWordsClosesOnItself) {
    Lines program = {"BEGIN PGM 17 MM",   "BLK FORM 0.1 Z X+0 Y+0 Z-20", "BLK FORM 0.2 X+100 Y+100 Z+0",
                     "TOOL DEF 1 L+0 R+0", "TOOL CALL 1 Z S2000",          "L Z+10 R0 F MAX M3",
                     "CC X+50 Y+50",       "LP PR+40 PA+0 R0 F MAX",       "L Z-2 R0 F200"};
    for (int side = 0; side < 6; ++side) {
        program.push_back("LP IPA+60 R0 F200");
        if (side < 5) program.push_back("RND R5");
    }
    const int lastSide = static_cast<int>(program.size()) - 1;
    program.insert(program.end(), {"L Z+10 R0 F MAX M5", "END PGM 17 MM"});
    ShopRun r(GetParam(), program);
    ASSERT_EQ(r.end, RunEnd::Normal) << r.Text();
    ExpectShopPoint(r.EndOfLine(lastSide), 90, 50, -2);
    // The first side's straight part ends where its rounding begins. (The
    // moves before a rounding carry the rounding's line.)
    EXPECT_TRUE(std::any_of(r.steps.begin(), r.steps.end(), [](const ShopStep& s) {
        return std::hypot(s.At.X - 71.443f, s.At.Y - 82.141f) < 2e-3f && s.At.Z == -2;
    })) << r.Text();
    // Each corner k (k = 1 to 5, at PA 60 k): no step at the cutting depth
    // comes nearer than 5 to its rounding's centre (the sides touch that
    // circle), and every step nearer the corner than the tangent points
    // (t = 2.88675) lies on the rounding, 5 from the centre.
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const float a = 60.0f * static_cast<float>(k) * kShopDegree;
        const float cx = 50 + 34.2265f * std::cos(a), cy = 50 + 34.2265f * std::sin(a);
        const float kx = 50 + 40 * std::cos(a), ky = 50 + 40 * std::sin(a);
        int onRounding = 0;
        for (const ShopStep& s : r.steps) {
            if (s.At.Z != -2) continue;
            const float fromCentre = std::hypot(s.At.X - cx, s.At.Y - cy);
            EXPECT_GE(fromCentre, 5 - 0.01f) << s.At.X << " " << s.At.Y;
            if (std::hypot(s.At.X - kx, s.At.Y - ky) >= 2.88675f - 0.01f) continue;
            EXPECT_NEAR(fromCentre, 5, 0.01f) << s.At.X << " " << s.At.Y;
            ++onRounding;
        }
        EXPECT_GE(onRounding, 2);
    }
}

// A block this control does not run, in a program that starts with a
// rapid to (10, 10, 5): the run stops at it with its message, naming the
// block, shown once; nothing after it moves, and no move goes to (0, 0).
struct RefusedShopCase {
    std::vector<std::string> blocks;  // the first one is refused
    int message;
};

void ExpectShopRefusal(ControlType control, const Lines& head, const RefusedShopCase& k, const Lines& tail) {
    Lines program = head;
    program.insert(program.end(), k.blocks.begin(), k.blocks.end());
    program.insert(program.end(), tail.begin(), tail.end());
    ShopRun r(control, program);
    ASSERT_EQ(r.end, RunEnd::Reset) << r.Text();
    ASSERT_EQ(r.run.Shown, Lines{r.run.Messages.Text(k.message) + "  " + k.blocks.front()}) << r.Text();
    ASSERT_FALSE(r.steps.empty());
    ExpectShopPoint(r.steps.back().At, 10, 10, 5);
    // No block from the refused one on moved at all, to (0, 0) or anywhere.
    for (const ShopStep& s : r.steps) EXPECT_LT(s.Line, static_cast<int>(head.size())) << r.Text();
}

TEST_P(HeidenhainShopProgram, QParametersNewerCyclesAndUnknownBlocksStopTheRunNamingTheBlock) {
    const Lines head = {"BEGIN PGM 3 MM", "TOOL DEF 1 L+0 R+5", "TOOL CALL 1 Z S1000", "L X+10 Y+10 Z+5 R0 F MAX"};
    const Lines tail = {"L X+20 Y+20 R0 F200", "L X+0 Y+0 R0 F200", "END PGM 3 MM"};
    const RefusedShopCase cases[] = {
        {{"Q1 = 40", "L X+Q1 Y+10 R0 F200"}, kMsgQParameterRefused},
        {{"FN 0: Q2 = +30"}, kMsgQParameterRefused},
        {{"L X+Q1 Y+Q2 R0 F200"}, kMsgQParameterRefused},
        {{"LP PR+QR1 PA+Q2"}, kMsgQParameterRefused},
        {{"APPR LT X+20 Y+0 LEN10 RL F200", "L X+40 Y+0", "DEP LT LEN10 F200"}, kMsgUnknownBlockRefused},
        {{"DEP LT LEN10 F200"}, kMsgUnknownBlockRefused},
        {{"N10 G01 X+0 Y+0"}, kMsgUnknownBlockRefused},
        {{"CYCL DEF 200 DRILLING", "Q200=2 ;SET-UP CLEARANCE", "Q201=-10 ;DEPTH", "L X+20 Y+20 R0 F MAX M99"},
         kMsgUnknownCycleRefused},
        {{"CYCL DEF 12.0 PGM CALL"}, kMsgUnknownCycleRefused},
    };
    for (const RefusedShopCase& k : cases) {
        SCOPED_TRACE(k.blocks.front());
        ExpectShopRefusal(GetParam(), head, k, tail);
    }
}

// No CC in this run: every block made about the pole stops the run at it
// (it used to turn about the origin, or about another run's pole, and sent
// the tool off its part without a word). With the CC the same blocks run.
TEST_P(HeidenhainShopProgram, AMoveAboutThePoleWithNoPoleSetInTheRunStopsTheRun) {
    const Lines head = {"BEGIN PGM 3 MM", "TOOL DEF 1 L+0 R+5", "TOOL CALL 1 Z S1000", "L X+10 Y+10 Z+5 R0 F MAX"};
    const Lines tail = {"L X+20 Y+20 R0 F200", "END PGM 3 MM"};
    const RefusedShopCase cases[] = {
        {{"CP PA+180 DR+ R0 F200"}, kMsgNoPoleInRun},
        {{"LP PR+20 PA+45 R0 F200"}, kMsgNoPoleInRun},
        {{"CTP PR+20 PA+90 R0 F200"}, kMsgNoPoleInRun},
        {{"C X+10 Y-10 DR+ R0 F200"}, kMsgNoPoleInRun},
    };
    for (const RefusedShopCase& k : cases) {
        SCOPED_TRACE(k.blocks.front());
        ExpectShopRefusal(GetParam(), head, k, tail);
    }
    // CC X+10 Y+0: the arc from (10, 10) about it to PA+180 ends at (0, 0)
    // (radius 10); no message.
    ShopRun r(GetParam(), {"BEGIN PGM 3 MM", "TOOL DEF 1 L+0 R+5", "TOOL CALL 1 Z S1000", "L X+10 Y+10 Z+5 R0 F MAX",
                           "CC X+10 Y+0", "CP PA+180 DR+ R0 F200", "END PGM 3 MM"});
    ASSERT_EQ(r.end, RunEnd::Normal) << r.Text();
    EXPECT_TRUE(r.run.Shown.empty()) << r.Text();
    ExpectShopPoint(r.EndOfLine(5), 0, 0, 5);
}

// A CT (or CTP) whose end lies on the line the move before it ended along:
// no arc leads there, and the message says so instead of giving a radius
// difference. After "L X+20 Y+10" from (10, 10) the tangent runs along +X;
// X+40 Y+10 lies ahead on it, X+0 Y+10 behind. Off the line the arc runs.
TEST_P(HeidenhainShopProgram, ATangentialArcEndingOnItsTangentLineStopsTheRunSayingSo) {
    const Lines head = {"BEGIN PGM 3 MM", "TOOL DEF 1 L+0 R+5", "TOOL CALL 1 Z S1000", "L X+10 Y+10 Z+5 R0 F MAX",
                        "L X+20 Y+10 R0 F200"};
    for (const char* block : {"CT X+40 Y+10 R0 F200", "CT X+0 Y+10 R0 F200"}) {
        Lines program = head;
        program.push_back(block);
        program.push_back("END PGM 3 MM");
        SCOPED_TRACE(block);
        ShopRun r(GetParam(), program);
        ASSERT_EQ(r.end, RunEnd::Reset) << r.Text();
        EXPECT_EQ(r.run.Shown, Lines{r.run.Messages.Text(kMsgTangentArcEndOnTangent) + "  " + block}) << r.Text();
    }
    // CTP: pole X+30 Y+10 on the tangent line ahead; PA+0 puts the end at
    // (40, 10) (radius 10 from (20, 10)), on the line.
    {
        Lines program = head;
        for (const char* line : {"CC X+30 Y+10", "CTP PA+0 R0 F200", "END PGM 3 MM"}) program.push_back(line);
        ShopRun r(GetParam(), program);
        ASSERT_EQ(r.end, RunEnd::Reset) << r.Text();
        EXPECT_EQ(r.run.Shown, Lines{r.run.Messages.Text(kMsgTangentArcEndOnTangent) + "  CTP PA+0 R0 F200"})
            << r.Text();
    }
    // Off the line: CT X+30 Y+20 leaves (20, 10) along +X and turns left,
    // a quarter circle of radius 10 about (20, 20).
    Lines program = head;
    program.push_back("CT X+30 Y+20 R0 F200");
    program.push_back("END PGM 3 MM");
    ShopRun r(GetParam(), program);
    ASSERT_EQ(r.end, RunEnd::Normal) << r.Text();
    EXPECT_TRUE(r.run.Shown.empty()) << r.Text();
    ExpectShopPoint(r.EndOfLine(5), 30, 20, 5);
}

// What is no block at all is passed over as before: a blank line, a block
// number alone, a structure line and a comment.
TEST_P(HeidenhainShopProgram, LinesThatAreNoBlocksAreStillPassedOver) {
    ShopRun r(GetParam(), {"0 BEGIN PGM 3 MM", "", "2", "3 * - ROUGHING", "4 ; the outline",
                           "5 L X+20 Y+30 Z+5 R0 F200", "6 END PGM 3 MM"});
    ASSERT_EQ(r.end, RunEnd::Normal) << r.Text();
    EXPECT_TRUE(r.run.Shown.empty()) << r.Text();
    ExpectShopPoint(r.EndOfLine(5), 20, 30, 5);
}

// M89 calls the cycle after its own block and after every block after it
// that moves in the plane, until M99 calls it once; a block that moves the
// tool axis alone calls nothing. The tool stands at the set-up clearance
// (Z+2) above the surface (Z0) at each call, so every hole reaches the
// depth, Z-10. By hand: holes at (10, 10) (the M89 block), (20, 10),
// (30, 10), (30, 20), none at the retract to Z+50 or the return to Z+2,
// one at (40, 40) (M99), none at (50, 50).
const std::vector<Point2> kShopModalHoles = {{10, 10}, {20, 10}, {30, 10}, {30, 20}, {40, 40}};

std::vector<Point2> ShopHolesAtDepth(const ShopRun& r, float depth) {
    std::vector<Point2> holes;
    for (const ShopStep& s : r.steps) {
        if (std::fabs(s.At.Z - depth) > 1e-3) continue;
        const Point2 p{s.At.X, s.At.Y};
        const bool known = std::any_of(holes.begin(), holes.end(), [&](const Point2& h) {
            return std::fabs(h.X - p.X) < 1e-3 && std::fabs(h.Y - p.Y) < 1e-3;
        });
        if (!known) holes.push_back(p);
    }
    return holes;
}

void ExpectShopHoles(const ShopRun& r, float depth) {
    const std::vector<Point2> holes = ShopHolesAtDepth(r, depth);
    ASSERT_EQ(holes.size(), kShopModalHoles.size()) << r.Text();
    for (std::size_t i = 0; i < holes.size(); ++i) {
        EXPECT_NEAR(holes[i].X, kShopModalHoles[i].X, 1e-3);
        EXPECT_NEAR(holes[i].Y, kShopModalHoles[i].Y, 1e-3);
    }
}

TEST_P(HeidenhainShopProgram, M89CallsTheCycleAfterEveryPositioningBlockUntilM99) {
    ShopRun r(GetParam(), {"BEGIN PGM 9 MM", "TOOL DEF 1 L+0 R+3", "TOOL CALL 1 Z S1000", "L Z+2 R0 F MAX M3",
                           "CYCL DEF 1.0 PECKING", "CYCL DEF 1.1 SET UP 2", "CYCL DEF 1.2 DEPTH -10",
                           "CYCL DEF 1.3 PECKG 10", "CYCL DEF 1.4 DWELL 0", "CYCL DEF 1.5 F 100",
                           "L X+10 Y+10 R0 F MAX M89", "L X+20 R0 F MAX", "L X+30 R0 F MAX", "L Y+20 R0 F MAX",
                           "L Z+50 R0 F MAX", "L Z+2 R0 F MAX", "L X+40 Y+40 R0 F MAX M99", "L X+50 Y+50 R0 F MAX", "END PGM 9 MM"});
    ASSERT_EQ(r.end, RunEnd::Normal) << r.Text();
    ExpectShopHoles(r, -10);
}

// The same in the ISO dialect: G83 defines the pecking cycle (P01 set-up
// clearance, P02 depth, P03 pecking depth, P04 dwell, P05 feed).
TEST(HeidenhainIsoShopProgram, M89CallsTheCycleAfterEveryPositioningBlockUntilM99) {
    ShopRun r(ControlType::HeidenHainISO1,
              {"%9 G71 *", "N10 G99 T1 L+0 R+3 *", "N20 T1 G17 S1000 *", "N30 G00 G40 G90 Z+2 M03 *",
               "N40 G83 P01 +2 P02 -10 P03 +10 P04 0 P05 100 *", "N50 G00 X+10 Y+10 M89 *", "N60 X+20 *",
               "N70 X+30 *", "N80 Y+20 *", "N90 Z+50 *", "N95 Z+2 *", "N100 X+40 Y+40 M99 *", "N110 X+50 Y+50 *",
               "N99999 %9 G71 *"});
    ASSERT_EQ(r.end, RunEnd::Normal) << r.Text();
    ExpectShopHoles(r, -10);
}

// The ISO dialect's polar words: I and J alone set the pole, G10 and G11
// run a polar line to R and H, G13 an arc about the pole anticlockwise to
// H, G25 rounds the corner after the block before it. The same hand values
// as the conversational programs above.
TEST(HeidenhainIsoShopProgram, AnArcAboutThePoleWithAZWordIsAHelix) {
    for (const char* arc : {"N60 G13 G90 H+135 G91 Z-2 G90 *", "N60 G13 H+135 Z-5 *"}) {
        SCOPED_TRACE(arc);
        ShopRun r(ControlType::HeidenHainISO1, {"%5 G71 *", "N10 G99 T1 L+0 R+0 *", "N20 T1 G17 S1000 *",
                                                "N30 I+70 J+40 *", "N40 G11 R+20 H+45 F500 *", "N50 G01 Z-3 *",
                                                arc, "N70 G00 Z+10 *", "N99999 %5 G71 *"});
        ExpectHelixOnLine(r, 6);
    }
}

TEST(HeidenhainIsoShopProgram, AnIncrementalPolarAngleAfterARoundingTurnsOnFromTheProgrammedAngle) {
    ShopRun r(ControlType::HeidenHainISO1,
              {"%6 G71 *", "N10 G99 T1 L+0 R+0 *", "N20 T1 G17 S1000 *", "N30 I+50 J+50 *", "N40 G10 R+40 H+0 *",
               "N50 G01 Z-2 F200 *", "N60 G11 G91 H+60 G90 *", "N70 G25 R15 *", "N80 G11 G91 H+60 G90 *",
               "N90 G00 Z+10 *", "N99999 %6 G71 *"});
    ASSERT_EQ(r.end, RunEnd::Normal) << r.Text();
    ExpectShopPoint(r.EndOfLine(8), 30, 84.641f, -2);
}

TEST(HeidenhainIsoShopProgram, QParametersStopTheRunNamingTheBlock) {
    const Lines head = {"%3 G71 *", "N10 G99 T1 L+0 R+5 *", "N20 T1 G17 S1000 *", "N30 G00 G90 X+10 Y+10 Z+5 *"};
    const Lines tail = {"N60 G01 X+20 Y+20 F200 *", "N70 G01 X+0 Y+0 *", "N99999 %3 G71 *"};
    const RefusedShopCase cases[] = {
        {{"N40 D00 Q1 P01 +40 *", "N50 G01 X+Q1 Y+10 F200 *"}, kMsgQParameterRefused},
        {{"N50 G01 X+Q1 Y+Q2 F200 *"}, kMsgQParameterRefused},
    };
    for (const RefusedShopCase& k : cases) {
        SCOPED_TRACE(k.blocks.front());
        ExpectShopRefusal(ControlType::HeidenHainISO1, head, k, tail);
    }
}

// The ISO dialect's pole is the I and J of any block, or G29. With none of
// them in this run, the polar lines and arcs and a G02/G03 with neither
// centre nor radius stop the run at the block (they used to turn about the
// origin, or about another run's pole).
TEST(HeidenhainIsoShopProgram, AMoveAboutThePoleWithNoPoleSetInTheRunStopsTheRun) {
    const Lines head = {"%3 G71 *", "N10 G99 T1 L+0 R+5 *", "N20 T1 G17 S1000 *", "N30 G00 G90 X+10 Y+10 Z+5 *"};
    const Lines tail = {"N60 G01 X+20 Y+20 F200 *", "N99999 %3 G71 *"};
    const RefusedShopCase cases[] = {
        {{"N40 G11 R+20 H+45 F200 *"}, kMsgNoIsoPoleInRun},
        {{"N40 G10 R+20 H+45 *"}, kMsgNoIsoPoleInRun},
        {{"N40 G13 H+180 F200 M03 *"}, kMsgNoIsoPoleInRun},
        {{"N40 G12 G91 H-90 G90 F200 *"}, kMsgNoIsoPoleInRun},
        {{"N40 G16 H+90 F200 *"}, kMsgNoIsoPoleInRun},
        {{"N40 G02 X+20 Y+0 F200 *"}, kMsgNoIsoPoleInRun},
        {{"N40 G03 X+20 Y+0 F200 *"}, kMsgNoIsoPoleInRun},
    };
    for (const RefusedShopCase& k : cases) {
        SCOPED_TRACE(k.blocks.front());
        ExpectShopRefusal(ControlType::HeidenHainISO1, head, k, tail);
    }
    // With a pole the same kinds of block run, without a message; each ends
    // on line 5 at the hand point from (10, 10):
    struct PoleCase {
        const char* pole;
        const char* block;
        float x, y;
    };
    const PoleCase runs[] = {
        // pole (10, 0), radius 10, anticlockwise to 180 degrees: (0, 0).
        {"N35 I+10 J+0 *", "N40 G13 H+180 F200 *", 0, 0},
        // G29: the pole at the last programmed point (10, 10); 5 along 0
        // degrees: (15, 10).
        {"N35 G29 *", "N40 G11 R+5 H+0 F200 *", 15, 10},
        // The block's own centre (15, 5): radius 7.071 at both ends.
        {"N35 G00 Z+5 *", "N40 G02 X+20 Y+0 I+15 J+5 F200 *", 20, 0},
        // A radius needs no pole.
        {"N35 G00 Z+5 *", "N40 G02 X+20 Y+0 R+10 F200 *", 20, 0},
    };
    for (const PoleCase& k : runs) {
        SCOPED_TRACE(k.block);
        Lines program = head;
        program.push_back(k.pole);
        program.push_back(k.block);
        program.insert(program.end(), tail.begin(), tail.end());
        ShopRun r(ControlType::HeidenHainISO1, program);
        ASSERT_EQ(r.end, RunEnd::Normal) << r.Text();
        EXPECT_TRUE(r.run.Shown.empty()) << r.Text();
        ExpectShopPoint(r.EndOfLine(5), k.x, k.y, 5);
    }
}

}  // namespace
}  // namespace trunovo::interpreter
