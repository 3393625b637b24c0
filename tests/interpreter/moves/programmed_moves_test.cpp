// Short programs run as trunovo-run runs them (the shipped installation,
// the recording sink: one line a move), checked against the points a hand
// calculation gives for where each move ends. Each table holds the cases
// of one rule across the dialects it concerns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "interpreter/driver/headless_run.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::interpreter {
namespace {

using shared::ControlType;
using Lines = std::vector<std::string>;

struct End {
    float X, Y, Z;
};

struct InstalledMoves {
    InstalledMoves(ControlType control, const Lines& program, const char* toolRadius = nullptr)
        : run(Options(control)) {
        EXPECT_EQ(run.LoadInstallation({TRUNOVO_DATA, "", false}), "");
        // The radius of tool and offset row 1, where the program gives none.
        if (toolRadius) run.Machine.Tools.SetCell(1, 2, toolRadius);
        run.LoadProgram(program);
        Finish = run.RunToEnd();
    }
    static HeadlessRunOptions Options(ControlType control) {
        HeadlessRunOptions options;
        options.Control = control;
        options.RecordMoves = true;
        return options;
    }

    // Where every straight move ends ("*" feed and "!" rapid lines).
    std::vector<End> Ends() const {
        std::vector<End> ends;
        for (const std::string& line : run.Output) {
            End e{};
            if (line.size() > 2 && (line[0] == '*' || line[0] == '!') &&
                std::sscanf(line.c_str() + 1, " X%f Y%f Z%f", &e.X, &e.Y, &e.Z) == 3)
                ends.push_back(e);
        }
        return ends;
    }
    // Every straight move as "* (x, y, z)" (feed) or "! (x, y, z)" (rapid).
    std::vector<std::string> Moves() const {
        std::vector<std::string> texts;
        for (const std::string& line : run.Output) {
            End e{};
            if (line.size() > 2 && (line[0] == '*' || line[0] == '!') &&
                std::sscanf(line.c_str() + 1, " X%f Y%f Z%f", &e.X, &e.Y, &e.Z) == 3)
                texts.push_back(std::string(1, line[0]) + " " + Text(e.X, e.Y, e.Z));
        }
        return texts;
    }
    // The ends of the feed moves only, as "(x, y, z)".
    std::vector<std::string> FeedEnds() const {
        std::vector<std::string> texts;
        for (const std::string& move : Moves())
            if (move[0] == '*') texts.push_back(move.substr(2));
        return texts;
    }
    // The moves' ends in the plane, as "(x, y)" with three decimals.
    std::vector<std::string> PlaneEnds() const {
        std::vector<std::string> texts;
        for (const End& e : Ends()) texts.push_back(Text(e.X, e.Y));
        return texts;
    }
    static std::string Text(float x, float y) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "(%.3f, %.3f)", std::fabs(x) < 5e-4f ? 0.0f : x,
                      std::fabs(y) < 5e-4f ? 0.0f : y);
        return buffer;
    }

    static std::string Text(float x, float y, float z) {
        char buffer[96];
        const auto n = [](float v) { return std::fabs(v) < 5e-4f ? 0.0f : v; };
        std::snprintf(buffer, sizeof buffer, "(%.3f, %.3f, %.3f)", n(x), n(y), n(z));
        return buffer;
    }

    HeadlessRun run;
    RunEnd Finish = RunEnd::Running;
};

struct MoveCase {
    const char* name;
    ControlType control;
    Lines program;
    Lines moves;  // as InstalledMoves::Moves gives them, or FeedEnds
};

// The last `count` entries of the list.
std::vector<std::string> Last(const std::vector<std::string>& list, std::size_t count) {
    if (list.size() < count) return list;
    return {list.end() - static_cast<std::ptrdiff_t>(count), list.end()};
}

