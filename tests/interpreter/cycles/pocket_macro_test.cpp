// The Fanuc pocket and slot macros as the decoder runs them: the words of
// the macro and its parameter line, the pairing with the next line, the
// positioning, the line passed, and the state the next block starts from.
#include "interpreter/cycles/pocket_macro.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/cycles/cycle_limits.h"
#include "interpreter/cycles/cycle_test_fixture.h"

namespace trunovo::interpreter {
namespace {

using testing::CycleFixture;
using testing::SinkMove;
using Lines = std::vector<std::string>;

// The number of the message, not its wording. The test looks the text up in the run's own message
// table, so rewording the message does not break it.
constexpr int kMsgMacroWithoutParameters = 126;

// The program from its first block, with a radius-5 tool at X0 Y0 Z10.
struct MacroFixture : CycleFixture {
    explicit MacroFixture(const Lines& program) : CycleFixture(5) {
        Program(program);
        // The speed and feed in force before the macro runs. A row expects them back where its
        // words give none: G65 P901 without S or F ends with spindle 700 and all three feeds at
        // 100.
        run.State.SpindleSpeed = 700;
        run.State.FeedRate = 100;
    }
};

// Only block 0 is run, so words from the line below, such as the S and F of G173, can reach the
// state just through the macro's own reading ahead.
TEST(RunPocketMacro, TakesTheWordsOfTheMacroAndItsParameterLine) {
    struct WordCase {
        const char* name;
        Lines program;
        // A message number whose text the form must show as its cycle: 86 for G172 and G65 P901,
        // 87 for G170 and G65 P9023, 85 for G174.
        int selectedCycle;
        // Compared as text, padding included, at eight characters with three decimals. A pocket
        // drops the sign, so I-40. becomes "  40.000". A circular pocket puts its radius in both
        // lengths.
        const char* first;
        const char* second;
        // Follows the sign of the size word: 1 in the rows with I-40., K-12. and I-50., 0 where
        // that word is positive.
        int direction;
        bool firstVariant;
        // Step-over is in percent of the tool radius, 50 where no word gives it. G173 and G170
        // have separate words for side and floor, while the single K of P901 or C of P9023 fills
        // both allowances.
        float stepOver, sideAllowance, floorAllowance;
        // S normally, but the P1 row expects 800 from its B word although S1200 stands beside it.
        // The speed is compared for the rectangular rows.
        int spindle;
        // With G173 these come from R, F and J in that order: R30. J60. F150. gives 30, 150, 60.
        // The F80. of G171 changes the milling feed alone, while the F90. of P9023 sets all three.
        float plunge, mill, finish;
    };
    const WordCase cases[] = {
        {"G172 P0: roughing and finishing with S, R and F",
         {"G172 I-40. J20. P0 Q5. R2. X-20. Y-10. Z-5.", "G173 P40. I0.5 K0.2 S1200 R30. J60. F150. B800", "M30"},
         86, "  40.000", "  20.000", 1, true, 40, 0.5f, 0.2f, 1200, 30, 150, 60},
        {"G172 P1: a finishing pass with B and J",
         {"G172 I40. J20. P1 Q5. R2. X-20. Y-10. Z-5.", "G173 P40. S1200 R30. J60. F150. B800", "M30"},
         86, "  40.000", "  20.000", 0, false, 40, 0, 0, 800, 30, 150, 60},
        {"G65 P901: its own parameter line, K the allowance, the feeds in force",
         {"G65 P901 I30. J20. K0.5 T60. Q4. R2. X0 Y0 Z-4.", "M30"},
         86, "  30.000", "  20.000", 0, true, 60, 0.5f, 0.5f, 700, 100, 100, 100},
        {"G65 P901 without K: no allowance (its I is a length)",
         {"G65 P901 I30. J20. Q4. R2. X0 Y0 Z-4. S900", "M30"},
         86, "  30.000", "  20.000", 0, true, 50, 0, 0, 900, 100, 100, 100},
        {"G170: radius K, allowances I and J, step-over 50 unless G171 gives one",
         {"G170 K-12. I0.3 J0.1 Q3. R2. X10. Y10. Z-6.", "G171 S900 F80.", "M30"},
         87, "  12.000", "  12.000", 1, true, 50, 0.3f, 0.1f, 900, 100, 80, 100},
        {"G65 P9023: radius H, allowance C, step-over T, plunging at its F",
         {"G65 P9023 H12. C0.4 T30. Q3. R2. X0 Y0 Z-6. F90.", "M30"},
         87, "  12.000", "  12.000", 0, true, 30, 0.4f, 0.4f, 700, 90, 90, 90},
        {"G174: the slot keeps its signs",
         {"G174 I-50. J10. Q2. R2. X60. Y10. Z-4.", "G175", "M30"},
         85, " -50.000", "  10.000", 1, true, 50, 0, 0, 0, 0, 0, 0},
    };
    for (const WordCase& t : cases) {
        SCOPED_TRACE(t.name);
        MacroFixture f(t.program);
        f.RunBlock(0);
        const InterpreterState& s = f.run.State;
        const shared::CycleDefinition& form = f.run.Cycle;
        EXPECT_EQ(form.SelectedCycle, f.run.Messages.Text(t.selectedCycle));
        EXPECT_EQ(s.CycleCallPending, 1);
        EXPECT_EQ(form.FirstSideLength, t.first);
        EXPECT_EQ(form.SecondSideLength, t.second);
        EXPECT_EQ(form.Direction, t.direction);
        EXPECT_EQ(form.SetUpClearance, "2.0");  // the R word's text as read
        EXPECT_TRUE(f.run.Shown.empty());
        // The zeros at the end of the slot's row only fill the struct and are not expected values,
        // so the row must leave the loop before they are compared.
        if (t.selectedCycle == 85) continue;  // the slot takes no pocket variables
        EXPECT_EQ(s.PocketFirstVariant, t.firstVariant ? 1 : 0);
        EXPECT_EQ(s.PocketStepOver, t.stepOver);
        // The allowances are decimal fractions read from text, so they are compared within a few
        // units of rounding. The whole-number step-over and feeds can be compared exactly.
        EXPECT_FLOAT_EQ(s.PocketSideAllowance, t.sideAllowance);
        EXPECT_FLOAT_EQ(s.PocketFloorAllowance, t.floorAllowance);
        if (t.selectedCycle == 86) {
            EXPECT_EQ(s.PocketSpindleSpeed, t.spindle);
        }
        EXPECT_EQ(s.PocketPlungeFeed, t.plunge);
        EXPECT_EQ(s.PocketMillFeed, t.mill);
        EXPECT_EQ(s.PocketFeed, t.finish);
    }
}

TEST(RunPocketMacro, AMacroWithoutItsParameterLineShowsMessage126) {
    MacroFixture f({"G172 I40. J20. Q5. R2. X-20. Y-10. Z-5.", "M30"});
    f.RunBlock(0);
    EXPECT_EQ(f.run.Shown, Lines{f.run.Messages.Text(kMsgMacroWithoutParameters)});
    EXPECT_TRUE(f.sink.Lines.empty());
    EXPECT_EQ(f.run.State.CurrentLine, 1) << "the runner passes on to the next line";
}

TEST(RunPocketMacro, PassesItsParameterLineWithinFiveLines) {
    struct SkipCase {
        Lines program;
        int next;  // the line the runner goes on with
    };
    const SkipCase cases[] = {
        {{"G170 K10. Q5. R2. X0 Y0 Z-5.", "G171 P50.", "M30"}, 2},
        {{"G170 K10. Q5. R2. X0 Y0 Z-5.", "G04 P10", "N5", "N6", "G171 P50.", "M30"}, 5},
        {{"G170 K10. Q5. R2. X0 Y0 Z-5.", "G04 P10", "N3", "N4", "N5", "N6", "G171 P50.", "M30"}, 1},
    };
    for (const SkipCase& t : cases) {
        SCOPED_TRACE(t.next);
        MacroFixture f(t.program);
        f.RunBlock(0);
        EXPECT_EQ(f.run.State.CurrentLine, t.next);
    }
}

TEST(RunPocketMacro, PositionsOverThePocketAtRapid) {
    struct PlaceCase {
        const char* name;
        Lines program;
        float x, y;
    };
    // The corner X-20. Y-10. with sides 40 and 20 gives the centre -20 + 20 = 0 and -10 + 10 = 0.
    // Without X and Y the tool's 0, 0 is the corner, giving 20, 10. The slot without Y keeps the
    // tool's Y.
    const PlaceCase cases[] = {
        {"G172: the centre half the sides from the corner",
         {"G172 I40. J20. Q5. R2. X-20. Y-10. Z-5.", "G173 P50.", "M30"}, 0, 0},
        {"G172 without X or Y: half the sides from the tool", {"G172 I40. J20. Q5. R2. Z-5.", "G173 P50.", "M30"}, 20,
         10},
        {"G170: the centre", {"G170 K10. Q5. R2. X30. Y-5. Z-5.", "G171", "M30"}, 30, -5},
        {"G174: the slot's start", {"G174 I50. J10. Q2. R2. X60. Z-4.", "G175", "M30"}, 60, 0},
    };
    for (const PlaceCase& t : cases) {
        SCOPED_TRACE(t.name);
        MacroFixture f(t.program);
        f.PlaceTool(0, 0, 10);
        // The rapid flag starts cleared, so a first move of kind RAPID must be the macro's own
        // doing.
        f.run.State.RapidMove = 0;
        f.RunBlock(0);
        const std::vector<SinkMove> moves = f.Moves();
        ASSERT_FALSE(moves.empty());
        EXPECT_EQ(moves[0].Kind, "RAPID");
        EXPECT_EQ(moves[0].X, t.x);
        EXPECT_EQ(moves[0].Y, t.y);
        EXPECT_EQ(moves[0].Z, 10);
    }
}

// The block after the macro starts over the pocket, in the motion it had.
TEST(RunPocketMacro, TheNextBlockStartsWhereThePocketLeftTheTool) {
    // X40. has no G word, no Y and no Z: it must feed because G01 is still in force, at the
    // pocket's Y20. and at the height 10 the tool had before the macro.
    MacroFixture f({"G01 X0 Y0 Z10. F100.", "G170 K10. Q5. R2. X30. Y20. Z-5.", "G171 P50.", "X40.", "M30"});
    f.RunProgram();
    const std::vector<SinkMove> moves = f.Moves();
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back().Kind, "FEED");
    EXPECT_EQ(moves.back().X, 40);
    EXPECT_EQ(moves.back().Y, 20);
    EXPECT_EQ(moves.back().Z, 10);
    EXPECT_EQ(f.run.State.ProgrammedPosition.Z, 10);
}

// A pocket as wide as the tool finishes like any other; a step-over of 0
// would never step out, and is refused: its message, RESET, nothing cut.
TEST(RunPocketMacro, AMacroWithoutAStepEnds) {
    MacroFixture f({"G170 K5. Q0 R2. X0 Y0 Z-5.", "G171 P50", "G172 I40. J20. Q5. R2. X-20. Y-10. Z-5.", "G173 P0",
                    "M30"});
    f.RunProgram();
    EXPECT_TRUE(f.Ended());
    EXPECT_TRUE(f.run.State.RunAborted);
    EXPECT_EQ(f.run.Shown, Lines{f.run.Messages.Text(kMsgStepOverTooSmall)});
    // The circle ran; the rectangle's block is where the run stopped.
    EXPECT_EQ(f.run.State.CurrentLine, 2);
}

}  // namespace
}  // namespace trunovo::interpreter
