// The G and M words of the Fanuc mill family, one word at a time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "interpreter/fanuc/fanuc_mill_decoder.h"
#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/reader/g_code_words.h"
#include "interpreter/reader/m_code_words.h"

namespace trunovo::interpreter {
namespace {

using shared::ControlType;
using testing::FanucFixture;
using Lines = std::vector<std::string>;

// One row is one word: setUp prepares a new fixture, the word is applied, the sink must hold
// exactly the queued lines, and check looks at the state left behind. An empty queued list
// therefore asserts that nothing was queued.
struct WordCase {
    const char* name;
    const char* text;
    std::function<void(FanucFixture&)> setUp;
    Lines queued;  // what reached the queue
    std::function<void(const FanucFixture&)> check;
    ControlType control = ControlType::FanucMill1;
};

// Rows without preparation name this function, because calling an empty std::function would throw.
void Nothing(FanucFixture&) {}

// The fixture starts in G01 on the Fanuc 0M unless a row names another control, so a check for
// "G01" means the word left the motion alone.
TEST(ApplyGCodeWord, EachCodeActsOnItsRows) {
    const WordCase cases[] = {
        {"polar on, 21i-M", "G16", Nothing, {}, [](const FanucFixture& f) { EXPECT_EQ(f.run.State.PolarMode, 1); },
         ControlType::Fanuc21iM},
        {"polar is the 21i-M's alone", "G16", Nothing, {},
         [](const FanucFixture& f) { EXPECT_EQ(f.run.State.PolarMode, 0); }},
        {"local shift, 21i-M", "G52 X10.", Nothing, {},
         [](const FanucFixture& f) { EXPECT_EQ(f.run.State.ModalMotionCode, "G52"); }, ControlType::Fanuc21iM},
        {"scaling", "G51 P2.5", Nothing, {},
         [](const FanucFixture& f) {
             // One P word sets the factor of both axes.
             EXPECT_FLOAT_EQ(f.run.State.ScaleX, 2.5f);
             EXPECT_FLOAT_EQ(f.run.State.ScaleY, 2.5f);
             EXPECT_EQ(f.run.State.ScalingActive, 1);
         }},
        {"scaling off", "G50", [](FanucFixture& f) { f.run.State.ScaleX = 3; },
         {}, [](const FanucFixture& f) { EXPECT_FLOAT_EQ(f.run.State.ScaleX, 1); }},
        {"rotation about a centre", "G68 X10. Y20. R45.", Nothing, {},
         [](const FanucFixture& f) {
             // X and Y go to the centre and R to the angle, so none of the three may survive as a
             // move.
             const InterpreterState& s = f.run.State;
             EXPECT_FLOAT_EQ(s.RotationCentre.X, 10);
             EXPECT_FLOAT_EQ(s.RotationCentre.Y, 20);
             EXPECT_FLOAT_EQ(s.RotationAngle, 45);
             EXPECT_EQ(s.RotationActive, 1);
             // The block moves nothing: its X and Y are the centre.
             EXPECT_EQ(s.AxisWordSeen.X, 0);
             EXPECT_EQ(s.FrameWordsBlock, 1);
         }},
        {"incremental rotation adds", "G68 R15.", [](FanucFixture& f) {
             // In incremental mode R is added to the angle in force: 45 + 15 = 60.
             f.run.State.AbsoluteMode = 0;
             f.run.State.RotationAngle = 45;
         },
         {}, [](const FanucFixture& f) { EXPECT_FLOAT_EQ(f.run.State.RotationAngle, 60); }},
        {"rotation off", "G69", [](FanucFixture& f) { f.run.State.RotationAngle = 30; }, {},
         [](const FanucFixture& f) { EXPECT_FLOAT_EQ(f.run.State.RotationAngle, 0); }},
        {"rapid", "G0", Nothing, {},
         [](const FanucFixture& f) {
             // The one-digit "G0" is stored in its two-digit form everywhere, so later comparisons
             // with "G00" hold.
             EXPECT_EQ(f.run.State.ModalMotionCode, "G00");
             EXPECT_EQ(f.run.State.BlockCycleCode, "G00");
             EXPECT_EQ(f.run.State.RapidMove, 1);
             EXPECT_EQ(f.run.State.GandMCodes.CurrentGcode, "G00");
         }},
        {"feed per revolution", "G95", Nothing, {},
         [](const FanucFixture& f) { EXPECT_EQ(f.run.State.FeedPerRevolution, 1); }},
        {"feed per revolution goes to the link", "G95", [](FanucFixture& f) { f.run.Host.Switches().MachineLink = true; },
         {"FEED PER REV"}, [](const FanucFixture& f) { EXPECT_EQ(f.run.State.FeedPerRevolution, 0); }},
        {"a drilling cycle", "G81 Z-5. R2. F80.", [](FanucFixture& f) { f.run.State.ToolPosition.Z = 12; }, {},
         [](const FanucFixture& f) {
             // The cycle code becomes modal while the block's own motion is G00. The initial level
             // is the Z the tool had before the word, 12, not the cycle's R2 or Z-5.
             const InterpreterState& s = f.run.State;
             EXPECT_EQ(s.ModalMotionCode, "G81");
             EXPECT_EQ(s.BlockMotionCode, "G00");
             EXPECT_EQ(s.CycleModeActive, 1);
             EXPECT_FLOAT_EQ(s.DrillInitialLevel, 12);
             // Depth and feed are kept as text, so the padding counts: the depth is eight
             // characters wide with three decimals, the feed has one decimal and no padding.
             EXPECT_EQ(f.run.Cycle.TotalHoleDepth, "  -5.000");
             EXPECT_EQ(f.run.Cycle.FeedrateforPecking, "80.0");
             EXPECT_TRUE(f.run.Shown.empty());
         }},
        {"a new drilling code while a cycle is modal", "G82 Z-5.", [](FanucFixture& f) {
             // Both fields are set as an earlier G81 block would have left them.
             f.run.State.ModalMotionCode = "G81";
             f.run.State.CycleModeActive = 1;
         },
         {}, [](const FanucFixture& f) {
             // The size is asserted first because the next line indexes the list. The message does
             // not stop the change: G82 still becomes the modal code.
             ASSERT_EQ(f.run.Shown.size(), 1u);
             EXPECT_EQ(f.run.Shown[0], f.run.Messages.Text(255));
             EXPECT_EQ(f.run.State.ModalMotionCode, "G82");
         }},
        {"the same code again is no new cycle", "G81", [](FanucFixture& f) {
             // The state is the same as in the row above; only the code differs, and repeating the
             // one in force gives no message.
             f.run.State.ModalMotionCode = "G81";
             f.run.State.CycleModeActive = 1;
         },
         {}, [](const FanucFixture& f) { EXPECT_TRUE(f.run.Shown.empty()); }},
        {"length offset", "G43 H3", [](FanucFixture& f) { f.run.Machine.Settings.AutoToolOffsets = false; },
         {"Z LENGTH OFFSET", "3"}, [](const FanucFixture& f) { EXPECT_EQ(f.run.State.ToolOffsetActive, 1); }},
        {"length offset from the tool table", "G43 H3", Nothing, {"Z LENGTH OFFSET", "3"},
         [](const FanucFixture& f) { EXPECT_EQ(f.run.State.ToolOffsetActive, 0); }},
        {"H0 takes the offset off", "G43 H0", [](FanucFixture& f) {
             // The flag starts at 1 so that the 0 checked afterwards is the work of H0. The offset
             // line is still queued, with the value 0.
             f.run.Machine.Settings.AutoToolOffsets = false;
             f.run.State.ToolOffsetActive = 1;
         },
         {"Z LENGTH OFFSET", "0"}, [](const FanucFixture& f) { EXPECT_EQ(f.run.State.ToolOffsetActive, 0); }},
        {"dwell in milliseconds", "G04 P1500", Nothing, {"DWELL", "   1.500"},
         [](const FanucFixture& f) { EXPECT_EQ(f.run.State.DwellBlock, 1); }},
        {"dwell in seconds", "G04 X2.", Nothing, {"DWELL", "2.0"},
         [](const FanucFixture& f) { EXPECT_EQ(f.run.State.DwellBlock, 1); }},
        {"any other code ends a dwell", "G01", [](FanucFixture& f) { f.run.State.DwellBlock = 1; }, {},
         [](const FanucFixture& f) { EXPECT_EQ(f.run.State.DwellBlock, 0); }},
        {"G41 takes the radius of the D row", "G41 D2", [](FanucFixture& f) {
             // The first argument is the row, here the 2 of D2. The H3 case below fills row 3 in
             // the same way.
             f.run.Machine.Tools.SetCell(2, 2, "4.5");
         },
         {"TOOL DIAM OFFSET", "2"}, [](const FanucFixture& f) {
             const InterpreterState& s = f.run.State;
             // The cell's 4.5 is taken as the radius as it stands and not halved, although the
             // queued line speaks of a diameter.
             EXPECT_FLOAT_EQ(s.ToolRadius, 4.5f);
             EXPECT_EQ(s.CutterCompLeft, 1);
             EXPECT_EQ(s.CutterCompActive, 1);
             // The block that switches compensation on is marked separately from the compensation
             // being active, just as G40 marks its cancelling block below.
             EXPECT_EQ(s.CompStartBlock, 1);
         }},
        // G42 reads its D word as G41 does; the radius an earlier block
        // left is not used.
        {"G42 takes the radius of the D row", "G42 D2", [](FanucFixture& f) {
             f.run.Machine.Tools.SetCell(2, 2, "4.5");
             f.run.State.ToolRadius = 1;
         },
         {"TOOL DIAM OFFSET", "2"}, [](const FanucFixture& f) {
             EXPECT_FLOAT_EQ(f.run.State.ToolRadius, 4.5f);
             // The side must be exclusive: G42 sets the right flag and leaves the left one at 0.
             EXPECT_EQ(f.run.State.CutterCompRight, 1);
             EXPECT_EQ(f.run.State.CutterCompLeft, 0);
         }},
        {"G42 takes the radius of an H row", "G42 H3", [](FanucFixture& f) {
             f.run.Machine.Tools.SetCell(3, 2, "2.5");
         },
         {"TOOL DIAM OFFSET", "3"}, [](const FanucFixture& f) { EXPECT_FLOAT_EQ(f.run.State.ToolRadius, 2.5f); }},
        {"compensation off", "G40", [](FanucFixture& f) { f.run.State.CutterCompActive = 1; }, {},
         [](const FanucFixture& f) {
             // G40 clears the state and also marks this block as the cancelling one, so the two
             // can be told apart from compensation that was never on.
             EXPECT_EQ(f.run.State.CutterCompActive, 0);
             EXPECT_EQ(f.run.State.CompCancelBlock, 1);
         }},
        {"XZ plane", "G18", Nothing, {},
         [](const FanucFixture& f) {
             // The plane is held in separate flags, so choosing XZ must also clear XY.
             EXPECT_EQ(f.run.State.PlaneXY, 0);
             EXPECT_EQ(f.run.State.PlaneXZ, 1);
         }},
        {"G80 ends the cycle and its motion", "G80", [](FanucFixture& f) {
             // A feeding cycle is set up so that all three fields have to change; a leftover G83
             // or feed flag would fail the check.
             f.run.State.ModalMotionCode = "G83";
             f.run.State.CycleModeActive = 1;
             f.run.State.RapidMove = 0;
         },
         {}, [](const FanucFixture& f) {
             EXPECT_EQ(f.run.State.CycleModeActive, 0);
             EXPECT_EQ(f.run.State.ModalMotionCode, "G00");
             EXPECT_EQ(f.run.State.RapidMove, 1);
         }},
        {"an unknown code only shows", "G123", Nothing, {},
         [](const FanucFixture& f) {
             // The code is kept for display, while the G01 in force is untouched.
             EXPECT_EQ(f.run.State.GandMCodes.CurrentGcode, "G123");
             EXPECT_EQ(f.run.State.ModalMotionCode, "G01");
         }},
        // A decimal part makes another code, never rounded to a known one.
        {"G91.1 is no G91", "G91.1", Nothing, {},
         [](const FanucFixture& f) {
             // Cut down to G91, the word would have switched to incremental mode; absolute mode
             // staying on shows that it was not.
             EXPECT_EQ(f.run.State.GandMCodes.CurrentGcode, "G91.1");
             EXPECT_EQ(f.run.State.AbsoluteMode, 1);
             EXPECT_TRUE(f.run.Shown.empty());
         }},
        {"an unknown code with a decimal part is refused", "G123.40", Nothing, {},
         [](const FanucFixture& f) {
             // The trailing zero is dropped, so "G123.40" is shown as "G123.4", both in the
             // current code and after the text of the message.
             EXPECT_EQ(f.run.State.GandMCodes.CurrentGcode, "G123.4");
             EXPECT_EQ(f.run.Shown, Lines{f.run.Messages.Text(782) + " G123.4"});
         }},
        {"a comment first: nothing", "(G00)", Nothing, {},
         [](const FanucFixture& f) {
             // The G00 inside the comment must neither be shown nor replace the fixture's G01.
             EXPECT_EQ(f.run.State.GandMCodes.CurrentGcode, "");
             EXPECT_EQ(f.run.State.ModalMotionCode, "G01");
         }},
        {"a G without a value: nothing", "G X10.", Nothing, {},
         [](const FanucFixture& f) { EXPECT_EQ(f.run.State.GandMCodes.CurrentGcode, ""); }},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so no flag set by one word can satisfy the check of another.
        FanucFixture f(c.control);
        // This must run after the fixture's constructor, which sets G01 and the M code list, and
        // before the word is applied.
        c.setUp(f);
        ApplyGCodeWord(f.c, c.text);
        EXPECT_EQ(f.sink.Lines, c.queued);
        c.check(f);
    }
}

// Read on its normal turn, each of these words would queue a line or show a message under the
// state set here. The look-ahead flag has to silence all of them, or the effect would come twice:
// once when looked at and again when run.
TEST(ApplyGCodeWord, ABlockReadAheadQueuesAndShowsNothing) {
    for (const char* text : {"G04 P1500", "G82 Z-5.", "G95", "G43 H2", "G41 D1"}) {
        SCOPED_TRACE(text);
        FanucFixture f;
        // With the link on, G95 would queue "FEED PER REV".
        f.run.Host.Switches().MachineLink = true;
        // With G81 modal and its cycle active, G82 would show the message about a new drilling
        // code.
        f.run.State.ModalMotionCode = "G81";
        f.run.State.CycleModeActive = 1;
        f.run.State.LookAheadRunning = 1;
        ApplyGCodeWord(f.c, text);
        EXPECT_TRUE(f.sink.Lines.empty());
        EXPECT_TRUE(f.run.Shown.empty());
        // A dwell flag left by the look-ahead would fall on the block being decoded, which is not
        // the dwell.
        EXPECT_EQ(f.run.State.DwellBlock, 0);
        EXPECT_EQ(f.run.State.GandMCodes.CurrentGcode, "");
    }
}

// Besides the state, the order of the queued lines is part of the expectation: a tool change or
// drawbar line comes before the MCODE records of the same word.
TEST(ApplyMCodeWord, EachCodeActsInItsOrder) {
    const WordCase cases[] = {
        {"M3 shows and acts as M03", "M3", Nothing, {"MCODE", "SPINDLEON", "M03", "7"},
         [](const FanucFixture& f) { EXPECT_EQ(f.run.State.GandMCodes.CurrentMcode, "M03"); }},
        {"M123 is read whole, not as M12", "M123", Nothing, {},
         [](const FanucFixture& f) { EXPECT_EQ(f.run.State.GandMCodes.CurrentMcode, "M123"); }},
        {"mirror X on", "M70", Nothing, {}, [](const FanucFixture& f) { EXPECT_TRUE(f.run.Cycle.MirrorOnX); }},
        {"mirror Y off", "M81", [](FanucFixture& f) { f.run.Cycle.MirrorOnY = true; }, {},
         [](const FanucFixture& f) { EXPECT_FALSE(f.run.Cycle.MirrorOnY); }},
        {"tool change", "M06", Nothing, {"TOOL CHANGE", "7", "MCODE", "TOOLCHANGE", "M06", "7"},
         [](const FanucFixture& f) {
             // The pending flag matters to the next M06: the row below sets it beforehand and gets
             // no second TOOL CHANGE.
             EXPECT_EQ(f.run.State.ToolCallSeen, 1);
             EXPECT_EQ(f.run.State.ToolChangePending, 1);
         }},
        {"no second tool change while one is pending", "M6", [](FanucFixture& f) { f.run.State.ToolChangePending = 1; },
         {"MCODE", "TOOLCHANGE", "M06", "7"}, [](const FanucFixture&) {}},
        {"drawbar clamp", "M10", [](FanucFixture& f) {
             // The queued height is the tool's Z plus the billet shift: 12.5 + 2 = 14.5, padded to
             // eight characters.
             f.run.State.ToolPosition.Z = 12.5f;
             f.run.Host.Switches().BilletShift.Z = 2;
         },
         {"DRAWBARACTIVE", "  14.500", "MCODE", "DRAWBARCLAMP", "M10", "7"},
         [](const FanucFixture& f) { EXPECT_EQ(f.run.State.CallReturnPending, 1); }},
        {"the link clamps the drawbar itself", "M10", [](FanucFixture& f) { f.run.Host.Switches().MachineLink = true; },
         {"MCODE", "DRAWBARCLAMP", "M10", "7"},
         [](const FanucFixture& f) { EXPECT_EQ(f.run.State.CallReturnPending, 0); }},
        {"program stop", "M00", Nothing, {"PAUSE PROGRAM L7"}, [](const FanucFixture&) {}},
        {"no pause while the tool path is drawn", "M00", [](FanucFixture& f) { f.run.Host.Switches().ToolPath = true; },
         {}, [](const FanucFixture&) {}},
        {"optional stop without a panel", "M01", Nothing, {}, [](const FanucFixture&) {}},
        {"optional stop on a panel with its key", "M01", [](FanucFixture& f) {
             // The row sets both switches. With neither of them, as in the row above, M01 queues
             // nothing.
             f.run.Host.Switches().ShowMdiPanel1 = true;
             f.run.Host.Switches().OptStop1Visible = true;
         },
         {"PAUSE PROGRAM L7"}, [](const FanucFixture&) {}},
        {"M30 rewinds", "M30", Nothing, {"MCODE", "SPINDLEOFF", "M05", "7"},
         [](const FanucFixture& f) {
             // The spindle-off records go to the queue at once, while the stop and the rewind are
             // held in BlockCommands, in this order.
             EXPECT_EQ(f.run.State.BlockCommands, (Lines{"STOP ALL MOVEMENT", "REWIND TAPE"}));
         }},
        {"M2 leaves the tape", "M2", Nothing, {"MCODE", "SPINDLEOFF", "M05", "7"},
         [](const FanucFixture& f) {
             // M2 is handled as M02 and differs from M30 in its second command alone: the tape is
             // left where it is.
             EXPECT_EQ(f.run.State.BlockCommands, (Lines{"STOP ALL MOVEMENT", "LEAVE TAPE"}));
         }},
        {"a comment first: nothing", "(M30)", Nothing, {},
         [](const FanucFixture& f) { EXPECT_TRUE(f.run.State.BlockCommands.empty()); }},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.name);
        FanucFixture f(c.control);
        // The line number closes each record and appears in "PAUSE PROGRAM L7". Seven is used so
        // that it cannot be mistaken for a default of 0.
        f.run.State.CurrentLine = 7;
        c.setUp(f);
        // The second argument is the whole block. Here the word is the block; the P jump tests
        // below pass a block with its N word.
        ApplyMCodeWord(f.c, c.text, c.text);
        EXPECT_EQ(f.sink.Lines, c.queued);
        c.check(f);
    }
}

// An M word is read whole: a word longer than any code is an unknown code,
// which the run passes over, never the shorter code its first digits spell.
TEST(ApplyMCodeWord, OverLongCodesAreUnknownNotShorterCodes) {
    // The word is tested twice: in a program, to see whether the run goes on past it, and alone,
    // to see which code it is read as.
    struct LongCase {
        const char* word;
        const char* shown;
        bool ends;  // the program ends at this block
    };
    // Leading zeros do not count and the rest is read in full: "M0030" is 30 and ends the program,
    // "M0600" is 600 and does not change the tool.
    const LongCase cases[] = {
        {"M300", "M300", false},  // not M30
        {"M020", "M20", false},   // leading zeros name the short code
        {"M0030", "M30", true},
        {"M2000", "M2000", false},  // not M20 nor M02
        {"M0600", "M600", false},   // no tool change
        {"M99999", "M99999", false},
        {"M30", "M30", true},
        {"M2", "M02", true},
    };
    for (const LongCase& c : cases) {
        SCOPED_TRACE(c.word);
        FanucFixture f;
        // The word stands between two moves, so X20 is reached exactly when the word did not end
        // the program.
        f.Program({"G01 X10. F100.", c.word, "G01 X20.", "M30"});
        f.RunProgram();
        const Lines before{"FEED X10.000 Y0.000 Z0.000"};
        const Lines all{"FEED X10.000 Y0.000 Z0.000", "FEED X20.000 Y0.000 Z0.000"};
        EXPECT_EQ(f.sink.Moves(), c.ends ? before : all);
        // This guards the M0600 row, where the first digits alone would spell M06.
        EXPECT_EQ(f.run.State.ToolChangePending, 0);
        // A second fixture is needed because the run above may have gone on to the closing M30,
        // which would replace the code shown.
        FanucFixture one;
        ApplyMCodeWord(one.c, c.word, c.word);
        EXPECT_EQ(one.run.State.GandMCodes.CurrentMcode, c.shown);
    }
}

// The target is searched by its complete block number, and the line is set to the one before it,
// because the runner steps on after the block.
TEST(ApplyMCodeWord, M30WithPJumpsToTheBlockNumberedP) {
    FanucFixture f;
    f.Program({"N10 G00 X0", "N200 G01 X5.", "(N20 IS NOT A BLOCK NUMBER)", "N20 G01 X10.", "N30 M30 P20"});
    f.run.State.CurrentLine = 4;
    ApplyMCodeWord(f.c, "M30 P20", "N30 M30 P20");
    EXPECT_EQ(f.run.State.CurrentLine, 2);  // the runner passes on to line 3
    // A jump is not an end: neither the spindle-off records nor the stop commands may appear.
    EXPECT_TRUE(f.sink.Lines.empty());
    EXPECT_TRUE(f.run.State.BlockCommands.empty());

    // No block numbered P: the program ends.
    ApplyMCodeWord(f.c, "M30 P2", "N30 M30 P2");
    // P2 matches neither N20 nor N200, although both begin with N2, so M30 acts as if it had no P.
    EXPECT_EQ(f.run.State.BlockCommands, (Lines{"STOP ALL MOVEMENT", "REWIND TAPE"}));
}

TEST(ApplyMCodeWord, M30WithPEndsWhileACalledProgramStillRepeats) {
    FanucFixture f;
    f.Program({"N20 G00 X0", "M30 P20"});
    // The stack and the repeat count are filled by hand in place of running a real call.
    f.run.State.SubprogramStack = {"&0", "-1", "2"};
    f.run.State.RepeatCount = 2;
    f.run.State.CurrentLine = 1;
    ApplyMCodeWord(f.c, "M30 P20", "M30 P20");
    EXPECT_EQ(f.run.State.CurrentLine, 1);
    EXPECT_EQ(f.run.State.BlockCommands.size(), 2u);
}

// The end has to be noted so that the look-ahead stops there, but acting on it would end the run
// while earlier blocks are still to come.
TEST(ApplyMCodeWord, ABlockReadAheadQueuesNothingAndOnlyNotesTheEnd) {
    for (const char* text : {"M30", "M02", "M03", "M06", "M00", "M10"}) {
        SCOPED_TRACE(text);
        FanucFixture f;
        f.run.State.LookAheadRunning = 1;
        ApplyMCodeWord(f.c, text, text);
        EXPECT_TRUE(f.sink.Lines.empty());
        EXPECT_TRUE(f.run.State.BlockCommands.empty());
        EXPECT_EQ(f.run.State.CallReturnPending, 0);
        EXPECT_EQ(f.run.State.GandMCodes.CurrentMcode, "");
        const std::string code = text;
        // M00 pauses and does not end the program, so like M03, M06 and M10 it must leave the flag
        // at 0.
        EXPECT_EQ(f.run.State.LookAheadEndSeen, code == "M30" || code == "M02" ? 1 : 0);
    }
}

// One code may have several names, and each match gives a group of four lines: MCODE, the name,
// the code and the current line.
TEST(McodeList, RecordsAndNamesGoByTheWholeCode) {
    FanucFixture f;
    // The entries cover spaces around the name and the equals sign, two names for one code, an
    // entry without an equals sign, and a longer code that begins with M08.
    f.run.Machine.McodeList = {"SPINDLE ON = M03", "COOLANTON=M08", "MISTON=M08", "NO EQUALS M08", "PUMP=M080"};
    QueueMcodeRecords(f.c, "M08");
    // Both names of M08 are queued in list order. PUMP is left out because M080 is not M08, and
    // the entry without an equals sign gives no record.
    EXPECT_EQ(f.sink.Lines, (Lines{"MCODE", "COOLANTON", "M08", "0", "MCODE", "MISTON", "M08", "0"}));
    // Cleared so that the next comparison sees the M03 records alone.
    f.sink.Lines.clear();
    QueueMcodeRecords(f.c, "M03");
    // The spaces inside "SPINDLE ON = M03" are gone from the queued name, and the lookup below
    // finds it by the closed-up form.
    EXPECT_EQ(f.sink.Lines, (Lines{"MCODE", "SPINDLEON", "M03", "0"}));
    EXPECT_TRUE(McodeHasName(f.run.Machine.McodeList, "SPINDLEON", "M03"));
    // Name and code must belong to the same entry: both SPINDLEON and M08 are in the list, but not
    // together.
    EXPECT_FALSE(McodeHasName(f.run.Machine.McodeList, "SPINDLEON", "M08"));
    EXPECT_FALSE(McodeHasName(f.run.Machine.McodeList, "PUMP", "M08"));
}

// The words of whole blocks.
TEST(DecodeFanucMillBlock, OneMirroredAxisRunsArcsTheOtherWay) {
    struct MirrorCase {
        bool x, y;
        const char* code;
    };
    // The four rows are all the combinations of two mirrors. One reflection turns G02 into G03; a
    // second one turns it back.
    for (const MirrorCase& m : {MirrorCase{true, false, "G03"}, MirrorCase{false, true, "G03"},
                                MirrorCase{true, true, "G02"}, MirrorCase{false, false, "G02"}}) {
        FanucFixture f;
        f.run.Cycle.MirrorOnX = m.x;
        f.run.Cycle.MirrorOnY = m.y;
        DecodeFanucMillBlock(f.c, "G02 X20. Y0 I5. J0");
        EXPECT_EQ(f.run.State.BlockMotionCode, m.code) << m.x << m.y;
        // The modal code stays as programmed. Were the reversed code kept, a following block
        // without a G word would be reversed again.
        EXPECT_EQ(f.run.State.ModalMotionCode, "G02");
    }
}

// The slash and the bracket follow different rules: the bracket is skipped only without a panel,
// the slash also when the panel shows its block-delete key.
TEST(DecodeFanucMillBlock, BlockDeleteFollowsThePanel) {
    struct DeleteCase {
        const char* name;
        bool panelShown, deleteKeyShown;
        bool slashDecoded, bracketDecoded;
    };
    const DeleteCase cases[] = {
        {"no panel: both skipped", false, false, false, false},
        {"panel with the block-delete key: \"/\" skipped", true, true, false, true},
        {"panel without the key: both run", true, false, true, true},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* block : {"/G00 X5.", "G00 X5. [NOTE]"}) {
            FanucFixture f;
            f.run.Host.Switches().ShowMdiPanel1 = c.panelShown;
            f.run.Host.Switches().BlockDelet1Visible = c.deleteKeyShown;
            DecodeFanucMillBlock(f.c, block);
            // Reaching X5 is the sign that the block was decoded. A bracketed block is taken or
            // skipped whole, including the words before the bracket.
            const bool decoded = f.run.State.ToolPosition.X == 5;
            EXPECT_EQ(decoded, block[0] == '/' ? c.slashDecoded : c.bracketDecoded) << block;
        }
    }
}

