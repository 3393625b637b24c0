#include "app/ui/run/program_simulation.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>

#include "app/run/run_end_switches.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/panels/main_panels.h"
#include "app/ui/setup/tooling_parts.h"
#include "interpreter/reader/spindle_coolant.h"
#include "interpreter/reader/subprogram_calls.h"
#include "interpreter/state/current_line_display.h"
#include "interpreter/state/reset_interpreter.h"
#include "motion/pictures/run_trace.h"
#include "platform/ui/qt_message_boxes.h"
#include "services/run/program_run_start.h"
#include "shared/tooling/tool_pictures.h"

namespace trunovo::app {

using services::DebugLogText;
using services::DwellPanel;
using services::MainPanels;
using services::ResetButtonClick;
using services::ResetSender;
using services::ResetTarget;
using services::SimulationHost;
using services::StartProgramRun;
using services::kInspectionDatumLayer;

// The windows as the timer reaches them.
class ProgramSimulation::WindowHost final : public SimulationHost {
public:
    explicit WindowHost(ProgramSimulation& sim) : sim_(sim) {}

    bool VeskarActive() const override { return sim_.inspection_ && sim_.inspection_->VeskarActive(); }
    void EnsureLayer(const std::string& name) override {
        if (sim_.inspection_) sim_.inspection_->EnsureLayer(name);
    }
    void AddDatum(const shared::Point2& at, int programLine) override {
        if (sim_.inspection_) sim_.inspection_->AddDatum(at, kInspectionDatumLayer, programLine);
    }

    void ShowCurrentLine(int line) override { sim_.ShowCurrentLine(line); }
    void StopRunTimers() override { sim_.p_.RunTimers.StopRunTimers(); }
    void EnableCycleStart() override { shared::EnableCycleStart(sim_.p_.Keys); }
    void StopAllControlPanels(int line) override { sim_.StopAllControlPanels(line); }
    void FinishRun() override { sim_.FinishRun(); }
    bool LinkReady() const override { return !sim_.OnLinkReady || sim_.OnLinkReady(); }
    bool LessonPrintWindowVisible() const override { return sim_.LessonEditorShown(); }

    void ShowNewMove(const shared::Point3& position) override { Display().ShowNewMove(position); }
    void ShowNewMoveTurn(const shared::Point3& position) override { Display().ShowNewMoveTurn(position); }
    void RedrawTurningView() override {
        if (sim_.OnRedrawTurningView) sim_.OnRedrawTurningView();
    }
    void ShowFeedRate(float feed) override { Display().ShowFeedRate(feed); }
    void ShowSpindleSpeed(int speed) override { Display().ShowSpindleSpeed(speed); }
    void ShowToolNumber() override { Display().ShowToolNumber(); }
    // No punch tool call gives a size here: the punch interpreters take
    // only the tool's number from a tool word ("T", "TOOL 6010"), and the
    // punch's sizes stay the tool table's own (columns 2 and 3). The tool
    // change has nothing to write, and column 4 is the punch's length
    // offset, which a size written there would move.
    std::optional<float> PunchSizeOfToolCall() const override { return std::nullopt; }
    void ShowPositionXYZ(float x, float y, float z) override { Display().ShowPositionXYZ(x, y, z); }
    void ShowSiemensDatum(bool active, const shared::Point2& centre) override {
        Display().Values.SiemensDatumActive = active;
        Display().Values.SiemensDatumOffset = centre;
    }
    void ShowJobTime(const std::string& text) override {
        if (sim_.OnJobTime) sim_.OnJobTime(text);
    }
    void ShowMcode(const std::string& number) override {
        if (sim_.OnMcode) sim_.OnMcode(number);
    }
    void DwellPanelResize(const DwellPanel& panel) override {
        sim_.p_.Window.ShowDwellPanel(panel.Visible, panel.Caption);
    }

    // The slice view reads the two requests at its next update; the plan
    // view repaints when the drawing has changed.
    void RequestFullRedraw() override { Display().Display.FullRedrawPending = true; }
    void CheckGraphicsChanged() override { Display().Display.GraphicsChanged = true; }
    void SideViewTimerTimer() override {
        if (sim_.OnSideViewTimer) sim_.OnSideViewTimer();
    }
    void DrawGraphicsTimerTimer() override {
        if (motion::SimulationView* view = sim_.p_.Window.Simulation()) view->Refresh();
    }

