// The machine mode and its buttons: what each mode holds down and shows,
// the run timers it stops or starts, the refusals while a program runs and
// in the Heidenhain parameter mode, and the step buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/run/run_control_fixture.h"
#include "services/run/machine_mode.h"

namespace trunovo::services {
namespace {

using app::testing::RunControlFixture;

// Applies each mode to a new fixture and checks everything that the mode sets. Only AUTO clears
// single block and only SINGLE sets it; the other modes keep the value they find, as the before
// and after columns show.
TEST(ApplyMachineMode, EachModeHoldsItsButtonAndSetsItsHintsAndSingleBlock) {
    struct Case {
        int mode;
        ModeButton down;  // None: the mode group stays as it was
        StepButton step;
        bool calculator;
        int topHint, downHint;  // 0: the hints are not set
        bool singleBlockBefore, singleBlockAfter;
        bool timersStarted;
    };
    const Case cases[] = {
        {kModeEdit, ModeButton::EditButton, StepButton::AutoStep, true, 610, 669, true, true, false},
        {kModeManual, ModeButton::None, StepButton::AutoStep, false, 0, 0, true, true, false},
        {kModeAuto, ModeButton::AutoButton, StepButton::AutoStep, false, 199, 200, true, false, false},
        {kModeSingle, ModeButton::None, StepButton::SingleStepButton, false, 0, 0, false, true, true},
        {kModeJog, ModeButton::JogButton, StepButton::AutoStep, false, 0, 0, true, true, false},
        {kModeHome, ModeButton::HomeButton, StepButton::AutoStep, false, 0, 0, false, false, false},
        {kModeDatum, ModeButton::DatumButton, StepButton::AutoStep, false, 0, 0, false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        RunControlFixture f;
        f.app.MachineMode = k.mode;
        // The calculator starts in the opposite state to the expected one, so a mode that left it
        // alone would fail.
        f.app.Layout.Panels.CalcFormPanel.Visible = !k.calculator;
        f.controls.SingleBlock = k.singleBlockBefore;
        ApplyMachineMode(f.context);

        EXPECT_EQ(f.buttons.ModeDown, k.down);
        EXPECT_EQ(f.buttons.StepDown, k.step);
        EXPECT_EQ(f.app.Layout.Panels.CalcFormPanel.Visible, k.calculator);
        // A hint number of 0 stands for a text that is still empty, as the fixture starts it.
        EXPECT_EQ(f.buttons.TopLineHint, k.topHint ? f.Message(k.topHint) : "");
        EXPECT_EQ(f.buttons.DownArrowHint, k.downHint ? f.Message(k.downHint) : "");
        EXPECT_EQ(f.controls.SingleBlock, k.singleBlockAfter);
        // The timers always stop first; only SINGLE starts them again.
        ASSERT_FALSE(f.out.Calls.empty());
        EXPECT_EQ(f.out.Calls.front(), "StopRunTimers");
        EXPECT_EQ(f.out.Has("StartRunTimers"), k.timersStarted);
        // No mode shows a message here, as the parameter mode is off.
        EXPECT_TRUE(f.runControl.Shown.empty());
    }
}

TEST(ApplyMachineMode, TheParameterModeRefusesWithMessage128AndChangesNothing) {
    RunControlFixture f;
    f.host.Switches().ParameterMode = true;
    f.app.MachineMode = kModeAuto;
    // AUTO would clear this flag, so finding it still set afterwards proves that the refusal
    // changed nothing.
    f.controls.SingleBlock = true;
    ApplyMachineMode(f.context);
    EXPECT_EQ(f.runControl.Shown, std::vector<std::string>{f.Message(128)});
    EXPECT_TRUE(f.out.Calls.empty());
    EXPECT_EQ(f.buttons.ModeDown, ModeButton::None);
    EXPECT_TRUE(f.controls.SingleBlock);
}

// Rapid or feed is passed on with the link on or off, but a rate follows only with the link on:
// the fast traverse rate for rapid, the feed rate otherwise. The timers stop before either.
TEST(ApplyMachineMode, ManualTellsTheLinkRapidOrFeed) {
    struct Case {
        bool rapid, link;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {false, false, {"StopRunTimers", "FastTraverse off"}},
        {true, false, {"StopRunTimers", "FastTraverse on"}},
        {true, true, {"StopRunTimers", "FastTraverse on", "SendFastTraverseRate"}},
        {false, true, {"StopRunTimers", "FastTraverse off", "SendFeedRate"}},
    };
    for (const Case& k : cases) {
        RunControlFixture f;
        f.app.MachineMode = kModeManual;
        f.state.RapidMove = k.rapid;
        f.host.Switches().MachineLink = k.link;
        ApplyMachineMode(f.context);
        EXPECT_EQ(f.out.Calls, k.calls) << k.rapid << k.link;
    }
}

TEST(ModeButtons, WhileARunRunsOnlyAutoIsAllowedAndTheGroupComesBack) {
    // Every mode button except AUTO. Each is tried from both AUTO and SINGLE, the two modes a run
    // can be started in.
    const ModeButton refused[] = {ModeButton::EditButton, ModeButton::ManualButton, ModeButton::RapidButton,
                                  ModeButton::JogButton,  ModeButton::HomeButton,   ModeButton::DatumButton};
    for (ModeButton pressed : refused) {
        for (int modeBefore : {kModeAuto, kModeSingle}) {
            SCOPED_TRACE(std::string(ModeButtonName(pressed)) + " in mode " + std::to_string(modeBefore));
            RunControlFixture f;
            f.runControl.Running = true;
            f.app.MachineMode = modeBefore;
            // Starting from 0 lets the RAPID button show that it was refused, since it would
            // otherwise leave 1 here.
            f.state.RapidMove = 0;
            ModeButtonClick(f.context, pressed);

            EXPECT_EQ(f.runControl.Shown, std::vector<std::string>{f.Message(160)});
            EXPECT_EQ(f.app.MachineMode, modeBefore);
            EXPECT_EQ(f.state.RapidMove, 0);
            EXPECT_TRUE(f.out.Calls.empty());
            // The pressed key must not stay down, so the refusal sets both groups from the mode
            // still in force. In AUTO that is the AUTO button with the automatic step; in SINGLE
            // no mode button is down and the single step button is.
            if (modeBefore == kModeAuto) {
                EXPECT_EQ(f.buttons.ModeDown, ModeButton::AutoButton);
                EXPECT_EQ(f.buttons.StepDown, StepButton::AutoStep);
            } else {
                EXPECT_EQ(f.buttons.ModeDown, ModeButton::None);
                EXPECT_EQ(f.buttons.StepDown, StepButton::SingleStepButton);
            }
        }
    }

    // AUTO during the run holds it: the run timers stop.
    RunControlFixture f;
    f.runControl.Running = true;
    f.app.MachineMode = kModeSingle;
    AutoButtonClick(f.context);
    // AUTO is not refused during a run: no message appears, and the mode changes from SINGLE.
    EXPECT_TRUE(f.runControl.Shown.empty());
    EXPECT_EQ(f.app.MachineMode, kModeAuto);
    EXPECT_EQ(f.buttons.ModeDown, ModeButton::AutoButton);
    EXPECT_TRUE(f.out.Has("StopRunTimers"));
}

TEST(ModeButtons, EachButtonSetsItsModeAndTellsTheLinkItsControlMode) {
    struct Case {
        ModeButton pressed;
        int mode;
        ModeButton down;
        int linkMode;
        int rapidMove;
    };
    // MANUAL and RAPID share one machine mode and differ only in the button held down and in
    // RapidMove. The link is told 2 for AUTO, 0 for HOME and 1 for the rest.
    const Case cases[] = {
        {ModeButton::EditButton, kModeEdit, ModeButton::EditButton, 1, 1},
        {ModeButton::AutoButton, kModeAuto, ModeButton::AutoButton, 2, 1},
        {ModeButton::ManualButton, kModeManual, ModeButton::ManualButton, 1, 0},
        {ModeButton::RapidButton, kModeManual, ModeButton::RapidButton, 1, 1},
        {ModeButton::JogButton, kModeJog, ModeButton::JogButton, 1, 1},
        {ModeButton::HomeButton, kModeHome, ModeButton::HomeButton, 0, 1},
        {ModeButton::DatumButton, kModeDatum, ModeButton::DatumButton, 1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(ModeButtonName(k.pressed));
        RunControlFixture f;
        f.app.MachineMode = kModeJog;
        // Starting from 1 shows that MANUAL is the one button that clears RapidMove.
        f.state.RapidMove = 1;
        ModeButtonClick(f.context, k.pressed);
        EXPECT_EQ(f.app.MachineMode, k.mode);
        EXPECT_EQ(f.buttons.ModeDown, k.down);
        EXPECT_EQ(f.state.RapidMove, k.rapidMove);
        ASSERT_FALSE(f.out.Calls.empty());
        // The control mode must be the last call, after the timers and the display have been dealt
        // with.
        EXPECT_EQ(f.out.Calls.back(), "SendControlMode " + std::to_string(k.linkMode));
        EXPECT_TRUE(f.runControl.Shown.empty());
    }
}

TEST(ModeButtons, AutoFromBelowTheLastBlockMarksTheTopOfTheProgram) {
    // After typing, the caret (and with it the current line) stands below
    // the last block; a run from there would run nothing.
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int current;
        int shown;
    };
    // What counts is the last line holding text, not the number of lines. With "M30" at index 1
    // and two blank lines after it, a current line of 2 is already too far and goes to 0, though
    // the list has four entries.
    const Case cases[] = {
        {"on a block", {"G00 X0", "G01 X5", "M30"}, 1, 1},
        {"on the last block", {"G00 X0", "G01 X5", "M30"}, 2, 2},
        {"one below the last block", {"G00 X0", "G01 X5", "M30"}, 3, 0},
        {"on blank lines after the program", {"G00 X0", "M30", "", "  "}, 2, 0},
        {"far past the end", {"G00 X0", "M30"}, 400, 0},
        {"an empty program", {}, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunControlFixture f;
        f.run.ProgramLines = c.lines;
        f.state.CurrentLine = c.current;
        AutoButtonClick(f.context);
        EXPECT_EQ(f.state.CurrentLine, c.shown);
        // The line is marked in the list even when it did not change, so the list and CurrentLine
        // agree after each press.
        EXPECT_NE(std::find(f.out.Calls.begin(), f.out.Calls.end(), "ShowCurrentLine " + std::to_string(c.shown)),
                  f.out.Calls.end());
    }
}

TEST(ModeButtons, AutoShowsTheProgramAsAListAtTheCurrentLine) {
    RunControlFixture f;
    f.out.LineCount = 12;
    f.run.ProgramLines.assign(12, "G01 X1");
    f.state.CurrentLine = 4;
    AutoButtonClick(f.context);
    // The index is counted from zero, so twelve editor lines give 11.
    EXPECT_EQ(f.state.LastLineIndex, 11);
    // The timers stop before the display changes, and the line is marked only once the list is up.
    // The link hears of the new mode last.
    const std::vector<std::string> calls = {"StopRunTimers",    "ShowEditorAsList", "ShowList",
                                            "ShowCurrentLine 4", "SendControlMode 2"};
    EXPECT_EQ(f.out.Calls, calls);
}

// In EDIT the editor is shown and its selection cleared before the timers stop, unlike AUTO, which
// stops the timers first.
TEST(ModeButtons, EditShowsTheEditorAndDoesNothingWithoutAConfiguration) {
    RunControlFixture f;
    f.app.MachineMode = kModeAuto;
    EditButtonClick(f.context);
    const std::vector<std::string> calls = {"ShowEditor", "ClearEditorSelection", "StopRunTimers",
                                            "SendControlMode 1"};
    EXPECT_EQ(f.out.Calls, calls);
    EXPECT_EQ(f.app.MachineMode, kModeEdit);

    // Start-up is closing the program: not even the refusal shows.
    RunControlFixture closing;
    closing.app.ConfigFileMissing = true;
    closing.app.MachineMode = kModeAuto;
    // A running program would normally bring up the refusal message. Setting it here shows that
    // the missing configuration is checked before that.
    closing.runControl.Running = true;
    EditButtonClick(closing.context);
    EXPECT_EQ(closing.app.MachineMode, kModeAuto);
    EXPECT_TRUE(closing.out.Calls.empty());
    EXPECT_TRUE(closing.runControl.Shown.empty());
}

// Each step button sets both flags, so single block and step by step are never on together, and
// AutoStep turns both off.
TEST(StepButtons, SingleStepSetsSingleBlockAndStepByStepIsWhatTheTimerReads) {
    struct Case {
        StepButton pressed;
        bool singleBlock, stepByStep;
    };
    const Case cases[] = {
        {StepButton::AutoStep, false, false},
        {StepButton::SingleStepButton, true, false},
        {StepButton::StepByStep, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(StepButtonName(k.pressed));
        RunControlFixture f;
        // Both flags start inverted, so a button that set only one of them would fail.
        f.controls.SingleBlock = !k.singleBlock;
        f.controls.StepByStep = !k.stepByStep;
        StepButtonClick(f.context, k.pressed);
        EXPECT_EQ(f.buttons.StepDown, k.pressed);
        EXPECT_EQ(f.controls.SingleBlock, k.singleBlock);
        EXPECT_EQ(f.controls.StepByStep, k.stepByStep);
    }
}

// "1" or "S" pressed while lit goes back to the automatic run, as "A" does;
// "A" pressed again stays.
TEST(StepButtons, TheLitButtonPressedAgainReturnsToTheAutomaticRun) {
    // The first click lights the button and the second returns to AutoStep. For AutoStep itself
    // the two are the same, so it simply stays down.
    for (const StepButton button : {StepButton::AutoStep, StepButton::SingleStepButton, StepButton::StepByStep}) {
        SCOPED_TRACE(StepButtonName(button));
        RunControlFixture f;
        StepButtonClick(f.context, button);
        StepButtonClick(f.context, button);
        EXPECT_EQ(f.buttons.StepDown, StepButton::AutoStep);
        EXPECT_FALSE(f.controls.SingleBlock);
        EXPECT_FALSE(f.controls.StepByStep);
    }
}

}  // namespace
}  // namespace trunovo::services
