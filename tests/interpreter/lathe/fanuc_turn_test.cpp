// The Fanuc 0T and 21i-T runner and decoder, block by block: the rules of
// the two variants, block delete, the words of a block (T, G50, H, G04),
// the cycles' hand-offs, the lathe corners and bad input. Moves and command
// lines reach a plain list (see fanuc_test_fixture.h); X is a radius.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/lathe/fanuc_turn_decoder.h"
#include "interpreter/lathe/fanuc_turn_runner.h"
#include "interpreter/lathe/lathe_corners.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::interpreter {
namespace {

using shared::ControlType;
using Lines = std::vector<std::string>;

// A lathe as cycle start leaves it: the XZ plane, feed moves modal, the
// default travel (X over 550, Z over 190).
struct TurnFixture {
    explicit TurnFixture(ControlType control = ControlType::FanucTurn1) : f(control) {
        InterpreterState& s = f.run.State;
        s.PlaneXY = 0;
        s.PlaneXZ = 1;
        s.RapidMove = 0;
        s.MoveWordSeen = 0;
        shared::ApplyTravelValues(Settings(), f.run.Machine.Values);
    }

    shared::MachineSettings& Settings() { return f.run.Machine.Settings; }
    InterpreterState& State() { return f.run.State; }
    const Lines& Sink() const { return f.sink.Lines; }

    // Runs the runner from the first block until the end is queued (or RESET
    // ends the run); true when it ended.
    bool Run(const Lines& program, int maxCalls = 1000) {
        f.Program(program);
        State().CurrentLine = 0;
        for (int call = 0; call < maxCalls && !f.Ended(); ++call) SimTurnMoves(f.c);
        return f.Ended();
    }
    // One runner call for the block at the line of the program.
    void RunBlock(const Lines& program, int line) {
        f.Program(program);
        State().CurrentLine = line;
        SimTurnMoves(f.c);
    }
    // The moves and arcs the sink took, in order.
    Lines Moves() const {
        Lines moves;
        for (const std::string& line : Sink())
            if (line.rfind("FEED ", 0) == 0 || line.rfind("RAPID ", 0) == 0 || line.rfind("ARC ", 0) == 0)
                moves.push_back(line);
        return moves;
    }
    bool HasArc() const {
        return std::any_of(Sink().begin(), Sink().end(), [](const std::string& line) { return line.rfind("ARC ", 0) == 0; });
    }
    bool SinkHas(const std::string& line) const { return std::count(Sink().begin(), Sink().end(), line) > 0; }
    long SinkCount(const std::string& line) const { return std::count(Sink().begin(), Sink().end(), line); }

