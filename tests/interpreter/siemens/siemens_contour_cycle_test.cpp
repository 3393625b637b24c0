// The Siemens 802D contour cycle CYCLE72 against a recording drawing: the
// contour of a label section captured as entities, the offset asked for,
// the approach, contour and retract cut pass by pass, the colours, and the
// user's drawing left as it was. The offset entities are worked out by hand
// (a square 40 x 40, tool radius 5, cut outside on the left of a clockwise
// path) and handed in by the fake.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"
#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/moves/recording_contour_drawing.h"
#include "interpreter/siemens/siemens_contour_cycle.h"

namespace trunovo::interpreter {
namespace {

using Lines = std::vector<std::string>;
using shared::Point2;
using testing::ArcEntity;
using testing::DrawnEntity;
using testing::LineEntity;
using testing::RecordingContourDrawing;

using shared::kPi;

// A move of the cycle's call line (L2) as the consumer took it.
struct Move {
    bool Arc = false;
    bool Rapid = false;
    bool Clockwise = false;
    float X = 0, Y = 0, Z = 0;  // steps: the end; arcs: the centre and END
    float From = 0, To = 0, Radius = 0;
    float Feed = 0;
};

std::vector<Move> CycleMoves(const Lines& output, int line = 2) {
    std::vector<Move> moves;
    const std::string mark = " L" + std::to_string(line);
    for (const std::string& text : output) {
        if (text.size() < mark.size() || text.compare(text.size() - mark.size(), mark.size(), mark) != 0) continue;
        Move m;
        char kind = 0;
        char direction[16] = {};
        if (std::sscanf(text.c_str(), "ARC XYPLANE %15s CENTRE %f %f ANGLES %f %f RADIUS %f %*f END %f F%f",
                        direction, &m.X, &m.Y, &m.From, &m.To, &m.Radius, &m.Z, &m.Feed) == 8) {
            m.Arc = true;
            m.Clockwise = std::string(direction) == "CW";
        } else if (std::sscanf(text.c_str(), "%c X%f Y%f Z%f F%f", &kind, &m.X, &m.Y, &m.Z, &m.Feed) == 5) {
            m.Rapid = kind == '!';
        } else {
            continue;
        }
        moves.push_back(m);
    }
    return moves;
}

void ExpectStep(const Move& m, bool rapid, float x, float y, float z, const std::string& what) {
    EXPECT_FALSE(m.Arc) << what;
    EXPECT_EQ(m.Rapid, rapid) << what;
    EXPECT_NEAR(m.X, x, 1e-3) << what;
    EXPECT_NEAR(m.Y, y, 1e-3) << what;
    EXPECT_NEAR(m.Z, z, 1e-3) << what;
}
void ExpectArc(const Move& m, bool clockwise, float cx, float cy, float from, float to, float radius, float z,
               const std::string& what) {
    EXPECT_TRUE(m.Arc) << what;
    EXPECT_EQ(m.Clockwise, clockwise) << what;
    EXPECT_NEAR(m.X, cx, 1e-3) << what;
    EXPECT_NEAR(m.Y, cy, 1e-3) << what;
    EXPECT_NEAR(m.From, from, 1e-3) << what;
    EXPECT_NEAR(m.To, to, 1e-3) << what;
    EXPECT_NEAR(m.Radius, radius, 1e-3) << what;
    EXPECT_NEAR(m.Z, z, 1e-3) << what;
}

// The offset of the clockwise square (0,0) (0,a) (a,a) (a,0) by 5 on the
// left: sides pushed out, quarter arcs of radius 5 round the corners.
std::vector<ContourEntity> SquareOffset(float a = 40) {
    return {
        LineEntity({-5, 0}, {-5, a}),
        ArcEntity(true, {-5, a}, {0, a + 5}, {0, a}, 5),
        LineEntity({0, a + 5}, {a, a + 5}),
        ArcEntity(true, {a, a + 5}, {a + 5, a}, {a, a}, 5),
        LineEntity({a + 5, a}, {a + 5, 0}),
        ArcEntity(true, {a + 5, 0}, {a, -5}, {a, 0}, 5),
        LineEntity({a, -5}, {0, -5}),
        ArcEntity(true, {0, -5}, {-5, 0}, {0, 0}, 5),
    };
}

// The Siemens 802D Mill with the recording sink and the fake drawing; tool
// 1 has the radius 5. The user's drawing holds two entities.
struct ContourRun {
    ContourRun() {
        run.Machine.McodeList = testing::MillingMcodes();
        run.Machine.Tools.SetCell(1, 2, "5");
        run.Context.Drawing = &drawing;
        drawing.Drawing = {{LineEntity({1, 2}, {3, 4}), 65280, false}, {ArcEntity(false, {5, 0}, {0, 5}, {0, 0}, 5)}};
        drawing.OffsetResult = SquareOffset();
    }

