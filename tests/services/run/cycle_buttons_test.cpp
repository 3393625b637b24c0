// The cycle buttons and RESET: where Cycle Start goes, Pause and Resume
// only while a run runs, RESET idle and mid-run, and a whole run through
// the headless run driven by the buttons.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/run/run_control_fixture.h"
#include "app/run/run_end_switches.h"
#include "interpreter/driver/headless_run.h"
#include "interpreter/state/reset_interpreter.h"
#include "panels/fanuc/action_doubles.h"
#include "panels/fanuc/machine/machine_action_service.h"
#include "services/run/cycle_buttons.h"
#include "services/run/run_reset.h"
#include "shared/machine/machine_settings.h"
#include "shared/run/finish_run.h"

namespace trunovo::services {

using app::RunEndSwitchesOf;
namespace {

using app::testing::RunControlFixture;

// The main window's Cycle Start picks between two actions. Only a shown 0M panel together with a
// running program selects the panel's own start; either one alone falls back to the program-wide
// start. Clicks through f.context are recorded in f.actions and not carried out, while f.live,
// used further down, carries them out and leaves its traces in f.out.
TEST(CycleButtons, CycleStartGoesToThe0MPanelOnlyWhileItRunsAProgramBesideTheWindow) {
    struct Case {
        bool panelShown, running;
        const char* expected;
    };
    // Otherwise the program-wide start, told that the main window's key
    // pressed it.
    const Case cases[] = {
        {true, true, "CycleStart 0M"},
        {true, false, "ProgramCycleStart main"},
        {false, true, "ProgramCycleStart main"},
        {false, false, "ProgramCycleStart main"},
    };
    // A new fixture per row limits Calls to that row's click, so comparing the whole list also
    // catches a second start.
    for (const Case& k : cases) {
        RunControlFixture f;
        f.host.Switches().ShowMdiPanel1 = k.panelShown;
        f.runControl.Running = k.running;
        GoClick(f.context);
        EXPECT_EQ(f.actions.Calls, std::vector<std::string>{k.expected}) << k.panelShown << k.running;
    }
}

// Both keys are first clicked with nothing running, where they must leave the timers, the link and
// the buttons alone. The same fixture is then switched to a running program with the link on.
TEST(CycleButtons, PauseAndResumeActOnlyOnARunningProgram) {
    RunControlFixture f;
    PauseButtonClick(f.context);
    StartbuttonClick(f.context);
    EXPECT_TRUE(f.out.Calls.empty());
    EXPECT_TRUE(f.buttons.GoEnabled);
    EXPECT_FALSE(f.buttons.StartButtonShown);

    f.runControl.Running = true;
    f.host.Switches().MachineLink = true;
    PauseButtonClick(f.context);
    EXPECT_FALSE(f.buttons.GoEnabled);
    EXPECT_TRUE(f.buttons.StartButtonShown);
    // The link hears of the pause before the run timers stop, and Resume keeps the same order when
    // it starts them.
    EXPECT_EQ(f.out.Calls, (std::vector<std::string>{"LinkPauseClick", "StopRunTimers"}));
    StartbuttonClick(f.context);
    EXPECT_TRUE(f.buttons.GoEnabled);
    EXPECT_FALSE(f.buttons.StartButtonShown);
    // Calls is not cleared between the clicks, so the list holds the pause's two calls followed by
    // the resume's two.
    EXPECT_EQ(f.out.Calls,
              (std::vector<std::string>{"LinkPauseClick", "StopRunTimers", "LinkStartClick", "StartRunTimers"}));
}

// A hold that comes from the machine makes the same two calls and button changes as
// PauseButtonClick and sets PauseDown on top of them. Without a running program it neither presses
// the key nor makes a call.
TEST(CycleButtons, TheMachineHoldsARunWithPauseShownPressedUntilItGoesOnOrStops) {
    RunControlFixture idle;
    PauseButtonHeldByMachine(idle.context);
    EXPECT_FALSE(idle.buttons.PauseDown);
    EXPECT_TRUE(idle.out.Calls.empty());

    // Resume and Cycle Stop each let the key up again.
    const std::function<void(RunControlContext&)> releases[] = {StartbuttonClick, StopClick};
    // Both handlers take just the context, so one loop can try each of them on its own freshly
    // held run.
    for (const auto& release : releases) {
        RunControlFixture f;
        f.runControl.Running = true;
        f.host.Switches().MachineLink = true;
        PauseButtonHeldByMachine(f.context);
        EXPECT_TRUE(f.buttons.PauseDown);
        EXPECT_TRUE(f.buttons.StartButtonShown);
        EXPECT_FALSE(f.buttons.GoEnabled);
        EXPECT_EQ(f.out.Calls, (std::vector<std::string>{"LinkPauseClick", "StopRunTimers"}));
        release(f.context);
        EXPECT_FALSE(f.buttons.PauseDown);
        EXPECT_FALSE(f.buttons.StartButtonShown);
    }
}

TEST(CycleButtons, CycleStopShowsPauseAgainAndCancelsThroughThePendant) {
    RunControlFixture f;
    // The paused look is set by hand here, which shows that StopClick restores the buttons without
    // a PauseButtonClick before it.
    f.buttons.GoEnabled = false;
    f.buttons.StartButtonShown = true;
    StopClick(f.context);
    EXPECT_TRUE(f.buttons.GoEnabled);
    EXPECT_FALSE(f.buttons.StartButtonShown);
    EXPECT_EQ(f.actions.Calls, std::vector<std::string>{"CancelCycle"});

    // The pendant's Cancel Cycle is a RESET that is not the RESET button's.
    StopClick(f.live);
    // Carried out for real, the cancel arrives as a reset whose sender is noted as "other". The
    // list has a single entry because the first StopClick, through f.context, was only recorded as
    // an action and never reached f.out.
    EXPECT_EQ(f.out.Calls, std::vector<std::string>{"Reset other"});
    ResetButtonClick(f.live);
    EXPECT_EQ(f.out.Calls.back(), "Reset button");
}

// Moving over Cycle Start opens the step panel and sets the help context; moving over Cycle Stop
// closes the panel again.
TEST(CycleButtons, PassingOverCycleStartShowsTheStepButtons) {
    RunControlFixture f;
    GoMouseMove(f.context);
    EXPECT_TRUE(f.app.Layout.Panels.StepByStepPanel.Visible);
    EXPECT_EQ(f.buttons.HelpContext, 10019);
    StopMouseMove(f.context);
    EXPECT_FALSE(f.app.Layout.Panels.StepByStepPanel.Visible);
}

// One fixture goes through three starts in turn: refused in EDIT, begun in AUTO, and continued
// after a program stop. Each part builds on the state the one before it left.
TEST(CycleStartService, RefusesOutsideAutoAndSingleAndStartsOrContinuesTheRun) {
    RunControlFixture f;
    f.app.MachineMode = kModeEdit;
    GoClick(f.live);
    EXPECT_EQ(f.around.PlainMessages, std::vector<std::string>{f.Message(fanuc::kMsgCycleStartWrongMode)});
    // The dwell panel is hidden even when the start is refused, but no list is shown and no timer
    // starts.
    EXPECT_EQ(f.out.Calls, std::vector<std::string>{"HideDwellPanel"});

    f.out.Calls.clear();
    f.app.MachineMode = kModeAuto;
    f.run.ProgramLines = {"G00 X0", "G01 X1", "G01 X2", "M30"};
    f.state.CurrentLine = 2;
    GoClick(f.live);
    EXPECT_EQ(f.out.Calls, (std::vector<std::string>{"HideDwellPanel", "ShowList", "ShowEditorAsList",
                                                     "ShowCurrentLine 2", "StartRunTimers"}));
    EXPECT_TRUE(f.runControl.Running);
    // While the run goes on, Cycle Start is off on both panels and Cancel Cycle is on at the
    // pendant.
    EXPECT_FALSE(f.keys[shared::RunPanel::Pendant].CycleStart);
    EXPECT_TRUE(f.keys[shared::RunPanel::Pendant].CancelCycle);
    EXPECT_FALSE(f.keys[shared::RunPanel::Fanuc0M].CycleStart);

    // A run held at a program stop goes on from where it stands.
    f.out.Calls.clear();
    // Running is still true from the start above, so clearing CycleActive alone makes the program
    // stop. Cycle Start then only restarts the timers; showing the list or marking a line again
    // would mean that a new run had begun.
    f.run.CycleActive = false;
    GoClick(f.live);
    EXPECT_EQ(f.out.Calls, (std::vector<std::string>{"HideDwellPanel", "StartRunTimers"}));
    EXPECT_TRUE(f.run.CycleActive);
}

// RESET on the headless run's records: the real interpreter reset and end
// of run.
class HeadlessReset final : public ResetTarget {
public:
    explicit HeadlessReset(interpreter::HeadlessRun& run) : run_(run) {}
    // Counts the selections of the editor's first line. The tests use it to tell an idle RESET,
    // which makes one, from a RESET mid-run, which makes none.
    int Selections = 0;