    void ApplySpindleOn() override { sim_.ApplySpindleOn(); }
    void ApplySpindleStop() override { sim_.ApplySpindleStop(); }
    void ApplyCoolantOn() override { sim_.ApplyCoolantOn(); }
    void ApplyCoolantOff() override { sim_.ApplyCoolantOff(); }

    void LibraryIndex() override { sim_.p_.Tooling.Pages().LibraryIndex(); }
    void ShowToolLine(const std::string& text) override { sim_.p_.Tooling.State().ToolLine = text; }
    void SelectToolsClick() override { sim_.p_.Tooling.SelectToolsClick(true); }
    void ShowToolWindowCaption(const std::string& caption) override {
        sim_.p_.Tooling.LibraryWindow().ShowToolStop(platform::ToQt(caption));
    }
    void ShowToolPictures() override { shared::ShowToolPictures(sim_.p_.Tooling.Context()); }
    void ShowSelectedToolImages() override { shared::ShowSelectedToolImages(sim_.p_.Tooling.Context()); }
    void SetupToolProfile() override {
        if (sim_.OnSetupToolProfile) sim_.OnSetupToolProfile();
    }

    void NewBillet1Click() override {
        if (sim_.OnNewBillet) sim_.OnNewBillet();
    }

    void WriteDebugLog(std::string_view what, std::string_view line) override {
        qDebug().noquote() << platform::ToQt(DebugLogText(what, line));
    }

private:
    motion::DisplayForm& Display() { return sim_.p_.Display; }

    ProgramSimulation& sim_;
};

// What RESET stops and ends in the program.
class ProgramSimulation::ResetSteps final : public ResetTarget {
public:
    explicit ResetSteps(ProgramSimulation& sim) : sim_(sim) {}

