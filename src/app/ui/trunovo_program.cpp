#include "app/ui/trunovo_program.h"

#include <QAction>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>
#include <algorithm>

#include "app/run/simulation_timer.h"
#include "app/ui/run/run_control_strips.h"
#include "services/run/control_table.h"
#include "services/run/cycle_buttons.h"
#include "app/commands/help_menu.h"
#include "services/run/run_control_state.h"
#include "app/commands/tool_profile_setup.h"
#include "app/ui/design/design_tool_window.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "design/pictures/punch_tool_shape.h"
#include "interpreter/state/reset_interpreter.h"
#include "motion/ui/bitmap_form.h"
#include "motion/ui/readout_panel.h"
#include "platform/decimal_separator.h"
#include "platform/screen.h"
#include "shared/tooling/current_tool.h"
#include "shared/messages/file_refusal_message.h"
#include "shared/machine/machine_link_file.h"
#include "shared/machine/machine_type.h"
#include "shared/tooling/tool_position.h"

namespace trunovo::app {

// The CIM cell reaches the Control Type menu's folders, the program-wide
// cycle start and the run flag.
class TrunovoProgram::CimCellHooks final : public link::CimCellNeighbours {
public:
    explicit CimCellHooks(TrunovoProgram& program) : p_(program) {}
    std::string CellFolder() const override { return CimCellFolder(p_.controlMenus_->State()); }
    void CycleStart() override {
        p_.controlStrips_->Strips().Run(
            [](RunControlContext& c) { c.Actions.ProgramCycleStartClick(Sender::CimCell); });
    }
    bool ProgramRunning() const override { return p_.app_.ProgramRunning; }

private:
    TrunovoProgram& p_;
};

TrunovoProgram::TrunovoProgram(std::string startFolder, platform::MessageBoxes& boxes, platform::TimerMode timerMode)
    : startFolder_(std::move(startFolder)),
      linkSafeBoxes_(boxes),
      boxes_(linkSafeBoxes_),
      runTimers_(timerMode),
      runControl_(runTimers_, interpreterHost_),
      messenger_(boxes_, runTimers_, runControl_),
      context_{app_, messages_, captions_, config_, control_, messenger_, controlMenu_},
      window_(std::make_unique<MainWindow>(app_)) {
    // From the first file read on, a file refused names itself.
    shared::ShowFileRefusals(messages_, messenger_);
    // The run decodes the main editor's own lines: the program's text is
    // held once, in the editor's document, never copied for a mode switch
    // or a run.
    run_.ProgramLines.ReadFrom(window_->Editor());
    cycleDefForm_ = std::make_unique<shared::TCycleDefForm>(cycleDefinition_);
    cuttingDataForm_ = std::make_unique<shared::TCuttingDataForm>(cuttingData_);
    messagePanel_ = std::make_unique<shared::TMessagePanel>(runTimers_, runControl_);
    gandMCodeForm_ = std::make_unique<interpreter::TGandMCodeForm>(machine_, heidenhainPanel_, numbers_, timerMode);
    for (QWidget* form : {static_cast<QWidget*>(cycleDefForm_.get()), static_cast<QWidget*>(cuttingDataForm_.get()),
                          static_cast<QWidget*>(messagePanel_.get()), static_cast<QWidget*>(gandMCodeForm_.get())})
        dialogTexts_.push_back(std::make_unique<shared::CaptionBinding>(form, captions_));
    window_->OnCycleDefInfo = [this] {
        cycleDefForm_->show();
        cycleDefForm_->raise();
    };
    window_->OnGandMCodeInfo = [this] {
        gandMCodeForm_->show();
        gandMCodeForm_->raise();
    };
    gandMCodeForm_->OnHelp = [this](int context) { ShowMainHelp(context); };
    settings_ = std::make_unique<shared::SettingsDialog>(shared::SettingsDialogContext{
        machineTypeContext_, settingsNeighbours_, *window_->Editor(), boxes_, linkBuffer_});
    optionTabDlg_ = std::make_unique<shared::TOptionTabDlg>(*settings_, captions_);
    tooling_ = std::make_unique<ToolingParts>(app_, machine_, machineTypeContext_, graphics_, *window_, captions_,
                                              boxes_, runControl_);
    optionTabDlg_->AttachToolPages(tooling_->Pages());
    tooling_->Neighbours().Listeners.push_back([this] {
        if (optionTabDlg_->isVisible()) optionTabDlg_->ShowSettings();
    });
    settingsNeighbours_.OnLoadTooling = [this] { tooling_->Pages().LoadToolingClick(); };
    window_->OnSettingsPage = [this](shared::SettingsPage page) { optionTabDlg_->OpenOnPage(page); };
    kinds_ = std::make_unique<MachineKindParts>(MachineKindPartsContext{
        app_, tooling_->Pages(), settingsNeighbours_, *window_->Editor(), graphics_, heightGrid_, latheProfile_,
        machine_, interpreterHost_, messages_, captions_});
    kinds_->OnSelectTools = [this] { tooling_->SelectToolsClick(false); };
    interpreterHost_.OnReadBlkForm = [this](const std::string& line) { kinds_->ReadBlkForm(line); };
    interpreterHost_.OnSetBlankCorner = [this](shared::BlankCorner corner, const shared::BlankCornerWords& words) {
        kinds_->SetBlankCorner(corner, words);
    };
    interpreterHost_.OnAddProgramTool = [this](int row) { kinds_->AddProgramTool(row); };
    interpreterHost_.OnExternalTurningTool = [this] { return tooling_->State().ExternalTurningTool; };
    settingsNeighbours_.OnNewBillet = [this] { kinds_->NewBillet(); };
    machineNeighbours_.OnAddToolToLibrary = [this] { tooling_->Pages().AddAtoolClick(); };
    settingsNeighbours_.OnUpdateToolPosition = [this] {
        shared::UpdateToolPosition(machineTypeContext_, machine_, kinds_->Billet().BilletZSize);
    };
    // The label names the machine type in force: a Euromac punch runs its
    // programs through the Euromac decoder.
    machineNeighbours_.UseSimulationView(&motionSteps_, &display_);
    machineNeighbours_.OnMachineLabel = [this](const std::string& text) {
        window_->ShowMachineLabel(text);
        machine_.PunchEuromacDialect = PunchEuromacDialectOf(control_, text);
    };
    windowParts_ = std::make_unique<MainWindowParts>(MainWindowPartsContext{
        app_, context_, boxes_, machine_, interpreterHost_, settingsNeighbours_, machineTypeContext_, *kinds_,
        *tooling_, run_, *window_});
    windowParts_->OnScreen = [this] { return Screen(); };
    simulation_ = std::make_unique<ProgramSimulation>(ProgramSimulationParts{
        app_, runTimers_, runControl_, messenger_, messages_, numbers_, control_, interpreterHost_, machineType_,
        machine_, cycleDefinition_, run_, heidenhainPanel_, cycleStartKeys_, runControls_, moveQueue_, motionSteps_,
        display_, billetCulling_, *tooling_, *window_});
    heidenhainParts_ = std::make_unique<HeidenhainPanelParts>(HeidenhainPanelPartsContext{
        app_, heidenhainPanel_, machine_, interpreterHost_, control_, config_, numbers_, messages_, messenger_,
        machineTypeContext_, display_, [this] { return programFiles_->State().Settings.ControlFolder; },
        *simulation_, *window_, boxes_, timerMode});
    simulation_->UseHeidenhainGrid(&heidenhainParts_->Grid());
    WireHeidenhainPanel();
    WireDisplay(timerMode);
    WireBillets();
    WireProgramFiles();
    setup_ = std::make_unique<SetupWindowParts>(SetupWindowPartsContext{
        app_, context_, machineTypeContext_, *settings_, settingsNeighbours_, machine_, *window_, *optionTabDlg_,
        *kinds_, *tooling_, captions_});
    setup_->OnScreen = [this] { return Screen(); };
    setup_->OnShowHelpContext = [this](int context) { windowParts_->Help().ShowContext(context); };
    setup_->OnShowCurrentLine = [this](int line) { simulation_->ShowCurrentLine(line); };
    settingsNeighbours_.OnSetupWindowVisible = [this] { return setup_->Model().State().Visible; };
    settingsNeighbours_.OnFillMachineFileList = [this] { setup_->Model().FillMachineFileList(); };
    editorTools_ = std::make_unique<EditorTools>(
        EditorToolsParts{app_, machine_.CurrentLine, run_.ProgramLines, machineType_, config_, control_, messenger_,
                         messages_, *window_, platform::SystemDecimalSeparator(), timerMode,
                         [this] { controlStrips_->EditButtonClick(); },
                         [this] { return programFiles_->State().ActiveEditor != 0; }});
    setup_->OnSetAboutNameLabel = [this](const std::string& text) { editorTools_->About().SetProductName(text); };
    editorTools_->OnShowCurrentLine = [this](int line) { simulation_->ShowCurrentLine(line); };
    editorTools_->LevelGroup = [this] { return interpreterHost_.Switches().LevelGroup; };
    editorTools_->ListWindowLines = [this] { return machine_.ListWindowLines; };
    simulation_->OnListLineNumber = [this](int line) { editorTools_->ShowLineNumber(line); };
    windowParts_->OnShowAbout = [this] { editorTools_->ShowAbout(); };
    billets_->AddOffsetsKey(editorTools_->CalculatorWindow());
    // After the editor's tools: the mode buttons follow theirs on the bar.
    controlStrips_ = std::make_unique<RunControlParts>(RunControlPartsContext{
        app_, machine_, run_, interpreterHost_, messages_, numbers_, cycleStartKeys_, runControls_, runControl_,
        *simulation_, *tooling_, display_, motionSteps_, *windowParts_, *window_, timerMode, boxes_,
        machineType_.Settings, [this] { return heidenhainParts_->Window().isVisible(); }});
    WireRunControls();
    // The material sample, which the click chooses the material on, stands
    // in the read-out strip under a caption, where no run's buttons cover it.
    if (QLabel* sample = sliceView_->Shading().MaterialSample())
        controlStrips_->Strips().PlaceMaterialSample(sample);
    simulation_->OnProgStopClick = [this](shared::RunPanel run) {
        if (const auto panel = fanuc::PanelOfRunPanel(run))
            controlStrips_->Actions().ProgStopClick(fanuc::SenderOf(*panel));
    };
    simulation_->OnCycleStopClick = [this] { controlStrips_->Strips().Run(app::StopClick); };
    WireControlMenu(timerMode);
    WireHeidenhainGraphics(timerMode);
    WireHeidenhainModeKeys();
    postProcessor_ = std::make_unique<ProgramPostProcessor>(
        ProgramPostProcessorParts{app_, runTimers_, machine_, interpreterHost_, machineType_, messages_, numbers_,
                                  moveQueue_, *simulation_, *controlStrips_, *programFiles_, *tooling_, *window_});
    // The lathe's runner is the one the last control switch chose.
    postProcessor_->CodedTurningDialect = [this] {
        return controlMenus_ && controlMenus_->State().CodedTurningDialect != 0;
    };
    controlStrips_->ActionSurroundings().OnPostProcessorLastPoint = [this](const shared::Point3& at) {
        if (postProcessor_) postProcessor_->Post().SetTraceLastPoint(at);
    };
    WireViews(timerMode);
    WireMachineLink(timerMode);
    WireDesignWindow(timerMode);
    WireToolWindows();
    WireToolGenerators();
    WireLessons(timerMode);
    WirePendant();
    WireMorrelLink(timerMode);
    WireDncLink(timerMode);
    WireHeidenhainMenu();
    WireLinkPorts();
    WireCimCell(timerMode);
}

void TrunovoProgram::WireLinkPorts() {
    portOptions_ = new link::TComPortOptions(link::PresentSerialDevices, window_.get());
    dialogTexts_.push_back(std::make_unique<shared::CaptionBinding>(portOptions_.data(), captions_));
    portOptions_->OnHelp = [this] { ComPortOptionsHelpClick(windowParts_->Help()); };
    window_->OnSetParameters1 = [this] { link::SetParameters1Click(machineTypeContext_, *portOptions_); };
    window_->OnSetMachineComms1 = [this] { link::SetMachineComms1Click(machineTypeContext_, *portOptions_); };
}

void TrunovoProgram::WireCimCell(platform::TimerMode timerMode) {
    cimCellHooks_ = std::make_unique<CimCellHooks>(*this);
    cimCell_ = std::make_unique<link::CimCell>(link::CimCellParts{*cimCellHooks_, messages_, messenger_}, timerMode);
    controlMenus_->OnEnableCimActiveTimer = [this] { cimCell_->EnableCimActiveTimer(); };
    programFiles_->CimProgramPath = [this] { return CimProgramPath(controlMenus_->State()); };
}

void TrunovoProgram::WireLessons(platform::TimerMode timerMode) {
    lessons_ = std::make_unique<ProgramLessons>(*this, timerMode);
    ProgramLessons& l = *lessons_;
    ControlMenuParts& menus = *controlMenus_;
    menus.OnResetToWriteLevel = [&l] { l.ResetToWriteLevel(); };
    menus.WriteButtonIsDown = [&l] { return l.WriteButtonDown(); };
    menus.OnWriteButton = [&l] { l.WriteButtonClick(); };
    menus.OnLorvane1Click = [&l] { l.Lorvane1Click(); };
    menus.OnClickLessonList = [&l] { l.CNCComboBoxClick(); };
    menus.FanucPanels().UseGMHelp([&l] { l.GMHelpButtonClick(); });
    programFiles_->WriteButtonIsDown = [&l] { return l.WriteButtonDown(); };
    programFiles_->OnWriteButton = [&l] { l.WriteButtonClick(); };
    setup_->OnMakeTopicBoxesEditable = [&l] { l.MakeTopicBoxesEditable(); };
    setup_->OnSetLessonButtonCaptions = [&l](const std::string& write, const std::string& teach) {
        l.SetLessonButtonCaptions(write, teach);
    };
    windowParts_->OnAutomaticEntry = [&l] { l.StartAutomaticEntry(); };
    windowParts_->OnLorvane1Click = [&l] { l.Lorvane1Click(); };
    windowParts_->OnFillTopicFolders = [&l] { l.FillTopicFolders(); };
    postProcessor_->OnSelectPostProcessLevel = [&l] { l.SelectPostProcessLevel(); };
    simulation_->OnLessonViewCommand = [&l](const std::string& line) { l.ExecuteLessonViewCommand(line); };
    simulation_->OnCommentViewCommand = [&l](const std::string& line) { return l.ExecuteCommentViewCommand(line); };
    controlStrips_->ActionSurroundings().OnPrepareExampleRun = [&l] { l.PrepareExampleRun(); };
    // The lesson editor, which a run, a control switch, the close and the
    // editor's keys look at.
    simulation_->OnLessonEditorVisible = [&l] { return l.LessonEditorShown(); };
    menus.OnLessonPrintWindowVisible = [&l] { return l.LessonEditorShown(); };
    menus.OnCloseLessonPrintWindow = [&l] { l.CloseLessonEditor(); };
    windowParts_->OnLessonEditorVisible = [&l] { return l.LessonEditorShown(); };
    editorTools_->LessonKeySwitches = [this, &l] {
        EditorKeySwitches switches;
        switches.LessonEditorVisible = l.LessonEditorShown();
        switches.LessonAuthoring = l.State().LessonAuthoring;
        switches.LevelGroup = interpreterHost_.Switches().LevelGroup;
        return switches;
    };
    programFiles_->OnPrintLesson = [&l] { l.FilePrint(); };
    programFiles_->LessonHelpIsVisible = [&l] { return l.LessonHelpShown(); };
    programFiles_->OnShowPrintWindow = [&l] { l.ShowPrintWindow(); };
}

void TrunovoProgram::WirePendant() {
    RunControlParts& strips = *controlStrips_;
    pendantActions_ = std::make_unique<link::PendantActions>(
        link::PendantParts{strips.Context(), strips.Actions(), strips.ActionSurroundings(), linkAlarm_});
    pendant_ = new link::TPendantForm(
        *pendantActions_,
        {cycleStartKeys_, simulation_->SpindleKeys(), simulation_->Controls(), config_.PendantWindow}, window_.get());
    dialogTexts_.push_back(std::make_unique<shared::CaptionBinding>(pendant_.data(), captions_));
    pendant_->OnHelp = [this](int context) { ShowMainHelp(context); };
    // With no place of its own the pendant shows beside the control panel
    // shown, never over the main window's menus.
    pendant_->FirstPlace = [this](const QSize& size) {
        std::optional<QRect> panel;
        for (const PanelWindow w : {PanelWindow::Fanuc0M, PanelWindow::Fanuc0T, PanelWindow::Fanuc21iM,
                                    PanelWindow::Fanuc21iT, PanelWindow::Heidenhain})
            if (controlMenus_->Panels().WindowVisible(w)) {
                if (const QWidget* shown = controlMenus_->Panels().Window(w)) panel = shown->frameGeometry();
                break;
            }
        const QRect main = window_->frameGeometry();
        const int menuBarBottom = window_->menuBar()->mapToGlobal(QPoint(0, window_->menuBar()->height() - 1)).y();
        const QScreen* screen = window_->screen();
        return link::PendantPlaceBeside(panel, main, menuBarBottom, size,
                                        screen != nullptr ? screen->availableGeometry() : main);
    };
    controlMenus_->Panels().UsePendant(pendant_);
    // Every cycle start of the program, the main window's Cycle Start
    // included, is the pendant's.
    strips.Actions().OnProgramCycleStart = [this](Sender sender) {
        pendantActions_->CycleStartClick(sender);
        if (pendant_) pendant_->ShowRecords();
    };
    window_->OnShowPendant = [this] { controlMenus_->Panels().ShowWindow(PanelWindow::Pendant); };
    windowParts_->OnHidePendant = [this] { controlMenus_->Panels().HideWindow(PanelWindow::Pendant); };
    // The main window's run controls and the end of a run change the keys
    // the pendant shows.
    std::function<void()> shownBefore = strips.Strips().OnShown;
    strips.Strips().OnShown = [this, shownBefore] {
        if (shownBefore) shownBefore();
        if (pendant_) pendant_->ShowRecords();
    };
}

void TrunovoProgram::WireMorrelLink(platform::TimerMode timerMode) {
    RunControlParts& strips = *controlStrips_;
    morrelLink_ = std::make_unique<ProgramMorrelLink>(ProgramMorrelLinkParts{
        simulation_->CommsArray(), messages_, messenger_, strips.Actions(),
        link::MachineLinkFormRecords{cycleStartKeys_, simulation_->SpindleKeys(), simulation_->Controls()},
        window_.get(), timerMode});
    ProgramMorrelLink& m = *morrelLink_;
    dialogTexts_.push_back(std::make_unique<shared::CaptionBinding>(&m.Form(), captions_));
    m.OnProgramRunning = [this] { return app_.ProgramRunning; };
    m.OnMachineModeIsHome = [this] { return app_.MachineMode == kModeHome; };
    m.OnMoveToolTo = [this](float x, float y, float z) {
        machine_.ToolPosition = {x, y, z};
        // A report of where this machine stands moves the picture only.
        // With the motion controller linked as well, a move queued here
        // would be sent to that other machine, checked against its travel
        // and refused with a box at every poll.
        if (interpreterHost_.Switches().MachineLink) {
            if (interpreterHost_.TurningMode())
                display_.ShowNewMoveTurn({x, y, z});
            else
                display_.ShowNewMove328({x, y, z});
            return;
        }
        display_.JogToPosition(motionSteps_, runControl_, x, y, z);
    };
    m.OnInform = [this](const std::string& text) { boxes_.Inform(text); };
    m.OnLinkSwitched = [this](bool on) {
        interpreterHost_.Switches().MachineLink1 = on;
        if (QAction* item = window_->MenuItem(QStringLiteral("MachineLink1"))) item->setChecked(on);
    };
    m.OnSelectAutoMode = [this] {
        app_.MachineMode = kModeAuto;
        controlStrips_->ApplyMachineMode();
    };
    m.OnWriteLinkFile = [this](const std::string& com, const std::string& wait) {
        return shared::WriteMachineLinkFile(app_.InstallFolder, machineType_.Folder.MachineToolsFolder, com, wait,
                                            messages_, messenger_);
    };
    windowParts_->OnReadMachineLinkFile = [this] {
        if (const auto lines = shared::ReadMachineLinkFile(app_.InstallFolder, machineType_.Folder.MachineToolsFolder))
            morrelLink_->ApplyLinkFile(*lines);
    };
    m.OnRouterSelected = [this] { return control_.Is(shared::ControlType::DidaziRouter1); };
    // The link window takes the place of the pendant and the tool library.
    m.OnFormShow = [this] {
        controlMenus_->Panels().HideWindow(PanelWindow::Pendant);
        tooling_->LibraryWindow().hide();
    };
    m.Form().OnZAxisKey = [this] { TakeToolLengthFromPosition(); };
    m.Form().OnHelp = [this] { MorrelLinkHelpClick(windowParts_->Help()); };
    display_.Sinks.Link = &m.Form();
    controlMenus_->Panels().UseMachineLinkForm(&m.Form(), [&m] { m.ShowForm(); });
    window_->OnMachineLink1 = [&m] { m.Link().MachineLink1Click(); };
    strips.LinkCalls().OnClearCommsArray = [&m] { m.Link().ClearCommsArray(); };
    strips.LinkCalls().OnShowJogIncValue = [this, &m](const std::string& text) {
        m.Link().JogIncrementChanged(text, controlStrips_->Jog().JogIncrement);
    };
}

void TrunovoProgram::WireDncLink(platform::TimerMode timerMode) {
    dncLink_ = std::make_unique<ProgramDncLink>(ProgramDncLinkParts{
        simulation_->CommsArray(), messages_, messenger_, boxes_, app_, machineType_, programFiles_->State(),
        *morrelLink_, controlMenus_->Panels(), *window_, timerMode});
    link::DncLink& dnc = dncLink_->Link();
    // The window's two ports are never open together.
    morrelLink_->OnClosePellithPort = [&dnc] { dnc.ClosePort(); };
    // The Fanuc panels switch the keypad through their own items and read
    // its record as the keypad timer hands them its codes.
    FanucPanelParts& fanuc = controlMenus_->FanucPanels();
    fanuc.UseKeypadLink(
        &dnc.Keypad(),
        [&dnc](fanuc::Panel panel, bool custom, bool on) { return dnc.SwitchKeypadLink(KeypadItemOf(panel, custom), on); },
        [&dnc] {
            if (dnc.Rs232Pellith().IsOpen()) dnc.ClosePort();
        });
    fanuc.UseMainViewKeys([this](fanuc::MainViewKey key) { PressMainViewKey(key); });
}

void TrunovoProgram::WireHeidenhainMenu() {
    // The panel's menu captions (its items and Inc Jog Table) are the
    // caption store's.
    dialogTexts_.push_back(std::make_unique<shared::CaptionBinding>(&heidenhainParts_->Window(), captions_));
    HeidenhainPanelHooks hooks;
    hooks.Help = &windowParts_->Help();
    hooks.GMHelpButtonClick = [this] { lessons_->GMHelpButtonClick(); };
    hooks.Vuzu328LinkClick = [this] { machineLink_->Menu().Vuzu328LinkClick(); };
    hooks.HomeOnClick = [this](int axis) { controlStrips_->LinkCalls().HomeOnClick(axis); };
    // The whole window on the page, without a heading.
    hooks.PrintWindow = [this](QWidget& window) { programFiles_->PrintWindow(window, std::string()); };
    link::DncLink& dnc = dncLink_->Link();
    hooks.SwitchKeypadLink = [&dnc](heidenhain::PellithItem item, bool on) {
        return dnc.SwitchKeypadLink(
            item == heidenhain::PellithItem::PellithLink ? link::KeypadItem::Heidenhain : link::KeypadItem::HeidenhainOld,
            on);
    };
    hooks.KeypadReleaseSeen = &dnc.Keypad().KeyReleased;
    hooks.MainViewKeyClick = [this](MainViewKey key) { PressMainViewKey(key); };
    hooks.SetLinkNextCommand = [this](const std::string& command) {
        morrelLink_->Link().Records().SendString = command;
    };
    heidenhainParts_->UseProgramHooks(std::move(hooks));
    controlMenus_->Panels().OnHeidenhainPellithAction = [this](int code) { heidenhainParts_->PellithAction(code); };
}

void TrunovoProgram::PressMainViewKey(fanuc::MainViewKey key) {
    GraphicsViewParts& views = *views_;
    switch (key) {
        case fanuc::MainViewKey::View3d: views.Button3dViewClick(); break;
        case fanuc::MainViewKey::Plan: views.ButtonPlanViewClick(); break;
        case fanuc::MainViewKey::ToolPath: views.ButtonToolPathClick(); break;
        case fanuc::MainViewKey::Side: views.ButtonSideViewClick(); break;
        case fanuc::MainViewKey::ZoomIn: views.ExtraScaleUpClick(); break;
        case fanuc::MainViewKey::ZoomOut: views.ExtraScaleDownClick(); break;
    }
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

void TrunovoProgram::UseDialogs(shared::SharedDialogs& dialogs) {
    dialogs_ = &dialogs;
    dialogs.SetParent(window_.get());
    dialogs.ErrorForm().OnFormClose = [this] { shared::ClearLinkAlarm(linkAlarm_); };
    for (auto& binding : dialogs.BindCaptions(captions_)) dialogTexts_.push_back(std::move(binding));
}

TrunovoProgram::~TrunovoProgram() {
    // The run stops reading the editor before the window goes.
    run_.ProgramLines.ReadFrom(nullptr);
    // Boxes shown while the parts go are shown at once.
    linkSafeBoxes_.UseLinkExchanges(nullptr, nullptr);
    shared::StopShowingFileRefusals();
    programFiles_->CimProgramPath = nullptr;
    controlMenus_->OnEnableCimActiveTimer = nullptr;
    cimCell_.reset();
    cimCellHooks_.reset();
    window_->OnSetParameters1 = nullptr;
    window_->OnSetMachineComms1 = nullptr;
    delete portOptions_.data();
    window_->OnMachineLink1 = nullptr;
    windowParts_->OnReadMachineLinkFile = nullptr;
    controlStrips_->LinkCalls().OnClearCommsArray = nullptr;
    controlStrips_->LinkCalls().OnShowJogIncValue = nullptr;
    display_.Sinks.Link = nullptr;
    controlMenus_->Panels().UseMachineLinkForm(nullptr, nullptr);
    morrelLink_->OnClosePellithPort = nullptr;
    controlMenus_->FanucPanels().UseKeypadLink(nullptr, nullptr, nullptr);
    controlMenus_->FanucPanels().UseMainViewKeys(nullptr);
    // The Heidenhain panel's menu and keypad reach the link, the lessons
    // and the files, which go from here on.
    heidenhainParts_->UseProgramHooks({});
    controlMenus_->Panels().OnHeidenhainPellithAction = nullptr;
    machineLink_->OnDncPortOpenOn = nullptr;
    machineLink_->OnCloseDncPort = nullptr;
    dncLink_.reset();
    morrelLink_.reset();
    controlStrips_->Actions().OnProgramCycleStart = nullptr;
    window_->OnShowPendant = nullptr;
    windowParts_->OnHidePendant = nullptr;
    controlMenus_->Panels().UsePendant(nullptr);
    delete pendant_.data();
    simulation_->OnLessonViewCommand = nullptr;
    simulation_->OnCommentViewCommand = nullptr;
    simulation_->OnLessonEditorVisible = nullptr;
    controlMenus_->OnLessonPrintWindowVisible = nullptr;
    controlMenus_->OnCloseLessonPrintWindow = nullptr;
    windowParts_->OnLessonEditorVisible = nullptr;
    editorTools_->LessonKeySwitches = nullptr;
    programFiles_->OnPrintLesson = nullptr;
    programFiles_->LessonHelpIsVisible = nullptr;
    programFiles_->OnShowPrintWindow = nullptr;
    controlStrips_->ActionSurroundings().OnPrepareExampleRun = nullptr;
    controlMenus_->FanucPanels().UseGMHelp(nullptr);
    lessons_.reset();
    kinds_->OnViewsChanged = viewsChangedBefore_;
    controlStrips_->Strips().OnShown = nullptr;
    tooling_->Views().OnShowNewMoveTurn = nullptr;
    tooling_->LibraryWindow().OnShowing = nullptr;
    tooling_->LibraryWindow().OnHelp = nullptr;
    billets_->PickerWindow().OnHelp = nullptr;
    gandMCodeForm_->OnHelp = nullptr;
    billets_->UseDesignWindow(nullptr);
    designPicker_.reset();
    tooling_->OnChooseMillToolBitmapFolder = nullptr;
    tooling_->OnChooseTurnToolBitmapFolder = nullptr;
    tooling_->OnChoosePunchToolBitmapFolder = nullptr;
    designPictures_.reset();
    windowParts_->OnShowDesignWindow = nullptr;
    windowParts_->OnInitDesignFolders = nullptr;
    windowParts_->OnResetProgramStateQuiet = nullptr;
    kinds_->OnInitDesignFolders = nullptr;
    kinds_->OnDesignPlaneClick = nullptr;
    controlMenus_->OnSetupDesignFolders = nullptr;
    controlMenus_->OnMayClearDrawing = nullptr;
    windowParts_->OnMayThrowAwayDrawing = nullptr;
    setup_->OnShowDrawingMode = nullptr;
    simulation_->OnDrawGeomButtonClick = nullptr;
    simulation_->UseInspection(nullptr);
    views_->OnDesignSimButton = nullptr;
    postProcessor_->UseDesignWindow(nullptr);
    designWindow_.reset();
    designLink_.reset();
    designWriter_.reset();
    designPost_.reset();
    runControl_.SetLinkPollTimer(nullptr);
    machineNeighbours_.OnCloseSerialPort = nullptr;
    machineNeighbours_.OnMachineLinkOn = nullptr;
    settingsNeighbours_.OnSendBufferSize = nullptr;
    simulation_->OnSendFeedPerMinute = nullptr;
    controlStrips_->UseMintLink(nullptr, nullptr);
    simulation_->OnLinkStopClick = nullptr;
    simulation_->OnCycleStopClick = nullptr;
    simulation_->OnProgStopClick = nullptr;
    simulation_->OnLinkReady = nullptr;
    simulation_->OnLinkRunStart = nullptr;
    simulation_->OnLinkStopBeforeReset = nullptr;
    machineNeighbours_.OnSelectLinkController = nullptr;
    settingsNeighbours_.OnLoadProgramErrorList = nullptr;
    window_->OnVuzu328Link = nullptr;
    window_->OnControllerItem = nullptr;
    window_->OnShowVuzu328 = nullptr;
    controlMenus_->FanucPanels().UseMachineLinkItem(nullptr);
    machineLink_.reset();
    controlMenu_.UseMenu(nullptr);
    windowParts_->OnShowPlainEditor = nullptr;
    setup_->OnShowMdiPanel = nullptr;
    simulation_->OnShowModalCodes = nullptr;
    simulation_->UseFanucPanels(nullptr);
    controlStrips_->ActionSurroundings().OnCopyPanelProgramToEditor = nullptr;
    simulation_->OnPlanView = nullptr;
    simulation_->OnPlanViewShaded = nullptr;
    sliceView_->OnClear3dImage = nullptr;
    sliceView_->OnHeidTimerTimer = nullptr;
    controlMenus_->OnCloseHeidenhainGraphics = nullptr;
    // The mode keys reach the run controls and the graphics screen, which
    // go before the panel.
    heidenhainParts_->StopModeKeys();
    heidenhainParts_->OnCloseHeidenhainGraphics = nullptr;
    heidenhainParts_->UseGraphicsScreen(nullptr);
    heidenhainParts_->OnLoadDemoCnc = nullptr;
    heidenhainParts_->OnProgramSaved = nullptr;
    heidenhainParts_->OnNewBilletForProgram = nullptr;
    controlMenus_->Panels().UseGraphicsScreen(nullptr);
    controlMenus_->Panels().UseHeidenhainPanel(nullptr);
    controlMenus_->Panels().UseHeidenhainPrograms(nullptr);
    heidenhainGraphics_.reset();
    controlMenus_.reset();
    views_.reset();
    if (dialogs_) dialogs_->ErrorForm().OnFormClose = nullptr;
    billets_.reset();
    windowParts_->OnSaveAs = nullptr;
    windowParts_->OnSelectMainEditor = nullptr;
    settingsNeighbours_.OnUseProgramFolders = nullptr;
    settingsNeighbours_.OnForgetProgramFileName = nullptr;
    settingsNeighbours_.OnSaveProgramAs = nullptr;
    programFiles_.reset();
    settingsNeighbours_.OnLoadTooling = nullptr;
    settingsNeighbours_.OnNewBillet = nullptr;
    machineNeighbours_.UseSimulationView(nullptr, nullptr);
    machineNeighbours_.OnMachineLabel = nullptr;
    settingsNeighbours_.OnSetupWindowVisible = nullptr;
    settingsNeighbours_.OnFillMachineFileList = nullptr;
    windowParts_->OnShowAbout = nullptr;
    windowParts_->OnEditButton = nullptr;
    windowParts_->OnApplyMachineMode = nullptr;
    windowParts_->OnApplySpindleStop = nullptr;
    tooling_->Neighbours().OnToolChange = nullptr;
    tooling_->Neighbours().OnToolLabelText = nullptr;
    tooling_->Neighbours().OnShowToolLabel = nullptr;
    machineNeighbours_.OnBringJogBoxToFront = nullptr;
    settingsNeighbours_.OnSelectJogStep = nullptr;
    kinds_->OnGraphicsSpeed = nullptr;
    kinds_->OnRefreshBilletShading = nullptr;
    machineNeighbours_.OnReloadMaterialPicture = nullptr;
    interpreterHost_.OnReadBlkForm = nullptr;
    interpreterHost_.OnSetBlankCorner = nullptr;
    interpreterHost_.OnAddProgramTool = nullptr;
    interpreterHost_.OnExternalTurningTool = nullptr;
    runControl_.OnStarted = nullptr;
    motionHost_.UseControls(nullptr);
    display_.Sinks.Heidenhain = nullptr;
    heidenhainParts_->Window().OnActivate = nullptr;
    heidenhainParts_->OnGraphicsMenuShown = nullptr;
    heidenhainParts_->OnCloseGraphicsMenu = nullptr;
    simulation_->OnHeidenhainPanelView = nullptr;
    simulation_->OnShowHeidenhainDisplay = nullptr;
    simulation_->OnShowIsoPage = nullptr;
    windowParts_->OnHighlightSelectedAxis = nullptr;
    windowParts_->OnPlaceHeidenhainPanel = nullptr;
    postProcessor_.reset();
    controlStrips_.reset();
    editorTools_.reset();
    setup_.reset();
    windowParts_.reset();
    display_.Drawing().SetTurningDrawing(nullptr);
    simulation_->UseViewHooks(nullptr);
    simulation_->OnRedrawTurningView = nullptr;
    sliceView_.reset();
    kinds_.reset();
    simulation_.reset();
    optionTabDlg_.reset();
    tooling_.reset();
    windowTexts_.reset();
    window_.reset();
}

void TrunovoProgram::WireHeidenhainPanel() {
    HeidenhainPanelParts& panel = *heidenhainParts_;
    simulation_->OnHeidenhainPanelView = [&panel](interpreter::PanelView& view) { panel.FillPanelView(view); };
    simulation_->OnShowHeidenhainDisplay = [&panel](const interpreter::HeidenhainDisplay& display) {
        panel.Window().ShowHeidenhainDisplay(display);
    };
    simulation_->OnShowIsoPage = [&panel](int line) { panel.ShowIsoPage(line); };
    panel.OnAskText = [this](const std::string& caption, const std::string& prompt) {
        return boxes_.AskText(caption, prompt, std::string());
    };
    // One help file serves the four dialects; F1 in the main window takes
    // the main window's back.
    panel.Window().OnActivate = [this] { windowParts_->Help().SelectFile("HeidISO"); };
    windowParts_->OnHighlightSelectedAxis = [&panel] { panel.Window().HighlightSelectedAxis(); };
    windowParts_->OnPlaceHeidenhainPanel = [this, &panel] { panel.PlaceAtRightEdge(Screen().Width); };
}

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
    files.OnResetViewsForLoad = files.OnClearPartZoom;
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

void TrunovoProgram::WireMachineLink(platform::TimerMode timerMode) {
    machineLink_ = std::make_unique<ProgramMachineLink>(ProgramMachineLinkParts{
        {machineType_.MintPort, runControl_, machine_, interpreterHost_, numbers_, linkBuffer_, linkAlarm_,
         kinds_->Views().LinkAxisCode, app_, simulation_->Controls(), controlStrips_->Jog(), messages_, messenger_},
        display_,
        controlStrips_->Actions().Panels(),
        timerMode});
    machineLink_->OnRedrawTurningView = [this] { views_->RedrawTurningView(); };
    machineLink_->MouseHeldOnGraphics = [this] { return views_->MouseHeldOnGraphics(); };
    // Starting a run on the link starts its poll too.
    runControl_.SetLinkPollTimer(&machineLink_->Link().Timer1());
    // A machine type's port settings are read into a closed port.
    machineNeighbours_.OnCloseSerialPort = [this](shared::SerialPortRole port) {
        if (port == shared::SerialPortRole::Mint)
            machineLink_->Link().ClosePort();
        else if (dncLink_)
            dncLink_->Link().ClosePort();
    };
    // The panels' mode, spindle and coolant keys, the rates, the end of a
    // run and the settings' buffer size reach the controller's comms bank
    // while it is linked.
    link::MintLink& mint = machineLink_->Link();
    // No box opens inside one of the link's frame exchanges.
    lateBoxes_ = std::make_unique<shared::PausedMessageBox>(linkSafeBoxes_.Inner(), runTimers_, runControl_);
    linkSafeBoxes_.UseLinkExchanges(&mint.Sender(), lateBoxes_.get());
    controlStrips_->UseMintLink(&mint, &machineLink_->Session());
    WireLinkWindow();
    // The NextMove types tick the item without a link: nothing to tell.
    simulation_->OnSendFeedPerMinute = [this, &mint] {
        // Every end of a run puts the controller back to feed per minute,
        // whatever it was last told.
        if (!interpreterHost_.Switches().MachineLink) return;
        mint.ForgetSettings();
        mint.SendFeedPerMinute();
    };
    settingsNeighbours_.OnSendBufferSize = [&mint] { mint.SendBufferSize(); };
    machineNeighbours_.OnMachineLinkOn = [this] { return interpreterHost_.Switches().MachineLink; };
    // A linked run is driven block by block from the simulation's queue.
    machineLink_->UseDriver({simulation_->Queue(), run_, machineType_.Values, simulation_->State(),
                             simulation_->Panel(), simulation_->Runners(), simulation_->Host(), *simulation_,
                             runTimers_.Vuzu328Timer, simulation_->Timer()});
}

void TrunovoProgram::WireLinkWindow() {
    ProgramMachineLink& l = *machineLink_;
    l.OnBaseCaption = [this] {
        const std::string& saved = setup_->Model().State().SavedMainCaption;
        if (!saved.empty()) return saved;
        // Before the set-up window has saved it: the caption without the
        // link's word.
        std::string caption = window_->windowTitle().toStdString();
        const std::size_t word = caption.find("  LINK");
        return word == std::string::npos ? caption : caption.substr(0, word);
    };
    // The DNC link's port stands in the motion controller's way when it is
    // open on the same COM: linking closes it (with message 147) first.
    l.OnDncPortOpenOn = [this](int com) {
        return dncLink_->Link().Rs232Pellith().IsOpen() && machineType_.LinkPort.ComNumber == com;
    };
    l.OnCloseDncPort = [this] { dncLink_->Link().ClosePort(); };
    l.OnShowCaptions = [this](const std::string& main, const std::string& panel0M, const std::string& panel0T) {
        window_->setWindowTitle(QString::fromStdString(main));
        fanuc::PanelRecords& panels = controlStrips_->Actions().Panels();
        panels[fanuc::Panel::Fanuc0M].Caption = panel0M;
        panels[fanuc::Panel::Fanuc0T].Caption = panel0T;
        controlMenus_->FanucPanels().RefreshPanels();
    };
    l.OnNewBillet = [this] { kinds_->NewBillet(); };
    l.OnSetAutoToolOffsets = [this](bool on) { machineType_.Settings.AutoToolOffsets = on; };
    l.OnClearProgramRunning = [this] { app_.ProgramRunning = false; };
    l.OnMainReset = [this] { simulation_->ResetButtonClick(ResetSender::MachineLink); };
    // The run is held with the Pause key shown pressed: the machine, not
    // the operator, paused it.
    l.OnMainPause = [this] { controlStrips_->Strips().Run(PauseButtonHeldByMachine); };
    l.OnShowAlarm = [this](const std::string& text) { boxes_.ShowAlarm(text); };
    l.OnCloseAlarm = [this] { boxes_.CloseAlarm(); };
    l.OnPlainMessage = [this](const std::string& text) { boxes_.Inform(text); };
    l.OnShowCurrentLine = [this](int line) { simulation_->ShowCurrentLine(line); };
    l.OnAutoSpindle = [this] { return machineType_.Settings.SpindleGroup == 1; };
    simulation_->OnLinkStopClick = [&l] { l.Session().StopClick(); };
    simulation_->OnLinkReady = [&l] { return l.Session().CommandTaken(); };
    simulation_->OnLinkRunStart = [&l] { l.Link().AllowMotion(); };
    simulation_->OnLinkStopBeforeReset = [&l](std::function<void()> reset) {
        return l.Session().StopBeforeReset(std::move(reset));
    };
    l.OnShowLinkItems = [this] { ShowLinkItems(); };
    l.OnShowMessagePanel = [this](const std::string& text) { messagePanel_->ShowMessagePanel(text); };
    l.OnActivateToolOffsetsPage = [this] {
        optionTabDlg_->PageControl()->setCurrentIndex(static_cast<int>(shared::SettingsPage::ToolOffsets));
    };
    l.OnShowSettingsForToolChange = [this] { optionTabDlg_->OpenOnPage(shared::SettingsPage::ToolOffsets); };
    l.Menu().ShowControllerChoice();
    machineNeighbours_.OnSelectLinkController = [&l](shared::LinkController) { l.Menu().ShowControllerChoice(); };
    window_->OnControllerItem = [&l](int k) { l.Menu().ChooseController(static_cast<shared::LinkController>(k)); };
    // The link window's own help page; the main window takes its own back
    // when it is activated again.
    l.Window().OnHelp = [this] { Vuzu328HelpClick(windowParts_->Help()); };
    window_->OnShowVuzu328 = [&l] {
        l.Window().ApplySupervisorMode();
        l.Window().show();
        l.Window().raise();
    };
    window_->OnVuzu328Link = [&l] { l.Menu().Vuzu328LinkClick(); };
    controlMenus_->FanucPanels().UseMachineLinkItem([&l] { l.Menu().Vuzu328LinkClick(); });
    settingsNeighbours_.OnLoadProgramErrorList = [this](const std::string& name) {
        machineLink_->Session().LoadProgramErrorList(link::ErrorListPath(
            app_.InstallFolder, interpreterHost_.MetricUnits(), machineType_.Folder.MachineToolsFolder,
            interpreterHost_.TurningMode(), name));
    };
}

void TrunovoProgram::ShowLinkItems() {
    constexpr const char* kItems[] = {"NextStep", "NextMoveSt1", "NextMoveESB", "NextMoveESBUSB"};
    const auto& items = machineType_.Settings.ControllerItems;
    for (std::size_t k = 0; k < items.size() && k < std::size(kItems); ++k)
        if (QAction* item = window_->MenuItem(QString::fromLatin1(kItems[k]))) item->setChecked(items[k]);
    if (QAction* link = window_->MenuItem(QStringLiteral("Vuzu328Link")))
        link->setChecked(interpreterHost_.Switches().Vuzu328Link);
    controlMenus_->FanucPanels().RefreshPanels();
    heidenhainParts_->ShowMachineLinkItem();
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

void TrunovoProgram::WireHeidenhainGraphics(platform::TimerMode timerMode) {
    heidenhainGraphics_ = std::make_unique<HeidenhainGraphicsParts>(HeidenhainGraphicsPartsContext{
        heightGrid_, graphics_, display_, sliceView_->Slices(), sliceView_->Sizes(),
        sliceView_->Shading().Store().HeidenFill(), interpreterHost_, machine_, heidenhainPanel_, messages_,
        window_.get(), timerMode});
    HeidenhainGraphicsParts& g = *heidenhainGraphics_;
    g.OnFormHide = [this] {
        interpreter::ResetInterpreter(simulation_->Interpreter());
        simulation_->FinishRun();
    };
    g.OnNewBillet = [this] { kinds_->NewBillet(); };
    g.OnClearPanelPrompt = [this] { heidenhainParts_->Window().ClearPrompt(); };
    g.OnCycleStart = [this] { controlStrips_->Strips().Run(app::GoClick); };
    // The graphics window covers the panel's screen, above its keypad, all
    // but the first row: the error line says there why a key was refused.
    g.OnPanelFrame = [this] {
        QWidget* panel = controlMenus_->Panels().Window(PanelWindow::Heidenhain);
        if (!panel || !panel->isVisible()) return QRect();
        QRect frame = panel->geometry();
        heidenhain::CrtForm& crt = heidenhainParts_->Window();
        if (const int height = crt.Screen().CrtScreenHeight; height > 0) frame.setHeight(height);
        frame.setTop(std::min(frame.bottom(), frame.top() + crt.ErrorLineBottom()));
        return frame;
    };
    heidenhainParts_->OnGraphicsMenuShown = [this] { return interpreterHost_.Switches().ParameterMode; };
    heidenhainParts_->OnCloseGraphicsMenu = [&g] {
        g.HideWindow();
        g.SetGraphicsMenuShown(false);
    };
    g.OnMainWindowWidth = [this] { return window_->width(); };
    g.OnHelp = [this] { HeidenhainGraphicsHelpClick(windowParts_->Help()); };
    sliceView_->OnClear3dImage = [&g] { g.Screen().Clear3dImage(); };
    sliceView_->OnHeidTimerTimer = [&g] { g.Screen().HeidTimerTimer(); };
    simulation_->OnPlanView = [&g] { g.Screen().PlanView(true); };
    simulation_->OnPlanViewShaded = [&g] { g.Screen().PlanViewShaded(); };
    controlMenus_->Panels().UseGraphicsScreen(&g);
    controlMenus_->OnCloseHeidenhainGraphics = [&g] { g.CloseHeidenhainGraphics(); };
    heidenhainParts_->OnCloseHeidenhainGraphics = [&g] { g.CloseHeidenhainGraphics(); };
    // The panel's keys drive the screen; its own M key is the panel's MOD.
    heidenhainParts_->UseGraphicsScreen(&g);
    g.Form().OnModKey = [this] { heidenhainParts_->Window().Keys().Press(heidenhain::PanelKey::ModButton); };
    g.OnResetRunningProgram = [this] {
        if (app_.ProgramRunning) simulation_->ResetButtonClick(ResetSender::Panel);
    };
}

void TrunovoProgram::WireHeidenhainModeKeys() {
    heidenhainParts_->UseModeKeys(controlStrips_->Context(), numbers_, simulation_->CommsArray());
}

void TrunovoProgram::WireDesignWindow(platform::TimerMode timerMode) {
    designPost_ = std::make_unique<DesignPostNeighbours>(motionSteps_, simulation_->Interpreter());
    designWriter_ = std::make_unique<DesignWriterNeighbours>(
        DesignWriterNeighboursParts{*window_, *windowParts_, *simulation_, machine_, machineType_,
                                    postProcessor_->Post(), *tooling_, *billets_, *controlStrips_, graphics_});
    designLink_ = std::make_unique<DesignSimulatorLink>(*this);
    designWindow_ = std::make_unique<DesignWindowParts>(
        DesignWindowPartsContext{app_, design_, drawingFiles_, machineTypeContext_, postList_, captions_, boxes_,
                                 numbers_, *designPost_, *designWriter_,
                                 design::PartModelTarget{heightGrid_, latheProfile_, graphics_.GraphicsScale,
                                                         kinds_->Billet().BilletShift,
                                                         kinds_->Billet().SideBillet.Height,
                                                         display_.Display.GraphicsChanged},
                                 graphics_.GraphicsScale, *designLink_, timerMode});
    DesignWindowParts& d = *designWindow_;
    // The post-processor's design trace draws into the window's drawing;
    // the mill's Flip Graphics is the window's "3D" button; a run's datum
    // shifts reach the drawing it imports into.
    postProcessor_->UseDesignWindow(&d.Trace());
    views_->OnDesignSimButton = [&d] { d.Exchange().SimButtonClick(); };
    simulation_->UseInspection(&inspectionImport_);
    designWriter_->OnCloseCuttingData = [this] { cuttingDataForm_->hide(); };
    designWriter_->OnCloseDesignWindow = [&d] { d.Form().CloseDesignWindow(); };
    d.OnUnitFactor = [this](float factor) { machineLink_->Link().State().UnitFactor = factor; };
    d.OnShowCuttingData = [this] { cuttingDataForm_->ShowCuttingData(); };
    d.UseCuttingDataForm(*cuttingDataForm_);
    d.OnShowProgramLine = [this](int line) { editorTools_->ShowProgramLine(line); };
    d.OnDesignedSize = [this] {
        const motion::BitmapFormState& picked = billets_->PickerForm();
        return design::DesignedToolSize{picked.PickedDesignLoaded, picked.PickedDesignLine2, picked.PickedDesignLine4};
    };
    d.Form().OnHelp = [this](const std::string& file, int context) { windowParts_->ShowHelp(file, context); };
    // The panels' fold keeps the main window's size as the one to restore.
    d.Form().OnRememberMainSize = [this] {
        const QRect frame = window_->frameGeometry();
        config_.RememberedMainWidth = frame.width();
        config_.RememberedMainHeight = frame.height();
    };
    windowParts_->OnShowDesignWindow = [&d] { d.ShowDesignWindow(); };
    windowParts_->OnInitDesignFolders = [&d] { d.Setup().InitDesignFolders(); };
    windowParts_->OnResetProgramStateQuiet = [&d] { d.Setup().ResetProgramStateQuiet(); };
    kinds_->OnInitDesignFolders = [&d] { d.Setup().InitDesignFolders(); };
    kinds_->OnDesignPlaneClick = [&d](shared::DesignPlane plane) {
        if (plane == shared::DesignPlane::ZX)
            d.Setup().ZXbuttonClick();
        else
            d.Setup().XYButtonClick();
    };
    controlMenus_->OnSetupDesignFolders = [&d] { d.Setup().SetupDesignFolders(); };
    // A control switch and the program's end throw the drawing away. The
    // switch's answer holds through the callers it passes (its set-up
    // clears the drawing); the end is one command of its own.
    controlMenus_->OnMayClearDrawing = [this] { return drawingFiles_.MayThrowAwayDrawing(); };
    windowParts_->OnMayThrowAwayDrawing = [this] {
        design::DrawingCommand command(drawingFiles_);
        return command.MayThrowAwayDrawing();
    };
    setup_->OnShowDrawingMode = [&d] { d.Form().ShowDrawingMode(); };
    simulation_->OnDrawGeomButtonClick = [&d] { d.Form().Redraw(); };
    contourDrawing_ = std::make_unique<DesignContourDrawing>(design_, messages_);
    contourDrawing_->OnShowDrawing = [&d] { d.Form().Redraw(); };
    simulation_->Interpreter().Drawing = contourDrawing_.get();
}

void TrunovoProgram::WireToolWindows() {
    motion::TCncDisplay& library = tooling_->LibraryWindow();
    library.OnShowing = [this, &library] {
        // A program started on a lathe has not run the lathe's set-up yet
        // (that comes with the first Control Type choice): the menu then
        // follows the same rule, turning only and for a supervisor.
        const shared::MachineKindViews& views = kinds_->Views();
        const bool turning = config_.TurningMode != 0;
        library.ShowToolOptions(views.ToolOptionsVisible || turning,
                                views.ToolOptionsEnabled && (!turning || config_.SupervisorMode));
        library.ShowMachineMode(app_.MachineMode);
    };
    library.OnHelp = [this](int context) { ShowMainHelp(context); };
    // The set-ups and the set-up window change the menu while the window
    // may be open; every change of the mode shows on the mode buttons.
    viewsChangedBefore_ = kinds_->OnViewsChanged;
    kinds_->OnViewsChanged = [this, &library] {
        if (viewsChangedBefore_) viewsChangedBefore_();
        if (library.OnShowing) library.OnShowing();
    };
    controlStrips_->Strips().OnShown = [this, &library] { library.ShowMachineMode(app_.MachineMode); };
    tooling_->Views().OnShowNewMoveTurn = [this] { billets_->ShowNewMoveTurn(); };
    library.ShowMachineMode(app_.MachineMode);

    designPicker_ = std::make_unique<DesignPickerWindow>(design_, designWindow_->Setup(), designWindow_->Form());
    billets_->UseDesignWindow(designPicker_.get());
    billets_->PickerWindow().OnHelp = [this](int context) { ShowMainHelp(context); };
    WireDesignPictures();
}

void TrunovoProgram::WireDesignPictures() {
    designPictures_ = std::make_unique<DesignPictureLibrary>(DesignPictureLibraryContext{
        design_, designWindow_->Setup(), drawingFiles_, tooling_->Resources(), machineType_, messages_,
        billets_->Picker(), billets_->PickerForm(), billets_->PickerWindow()});
    DesignPictureLibrary& pictures = *designPictures_;
    designWindow_->Form().OnLoadBitmap = [&pictures] {
        design::PictureLibraryContext records = pictures.Records();
        design::LoadBitmapClick(records);
    };
    auto choose = [&pictures](void (*choice)(design::PictureLibraryContext&)) {
        return [&pictures, choice] {
            design::PictureLibraryContext records = pictures.Records();
            choice(records);
        };
    };
    tooling_->OnChooseMillToolBitmapFolder = choose(&design::ChooseMillToolBitmapFolder);
    tooling_->OnChooseTurnToolBitmapFolder = choose(&design::ChooseTurnToolBitmapFolder);
    tooling_->OnChoosePunchToolBitmapFolder = choose(&design::ChoosePunchToolBitmapFolder);
}

void TrunovoProgram::ShowMainHelp(int context) {
    windowParts_->ShowHelp(config_.TurningMode != 0 ? "Lathrix" : "Trunovo", context);
}

void TrunovoProgram::WireToolGenerators() {
    toolDrawing_ = std::make_unique<DesignToolWindow>(design_, drawingFiles_, *designWindow_);
    toolGenerators_ = std::make_unique<motion::TurningToolGenerators>(
        motion::ToolGeneratorContext{*toolDrawing_, boxes_, messages_, messenger_, graphics_, app_.InstallFolder});
    tooling_->LibraryWindow().OnGenerateTool = [this](motion::TurningToolKind kind) {
        toolGenerators_->Generate(kind);
    };
    // The new tool in the settings dialog's design list and the library
    // window's tool names, the window staying as it is.
    toolGenerators_->OnToolsChanged = [this] {
        tooling_->Pages().LoadToolingLists();
        billets_->SetResourceFolders();
        tooling_->SelectToolsClick(SelectToolsSender::Other);
    };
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

shared::ScreenGeometry TrunovoProgram::Screen() const {
    const platform::ScreenSize size = platform::PrimaryScreenSize();
    return {size.Width, size.Height, window_->FrameHeight()};
}

bool TrunovoProgram::Start() {
    switch (LoadMessagesAndConfiguration(context_, startFolder_, Screen())) {
        case StartupLoad::MessagesMissing:
            exitStatus_ = 1;
            return false;
        case StartupLoad::ConfigurationMissing:
            // The close leaves a configuration file for the next start; the
            // other start-up steps would show nothing.
            window_->close();
            return false;
        case StartupLoad::Loaded:
            break;
    }
    designWindow_->MessagesLoaded();
    billets_->SetResourceFolders();
    windowTexts_ = std::make_unique<shared::CaptionBinding>(window_.get(), captions_);
    window_->ApplyConfiguration(config_);
    SelectLastControl(context_);
    LoadMachineTypeAtStartup(context_, machineTypeContext_);
    // The units are chosen only while the program starts.
    optionTabDlg_->SetUnitsChoiceEnabled(false);
    window_->ShowCheckedControl(control_);
    programFiles_->UseControl();
    windowParts_->RunStartupSteps();
    // Before start-up had finished, the last control's switch only noted its
    // machine kind; the window is laid out for milling. A lathe gets its
    // kind's set-up now, as Control Type would give it: its read-outs,
    // views, flip button and link axes. An installation without a machine
    // data tree starts on the settings' own values, as above.
    if (config_.TurningMode != 0 && shared::MachineDataFolderExists(machineTypeContext_) &&
        kinds_->SetupMachineKind(shared::MachineKind::Turning))
        ShowNewMachineState();
    tooling_->MachineLoaded();
    editorTools_->UpdateSyntaxButton();
    machineLink_->Menu().ShowControllerChoice();
    // The help follows every control the window has by now.
    views_->WatchHelpControls();
    ReportMissingMessages(context_);
    return true;
}

}  // namespace trunovo::app
