/*
 * Loads an installation folder into a headless run by calling the program's own start-up functions
 * with neighbours that have no windows behind them. Calls that change data are passed on to the
 * run's records or to the shared tooling and billet code; calls that only concern the display do
 * nothing or give a fixed answer. The run's state, configuration, control and machine are shared
 * by reference, so what start-up writes is what the interpreter reads. Load keeps a fixed order:
 * messages and configuration, control, machine type, start-up steps, then the run's starting feed
 * and position.
 */
#include "interpreter/driver/headless_installation.h"

#include <algorithm>

#include "app/panels/switch_panel_fields.h"
#include "interpreter/reader/spindle_coolant.h"
#include "platform/paths.h"
#include "services/programs/program_files.h"
#include "services/run/control_table.h"
#include "services/run/machine_actions.h"
#include "services/run/startup_steps.h"
#include "shared/machine/billet_settings_file.h"
#include "shared/machine/machine_data_path.h"
#include "shared/machine/machine_file.h"
#include "shared/machine/machine_type.h"
#include "shared/text/text_clean.h"
#include "shared/tooling/tool_pictures.h"
#include "shared/tooling/tool_position.h"
#include "shared/tooling/tooling_file.h"

namespace trunovo::interpreter {

// The program's messages reach the run's paused message box.
class HeadlessRun::Installation::Messenger final : public shared::Messenger {
public:
    explicit Messenger(HeadlessRun& run) : run_(run) {}
    void ShowMessagePaused(const std::string& text) override { run_.ShowMessagePaused(text); }

private:
    HeadlessRun& run_;
};

// The Control Type menu's neighbours as the program's are before its main
// window is shown: the kind is noted (start-up loads the machine type once
// the control is checked); the program folders go to the interpreter.
class HeadlessRun::Installation::ControlNeighbours final : public app::ControlMenuNeighbours {
public:
    // Only the reference is stored. The Installation passes itself in while its own members are
    // still being built, so nothing may be called through it here.
    explicit ControlNeighbours(Installation& i) : i_(i) {}

    bool SetupMachineKind(shared::MachineKind kind) override {
        // BilletHost::TurningMode reads this flag back, and MachineTypesOfKind hands the same
        // configuration to the folder search, so the kind must be set before either is used.
        i_.run_.Config.TurningMode = kind == shared::MachineKind::Turning ? 1 : 0;
        return true;
    }
    // Left empty because Load first writes the wanted machine type into the configuration and then
    // loads it through LoadMachineTypeAtStartup.
    void LoadMachineType(const std::string&) override {}
    void LoadMcodeList(const std::string&) override {}
    void LoadProgramErrorList(const std::string&) override {}
    // Billet and tooling files, unlike the machine type, are read as soon as the control asks for
    // them, straight into the run's machine through machine_.
    void LoadBilletSettings(const std::string& path) override { shared::LoadBilletSettings(path, i_.machine_); }
    void ReadToolingFile(const std::string& path) override { shared::ReadToolingFile(path, i_.machine_); }
    // The text last reported through the OnMachineLabel hook that the constructor sets; no label
    // control holds it.
    std::string MachineLabelText() const override { return i_.machineLabel_; }

    void UseDialogSettings(const services::ProgramDialogSettings& settings) override {
        services::UseInterpreterFolders(i_.run_.Host.Switches(), i_.app_.InstallFolder, settings);
    }
    bool LoadCimProgram(const std::string&) override { return false; }

    void ShowToolNumber() override {}
    void ShowFeedRate() override {}
    void ShowPositions() override {}
    void ShowCurrentLine(int line) override { i_.run_.ShowCurrentLine(line); }
    // Runs the real New Billet code, since the billet's geometry and the parked tool depend on it
    // even when nothing is drawn.
    void NewBillet1Click(app::NewBilletSender sender) override { i_.NewBillet(sender); }
    void AutoButtonClick() override {}
    void AutoStepClick() override {}
    void ApplyMachineMode() override {}
    void MarkGraphicsChanged() override {}
    // There is no graphics window to close, but the switch that goes with it must still be
    // cleared: BilletHost::ParameterMode reports it to New Billet.
    void CloseHeidenhainGraphics() override { i_.run_.Host.Switches().ParameterMode = false; }
    void ShowControlChecks() override {}

