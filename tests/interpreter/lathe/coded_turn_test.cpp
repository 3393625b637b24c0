// The Emco Turn 242 and Siemens 802D Turn runner, decoder and G and M
// words, block by block. Moves and command lines reach a plain list (see
// fanuc_test_fixture.h); X is a radius.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/lathe/coded_turn_runner.h"
#include "interpreter/lathe/coded_turn_words.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::interpreter {
namespace {

using shared::ControlType;
using Lines = std::vector<std::string>;

// A lathe as cycle start leaves it, with the Emco Turn 242 selected.
struct CodedTurnFixture {
    explicit CodedTurnFixture(ControlType control = ControlType::EmcoTurn242) : f(control) {
        InterpreterState& s = f.run.State;
        // The tests call the runner directly, with no cycle start before it, so the plane and
        // motion flags a program begins with are set by hand here.
        s.PlaneXY = 0;
        s.PlaneXZ = 1;
        s.RapidMove = 0;
        s.MoveWordSeen = 0;
        shared::ApplyTravelValues(f.run.Machine.Settings, f.run.Machine.Values);
    }

    InterpreterState& State() { return f.run.State; }
    // This is a live reference: lines queued or cleared later show through it, while Moves() hands
    // back a copy.
    const Lines& Sink() const { return f.sink.Lines; }

    // Runs from the first block until the end is queued; true when it ended.
    bool Run(const Lines& program, int maxCalls = 1000) {
        f.Program(program);
        State().CurrentLine = 0;
        // One call need not finish a block, since a cycle can hand out its passes over several
        // calls, so calls are counted rather than lines. maxCalls bounds a program that never
        // queues its end; Run then returns false.
        for (int call = 0; call < maxCalls && !f.Ended(); ++call) InterpretTurnBlock(f.c);
        return f.Ended();
    }
    Lines Moves() const {
        Lines moves;
        // rfind(text, 0) == 0 tests for a prefix. "FEED CHANGE" is a command line that shares the
        // prefix of a feed move, so it is ruled out by its full text; otherwise it would be
        // counted as a move.
        for (const std::string& line : Sink())
            if ((line.rfind("FEED ", 0) == 0 && line != "FEED CHANGE") || line.rfind("RAPID ", 0) == 0 ||
                line.rfind("ARC ", 0) == 0)
                moves.push_back(line);
        return moves;
    }
    // The whole line has to match, so "PAUSE PROGRAM L1" is not found in "PAUSE PROGRAM L10".
    bool SinkHas(const std::string& line) const { return std::count(Sink().begin(), Sink().end(), line) > 0; }
    // The line after the first one equal to the label ("" when none).
    std::string After(const std::string& label) const {
        // A command's value is queued as the line after it, which is how a test reads the 200 that
        // follows "NEW SPINDLE SPEED". Later occurrences of the label are not looked at, and a
        // label on the last line gives "" just as a missing one does.
        const auto at = std::find(Sink().begin(), Sink().end(), label);
        return at == Sink().end() || at + 1 == Sink().end() ? std::string() : *(at + 1);
    }