    testing::FanucFixture f;
};

TEST(FanucTurnVariants, EachRuleFollowsTheReferenceSetting) {
    struct Case {
        const char* name;
        const char* reference;  // the settings' "Reference G code"
        Lines program;
        std::function<void(TurnFixture&)> check;
    };
    const Case cases[] = {
        {"G28 variant: a G10 block does nothing", "G28", {"G10 X20. Z5."},
         [](TurnFixture& t) { EXPECT_TRUE(t.Moves().empty()); }},
        // Data setting moves nothing in either variant.
        {"G92 variant: a G10 block does nothing", "G92", {"G10 X20. Z5."},
         [](TurnFixture& t) { EXPECT_TRUE(t.Moves().empty()); }},
        {"G28 variant: a block that starts with \",\" takes no corner", "G28",
         {",G01 X20. Z-10. R2.", "X40."},
         [](TurnFixture& t) {
             EXPECT_FALSE(t.HasArc());
             EXPECT_EQ(t.Moves().front(), "FEED X10.000 Y0.000 Z-10.000");
         }},
        {"G92 variant: it takes its corner", "G92", {",G01 X20. Z-10. R2.", "X40."},
         [](TurnFixture& t) { EXPECT_TRUE(t.HasArc()); }},
        {"G28 variant: G92 is the thread box, its lead never below 0.01", "G28", {"G92 X20. Z-10. F0.001"},
         [](TurnFixture& t) {
             EXPECT_FLOAT_EQ(t.State().ThreadLead, 0.01f);
             EXPECT_FLOAT_EQ(t.State().LatheCycleState.BoxTargetX, 10);
             EXPECT_FLOAT_EQ(t.State().LatheCycleState.BoxTargetZ, -10);
             // The tool stays one lead beside the thread, on its own side.
             EXPECT_FLOAT_EQ(t.State().ToolPosition.X, 9.99f);
         }},
        {"G92 variant: G92 returns to the reference", "G92", {"G92 U0. W0."},
         [](TurnFixture& t) {
             EXPECT_EQ(t.Moves(), (Lines{"RAPID X0.000 Y0.000 Z0.000", "RAPID X275.000 Y0.000 Z190.000"}));
             EXPECT_FLOAT_EQ(t.State().ThreadLead, 0);
         }},
        {"G92 variant: G28 is a feed move", "G92", {"G28 X20. Z5."},
         [](TurnFixture& t) { EXPECT_EQ(t.Moves(), Lines{"FEED X10.000 Y0.000 Z5.000"}); }},
        {"G28 variant: T changes no tool while M06 does", "G28", {"T0101"},
         [](TurnFixture& t) { EXPECT_FALSE(t.SinkHas("TOOL CHANGE")); }},
        {"G92 variant: T changes the tool", "G92", {"T0101"},
         [](TurnFixture& t) { EXPECT_TRUE(t.SinkHas("TOOL CHANGE")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TurnFixture t;
        t.Settings().ReturnToRefEdit = c.reference;
        EXPECT_TRUE(t.Run(c.program));
        c.check(t);
    }
}

TEST(FanucTurnVariants, TheSettingIsReadOnEveryBlock) {
    TurnFixture t;
    const Lines program = {"G92 U0. W0.", "G92 U0. W0."};
    t.Settings().ReturnToRefEdit = "G92";
    t.RunBlock(program, 0);
    EXPECT_EQ(t.Sink().size(), 2u);
    t.Settings().ReturnToRefEdit = "G28";
    t.RunBlock(program, 1);
    // The thread box of the G28 variant, not the reference return again:
    // its target is the tool's own point (U0 W0) and its lead the least,
    // so it starts 0.01 inside the reference X.
    ASSERT_GT(t.Sink().size(), 2u);
    EXPECT_EQ(t.Sink()[2], "RAPID X274.990 Y0.000 Z190.000");
    EXPECT_EQ(t.Sink().back(), "END OF THREADING");
    EXPECT_EQ(t.State().BlockCycleCode, "");
}

TEST(FanucTurnVariants, WithoutM06ToolChangesTheG28VariantChangesOnT) {
    TurnFixture t;
    t.Settings().M06Active = false;
    t.Run({"T0101"});
    EXPECT_TRUE(t.SinkHas("TOOL CHANGE"));
}

TEST(FanucTurnDecoder, BlockDeleteFollowsThePanelAndItsLamp) {
    struct Case {
        bool panelShown, lampLit;
        bool skipped;
    };
    for (const Case c : {Case{false, false, true}, Case{false, true, true}, Case{true, true, true},
                         Case{true, false, false}}) {
        SCOPED_TRACE(std::to_string(c.panelShown) + std::to_string(c.lampLit));
        TurnFixture t;
        HostSwitches& switches = t.f.run.Host.Switches();
        switches.ShowMdiPanel1 = c.panelShown;
        switches.BlockDeleteLampLit = c.lampLit;
        t.Run({"/G01 X20. Z5.", "G01 Z2."});
        EXPECT_EQ(t.Sink().front(), c.skipped ? "FEED X0.000 Y0.000 Z2.000" : "FEED X10.000 Y0.000 Z5.000");
    }
}

TEST(FanucTurnDecoder, TheToolWordSelectsToolAndOffsetRow) {
    struct Case {
        const char* block;
        bool autoOffsets;
        Lines queued;
        float radius;  // column 2 of the offset row
        std::uint8_t offsetsActive;
    };
    const Case cases[] = {
        {"T0303", true, {"TOOL NUMBER", "3", "TOOL DIAM OFFSET", "3"}, 3.5f, 0},
        {"T0303", false, {"TOOL NUMBER", "3", "TOOL DIAM OFFSET", "3"}, 3.5f, 1},
        {"T5", false, {"TOOL NUMBER", "5", "TOOL DIAM OFFSET", "5"}, 0, 1},
        {"T303", false, {"TOOL NUMBER", "30", "TOOL DIAM OFFSET", "3"}, 3.5f, 1},
        {"T0000", false, {"TOOL NUMBER", "0", "TOOL DIAM OFFSET", "0"}, 0, 0},
        // Not a number: no T word at all.
        {"TAB", false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        TurnFixture t;
        t.Settings().AutoToolOffsets = c.autoOffsets;
        t.f.run.Machine.Tools.SetCell(3, 2, "3.5");
        t.RunBlock({c.block}, 0);
        EXPECT_EQ(t.Sink(), c.queued);
        EXPECT_FLOAT_EQ(t.State().ToolRadius, c.radius);
        EXPECT_EQ(t.State().ToolOffsetActive, c.offsetsActive);
    }
}

TEST(FanucTurnDecoder, G50SetsTheDatumsTheAxisShiftsAndTheSpeedLimit) {
    TurnFixture t;
    t.RunBlock({"G50 X200. Z100. U4. W-1. S2500"}, 0);
    const InterpreterState& s = t.State();
    // The texts as the word reader gives them.
    EXPECT_EQ(t.Settings().EditXaxisShift, "200.0");
    EXPECT_EQ(t.Settings().EditZaxisShift, "100.0");
    EXPECT_FLOAT_EQ(s.WorkDatum.X, 200);
    EXPECT_FLOAT_EQ(s.WorkDatum.Z, 100);
    EXPECT_FLOAT_EQ(s.DatumShift.X, 2);
    EXPECT_FLOAT_EQ(s.DatumShift.Z, -1);
    EXPECT_EQ(t.Sink(), (Lines{"MAX SPINDLE SPEED", "2500"}));
    EXPECT_EQ(s.ModalMotionCode, "G01");
}

TEST(FanucTurnDecoder, AnHWordQueuesALengthOffsetForEveryGWordBeforeIt) {
    TurnFixture t;
    t.RunBlock({"G00 G01 H2"}, 0);
    EXPECT_EQ(t.SinkCount("Z LENGTH OFFSET"), 2);
}

TEST(FanucTurnDecoder, ADwellMovesNothing) {
    for (const char* block : {"G04 X1.5", "G04 U1.5", "G04 P1500"}) {
        SCOPED_TRACE(block);
        TurnFixture t;
        t.RunBlock({block}, 0);
        ASSERT_EQ(t.Sink().size(), 2u);
        EXPECT_EQ(t.Sink()[0], "DWELL");
        EXPECT_FLOAT_EQ(t.State().ToolPosition.X, 0);
    }
}

TEST(FanucTurnDecoder, ACornerBlockTakesNoSpindleToolOrMWords) {
    TurnFixture t;
    t.Run({"G01 Z-10. R2. S500 T0101 M08", "X40."});
    for (const char* word : {"NEW SPINDLE SPEED", "TOOL NUMBER", "MCODE"}) EXPECT_FALSE(t.SinkHas(word)) << word;
    EXPECT_TRUE(t.SinkHas("FEED X20.000 Y0.000 Z-10.000"));
    // The corner queues the block's moves once: no point is repeated.
    const Lines moves = t.Moves();
    EXPECT_EQ(std::adjacent_find(moves.begin(), moves.end()), moves.end());
}

TEST(FanucTurnDecoder, CycleHandOffsPassTheirLines) {
    struct Case {
        const char* name;
        Lines program;
        int lineAfter;  // CurrentLine once the block is done
        const char* modal;
    };
    const Case cases[] = {
        // The thread cycle takes its second block: the call after its last
        // pass decodes the block after it.
        {"G76", {"G76 P010060 Q100 R0.05", "G76 X16. Z-20. P1000 Q300 F1.5", "G00 X40."}, 2, "G01"},
        {"G75", {"G75 R0.5", "G75 X20. Z-30. P2000 Q3000 F0.1", "G00 X40."}, 2, "G75"},
        {"G74", {"G74 R0.5", "G74 Z-30. Q3000 F0.1", "G00 X40."}, 2, "G74"},
        // The stock-removal cycle takes its second block too; its contour
        // (N10 on the program's last line, never searched) is not found,
        // so it cuts nothing, and its Cycle Stop ends the run: RESET puts
        // the program back to its start with G00 in force.
        {"G71", {"G71 U2. R1.", "G71 P10 Q20 U0.5 W0.1", "N10 G00 X40."}, 0, "G00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TurnFixture t;
        t.RunBlock(c.program, 0);
        // A cycle's passes keep the block's line until the last is queued.
        for (int call = 0; call < 1000 && CyclePending(t.State()); ++call) {
            EXPECT_EQ(t.State().CurrentLine, 0);
            SimTurnMoves(t.f.c);
        }
        EXPECT_FALSE(CyclePending(t.State()));
        EXPECT_EQ(t.State().CurrentLine, c.lineAfter);
        EXPECT_EQ(t.State().ModalMotionCode, c.modal);
        EXPECT_EQ(t.State().StockRemovalState, (std::array<std::uint8_t, 4>{}));
    }
}

TEST(FanucTurnRunner, CheckModeEndsTheRunOnAMissingDecimalPoint) {
    TurnFixture t;
    t.Settings().DecimalPointGroup = 0;
    EXPECT_TRUE(t.Run({"G01 X20 Z5."}));
    EXPECT_EQ(t.State().RunAborted, 1);
    EXPECT_EQ(t.State().RunStatusText, t.f.run.Messages.Text(245));
    EXPECT_TRUE(t.Sink().empty());
}

TEST(FanucTurnRunner, TheLessonPlayerTakesItsLineFirst) {
    TurnFixture t;
    t.f.run.Host.Switches().LevelGroup = 1;
    t.f.run.Host.LessonScript() = {"[PAUSE]", ""};
    t.f.run.OnLessonLine = [](const std::string& line) { return line == "[PAUSE]"; };
    t.RunBlock({"G01 X20. Z5.", "M30"}, 0);
    EXPECT_EQ(t.State().CurrentLine, 0);
    EXPECT_TRUE(t.Sink().empty());
    EXPECT_EQ(t.f.run.Host.LessonScript(), Lines{""});
    // The turning runner shows its lines to the lesson view only through the
    // lesson script.
    EXPECT_TRUE(t.f.run.LessonViewLines.empty());
    t.RunBlock({"G01 X20. Z5.", "M30"}, 0);
    EXPECT_EQ(t.Sink(), Lines{"FEED X10.000 Y0.000 Z5.000"});
}

TEST(FanucTurnRunner, AfterTheLastBlockTheEndComesOnEveryCall) {
    TurnFixture t;
    t.RunBlock({"G01 X20."}, 1);
    EXPECT_EQ(t.Sink(), (Lines{"STOP ALL MOVEMENT", "LEAVE TAPE"}));
    EXPECT_EQ(t.State().CurrentLine, 0);
}

TEST(FanucTurnReference, TheReferencePositionFollowsTheLinkAndTheOffsets) {
    struct Case {
        const char* name;
        bool link, autoOffsets;
        const char* reference;  // the second move
    };
    const Case cases[] = {
        {"travel, offsets by the machine", false, true, "RAPID X275.000 Y0.000 Z180.000"},
        {"travel, offsets from the table", false, false, "RAPID X275.000 Y0.000 Z190.000"},
        {"the link's home", true, true, "RAPID X450.000 Y0.000 Z180.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TurnFixture t;
        t.f.run.Host.Switches().MachineLink = c.link;
        t.f.run.Host.Switches().BilletZSize = 10;
        t.Settings().AutoToolOffsets = c.autoOffsets;
        t.RunBlock({"G28 U0. W0."}, 0);
        ASSERT_EQ(t.Sink().size(), 2u);
        EXPECT_EQ(t.Sink()[1], c.reference);
        EXPECT_EQ(t.State().ModalMotionCode, "G00");
    }
}

TEST(LatheCorners, TheCodedDialectTakesItsTableLettersAndNoReachCheck) {
    TurnFixture t(ControlType::EmcoTurn242);
    TLathrixcodes& codes = t.State().TurnCodes;
    codes.CornerRadiusLetter = 'Q';
    // A leg of 1 with a radius of 2: out of reach for the Fanuc dialect.
    t.f.Program({"G01 X20. Z-1. Q2.", "X40."});
    t.State().CurrentLine = 0;
    RoundLatheCornerCoded(t.f.c, 0);
    EXPECT_TRUE(t.f.run.Shown.empty());
    ASSERT_EQ(t.Sink().size(), 3u);
    EXPECT_EQ(t.Sink()[1].rfind("ARC CCW", 0), 0u) << t.Sink()[1];
}

TEST(LatheCorners, ACornerThatCannotBeMadeIsLeftOut) {
    for (const Lines& program : {Lines{"G01 Z-10. R2.", "G01 Z-20."}, Lines{"G01 Z-10. R2.", "G01 Z0."},
                                 Lines{"G01 Z-10. R2.", "M08"}}) {
        SCOPED_TRACE(program[1]);
        TurnFixture t;
        t.Run(program);
        ASSERT_EQ(t.f.run.Shown.size(), 1u);
        EXPECT_EQ(t.f.run.Shown[0], t.f.run.Messages.Text(126) + "  G01 Z-10. R2.");
        EXPECT_EQ(t.Sink().front(), "FEED X0.000 Y0.000 Z-10.000");
    }
}

TEST(LatheCorners, AnArcOffItsCircleEndsTheRunUnlessPostProcessing) {
    for (const bool post : {false, true}) {
        SCOPED_TRACE(post);
        TurnFixture t;
        t.f.run.Host.Switches().PostProcess = post;
        // Every difference is too large.
        t.State().ArcRadiusTolerance = -1;
        t.Run({"G01 Z-10. R2.", "X40."});
        EXPECT_EQ(t.State().RunAborted, post ? 0 : 1);
        EXPECT_EQ(t.f.run.Shown.size(), post ? 0u : 1u);
        if (!post) EXPECT_EQ(t.f.run.Shown[0].rfind(t.f.run.Messages.Text(254) + "   ", 0), 0u);
    }
}

TEST(FanucTurnBadInput, MalformedBlocksDecodeWithoutHarm) {
    const Lines program = {
        "", "G", "T", "TXYZ", "T-5", "T123456789012345", "G01 X", "R", "C", "G01 R-0", "G01 C0",
        "G90 R5.", "G94 X1e38 Z-1e38 R1e38", "G28 U", "G92 W", "////", "G50", "G50 X1e38 S-1e30",
        "G01 X1e30 Z-1e30 R2.", "G01 X10. Z-5. R1e30", "G02 X10. Z-5.", "G03 X1e-30 Z1e30 R1e-30",
        "G02 I1e38 K-1e38", "G81 W1e38", "G76", "G75", "G74", "G71", "G70", "G04 P-1", "G04 X",
        "\xff\xfe\x80 G01 X\xff", "G01 X5. (unclosed", "F-1 S-1e30 D-3 H1e20", "G01 Z-1. R2.",
        "G00 X10. C-3.", "M30"};
    for (ControlType control : {ControlType::FanucTurn1, ControlType::Fanuc21iT}) {
        for (const char* reference : {"G28", "G92"}) {
            SCOPED_TRACE(reference);
            TurnFixture t(control);
            t.Settings().ReturnToRefEdit = reference;
            EXPECT_TRUE(t.Run(program, 2000));
        }
    }
}

TEST(FanucTurnBadInput, RandomBlocksDecodeWithoutHarm) {
    // No M: a random M99 would start the program again for ever.
    const Lines program = testing::RandomBlocks("GXZUWIKRCFSTPQDHN0123456789.-+ ()[];/%,=", 20261201, 300);
    TurnFixture t;
    EXPECT_TRUE(t.Run(program, 5000));
}

}  // namespace
}  // namespace trunovo::interpreter
