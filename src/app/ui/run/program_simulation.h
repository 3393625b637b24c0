#pragma once
// The simulation timer as the program runs it: the MachineTimer's tick,
// the interpreter it refills the queue from, and what it reaches of the
// windows. RESET and the end of a run come through here too, so that a run
// the timer ends and a run RESET ends go through the same FinishRun.
//
// The tool's drawing and the read-outs go to the display form; the views
// repaint from its record.
#include <functional>
#include <memory>

#include "app/panels/held_panel_display.h"
#include "app/run/interpreter_block_runners.h"
#include "app/run/simulation_timer.h"
#include "interpreter/reader/decoder_table.h"
#include "interpreter/reader/spindle_coolant.h"
#include "interpreter/state/interpreter_context.h"
#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_run_timers.h"
#include "interpreter/state/interpreter_state.h"
#include "interpreter/state/machine_displays.h"
#include "interpreter/state/run_control.h"
#include "motion/display/display_form.h"
#include "motion/pictures/drawing_import.h"
#include "motion/queue/motion_host.h"
#include "motion/queue/motion_steps.h"
#include "motion/queue/move_queue.h"
#include "panels/fanuc/model/fanuc_panels.h"
#include "panels/heidenhain/program/program_grid.h"
#include "platform/clock.h"
#include "platform/run_timers.h"
#include "services/run/app_state.h"
#include "services/run/run_reset.h"
#include "services/run/simulation_host.h"
#include "services/run/simulation_state.h"
#include "shared/machine/machine_type_context.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"
#include "shared/run/finish_run.h"
#include "shared/run/heidenhain_panel_state.h"
#include "shared/run/run_controls.h"
#include "shared/run/run_end_hooks.h"
#include "shared/run/run_state.h"
#include "shared/text/editor_lines.h"
#include "shared/text/number_text.h"
#include "shared/tooling/cycle_definition.h"

namespace trunovo::app {

using services::AppState;
using services::BlockRunners;
using services::ConsumerQueue;
using services::DwellPanel;
using services::MoveQueueReader;
using services::ResetButtonClick;
using services::ResetSender;
using services::SimulationControls;
using services::SimulationHost;
using services::SimulationState;

class MainWindow;
class ToolingParts;

struct ProgramSimulationParts {
    AppState& App;
    platform::RunTimers& Timers;
    interpreter::InterpreterRunTimers& RunTimers;
    shared::Messenger& Messenger;
    const shared::MessageTable& Messages;
    const shared::NumberStyle& Numbers;
    const shared::ControlSelection& Control;
    interpreter::InterpreterHost& Host;
    shared::MachineTypeState& Machine;
    interpreter::InterpreterState& State;
    shared::CycleDefinition& Cycle;
    shared::RunState& Run;
    shared::HeidenhainPanelState& Panel;
    shared::CycleStartKeys& Keys;
    shared::MainControls& Controls;
    motion::MoveQueue& Queue;
    motion::MotionSteps& Motion;
    // The tool's drawing and the read-outs.
    motion::DisplayForm& Display;
    const motion::BilletCulling& Culling;
    ToolingParts& Tooling;
    MainWindow& Window;
};

class ProgramSimulation final : public interpreter::RunControl, public shared::RunEndHooks {
public:
    explicit ProgramSimulation(const ProgramSimulationParts& parts);
    ~ProgramSimulation() override;
    ProgramSimulation(const ProgramSimulation&) = delete;
    ProgramSimulation& operator=(const ProgramSimulation&) = delete;

