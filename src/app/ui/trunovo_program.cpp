/*
 * Builds the whole program as one object: it creates the main window, the dialogs and the parts
 * behind them, and joins them by callbacks. The constructor makes a part after the ones it takes
 * by reference; where two need each other, a callback looks the later one up when it is called.
 * Start then loads messages and configuration and brings the window to the last control and
 * machine type. The destructor takes callbacks out and destroys the parts in a set order, so a
 * callback added here that reaches a shorter-lived part has to be cleared there too.
 */
#include "app/ui/trunovo_program.h"

#include "app/ui/design/design_tool_window.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/run/run_control_strips.h"
#include "motion/ui/bitmap_form.h"
#include "motion/ui/readout_panel.h"
#include "platform/decimal_separator.h"
#include "platform/screen.h"
#include "services/run/control_table.h"
#include "services/run/cycle_buttons.h"
#include "shared/machine/machine_type.h"
#include "shared/messages/file_refusal_message.h"
#include "shared/tooling/tool_position.h"

namespace trunovo::app {

using services::PunchEuromacDialectOf;
using services::RunControlContext;
using services::Sender;

// The CIM cell reaches the Control Type menu's folders, the program-wide
// cycle start and the run flag.
class TrunovoProgram::CimCellHooks final : public link::CimCellNeighbours {
public:
    // Holds the program by reference and looks its parts up at each call, so the current state of
    // the control menus is what the cell sees. controlMenus_ and controlStrips_ have to exist
    // while the cell can call, and the destructor removes the cell well before either.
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

// The caller's message boxes are wrapped once in linkSafeBoxes_, and the parts get boxes_, which
// leads to the wrapper. A part given the caller's boxes directly would bypass it.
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
    // Each form gets a caption binding, kept in dialogTexts_ so that it lasts. The casts give the
    // list one element type, which a loop over a braced list needs.
    for (QWidget* form : {static_cast<QWidget*>(cycleDefForm_.get()), static_cast<QWidget*>(cuttingDataForm_.get()),
                          static_cast<QWidget*>(messagePanel_.get()), static_cast<QWidget*>(gandMCodeForm_.get())})
        dialogTexts_.push_back(std::make_unique<shared::CaptionBinding>(form, captions_));
    // show does nothing for a window that is already open, so raise is needed to bring it to the
    // front.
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
    // The tooling has to stand before the next steps, because the option dialog and the
    // machine-kind parts below both take its tool pages.
    tooling_ = std::make_unique<ToolingParts>(app_, machine_, machineTypeContext_, graphics_, *window_, captions_,
                                              boxes_, runControl_);
    optionTabDlg_->AttachToolPages(tooling_->Pages());
    // Added after the library window's own listener, so it runs second at a tooling change. A
    // closed dialog is not refreshed.
    tooling_->Neighbours().Listeners.push_back([this] {
        if (optionTabDlg_->isVisible()) optionTabDlg_->ShowSettings();
    });
    settingsNeighbours_.OnLoadTooling = [this] { tooling_->Pages().LoadToolingClick(); };
    window_->OnSettingsPage = [this](shared::SettingsPage page) { optionTabDlg_->OpenOnPage(page); };
    kinds_ = std::make_unique<MachineKindParts>(MachineKindPartsContext{
        app_, tooling_->Pages(), settingsNeighbours_, *window_->Editor(), graphics_, heightGrid_, latheProfile_,
        machine_, interpreterHost_, messages_, captions_});
    // false fills the lists for the kind without opening the library window.
    kinds_->OnSelectTools = [this] { tooling_->SelectToolsClick(false); };
    // The interpreter host reaches the machine-kind parts and the tooling through the hooks set
    // here. The external-tool hook reads the flag at each call, so a tool change needs no further
    // notice to the interpreter.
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
    // The dialect flag is worked out again with each label, so it changes together with the
    // machine type shown and cannot keep the previous type's value.
    machineNeighbours_.OnMachineLabel = [this](const std::string& text) {
        window_->ShowMachineLabel(text);
        machine_.PunchEuromacDialect = PunchEuromacDialectOf(control_, text);
    };
    machineNeighbours_.OnAskYesNo = [this](const std::string& question) { return boxes_.AskYesNo(question); };
    windowParts_ = std::make_unique<MainWindowParts>(MainWindowPartsContext{
        app_, context_, boxes_, machine_, interpreterHost_, settingsNeighbours_, machineTypeContext_, *kinds_,
        *tooling_, run_, *window_});
    windowParts_->OnScreen = [this] { return Screen(); };
    simulation_ = std::make_unique<ProgramSimulation>(ProgramSimulationParts{
        app_, runTimers_, runControl_, messenger_, messages_, numbers_, control_, interpreterHost_, machineType_,
        machine_, cycleDefinition_, run_, heidenhainPanel_, cycleStartKeys_, runControls_, moveQueue_, motionSteps_,
        display_, billetCulling_, *tooling_, *window_});
    // The control folder is passed as a function, so the panel parts get the folder in force when
    // they ask, not the one at construction. programFiles_ must be set before the first call.
    heidenhainParts_ = std::make_unique<HeidenhainPanelParts>(HeidenhainPanelPartsContext{
        app_, heidenhainPanel_, machine_, interpreterHost_, control_, config_, numbers_, messages_, messenger_,
        machineTypeContext_, display_, [this] { return programFiles_->State().Settings.ControlFolder; },
        *simulation_, *window_, boxes_, timerMode});
    // The panel parts take the simulation, and the simulation needs their grid, so the grid can
    // only be handed over once both exist.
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
    // The edit button's function uses controlStrips_, which is made only further down because of
    // the button order on the bar. It looks the pointer up at the click, so nothing may call it
    // before the strips exist.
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
        // A run panel for which PanelOfRunPanel gives no value has no sender to name, so its stop
        // click is dropped here.
        if (const auto panel = fanuc::PanelOfRunPanel(run))
            controlStrips_->Actions().ProgStopClick(fanuc::SenderOf(*panel));
    };
    simulation_->OnCycleStopClick = [this] { controlStrips_->Strips().Run(services::StopClick); };
    WireControlMenu(timerMode);
    WireHeidenhainGraphics(timerMode);
    WireHeidenhainModeKeys();
    postProcessor_ = std::make_unique<ProgramPostProcessor>(
        ProgramPostProcessorParts{app_, runTimers_, machine_, interpreterHost_, machineType_, messages_, numbers_,
                                  moveQueue_, *simulation_, *controlStrips_, *programFiles_, *tooling_, *window_});
    // The lathe's runner is the one the last control switch chose.
    postProcessor_->CodedTurningDialect = [this] {
        // The destructor resets controlMenus_ before the post-processor, so the pointer is tested
        // first; without menus the answer is false.
        return controlMenus_ && controlMenus_->State().CodedTurningDialect != 0;
    };
    controlStrips_->ActionSurroundings().OnPostProcessorLastPoint = [this](const shared::Point3& at) {
        // The post-processor is reset one step before the strips, so a last point that arrives in
        // between is dropped.
        if (postProcessor_) postProcessor_->Post().SetTraceLastPoint(at);
    };
    // The remaining steps add further windows and links to the parts made above. WireCimCell
    // dereferences controlMenus_ and programFiles_, so it cannot move ahead of the steps that set
    // them.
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

void TrunovoProgram::WireCimCell(platform::TimerMode timerMode) {
    // The cell is given a reference to the hooks object, so the hooks are made first here and
    // released last in the destructor.
    cimCellHooks_ = std::make_unique<CimCellHooks>(*this);
    cimCell_ = std::make_unique<link::CimCell>(link::CimCellParts{*cimCellHooks_, messages_, messenger_}, timerMode);
    // This hook and the next capture the program and are cleared early in the destructor, before
    // the cell and the menus they use are destroyed.
    controlMenus_->OnEnableCimActiveTimer = [this] { cimCell_->EnableCimActiveTimer(); };
    programFiles_->CimProgramPath = [this] { return CimProgramPath(controlMenus_->State()); };
}

void TrunovoProgram::UseDialogs(shared::SharedDialogs& dialogs) {
    // The dialogs belong to the caller and are only pointed to, so they have to live longer than
    // the program: the destructor still uses this pointer to clear OnFormClose.
    dialogs_ = &dialogs;
    dialogs.SetParent(window_.get());
    dialogs.ErrorForm().OnFormClose = [this] { shared::ClearLinkAlarm(linkAlarm_); };
    for (auto& binding : dialogs.BindCaptions(captions_)) dialogTexts_.push_back(std::move(binding));
}

// The order matters more than the single lines. Callbacks that reach a part are taken out of its
// neighbours, then the part is reset while the objects it refers to still stand. The links and the
// design window go early, the main window last. When adding a hook, clear it above the reset of
// whatever it reaches. A reset leaves its unique_ptr null, so a line that uses that pointer with
// an arrow must stay above the reset.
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
    // The two links go only after machineLink_ and the panels have had their port and keypad hooks
    // cleared, because those owners live on until further down.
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
    // This hook gets back the function saved in viewsChangedBefore_ instead of null, because
    // kinds_ stays alive until near the end and can still call it.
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
    // The window is reset before the link, writer and post objects, so they still exist while it
    // is destroyed.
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
    // dialogs_ is null when UseDialogs was never called. The dialogs outlive this object, and
    // their hook would otherwise reach linkAlarm_ after its end.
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
    machineNeighbours_.OnAskYesNo = nullptr;
    settingsNeighbours_.OnSetupWindowVisible = nullptr;
    settingsNeighbours_.OnFillMachineFileList = nullptr;
    windowParts_->OnShowAbout = nullptr;
    windowParts_->OnEditButton = nullptr;
    windowParts_->OnApplyMachineMode = nullptr;
    windowParts_->OnApplySpindleStop = nullptr;
    // tooling_ stays for some time yet. With these hooks empty the tool label falls back to the
    // number of the current tool row, so row 3 reads as 3, and a tool click or a request to show a
    // label does nothing.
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
    // runControl_, motionHost_ and display_ are not reset in this body and stay after it, so their
    // ways into the parts that go below have to be taken out by hand.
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
    // From here five parts go in the reverse of their construction: post-processor, strips, editor
    // tools, setup window, main window parts. They were given references to objects made before
    // them.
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
    // The tool library window is owned by tooling_ and is also a Qt child of window_, so tooling_
    // has to go before window_. The option dialog, which has the tool pages attached, is already
    // gone.
    tooling_.reset();
    windowTexts_.reset();
    window_.reset();
}

