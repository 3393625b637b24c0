/*
 * Runs a program's simulation and brings it to an end. The MachineTimer's callback ticks the
 * SimulationTimer built here, which works on the shared queue, interpreter state and editor and
 * reaches the windows through WindowHost. Starting and resetting work on the one context_ built in
 * the constructor, while ending a run or stopping the panels builds a fresh context for each call.
 * A reset during a run leads through FinishRun; without a run it is just a rewind.
 */
#include "app/ui/program_simulation.h"

#include <QDebug>

#include "app/program_run_start.h"
#include "app/run_end_switches.h"
#include "app/ui/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/tooling_parts.h"
#include "interpreter/current_line_display.h"
#include "interpreter/reset_interpreter.h"
#include "interpreter/spindle_coolant.h"
#include "platform/ui/qt_message_boxes.h"
#include "shared/tool_pictures.h"

namespace trunovo::app {

namespace {
constexpr int kMsgProgramReset = 246;
}  // namespace

// The windows as the timer reaches them.
class ProgramSimulation::WindowHost final : public SimulationHost {
public:
    explicit WindowHost(ProgramSimulation& sim) : sim_(sim) {}

    void ShowCurrentLine(int line) override { sim_.ShowCurrentLine(line); }
    void StopRunTimers() override { sim_.p_.RunTimers.StopRunTimers(); }
    void EnableCycleStart() override { shared::EnableCycleStart(sim_.p_.Keys); }
    void StopAllControlPanels(int line) override { sim_.StopAllControlPanels(line); }
    void FinishRun() override { sim_.FinishRun(); }
    // Constant, so the timer is never held back by a link here.
    bool LinkReady() const override { return true; }

    void ShowNewMove(const shared::Point3& position) override { Display().ShowNewMove(position); }
    void ShowNewMoveTurn(const shared::Point3& position) override { Display().ShowNewMoveTurn(position); }
    void ShowFeedRate(float feed) override { Display().ShowFeedRate(feed); }
    void ShowSpindleSpeed(int speed) override { Display().ShowSpindleSpeed(speed); }
    void ShowToolNumber() override { Display().ShowToolNumber(); }
    void ShowPositionXYZ(float x, float y, float z) override { Display().ShowPositionXYZ(x, y, z); }
    void DwellPanelResize(const DwellPanel& panel) override {
        sim_.p_.Window.ShowDwellPanel(panel.Visible, panel.Caption);
    }

    // The slice view reads the two requests at its next update; the plan
    // view repaints when the drawing has changed.
    void RequestFullRedraw() override { Display().Display.FullRedrawPending = true; }
    void CheckGraphicsChanged() override { Display().Display.GraphicsChanged = true; }
    void DrawGraphicsTimerTimer() override {
        // The window may have no simulation view, and then there is nothing to refresh.
        if (motion::SimulationView* view = sim_.p_.Window.Simulation()) view->Refresh();
    }

    void ApplySpindleOn() override { interpreter::ApplySpindleOn(Spindle()); }
    void ApplySpindleStop() override { interpreter::ApplySpindleStop(Spindle()); }
    void ApplyCoolantOn() override { interpreter::ApplyCoolantOn(sim_.spindleDisplay_); }
    void ApplyCoolantOff() override { interpreter::ApplyCoolantOff(sim_.spindleDisplay_); }

    void LibraryIndex() override { sim_.p_.Tooling.Pages().LibraryIndex(); }
    void ShowToolLine(const std::string& text) override { sim_.p_.Tooling.State().ToolLine = text; }
    void SelectToolsClick() override { sim_.p_.Tooling.SelectToolsClick(true); }
    void ShowToolPictures() override { shared::ShowToolPictures(sim_.p_.Tooling.Context()); }
    void ShowSelectedToolImages() override { shared::ShowSelectedToolImages(sim_.p_.Tooling.Context()); }
    void SetupToolProfile() override {
        // Optional, like OnNewBillet below: with no callback set the request is dropped without
        // notice.
        if (sim_.OnSetupToolProfile) sim_.OnSetupToolProfile();
    }

    void NewBillet1Click() override {
        if (sim_.OnNewBillet) sim_.OnNewBillet();
    }

    void WriteDebugLog(const std::string& text) override { qDebug().noquote() << platform::ToQt(text); }

private:
    motion::DisplayForm& Display() { return sim_.p_.Display; }
    interpreter::SpindleCoolantParts Spindle() {
        return {sim_.p_.State, sim_.p_.State.SpindleSpeed, sim_.p_.Host, sim_.spindleDisplay_, sim_.viewHooks_};
    }