    // New Billet (the pull of a bar rebuilds the billet), and the tool's
    // profile rebuilt after a tool change.
    std::function<void()> OnNewBillet;
    std::function<void()> OnSetupToolProfile;
    // The job time's text changed; a run has ended (normally or by RESET).
    std::function<void(const std::string&)> OnJobTime;
    // An M code the run acted on, its number without the M.
    std::function<void(const std::string&)> OnMcode;
    std::function<void()> OnRunEnded;
    // The side-view timer's handler, which every tick runs once more while
    // the side view is shown.
    std::function<void()> OnSideViewTimer;
    // The program list shows a block: its line goes into the line-number
    // box beside Go To Line, so box and marker say the same.
    std::function<void(int)> OnListLineNumber;
    // The end of a run on the machine link puts the controller back to
    // feed per minute.
    std::function<void()> OnSendFeedPerMinute;
    // RESET on a linked machine stops the controller.
    std::function<void()> OnLinkStopClick;
    // The Fanuc panels' modal codes, shown anew at the end of a run.
    std::function<void()> OnShowModalCodes;
    // The end of a run in parameter mode redraws the graphics screen's plan.
    std::function<void()> OnPlanView;
    std::function<void()> OnPlanViewShaded;
    // The lathe's turning view, redrawn at the end of a tick and by the
    // post-processor.
    std::function<void()> OnRedrawTurningView;
    // What the spindle's start and stop draw; null for nothing.
    void UseViewHooks(interpreter::MachineViewHooks* hooks) { viewHooks_ = hooks != nullptr ? hooks : &noViews_; }
    // A cycle that cannot go on presses the run controls' Cycle Stop.
    std::function<void()> OnCycleStopClick;
    // The machine link's controller has taken the last command; without
    // the hook, always.
    std::function<bool()> OnLinkReady;
    // A run starts: the user's start lets the linked machine move again.
    std::function<void()> OnLinkRunStart;
    // A RESET of a run while the link is in the middle of an exchange or a
    // block: the link stops the machine at once and keeps the reset for
    // when it is done (true), or lets it run now (false).
    std::function<bool(std::function<void()> reset)> OnLinkStopBeforeReset;
    // The lesson editor is shown: the timer then decodes one block a tick,
    // and a wizard's run ends in EDIT.
    std::function<bool()> OnLessonEditorVisible;
    bool LessonEditorShown() const;

    SimulationControls& Controls() { return controls_; }
    SimulationState& State() { return state_; }
    DwellPanel& Panel() { return panel_; }
    SimulationTimer& Timer() { return *timer_; }
    // The queue as its consumers read it, and the interpreter's runners
    // that refill it; the machine link's driver consumes through them too.
    ConsumerQueue& Queue() { return reader_; }
    BlockRunners& Runners() { return runners_; }
    // The windows as the timer reaches them; the post-processor reaches
    // them the same way.
    SimulationHost& Host();
    // The MachineTimer whose ticks run the timer.
    platform::Timer& MachineTimer() { return p_.Timers.MachineTimer; }
    // The clock the end of a run waits on: the manual one with manual timers.
    platform::Clock& RunEndClock();
    interpreter::InterpreterContext& Interpreter() { return context_; }
    // The spindle and coolant keys as the run leaves them.
    const interpreter::SpindleCoolantDisplay& SpindleKeys() const { return spindleDisplay_; }
    // The text-command link's queue, which the spindle keys fill while it
    // is up and the link empties.
    std::vector<std::string>& CommsArray() { return spindleDisplay_.CommsArray; }

    // Cycle Start's start of a run at the current line, until the run
    // controls press it.
    void StartRun();