TEST(DecodeFanucMillBlock, FeedSpeedAndToolWords) {
    struct ToolCase {
        const char* block;
        Lines queued;
    };
    // A T word is split after its second digit: T0102 gives tool 1 and offset 2, T303 gives tool
    // 30 and offset 3, and the single digit of T5 serves as both. The spindle speed is rounded to
    // a whole number, 1499.5 to 1500.
    const ToolCase cases[] = {
        {"T0102", {"TOOL NUMBER", "1", "Z LENGTH OFFSET", "2"}},
        {"T5", {"TOOL NUMBER", "5", "Z LENGTH OFFSET", "5"}},
        {"T303", {"TOOL NUMBER", "30", "Z LENGTH OFFSET", "3"}},
        {"F150.", {"FEED CHANGE", "150.0"}},
        {"F500.", {}},  // the feed in force
        {"S1499.5", {"NEW SPINDLE SPEED", "1500"}},
        {"S", {}},  // a word without a value is absent
        {"(T0102)", {}},
        {"G04 P100 F200. S10 T1", {"DWELL", "   0.100"}},  // a dwell block takes no other word
    };
    for (const ToolCase& c : cases) {
        // Each block needs its own fixture: F150. would otherwise change the feed that the F500.
        // row relies on being in force.
        FanucFixture f;
        DecodeFanucMillBlock(f.c, c.block);
        EXPECT_EQ(f.sink.Lines, c.queued) << c.block;
    }
}

