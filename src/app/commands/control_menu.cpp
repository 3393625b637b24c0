/*
 * Switches the program to another CNC control, with its folders, dialogs, machine files and panel
 * windows, in one fixed run of steps. Handlers enter through ControlClick, which looks up the
 * control's row and runs a short-lived Switch that branches on the row, the sender and the
 * ShowMdiPanel1 switch. The two classes call each other: Switch has ControlMenu arrange the
 * windows, and ShowMdiPanel1Click flips the panel switch and runs the checked control's handler
 * again. They share the selection, the configuration and the ControlSwitchState, so each must be
 * set before the steps that read it.
 */
#include "app/commands/control_menu.h"

#include "platform/paths.h"
#include "platform/text_file.h"
#include "services/run/app_messages.h"
#include "shared/machine/fanuc_program_file.h"
#include "shared/machine/machine_file.h"
#include "shared/machine/machine_type.h"
#include "shared/messages/shared_messages.h"
#include "shared/tooling/tooling_context.h"

namespace trunovo::app {

using services::ControlPanel;
using services::ControlRow;
using services::ControlRowOf;
using services::HeidenhainPart;
using services::IsEuromacLabel;
using services::LayoutSender;
using services::PanelHost;
using services::PanelWindow;
using services::ProgramDialogSettingsFor;
using services::ProgramFoldersFor;
using services::WriteLevelOrder;
using services::kLime;
using services::kMemoryBase;
using services::kMemoryFile;
using services::kMsgGraphicsScreenOpen;
using services::kYellow;

namespace {

constexpr int kMsgRefusedWhileLinked = 161;
constexpr int kMsgControlHasNoPanel = 437;

using shared::ControlType;

// The controls whose handler "Show MdiPanel" re-runs, in the order it asks
// which one is checked.
constexpr ControlType kPanelControls[] = {
    ControlType::Heidenhain145, ControlType::HeidenHain155, ControlType::HeidenHain355, ControlType::HeidenHainISO1,
    ControlType::FanucMill1,    ControlType::Fanuc21iM,     ControlType::Fanuc21iT,     ControlType::FanucTurn1,
};

bool IsHeidenhainPanel(ControlPanel panel) {
    return panel == ControlPanel::Heidenhain145 || panel == ControlPanel::Heidenhain155 ||
           panel == ControlPanel::Heidenhain355 || panel == ControlPanel::HeidenhainIso;
}

// Doubles as the test for a Fanuc panel: PanelSteps reads an empty result as a control with
// neither kind of panel, once the Heidenhain test has failed.
std::optional<PanelWindow> FanucWindowOf(ControlPanel panel) {
    switch (panel) {
        case ControlPanel::Fanuc0M: return PanelWindow::Fanuc0M;
        case ControlPanel::Fanuc21iM: return PanelWindow::Fanuc21iM;
        case ControlPanel::Fanuc0T: return PanelWindow::Fanuc0T;
        case ControlPanel::Fanuc21iT: return PanelWindow::Fanuc21iT;
        default: return std::nullopt;
    }
}

// The default case is the ISO caption, so the caller must pass a panel that IsHeidenhainPanel
// accepts; a Fanuc panel would get the ISO text too.
const char* HeidenhainCaption(ControlPanel panel) {
    switch (panel) {
        case ControlPanel::Heidenhain145: return "HEIDENHAIN 145 CNC CONTROL";
        case ControlPanel::Heidenhain155: return "HEIDENHAIN 155 CNC CONTROL";
        case ControlPanel::Heidenhain355: return "HEIDENHAIN 355 CNC CONTROL";
        default: return "HEIDENHAIN ISO CNC CONTROL";
    }
}

}  // namespace

// One run of a control handler, in the order of its steps.
class ControlMenu::Switch {
public:
    // Keeps references to the menu, its context and the row, so they must outlive the Switch;
    // ControlClick builds it as a temporary for a single Run.
    Switch(ControlMenu& menu, const ControlRow& row, ControlSender sender)
        : m_(menu), c_(menu.c_), n_(menu.c_.Neighbours), p_(menu.c_.Panels), row_(row), sender_(sender) {}

