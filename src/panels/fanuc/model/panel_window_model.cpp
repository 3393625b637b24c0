/*
 * Runs a panel window from creation to closing by keeping its whole look in the record s_ and
 * having the attached window draw from it. Events such as showing, menu clicks, clock ticks and
 * new read-outs change the record or call the key steps (p_.Steps) and the rest of the program
 * (p_.Around), and Refresh then passes the result to the window. FormCreate has to run before
 * FormShow, which lays out the screen from the sizes stored there. The window pointer may be null;
 * the record is then still kept up to date and only the drawing is left out.
 */
#include "panels/fanuc/model/panel_window_model.h"

#include <cstdio>

#include "panels/fanuc/screen/help_contexts.h"
#include "panels/fanuc/screen/panel_screen_colour.h"
#include "platform/paths.h"

namespace trunovo::fanuc {

namespace {

using RF = motion::ReadoutField;

// Only a single y or Y counts; "yes", an empty answer and a cancelled box all mean no.
bool IsYesAnswer(const std::optional<std::string>& answer) { return answer && (*answer == "y" || *answer == "Y"); }

}  // namespace

std::string ClockText(const platform::TimeOfDay& time) {
    char text[16];
    // The remainders keep each part to two digits, so the text fits the buffer whatever the clock
    // delivers; 9:05:03 gives "09:05:03".
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.Hour % 100, time.Minute % 100, time.Second % 100);
    return text;
}

// The timer is only connected here and starts in FormCreate, on panels with a clock. Its callback
// holds this, so the model must stay at one address while the timer lives.
PanelWindowModel::PanelWindowModel(const PanelWindowParts& parts)
    : p_(parts), timer1_("Timer1", kClockIntervalMs, parts.TimerMode) {
    timer1_.SetCallback([this] { Timer1Timer(); });
}

// While a batch is open a request is only noted, so three calls inside one batch reach the window
// as a single redraw.
void PanelWindowModel::Refresh() {
    if (refreshBatch_ > 0) {
        refreshPending_ = true;
        return;
    }
    if (window_ != nullptr) window_->Refresh();
}

// Batches may nest, and only the end that brings the count to zero redraws. An end without a
// matching start leaves the count at zero.
void PanelWindowModel::EndRefreshBatch() {
    if (refreshBatch_ > 0) --refreshBatch_;
    if (refreshBatch_ == 0) FlushRefresh();
}

void PanelWindowModel::FlushRefresh() {
    if (!refreshPending_) return;
    // Cleared before the window is called, so that a request noted during the redraw is not wiped
    // out afterwards.
    refreshPending_ = false;
    if (window_ != nullptr) window_->Refresh();
}

// --- the window's life ------------------------------------------------------

void PanelWindowModel::FormCreate(const CellMetrics& cell, const PanelFrameSizes& frame) {
    const PanelVariant& v = p_.Variant;
    // Cell and frame are stored first because LayOutScreen below reads the cell size and the
    // screen size worked out from them.
    s_.Cell = cell;
    s_.Frame = frame;
    s_.ScreenWidth = fanuc::ScreenWidth(v, cell);
    s_.ScreenHeight = fanuc::ScreenHeight(v, cell, frame);
    s_.FullLayoutSize = FullClientSize(v, cell, frame);
    s_.Client = s_.FullLayoutSize;
    s_.SoftKeyPanelShown = v.Series21i;
    p_.Keys.HelpContext = v.HelpContextAtCreation;
    s_.Page = ScreenPage::Prog;
    s_.AddressPrompt = v.AddressPrompt;
    s_.LinesPerPage = v.Series21i ? kLinesPerPage21i : kLinesPerPage0;
    s_.PageTop = 0;
    s_.GmLists = BuiltInGmHelpLists(v.Id);
    s_.GmScrollPosition = 0;
    // The 0T starts with its directory flag set: PRGR from another screen
    // still shows the program page first.
    s_.DirectoryListed = v.Id == Panel::Fanuc0T;
    s_.ColourIndex = kColourIndexAtStart;
    s_.Background = v.AdjustableBackground ? ScreenColourAt(p_.ColourStrip, s_.ColourIndex) : kScreenBlack;
    LayOutScreen();
    if (v.Clock) {
        // Called once by hand so that the time is in the record before the first interval has
        // passed.
        Timer1Timer();
        timer1_.SetEnabled(true);
    }
    Refresh();
}

void PanelWindowModel::LayOutScreen() {
    s_.Screen = fanuc::LayOutScreen(p_.Variant, s_.Cell, s_.ScreenWidth, s_.ScreenHeight);
}

