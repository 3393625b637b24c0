// Programs in the shapes shop and CAM programs for the real Heidenhain
// controls take, run headless from cycle start to their end, each checked
// against where its blocks must end by hand, what must be queued and what
// must be said: lines of M words, names and structure lines that read
// like Q parameters. The conversational rows run on the 145, the 155 and
// the 355 (one runner serves all three), the ISO rows on the ISO control.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "interpreter/heidenhain/heidenhain_helix_turns.h"
#include "interpreter/heidenhain/heidenhain_m_codes.h"
#include "interpreter/heidenhain/heidenhain_machine_positions.h"
#include "interpreter/heidenhain/heidenhain_refusals.h"
#include "interpreter/heidenhain/heidenhain_shop_run.h"

namespace trunovo::interpreter {
namespace {

using shared::ControlType;
using testing::ShopRun;
using testing::ShopStep;
using Lines = std::vector<std::string>;

enum class Dialect { Conversational, Iso };

// Where the block on a line ends (its last step).
struct OutsideEnd {
    int Line;
    float X, Y, Z;
};

// A text shown: the message's text between the two parts.
struct OutsideShown {
    std::string Before;
    int Message;
    std::string After;
};

// An arc about a centre cut by the block on a line: every step on the
// circle, Z going from StartZ to EndZ in step with the degrees turned
// (counted from the step before the line's first), anticlockwise positive.
struct OutsideHelix {
    int Line;
    float CentreX, CentreY, Radius;
    float StartZ, EndZ, Degrees;
};

struct OutsideCase {
    const char* What;
    Dialect Kind;
    Lines Program;
    // On the shipped installation (machine file, billet) rather than the
    // run's defaults.
    bool Installed = false;
    RunEnd End = RunEnd::Normal;
    std::vector<OutsideEnd> Ends;
    // Points some step must reach (a hole's bottom).
    std::vector<OutsideEnd> Reached;
    // Lines no step may carry (blocks that must not run).
    std::vector<int> Unrun;
    // The MCODE actions queued, all of them, in order.
    Lines Actions;
    std::vector<OutsideShown> Shown;
    std::vector<OutsideHelix> Helices;
    // The refused block's line: the program list shows it while the message
    // is up and after the run has ended.
    int RefusedLine = -1;
    // Every step of the line that goes down in Z, at this feed (a drill's
    // plunge).
    OutsideEnd PlungeFeed{-1, 0, 0, 0};
    // The job time the run ends with, in seconds; none when negative.
    float JobSeconds = -1;
};

constexpr int kMsgProgramNotFound = 226;

std::vector<ControlType> ControlsOf(Dialect kind) {
    if (kind == Dialect::Iso) return {ControlType::HeidenHainISO1};
    return {ControlType::Heidenhain145, ControlType::HeidenHain155, ControlType::HeidenHain355};
}

// The action names of the MCODE records, in the order queued.
Lines QueuedActions(const ShopRun& r) {
    Lines actions;
    const Lines& out = r.run.Output;
    for (std::size_t i = 0; i + 1 < out.size(); ++i)
        if (out[i] == "MCODE") actions.push_back(out[i + 1]);
    return actions;
}

void ExpectHelix(const ShopRun& r, const OutsideHelix& h) {
    SCOPED_TRACE("helix on line " + std::to_string(h.Line));
    const auto first = std::find_if(r.steps.begin(), r.steps.end(), [&](const ShopStep& s) { return s.Line == h.Line; });
    ASSERT_TRUE(first != r.steps.end() && first != r.steps.begin()) << r.Text();
    float angle = std::atan2((first - 1)->At.Y - h.CentreY, (first - 1)->At.X - h.CentreX);
    float turned = 0;
    for (auto s = first; s != r.steps.end() && s->Line == h.Line; ++s) {
        EXPECT_NEAR(std::hypot(s->At.X - h.CentreX, s->At.Y - h.CentreY), h.Radius, 0.01f);
        const float next = std::atan2(s->At.Y - h.CentreY, s->At.X - h.CentreX);
        turned += std::remainder(next - angle, 2 * shared::kPi) * 180 / shared::kPi;
        angle = next;
        EXPECT_NEAR(s->At.Z, h.StartZ + (h.EndZ - h.StartZ) * turned / h.Degrees, 0.02f) << turned;
    }
    EXPECT_NEAR(turned, h.Degrees, 0.5f);
}

void ExpectOutsideRun(ControlType control, const OutsideCase& k) {
    ShopRun r(control, k.Program, k.Installed);
    ASSERT_EQ(r.end, k.End) << r.Text();
    Lines shown;
    for (const OutsideShown& s : k.Shown) shown.push_back(s.Before + r.run.Messages.Text(s.Message) + s.After);
    EXPECT_EQ(r.run.Shown, shown) << r.Text();
    for (const OutsideEnd& e : k.Ends) {
        SCOPED_TRACE(e.Line);
        const Point3 at = r.EndOfLine(e.Line);
        EXPECT_NEAR(at.X, e.X, 2e-3f) << r.Text();
        EXPECT_NEAR(at.Y, e.Y, 2e-3f);
        EXPECT_NEAR(at.Z, e.Z, 2e-3f);
    }
    for (const OutsideEnd& e : k.Reached) {
        const bool reached = std::any_of(r.steps.begin(), r.steps.end(), [&](const ShopStep& s) {
            return std::fabs(s.At.X - e.X) < 2e-3f && std::fabs(s.At.Y - e.Y) < 2e-3f && std::fabs(s.At.Z - e.Z) < 2e-3f;
        });
        EXPECT_TRUE(reached) << e.X << " " << e.Y << " " << e.Z << "\n" << r.Text();
    }
    for (const int line : k.Unrun) EXPECT_TRUE(r.StepsOfLine(line).empty()) << line << "\n" << r.Text();
    EXPECT_EQ(QueuedActions(r), k.Actions) << r.Text();
    for (const OutsideHelix& h : k.Helices) ExpectHelix(r, h);
    if (k.PlungeFeed.Line >= 0) {
        int plunges = 0;
        Point3 before = r.steps.empty() ? Point3{} : r.steps.front().At;
        for (const ShopStep& s : r.steps) {
            if (s.Line == k.PlungeFeed.Line && s.At.Z < before.Z - 1e-4f) {
                EXPECT_NEAR(s.Feed, k.PlungeFeed.X, 1e-3f) << s.At.Z << "\n" << r.Text();
                ++plunges;
            }
            before = s.At;
        }
        EXPECT_GT(plunges, 0) << r.Text();
    }
    if (k.JobSeconds >= 0) EXPECT_NEAR(r.run.Sim.JobSeconds, k.JobSeconds, 0.5f);
    if (k.RefusedLine >= 0) {
        EXPECT_EQ(r.ListAtMessage, k.RefusedLine);
        EXPECT_EQ(r.ListShown(), k.RefusedLine);
    }
}

// The head every conversational row starts with: the tool over (10, 10) at
// Z+5 with the spindle on (line 3).
Lines Head(std::initializer_list<std::string> more) {
    Lines program = {"BEGIN PGM 20 MM", "TOOL DEF 1 L+0 R+5", "TOOL CALL 1 Z S1000", "L X+10 Y+10 Z+5 R0 FMAX M3"};
    program.insert(program.end(), more.begin(), more.end());
    return program;
}

// A helix about the pole (70, 40) from PA 0 at Z+0: the arc on line 6.
Lines Helix(const std::string& arc) {
    return {"BEGIN PGM 5 MM", "TOOL DEF 1 L+0 R+0", "TOOL CALL 1 Z S1000", "CC X+70 Y+40", "LP PR+20 PA+0 R0 FMAX",
            "L Z+0 R0 F500", arc, "L Z+10 R0 FMAX", "END PGM 5 MM"};
}

// A raster of 10 080 mm of feed moves at F1500 from (0, 0, 0): 50 times
// 100 along X, 0.8 along Y, 100 back and 0.8 along Y; then up to Z+50.
Lines Raster() {
    Lines program = {"BEGIN PGM 9 MM", "TOOL DEF 1 L+0 R+3", "TOOL CALL 1 Z S1000", "L X+0 Y+0 Z+0 R0 FMAX"};
    for (int pass = 0; pass < 50; ++pass)
        program.insert(program.end(), {"L IX+100 R0 F1500", "L IY+0.8", "L IX-100", "L IY+0.8"});
    program.insert(program.end(), {"L Z+50 R0 FMAX", "END PGM 9 MM"});
    return program;
}

// The pecking cycle of the rows that drill: set-up 2, depth -10, one peck,
// F100 (lines 4 to 9).
Lines Drilling(std::initializer_list<std::string> more) {
    Lines program = Head({"CYCL DEF 1.0 PECKING", "CYCL DEF 1.1 SET UP 2", "CYCL DEF 1.2 DEPTH -10",
                          "CYCL DEF 1.3 PECKG 10", "CYCL DEF 1.4 DWELL 0", "CYCL DEF 1.5 F 100"});
    program.insert(program.end(), more.begin(), more.end());
    return program;
}

// The programs, each with what must come of it by hand. Every row failed
// on the code before its mend.
const OutsideCase kOutsidePrograms[] = {
    // Item: a line of M words, with or without a bare L, R0, FMAX or F,
    // runs its M words and moves nothing; the run goes on to its end. (Each
    // stopped the run as a block of no known kind.)
    {.What = "M5 M9, M8 and L M03 lines",
     .Kind = Dialect::Conversational,
     .Program = Head({"M8", "L X+20 Y+20 R0 F200", "M5 M9", "L Z+50 R0 FMAX", "L M03", "L X+30 Y+20 R0 F200",
                      "END PGM 20 MM"}),
     .Ends = {{3, 10, 10, 5}, {5, 20, 20, 5}, {7, 20, 20, 50}, {9, 30, 20, 50}},
     .Unrun = {4, 6, 8},
     .Actions = {"SPINDLEON", "COOLANTON", "SPINDLEOFF", "COOLANTOFF", "SPINDLEON"}},
    {.What = "block numbers before the M words, an F word beside them",
     .Kind = Dialect::Conversational,
     .Program = {"0 BEGIN PGM 20 MM", "1 TOOL DEF 1 L+0 R+5", "2 TOOL CALL 1 Z S1000", "3 L X+10 Y+10 Z+5 R0 FMAX",
                 "4 L R0 F MAX M3", "5 L F250 M8", "6 L X+20 R0", "7 M5 M9", "8 END PGM 20 MM"},
     .Ends = {{6, 20, 10, 5}},
     .Unrun = {4, 5, 7},
     .Actions = {"SPINDLEON", "COOLANTON", "SPINDLEOFF", "COOLANTOFF"}},
    {.What = "L M30 ends the program there",
     .Kind = Dialect::Conversational,
     .Program = Head({"L X+20 Y+20 R0 F200", "L M30", "L X+50 Y+50 R0 F200", "END PGM 20 MM"}),
     .Ends = {{4, 20, 20, 5}},
     .Unrun = {6},
     .Actions = {"SPINDLEON", "SPINDLEOFF"}},
    // L FMAX M99 drills once where the tool stands, (10, 10); a bare M89
    // drills there and after each move in the plane: (20, 10), (20, 30).
    {.What = "L FMAX M99 and a bare M89 call the cycle",
     .Kind = Dialect::Conversational,
     .Program = Drilling({"L Z+2 R0 FMAX", "L FMAX M99", "L X+20 Y+10 R0 FMAX", "M89", "L Y+30 R0 FMAX",
                          "L Z+50 R0 FMAX", "END PGM 20 MM"}),
     .Ends = {{12, 20, 10, 2}, {14, 20, 30, 2}},
     .Reached = {{0, 10, 10, -10}, {0, 20, 10, -10}, {0, 20, 30, -10}},
     .Actions = {"SPINDLEON"}},

    // Item: names, comments and structure lines hold no words of a block:
    // a Q1 there is no Q parameter, an M30 or RND there acts on nothing.
    // (Each Q1 refused the program.)
    {.What = "Q1 in the program's name",
     .Kind = Dialect::Conversational,
     .Program = {"BEGIN PGM Q1 MM", "TOOL DEF 1 L+0 R+5", "TOOL CALL 1 Z S1000", "L X+10 Y+10 Z+5 R0 FMAX",
                 "L X+20 R0 F200", "END PGM Q1 MM"},
     .Ends = {{4, 20, 10, 5}}},
    // The structure lines read as Q1, an M30 and a rounding: the run passes
    // them by and cuts the square corner at (20, 10).
    {.What = "structure lines",
     .Kind = Dialect::Conversational,
     .Program = Head({"* - ROUGH Q1 POCKET", "L X+20 R0 F200", "* - RND R5 Q1 M30", "L Y+30 R0 F200",
                      "* - Q1 NOTE", "END PGM 20 MM"}),
     .Ends = {{5, 20, 10, 5}, {7, 20, 30, 5}},
     .Actions = {"SPINDLEON"}},
    // The program Q1 is not in the folder: said as any program that is not
    // there, and the run goes on after the call.
    {.What = "CALL PGM Q1",
     .Kind = Dialect::Conversational,
     .Program = Head({"CALL PGM Q1", "L X+20 R0 F200", "END PGM 20 MM"}),
     .Ends = {{5, 20, 10, 5}},
     .Actions = {"SPINDLEON"},
     .Shown = {{"PGM Q1 ", kMsgProgramNotFound, ""}}},
    {.What = "ISO: Q1 in the program's name, a structure line, a line of M words",
     .Kind = Dialect::Iso,
     .Program = {"%Q1 G71 *", "N10 G99 T1 L+0 R+5 *", "N20 T1 G17 S1000 *", "N30 G00 G90 X+10 Y+10 Z+5 M03 *",
                 "N40 * - ROUGH Q1 POCKET M30", "N50 G01 X+20 F200 *", "N60 M05 M09 *", "N70 G00 Z+50 *",
                 "N99999 %Q1 G71 *"},
     .Ends = {{3, 10, 10, 5}, {5, 20, 10, 5}, {7, 20, 10, 50}},
     .Actions = {"SPINDLEON", "SPINDLEOFF", "COOLANTOFF"}},

    // Item: an incremental polar angle beyond a full turn turns that many
    // degrees. About the pole (70, 40) from PA 0, (90, 40), at Z+0: IPA+720
    // IZ-4 is two turns, Z-2 after the first and Z-4 at the end, back at
    // (90, 40); IPA+450 IZ-5 a turn and a quarter to PA 90, (70, 60). (Each
    // was cut as one turn or a quarter, at the whole depth.)
    {.What = "CP IPA+720 IZ-4: two turns",
     .Kind = Dialect::Conversational,
     .Program = Helix("CP IPA+720 IZ-4 DR+ R0 F500"),
     .Ends = {{6, 90, 40, -4}},
     .Helices = {{6, 70, 40, 20, 0, -4, 720}}},
    {.What = "CP IPA-720 IZ-4 DR-: two turns clockwise",
     .Kind = Dialect::Conversational,
     .Program = Helix("CP IPA-720 IZ-4 DR- R0 F500"),
     .Ends = {{6, 90, 40, -4}},
     .Helices = {{6, 70, 40, 20, 0, -4, -720}}},
    {.What = "CP IPA+450 IZ-5: a turn and a quarter",
     .Kind = Dialect::Conversational,
     .Program = Helix("CP IPA+450 IZ-5 DR+ R0 F500"),
     .Ends = {{6, 70, 60, -5}},
     .Helices = {{6, 70, 40, 20, 0, -5, 450}}},
    {.What = "ISO G13 G91 H+720 Z-4: two turns",
     .Kind = Dialect::Iso,
     .Program = {"%5 G71 *", "N10 G99 T1 L+0 R+0 *", "N20 T1 G17 S1000 *", "N30 I+70 J+40 *",
                 "N40 G10 R+20 H+0 *", "N50 G01 Z+0 F500 *", "N60 G13 G91 H+720 Z-4 *",
                 "N70 G90 G00 Z+10 *", "N99999 %5 G71 *"},
     .Ends = {{6, 90, 40, -4}},
     .Helices = {{6, 70, 40, 20, 0, -4, 720}}},
    {.What = "ISO G12 G91 H-450 Z-5: a turn and a quarter clockwise",
     .Kind = Dialect::Iso,
     .Program = {"%5 G71 *", "N10 G99 T1 L+0 R+0 *", "N20 T1 G17 S1000 *", "N30 I+70 J+40 *",
                 "N40 G10 R+20 H+0 *", "N50 G01 Z+0 F500 *", "N60 G12 G91 H-450 Z-5 *",
                 "N70 G90 G00 Z+10 *", "N99999 %5 G71 *"},
     .Ends = {{6, 70, 20, -5}},
     .Helices = {{6, 70, 40, 20, 0, -5, -450}}},
    // A mistyped angle of more than 1000 turns stops the run at the block.
    {.What = "CP IPA+400000: too many turns",
     .Kind = Dialect::Conversational,
     .Program = Helix("CP IPA+400000 IZ-4 DR+ R0 F500"),
     .End = RunEnd::Reset,
     .Unrun = {6, 7},
     .Shown = {{"", kMsgTooManyHelixTurns, "  CP IPA+400000 IZ-4 DR+ R0 F500"}},
     .RefusedLine = 6},

    // Item: M91 positions count from the machine's reference point, M92
    // from its tool-change position, both from the shipped machine file
    // (Milling.Mch: home and tool change at X240 Y140 Z140, travel from
    // X-50 Y-50 Z-100) on its shipped 20 mm billet. The simulated work runs
    // from the far end of the travel (the parked tool at X300 Y200 Z230):
    // machine Z 140 - 10 = 130 is work Z 130 + 100 - 20 = 210, a retract
    // above the blank; M92 X+0 Y+0 Z-10 is machine (240, 140, 130), work
    // (290, 190, 210). (M91 and M92 were passed over: Z-10 plunged into the
    // blank and the next move went sideways through it.)
    {.What = "a CAM program beginning L Z-10 R0 FMAX M91, M92 at its end",
     .Kind = Dialect::Conversational,
     .Program = {"BEGIN PGM 1 MM", "TOOL DEF 1 L+0 R+5", "TOOL CALL 1 Z S1000", "L Z-10 R0 FMAX M91",
                 "L X+0 Y+0 R0 FMAX M3", "L Z+2 R0 FMAX", "L Z-10 R0 FMAX M92", "L X+0 Y+0 R0 FMAX M92",
                 "END PGM 1 MM"},
     .Installed = true,
     .Ends = {{3, 300, 200, 210}, {4, 0, 0, 210}, {5, 0, 0, 2}, {6, 0, 0, 210}, {7, 290, 190, 210}},
     .Actions = {"SPINDLEON"}},
    {.What = "ISO: G00 Z-10 M91, M92 at its end",
     .Kind = Dialect::Iso,
     .Program = {"%1 G71 *", "N10 G99 T1 L+0 R+5 *", "N20 T1 G17 S1000 *", "N30 G00 G40 G90 Z-10 M91 *",
                 "N40 X+0 Y+0 M03 *", "N50 Z+2 *", "N60 Z-10 M92 *", "N70 X+0 Y+0 M92 *", "N99999 %1 G71 *"},
     .Installed = true,
     .Ends = {{3, 300, 200, 210}, {4, 0, 0, 210}, {5, 0, 0, 2}, {6, 0, 0, 210}, {7, 290, 190, 210}},
     .Actions = {"SPINDLEON"}},
    // An arc or a polar move has no machine position to go to: the run
    // stops at it.
    {.What = "M91 on a polar line",
     .Kind = Dialect::Conversational,
     .Program = Head({"CC X+0 Y+0", "LP PR+10 PA+0 R0 FMAX M91", "L X+20 Y+20 R0 F200", "END PGM 20 MM"}),
     .End = RunEnd::Reset,
     .Unrun = {5, 6},
     .Actions = {"SPINDLEON"},
     .Shown = {{"", kMsgMachinePositionNotStraight, "  LP PR+10 PA+0 R0 FMAX M91"}},
     .RefusedLine = 5},
    {.What = "ISO: M92 on an arc",
     .Kind = Dialect::Iso,
     .Program = {"%1 G71 *", "N10 G99 T1 L+0 R+5 *", "N20 T1 G17 S1000 *", "N30 G00 G90 X+10 Y+10 Z+5 *",
                 "N40 G02 X+20 Y+0 R+10 F200 M92 *", "N50 G01 X+20 Y+20 *", "N99999 %1 G71 *"},
     .End = RunEnd::Reset,
     .Unrun = {4, 5},
     .Shown = {{"", kMsgMachinePositionNotStraight, "  N40 G02 X+20 Y+0 R+10 F200 M92 *"}},
     .RefusedLine = 4},
    // An M code neither the control nor the machine acts on is said, once
    // a run, and the run goes on; M13 is the spindle and the coolant on.
    // (Such a code was dropped without a word; M13 started nothing.)
    {.What = "M120 said once, M13 spindle and coolant",
     .Kind = Dialect::Conversational,
     .Program = Head({"L X+20 R0 F200 M120", "L Y+20 R0 F200 M120", "L Z+50 R0 FMAX M5 M9", "M13",
                      "END PGM 20 MM"}),
     .Ends = {{4, 20, 10, 5}, {5, 20, 20, 5}, {6, 20, 20, 50}},
     .Actions = {"SPINDLEON", "SPINDLEOFF", "COOLANTOFF", "SPINDLEON", "COOLANTON"},
     .Shown = {{"", kMsgUnknownMCode, " M120"}}},
    {.What = "ISO: M120 said once",
     .Kind = Dialect::Iso,
     .Program = {"%1 G71 *", "N10 G99 T1 L+0 R+5 *", "N20 T1 G17 S1000 *", "N30 G00 G90 X+10 Y+10 Z+5 M13 *",
                 "N40 G01 X+20 F200 M120 *", "N50 Y+20 M120 *", "N99999 %1 G71 *"},
     .Ends = {{4, 20, 10, 5}, {5, 20, 20, 5}},
     .Actions = {"SPINDLEON", "COOLANTON"},
     .Shown = {{"", kMsgUnknownMCode, " M120"}}},

    // Item: the main program's END PGM ends the run; the label section
    // written after it runs only when called. Four calls of IX+10 from X+0
    // end at X+40. (The run went on past END PGM into the section: X+50.)
    {.What = "a label section after END PGM",
     .Kind = Dialect::Conversational,
     .Program = {"BEGIN PGM 7 MM", "TOOL DEF 1 L+0 R+0", "TOOL CALL 1 Z S1000", "L X+0 Y+0 Z+5 R0 FMAX",
                 "CALL LBL 5", "CALL LBL 5", "CALL LBL 5", "CALL LBL 5", "END PGM 7 MM", "LBL 5",
                 "L IX+10 R0 F200", "LBL 0"},
     .Ends = {{10, 40, 0, 5}}},

    // Item: a block that will be refused stops the run before a corner or
    // compensation of the block before it is built toward it: neither the
    // rounding nor the compensated leg before "L X+Q1 Y+50" is cut, only
    // the move to (10, 10, 5). (The rounding was cut toward X+0, Q1 read as
    // nothing, before the run stopped.)
    {.What = "a rounding before a refused block",
     .Kind = Dialect::Conversational,
     .Program = Head({"L X+50 Y+10 R0 F200", "RND R10", "L X+Q1 Y+50", "L X+0 Y+50", "END PGM 20 MM"}),
     .End = RunEnd::Reset,
     .Ends = {{3, 10, 10, 5}},
     .Unrun = {4, 5, 6, 7},
     .Actions = {"SPINDLEON"},
     .Shown = {{"", kMsgQParameterRefused, "  L X+Q1 Y+50"}},
     .RefusedLine = 6},
    {.What = "a compensated block before a refused block",
     .Kind = Dialect::Conversational,
     .Program = Head({"L X+50 Y+10 RL F200", "L X+Q1 Y+50", "L X+0 Y+50 R0", "END PGM 20 MM"}),
     .End = RunEnd::Reset,
     .Ends = {{3, 10, 10, 5}},
     .Unrun = {4, 5, 6},
     .Actions = {"SPINDLEON"},
     .Shown = {{"", kMsgQParameterRefused, "  L X+Q1 Y+50"}},
     .RefusedLine = 5},
    {.What = "ISO: a rounding before a refused block",
     .Kind = Dialect::Iso,
     .Program = {"%1 G71 *", "N10 G99 T1 L+0 R+5 *", "N20 T1 G17 S1000 *", "N30 G00 G90 X+10 Y+10 Z+5 *",
                 "N40 G01 X+50 Y+10 F200 *", "N50 G25 R10 *", "N60 G01 X+Q1 Y+50 *", "N70 G01 X+0 Y+50 *",
                 "N99999 %1 G71 *"},
     .End = RunEnd::Reset,
     .Ends = {{3, 10, 10, 5}},
     .Unrun = {4, 5, 6, 7},
     .Shown = {{"", kMsgQParameterRefused, "  N60 G01 X+Q1 Y+50 *"}},
     .RefusedLine = 6},

    // Item: the ISO drilling cycles drill at their own feed, P05, as the
    // conversational cycle drills at its F: every plunge of the hole at
    // (10, 10) to Z-5 goes at F100, though F700 is modal. (They plunged at
    // F700.)
    {.What = "ISO G83 drills at P05",
     .Kind = Dialect::Iso,
     .Program = {"%1 G71 *", "N10 G99 T1 L+0 R+3 *", "N20 T1 G17 S1000 *", "N30 G00 G90 X+10 Y+10 Z+5 M03 *",
                 "N40 G01 Z+2 F700 *", "N50 G83 P01 +2 P02 -5 P03 -5 P04 +0 P05 +100 *", "N60 G79 *",
                 "N70 G00 Z+50 *", "N99999 %1 G71 *"},
     .Reached = {{0, 10, 10, -5}},
     .Actions = {"SPINDLEON"},
     .PlungeFeed = {6, 100, 0, 0}},
    {.What = "ISO G84 taps at P05",
     .Kind = Dialect::Iso,
     .Program = {"%1 G71 *", "N10 G99 T1 L+0 R+3 *", "N20 T1 G17 S1000 *", "N30 G00 G90 X+10 Y+10 Z+5 M03 *",
                 "N40 G01 Z+2 F700 *", "N50 G84 P01 +2 P02 -5 P03 +0 P04 +0 P05 +100 *", "N60 G79 *",
                 "N70 G00 Z+50 *", "N99999 %1 G71 *"},
     .Reached = {{0, 10, 10, -5}},
     .Actions = {"SPINDLEON"},
     .PlungeFeed = {6, 100, 0, 0}},
    {.What = "the conversational pecking cycle drills at its F",
     .Kind = Dialect::Conversational,
     .Program = Head({"L Z+2 R0 F700", "CYCL DEF 1.0 PECKING", "CYCL DEF 1.1 SET UP 2", "CYCL DEF 1.2 DEPTH -5",
                      "CYCL DEF 1.3 PECKG 5", "CYCL DEF 1.4 DWELL 0", "CYCL DEF 1.5 F 100", "CYCL CALL",
                      "L Z+50 R0 FMAX", "END PGM 20 MM"}),
     .Reached = {{0, 10, 10, -5}},
     .Actions = {"SPINDLEON"},
     .PlungeFeed = {11, 100, 0, 0}},

    // Item: the job time of feed moves is their length at their feed. On
    // the shipped mill (rapid rate 3000) from the parked tool at (300, 200,
    // 230): the approach, a straight line of sqrt(300² + 200² + 230²) =
    // 427.67 mm, at 3000 is 8.55 s; the raster, 10 080 mm at F1500, 403.2 s;
    // the 50 mm up at 3000, 1 s: 412.75 s, 6 min 53 s. (F1500 was the rapid
    // traverse, as every feed from F999 on: 3 min 42 s.)
    {.What = "the job time of a raster at F1500",
     .Kind = Dialect::Conversational,
     .Program = Raster(),
     .Installed = true,
     .Ends = {{203, 0, 80, 0}, {204, 0, 80, 50}},
     .JobSeconds = 412.75f},
};

TEST(HeidenhainOutsidePrograms, EachProgramRunsAsWrittenOrStopsNamingTheBlock) {
    for (const OutsideCase& k : kOutsidePrograms) {
        for (const ControlType control : ControlsOf(k.Kind)) {
            SCOPED_TRACE(std::string(k.What) + " on control " + std::to_string(static_cast<int>(control)));
            ExpectOutsideRun(control, k);
        }
    }
}

// One line of bad or doubtful input in a program that puts the tool at
// (10, 10, 5) (line 3), then moves to (20, 20) (line 5): on the 145, 155
// and 355 the conversational line, on the ISO control its counterpart.
// Either the program runs to its end, past the line, or it stops at the
// line with the message that names it, and nothing from the line on moves.
struct BadLine {
    const char* Conversational;
    const char* Iso;
    int Message;  // 0: runs
    Lines Actions;  // the MCODE actions the line queues
    float EndZ = 5;  // where the move after the line ends in Z
    // On the shipped installation, for a line that reads its machine file.
    bool Installed = false;
};

const BadLine kBadLines[] = {
    {"M5 M9", "N40 M05 M09 *", 0, {"SPINDLEOFF", "COOLANTOFF"}},
    {"L M03", "N40 G01 M03 *", 0, {"SPINDLEON"}},
    {"L FMAX M99", "N40 G00 M99 *", 0, {}},
    {"BEGIN PGM Q1 MM", "%Q1 G71 *", 0, {}},
    {"* - Q1 NOTE", "N40 * - Q1 NOTE", 0, {}},
    {"STOP", "N40 M00 *", 0, {}},
    {"Q1 = 40", "N40 D00 Q1 P01 +40 *", kMsgQParameterRefused, {}},
    {"L X+Q1", "N40 G01 X+Q1 *", kMsgQParameterRefused, {}},
    {"APPR LT X+20 Y+0 LEN10 RL F200", "N40 APPR LT X+20 Y+0 LEN10 RL F200 *", kMsgUnknownBlockRefused, {}},
    {"CYCL DEF 200 DRILLING", "N40 G200 *", kMsgUnknownCycleRefused, {}},
    // A retract to the shipped machine's Z 130 (see the M91 rows above).
    {"L Z-10 FMAX M91", "N40 G00 Z-10 M91 *", 0, {}, 210, true},
};

TEST(HeidenhainOutsidePrograms, EachBadLineRunsOrStopsTheRunWithItsMessage) {
    const Lines conversational[] = {
        {"BEGIN PGM 3 MM", "TOOL DEF 1 L+0 R+5", "TOOL CALL 1 Z S1000", "L X+10 Y+10 Z+5 R0 FMAX"},
        {"L X+20 Y+20 R0 F200", "END PGM 3 MM"}};
    const Lines iso[] = {{"%3 G71 *", "N10 G99 T1 L+0 R+5 *", "N20 T1 G17 S1000 *", "N30 G00 G90 X+10 Y+10 Z+5 *"},
                         {"N50 G01 X+20 Y+20 F200 *", "N99999 %3 G71 *"}};
    for (const BadLine& k : kBadLines) {
        for (const Dialect kind : {Dialect::Conversational, Dialect::Iso}) {
            const Lines* parts = kind == Dialect::Iso ? iso : conversational;
            const std::string line = kind == Dialect::Iso ? k.Iso : k.Conversational;
            Lines program = parts[0];
            program.push_back(line);
            program.insert(program.end(), parts[1].begin(), parts[1].end());
            OutsideCase c{.What = "",
                          .Kind = kind,
                          .Program = program,
                          .Installed = k.Installed,
                          .Ends = {{5, 20, 20, k.EndZ}},
                          .Actions = k.Actions};
            if (k.Message != 0) {
                c.End = RunEnd::Reset;
                c.Ends = {{3, 10, 10, 5}};
                c.Unrun = {4, 5};
                // The refusal names the block after two blanks.
                c.Shown = {{"", k.Message, "  " + line}};
                c.RefusedLine = 4;
            }
            for (const ControlType control : ControlsOf(kind)) {
                SCOPED_TRACE(line + " on control " + std::to_string(static_cast<int>(control)));
                ExpectOutsideRun(control, c);
            }
        }
    }
}

}  // namespace
}  // namespace trunovo::interpreter