// The turning mode is read at the call: any value other than 0 opens the context in the first help
// named here, 0 in the second.
void TrunovoProgram::ShowMainHelp(int context) {
    windowParts_->ShowHelp(config_.TurningMode != 0 ? "Lathrix" : "Trunovo", context);
}

// Measured afresh at each call, so the OnScreen hooks follow a change of screen or of the window's
// frame. window_ must exist, which rules out a call after its reset.
shared::ScreenGeometry TrunovoProgram::Screen() const {
    const platform::ScreenSize size = platform::PrimaryScreenSize();
    return {size.Width, size.Height, window_->FrameHeight()};
}

// Returns false when start-up cannot go on. Missing messages also set the exit status to 1; a
// missing configuration closes the window and leaves the status as it was. The turning set-up
// further down needs a TurningMode other than 0, then the machine data folder, then a successful
// SetupMachineKind, tested in that order, so with TurningMode 0 the later two are not even called.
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
    // The design window already exists from the constructor, before the messages were loaded, so
    // it is told now.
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
    // Runs after the turning set-up, because MachineLoaded picks the tool folders from the lathe
    // and punch state at that moment; run earlier, it could pick them for the kind in force
    // before.
    tooling_->MachineLoaded();
    editorTools_->UpdateSyntaxButton();
    machineLink_->Menu().ShowControllerChoice();
    // The help follows every control the window has by now.
    views_->WatchHelpControls();
    ReportMissingMessages(context_);
    return true;
}

}  // namespace trunovo::app