    ProgramSimulation& sim_;
};

// Editor() is called while the members are still being initialised. It reads p_, so p_ must be
// declared before context_, and the window must already have its editor, because the pointer is
// dereferenced.
ProgramSimulation::ProgramSimulation(const ProgramSimulationParts& parts)
    : p_(parts),
      context_({p_.State, p_.Cycle, p_.Run, Editor(), p_.Panel, p_.Keys, p_.Host, p_.Motion, *this,
                p_.RunTimers, p_.Messages, p_.Numbers, decoders_}),
      reader_(p_.Queue),
      runners_(context_,
               [this] {
                   // A turning dialect whose runner is not in this build: the
                   // run cannot go on.
                   qDebug() << "Simulation: no block runner for the selected control";
                   // The false keeps the reset key's message out of the status text, since no key
                   // was pressed.
                   ResetButtonClick(false);
               }),
      host_(std::make_unique<WindowHost>(*this)) {
    // Built in the body because it is given the reader, the runners and the host. The callback is
    // set after it, so no tick can find timer_ empty.
    timer_ = std::make_unique<SimulationTimer>(SimulationParts{
        reader_, p_.State, p_.Run, Editor(), p_.Machine, p_.Host, p_.Culling, state_, controls_, panel_,
        p_.Messages, p_.Numbers, clock_, *this, runners_, *host_});
    p_.Timers.MachineTimer.SetCallback([this] { timer_->Tick(); });
}

// The MachineTimer comes from outside and its callback captures this, so a tick after destruction
// would use a dead object.
ProgramSimulation::~ProgramSimulation() { p_.Timers.MachineTimer.SetCallback(nullptr); }

shared::EditorLines& ProgramSimulation::Editor() { return *p_.Window.Editor(); }

void ProgramSimulation::StartRun() { StartProgramRun(context_, p_.Controls); }

void ProgramSimulation::ShowCurrentLine(int line) { interpreter::ShowCurrentLine(context_, line); }

void ProgramSimulation::ResetButtonClick(bool fromResetKey) {
    interpreter::InterpreterState& s = p_.State;
    if (!ProgramRunning()) {
        s.CurrentLine = 0;
        ShowCurrentLine(0);
        return;
    }
    s.StopAllQueued = 1;
    // Stopped before the interpreter is reset, so that no tick works on state that is half
    // cleared.
    p_.RunTimers.StopRunTimers();
    // Written for the reset key alone; a reset by the program itself leaves the text untouched at
    // this point.
    if (fromResetKey) s.RunStatusText = p_.Messages.Text(kMsgProgramReset);
    interpreter::ResetInterpreter(context_);
    FinishRun();
    // Stopped a second time so that no run timer is left on, whatever was handled while the run
    // was ending.
    p_.RunTimers.StopRunTimers();
}

void ProgramSimulation::FinishRun() {
    // The end of a run may wait with its caption shown, and events are
    // handled meanwhile: no tick may come into the run it is ending.
    p_.RunTimers.StopRunTimers();
    shared::RunEndContext context = EndContext();
    // The switches are read from the host at this moment, so a setting changed during the run
    // counts at its end.
    shared::FinishRun(context, RunEndSwitchesOf(p_.Host));
}

void ProgramSimulation::StopAllControlPanels(int line) {
    shared::RunEndContext context = EndContext();
    shared::StopAllControlPanels(context, RunEndSwitchesOf(p_.Host), line);
}

void ProgramSimulation::ShowDwellPanel(const std::string& text) {
    // The timer was given this same panel_, so a caption set here replaces one it had set, and the
    // other way round. The window changes only through ShowPanel, after both fields are set.
    panel_.Caption = text;
    panel_.Visible = true;
    ShowPanel();
}

void ProgramSimulation::HideDwellPanel() {
    // The caption stays in panel_; only the visibility is taken back.
    panel_.Visible = false;
    ShowPanel();
}

void ProgramSimulation::ShowPanel() { p_.Window.ShowDwellPanel(panel_.Visible, panel_.Caption); }

shared::RunEndContext ProgramSimulation::EndContext() {
    // The interpreter's state fills two places of the context, and both must name the same object.
    return {p_.State, p_.Run, Editor(), p_.Control, p_.Controls, p_.Keys, p_.State, p_.RunTimers, clock_,
            *this};
}

}  // namespace trunovo::app