    bool ProgramRunning() const override { return sim_.ProgramRunning(); }
    void ShowCurrentLine(int line) override { sim_.ShowCurrentLine(line); }
    void SelectFirstEditorLine() override { sim_.p_.Window.Editor()->SelectFirstLine(); }
    bool MachineLinkOn() const override { return sim_.p_.Host.Switches().MachineLink; }
    void StopRunTimers() override { sim_.p_.RunTimers.StopRunTimers(); }
    std::optional<int> BlockBeingRun() const override {
        if (!sim_.state_.CallingPrograms.empty()) return std::nullopt;
        return sim_.state_.LastShownLine;
    }
    void KeepJobFrom(std::optional<int> line) override { sim_.state_.JobGoesOnAt = line; }
    void ResetInterpreter() override { interpreter::ResetInterpreter(sim_.context_); }
    void FinishRun() override { sim_.FinishRun(true); }
    void LinkStopClick() override {
        if (sim_.OnLinkStopClick) sim_.OnLinkStopClick();
    }

private:
    ProgramSimulation& sim_;
};

ProgramSimulation::ProgramSimulation(const ProgramSimulationParts& parts)
    : p_(parts),
      statusTimer_("RunStatusTimer", shared::kRunStatusMs, parts.Timers.MachineTimer.Mode()),
      context_({p_.State, p_.Cycle, p_.Run, Editor(), p_.Panel, p_.Keys, p_.Host, p_.Motion, *this,
                p_.RunTimers, p_.Messages, p_.Numbers, decoders_}),
      reader_(p_.Queue),
      runners_(context_,
               [this] {
                   // A turning dialect whose runner is not in this build: the
                   // run cannot go on.
                   qDebug() << "Simulation: no block runner for the selected control";
                   ResetButtonClick(false);
               }),
      host_(std::make_unique<WindowHost>(*this)) {
    timer_ = std::make_unique<SimulationTimer>(SimulationParts{
        reader_, p_.State, p_.Run, Editor(), p_.Machine, p_.Host, p_.Culling, state_, controls_, panel_,
        p_.Messages, p_.Numbers, clock_, *this, runners_, *host_});
    statusTimer_.SetCallback([this] { RunStatusTimerTimer(); });
    p_.Timers.MachineTimer.SetCallback([this] {
        // The panels show where a tick ends: one repaint a tick, not one
        // for every block the tick runs through.
        fanuc::FanucPanels* panels = fanucPanels_;
        if (panels != nullptr) panels->BeginRefreshBatch();
        {
            const HeldPanelDisplayScope oneShowing(heldDisplay_);
            timer_->Tick();
        }
        // Panels taken away during the tick (the program closing) are not
        // touched again.
        if (panels != nullptr && panels == fanucPanels_) panels->EndRefreshBatch();
    });
    heldDisplay_.ShowRows = [this](const interpreter::HeidenhainDisplay& display) {
        if (OnShowHeidenhainDisplay) OnShowHeidenhainDisplay(display);
    };
    heldDisplay_.ShowIsoPage = [this](int line) {
        if (OnShowIsoPage) OnShowIsoPage(line);
    };
    // The wait still lets the window take what was posted meanwhile (the
    // paint of the last move, the selection of the program's line), as
    // the real one does, only without its seconds.
    manualEndClock_.OnWait = [](int) { QCoreApplication::processEvents(); };
}

ProgramSimulation::~ProgramSimulation() { p_.Timers.MachineTimer.SetCallback(nullptr); }

shared::EditorLines& ProgramSimulation::Editor() { return *p_.Window.Editor(); }

SimulationHost& ProgramSimulation::Host() { return *host_; }

void ProgramSimulation::StartRun() { StartProgramRun(context_, p_.Controls); }

void ProgramSimulation::ShowCurrentLine(int line) { interpreter::ShowCurrentLine(context_, line); }

interpreter::PanelView ProgramSimulation::Panels() const {
    interpreter::PanelView view;
    const MainPanels& panels = p_.App.Layout.Panels;
    view.ProgramListVisible = panels.CncListBox.Box.Visible;
    view.EditorPaneHeight = panels.Cncedit.Height;
    // The window is counted in the list's own rows (a row is the font's
    // height and three pixels), so that it fills the list.
    if (const MainPanelWidgets* widgets = p_.Window.Panels())
        view.ListFontHeight = std::max(1, widgets->ProgramListRowHeight() - 3);
    if (fanucPanels_ != nullptr) {
        using shared::RunPanel;
        view.Fanuc0MVisible = fanucPanels_->Visible(RunPanel::Fanuc0M);
        view.Fanuc21iMVisible = fanucPanels_->Visible(RunPanel::Fanuc21iM);
        view.Fanuc21iTVisible = fanucPanels_->Visible(RunPanel::Fanuc21iT);
        view.Fanuc0TVisible = fanucPanels_->Visible(RunPanel::Fanuc0T);
    }
    if (OnHeidenhainPanelView) OnHeidenhainPanelView(view);
    return view;
}

void ProgramSimulation::ShowProgramPage(shared::RunPanel panel, int block) {
    if (fanucPanels_ != nullptr) fanucPanels_->ShowProgramPage(panel, block);
}

void ProgramSimulation::PlaceEditCursor(shared::RunPanel panel, int block) {
    if (fanucPanels_ != nullptr) fanucPanels_->PlaceEditCursor(panel, block);
}

void ProgramSimulation::ShowBlockNumber(shared::RunPanel panel, int block) {
    if (fanucPanels_ != nullptr) fanucPanels_->ShowBlockNumber(panel, block);
}

// The interpreter has read the file and reported a missing one; each panel
// decides for itself whether it is the one on screen.
void ProgramSimulation::LoadProgramIntoPanel(const std::string& /*path*/, const std::vector<std::string>& lines) {
    if (fanucPanels_ != nullptr) fanucPanels_->LoadProgramIntoPanel(lines);
    if (heidenhainGrid_ != nullptr) heidenhainGrid_->LoadProgramIntoPanel(lines);
}

void ProgramSimulation::ResetProgramCursor(shared::RunPanel panel) {
    if (fanucPanels_ != nullptr) fanucPanels_->ResetProgramCursor(panel);
}

void ProgramSimulation::ShowProgramList(const interpreter::ProgramListWindow& window) {
    p_.Window.ShowProgramList(window.Items, window.Selected);
    if (OnListLineNumber) OnListLineNumber(window.LineNo);
}

const interpreter::HeidenhainGrid* ProgramSimulation::HeidenhainProgramGrid() const {
    return heidenhainGrid_ != nullptr ? &heidenhainGrid_->Rows() : nullptr;
}

void ProgramSimulation::ClearEntryBuffer() {
    if (heidenhainGrid_ != nullptr) heidenhainGrid_->ClearEntryBuffer();
}

void ProgramSimulation::ResetButtonClick(bool fromResetKey) {
    ResetButtonClick(fromResetKey ? ResetSender::ResetButton : ResetSender::Program);
}

void ProgramSimulation::ResetButtonClick(ResetSender sender) {
    // Never the end of a run inside one of the link's frame waits: the
    // block being sent would go on after it, and every poll would wait
    // for the end's panel. Nor a rewind inside a Cycle Start's waits,
    // before its run counts as running: the start would go on and cut.
    if (OnLinkStopBeforeReset &&
        OnLinkStopBeforeReset([this, sender] { ResetButtonClick(sender); }))
        return;
    ResetSteps steps(*this);
    services::ResetButtonClick(steps, p_.State, p_.Messages, sender);
}

void ProgramSimulation::SetProgramRunning(bool running) {
    if (running && !p_.App.ProgramRunning && OnLinkRunStart) OnLinkRunStart();
    p_.App.ProgramRunning = running;
}

void ProgramSimulation::FinishRun(bool byReset) {
    // The end of a run may wait with its caption shown, and events are
    // handled meanwhile: no tick may come into the run it is ending.
    p_.RunTimers.StopRunTimers();
    // A run ended inside a cycle's datum words shows machine positions
    // again.
    state_.SiemensDatumActive = false;
    p_.Display.Values.SiemensDatumActive = false;
    interpreter::RestoreMainProgram(context_);
    shared::RunEndContext context = EndContext();
    shared::RunEndSwitches switches = EndSwitches();
    switches.EndedByReset = byReset;
    shared::FinishRun(context, switches);
    motion::CloseRunTrace(p_.Display.Display);
    if (OnRunEnded) OnRunEnded();
}

void ProgramSimulation::ApplySpindleOn() { interpreter::ApplySpindleOn(SpindleParts()); }

void ProgramSimulation::ApplySpindleStop() { interpreter::ApplySpindleStop(SpindleParts()); }

void ProgramSimulation::ApplyCoolantOn() { interpreter::ApplyCoolantOn(spindleDisplay_); }

void ProgramSimulation::ApplyCoolantOff() { interpreter::ApplyCoolantOff(spindleDisplay_); }

interpreter::SpindleCoolantParts ProgramSimulation::SpindleParts() {
    return {p_.State, p_.State.SpindleSpeed, p_.Host, spindleDisplay_, *viewHooks_};
}

void ProgramSimulation::StopAllControlPanels(int line) {
    shared::RunEndContext context = EndContext();
    shared::StopAllControlPanels(context, EndSwitches(), line);
}

bool ProgramSimulation::LessonEditorShown() const { return OnLessonEditorVisible && OnLessonEditorVisible(); }

shared::RunEndSwitches ProgramSimulation::EndSwitches() const {
    shared::RunEndSwitches end = RunEndSwitchesOf(p_.Host, p_.Display.Heidenhain.GraphicsChoice);
    end.LessonWindowVisible = LessonEditorShown();
    return end;
}

void ProgramSimulation::ShowDwellPanel(const std::string& text) {
    panel_.Caption = text;
    panel_.Visible = true;
    ShowPanel();
}

void ProgramSimulation::HideDwellPanel() {
    panel_.Visible = false;
    ShowPanel();
}

void ProgramSimulation::ShowRunStatus(const std::string& text, int ms) {
    ShowDwellPanel(text);
    statusTimer_.SetInterval(ms);
    statusTimer_.SetEnabled(false);
    statusTimer_.SetEnabled(true);
}

void ProgramSimulation::RunStatusTimerTimer() {
    statusTimer_.SetEnabled(false);
    // A run started since has the panel for its own dwells and pauses.
    if (!p_.App.ProgramRunning) HideDwellPanel();
}

void ProgramSimulation::ShowPanel() { p_.Window.ShowDwellPanel(panel_.Visible, panel_.Caption); }

shared::RunEndContext ProgramSimulation::EndContext() {
    return {p_.State, p_.Run, Editor(), p_.Control, p_.Controls, p_.Keys, p_.State, p_.RunTimers, RunEndClock(),
            *this};
}

platform::Clock& ProgramSimulation::RunEndClock() {
    if (p_.Timers.MachineTimer.Mode() == platform::TimerMode::Manual) return manualEndClock_;
    return clock_;
}

}  // namespace trunovo::app