    // --- RunControl ---
    // What the run stopped on is on the panels before the box covers it.
    void ShowMessagePaused(const std::string& text) override {
        if (fanucPanels_ != nullptr) fanucPanels_->FlushRefresh();
        heldDisplay_.Flush();
        p_.Messenger.ShowMessagePaused(text);
    }
    // RESET: the run stops where it stands and ends through FinishRun. The
    // interpreters' RESET comes as the program's own.
    void ResetButtonClick(bool fromResetKey) override;
    void ResetButtonClick(ResetSender sender);
    void CycleStopClick() override {
        if (OnCycleStopClick) OnCycleStopClick();
    }
    bool ProgramRunning() const override { return p_.App.ProgramRunning; }
    void SetProgramRunning(bool running) override;
    // The main window's program list: shown or not, and its sizes.
    interpreter::PanelView Panels() const override;
    void ShowProgramList(const interpreter::ProgramListWindow& window) override;
    // The Heidenhain panel's program grid, which shows the program a run
    // switches to.
    void UseHeidenhainGrid(heidenhain::ProgramGrid* grid) { heidenhainGrid_ = grid; }
    const interpreter::HeidenhainGrid* HeidenhainProgramGrid() const override;
    void ClearEntryBuffer() override;
    // The Heidenhain panel's window: whether it is shown with its lamps,
    // its four line pairs, and its ISO page.
    std::function<void(interpreter::PanelView&)> OnHeidenhainPanelView;
    std::function<void(const interpreter::HeidenhainDisplay&)> OnShowHeidenhainDisplay;
    std::function<void(int)> OnShowIsoPage;
    // During a tick of the run only the last block shown reaches the
    // panel, once, as the tick ends.
    void ShowHeidenhainDisplay(const interpreter::HeidenhainDisplay& display) override {
        heldDisplay_.ShowHeidenhainDisplay(display);
    }
    void ShowIsoPage(int line) override { heldDisplay_.ShowIsoLine(line); }

    // --- the end of a run's neighbours ---
    void EmptyMoveQueue() override { p_.Queue.Clear(); }
    // The punch head's upper height as the interpreter last read it from
    // the settings.
    std::optional<float> PunchZ() const override { return p_.State.PunchZ.Upper; }
    void ShowNewMove(const shared::Point3& position) override { p_.Display.ShowNewMove(position); }
    void ShowNewMoveTurn(const shared::Point3& position) override { p_.Display.ShowNewMoveTurn(position); }
    void ShowFeedRate(float feed) override { p_.Display.ShowFeedRate(feed); }
    void CheckGraphicsChanged() override { p_.Display.Display.GraphicsChanged = true; }
    void RequestFullRedraw() override { p_.Display.Display.FullRedrawPending = true; }
    std::optional<shared::Point3> DisplayLastPoint() const override { return p_.Display.Display.ShownPosition; }
    void ShowCurrentLine(int line) override;
    void SetLastQueuedPosition(const shared::Point3& position) override { p_.Motion.SetLastQueuedPosition(position); }
    void ShowDwellPanel(const std::string& text) override;
    void HideDwellPanel() override;
    void ShowRunStatus(const std::string& text, int ms) override;
    // Hides the status a RESET left in the dwell panel once its time is up.
    platform::Timer& RunStatusTimer() { return statusTimer_; }
    void SendFeedPerMinute() override {
        if (OnSendFeedPerMinute) OnSendFeedPerMinute();
    }
    void ShowModalCodes() override {
        if (OnShowModalCodes) OnShowModalCodes();
    }
    // The design window's drawing that a drawing-import run's datum
    // shifts go into; nullptr: none.
    void UseInspection(motion::InspectionImport* inspection) { inspection_ = inspection; }
    // A run that imported its program into the design drawing repaints
    // the design window at its end.
    std::function<void()> OnDrawGeomButtonClick;
    void DrawGeomButtonClick() override {
        if (OnDrawGeomButtonClick) OnDrawGeomButtonClick();
    }
    // The Heidenhain graphics screen's whole contour plan and shaded plan.
    void PlanView() override {
        if (OnPlanView) OnPlanView();
    }
    void PlanViewShaded() override {
        if (OnPlanViewShaded) OnPlanViewShaded();
    }

    // The end of a lesson's run runs the EDIT key and leaves it down.
    std::function<void()> OnHoldEditKeyDown;
    void HoldEditKeyDown() override {
        if (OnHoldEditKeyDown) OnHoldEditKeyDown();
    }
    // A run that ended in a milling plan or side view shows the billet's
    // drag outline and its corner handle again (a view entered during the
    // run left them hidden).
    void ShowDragHandles() override {
        p_.Display.Display.DragBillet.Visible = true;
        p_.Display.Display.DragTopRect.Visible = true;
    }