void PanelWindowModel::FormShow() {
    const PanelVariant& v = p_.Variant;
    const Panel panel = v.Id;
    s_.DataFolder = p_.Around.StudentsFolder();
    if (!v.Series21i) {
        // The folder is taken first, so even the first showing reads the
        // student's lists.
        s_.GmLists = BuiltInGmHelpLists(panel);
        // Reading starts from the built-in lists again, so nothing loaded for an earlier students'
        // folder is carried over.
        LoadGmHelpLists(v, s_.DataFolder, s_.GmLists);
    }
    p_.Steps.RateKeyClick(panel, kRateMed);
    if (v.Series21i) s_.ShiftOn = false;
    if (panel == Panel::Fanuc0T) s_.PellithLinkChecked = false;
    LayOutScreen();
    sortColors();
    // The selected mode key stands disabled; pressing it again shows its
    // mode's page.
    p_.Steps.ModeKeyClick(panel, p_.Keys.SelectedModeKey);
    // Follows the mode key's click because it decides from the page then in force whether the edit
    // cursor is shown.
    ShowPanelScreen();
    // Going to the root first makes the next call a change of folder even when the folder is the
    // same as at the last showing.
    p_.Steps.PointFanucList(panel, "\\");
    p_.Steps.PointFanucList(panel, platform::JoinPath(s_.DataFolder, p_.Around.ControlFolder()));
    // A panel that stands on its directory shows this showing's folder.
    if (s_.DirectoryListed && s_.Page == ScreenPage::Prog) ShowDirectoryPage();
    if (v.Series21i) {
        // Cleared before the labels are made, since ShowSoftKeyLabels reads it and in MDI mode
        // also loads the program it selects.
        p_.Keys.MdiProgramShown = false;
        ShowSoftKeyLabels();
        const int line = p_.Around.CurrentLine();
        // The run's current line may lie outside this panel's list, for instance when the list is
        // empty; the block number is then left as it was.
        if (line >= 0 && static_cast<std::size_t>(line) < s_.ProgramList.size()) ShowBlockNumber(line);
    }
    if (v.RapidMoveFromKey)
        p_.RapidMove = p_.Keys.TrvrsOnShown ? 1 : 0;
    else
        p_.Keys.TrvrsOnShown = p_.RapidMove != 0;
    if (p_.ShowModalCodes) p_.ShowModalCodes();
    Refresh();
}

void PanelWindowModel::FormActivate() { p_.Around.SelectHelpFile(p_.Variant.ActivationHelpFile); }

// --- screen ----------------------------------------------------------------------

void PanelWindowModel::sortColors() {
    if (!p_.Variant.AdjustableBackground) return;
    s_.Background = ScreenColourAt(p_.ColourStrip, s_.ColourIndex);
    Refresh();
}

void PanelWindowModel::ShowSoftKeyLabels() {
    if (!p_.Variant.Series21i) return;
    const SoftKeyChoice choice{s_.Page, p_.Keys.SelectedModeKey, p_.Keys.MdiProgramShown, s_.DirectoryListed,
                               p_.AbsolutePositionDisplay};
    s_.SoftKeys = SoftKeyLabelsFor(choice);
    s_.ModalLineShown = ModalLineShown(choice);
    // In MDI mode on the PROG page this does more than relabel: the panel's program is loaded
    // again according to MdiProgramShown.
    if (s_.Page == ScreenPage::Prog && p_.Keys.SelectedModeKey == ModeKey::Mdi)
        p_.Steps.LoadPageProgram(p_.Variant.Id, p_.Keys.MdiProgramShown);
    Refresh();
}

void PanelWindowModel::ShowPanelScreen() {
    // A window shown again while the Pellith keypad drives it stays in the
    // compact layout; otherwise it comes back whole, key pad and machine
    // keys with it.
    if (s_.Layout == PanelLayout::Compact && PellithLinkOn()) {
        ShowPellithLayout();
    } else {
        s_.Layout = PanelLayout::Full;
        s_.Client = s_.FullLayoutSize;
        s_.KeyPadShown = true;
        s_.MachineKeysShown = true;
        s_.SoftKeyPanelShown = p_.Variant.Series21i;
        s_.CompactButtonsShown = false;
    }
    s_.StatusLinesShown = true;
    s_.EditCursorShown = s_.Page == ScreenPage::Prog && !s_.MdiPageShown && !s_.DirectoryListed;
    Refresh();
    if (window_ != nullptr) window_->SetWindowTop(0);
}

// The index is moved first because sortColors looks up the colour at it. On the 0 panels the index
// changes too, but the background stays black.
void PanelWindowModel::SpeedButton13MouseDown() {
    RaiseColourIndex(s_.ColourIndex, p_.ColourStrip);
    sortColors();
}

void PanelWindowModel::SpeedButton14MouseDown() {
    LowerColourIndex(s_.ColourIndex, p_.ColourStrip);
    sortColors();
}

void PanelWindowModel::Timer1Timer() {
    const std::string text = ClockText(p_.Around.TimeOfDay());
    // Redraws only when the displayed second has changed, however often the timer ticks.
    if (text == s_.TimeText) return;
    s_.TimeText = text;
    Refresh();
}

// --- layouts ---------------------------------------------------------------------