    void SingleEditLayout() override {}
    void FullScreen1Click(services::LayoutSender) override {}
    void SingleEdit1Click(services::LayoutSender) override {}
    void FormResize() override {}
    // Screen and main window report the same fixed width, and the setters below are ignored, so
    // layout code gets the same answer however often it resizes.
    int ScreenWidth() const override { return 1024; }
    int MainWindowWidth() const override { return 1024; }
    void SetMainWindowWidth(int) override {}
    void SetMainWindowLeft(int) override {}
    void ShowEditorPanels() override {}
    void ShowPanel2(bool) override {}
    void BringJogListToFront(bool) override {}
    void ShowSwitchPanel() override {}
    void DncOnlyMenus() override {}
    void ApplyEdition() override {}
    services::PanelColour HeidenhainRampColour() const override { return services::kYellow; }

private:
    Installation& i_;
};

// No operator panel stands beside the run.
class HeadlessRun::Installation::Panels final : public services::PanelHost {
public:
    void ShowWindow(services::PanelWindow) override {}
    void HideWindow(services::PanelWindow) override {}
    // Stays false even after ShowWindow, so code that asks first takes the path for a hidden
    // panel.
    bool WindowVisible(services::PanelWindow) const override { return false; }
    int WindowWidth(services::PanelWindow) const override { return 0; }
    void SetWindowLeft(services::PanelWindow, int) override {}
    void SetPartVisible(services::HeidenhainPart, bool) override {}
    void SetUpCrtForm() override {}
    void SetCrtForm() override {}
    void ClearModeLeds() override {}
    void ShowLeds155() override {}
    void HideLeds155() override {}
    void HighlightSelectedAxis() override {}
    void ApplyCrtFonts(services::PanelColour, services::PanelColour) override {}
    void SetCaption(const std::string&) override {}
    void PlaceLinearMoveKey(bool) override {}
    void SetFileListMask(const std::string&) override {}
    void SetFileListFolder(const std::string&) override {}
    void ButtonAutoRunClick() override {}
    void ButtonEditClick() override {}
    void KeepPanelProgram() override {}
    void RebuildProgramGrid() override {}
    void SignIsoProgramWords() override {}
    void SetProgramList(services::PanelWindow, const std::vector<std::string>&) override {}
    void FanucAutoClick(services::PanelWindow) override {}
    void FanucEditClick(services::PanelWindow) override {}
    void PellithAction(services::PanelWindow, int) override {}
};

// The tooling's interpreter side: the current tool row and the
// compensation radius that follows it, as the program keeps them.
class HeadlessRun::Installation::ToolingNeighbours final : public shared::ToolingNeighbours {
public:
    explicit ToolingNeighbours(Installation& i) : i_(i) {}
    // The row has one home, the run's State. Tooling code, start-up steps and interpreter all work
    // on that field, so no second copy can fall out of step.
    int CurrentToolRow() const override { return i_.run_.State.CurrentToolRow; }
    void SetCurrentToolRow(int row) override { i_.run_.State.CurrentToolRow = row; }
    // The radius goes directly into the interpreter's State.ToolRadius, so a change of tool row
    // made by the tooling code takes effect there without a further step.
    void SetCompensationRadius(float radius) override { i_.run_.State.ToolRadius = radius; }
    bool StartupFinished() const override { return i_.app_.StartupFinished; }
    // The tool field shows the current tool row.
    std::string ToolLabelText() const override { return std::to_string(i_.run_.State.CurrentToolRow); }
    // Goes through the Installation because the button needs the run controls, which are built
    // later than this object.
    void TbuttonClick() override { i_.TbuttonClick(); }
    bool ProgramRunning() const override { return i_.run_.ProgramRunning(); }
    void StartRunTimers() override { i_.run_.RunTimers.StartRunTimers(); }

private:
    Installation& i_;
};

// The views' scale is the headless run's.
class HeadlessRun::Installation::Views final : public shared::ToolViews {
public:
    // Takes the graphics record alone, not the Installation, so it can be built before pages_,
    // whose context refers to it.
    explicit Views(motion::GraphicsState& graphics) : graphics_(graphics) {}
    float GraphicsScale() const override { return graphics_.GraphicsScale; }
    void SetGraphicsScale(float scale) override { graphics_.GraphicsScale = scale; }
    // As in the program: no profile width is measured.
    float ToolProfileWidth() const override { return 0.0f; }
    // The headless run draws no views.
    void SetGraphicsChanged() override {}

private:
    motion::GraphicsState& graphics_;
};

// New Billet's neighbours: the billet's geometry (its extent and shift
// reach the interpreter through the machine kind's parts), the travel, the
// current tool and the parked tool. The views keep the headless run's
// scale, and no material model is built.
class HeadlessRun::Installation::BilletHost final : public app::NewBilletHost {
public:
    explicit BilletHost(Installation& i) : i_(i) {}
    bool TurningMode() const override { return i_.run_.Config.TurningMode != 0; }
    bool ParameterMode() const override { return i_.run_.Host.Switches().ParameterMode; }
    bool MachineLink() const override { return i_.run_.Host.Switches().MachineLink; }
    int CurrentLine() const override { return i_.run_.State.CurrentLine; }
    void SetupBilletGeometry() override { i_.kinds_.SetupBilletGeometry(); }
    void ShowSelectedToolImages() override { i_.ShowSelectedToolImages(); }
    // The billet's Z size is fetched at the moment of the call, so the tool is placed by the
    // billet as it stands then. The geometry has to be set up before this for a new billet to
    // count.
    void UpdateToolPosition() override {
        shared::UpdateToolPosition(i_.machine_, i_.run_.State, i_.kinds_.Billet().BilletZSize);
    }
    void ShowCurrentLine(int line) override { i_.run_.ShowCurrentLine(line); }

private:
    Installation& i_;
};

// The run controls' neighbours for the tool field's T button.
class HeadlessRun::Installation::RunNeighbours final : public services::RunControlNeighbours {
public:
    explicit RunNeighbours(Installation& i) : i_(i) {}
    void StartRunTimers() override { i_.run_.RunTimers.StartRunTimers(); }
    void StopRunTimers() override { i_.run_.RunTimers.StopRunTimers(); }
    // The sender is dropped: whichever key asked, the run's reset is called with false.
    void ResetButtonClick(services::ResetSender) override { i_.run_.ResetButtonClick(false); }
    int EditorLineCount() const override { return i_.run_.Editor.LineCount(); }
    void ShowEditorAsList() override {}
    void ShowEditor(bool) override {}
    void ShowCurrentLine(int line) override { i_.run_.ShowCurrentLine(line); }
    void ShowToolPictures() override { i_.ShowToolPictures(); }
    void ShowSelectedToolImages() override { i_.ShowSelectedToolImages(); }
    // The headless run has no panel windows.
    bool HeidenhainPanelVisible() const override { return false; }
    // Only the T button reaches these neighbours: no jog is made through them.
    void JogToPosition(const shared::Point3&) override {}
    void SendJogMove(int, float) override {}

private:
    Installation& i_;
};

// No panel presses a machine key during the load.
class HeadlessRun::Installation::Actions final : public services::MachineActions {
public:
    void CycleStartClick(services::CycleStartKey) override {}
    void PendantCancelCycleClick() override {}
    void AxisKeyClick(int, int) override {}
    void AxisKeyPress(int, int) override {}
    void AxisKeyRelease(int, int) override {}
    void StartJog(int, int) override {}
    void StopJog() override {}
    void AxisButtonClick(int) override {}
};

// Start-up's own steps: the run's records take what they set; the windows
// they lay out and show are not here.
class HeadlessRun::Installation::Steps final : public services::StartupSteps {
public:
    // Load creates this object on its stack for the one call of RunStartupSteps, so no reference
    // to it may be kept beyond that call.
    explicit Steps(Installation& i) : i_(i) {}
    // Load copies this feed into RunStartFeed once the steps are done.
    void SetFeedDefaults(float feed) override { i_.run_.State.FeedRate = feed; }
    void SetCurrentToolRow(int row) override { i_.run_.State.CurrentToolRow = row; }
    // The mode is only recorded in the application state; no mode buttons or panels follow it.
    void ApplyMachineMode(int mode) override { i_.app_.MachineMode = mode; }
    void ApplySpindleStop() override {
        HeadlessRun& r = i_.run_;
        // The namespace is needed: inside this method the plain name finds the member of the same
        // name, which hides the free function that does the work.
        interpreter::ApplySpindleStop({r.State, r.State.SpindleSpeed, r.Host, r.SpindleDisplay, r.ViewHooks});
    }
    void SingleEditLayout() override {}
    void ShowMainWindow() override {}
    void ShowPlainEditor() override {}
    void ArrangeEditorPanes() override {}
    void NewBillet1Click() override { i_.NewBillet(app::NewBilletSender::Other); }
    void FormResize() override {}
    // Taken from the machine kind's billet at the call, so it reflects any SetupBilletGeometry
    // made earlier in the steps.
    int PlanBilletHeight() const override { return i_.kinds_.Billet().PlanBillet.Height; }
    void UpdateToolPosition() override {
        shared::UpdateToolPosition(i_.machine_, i_.run_.State, i_.kinds_.Billet().BilletZSize);
    }
    void EnableDrawGraphicsTimer() override {}
    void SetupBilletGeometry() override { i_.kinds_.SetupBilletGeometry(); }
    void TbuttonClick() override { i_.TbuttonClick(); }

private:
    Installation& i_;
};

// Members are built in the order the class declares them, whatever the order written here. Several
// take references to others or dereference their pointers, such as machine_ with *messenger_ and
// pages_ with *views_, so the declarations must keep each owner ahead of its users. Objects given
// *this just store it.
HeadlessRun::Installation::Installation(HeadlessRun& run)
    : run_(run),
      messenger_(std::make_unique<Messenger>(run)),
      machineNeighbours_(run.State, run.Graphics),
      machine_{run.Machine, run.Config,   run.Control, app_.InstallFolder, run.Numbers, run.Messages,
               *messenger_, machineNeighbours_},
      toolingNeighbours_(std::make_unique<ToolingNeighbours>(*this)),
      views_(std::make_unique<Views>(run.Graphics)),
      pages_(shared::ToolingContext{machine_, run.State, tooling_, *views_, *toolingNeighbours_, boxes_}),
      kinds_({app_, pages_, settingsNeighbours_, run.Editor, run.Graphics, grid_, lathe_, run.State, run.Host,
              run.Messages, run.Captions}),
      billetHost_(std::make_unique<BilletHost>(*this)),
      newBillet_{run.Machine.Settings, run.Machine.Values, kinds_.Billet(), tooling_.Main.BilletRect, run.Messages,
                 *messenger_,          *billetHost_},
      controlNeighbours_(std::make_unique<ControlNeighbours>(*this)),
      panels_(std::make_unique<Panels>()),
      menu_({app_, run.Config, run.Control, run.Host.Switches(), machine_, run.State.CurrentLine,
             run.State.CurrentToolRow, *messenger_, run.Messages, switchState_, *panels_, *controlNeighbours_}),
      startup_{app_, run.Messages, run.Captions, run.Config, run.Control, *messenger_, menu_},
      jogTimer_("JogTimer", 20, platform::TimerMode::Manual),
      runNeighbours_(std::make_unique<RunNeighbours>(*this)),
      actions_(std::make_unique<Actions>()),
      runControls_{app_,     buttons_,    run.SimControls, run.Sim,      run.State,  run.Run,         jog_,
                   run.Keys, run.Host,    run,             run.Messages, run.Numbers, jogTimer_, *runNeighbours_,
                   *actions_} {
    // Only this control gets a design model and a contour drawing. The test uses the control asked
    // for in the options, because Load selects the control later.
    if (run.Options.Control == shared::ControlType::Siemens802DMill) {
        design_ = std::make_unique<design::DesignModel>(
            design::DesignModelContext{cutting_, *messenger_, run.State, run.Config, run.Control});
        contourDrawing_ = std::make_unique<app::DesignContourDrawing>(*design_, run.Messages);
        // The run's context gets a plain pointer while contourDrawing_ keeps the ownership, so the
        // destructor has to take the pointer back.
        run.Context.Drawing = contourDrawing_.get();
    }
    // Set before Load runs, so that labels reported during loading are caught. Each new label also
    // decides the punch dialect again, from the control in force and the label's text.
    machineNeighbours_.OnMachineLabel = [this](const std::string& text) {
        machineLabel_ = text;
        run_.State.PunchEuromacDialect = services::PunchEuromacDialectOf(run_.Control, text);
    };
    // newBillet_ is itself built from kinds_.Billet(), so kinds_ cannot receive it at
    // construction. The hook closes the circle once both exist.
    kinds_.OnNewBillet = [this](app::NewBilletSender sender) { NewBillet(sender); };
    // Reads the tooling's flag at each call rather than copying it now, so a tool chosen later is
    // seen.
    run.Host.OnExternalTurningTool = [this] { return tooling_.ExternalTurningTool; };
}

HeadlessRun::Installation::~Installation() {
    // Context and Host belong to the run, not to this object. The pointer and the captured this
    // would dangle there once the members are gone.
    run_.Context.Drawing = nullptr;
    machineNeighbours_.OnMachineLabel = nullptr;
    kinds_.OnNewBillet = nullptr;
    run_.Host.OnExternalTurningTool = nullptr;
}

// Lists the machine files for the control and kind now in force, each cut at its first dot, so it
// gives the right names only after the control has been selected. It works on a copy of the folder
// record, which leaves the run's own list and flags as they were.
std::vector<std::string> HeadlessRun::Installation::MachineTypesOfKind() const {
    // The list the settings dialog and the machine type's fallback use.
    shared::MachineDataFolder folder = run_.Machine.Folder;
    shared::ApplyEdition(folder);
    folder.SettingsDialogShown = false;
    shared::SetMachineDataFolder(folder, run_.Config, run_.Control, app_.InstallFolder);
    std::vector<std::string> names;
    for (const std::string& file : folder.MachineFileList) names.push_back(shared::CutAtFirstDot(file));
    return names;
}

// Returns empty text on success and otherwise the reason, which callers must check: a return
// halfway leaves the configuration changes made so far in place.
std::string HeadlessRun::Installation::Load(const InstallationChoice& choice) {
    switch (app::LoadMessagesAndConfiguration(startup_, choice.Folder, shared::ScreenGeometry{})) {
        case app::StartupLoad::MessagesMissing: return "the installation has no message file";
        case app::StartupLoad::ConfigurationMissing: return "the installation has no configuration file";
        case app::StartupLoad::Loaded: break;
    }
    // As if the program had last been left on this control.
    const shared::ControlType control = run_.Options.Control;
    run_.Config.LastControl = shared::ControlKeyword(control);
    // Must follow the loading of the configuration, whose units it replaces. Without Inch the
    // configured units stand; it is not a request for metric.
    if (choice.Inch) run_.Config.MetricUnits = 0;
    app::SelectLastControl(startup_);
    // SelectLastControl works from the configuration and its result is not looked at, so the
    // control actually in force is compared with the one asked for.
    if (!run_.Control.Is(control)) return "the program cannot choose this control";

    // An empty name keeps the machine type the configuration already holds for this control.
    if (!choice.MachineType.empty()) {
        const std::vector<std::string> names = MachineTypesOfKind();
        // Both sides are put in capitals, so a name asked for as "abc" finds "Abc". The
        // installation's spelling is the one stored below.
        const std::string wanted = shared::UpperAscii(choice.MachineType);
        const auto named = std::find_if(names.begin(), names.end(),
                                        [&](const std::string& name) { return shared::UpperAscii(name) == wanted; });
        if (named == names.end()) {
            std::string known;
            // The separator goes before every name but the first: names A and B give "A, B".
            for (const std::string& name : names) known += (known.empty() ? "" : ", ") + name;
            return "the installation has no machine type " + choice.MachineType + " for this control (it has: " +
                   (known.empty() ? "none" : known) + ")";
        }
        // As if the control had last been used with it.
        run_.Config.MachineFileName = *named;
        // No name is passed here; the function has just the configuration and the control to work
        // from, so MachineFileName must be set first.
        shared::StoreMachineFileName(run_.Config, run_.Control);
    }
    app::LoadMachineTypeAtStartup(startup_, machine_);
    Steps steps(*this);
    // The steps set up billet, tool row and tool position from the machine data, so they come
    // after the machine type is loaded.
    services::RunStartupSteps(app_, run_.Config.MetricUnits != 0, steps);
    // Taken after the steps, because SetFeedDefaults writes State.FeedRate during them.
    run_.Run.RunStartFeed = run_.State.FeedRate;
    // The first move starts where start-up parked the tool, as in the
    // program. (The stand-in neighbours left the queue's last point at the
    // origin, so that the first move came from there.)
    run_.Sink().SetLastQueuedPosition(run_.State.ToolPosition);
    return {};
}

void HeadlessRun::Installation::ShowSelectedToolImages() { shared::ShowSelectedToolImages(pages_.Context()); }

void HeadlessRun::Installation::ShowToolPictures() { shared::ShowToolPictures(pages_.Context()); }

void HeadlessRun::Installation::TbuttonClick() {
    // The button acts on the text of the tool field, which here is the current tool row: row 3 is
    // passed as "3".
    app::TbuttonClick(runControls_, toolingNeighbours_->ToolLabelText());
}

void HeadlessRun::Installation::NewBillet(app::NewBilletSender sender) { app::NewBillet1Click(newBillet_, sender); }

std::string HeadlessRun::LoadInstallation(const InstallationChoice& choice) {
    // The installation stays with the run after this call, also when Load gives a reason for
    // failing, and MachineLabel then answers from it.
    installation_ = std::make_unique<Installation>(*this);
    return installation_->Load(choice);
}

std::string HeadlessRun::MachineLabel() const { return installation_ ? installation_->MachineLabel() : std::string(); }

}  // namespace trunovo::interpreter