    // The tool at (-20, -20, 10), the call on line 2 (3 after a `frame`
    // block), the square under the label SQ after M30, its section ended by
    // `end` (none: the program's end).
    Lines Run(const std::string& call, const std::string& end = "M02", const std::string& frame = "") {
        Lines program{"N10 G90 G17 T1 D1", "N20 G0 X-20 Y-20 Z10", "N30 " + call, "N40 M30",
                      "SQ:",               "G1 X0 Y0",             "Y40",         "X40",
                      "Y0",                "X0"};
        if (!frame.empty()) program.insert(program.begin() + 2, frame);
        if (!end.empty()) program.push_back(end);
        program.push_back("X99 Y99");
        run.LoadProgram(program);
        EXPECT_EQ(run.RunToEnd(), RunEnd::Normal);
        return run.Output;
    }
    std::vector<Move> RunMoves(const std::string& call) { return CycleMoves(Run(call)); }

    HeadlessRun run{RecordingMoves(testing::FixtureOptions(shared::ControlType::Siemens802DMill))};
    RecordingContourDrawing drawing;
};

// P11 "2" finishing (4 deep from 0, passes of 2; retract height P2 10,
// rapid approach), P12 41, a quarter-circle approach and retract of 6.
const std::string kSquareCall = "CYCLE72(SQ,10,0,2,-4,2,0,0,300,100,2,41,2,6,200,2,6)";

// The quarter-circle approach of the first offset entity, the line up from
// S (-5, 0), u = π/2; its angles 90° and 270° give t = -1 under 41: the
// centre M = S + 6 dir(π) = (-11, 0), the start M + 6 dir(3π/2) =
// (-11, -6), the arc anticlockwise from 3π/2 to 2π ending at S. The last
// entity, a clockwise arc ending at angle π, gives the retract direction
// π + π + π/2: the retract centre N = (-5, 0) + 6 dir(π) = (-11, 0), the arc
// from 2π to 5π/2 ending at (-11, 6).
TEST(SiemensCycle72, ASquareWithAQuarterCircleApproachIsCutAlongItsOffsetInDepthPasses) {
    ContourRun f;
    f.drawing.InspectItem = true;
    const std::vector<Move> moves = f.RunMoves(kSquareCall);
    EXPECT_TRUE(f.run.Shown.empty()) << f.run.Shown.front();
    // Safety distance, reference plane, the start point again; then per
    // pass: approach start, plunge, approach arc, 8 entities, retract arc,
    // up to the retract height.
    ASSERT_EQ(moves.size(), 3u + 2 * 13u);
    ExpectStep(moves[0], true, -20, -20, 2, "over the reference plane");
    ExpectStep(moves[1], true, -20, -20, 0, "reference plane");
    ExpectStep(moves[2], false, -20, -20, 0, "start position");
    for (int pass = 0; pass < 2; ++pass) {
        const float z = -2.0f * static_cast<float>(pass + 1);
        const std::string name = "pass " + std::to_string(pass + 1) + ": ";
        const Move* m = &moves[3 + 13 * static_cast<std::size_t>(pass)];
        ExpectStep(m[0], true, -11, -6, pass == 0 ? 0 : 10, name + "to the approach start");
        ExpectStep(m[1], false, -11, -6, z, name + "plunge");
        EXPECT_FLOAT_EQ(m[1].Feed, 100);
        ExpectArc(m[2], false, -11, 0, 3 * kPi / 2, 2 * kPi, 6, z, name + "approach arc");
        EXPECT_FLOAT_EQ(m[2].Feed, 300);
        ExpectStep(m[3], false, -5, 40, z, name + "left side");
        EXPECT_FLOAT_EQ(m[3].Feed, 100);  // after an arc approach, the depth feed
        ExpectArc(m[4], true, 0, 40, kPi, kPi / 2, 5, z, name + "upper left corner");
        ExpectStep(m[5], false, 40, 45, z, name + "top");
        ExpectArc(m[6], true, 40, 40, kPi / 2, 0, 5, z, name + "upper right corner");
        ExpectStep(m[7], false, 45, 0, z, name + "right side");
        ExpectArc(m[8], true, 40, 0, 2 * kPi, 3 * kPi / 2, 5, z, name + "lower right corner");
        ExpectStep(m[9], false, 0, -5, z, name + "bottom");
        ExpectArc(m[10], true, 0, 0, 3 * kPi / 2, kPi, 5, z, name + "lower left corner");
        ExpectArc(m[11], false, -11, 0, 2 * kPi, 5 * kPi / 2, 6, z, name + "retract arc");
        EXPECT_FLOAT_EQ(m[11].Feed, 200);
        ExpectStep(m[12], true, -11, 6, 10, name + "retract height");
    }

    // The contour's sides listed for the offset on the left by the tool
    // radius; the lead-in red and fixed, the offset's first entity yellow
    // and its last red.
    ASSERT_EQ(f.drawing.Offsets.size(), 1u);
    EXPECT_EQ(f.drawing.Offsets[0].Listed, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(f.drawing.Offsets[0].Side, ContourSide::Left);
    ASSERT_TRUE(f.drawing.Offsets[0].Distance.has_value());
    EXPECT_FLOAT_EQ(*f.drawing.Offsets[0].Distance, 5);
    const std::vector<DrawnEntity>& cycle = f.drawing.CycleDrawing;
    ASSERT_EQ(cycle.size(), 13u);
    EXPECT_EQ(cycle[0].Entity, LineEntity({-20, -20}, {0, 0}));
    EXPECT_EQ(cycle[0].Colour, 255);
    EXPECT_TRUE(cycle[0].Fixed);
    EXPECT_EQ(cycle[4].Entity, LineEntity({40, 0}, {0, 0}));
    EXPECT_EQ(cycle[5].Colour, 65535);
    EXPECT_EQ(cycle[12].Colour, 255);
    for (int n : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11}) EXPECT_EQ(cycle[static_cast<std::size_t>(n)].Colour, -1) << n;

    // While the drawing takes the run's moves: lime after the move to the
    // approach start, green after the approach arc, red after each entity
    // of a finishing run, green after the quarter-circle retract.
    std::vector<int> colours;
    for (int pass = 0; pass < 2; ++pass) {
        colours.insert(colours.end(), {65280, 32768});
        colours.insert(colours.end(), 8, 255);
        colours.push_back(32768);
    }
    EXPECT_EQ(f.drawing.LastEntityColours, colours);
    EXPECT_EQ(f.run.State.Cycle72Active, 0);
}

// The user's drawing comes back as it was, whether or not the cycle cut
// anything; and without inspection no entity of it is recoloured.
TEST(SiemensCycle72, TheUsersDrawingIsTheSameAfterTheCycleAndNoneOfItIsRecoloured) {
    const struct {
        const char* Name;
        std::string Call;
        bool OffsetFails;
        bool OffsetAppendsNothing;
        int Message;  // 0: none
    } cases[] = {
        {"cut", kSquareCall, false, false, 0},
        {"unknown label", "CYCLE72(NOSUCH,10,0,2,-4,2,0,0,300,100,2,41,2,6,200,2,6)", false, false, 0},
        {"failed offset", kSquareCall, true, false, 0},
        {"offset of nothing", kSquareCall, false, true, 0},
        // A largest infeed of nothing never reaches the depth.
        {"zero infeed", "CYCLE72(SQ,10,0,2,-4,0,0,0,300,100,2,41,2,6,200,2,6)", false, false, 126},
    };
    for (const auto& c : cases) {
        ContourRun f;
        const std::vector<DrawnEntity> before = f.drawing.Drawing;
        f.drawing.OffsetFails = c.OffsetFails;
        if (c.OffsetAppendsNothing) f.drawing.OffsetResult.clear();
        const std::vector<Move> moves = f.RunMoves(c.Call);
        EXPECT_EQ(f.drawing.Drawing, before) << c.Name;
        EXPECT_EQ(f.drawing.Calls, (Lines{"begin", "end"})) << c.Name;
        EXPECT_TRUE(f.drawing.LastEntityColours.empty()) << c.Name;
        if (c.Message) {
            ASSERT_EQ(f.run.Shown.size(), 1u) << c.Name;
            EXPECT_EQ(f.run.Shown[0], f.run.Messages.Text(c.Message)) << c.Name;
        } else {
            EXPECT_TRUE(f.run.Shown.empty()) << c.Name;
        }
        if (std::string(c.Name) == "cut") {
            EXPECT_EQ(moves.size(), 29u) << c.Name;
            continue;
        }
        // Nothing below the reference plane, and no offset asked for
        // without a contour.
        for (const Move& m : moves) EXPECT_GE(m.Z, 0) << c.Name;
        EXPECT_LE(moves.size(), 3u) << c.Name;
        if (std::string(c.Name) == "unknown label" || std::string(c.Name) == "zero infeed") {
            EXPECT_TRUE(f.drawing.Offsets.empty()) << c.Name;
        }
    }
}

// The section ends before a line that is exactly "M02" or "M2", or at the
// program's end; the line after a stop is never drawn.
TEST(SiemensCycle72, TheContourIsCapturedUpToTheLineBeforeM02OrTheProgramsEnd) {
    const struct {
        std::string End;
        std::size_t Drawn;  // the lead-in and the sides
    } cases[] = {{"M02", 5}, {"M2", 5}, {"", 6}};
    for (const auto& c : cases) {
        ContourRun f;
        f.Run(kSquareCall, c.End);
        std::vector<DrawnEntity> drawn = f.drawing.CycleDrawing;
        drawn.resize(drawn.size() - SquareOffset().size());
        ASSERT_EQ(drawn.size(), c.Drawn) << c.End;
        EXPECT_EQ(drawn[3].Entity, LineEntity({40, 40}, {40, 0})) << c.End;
        EXPECT_EQ(drawn[4].Entity, LineEntity({40, 0}, {0, 0})) << c.End;
        // Without a stop the line after the square is the last one drawn.
        if (c.End.empty()) {
            EXPECT_EQ(drawn[5].Entity, LineEntity({0, 0}, {99, 99}));
        }
    }
}

// P11 with fewer than three characters: retract height P2 and a rapid
// approach, whatever its first character; with three, the first chooses
// the height (0 P2, 1 P3 + P4, 2 P4, 3 zero) and the second the approach
// speed (0 rapid, 1 feed, else as it was: feed after the capture). The
// reference plane is 1, the safety distance 2.
TEST(SiemensCycle72, TheMachiningCodeChoosesTheRetractHeightAndTheApproachSpeed) {
    const struct {
        const char* Code;
        float Height;
        bool RapidApproach;
    } cases[] = {
        {"21", 10, true}, {"2", 10, true}, {"002", 10, true}, {"112", 3, false},
        {"202", 2, true}, {"332", 0, false}, {"012", 10, false},
    };
    for (const auto& c : cases) {
        ContourRun f;
        f.drawing.OffsetResult = {LineEntity({-5, 0}, {-5, 40})};
        const std::vector<Move> moves =
            f.RunMoves(std::string("CYCLE72(SQ,10,1,2,-4,10,0,0,300,100,") + c.Code + ",41,1,6,200,1,6)");
        ASSERT_EQ(moves.size(), 3u + 6u) << c.Code;
        // Straight approach from S + 6 dir(π/2 + π), plunge, S, the line,
        // straight retract along it, up.
        const std::string code = c.Code;
        ExpectStep(moves[3], c.RapidApproach, -5, -6, 1, code + " approach");
        ExpectStep(moves[4], false, -5, -6, -4, code + " plunge");
        ExpectStep(moves[5], false, -5, 0, -4, code + " onto the contour");
        EXPECT_FLOAT_EQ(moves[5].Feed, 300) << c.Code;
        ExpectStep(moves[6], false, -5, 40, -4, code + " the line");
        ExpectStep(moves[7], false, -5, 46, -4, code + " retract");
        ExpectStep(moves[8], true, -5, 46, c.Height, code + " retract height");
    }
}

// P12: "41" left and "42" right by the tool radius, roughing with the wall
// allowance P7 too; empty or "40" the drawing's own side and distance, and
// an empty P12 reads "40" afterwards.
TEST(SiemensCycle72, TheCompensationCodeChoosesTheOffsetSideAndDistance) {
    const struct {
        const char* Code;
        const char* Machining;
        ContourSide Side;
        std::optional<float> Distance;
        const char* After;
    } cases[] = {
        {"41", "2", ContourSide::Left, 5.0f, "41"},      {"42", "2", ContourSide::Right, 5.0f, "42"},
        {"42", "1", ContourSide::Right, 5.5f, "42"},     {"", "2", ContourSide::AsDrawn, std::nullopt, "40"},
        {"40", "1", ContourSide::AsDrawn, std::nullopt, "40"},
    };
    for (const auto& c : cases) {
        ContourRun f;
        f.Run(std::string("CYCLE72(SQ,10,0,2,-4,2,0.5,0,300,100,") + c.Machining + "," + c.Code + ",2,6,200,2,6)");
        ASSERT_EQ(f.drawing.Offsets.size(), 1u) << c.Code;
        EXPECT_EQ(f.drawing.Offsets[0].Side, c.Side) << c.Code;
        EXPECT_EQ(f.drawing.Offsets[0].Distance, c.Distance) << c.Code;
        EXPECT_EQ(f.run.State.Cycle72.P[11], c.After) << c.Code;
    }
}

// Approach kind 1 reaches the depth along the approach arc (no plunge);
// retract kind 1 climbs to the retract height along the retract arc. A
// semicircle approach starts at M + 6 dir(u - tπ/2) = (-11, 0) + 6 dir(π)
// and runs from π to 2π; a semicircle retract about N = (-11, 0) ends at
// N + 6 dir(C - tπ/2) = (-17, 0) and runs from 2π to 3π. An approach form
// outside 1 to 3 plunges at S.
TEST(SiemensCycle72, ApproachAndRetractFormsAndKinds) {
    ContourRun f;
    std::vector<Move> moves = f.RunMoves("CYCLE72(SQ,10,0,2,-4,10,0,0,300,100,2,41,13,6,200,13,6)");
    ASSERT_EQ(moves.size(), 3u + 12u);
    ExpectStep(moves[3], true, -17, 0, 0, "semicircle start");
    ExpectArc(moves[4], false, -11, 0, kPi, 2 * kPi, 6, -4, "down along the approach");
    ExpectArc(moves[13], false, -11, 0, 2 * kPi, 3 * kPi, 6, 10, "up along the retract");
    ExpectStep(moves[14], true, -17, 0, 10, "retract height");

    ContourRun g;
    moves = g.RunMoves("CYCLE72(SQ,10,0,2,-4,10,0,0,300,100,2,41,4,6,200,0,6)");
    ASSERT_EQ(moves.size(), 3u + 11u);
    ExpectStep(moves[3], true, -5, 0, 0, "over S");
    ExpectStep(moves[4], false, -5, 0, -4, "plunge at S");
    ExpectStep(moves[5], false, -5, 40, -4, "first side");
    EXPECT_FLOAT_EQ(moves[5].Feed, 300);
    ExpectArc(moves[12], true, 0, 0, 3 * kPi / 2, kPi, 5, -4, "last corner");
    ExpectStep(moves[13], true, -5, 0, 10, "straight up without a retract path");
}

// A frame in force round the call turns, scales or mirrors the contour
// once: the contour is drawn where the machine cuts it, the offset is
// asked of that drawing (by the tool radius, whatever the scale), and the
// cut follows the offset as the drawing gives it. The whole first pass is
// then the frame's image of the pass without a frame (see the square
// above: approach from (-11, -6) about (-11, 0), the offset sides and
// corners, the retract about (-11, 0) to (-11, 6)), but for the scale,
// which leaves the offset, the approach and the retract their lengths.
// Under MIRROR X the clockwise square runs anticlockwise in the machine, so
// its outside, the programmed left, is the right of the drawn contour.
TEST(SiemensCycle72, AFrameAroundTheCallMovesTheCutOnceAndAMirrorKeepsTheMaterialSide) {
    struct Expected {
        bool Arc, Clockwise;
        float X, Y;  // a step's end, an arc's centre
    };
    const struct {
        const char* Frame;
        Point2 Corners[4];  // the contour's corners as drawn, from (0, 0)
        ContourSide Side;
        std::vector<ContourEntity> Offset;
        Point2 ApproachStart;
        std::vector<Expected> Cut;  // the approach arc to the retract arc
        Point2 RetractEnd;
    } cases[] = {
        {"ROT RPL=90",
         {{-40, 0}, {-40, 40}, {0, 40}, {0, 0}},
         ContourSide::Left,
         {LineEntity({0, -5}, {-40, -5}), ArcEntity(true, {-40, -5}, {-45, 0}, {-40, 0}, 5),
          LineEntity({-45, 0}, {-45, 40}), ArcEntity(true, {-45, 40}, {-40, 45}, {-40, 40}, 5),
          LineEntity({-40, 45}, {0, 45}), ArcEntity(true, {0, 45}, {5, 40}, {0, 40}, 5),
          LineEntity({5, 40}, {5, 0}), ArcEntity(true, {5, 0}, {0, -5}, {0, 0}, 5)},
         {6, -11},
         {{true, false, 0, -11},
          {false, false, -40, -5},
          {true, true, -40, 0},
          {false, false, -45, 40},
          {true, true, -40, 40},
          {false, false, 0, 45},
          {true, true, 0, 40},
          {false, false, 5, 0},
          {true, true, 0, 0},
          {true, false, 0, -11}},
         {-6, -11}},
        {"SCALE X2 Y2",
         {{0, 80}, {80, 80}, {80, 0}, {0, 0}},
         ContourSide::Left,
         SquareOffset(80),
         {-11, -6},
         {{true, false, -11, 0},
          {false, false, -5, 80},
          {true, true, 0, 80},
          {false, false, 80, 85},
          {true, true, 80, 80},
          {false, false, 85, 0},
          {true, true, 80, 0},
          {false, false, 0, -5},
          {true, true, 0, 0},
          {true, false, -11, 0}},
         {-11, 6}},
        {"MIRROR X0",
         {{0, 40}, {-40, 40}, {-40, 0}, {0, 0}},
         ContourSide::Right,
         {LineEntity({5, 0}, {5, 40}), ArcEntity(false, {5, 40}, {0, 45}, {0, 40}, 5),
          LineEntity({0, 45}, {-40, 45}), ArcEntity(false, {-40, 45}, {-45, 40}, {-40, 40}, 5),
          LineEntity({-45, 40}, {-45, 0}), ArcEntity(false, {-45, 0}, {-40, -5}, {-40, 0}, 5),
          LineEntity({-40, -5}, {0, -5}), ArcEntity(false, {0, -5}, {5, 0}, {0, 0}, 5)},
         {11, -6},
         {{true, true, 11, 0},
          {false, false, 5, 40},
          {true, false, 0, 40},
          {false, false, -40, 45},
          {true, false, -40, 40},
          {false, false, -45, 0},
          {true, false, -40, 0},
          {false, false, 0, -5},
          {true, false, 0, 0},
          {true, true, 11, 0}},
         {11, 6}},
    };
    for (const auto& c : cases) {
        const std::string name = c.Frame;
        ContourRun f;
        f.drawing.OffsetResult = c.Offset;
        const std::vector<Move> moves = CycleMoves(f.Run(kSquareCall, "M02", c.Frame), 3);
        EXPECT_TRUE(f.run.Shown.empty()) << name;

        const std::vector<DrawnEntity>& drawn = f.drawing.CycleDrawing;
        ASSERT_EQ(drawn.size(), 5u + c.Offset.size()) << name;
        EXPECT_NEAR(drawn[0].Entity.Start.X, -20, 1e-3) << name << ": lead-in from the tool";
        EXPECT_NEAR(drawn[0].Entity.End.Y, 0, 1e-3) << name;
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(drawn[k + 1].Entity.End.X, c.Corners[k].X, 1e-3) << name << " corner " << k;
            EXPECT_NEAR(drawn[k + 1].Entity.End.Y, c.Corners[k].Y, 1e-3) << name << " corner " << k;
        }
        ASSERT_EQ(f.drawing.Offsets.size(), 1u) << name;
        EXPECT_EQ(f.drawing.Offsets[0].Side, c.Side) << name;
        EXPECT_EQ(f.drawing.Offsets[0].Distance, std::optional<float>(5)) << name;

        // The first pass, 2 deep.
        ASSERT_EQ(moves.size(), 3u + 2 * 13u) << name;
        ExpectStep(moves[3], true, c.ApproachStart.X, c.ApproachStart.Y, 0, name + ": approach start");
        ExpectStep(moves[4], false, c.ApproachStart.X, c.ApproachStart.Y, -2, name + ": plunge");
        for (std::size_t k = 0; k < c.Cut.size(); ++k) {
            const Move& m = moves[5 + k];
            const Expected& e = c.Cut[k];
            const std::string what = name + ": move " + std::to_string(k);
            EXPECT_EQ(m.Arc, e.Arc) << what;
            if (e.Arc) {
                EXPECT_EQ(m.Clockwise, e.Clockwise) << what;
                EXPECT_NEAR(m.Radius, k == 0 || k + 1 == c.Cut.size() ? 6 : 5, 1e-3) << what;
            }
            EXPECT_NEAR(m.X, e.X, 1e-3) << what;
            EXPECT_NEAR(m.Y, e.Y, 1e-3) << what;
            EXPECT_NEAR(m.Z, -2, 1e-3) << what;
        }
        ExpectStep(moves[15], true, c.RetractEnd.X, c.RetractEnd.Y, 10, name + ": retract end");
    }
}

}  // namespace
}  // namespace trunovo::interpreter