    // --- the lesson player's hooks of a run ---
    std::function<void(const std::string&)> OnLessonViewCommand;
    std::function<bool(const std::string&)> OnCommentViewCommand;
    void ExecuteLessonViewCommand(const std::string& line) override {
        if (OnLessonViewCommand) OnLessonViewCommand(line);
    }
    bool ExecuteCommentViewCommand(const std::string& line) override {
        return OnCommentViewCommand && OnCommentViewCommand(line);
    }

    // The end of the run, as the timer and RESET end it. A RESET's end
    // shows the run's status without waiting for it.
    void FinishRun(bool byReset = false);
    void StopAllControlPanels(int line);

    // The spindle and coolant as the run's M codes and the main window's
    // M field switch them.
    void ApplySpindleOn();
    void ApplySpindleStop();
    void ApplyCoolantOn();
    void ApplyCoolantOff();

    // --- the Fanuc panels' program pages ---
    // The panels, built after the simulation; null for none.
    void UseFanucPanels(fanuc::FanucPanels* panels) { fanucPanels_ = panels; }
    void ShowProgramPage(shared::RunPanel panel, int block) override;
    void PlaceEditCursor(shared::RunPanel panel, int block) override;
    void ShowBlockNumber(shared::RunPanel panel, int block) override;
    std::optional<std::vector<std::string>> ReadProgramFile(const std::string& path) override {
        return interpreter::ReadProgramFileLines(path);
    }
    // The panel on screen takes the program a run switches to: the Fanuc
    // panel's list or the Heidenhain panel's grid.
    void LoadProgramIntoPanel(const std::string& path, const std::vector<std::string>& lines) override;
    void ResetProgramCursor(shared::RunPanel panel) override;
    // A panel's PROGRAM STOP, which a stopped run presses again; the panel
    // keys are built after the simulation.
    std::function<void(shared::RunPanel)> OnProgStopClick;
    void ProgStopClick(shared::RunPanel panel) override {
        if (OnProgStopClick) OnProgStopClick(panel);
    }

private:
    class WindowHost;
    class ResetSteps;

    // The window switches the end of a run reads.
    shared::RunEndSwitches EndSwitches() const;
    void RunStatusTimerTimer();

    shared::EditorLines& Editor();
    interpreter::SpindleCoolantParts SpindleParts();
    shared::RunEndContext EndContext();
    void ShowPanel();

    ProgramSimulationParts p_;
    platform::SystemClock clock_;
    // The end of a run shows its status for a second or two (FinishRun).
    // With manual timers that wait is on a manual clock, as the links'
    // waits are: a test drives the run and must not sleep through it; the
    // events posted meanwhile are still handled.
    platform::ManualClock manualEndClock_;
    platform::Timer statusTimer_;
    interpreter::DecoderTable decoders_ = interpreter::BuiltInDecoders();
    SimulationControls controls_;
    SimulationState state_;
    DwellPanel panel_;
    interpreter::SpindleCoolantDisplay spindleDisplay_;
    interpreter::MachineViewHooks noViews_;
    interpreter::MachineViewHooks* viewHooks_ = &noViews_;
    motion::InspectionImport* inspection_ = nullptr;
    interpreter::InterpreterContext context_;
    MoveQueueReader reader_;
    InterpreterBlockRunners runners_;
    std::unique_ptr<WindowHost> host_;
    std::unique_ptr<SimulationTimer> timer_;
    fanuc::FanucPanels* fanucPanels_ = nullptr;
    HeldPanelDisplay heldDisplay_;
    heidenhain::ProgramGrid* heidenhainGrid_ = nullptr;
};

}  // namespace trunovo::app
