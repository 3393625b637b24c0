// The Siemens 802D cycle calls: the parameter lists read into their
// records, the order in which the words of a call block run, modal calling,
// and the drilling cycles and hole patterns as the consumer takes their
// lines. Expected lines are worked out by hand from the cycles' planes:
// every run starts at (0, 0, 0) with no offsets and the start feed 500.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"
#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/siemens/siemens_cycle_calls.h"
#include "interpreter/siemens/siemens_cycle_fields.h"

namespace trunovo::interpreter {
namespace {

using Lines = std::vector<std::string>;

// The headless run of the Siemens 802D Mill with one line per move.
struct SiemensRun {
    SiemensRun() {
        run.Machine.McodeList = testing::MillingMcodes();
        // As cycle start leaves them, for the calls handed over directly.
        s.FeedRate = 500;
        s.RapidMove = 1;
    }

    // The lines the consumer took running the program to its end (the end
    // of the program without M30 adds "STOP ALL MOVEMENT", "LEAVE TAPE").
    Lines Run(const Lines& program) {
        run.LoadProgram(program);
        EXPECT_EQ(run.RunToEnd(), RunEnd::Normal);
        return run.Output;
    }
    // What one call block queues when it is handed over directly.
    Lines Expand(std::string_view block) {
        run.Motion.Queue.clear();
        ExpandSiemensCycle(run.Context, block);
        return {run.Motion.Queue.begin(), run.Motion.Queue.end()};
    }
    std::string Message(int number) const { return run.Messages.Text(number); }