TEST(DecodeFanucMillBlock, AStraightMoveCountsAnAxisOnlyWhenItChanges) {
    FanucFixture f;
    // The comparison is made with the point where the block starts, so X10. is no change and Y25.
    // is one.
    f.run.State.BlockStartPoint = {10, 20, 0};
    DecodeFanucMillBlock(f.c, "G01 X10. Y25. Z0");
    EXPECT_EQ(f.run.State.AxisWordSeen.X, 0);
    EXPECT_EQ(f.run.State.AxisWordSeen.Y, 1);
    EXPECT_EQ(f.run.State.AxisWordSeen.Z, 1);  // Z counts whenever it is written

    // Cleared by hand so that the flag checked next can only come from the G28 block.
    f.run.State.AxisWordSeen = {};
    DecodeFanucMillBlock(f.c, "G28 X10.");
    // X10. still equals the block's start, yet it counts: the test for a change belongs to
    // straight moves, and an axis named in G28 is one to be returned.
    EXPECT_EQ(f.run.State.AxisWordSeen.X, 1);
    EXPECT_EQ(f.run.State.BlockMotionCode, "G00");

    // The X and Y of a rotation block are its centre, not a move.
    f.run.State.AxisWordSeen = {};
    DecodeFanucMillBlock(f.c, "G01 G68 X50. Y50. R90.");
    // The tool is at the block's start, 10,20, and not at the Y25 of the first block or the 50,50
    // of the centre.
    EXPECT_FLOAT_EQ(f.run.State.ToolPosition.X, 10);
    EXPECT_FLOAT_EQ(f.run.State.ToolPosition.Y, 20);
    EXPECT_FLOAT_EQ(f.run.State.RotationCentre.X, 50);
}