    bool ProgramRunning() const override { return run_.ProgramRunning(); }
    void ShowCurrentLine(int line) override { run_.ShowCurrentLine(line); }
    void SelectFirstEditorLine() override { ++Selections; }
    void StopRunTimers() override { run_.RunTimers.StopRunTimers(); }
    // The headless run keeps no job time.
    void KeepJobFrom(std::optional<int> /*line*/) override {}
    void ResetInterpreter() override { interpreter::ResetInterpreter(run_.Context); }
    void FinishRun() override {
        // The values are matched to the fields of RunEndContext by position, so their order
        // matters. The headless run fills several roles here: its State is given twice, and the
        // run itself comes last.
        shared::RunEndContext end{run_.State,    run_.Run,       run_.Editor, run_.Control, run_.Controls,
                                  run_.Keys,     run_.State,     run_.RunTimers, run_.Clock, run_};
        shared::FinishRun(end, RunEndSwitchesOf(run_.Host));
    }

private:
    interpreter::HeadlessRun& run_;
};

// The buttons' calls carried out on the headless run.
class HeadlessNeighbours final : public RunControlNeighbours {
public:
    // The reset target is bound to the same run as the button calls, so a RESET acts on the
    // records that the other calls changed.
    explicit HeadlessNeighbours(interpreter::HeadlessRun& run) : run_(run), reset_(run) {}