    HeadlessRun run{RecordingMoves(testing::FixtureOptions(shared::ControlType::Siemens802DMill))};
    InterpreterState& s = run.State;
};

std::string Move(char kind, float x, float y, float z, float feed, int line) {
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(3);
    text << kind << " X" << x << " Y" << y << " Z" << z << " F" << feed << " L" << line;
    return text.str();
}
std::string Rapid(float z, float feed = 500, float x = 0, float y = 0) { return Move('!', x, y, z, feed, 0); }
std::string Feed(float z, float feed = 500, float x = 0, float y = 0) { return Move('*', x, y, z, feed, 0); }

Lines Joined(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}
const Lines kEnd{"STOP ALL MOVEMENT", "LEAVE TAPE"};
const Lines kDwellZero{"DWELL", "0"};

// --- the parameter lists --------------------------------------------------

TEST(SiemensCycleParameters, ItemsAreSplitAtCommasUpToTheClosingParenthesis) {
    const struct {
        const char* Block;
        std::size_t Count;
        Lines Items;
    } cases[] = {
        {"CYCLE81(10,0,2,-5)", 5, {"10", "0", "2", "-5", ""}},
        {"MCALL CYCLE82(10,0,2,,5,1)", 6, {"10", "0", "2", "", "5", "1"}},
        // The last item is lost without its ")".
        {"CYCLE81(10,0,2,-5", 5, {"10", "0", "2", "", ""}},
        // Items beyond the record's fields are ignored; none before them
        // is lost.
        {"CYCLE81(1,2,3,4,5,6,7)", 5, {"1", "2", "3", "4", "5"}},
        {"N10 CYCLE81 ( 10 , 0.5 , 2 )", 5, {"10", "0.5", "2", "", ""}},
        {"CYCLE81", 5, {"", "", "", "", ""}},
        {"HOLES2(,,20,0,90,4)", 6, {"", "", "20", "0", "90", "4"}},
    };
    for (const auto& c : cases) EXPECT_EQ(CycleParameterItems(c.Block, c.Count), c.Items) << c.Block;
}

TEST(SiemensCycleParameters, Cycle83FillsTheFieldsLeftOutAfterP7WithItsDefaults) {
    TSiemensCYCLE83 record;
    ParseCycle83Parameters("CYCLE83(10,0,2,-20)", record);
    EXPECT_EQ(Lines(record.P.begin(), record.P.end()),
              (Lines{"10", "0", "2", "-20", "", "", "", "1", "0", "0", "100", "0"}));
    ParseCycle83Parameters("CYCLE83(10,0,2,-20,,-5,,,,,)", record);
    EXPECT_EQ(Lines(record.P.begin(), record.P.end()),
              (Lines{"10", "0", "2", "-20", "", "-5", "", "1", "0", "0", "100", "0"}));
    ParseCycle83Parameters("CYCLE83(10,0,2,-20,,-5,,2,0.5,0.25,80,1)", record);
    EXPECT_EQ(Lines(record.P.begin(), record.P.end()),
              (Lines{"10", "0", "2", "-20", "", "-5", "", "2", "0.5", "0.25", "80", "1"}));
}

TEST(SiemensCycleParameters, EveryCallOverwritesTheWholeRecordOfItsCycle) {
    SiemensRun f;
    f.Expand("MCALL CYCLE82(1,2,3,4,5,6)");
    f.Expand("MCALL CYCLE82(7)");
    EXPECT_EQ(Lines(f.s.Cycle82.P.begin(), f.s.Cycle82.P.end()), (Lines{"7", "", "", "", "", ""}));
}

// --- the call block ---------------------------------------------------------

TEST(SiemensCycleCalls, McallStoresTheDrillingCycleAndMcallAloneSwitchesItOff) {
    SiemensRun f;
    EXPECT_EQ(f.Expand("MCALL CYCLE85(10,0,2,-5,,,100,200)"), Lines{});
    EXPECT_EQ(f.s.ModalCycleKind, 5);
    EXPECT_EQ(f.s.ModalCallActive, 1);
    EXPECT_EQ(f.s.Cycle85.P[7], "200");

    EXPECT_FALSE(IsSiemensCycleCall(f.run.Context, "MCALL"));
    EXPECT_EQ(f.s.ModalCallActive, 0);
    EXPECT_EQ(f.s.ModalCycleKind, 5);  // kept for the hole patterns
    f.s.ModalCallActive = 1;
    EXPECT_TRUE(IsSiemensCycleCall(f.run.Context, "MCALL CYCLE89(10,0,2,-5)"));
    EXPECT_EQ(f.s.ModalCallActive, 1);
}

// Calls that cut nothing (no infeed, a slot narrower than the cutter of
// radius 10, no machining type) still queue both datum words; the cycles'
// moves lie between them (siemens_area_cycles_test.cpp).
TEST(SiemensCycleCalls, PocketAndSlotCallsAreBracketedByTheDatumWords) {
    const Lines bracket{"SIEMENSDATUMACTIVE", "SIEMENSDATUMNOTACTIVE"};
    for (const char* block : {"POCKET3(10,0,2,-5,40,30)", "POCKET4(10,0,2,-5,20)", "CYCLE71(10,0,2,-5)",
                              "CYCLE72(SIDE,10,0,2,-5)", "CYCLE76(10,0,2,-5)", "CYCLE77(10,0,2,-5)",
                              "LONGHOLE(10,0,2,0,5)", "SLOT1(10,0,2,-5,,3,20,8,50,50,20,0,90,100,200,2,2,0,1)",
                              // No machining type 3: the brackets alone.
                              "SLOT2(10,0,2,-5,,3,20,8,50,50,20,0,90,100,200,2,2,0,3)"}) {
        SiemensRun f;
        EXPECT_EQ(f.Expand(block), bracket) << block;
        EXPECT_EQ(f.s.CycleLocalMode, 0) << block;
        EXPECT_EQ(f.s.Cycle72Active, 0) << block;
    }
    SiemensRun f;
    f.Expand("SLOT2(10,0,2,-5,,3,20,8,50,50,20,0,90,100,200,2,2,0,3)");
    EXPECT_EQ(f.s.Slot.P[18], "3");
}

TEST(SiemensCycleCalls, ACycleWordWithoutAGeneratorRunsNothingAndTheBlockMakesNoMove) {
    SiemensRun f;
    for (const char* block : {"CYCLE90(10,0,2,-5) G00 X50", "POCKET1(10,0,2,-5) G00 X50"})
        EXPECT_EQ(f.Expand(block), Lines{}) << block;
    EXPECT_EQ(f.Run({"G00 X10 Y10", "CYCLE90(10,0,2,-5) G00 X50 Y50"}),
              Joined({{Move('!', 10, 10, 0, 500, 0)}, kEnd}));
}

// A pocket leaves its centre and angle for the read-outs; the next call
// starts from none, and the drilling works at the tool's X and Y.
TEST(SiemensCycleCalls, EveryCallStartsWithoutTheLastCyclesCentreAndAngle) {
    SiemensRun f;
    f.Expand("POCKET3(10,0,2,-5,40,30)");
    f.s.CycleCentre = {50, 40};
    f.s.CycleAngle = 30;
    f.s.ToolPosition = {20, 30, 0};
    f.run.Motion.SetLastQueuedPosition(f.s.ToolPosition);
    EXPECT_EQ(f.Expand("CYCLE81(10,0,2,-5)"), (Lines{Move('!', 20, 30, 2, 500, 0), Move('*', 20, 30, -5, 500, 0),
                                                      Move('!', 20, 30, 10, 500, 0)}));
    EXPECT_EQ(f.s.CycleCentre.X, 0);
    EXPECT_EQ(f.s.CycleCentre.Y, 0);
    EXPECT_EQ(f.s.CycleAngle, 0);
}

TEST(SiemensCycleCalls, TheDwellHoldOfACycleEndsWithTheCallButNotWithAModalRun) {
    SiemensRun f;
    f.Expand("CYCLE82(10,0,2,-5,,1.5)");
    EXPECT_EQ(f.s.DwellBlock, 0);
    f.Expand("MCALL CYCLE82(10,0,2,-5,,1.5)");
    RunModalCycle(f.run.Context);
    // The consumer lets the next block in once it has waited.
    EXPECT_EQ(f.s.DwellBlock, 1);
}

// --- the drilling cycles ----------------------------------------------------

TEST(SiemensDrillingCycles, EachCycleEndsTheHoleItsOwnWay) {
    const Lines pause{"MCODE", "SPINDLEOFF", "M05", "0", "PAUSE PROGRAM L0"};
    const struct {
        const char* Block;
        Lines Expected;
    } cases[] = {
        {"CYCLE81(10,0,2,-5)", {Rapid(2), Feed(-5), Rapid(10)}},
        {"CYCLE81(10,0,2,-5,3)", {Rapid(2), Feed(-3), Rapid(10)}},  // the relative depth wins
        {"CYCLE81(10,10,2,-5)", {Rapid(12), Feed(-5), Rapid(10)}},  // only a relative depth is refused
        {"CYCLE82(10,0,2,-5,,1.5)", {Rapid(2), Feed(-5), "DWELL", "1.5", Rapid(10)}},
        {"CYCLE82(10,0,2,-5)", {Rapid(2), Feed(-5), Rapid(10)}},
        {"CYCLE84(10,0,2,-5,,1)", {Rapid(2), Feed(-5), "DWELL", "1", Rapid(10)}},
        {"CYCLE85(10,0,2,-5,,1,200,300)", {Rapid(2), Feed(-5, 200), "DWELL", "1", Feed(10, 300)}},
        {"CYCLE86(10,0,2,-5,,1,,0.5,-0.5)",
         {Rapid(2), Feed(-5), "DWELL", "1", Rapid(-5, 500, 0.5f, -0.5f), Rapid(10, 500, 0.5f, -0.5f)}},
        {"CYCLE87(10,0,2,-5)", Joined({{Rapid(2), Feed(-5)}, pause, {Rapid(10)}})},
        {"CYCLE88(10,0,2,-5,,2)", Joined({{Rapid(2), Feed(-5), "DWELL", "2"}, pause, {Rapid(10)}})},
        {"CYCLE89(10,0,2,-5,,1)", {Rapid(2), Feed(-5), "DWELL", "1", Feed(2), Rapid(10)}},
    };
    for (const auto& c : cases) {
        SiemensRun f;
        EXPECT_EQ(f.Run({c.Block}), Joined({c.Expected, kEnd})) << c.Block;
        EXPECT_EQ(f.run.Shown, Lines{}) << c.Block;
    }
}

// The feeds CYCLE85 (out) and CYCLE83 (pecking) set stay the programmed
// feed of the blocks after them.
TEST(SiemensDrillingCycles, TheFeedACycleSetsStaysInForce) {
    for (const auto& [block, feed] : {std::pair{"CYCLE85(10,0,2,-5,,,200,300)", 300.0f},
                                      std::pair{"CYCLE83(10,0,2,-5,,-1,,2)", 100.0f}}) {
        SiemensRun f;
        const Lines out = f.Run({block, "G01 X10"});
        ASSERT_GE(out.size(), 3u) << block;
        EXPECT_EQ(out[out.size() - 3], Move('*', 10, 0, 10, feed, 1)) << block;
    }
}

TEST(SiemensDrillingCycles, Cycle83PecksFromTheFirstDepth) {
    const struct {
        const char* Block;
        Lines Expected;
    } cases[] = {
        // A first depth below the final depth: straight down at the feed in force.
        {"CYCLE83(10,0,2,-5,,-8)", {Rapid(2), Feed(-5), Rapid(10)}},
        // Chip removal (P12 1) goes back to the safety plane; a relative
        // first depth P7; the last two steps' depth in two halves.
        {"CYCLE83(10,0,2,-4,,,1,1,,,50,1)",
         Joined({{Rapid(2), Feed(-1, 50), Rapid(2, 50)}, kDwellZero, {Feed(-2, 50)}, kDwellZero, {Rapid(2, 50)},
                 kDwellZero, {Feed(-3, 50)}, kDwellZero, {Rapid(2, 50)}, kDwellZero, {Feed(-4, 50)}, kDwellZero,
                 {Rapid(10, 50)}})},
        // A step of 0 never deepens the hole: the rest (3) is one step,
        // drilled in its two halves, with the chip-breaking back-off of 1.
        {"CYCLE83(10,0,2,-4,,-1,,0)",
         Joined({{Rapid(2), Feed(-1, 100), Rapid(0, 100)}, kDwellZero, {Feed(-2.5f, 100)}, kDwellZero,
                 {Rapid(-1.5f, 100)}, kDwellZero, {Feed(-4, 100)}, kDwellZero, {Rapid(10, 100)}})},
        // The dwells as given: P10 after the back-off, P9 after the peck.
        {"CYCLE83(10,0,2,-3,,-1,,1,0.5,0.25)",
         Lines{Rapid(2), Feed(-1, 100), Rapid(0, 100), "DWELL", "0.25", Feed(-2, 100), "DWELL", "0.5",
               Rapid(-1, 100), "DWELL", "0.25", Feed(-3, 100), "DWELL", "0.5", Rapid(10, 100)}},
    };
    for (const auto& c : cases) {
        SiemensRun f;
        EXPECT_EQ(f.Run({c.Block}), Joined({c.Expected, kEnd})) << c.Block;
        EXPECT_EQ(f.run.Shown, Lines{}) << c.Block;
    }
}

TEST(SiemensDrillingCycles, PlanesThatCannotDrillAreReportedAndNothingIsQueued) {
    const struct {
        const char* Block;
        int Message;
    } cases[] = {
        {"CYCLE81(10,10,2,,5)", kMsgRetractEqualsReference},
        {"CYCLE83(10,10,2,,5)", kMsgRetractEqualsReference},
        {"CYCLE81(10,0,2)", kMsgNoFinalDepth},
        {"CYCLE89(10,0,2,,,1)", kMsgNoFinalDepth},
    };
    for (const auto& c : cases) {
        SiemensRun f;
        EXPECT_EQ(f.Run({c.Block, "G00 X5"}), Joined({{Move('!', 5, 0, 0, 500, 1)}, kEnd})) << c.Block;
        EXPECT_EQ(f.run.Shown, Lines{f.Message(c.Message)}) << c.Block;
    }
}

TEST(SiemensDrillingCycles, ZTargetsTakeTheWorkDatumAndTheChipBreakRetractDoesNot) {
    SiemensRun f;
    f.s.WorkDatum = {100, 200, -50};
    f.s.ToolPosition = {100, 200, -50};
    f.run.Motion.SetLastQueuedPosition(f.s.ToolPosition);
    const auto at = [](char kind, float z, float feed) { return Move(kind, 100, 200, z, feed, 0); };
    EXPECT_EQ(f.Expand("CYCLE83(10,0,2,-3,,-1,,1,,,100)"),
              Joined({{at('!', -48, 500), at('*', -51, 100), at('!', -50, 100)}, kDwellZero, {at('*', -52, 100)},
                      kDwellZero, {at('!', -51, 100)}, kDwellZero, {at('*', -53, 100)}, kDwellZero,
                      {at('!', -40, 100)}}));
}

// --- the hole patterns ------------------------------------------------------

TEST(SiemensHolePatterns, HolesAreVisitedFromTheEndNearerTheTool) {
    const struct {
        const char* Name;
        Point2 Tool;
        const char* Block;
        std::vector<Point2> Holes;
    } cases[] = {
        {"row nearer its first hole", {0, 0}, "HOLES1(10,0,0,0,20,3)", {{10, 0}, {30, 0}, {50, 0}}},
        {"row nearer its last hole", {60, 0}, "HOLES1(10,0,0,0,20,3)", {{50, 0}, {30, 0}, {10, 0}}},
        {"row as near both ends", {30, 10}, "HOLES1(10,0,0,0,20,3)", {{50, 0}, {30, 0}, {10, 0}}},
        // At 90 degrees, first hole 5 from the reference point, which is
        // the tool's X when P1 is left out.
        {"row upwards", {7, 0}, "HOLES1(,2,90,5,10,2)", {{7, 7}, {7, 17}}},
        {"circle", {70, 40}, "HOLES2(50,50,20,0,90,4)", {{70, 50}, {50, 70}, {30, 50}, {50, 30}}},
        {"circle from its last hole", {50, 20}, "HOLES2(50,50,20,0,90,4)", {{50, 30}, {30, 50}, {50, 70}, {70, 50}}},
        {"one hole when the count is left out", {0, 0}, "HOLES2(50,50,20,180,90)", {{30, 50}}},
    };
    for (const auto& c : cases) {
        SiemensRun f;
        f.s.ToolPosition = {c.Tool.X, c.Tool.Y, 3};
        f.run.Motion.SetLastQueuedPosition(f.s.ToolPosition);
        f.s.RapidMove = 1;
        // No drilling cycle stored: the pattern only moves.
        Lines expected;
        for (const Point2& hole : c.Holes) expected.push_back(Move('!', hole.X, hole.Y, 3, 500, 0));
        EXPECT_EQ(f.Expand(c.Block), expected) << c.Name;
        EXPECT_EQ(f.run.Shown, Lines{}) << c.Name;
    }
}

TEST(SiemensHolePatterns, TheStoredCycleDrillsAtEveryHoleWhetherOrNotModalCallingIsOn) {
    SiemensRun f;
    f.Expand("MCALL CYCLE81(5,0,1,-2)");
    IsSiemensCycleCall(f.run.Context, "MCALL");
    ASSERT_EQ(f.s.ModalCallActive, 0);
    const auto hole = [](float x, float z, char kind = '!') { return Move(kind, x, 0, z, 500, 0); };
    EXPECT_EQ(f.Expand("HOLES1(10,0,0,0,10,2)"), (Lines{hole(10, 0), hole(10, 1), hole(10, -2, '*'), hole(10, 5),
                                                       hole(20, 5), hole(20, 1), hole(20, -2, '*'), hole(20, 5)}));
}

TEST(SiemensHolePatterns, ACountWithAFractionIsReportedAndRounded) {
    SiemensRun f;
    f.s.RapidMove = 0;
    EXPECT_EQ(f.Expand("HOLES1(0,0,0,10,10,2.5)"),
              (Lines{Move('*', 10, 0, 0, 500, 0), Move('*', 20, 0, 0, 500, 0)}));
    EXPECT_EQ(f.run.Shown, Lines{"'2.5' is not a valid integer value"});
    // A count of none or fewer: no hole.
    EXPECT_EQ(f.Expand("HOLES2(0,0,10,0,90,-3)"), Lines{});
}

}  // namespace
}  // namespace trunovo::interpreter