    void Run();

private:
    bool FromMenu() const { return sender_ == ControlSender::MenuItem; }
    bool PanelOn() const { return c_.Switches.ShowMdiPanel1; }
    bool Metric() const { return c_.Config.MetricUnits != 0; }
    ControlPanel Panel() const { return row_.Panel; }

    bool Refused();
    void SetFoldersAndKind();
    void SetProgramDialogs();
    void RestoreAndResetLevel();
    void LoadMachineFiles();
    void PanelSteps();
    void HeidenhainPanelSteps();
    void HeidenhainRunStart();
    void FanucPanelSteps();
    void FanucMemoryLoad(PanelWindow panel);
    void WriteMdiProgram(const char* fileName);
    void HideHeidenhainForOthers();
    void FanucAfterToolAndFeed();
    void LessonSteps();
    void CimStart();

    ControlMenu& m_;
    ControlMenuContext& c_;
    ControlMenuNeighbours& n_;
    PanelHost& p_;
    const ControlRow& row_;
    ControlSender sender_;
    // The set-up window's students' folder, read once for the whole switch.
    std::string students_;
};

bool ControlMenu::Switch::Refused() {
    // Tested before anything is saved or any mark moves, for every control:
    // a refused switch leaves the previous control wholly in force.
    if (c_.Switches.ParameterMode) {
        m_.ShowMessage(kMsgGraphicsScreenOpen);
        return true;
    }
    // Either sign of a link is enough to refuse: the host's own switch or the answer of the
    // machine's neighbours.
    if (c_.Switches.MachineLink || c_.Machine.Neighbours.MachineLinkOn()) {
        m_.ShowMessage(kMsgRefusedWhileLinked);
        return true;
    }
    return false;
}

void ControlMenu::Switch::SetFoldersAndKind() {
    // A kind other than these two leaves both flags false, and ToolFoldersOfKind chooses from that
    // pair.
    const bool turning = row_.Kind == shared::MachineKind::Turning;
    const bool punch = row_.Kind == shared::MachineKind::PunchAndNibble;
    c_.Machine.Machine.Values.ToolFolders = shared::ToolFoldersOfKind(turning, punch);
    // The refusal of a linked machine was handled above; a set-up that
    // refuses all the same leaves its kind, and the switch goes on.
    n_.SetupMachineKind(row_.Kind);
    c_.State.CodedTurningDialect = row_.CodedTurningDialect;
}

// Works out the program folders and dialog settings from the control, the units and the students'
// folder. Run must have settled EuromacFormat before this, and the panel steps read
// Dialogs.ControlFolder after it.
void ControlMenu::Switch::SetProgramDialogs() {
    ControlSwitchState& s = c_.State;
    s.ProgramFolder = ProgramFoldersFor(row_.Type, students_, s.EuromacFormat);
    s.Dialogs = ProgramDialogSettingsFor(row_.Type, Metric(), students_, s.EuromacFormat);
    n_.UseDialogSettings(s.Dialogs);
    // The remaining controls set no mask here, so this step leaves the panel's file list with the
    // one it had.
    if (row_.Type == ControlType::HeidenHain155 || row_.Type == ControlType::HeidenHain355)
        p_.SetFileListMask("*.HEI");
    else if (row_.Type == ControlType::HeidenHainISO1)
        p_.SetFileListMask("*.ISO");
}

// Restores the machine file name for the checked control and resets to write level in the order
// the row asks for. The new control must already be checked, and LoadMachineFiles reads the name
// from the configuration afterwards.
void ControlMenu::Switch::RestoreAndResetLevel() {
    switch (row_.LevelOrder) {
        case WriteLevelOrder::ResetThenRestore:
            n_.ResetToWriteLevel();
            shared::RestoreMachineFileName(c_.Config, c_.Selection);
            break;
        case WriteLevelOrder::RestoreThenReset:
            shared::RestoreMachineFileName(c_.Config, c_.Selection);
            n_.ResetToWriteLevel();
            break;
        case WriteLevelOrder::RestoreOnly:
        // The reset that belongs to this second order is left to LoadMachineFiles, which makes it
        // after its three loads.
        case WriteLevelOrder::RestoreThenResetAfterLoading:
            shared::RestoreMachineFileName(c_.Config, c_.Selection);
            break;
    }
}

void ControlMenu::Switch::LoadMachineFiles() {
    // A copy, so the three loads work on the same machine name even if one of them changes the
    // configuration.
    const std::string name = c_.Config.MachineFileName;
    n_.LoadMachineType(name);
    n_.LoadMcodeList(name);
    n_.LoadProgramErrorList(name);
    if (row_.LevelOrder == WriteLevelOrder::RestoreThenResetAfterLoading) n_.ResetToWriteLevel();
}

// Must come after ShowControlPanelForm: its HideControlPanels hides the pendant, so a pendant
// shown earlier would vanish again.
void ControlMenu::Switch::HeidenhainRunStart() {
    p_.ShowWindow(PanelWindow::Heidenhain);
    n_.ShowToolNumber();
    n_.ShowFeedRate();
    p_.ShowWindow(PanelWindow::Pendant);
    n_.NewBillet1Click(NewBilletSender::Other);
    p_.ButtonAutoRunClick();
}

// Sets the lamps and keys, then the screen fonts, then the caption and the run start. With the
// panel switched off the lamps, keys and fonts are still set, but the screen form, the window
// layout and the run start are left out.
void ControlMenu::Switch::HeidenhainPanelSteps() {
    const ControlPanel panel = Panel();
    p_.ClearModeLeds();
    if (panel == ControlPanel::Heidenhain145) {
        p_.ShowLeds155();
        if (PanelOn()) {
            p_.SetUpCrtForm();
            m_.ShowControlPanelForm(sender_);
        }
    } else {
        if (PanelOn()) p_.SetUpCrtForm();
        // The 155 and ISO keypads have no circle-centre key: the linear-move
        // key takes its place.
        p_.PlaceLinearMoveKey(panel != ControlPanel::Heidenhain355);
        if (panel == ControlPanel::Heidenhain155) {
            p_.HighlightSelectedAxis();
            p_.ShowLeds155();
        } else if (panel == ControlPanel::Heidenhain355) {
            p_.HideLeds155();
            p_.HighlightSelectedAxis();
        } else {
            p_.ShowLeds155();
        }
        if (PanelOn()) m_.ShowControlPanelForm(sender_);
    }
    if (panel == ControlPanel::Heidenhain145)
        p_.ApplyCrtFonts(kLime, kLime);
    else
        p_.ApplyCrtFonts(n_.HeidenhainRampColour(), kYellow);

    // The ISO control gets its caption only with the panel on, while the other three get theirs
    // either way.
    if (panel == ControlPanel::HeidenhainIso) {
        if (!PanelOn()) return;
        p_.SetPartVisible(HeidenhainPart::ISOPanel, true);
        // ShowControlPanelForm has just shown this part, as it does for the 155 and 355 too, so
        // the ISO control has to hide it again afterwards.
        p_.SetPartVisible(HeidenhainPart::StkeyPanel, false);
        p_.SetCaption(HeidenhainCaption(panel));
        HeidenhainRunStart();
        return;
    }
    p_.SetCaption(HeidenhainCaption(panel));
    if (!PanelOn()) return;
    if (panel == ControlPanel::Heidenhain145) {
        p_.ShowWindow(PanelWindow::Heidenhain);
        p_.SetPartVisible(HeidenhainPart::Heid155PosForm, false);
    }
    HeidenhainRunStart();
}

// Fills the panel's program list, the billet and the tools from the first root that holds a memory
// file. When neither root has one nothing is changed, so a 21i panel goes on showing the empty MDI
// program that WriteMdiProgram gave it.
void ControlMenu::Switch::FanucMemoryLoad(PanelWindow panel) {
    const std::string& folder = c_.State.Dialogs.ControlFolder;
    // The student's memory first, else the one shipped beside the program.
    for (const std::string& root : {students_, c_.Config.StartFolder}) {
        const std::string base = platform::JoinPath(root, folder);
        const std::string path = platform::RealPath(platform::JoinPath(base, kMemoryFile));
        // Only a missing file moves the search on to StartFolder; a student's file that exists but
        // cannot be read ends it without trying the shipped one.
        if (!platform::FileExists(path)) continue;
        const auto lines = platform::ReadTextLines(path);
        // An unreadable memory is handled like a missing one: the panel
        // keeps the list it has.
        if (!lines) return;
        p_.SetProgramList(panel, *lines);
        const std::string memory = platform::JoinPath(base, kMemoryBase);
        n_.LoadBilletSettings(memory);
        n_.ReadToolingFile(memory);
        return;
    }
}

// Runs before FanucMemoryLoad, so a stored memory replaces the empty list on the panel; in the
// other order the empty program would cover the memory.
void ControlMenu::Switch::WriteMdiProgram(const char* fileName) {
    // The 21i panels start on an empty MDI program, kept in the memory
    // folder like any stored program.
    const std::vector<std::string> lines = shared::EmptyMdiProgram();
    p_.SetProgramList(Panel() == ControlPanel::Fanuc21iM ? PanelWindow::Fanuc21iM : PanelWindow::Fanuc21iT, lines);
    const std::string folder = platform::JoinPath(students_, c_.State.Dialogs.ControlFolder);
    // Without the folder there is nothing to keep it in; the panel still
    // shows it.
    if (!platform::FolderExists(platform::RealPath(folder))) return;
    // A program memory that cannot be written (a full disk, a read-only
    // copy) is said, not passed over: the panel's runs read this file.
    const std::string path = platform::JoinPath(folder, fileName);
    if (!shared::WriteProgramFile(path, lines))
        c_.Messenger.ShowMessagePaused(c_.Messages.Text(shared::kMsgCannotBeWritten) + "  " + path);
}

// The cases differ when the panel is off: the two mills return at once, while the two lathes still
// call ShowControlPanelForm, which then arranges no panel but ends in FormResize.
void ControlMenu::Switch::FanucPanelSteps() {
    switch (Panel()) {
        case ControlPanel::Fanuc0M:
            if (!PanelOn()) return;
            FanucMemoryLoad(PanelWindow::Fanuc0M);
            m_.ShowControlPanelForm(sender_);
            return;
        case ControlPanel::Fanuc21iM:
            if (!PanelOn()) return;
            WriteMdiProgram("O0000.FNM");
            FanucMemoryLoad(PanelWindow::Fanuc21iM);
            m_.ShowControlPanelForm(sender_);
            return;
        case ControlPanel::Fanuc0T:
            if (PanelOn()) FanucMemoryLoad(PanelWindow::Fanuc0T);
            m_.ShowControlPanelForm(sender_);
            return;
        case ControlPanel::Fanuc21iT:
            if (PanelOn()) {
                WriteMdiProgram("O0000.FNL");
                FanucMemoryLoad(PanelWindow::Fanuc21iT);
            }
            // Done with the panel on or off, in addition to the reset that the row's LevelOrder
            // may already have made.
            n_.ResetToWriteLevel();
            m_.ShowControlPanelForm(sender_);
            return;
        default: return;
    }
}

// A control with neither kind of panel still goes through ShowControlPanelForm, which shows no
// panel window for it but ends in FormResize.
void ControlMenu::Switch::PanelSteps() {
    if (IsHeidenhainPanel(Panel()))
        HeidenhainPanelSteps();
    else if (FanucWindowOf(Panel()))
        FanucPanelSteps();
    else
        m_.ShowControlPanelForm(sender_);
}

void ControlMenu::Switch::HideHeidenhainForOthers() {
    // The Heidenhain controls show tool and feed in their run start.
    if (IsHeidenhainPanel(Panel())) return;
    // With the panel switched off ShowControlPanelForm does not reach HideControlPanels, so the
    // Heidenhain window has to be hidden here.
    p_.HideWindow(PanelWindow::Heidenhain);
    n_.ShowToolNumber();
    n_.ShowFeedRate();
}

// Only the mills have a step here: the 0M takes a new billet and then goes to auto, the 21iM goes
// straight to auto. The lathes pass through unchanged.
void ControlMenu::Switch::FanucAfterToolAndFeed() {
    if (!PanelOn()) return;
    if (Panel() == ControlPanel::Fanuc0M) {
        n_.NewBillet1Click(NewBilletSender::Other);
        p_.FanucAutoClick(PanelWindow::Fanuc0M);
    } else if (Panel() == ControlPanel::Fanuc21iM) {
        p_.FanucAutoClick(PanelWindow::Fanuc21iM);
    }
}

// Acts only if the lesson print window is open. Closing it and Lorvane1Click happen for every
// sender, but only a choice from the menu clicks a lesson list: true is passed for the 145 and the
// 155, false for the other controls.
void ControlMenu::Switch::LessonSteps() {
    if (!n_.LessonPrintWindowVisible()) return;
    n_.CloseLessonPrintWindow();
    n_.Lorvane1Click();
    if (!FromMenu()) return;
    const bool mainList = row_.Type == ControlType::Heidenhain145 || row_.Type == ControlType::HeidenHain155;
    n_.ClickLessonList(mainList);
}

// Loads the cell's program and starts it, ending quietly at the first condition that fails. It
// stands last in Run because it uses the folder and extension from SetProgramDialogs and reads the
// machine settings after LoadMachineFiles.
void ControlMenu::Switch::CimStart() {
    if (!row_.CimStart || !c_.Machine.Machine.Settings.CimActive) return;
    const std::string path = CimProgramPath(c_.State);
    if (!platform::FileExists(path)) return;
    // The current line, the tool row, the billet and the tooling are touched only after a
    // successful load, so a failed one leaves this step without effect on them.
    if (!n_.LoadCimProgram(path)) return;
    c_.CurrentLine = 0;
    c_.CurrentToolRow = 1;
    n_.ShowCurrentLine(0);
    n_.LoadBilletSettings(path);
    n_.ReadToolingFile(path);
    // The billet and tooling belonging to the program are read first, so that the new billet and
    // the auto run start from them.
    n_.NewBillet1Click(NewBilletSender::NewBilletItem);
    n_.AutoButtonClick();
    n_.EnableCimActiveTimer();
}

// The switch can be given up only at the first two tests. After them come the steps that need the
// old control, namely its machine label, its panel and its settings; then the selection moves, and
// the rest works for the new control.
void ControlMenu::Switch::Run() {
    if (Refused()) return;
    if (!n_.MayClearDrawing()) return;

    // Punch and nibble takes the format of the machine loaded before it.
    if (row_.Type == ControlType::CNCGravik) c_.State.EuromacFormat = IsEuromacLabel(n_.MachineLabelText());
    // Runs while the old control is still checked, so the click takes that control's panel down.
    // Made after the selection had moved, it would find a row without a panel and show message 437
    // instead. Siemens802DTurn is left out of this step.
    if (Panel() == ControlPanel::None && row_.Type != ControlType::Siemens802DTurn && PanelOn())
        m_.ShowMdiPanel1Click(ControlSender::ShowMdiPanel);
    // A row without delimiters keeps those of the control used before it.
    if (row_.Delimiters) c_.State.LessonDelimiters = row_.Delimiters;
    students_ = c_.Config.CncDir;
    // Must precede the new selection and LoadMachineFiles, so that the settings written are those
    // of the machine being left. Other senders save nothing.
    if (FromMenu()) shared::SaveActiveMachineSettings(c_.Machine);

    m_.UncheckAllControls();
    c_.Selection.Checked = row_.Type;
    // The set-up window's OK selects the last control again: it is the one
    // in use now, not the one the program started with.
    c_.Config.LastControl = shared::ControlKeyword(row_.Type);
    n_.ShowControlChecks();
    c_.Switches.OpenProgramFile.clear();

    // The order of these steps carries data: FanucMemoryLoad, WriteMdiProgram and
    // ShowControlPanelForm read the dialogs' ControlFolder, and the loads need the restored
    // machine file name.
    SetFoldersAndKind();
    SetProgramDialogs();
    RestoreAndResetLevel();
    LoadMachineFiles();
    PanelSteps();
    HideHeidenhainForOthers();
    FanucAfterToolAndFeed();
    if (FromMenu()) n_.SetupDesignFolders();
    LessonSteps();
    CimStart();
}

std::string CimCellFolder(const ControlSwitchState& state) {
    // The cell keeps its files in the metric folder, in inch work too, so
    // the program saved for it is the one loaded whatever the units.
    return platform::RealPath(state.ProgramFolder.MetricFull);
}

// With a default extension of ".FNM", for example, this gives CimProgram.FNM in the cell's folder.
std::string CimProgramPath(const ControlSwitchState& state) {
    return platform::RealPath(platform::JoinPath(CimCellFolder(state), "CimProgram" + state.Dialogs.DefaultExtension));
}

// A call that is not from the menu runs as Other, which skips saving the previous machine's
// settings, setting up the design folders and clicking a lesson list.
void ControlMenu::SelectControl(shared::ControlType type, bool fromMenu) {
    ControlClick(type, fromMenu ? ControlSender::MenuItem : ControlSender::Other);
}

// A type without a row is ignored, and the selection and the windows stay as they are.
void ControlMenu::ControlClick(shared::ControlType type, ControlSender sender) {
    const ControlRow* row = ControlRowOf(type);
    if (!row) return;
    Switch(*this, *row, sender).Run();
}

void ControlMenu::UncheckAllControls() { c_.Selection.Checked.reset(); }

void ControlMenu::ShowMessage(int number) { c_.Messenger.ShowMessagePaused(c_.Messages.Text(number)); }

// Flips the panel switch and applies it to the checked control. Turning it on hides all the panels
// and runs that control's handler; turning it off keeps the panel's program and goes back to the
// plain editor. A control whose row has no panel gets message 437, and the switch is set to off
// instead of being flipped.
void ControlMenu::ShowMdiPanel1Click(ControlSender sender) {
    (void)sender;
    interpreter::HostSwitches& sw = c_.Switches;
    if (sw.ParameterMode) {
        ShowMessage(kMsgGraphicsScreenOpen);
        return;
    }
    const auto& checked = c_.Selection.Checked;
    const ControlRow* row = checked ? ControlRowOf(*checked) : nullptr;
    // The panel's switch runs the control's handler again, which clears
    // the drawing: asked before the check mark moves.
    if (row && row->Panel != ControlPanel::None && !c_.Neighbours.MayClearDrawing()) return;
    if (row && row->Panel == ControlPanel::None) {
        ShowMessage(kMsgControlHasNoPanel);
        sw.ShowMdiPanel1 = false;
        c_.Neighbours.ShowControlChecks();
        return;
    }
    sw.ShowMdiPanel1 = !sw.ShowMdiPanel1;
    c_.Neighbours.ShowControlChecks();
    c_.CurrentLine = 0;
    if (sw.ShowMdiPanel1) {
        if (!c_.Neighbours.WriteButtonDown()) c_.Neighbours.WriteButtonClick();
        HideControlPanels();
        for (ControlType type : kPanelControls) {
            // With no control checked nothing matches, so no handler runs and the panels stay
            // hidden.
            if (!c_.Selection.Is(type)) continue;
            ControlClick(type, ControlSender::ShowMdiPanel);
            break;
        }
    } else {
        // Called while the panel is still up, since ShowPlainEditor hides its window.
        c_.Panels.KeepPanelProgram();
        ShowPlainEditor();
    }
    c_.Neighbours.MarkGraphicsChanged();
}

// Clears the screen of panels before a new one is arranged. It also ends parameter mode and hides
// the Heidenhain parts one by one, so whoever shows a panel next must turn on each part it needs.
void ControlMenu::HideControlPanels() {
    ControlMenuNeighbours& n = c_.Neighbours;
    n.DncOnlyMenus();
    n.AutoStepClick();
    n.ShowPanel2(false);
    c_.Switches.ParameterMode = false;
    for (PanelWindow w : {PanelWindow::Heidenhain, PanelWindow::Fanuc0M, PanelWindow::Fanuc21iM,
                          PanelWindow::Fanuc21iT, PanelWindow::Fanuc0T, PanelWindow::MachineLink})
        c_.Panels.HideWindow(w);
    c_.Panels.SetPartVisible(HeidenhainPart::StkeyPanel, false);
    c_.Panels.SetPartVisible(HeidenhainPart::ISOPanel, false);
    c_.Panels.HideWindow(PanelWindow::Graphics3d);
    c_.Panels.HideWindow(PanelWindow::Pendant);
    c_.Panels.SetPartVisible(HeidenhainPart::HeidenPanel, false);
    c_.Panels.SetPartVisible(HeidenhainPart::Heiden155, false);
}

void ControlMenu::ShowControlPanelForm(ControlSender sender) {
    (void)sender;
    ControlMenuNeighbours& n = c_.Neighbours;
    PanelHost& p = c_.Panels;
    // Has to come before HideControlPanels, which clears ParameterMode; tested after it, the open
    // graphics would never be closed here.
    if (c_.Switches.ParameterMode) n.CloseHeidenhainGraphics();
    const auto& checked = c_.Selection.Checked;
    const ControlRow* row = checked ? ControlRowOf(*checked) : nullptr;
    if (c_.Switches.ShowMdiPanel1 && row) {
        HideControlPanels();
        // The panel stands to the right of the main window, which keeps the
        // rest of the screen.
        const auto fitBeside = [&](PanelWindow w) {
            const int panelWidth = p.WindowWidth(w);
            // Narrows the main window only when the free strip is too small. On a screen 1920 wide
            // with a main window of 1600 and a panel of 500, 320 is less than 500, so the window
            // becomes 1420 and the panel starts at 1420. A window of 1200 leaves 720 free, keeps
            // its width, and the panel starts at 1200.
            if (n.ScreenWidth() - n.MainWindowWidth() < panelWidth) n.SetMainWindowWidth(n.ScreenWidth() - panelWidth);
            n.SetMainWindowLeft(0);
            p.SetWindowLeft(w, n.MainWindowWidth());
        };
        // The layout commands run with a sender other than their own item.
        if (row->Panel == ControlPanel::Heidenhain145) {
            n.FullScreen1Click(LayoutSender::Other);
            p.ShowWindow(PanelWindow::Heidenhain);
            // Unlike fitBeside this always takes the exact remainder, so the main window can grow
            // as well as shrink: 1920 less a panel of 500 gives 1420 whether it was 1600 or 1200
            // before.
            n.SetMainWindowWidth(n.ScreenWidth() - p.WindowWidth(PanelWindow::Heidenhain));
            n.SetMainWindowLeft(0);
            p.SetCrtForm();
            p.SetPartVisible(HeidenhainPart::HeidenPanel, true);
        } else if (IsHeidenhainPanel(row->Panel)) {
            n.FullScreen1Click(LayoutSender::Other);
            p.ShowWindow(PanelWindow::Heidenhain);
            fitBeside(PanelWindow::Heidenhain);
            p.SetCrtForm();
            p.SetPartVisible(HeidenhainPart::Heiden155, true);
            // The file list looks below the installation folder, whereas the Fanuc memories are
            // sought below the students' folder and StartFolder with the same ControlFolder.
            p.SetFileListFolder(platform::JoinPath(c_.App.InstallFolder, c_.State.Dialogs.ControlFolder));
            p.SetPartVisible(HeidenhainPart::StkeyPanel, true);
            n.ShowPositions();
            if (row->Panel == ControlPanel::HeidenhainIso) p.SetPartVisible(HeidenhainPart::ISOPanel, true);
        } else if (const auto window = FanucWindowOf(row->Panel)) {
            n.FullScreen1Click(LayoutSender::Other);
            if (*window == PanelWindow::Fanuc21iM) p.ShowWindow(*window);
            fitBeside(*window);
            if (*window != PanelWindow::Fanuc21iM) p.ShowWindow(*window);
        }
    }
    n.FormResize();
}

// Brings the editor layout back once the panel is switched off, hiding the same windows as
// HideControlPanels. The Heidenhain parts are not touched here; their visibility is reset by the
// next HideControlPanels.
void ControlMenu::ShowPlainEditor() {
    ControlMenuNeighbours& n = c_.Neighbours;
    n.SingleEditLayout();
    n.ShowEditorPanels();
    n.ShowPanel2(false);
    n.BringJogListToFront(c_.Machine.Machine.Settings.UnitsOfMeasure1 == 1);
    c_.Switches.ParameterMode = false;
    for (PanelWindow w : {PanelWindow::Heidenhain, PanelWindow::Fanuc0M, PanelWindow::Pendant, PanelWindow::Fanuc0T,
                          PanelWindow::Fanuc21iT, PanelWindow::MachineLink, PanelWindow::Fanuc21iM,
                          PanelWindow::Graphics3d})
        c_.Panels.HideWindow(w);
    n.ApplyEdition();
    n.ApplyMachineMode();
    c_.Switches.OpenProgramFile.clear();
    n.ShowSwitchPanel();
    // Passes the layout item itself as the sender, where ShowControlPanelForm passes Other to its
    // layout command.
    n.SingleEdit1Click(LayoutSender::SingleEdit1);
    n.FormResize();
}

}  // namespace trunovo::app