// Tool radius 5 to the left (G41, RL): (0,0) east to (40,0), back north-west
// to (20,20), then compensation off on the way to (20,40).
//  - The corner at (40,0) is inside: the offset of the first leg is y = 5,
//    of the second (x + y = 40) x + y = 40 - 5*sqrt(2) = 32.929, so the
//    first leg ends at (27.929, 5).
//  - The leg to (20,20) runs along (-1, 1)/sqrt(2); its left normal is
//    (-1, -1)/sqrt(2), so it ends at 20 - 5/sqrt(2) = 16.464 on both axes,
//    on its own normal, and not on toward the next move.
//  - The cancel block runs from there to the programmed (20, 40).
// With the tool to the right (G42, RR) the same path mirrored in X
// (y -> -y) ends at the mirrored points.
TEST(CompensationEnd, TheMoveBeforeTheCancelEndsOnItsNormal) {
    const Lines left = {"(27.929, 5.000)", "(16.464, 16.464)", "(20.000, 40.000)"};
    const Lines right = {"(27.929, -5.000)", "(16.464, -16.464)", "(20.000, -40.000)"};
    const struct {
        const char* name;
        ControlType control;
        Lines program;
        Lines ends;
    } cases[] = {
        {"Fanuc G41",
         ControlType::FanucMill1,
         {"G90 G17 G00 X0 Y-20. Z2.", "G01 Z-1. F100.", "G41 D1 X0 Y0", "X40.", "X20. Y20.", "G40 X20. Y40.",
          "M30"},
         left},
        {"Fanuc G42",
         ControlType::FanucMill1,
         {"G90 G17 G00 X0 Y20. Z2.", "G01 Z-1. F100.", "G42 D1 X0 Y0", "X40.", "X20. Y-20.", "G40 X20. Y-40.",
          "M30"},
         right},
        {"Siemens G41",
         ControlType::Siemens802DMill,
         {"G17 G90 G94", "G00 X0 Y-20 Z2", "G01 Z-1 F100", "G41 D1 X0 Y0", "X40", "X20 Y20", "G40 X20 Y40",
          "M30"},
         left},
        {"Siemens G42",
         ControlType::Siemens802DMill,
         {"G17 G90 G94", "G00 X0 Y20 Z2", "G01 Z-1 F100", "G42 D1 X0 Y0", "X40", "X20 Y-20", "G40 X20 Y-40",
          "M30"},
         right},
        {"Heidenhain RL",
         ControlType::HeidenHain355,
         {"0 BEGIN PGM 1 MM", "1 TOOL DEF 1 L+0 R+5", "2 TOOL CALL 1 Z S1000", "3 L X+0 Y-20 Z+2 R0 F MAX",
          "4 L Z-1 R0 F100", "5 L X+0 Y+0 RL", "6 L X+40", "7 L X+20 Y+20", "8 L X+20 Y+40 R0", "9 STOP M30",
          "10 END PGM 1 MM"},
         left},
        {"Heidenhain RR",
         ControlType::HeidenHain355,
         {"0 BEGIN PGM 1 MM", "1 TOOL DEF 1 L+0 R+5", "2 TOOL CALL 1 Z S1000", "3 L X+0 Y+20 Z+2 R0 F MAX",
          "4 L Z-1 R0 F100", "5 L X+0 Y+0 RR", "6 L X+40", "7 L X+20 Y-20", "8 L X+20 Y-40 R0", "9 STOP M30",
          "10 END PGM 1 MM"},
         right},
        {"Heidenhain ISO G41",
         ControlType::HeidenHainISO1,
         {"%1 G71 *", "N10 G99 T1 L+0 R+5 *", "N20 G17 T1 S1000 *", "N30 G00 X+0 Y-20 Z+2 *", "N40 G01 Z-1 F100 *",
          "N50 G41 G01 X+0 Y+0 *", "N60 G01 X+40 *", "N70 G01 X+20 Y+20 *", "N80 G40 G01 X+20 Y+40 *",
          "N90 M30 *"},
         left},
        {"Heidenhain ISO G42",
         ControlType::HeidenHainISO1,
         {"%1 G71 *", "N10 G99 T1 L+0 R+5 *", "N20 G17 T1 S1000 *", "N30 G00 X+0 Y+20 Z+2 *", "N40 G01 Z-1 F100 *",
          "N50 G42 G01 X+0 Y+0 *", "N60 G01 X+40 *", "N70 G01 X+20 Y-20 *", "N80 G40 G01 X+20 Y-40 *",
          "N90 M30 *"},
         right},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstalledMoves r(c.control, c.program, "5");
        EXPECT_EQ(r.Finish, RunEnd::Normal);
        EXPECT_EQ(Last(r.PlaneEnds(), 3), c.ends);
    }
}