TEST(DecodeFanucMillBlock, PolarCoordinatesOfThe21iM) {
    FanucFixture f(ControlType::Fanuc21iM);
    f.run.State.ModalMotionCode = "G00";
    // In polar mode X is the radius and Y the angle in degrees: 10 at 90 degrees is X0 Y10.
    DecodeFanucMillBlock(f.c, "G16 X10. Y90.");
    // A tolerance is used because the cosine of 90 degrees does not come out as exactly zero in
    // floating point.
    EXPECT_NEAR(f.run.State.ToolPosition.X, 0, 1e-5);
    EXPECT_NEAR(f.run.State.ToolPosition.Y, 10, 1e-5);
    EXPECT_EQ(f.run.State.AxisWordSeen.X, 1);
    // An incremental angle turns on from where the tool stands.
    DecodeFanucMillBlock(f.c, "G91 Y90.");
    // 90 more degrees make 180, and the radius of 10 is kept without being written again: X-10 Y0.
    EXPECT_NEAR(f.run.State.ToolPosition.X, -10, 1e-5);
    EXPECT_NEAR(f.run.State.ToolPosition.Y, 0, 1e-5);
    // G15 has to act before the axis words of its own block, so that X3. is read as a plain
    // coordinate again.
    DecodeFanucMillBlock(f.c, "G90 G15 X3.");
    EXPECT_FLOAT_EQ(f.run.State.ToolPosition.X, 3);
}