void PanelWindowModel::PlaceBesideMainWindow() {
    if (window_ == nullptr) return;
    PanelNeighbours& a = p_.Around;
    // On a screen 1920 wide with a panel 500 wide, the main window gets 1420 from the left edge
    // and the panel starts at 1420. The width is read back for the panel's place, so the two still
    // meet if the main window took another width. FrameWidth is that of the last redraw, so
    // callers refresh first.
    a.SetMainWindowWidth(a.ScreenWidth() - window_->FrameWidth());
    a.SetMainWindowLeft(0);
    window_->SetWindowLeft(a.MainWindowWidth());
}

void PanelWindowModel::ShowPellithLayout() {
    const bool zero = !p_.Variant.Series21i;
    s_.Layout = PanelLayout::Compact;
    // The 0 panels keep a strip under the screen for the six buttons that
    // stand in for the hidden machine keys.
    s_.Client = {s_.ScreenWidth, s_.ScreenHeight + (zero ? s_.Frame.SoftKeyBarHeight : 0)};
    s_.KeyPadShown = false;
    s_.MachineKeysShown = false;
    // The reverse of the full layout, where the 21i panels show this strip and the 0 panels do
    // not.
    s_.SoftKeyPanelShown = zero;
    s_.CompactButtonsShown = zero;
    Refresh();
    PlaceBesideMainWindow();
}

void PanelWindowModel::RestorePanelLayout() {
    s_.Layout = PanelLayout::Full;
    s_.KeyPadShown = true;
    s_.MachineKeysShown = true;
    s_.Client = s_.FullLayoutSize;
    s_.SoftKeyPanelShown = p_.Variant.Series21i;
    // Going back to the full layout also ends the keypad link on the 0 panels: both menu items
    // lose their tick and the port is closed. On the 21i panels only the layout changes.
    if (!p_.Variant.Series21i) {
        s_.PellithLinkChecked = false;
        s_.CustomLinkChecked = false;
        p_.Around.ClosePellithPort();
        s_.CompactButtonsShown = false;
    }
    Refresh();
    PlaceBesideMainWindow();
}

// --- menu ------------------------------------------------------------------------

void PanelWindowModel::Help1Click() {
    p_.Around.SelectHelpFile(p_.Variant.MenuHelpFile);
    p_.Around.ShowHelpContents();
}

void PanelWindowModel::HelpButtonClick() { p_.Around.GMHelpButtonClick(); }

void PanelWindowModel::ShowContextHelp() { p_.Around.ShowHelpContext(p_.Keys.HelpContext); }

void PanelWindowModel::ShowContextHelp(const std::string& part) {
    const int designed = DesignedHelpContext(p_.Variant.Id, part);
    // A part with no help context of its own (0) falls back to the panel's current one, which
    // FormCreate sets at the start.
    p_.Around.ShowHelpContext(designed != 0 ? designed : p_.Keys.HelpContext);
}

void PanelWindowModel::Vuzu328LinkClick() {
    p_.Around.Vuzu328LinkClick();
    Refresh();
}

void PanelWindowModel::StoreMemory1Click() { p_.Around.StoreMemory1Click(); }

void PanelWindowModel::Print1Click() {
    // The box opens with "N", so confirming it unchanged prints nothing.
    const auto answer = p_.Around.AskText(kMsgPrintPanelCaption, kMsgPrintPanelPrompt, "N");
    if (IsYesAnswer(answer) && window_ != nullptr) window_->PrintWindow();
}

void PanelWindowModel::ClosePanel1Click() {
    if (!CloseQuery()) return;
    if (window_ != nullptr) window_->CloseWindow();
}

// True lets the window close. While a program runs, the message pauses it and the panel stays
// open.
bool PanelWindowModel::CloseQuery() {
    if (!p_.Around.ProgramRunning()) return true;
    p_.Around.ShowMessagePaused(kMsgClosePanelWhileRunning);
    return false;
}

// --- read-outs -------------------------------------------------------------------

bool PanelWindowModel::Shows(motion::ReadoutField field) const {
    switch (field) {
        case RF::FeedLabel:
        case RF::ToolLabel:
        case RF::Speedlabel:
        case RF::XLabel:
        case RF::Zlabel:
        case RF::X_Axes:
        case RF::Z_AXes: return true;
        case RF::Ylabel:
        case RF::Y_AXes: return !p_.Variant.Lathe;
        default: return false;
    }
}

bool PanelWindowModel::Visible() const { return window_ != nullptr && window_->WindowVisible(); }

std::string PanelWindowModel::Text(motion::ReadoutField field) const {
    return Shows(field) ? s_.Readouts[static_cast<std::size_t>(field)] : std::string();
}

void PanelWindowModel::SetText(motion::ReadoutField field, const std::string& text) {
    if (!Shows(field)) return;
    // Stored even without a window, so Text returns it all the same. Only this one field is drawn
    // again, at once and regardless of an open refresh batch.
    s_.Readouts[static_cast<std::size_t>(field)] = text;
    if (window_ != nullptr) window_->ShowReadout(field);
}

}  // namespace trunovo::fanuc