// Blocks that set a frame (rotation, scaling, a local shift) take their
// axis words as the frame's centre or shift: the tool stays where it is.
//  - G68 X10 Y0 R90: (20, 0) turned a quarter about (10, 0) is (10, 10).
//  - G51 X10 Y0 P2 scales about (10, 0) (the block's X and Y are no
//    move): X20, 10 from the centre, becomes 20 from it, X30.
//  - 21i-M G52 X10 Y5 moves the origin of polar coordinates only: the
//    block moves nothing and X20 Y0 stays (20, 0).
TEST(FrameBlocks, TheirAxisWordsMoveNothing) {
    const MoveCase cases[] = {
        {"G68",
         ControlType::FanucMill1,
         {"N10 G90 G17 G00 X0 Y0 Z5.", "N20 G68 X10. Y0 R90.", "N30 G01 X20. Y0 F100.", "M30"},
         {"! (0.000, 0.000, 5.000)", "* (10.000, 10.000, 5.000)"}},
        {"G51",
         ControlType::FanucMill1,
         {"N10 G90 G17 G00 X0 Y0 Z5.", "N20 G51 X10. Y0 P2.", "N30 G01 X20. Y0 F100.", "N40 G50", "M30"},
         {"! (0.000, 0.000, 5.000)", "* (30.000, 0.000, 5.000)"}},
        {"G52",
         ControlType::Fanuc21iM,
         {"N10 G90 G17 G00 X0 Y0 Z5.", "N20 G52 X10. Y5.", "N30 G01 X20. Y0 F100.", "M30"},
         {"! (0.000, 0.000, 5.000)", "* (20.000, 0.000, 5.000)"}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        InstalledMoves r(c.control, c.program);
        EXPECT_EQ(r.Finish, RunEnd::Normal);
        EXPECT_EQ(r.Moves(), c.moves);
        EXPECT_TRUE(r.run.Shown.empty());
    }
}

// How a block's words are read, whatever their case or decimals:
//  - G91.1 (arc centres incremental, the default) leaves G90 in force: the
//    moves end at Z5, Z-1 and X20 as programmed (G91 would give Z4, X30).
//  - Lower-case letters are the same words: g1 is a feed, not a rapid.
//  - A comment on a program's O line is no part of its number: the
//    sub-program O1002 is found and its feed to X10 runs.
TEST(BlockWords, AreReadAsTheyAreMeant) {
    const MoveCase cases[] = {
        {"G91.1",
         ControlType::FanucMill1,
         {"G17 G90 G94", "G91.1", "G0 X10. Y10. Z5.", "G1 Z-1. F100.", "G1 X20.", "M30"},
         {"! (10.000, 10.000, 5.000)", "* (10.000, 10.000, -1.000)", "* (20.000, 10.000, -1.000)"}},
        {"lower case",
         ControlType::FanucMill1,
         {"G90 G17 G00 X0 Y0 Z5.", "g1 z-1 f100", "x10", "M30"},
         {"! (0.000, 0.000, 5.000)", "* (0.000, 0.000, -1.000)", "* (10.000, 0.000, -1.000)"}},
        {"O line comment",
         ControlType::FanucMill1,
         {"G90 G17 G00 X0 Y0 Z5.", "M98 P1002", "G00 X30.", "M30", "O1002 (Subprogram for peck drilling)",
          "G1 X10. F100.", "M99"},
         {"! (0.000, 0.000, 5.000)", "* (10.000, 0.000, 5.000)", "! (30.000, 0.000, 5.000)"}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        InstalledMoves r(c.control, c.program);
        EXPECT_EQ(r.Finish, RunEnd::Normal);
        EXPECT_EQ(r.Moves(), c.moves);
        EXPECT_TRUE(r.run.Shown.empty()) << r.run.Shown.front();
    }
}

// The feed moves of drilling cycles (G99: back to the R level), by the
// rules of the cycles: G81 feeds to the full depth in one pass; G83 with
// R2, Z-10, Q3 feeds to -3, -6, -9 below the programmed zero and then to
// -10.
//  - A cycle block with Z or R but no X or Y drills where the tool stands
//    (10, 10), then X20 drills the second hole.
//  - Z, R, Q, P and F are modal: a later word replaces its value only.
//    Hole 2 goes to Z-8; hole 3 keeps Z-8 and starts from R5 (the rapid
//    before its feed ends at Z5).
//  - A new cycle without G80 takes its own words: G83 pecks to Z-10.
TEST(DrillingCycles, HoleDataAreTheBlocksOwn) {
    const MoveCase cases[] = {
        {"cycle block without X or Y",
         ControlType::FanucMill1,
         {"G90 G17 G00 X10. Y10. Z5.", "G99 G81 Z-5. R1. F100.", "X20.", "G80", "M30"},
         {"(10.000, 10.000, -5.000)", "(20.000, 10.000, -5.000)"}},
        {"modal hole data",
         ControlType::FanucMill1,
         {"G90 G17 G00 X0 Y0 Z10.", "G99 G81 X10. Y10. Z-5. R2. F100.", "X20. Z-8.", "X30. R5.", "G80", "M30"},
         {"(10.000, 10.000, -5.000)", "(20.000, 10.000, -8.000)", "(30.000, 10.000, -8.000)"}},
        {"new cycle without G80",
         ControlType::FanucMill1,
         {"G90 G17 G00 X0 Y0 Z10.", "G99 G81 X10. Y10. Z-5. R2. F100.", "G83 X20. Z-10. R2. Q3.", "G80", "M30"},
         {"(10.000, 10.000, -5.000)", "(20.000, 10.000, -3.000)", "(20.000, 10.000, -6.000)",
          "(20.000, 10.000, -9.000)", "(20.000, 10.000, -10.000)"}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        InstalledMoves r(c.control, c.program);
        EXPECT_EQ(r.Finish, RunEnd::Normal);
        EXPECT_EQ(r.FeedEnds(), c.moves);
    }
}

// A G code with a decimal part that the mill does not know stops the run
// with its message before the block moves.
TEST(BlockWords, AnUnknownDecimalCodeIsRefused) {
    InstalledMoves r(ControlType::FanucMill1, {"G90 G17 G00 X0 Y0 Z5.", "G91.7 X10.", "G01 X20. F100.", "M30"});
    EXPECT_EQ(r.Finish, RunEnd::Reset);
    EXPECT_EQ(r.run.Shown, Lines{r.run.Messages.Text(782) + " G91.7"});
    // The reset empties the queue; whatever was taken stayed at the start.
    for (const std::string& move : r.Moves()) EXPECT_EQ(move.find("(0.000, 0.000,"), 2u) << move;
}

// A sub-program is called by its number, from the program folder: a call
// by a path or without a number is refused with its message, and the run
// goes on after it as for a program that is not there (the feed to X10).
TEST(SubprogramCalls, ACallByAPathOrWithoutANumberIsRefused) {
    const struct {
        const char* name;
        ControlType control;
        Lines program;
        int message;
        std::string shown;  // the block after the message
    } cases[] = {
        {"M98 with a path", ControlType::FanucMill1,
         {"G90 G17 G00 X0 Y0 Z5.", "M98 P../1234", "G01 X10. F100.", "M30"}, 785, " M98 P../1234"},
        // A bare M98 has its own message already.
        {"M98 without P", ControlType::FanucMill1, {"G90 G17 G00 X0 Y0 Z5.", "M98", "G01 X10. F100.", "M30"},
         145, ""},
        {"Siemens L with a path", ControlType::Siemens802DMill,
         {"G17 G90 G94", "G00 X0 Y0 Z5", "L../x/L10", "G01 X10 F100", "M30"}, 785, " L../x/L10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstalledMoves r(c.control, c.program);
        EXPECT_EQ(r.Finish, RunEnd::Normal);
        EXPECT_EQ(r.run.Shown, Lines{r.run.Messages.Text(c.message) + c.shown});
        EXPECT_EQ(Last(r.PlaneEnds(), 1), Lines{"(10.000, 0.000)"});
    }
}

// Codes the machine reads but does not act on are named once a run: a
// mill program's units other than the machine's (G21, the metric
// machine's own, as every CAM header writes it, changes nothing and says
// nothing), the nose-radius compensation of a lathe program (the lathe has
// none). The moves run as programmed.
TEST(IgnoredCodes, AreNamedOnceARun) {
    const struct {
        const char* name;
        ControlType control;
        Lines program;
        std::vector<std::pair<int, const char*>> notes;  // message number and code
    } cases[] = {
        {"G20 on the metric mill", ControlType::FanucMill1,
         {"G20 G17 G90", "G00 X0 Y0 Z5.", "G20", "G01 X10. F100.", "M30"}, {{783, "G20"}}},
        {"G21 on the metric mill", ControlType::FanucMill1,
         {"G21 G17 G90", "G00 X0 Y0 Z5.", "G21", "G01 X10. F100.", "M30"}, {}},
        {"G41 and G42 on the lathe", ControlType::FanucTurn1,
         {"G00 X40. Z2.", "G42 G01 X20. F0.2", "G01 Z-10.", "G40 G00 X40.", "G41 G01 Z-20.", "G42 X30.", "M30"},
         {{784, "G42"}, {784, "G41"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstalledMoves r(c.control, c.program);
        EXPECT_EQ(r.Finish, RunEnd::Normal);
        Lines expected;
        for (const auto& [number, code] : c.notes) expected.push_back(r.run.Messages.Text(number) + " " + code);
        EXPECT_EQ(r.run.Shown, expected);
    }
}

// Hole 3 of the modal case above starts from its own R level.
TEST(DrillingCycles, ANewRWordIsTheNextHolesRLevel) {
    InstalledMoves r(ControlType::FanucMill1, {"G90 G17 G00 X0 Y0 Z10.", "G99 G81 X10. Y10. Z-5. R2. F100.",
                                               "X20. Z-8.", "X30. R5.", "G80", "M30"});
    const std::vector<std::string> moves = r.Moves();
    const auto feed = std::find(moves.begin(), moves.end(), "* (30.000, 10.000, -8.000)");
    ASSERT_NE(feed, moves.end());
    ASSERT_NE(feed, moves.begin());
    EXPECT_EQ(*(feed - 1), "! (30.000, 10.000, 5.000)");
}

}  // namespace
}  // namespace trunovo::interpreter