// Applied as a single word, G52 is left in ModalMotionCode, as the table above expects. Decoding
// the whole block has to put the motion back, or the next block would have no motion to run with.
TEST(DecodeFanucMillBlock, ALocalShiftBlockKeepsTheMotionInForce) {
    FanucFixture f(ControlType::Fanuc21iM);
    f.run.State.ModalMotionCode = "G01";
    DecodeFanucMillBlock(f.c, "G52 X10. Y5.");
    EXPECT_FLOAT_EQ(f.run.State.LocalShift.X, 10);
    EXPECT_FLOAT_EQ(f.run.State.LocalShift.Y, 5);
    EXPECT_EQ(f.run.State.ModalMotionCode, "G01");
    // Emptied between the two blocks so that the G01 block's cycle code cannot influence the
    // second one.
    f.run.State.BlockCycleCode.clear();
    DecodeFanucMillBlock(f.c, "G00 G52 X0");
    // A motion code in the same block as G52 wins over the one from before: the G00 is what stays
    // in force.
    EXPECT_EQ(f.run.State.ModalMotionCode, "G00");
}

TEST(DecodeFanucMillBlock, DatumShiftsWithTheMachinesDatumOption) {
    FanucFixture f;
    f.run.Machine.Values.UseG54Datum = 1;
    f.run.State.WorkDatum = {100, 0, 0};
    f.run.State.BlockStartPoint = {130, 40, 0};
    // The tool is 30 from the datum in X (130 - 100) and is to read 10, so the shift is 20. In Y
    // it is 40 from the datum and is to read 0, so the shift is 40.
    DecodeFanucMillBlock(f.c, "G92 X10. Y0");
    // The tool stands where X10 Y0 now is.
    EXPECT_FLOAT_EQ(f.run.State.DatumShift.X, 20);
    EXPECT_FLOAT_EQ(f.run.State.DatumShift.Y, 40);
    EXPECT_EQ(f.run.State.ModalMotionCode, "G01");
    DecodeFanucMillBlock(f.c, "G54 G91 X5.");
    // With G91 the X word is added to the shift already there: 20 + 5 = 25.
    EXPECT_FLOAT_EQ(f.run.State.DatumShift.X, 25);

    // A separate fixture with the datum option not set, so neither the shift nor the work datum
    // from above carries over.
    FanucFixture without;
    DecodeFanucMillBlock(without.c, "G92 X10. Y0");
    EXPECT_FLOAT_EQ(without.run.State.DatumShift.X, 0);
    // Without the option the machine has no use for G92: no move either.
    EXPECT_FLOAT_EQ(without.run.State.ToolPosition.X, without.run.State.BlockStartPoint.X);
}

}  // namespace
}  // namespace trunovo::interpreter