    void StartRunTimers() override { run_.RunTimers.StartRunTimers(); }
    void StopRunTimers() override { run_.RunTimers.StopRunTimers(); }
    void ResetButtonClick(ResetSender sender) override {
        // The services:: prefix is required, because inside this class the plain name finds the
        // member function itself and hides the free one.
        services::ResetButtonClick(reset_, run_.State, run_.Messages, sender);
    }
    void EmptyMoveQueue() override { run_.Queue.Clear(); }
    int EditorLineCount() const override { return run_.Editor.LineCount(); }
    // This is how a loaded program gets to the run: Cycle Start shows the editor as a list, and
    // that hands the editor's lines to ProgramLines.
    void ShowEditorAsList() override { run_.Run.ProgramLines = run_.Editor.Lines(); }
    void ShowEditor(bool) override {}
    void ShowCurrentLine(int line) override { run_.ShowCurrentLine(line); }
    // The headless run has no panel windows.
    bool HeidenhainPanelVisible() const override { return false; }
    // The cycle buttons make no jog.
    void JogToPosition(const shared::Point3&) override {}
    void SendJogMove(int, float) override {}

    // Gives the tests access to the Selections count.
    HeadlessReset& Reset() { return reset_; }

private:
    interpreter::HeadlessRun& run_;
    HeadlessReset reset_;
};

// Joins the real button handlers, the machine action service and a headless run, so that a click
// has its full effect without a window. Members are initialised in the order they are declared,
// and later ones are built from earlier ones, so the run must stay first and the context last.
struct HeadlessButtons {
    static std::unique_ptr<interpreter::HeadlessRun> MakeRun() {
        interpreter::HeadlessRunOptions options;
        options.DataFolder = TRUNOVO_DATA;
        return std::make_unique<interpreter::HeadlessRun>(options);
    }

    HeadlessButtons() {
        shared::ApplyTravelValues(run->Machine.Settings, run->Machine.Values);
        run->LoadProgram({"G01 X50. Y0. Z0. F300.", "G01 Y40.", "G01 X0.", "M30"});
        // Cycle Start refuses outside AUTO and SINGLE, so every test begins in AUTO.
        app.MachineMode = kModeAuto;
        // The service and the context need each other: the context is built with the service, and
        // the service gets the context only here, once both exist.
        service.Attach(context);
    }

    // Ticks while a consumer runs, at most n.
    int Ticks(int n) {
        // A tick that finds no consumer running ends the loop uncounted. A result below n
        // therefore means that the run's timers have stopped; after a pause, Ticks(10) gives 0.
        int ran = 0;
        while (ran < n && run->Tick()) ++ran;
        return ran;
    }

