// The composition root, wiring the run: displays, program files, run controls,
// views, the control menu, billets.
#include "app/ui/trunovo_program.h"

#include "app/commands/tool_profile_setup.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/run/run_control_strips.h"
#include "design/pictures/punch_tool_shape.h"
#include "motion/ui/readout_panel.h"
#include "shared/tooling/current_tool.h"
#include "motion/pictures/run_trace.h"

namespace trunovo::app {

using services::JobTimeText;
using services::PanelColour;
using services::SimulationState;
using services::kYellow;

void TrunovoProgram::WireDisplay(platform::TimerMode timerMode) {
    display_.Sinks.Main = window_->SwitchPanel();
    display_.Sinks.Heidenhain = &heidenhainParts_->Window();
    display_.Drawing().SetLastShownLine(&simulation_->State().LastShownLine);
    display_.Drawing().SetStepRapid(&simulation_->State().RapidStep);
    display_.Readout().SetSpindleKeys(&simulation_->SpindleKeys());
    sliceView_ = std::make_unique<ProgramSliceView>(ProgramSliceViewParts{
        machineTypeContext_, tooling_->State(), graphics_, heightGrid_, display_, machine_, interpreterHost_,
        billetCulling_, motionHost_, kinds_->Views(), *window_, latheProfile_, runControl_, timerMode});
    // The lathe's drawing is the turning view's, which the slice view holds.
    motion::TurningView& turning = sliceView_->Turning();
    display_.Drawing().SetTurningDrawing(&turning);
    turning.SetStepRapid(&simulation_->State().RapidStep);
    simulation_->UseViewHooks(sliceView_.get());
    simulation_->OnRedrawTurningView = [this] { sliceView_->RedrawTurningView(); };
    motion::SimulationViewParts view{display_.Display, graphics_, heightGrid_, billetCulling_, &sliceView_->Slices(),
                                     {}, &turning, {}};
    view.Busy = [this] {
        return app_.ProgramRunning || runTimers_.AnyEnabled() || sliceView_->PartOffTimer().Enabled() ||
               interpreterHost_.Switches().MachineLink;
    };
    // The graphics timer's tick is the views'; until they are built it
    // updates the slice view.
    view.GraphicsTimerTimer = [this] {
        if (views_)
            views_->DrawGraphicsTimerTimer();
        else
            sliceView_->GraphicsTimerTimer();
    };
    motion::SimulationView* shown = window_->ShowSimulation(view);
    kinds_->OnGraphicsTimer = [this](bool enabled) {
        if (motion::SimulationView* simulation = window_->Simulation()) simulation->Hold(!enabled);
    };
    runControl_.OnStarted = [shown] {
        if (shown != nullptr) shown->Wake();
    };
    tooling_->Views().OnGraphicsChanged = [this] { display_.Display.GraphicsChanged = true; };
    tooling_->Views().OnToolPicturesChanged = [this] {
        motion::TakeToolPictureSizes(display_.Display, tooling_->State().Main);
    };
    const auto setupToolProfile = [this] {
        SetupCurrentToolProfile({app_, tooling_->State(), interpreterHost_, machine_, graphics_, display_, boxes_, [this] {
                                     design::BuildPunchToolShape(design_,
                                                                 {interpreterHost_.Tools(), machine_.CurrentToolRow,
                                                                  graphics_.GraphicsScale, messenger_},
                                                                 display_.Display);
                                 }});
    };
    kinds_->OnSetupToolProfile = setupToolProfile;
    simulation_->OnSetupToolProfile = setupToolProfile;
    simulation_->OnNewBillet = [this] { kinds_->NewBillet(); };
}

void TrunovoProgram::WireProgramFiles() {
    programFiles_ = std::make_unique<ProgramFileParts>(
        ProgramFilePartsContext{app_, interpreterHost_, machine_, run_, machineTypeContext_, *kinds_, *tooling_,
                                *windowParts_, runControl_, boxes_, messenger_, *window_,
                                heidenhainParts_->Grid()});
    ProgramFileParts& files = *programFiles_;
    // "Save the changed program?" saves the main editor's program.
    windowParts_->OnSaveAs = [&files] { files.Files().SaveMainProgramAs(); };
    windowParts_->OnSelectMainEditor = [&files] { files.Files().SelectMainEditor(); };
    settingsNeighbours_.OnUseProgramFolders = [&files](bool metric) { files.UseProgramFolders(metric); };
    settingsNeighbours_.OnForgetProgramFileName = [&files] { files.Files().ForgetProgramFileName(); };
    settingsNeighbours_.OnSaveProgramAs = [&files] { files.Files().SaveMainProgramAs(); };
    files.OnShowCurrentLine = [this](int line) { simulation_->ShowCurrentLine(line); };
    heidenhainParts_->OnLoadDemoCnc = [&files](const std::string& path) { return files.Files().LoadDemoCnc(path); };
    heidenhainParts_->OnProgramSaved = [&files](const std::string& path) { files.Files().ProgramSavedAs(path); };
    heidenhainParts_->OnNewBilletForProgram = [&files] { files.NewBillet1Click(); };
    files.OnTopLine = [this] { editorTools_->Navigation().TopLineClick(); };
    files.OnStopJogTimer = [this] {
        if (controlStrips_) controlStrips_->JogTimer().SetEnabled(false);
    };
    // A new or loaded program is shown whole.
    files.OnClearPartZoom = [this] {
        if (views_) views_->ClearPartZoom();
    };
    files.OnResetViewsForLoad = [this] {
        // The path of the run before is not the loaded program's.
        motion::ClearRunTrace(display_.Display);
        if (views_) views_->ClearPartZoom();
    };
    files.OnProgramLoaded = [this] { ShowNothingRun(); };
    files.GraphicsAreFlipped = [this] { return views_ && views_->GraphicsFlipped(); };
    // A loaded program's billet is seen from the depth its plan height
    // gives, also when the graphics are flipped and no billet is built.
    files.OnSetDepthRise = [this](int rise) {
        if (sliceView_) sliceView_->Slices().Geometry.DepthRise = rise;
    };
}

void TrunovoProgram::WireRunControls() {
    RunControlParts& strips = *controlStrips_;
    motionHost_.UseControls(&simulation_->Controls());
    strips.OnSetupToolProfile = [this] {
        if (simulation_->OnSetupToolProfile) simulation_->OnSetupToolProfile();
    };
    windowParts_->OnEditButton = [&strips] { strips.EditButtonClick(); };
    windowParts_->OnApplyMachineMode = [this, &strips](int mode) {
        app_.MachineMode = mode;
        strips.ApplyMachineMode();
    };
    windowParts_->OnApplySpindleStop = [this] { simulation_->ApplySpindleStop(); };
    ProgramToolingNeighbours& tooling = tooling_->Neighbours();
    tooling.OnToolChange = [&strips] { strips.TbuttonClick(); };
    tooling.OnToolLabelText = [&strips] { return strips.Strips().FieldText("ToolLabel"); };
    tooling.OnShowToolLabel = [&strips](int row) {
        strips.Strips().SetFieldText("ToolLabel", std::to_string(row));
    };
    machineNeighbours_.OnBringJogBoxToFront = [&strips](bool metric) { strips.Strips().BringJogBoxToFront(metric); };
    settingsNeighbours_.OnSelectJogStep = [&strips](bool metric, int item) {
        strips.Strips().SelectJogStep(metric, item);
    };
    kinds_->OnRefreshBilletShading = [this] {
        if (sliceView_) sliceView_->Shading().RefreshBilletShading();
    };
    machineNeighbours_.OnReloadMaterialPicture = [this] {
        if (sliceView_) sliceView_->Shading().RefreshBilletShading();
    };
    kinds_->OnGraphicsSpeed = [this, &strips](int position) {
        simulation_->Controls().SpeedPosition = position;
        strips.Strips().Show();
    };
    // A milling or turning set-up cancels the pendant's cycle, which is the
    // main window's RESET: a run does not go on under the new control. It
    // then selects the X axis as the main window's X key does.
    kinds_->OnCancelCycle = [&strips] { strips.Actions().PendantCancelCycleClick(); };
    kinds_->OnXAxisButton = [&strips] { strips.AxisButtonClick(0); };
    // The end of a teach lesson's run, or of a wizard's, leaves EDIT down.
    simulation_->OnHoldEditKeyDown = [&strips] { strips.EditButtonClick(); };
}

void TrunovoProgram::WireViews(platform::TimerMode timerMode) {
    views_ = std::make_unique<GraphicsViewParts>(GraphicsViewPartsContext{
        app_, machineTypeContext_, machine_, interpreterHost_, numbers_, graphics_, display_, billetCulling_,
        latheProfile_, motionSteps_, *kinds_, *billets_, *sliceView_, *simulation_, *tooling_, *controlStrips_,
        *windowParts_, *window_, timerMode});
    // The machine's axis keys leave the 2-D tool-path view first.
    controlStrips_->ActionSurroundings().OnResetPartOff = [this] { sliceView_->Turning().ResetPartOff(); };
    controlStrips_->ActionSurroundings().OnLeaveToolPathView = [this] {
        if (views_) views_->LeaveToolPathView();
    };
}

void TrunovoProgram::WireControlMenu(platform::TimerMode timerMode) {
    controlMenus_ = std::make_unique<ControlMenuParts>(ControlMenuPartsContext{
        app_, context_, machine_, interpreterHost_, machineTypeContext_, settingsNeighbours_, display_, *window_,
        *windowParts_, *kinds_, *tooling_, *programFiles_, *controlStrips_, boxes_,
        sliceView_->Shading().Store().FanucFill(), timerMode});
    // The panels own the modal codes a run's end shows, and show the run's
    // block on their pages; a panel's Cycle Start takes its program.
    simulation_->OnShowModalCodes = [this] { controlMenus_->FanucPanels().Panels().ShowModalCodes(); };
    simulation_->UseFanucPanels(&controlMenus_->FanucPanels().Panels());
    controlMenus_->FanucPanels().Panels().UseMachineKeys(&cycleStartKeys_, &simulation_->SpindleKeys());
    controlStrips_->ActionSurroundings().OnCopyPanelProgramToEditor = [this](shared::RunPanel panel) {
        controlMenus_->FanucPanels().Panels().CopyPanelProgramToEditor(panel);
    };
    controlStrips_->ActionSurroundings().OnCopyHeidenhainProgramToEditor = [this] {
        heidenhainParts_->CopyGridBeforeRun();
    };
    controlStrips_->ActionSurroundings().OnTakeHeidenhainEnteredBlock = [this] {
        heidenhainParts_->TakeEnteredBlock();
    };
    ControlMenuParts& menus = *controlMenus_;
    menus.OnShowCurrentLine = [this](int line) { simulation_->ShowCurrentLine(line); };
    heidenhainParts_->Window().UseColourRamp(&sliceView_->Shading().Store().HeidenFill());
    menus.Panels().UseHeidenhainPanel(&heidenhainParts_->Window());
    menus.Panels().UseHeidenhainPrograms(heidenhainParts_.get());
    menus.OnRampColour = [this]() -> PanelColour {
        const QImage& ramp = sliceView_->Shading().Store().HeidenFill();
        // The ramp's right-hand end: its last column.
        if (ramp.width() < 1 || ramp.height() < 3) return kYellow;
        return ramp.pixel(ramp.width() - 1, 2) & 0xFFFFFFu;
    };
    menus.OnControlChanged = [this] {
        tooling_->MachineLoaded();
        editorTools_->UpdateSyntaxButton();
        ShowNewMachineState();
    };
    windowParts_->OnShowPlainEditor = [&menus] { menus.Menu().ShowPlainEditor(); };
    setup_->OnShowMdiPanel = [&menus] { menus.Menu().ShowMdiPanel1Click(ControlSender::Other); };
    controlMenu_.UseMenu(&menus.Menu());
}

void TrunovoProgram::ShowNothingRun() {
    SimulationState& sim = simulation_->State();
    sim.JobSeconds = 0;
    sim.JobTimeText = JobTimeText(0);
    controlStrips_->Strips().ShowJobTime(sim.JobTimeText);
    editorTools_->ShowLineNumber(machine_.CurrentLine);
}

void TrunovoProgram::ShowNewMachineState() {
    // The switch emptied the editor of the control left behind: the name of
    // that control's program goes with it.
    if (window_->Editor()->Lines().empty()) programFiles_->Files().StartUntitledProgram();
    // Nothing has run on this machine yet: no job time, the spindle still,
    // the tool and the place the switch parked it in.
    ShowNothingRun();
    machine_.SpindleSpeed = 0;
    display_.ShowSpindleSpeed(0);
    display_.ShowToolNumber();
    const bool lathe = config_.TurningMode != 0;
    if (lathe)
        display_.ShowPositionXZ(machine_.ToolPosition.X, machine_.ToolPosition.Z);
    else
        display_.ShowPositionXYZ(machine_.ToolPosition.X, machine_.ToolPosition.Y, machine_.ToolPosition.Z);
    controlStrips_->Strips().ShowAxesOf(lathe);
}

void TrunovoProgram::WireBillets() {
    billets_ = std::make_unique<BilletParts>(BilletPartsContext{app_, machineTypeContext_, machine_, interpreterHost_,
                                                                graphics_, display_, billetCulling_, latheProfile_,
                                                                *kinds_, *tooling_, *optionTabDlg_, *window_, captions_});
    billets_->UseSliceView(&sliceView_->Slices(), &sliceView_->Sizes(), &sliceView_->Shading());
    billets_->OnShowCurrentLine = [this](int line) { simulation_->ShowCurrentLine(line); };
    billets_->OnRedrawTurningView = [this] { sliceView_->RedrawTurningView(); };
    billets_->OnHidePartOffImage = [this] { sliceView_->Turning().HidePartOffImage(); };
}

void TrunovoProgram::TakeToolLengthFromPosition() {
    machine_.ToolOffsetActive = shared::ManualToolOffsets(machineType_.Settings) ? 1 : 0;
    const float length = machine_.ToolPosition.Z - machine_.WorkDatum.Z;
    // The read-outs take the tool's length from its row of the table.
    machineType_.Tools.SetCell(machine_.CurrentToolRow, 4, numbers_.Aligned(length));
    const shared::Point3& at = machine_.ToolPosition;
    if (config_.TurningMode != 0)
        display_.ShowPositionXZ(at.X, at.Z);
    else
        display_.ShowPositionXYZ(at.X, at.Y, at.Z);
}

}  // namespace trunovo::app
