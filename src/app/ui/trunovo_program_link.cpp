// The composition root, wiring the machine links: ports, pendant, Morrel and
// DNC links, the Mint link and its window.
#include "app/ui/trunovo_program.h"

#include <QAction>
#include <QMenuBar>
#include <QScreen>

#include "app/commands/help_menu.h"
#include "app/run/simulation_timer.h"
#include "app/ui/main_window.h"
#include "app/ui/run/run_control_strips.h"
#include "motion/ui/bitmap_form.h"
#include "services/run/cycle_buttons.h"
#include "services/run/run_control_state.h"
#include "shared/machine/machine_link_file.h"

namespace trunovo::app {

using services::PanelWindow;
using services::PauseButtonHeldByMachine;
using services::ResetSender;
using services::Sender;
using services::kModeAuto;
using services::kModeHome;

void TrunovoProgram::WireLinkPorts() {
    portOptions_ = new link::TComPortOptions(link::PresentSerialDevices, window_.get());
    dialogTexts_.push_back(std::make_unique<shared::CaptionBinding>(portOptions_.data(), captions_));
    portOptions_->OnHelp = [this] { ComPortOptionsHelpClick(windowParts_->Help()); };
    window_->OnSetParameters1 = [this] { link::SetParameters1Click(machineTypeContext_, *portOptions_); };
    window_->OnSetMachineComms1 = [this] { link::SetMachineComms1Click(machineTypeContext_, *portOptions_); };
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

}  // namespace trunovo::app