    testing::FanucFixture f;
};

// The blocks are stepped one call at a time because the checks fall between them: G92 leaves 150
// in ZeroShiftZ, G59 brings it into the billet shift, and G56 takes the shift back to 0. A full
// Run would show just the last state.
TEST(CodedTurnRunner, G92StoresTheZeroShiftThatG59AndG56PutIntoTheBilletShift) {
    CodedTurnFixture t;
    t.f.Program({"G92 Z150.", "G59", "G56"});
    t.State().CurrentLine = 0;
    InterpretTurnBlock(t.f.c);
    EXPECT_FLOAT_EQ(t.State().ZeroShiftZ, 150);
    EXPECT_EQ(t.State().CurrentLine, 1);
    EXPECT_TRUE(t.Moves().empty());  // nothing else of the block is done
    InterpretTurnBlock(t.f.c);
    EXPECT_FLOAT_EQ(t.f.run.Host.Switches().BilletShift.Z, 150);
    InterpretTurnBlock(t.f.c);
    EXPECT_FLOAT_EQ(t.f.run.Host.Switches().BilletShift.Z, 0);
}

TEST(CodedTurnRunner, TheEndIsQueuedOnEveryCallAfterTheLastLine) {
    CodedTurnFixture t;
    EXPECT_TRUE(t.Run({"G01 X20. Z-5. F0.2"}));
    EXPECT_EQ(t.State().CurrentLine, 1);
    // Run has already queued one end. Clearing it lets the counts below start from nothing and
    // come to 1, 2 and 3.
    t.f.sink.Lines.clear();
    for (int call = 0; call < 3; ++call) {
        InterpretTurnBlock(t.f.c);
        EXPECT_EQ(t.State().CurrentLine, 1);
        EXPECT_EQ(std::count(t.Sink().begin(), t.Sink().end(), "STOP ALL MOVEMENT"), call + 1);
        EXPECT_EQ(std::count(t.Sink().begin(), t.Sink().end(), "LEAVE TAPE"), call + 1);
        EXPECT_TRUE(t.State().ProgramEndQueued);
    }
}

TEST(CodedTurnRunner, RapidLastsUntilALinearCodeAndACommentStartsNoCycle) {
    CodedTurnFixture t;
    // The second block has no G word, so its rapid can come only from the G00 before it. X words
    // are diameters: X40. arrives as radius 20, and Z stays at 5 because the block does not name
    // it.
    EXPECT_TRUE(t.Run({"G00 X20. Z5.", "X40. (G86 G84 G87 G88 NOT HERE)", "G01 Z-10.", "G92 Z1. (G86)"}));
    EXPECT_EQ(t.Moves(), (Lines{"RAPID X10.000 Y0.000 Z5.000", "RAPID X20.000 Y0.000 Z5.000",
                                "FEED X20.000 Y0.000 Z-10.000"}));
    EXPECT_FLOAT_EQ(t.State().ZeroShiftZ, 1);
    EXPECT_TRUE(t.f.run.Shown.empty());
}

TEST(CodedTurnRunner, ARoughCycleWithoutAxisWordsShowsItsMessage) {
    CodedTurnFixture t;
    t.Run({"G84"});
    // The same message as when the rough cycle is called directly with a block lacking an axis;
    // here it has to come through the runner.
    EXPECT_EQ(t.f.run.Shown, Lines{t.f.run.Messages.Text(441)});
}

// Each cycle block, with and without a comment after its words, followed by
// the program's end: the comment changes none of its moves, and the block
// after the cycle still runs (M30 rewinds).
TEST(CodedTurnRunner, ACycleBlockReadsNoCommentAndPassesOnlyItsOwnLine) {
    const std::pair<const char*, const char*> cycles[] = {
        {"rough", "G84 X30. Z-35. D3=1500"},
        {"groove", "G86 X26. Z-23. D5=3000 D3=1000 F0.05"},
        {"thread", "G85 X30. Z-18. F1500 D6=920 D3=200 D4=2"},
        {"drill", "G87 Z-8. D3=3000 D5=50 F0.08"},
    };
    for (const auto& [name, block] : cycles) {
        SCOPED_TRACE(name);
        Lines moves[2];
        for (int commented = 0; commented < 2; ++commented) {
            CodedTurnFixture t;
            // Each of the four blocks has its own D3=, so a D3=9 read out of the comment would
            // compete with it and could show as different moves.
            const std::string line = std::string(block) + (commented ? " (CYCLE D3=9 F9)" : "");
            EXPECT_TRUE(t.Run({"G00 X42. Z2. F0.2", "G00 X32. Z-23.", line, "M30"}));
            // The streamed text is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(t.f.run.Shown.empty()) << t.f.run.Shown.front();
            EXPECT_TRUE(t.SinkHas("REWIND TAPE"));
            moves[commented] = t.Moves();
        }
        // The two G00 blocks account for two moves, so a third must come from the cycle. Without
        // this check the comparison below would also pass if the cycle did nothing in both runs.
        EXPECT_GT(moves[0].size(), 2u);  // the cycle moved
        EXPECT_EQ(moves[1], moves[0]);
    }
}

TEST(CodedTurnDecoder, AChamferCornerIsCutByTheCodedCornerRoutine) {
    CodedTurnFixture t;
    // X20. is radius 10, so the corner lies at (10, -10). C2. takes 2 off both legs, giving Z -8
    // on the way in and X 12 on the way out. The X40. block supplies the second leg, and its move
    // must appear once.
    EXPECT_TRUE(t.Run({"G00 X20. Z0.", "G01 Z-10. C2. F0.2", "X40."}));
    // Along -Z to 2 short of the corner, across it, then out along +X.
    EXPECT_EQ(t.Moves(), (Lines{"RAPID X10.000 Y0.000 Z0.000", "FEED X10.000 Y0.000 Z-8.000",
                                "FEED X12.000 Y0.000 Z-10.000", "FEED X20.000 Y0.000 Z-10.000"}));
}

TEST(CodedTurnGCodes, EachCodeActsAsItsTableSays) {
    struct Case {
        const char* name;
        Lines program;
        std::function<void(CodedTurnFixture&)> check;
    };
    // The checks run after the whole program has ended. The two return-level rows first give the
    // opposite code, so the expected value has to be set by the last code and cannot be left over
    // from the start.
    const Case cases[] = {
        {"G98 returns to the initial level", {"G99", "G98"},
         [](CodedTurnFixture& t) { EXPECT_EQ(t.State().ReturnToInitialLevel, 1); }},
        {"G99 to the reference level", {"G98", "G99"},
         [](CodedTurnFixture& t) { EXPECT_EQ(t.State().ReturnToInitialLevel, 0); }},
        {"G99 and G98 set the feed mode", {"G99"},
         [](CodedTurnFixture& t) { EXPECT_EQ(t.State().FeedPerRevolution, 1); }},
        {"G96 S200", {"G96 S200"},
         [](CodedTurnFixture& t) {
             EXPECT_TRUE(t.SinkHas("CSS ON"));
             EXPECT_EQ(t.After("NEW SPINDLE SPEED"), "200");
         }},
        {"G97 S1000 turns CSS off and moves nothing", {"G01 X20. F0.2", "G97 S1000"},
         [](CodedTurnFixture& t) {
             EXPECT_TRUE(t.SinkHas("CSS OFF"));
             EXPECT_EQ(t.After("NEW SPINDLE SPEED"), "1000");
             EXPECT_EQ(t.Moves(), Lines{"FEED X10.000 Y0.000 Z0.000"});
             // G97 becomes the current G code but leaves the modal motion code alone, so a later
             // block with only axis words would still feed.
             EXPECT_EQ(t.State().ModalMotionCode, "G01");
             EXPECT_EQ(t.State().GandMCodes.CurrentGcode, "G97");
         }},
        {"a code without a rule does nothing", {"G01 X20. F0.2", "G17", "X30."},
         [](CodedTurnFixture& t) {
             // X30. after the G17 still feeds, to radius 15, which shows that the unknown code did
             // not disturb the modal G01.
             EXPECT_EQ(t.Moves(), (Lines{"FEED X10.000 Y0.000 Z0.000", "FEED X15.000 Y0.000 Z0.000"}));
         }},
        {"G50 sets the work datum and the highest speed", {"G50 X100. Z50. H2500"},
         [](CodedTurnFixture& t) {
             // The datum keeps the X word as written, 100, and does not halve it as a move's X is
             // halved.
             EXPECT_FLOAT_EQ(t.State().WorkDatum.X, 100);
             EXPECT_FLOAT_EQ(t.State().WorkDatum.Z, 50);
             EXPECT_EQ(t.After("MAX SPINDLE SPEED"), "2500");
         }},
        {"G02 with R cuts an arc", {"G01 X20. Z0. F0.2", "G02 X30. Z-5. R5."},
         [](CodedTurnFixture& t) { EXPECT_EQ(t.Moves().back().rfind("ARC", 0), 0u) << t.Moves().back(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CodedTurnFixture t;
        EXPECT_TRUE(t.Run(c.program));
        c.check(t);
    }
}

TEST(CodedTurnMCodes, TheCodeShownIsTheWordsFirstTwoCharacters) {
    // A single digit is padded with a zero and a third character is dropped: 5 gives M05, while
    // 123 gives M12.
    const std::pair<const char*, const char*> cases[] = {{"5", "M05"}, {"123", "M12"}, {"30", "M30"}, {"2", "M02"}};
    for (const auto& [word, code] : cases) EXPECT_EQ(CodedMCodeText(word), code) << word;
}

TEST(CodedTurnMCodes, StopsToolChangeAndTheEnd) {
    {
        CodedTurnFixture t;
        // M00 only queues its pause line; the loop in Run keeps calling, so M06 and M30 are still
        // reached. The G01 after M30 is there to show up as a move if the run went on past its
        // end.
        t.Run({"M3", "M00", "M06", "M30", "G01 X50."});
        EXPECT_TRUE(t.SinkHas("PAUSE PROGRAM L1"));  // the M00 block's index
        EXPECT_EQ(t.After("TOOL CHANGE"), "2");
        EXPECT_TRUE(t.SinkHas("REWIND TAPE"));
        EXPECT_TRUE(t.Moves().empty());  // nothing after M30
        EXPECT_EQ(t.State().GandMCodes.CurrentMcode, "M30");
        EXPECT_EQ(t.State().ToolCallSeen, 1);
    }
    {
        // M00 makes no stop while the tool path is drawn without stops.
        CodedTurnFixture t;
        // The switch has to be set before the run, as M00 is the first block. LEAVE TAPE below
        // shows that the run got past it to M2, so the absent pause line is not just a run that
        // stopped early.
        t.f.run.Host.Switches().ToolPath = true;
        t.Run({"M00", "M2"});
        EXPECT_FALSE(t.SinkHas("PAUSE PROGRAM L0"));
        EXPECT_TRUE(t.SinkHas("LEAVE TAPE"));
    }
}

}  // namespace
}  // namespace trunovo::interpreter