    std::unique_ptr<interpreter::HeadlessRun> run = MakeRun();
    AppState app;
    RunButtons buttons;
    shared::JogRequest jog;
    platform::Timer jogTimer{"JogTimer", 20, platform::TimerMode::Manual};
    std::unique_ptr<HeadlessNeighbours> neighbours = std::make_unique<HeadlessNeighbours>(*run);
    fanuc::testing::RecordingLink link;
    fanuc::testing::RecordingSurroundings around;
    fanuc::MachineActionService service{{run->Context, run->Machine.Settings, run->Controls, link, around}};
    RunControlContext context{app,          buttons,       run->SimControls, run->Sim,  run->State,
                              run->Run,     jog,           run->Keys,        run->Host, *run,
                              run->Messages, run->Numbers, jogTimer,         *neighbours, service};
};

TEST(ResetButton, IdleItRewindsTheProgramToItsFirstLine) {
    HeadlessButtons h;
    h.run->State.CurrentLine = 3;
    ResetButtonClick(h.context);
    EXPECT_EQ(h.run->State.CurrentLine, 0);
    EXPECT_EQ(h.neighbours->Reset().Selections, 1);
    EXPECT_FALSE(h.run->ProgramRunning());
    EXPECT_TRUE(h.run->State.RunStatusText.empty());
}

TEST(ResetButton, MidRunTheButtonEndsTheRunWithItsStatusTextAndThePendantWithout) {
    for (const bool button : {true, false}) {
        SCOPED_TRACE(button ? "RESET button" : "pendant");
        HeadlessButtons h;
        // One step a tick: the first block's steps wait in the queue.
        h.run->SimControls.FeedOverride = 1;
        GoClick(h.context);
        ASSERT_TRUE(h.run->ProgramRunning());
        ASSERT_EQ(h.Ticks(5), 5);
        // The queue must hold steps at this point, otherwise the zero count after the RESET would
        // prove nothing.
        ASSERT_GT(h.run->Queue.Count(), 0u);

        if (button)
            ResetButtonClick(h.context);
        else
            StopClick(h.context);
        EXPECT_FALSE(h.run->ProgramRunning());
        EXPECT_EQ(h.run->Queue.Count(), 0u);
        EXPECT_FALSE(h.run->Run.CycleActive);
        EXPECT_FALSE(h.run->Timers.AnyEnabled());
        EXPECT_EQ(h.run->State.StopAllQueued, 1);
        // Both ways of ending the run clean up alike. Only the RESET button leaves its message,
        // since the pendant's cancel arrives with the other sender.
        EXPECT_EQ(h.run->State.RunStatusText, button ? h.run->Messages.Text(kMsgProgramReset) : "");
        EXPECT_TRUE(h.run->Keys[shared::RunPanel::Pendant].CycleStart);
        // The first line is selected only by an idle RESET, not by one that ends a run.
        EXPECT_EQ(h.neighbours->Reset().Selections, 0);
    }
}

TEST(HeadlessRunButtons, StartPauseResumeAndResetMidRun) {
    HeadlessButtons h;
    interpreter::HeadlessRun& run = *h.run;

    GoClick(h.context);
    ASSERT_TRUE(run.ProgramRunning());
    EXPECT_TRUE(run.Timers.MachineTimer.Enabled());
    EXPECT_EQ(run.Run.ProgramLines.size(), 4u);
    ASSERT_EQ(h.Ticks(5), 5);
    // The output size at the pause is the yardstick: it must stay the same while paused and grow
    // after Resume.
    const std::size_t drawnAtPause = run.Output.size();
    EXPECT_GT(drawnAtPause, 0u);

    PauseButtonClick(h.context);
    EXPECT_FALSE(run.Timers.AnyEnabled());
    EXPECT_TRUE(h.buttons.StartButtonShown);
    EXPECT_FALSE(h.buttons.GoEnabled);
    // Pause stops the timers but does not end the run: no tick finds work, nothing more is drawn,
    // and ProgramRunning stays true.
    EXPECT_EQ(h.Ticks(10), 0);
    EXPECT_EQ(run.Output.size(), drawnAtPause);
    EXPECT_TRUE(run.ProgramRunning());

    StartbuttonClick(h.context);
    EXPECT_TRUE(run.Timers.MachineTimer.Enabled());
    EXPECT_FALSE(h.buttons.StartButtonShown);
    EXPECT_TRUE(h.buttons.GoEnabled);
    ASSERT_EQ(h.Ticks(5), 5);
    EXPECT_GT(run.Output.size(), drawnAtPause);
    ASSERT_TRUE(run.ProgramRunning());

    ResetButtonClick(h.context);
    EXPECT_FALSE(run.ProgramRunning());
    EXPECT_EQ(run.Queue.Count(), 0u);
    EXPECT_EQ(run.State.RunStatusText, run.Messages.Text(kMsgProgramReset));
    EXPECT_EQ(h.Ticks(10), 0);
}

TEST(HeadlessRunButtons, AnEmptyProgramStartsAndIsResetCleanly) {
    HeadlessButtons h;
    h.run->LoadProgram({});
    GoClick(h.context);
    // The tick count is left unchecked, because the test asks only for the state after RESET,
    // whether or not the run has ended by then.
    h.Ticks(200);
    ResetButtonClick(h.context);
    EXPECT_FALSE(h.run->ProgramRunning());
    EXPECT_FALSE(h.run->Timers.AnyEnabled());
    EXPECT_EQ(h.run->Queue.Count(), 0u);
}

}  // namespace
}  // namespace trunovo::services
