/*
 * Moves the panel from one mode to another when a mode key is pressed, and flips the INCH and REF
 * lamps. One table ties both keypads' keys to shared handlers, which the dispatcher calls with the
 * pressed key. A mode handler first passes its guards (key idle, graphics screen open, dialogue
 * open), then resets entry, screen and prompts, sets MachineMode and its lamps, and tells the link
 * where the mode has something to tell. The guards run before any of the reset work, so a refused
 * key leaves the old mode standing. The lamps lit here are what the next press tests.
 */
#include "panels/heidenhain/keys/mode_keys.h"

#include <array>

#include "panels/heidenhain/iso/iso_editor.h"
#include "services/run/machine_mode.h"
#include "services/run/run_control_state.h"
#include "shared/run/jog_step.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::heidenhain {

namespace {

// Where the ISO entry panel stands in the program modes (below the line
// being run) and in the entry modes (under the prompts).
constexpr int kIsoPanelTopProgram = 3, kIsoPanelRowsProgram = 4;
constexpr int kIsoPanelTopEntry = 2, kIsoPanelRowsEntry = 2;

}  // namespace

// Both keypads' keys of each function.
const std::array<ModeKeys::Binding, 16>& ModeKeys::Bindings() {
    using K = PanelKey;
    // Built on the first call and kept. Eight functions with two keys each make the 16 rows. A new
    // row needs the size raised here and in the header; a size larger than the rows given would
    // still compile and leave a null handler for Bind to install.
    static const std::array<Binding, 16> bindings = {{
        {K::ButtonEdit, &ModeKeys::ButtonEditClick},
        {K::ButtonEdit155, &ModeKeys::ButtonEditClick},
        {K::ButtonManual, &ModeKeys::ButtonManualClick},
        {K::ButtonManual155, &ModeKeys::ButtonManualClick},
        {K::Buttonmdi, &ModeKeys::ButtonmdiClick},
        {K::ButtonMdi155, &ModeKeys::ButtonmdiClick},
        {K::ButtonSingleblock, &ModeKeys::ButtonSingleblockClick},
        {K::ButtonSingleBlock155, &ModeKeys::ButtonSingleblockClick},
        {K::ButtonAutoRun, &ModeKeys::ButtonAutoRunClick},
        {K::ButtonRun155, &ModeKeys::ButtonAutoRunClick},
        {K::ButtonHandWheel, &ModeKeys::ButtonHandWheelClick},
        {K::ButtonHandWheel155, &ModeKeys::ButtonHandWheelClick},
        // The 155 keypad's INCH, drawn with its lamp, acts as the standard
        // keypad's.
        {K::ButtonInch, &ModeKeys::InchKey},
        {K::ButtonInch155, &ModeKeys::InchKey},
        {K::ButtonRef, &ModeKeys::RefKey},
        {K::SpeedButton60, &ModeKeys::RefKey},
    }};
    return bindings;
}

// The routines stored in the dispatcher hold this object's address, so Unbind has to run before
// the object goes if keys can still be pressed afterwards. The sender stays the key really
// pressed: ButtonEdit155 reaches ButtonEditClick as ButtonEdit155.
void ModeKeys::Bind() {
    for (const Binding& b : Bindings())
        p_.Keys.Bind(b.Key, [this, handler = b.Handler](PanelKey sender) { (this->*handler)(sender); });
}

void ModeKeys::Unbind() {
    // A null routine makes Bound() false for the key. Whatever is bound at that moment goes, even
    // a routine another class put there after Bind.
    for (const Binding& b : Bindings()) p_.Keys.Bind(b.Key, nullptr);
}

// The table holds handlers that take a sender. The toggles have no use for one, so these two
// adapters drop it.
void ModeKeys::InchKey(PanelKey) { ButtonInchClick(); }
void ModeKeys::RefKey(PanelKey) { ButtonRefClick(); }

// --- the common rules --------------------------------------------------------------

bool ModeKeys::IsIso() const { return p_.Around.Dialect() == shared::ControlType::HeidenHainISO1; }

bool ModeKeys::HasDirectory() const {
    const auto dialect = p_.Around.Dialect();
    return dialect == shared::ControlType::HeidenHain155 || dialect == shared::ControlType::HeidenHain355 ||
           dialect == shared::ControlType::HeidenHainISO1;
}

bool ModeKeys::GraphicsMenuShown() const { return p_.Run.ParameterMode(); }

// True means the press is to be ignored. Testing the standard keypad's lamp is enough for both
// keypads, because LightOnly sets the two lamps of a mode together.
bool ModeKeys::Idle(Lamp lamp, bool waitsForRun) const {
    if (p_.Lamps.Lit(lamp)) return true;
    // With the graphics screen open a run is a test run the key may end.
    return waitsForRun && p_.Run.ProgramRunning() && !GraphicsMenuShown();
}

// STOP's routine runs while the graphics screen is still open, and only then is the screen closed.
// It is the standard keypad's STOP even when the sender is a 155 key.
void ModeKeys::LeaveGraphicsScreen(PanelKey sender) {
    if (!GraphicsMenuShown()) return;
    p_.Keys.Run(PanelKey::ButtonStop, sender);
    p_.Around.CloseHeidenhainGraphics();
}

// True means the error is already on screen and the caller must return at once, before it changes
// anything of the mode.
bool ModeKeys::RefusedForDialogue() {
    if (!p_.Panel.DialogueOpen) return false;
    p_.Grid.ShowCrtError(kMsgKeyNonFunctional);
    return true;
}

// Clearing first and then setting one pair keeps a single mode lit, which Idle depends on. The
// standard lamp has to come first in the call, since that is the one Idle is asked about.
void ModeKeys::LightOnly(Lamp standard, Lamp k155) {
    p_.Run.JogTimer.SetEnabled(false);
    // A mode that puts its own text in the entry field must do so after this call, as HAND WHEEL
    // does with the jog step.
    p_.Screen.SetEntryText("");
    p_.Lamps.ClearModeLeds();
    p_.Lamps.Set(standard, true);
    p_.Lamps.Set(k155, true);
}

// --- the sub-steps ------------------------------------------------------------------

void ModeKeys::IsoCleanUp(int top, int rows) {
    if (!IsIso()) return;
    IsoEditor iso({p_.Panel, p_.Grid, p_.Lamps, p_.Around});
    // Emptied before ShowIsoLine below, which would otherwise draw the abandoned block again.
    p_.Panel.IsoBlock.clear();
    // The next block opens on its first word, whatever the abandoned one
    // had reached.
    IsoEditState& state = p_.Grid.State().Iso;
    state.IsoWordIndex = 1;
    state.UnsignedValue = state.AxisValue = false;
    iso.ClearIsoEditLines();
    iso.ShowIsoLine(p_.Panel.IsoBlock);
    p_.Screen.PlaceIsoEditPanel(top, rows);
    p_.Panel.IsoLcdPanelVisible = false;
}

// ISO types into its own panel, which IsoCleanUp has already placed, so the two edit lines go. The
// other dialects get the reverse: ISO panel hidden, both lines shown.
void ModeKeys::ShowEntryLines() {
    if (IsIso()) {
        HideEditLines();
        return;
    }
    p_.Screen.HideIsoEditPanel();
    p_.Panel.IsoLcdPanelVisible = false;
    p_.Panel.EditLineaVisible = p_.Panel.EditLinebVisible = true;
}

// A mode with a dialogue kind of its own sets it after this call, because the reset at the end
// overwrites DialogueKind.
void ModeKeys::AbandonEntry() {
    shared::HeidenhainPanelState& panel = p_.Panel;
    panel.DialogueKind = -1;
    p_.Run.Host.Switches().ParameterMode = false;
    panel.EditingStoredBlock = false;
    p_.Grid.State().Iso.IsoBlockReview = false;
    // (Which leaves DialogueKind at 0.)
    shared::ResetCrtScreen(panel);
}

void ModeKeys::HideEditLines() { p_.Panel.EditLineaVisible = p_.Panel.EditLinebVisible = false; }

// More than hiding the list: it also ends the dialogue with kind -1. On a dialect without a
// directory it returns at once, and DialogueKind stays as the caller's earlier steps left it.
void ModeKeys::CloseDirectory() {
    if (!HasDirectory()) return;
    p_.Screen.HideProgramDirectory();
    p_.Panel.DialogueKind = -1;
    p_.Run.Host.Switches().ParameterMode = false;
    p_.Screen.SetCrtForm();
}

void ModeKeys::ShowPrompt1(int message) { p_.Screen.ShowPrompt1(p_.Run.Messages.Text(message)); }

// With MachineLink1 off the command is dropped, not kept for when the link comes up.
void ModeKeys::QueueLinkCommand(const char* command) {
    if (p_.Run.Host.Switches().MachineLink1) p_.CommsArray.emplace_back(command);
}

// Same switch as QueueLinkCommand, another route: MANUAL and AUTO append to the queue, MDI and
// HAND WHEEL set the next command. EDIT and SINGLE BLOCK use neither.
void ModeKeys::SetLinkNextCommand(const char* command) {
    if (p_.Run.Host.Switches().MachineLink1) p_.Around.SetLinkNextCommand(command);
}

// Depends on MachineLinkOn(), not on the MachineLink1 switch that the text commands test, so one
// kind of message can go out without the other.
void ModeKeys::SendControlMode(int mode) {
    if (p_.Run.MachineLinkOn()) p_.Run.Out.SendControlMode(mode);
}

void ModeKeys::ShowCurrentLine() { p_.Run.Out.ShowCurrentLine(p_.Run.State.CurrentLine); }

// --- the mode keys --------------------------------------------------------------------

void ModeKeys::ButtonEditClick(PanelKey sender) {
    if (Idle(Lamp::LedEdit, true)) return;
    // A dialogue open keeps the graphics screen open too.
    if (RefusedForDialogue()) return;
    LeaveGraphicsScreen(sender);

    IsoCleanUp(kIsoPanelTopProgram, kIsoPanelRowsProgram);
    p_.Screen.ShowCrtLinePanels145();
    shared::ResetCrtScreen(p_.Panel);
    p_.Screen.ClearPrompt();
    ShowPrompt1(kMsgEditTitle);

    p_.Run.App.MachineMode = services::kModeEdit;
    LightOnly(Lamp::LedEdit, Lamp::LedEdit155);

    CloseDirectory();
    ShowCurrentLine();
    p_.Grid.ClearEntryBuffer();
    p_.Grid.State().Iso.CycleDialogueActive = false;
}

void ModeKeys::ButtonManualClick(PanelKey sender) {
    if (Idle(Lamp::LedManual, true)) return;
    // Comes before the dialogue test, unlike in EDIT: with a dialogue open the press still stops
    // the test run and closes the graphics screen, and is refused only then.
    LeaveGraphicsScreen(sender);
    if (RefusedForDialogue()) return;

    AbandonEntry();
    IsoCleanUp(kIsoPanelTopEntry, kIsoPanelRowsEntry);
    ShowPrompt1(kMsgManualModeTitle);
    p_.Screen.ClearCrtLinePanels();
    p_.Screen.ClearPrompt();
    LightOnly(Lamp::LedManual, Lamp::Ledmanual155);
    p_.Run.App.MachineMode = services::kModeManual;

    ShowEntryLines();
    p_.Screen.HideCrtLinePanels145();
    p_.Grid.ClearEntryBuffer();
    p_.Screen.HighlightEntryField(0);
    // G00 is rapid traverse in ISO code. MANUAL is the one mode key that resets the modal motion
    // code; the others leave it as the program set it.
    p_.Run.State.ModalMotionCode = "G00";

    // Queued ahead of the return below, so the 145 sends "man" as well, while the control mode
    // goes out only for dialects with a directory.
    QueueLinkCommand("man");

    // The 145 has no axis letters to mark and no controller mode to tell.
    if (!HasDirectory()) return;
    CloseDirectory();
    p_.Screen.HighlightSelectedAxis();
    SendControlMode(services::kLinkModeJog);
}

void ModeKeys::ButtonmdiClick(PanelKey sender) {
    if (Idle(Lamp::LedMdi, true)) return;
    LeaveGraphicsScreen(sender);
    if (RefusedForDialogue()) return;

    // MDI runs its block in AUTO: there is no mode of its own.
    p_.Run.App.MachineMode = services::kModeAuto;
    ShowPrompt1(kMsgMdiTitle);
    if (IsIso()) {
        IsoCleanUp(kIsoPanelTopEntry, kIsoPanelRowsEntry);
        p_.Grid.State().Iso.CycleDialogueActive = false;
        p_.Panel.DialogueKind = -1;
        p_.Run.Host.Switches().ParameterMode = false;
    }

    shared::ResetCrtScreen(p_.Panel);
    p_.Screen.ClearPrompt();
    p_.Grid.ClearEntryBuffer();
    p_.Screen.HighlightEntryField(0);
    p_.Run.Out.StopRunTimers();
    // MachineMode is the same as in AUTO, so these lamps are what tells MDI from AUTO. AUTO
    // pressed from here finds LedRun dark and takes effect.
    LightOnly(Lamp::LedMdi, Lamp::LedMdi155);

    SetLinkNextCommand("auto");

    ShowEntryLines();
    p_.Screen.HideCrtLinePanels145();
    if (HasDirectory()) {
        CloseDirectory();
        p_.Screen.HighlightSelectedAxis();
        p_.Panel.LcdPanel155Visible = false;
    }
    SendControlMode(services::kLinkModeAuto);
}

void ModeKeys::ButtonSingleblockClick(PanelKey sender) {
    // The braces fill RunMode in its declared order: standard lamp, 155 lamp, mode, title,
    // single-block switch. Mode and title are both int, so swapping them would still compile.
    RunModeKey(sender, {Lamp::LedSingleBlock, Lamp::LedSingleBlock155, services::kModeSingle, kMsgSingleBlockTitle, true});
}

void ModeKeys::ButtonAutoRunClick(PanelKey sender) {
    RunModeKey(sender, {Lamp::LedRun, Lamp::LedRun155, services::kModeAuto, kMsgAutoTitle, false});
}

// SINGLE BLOCK and AUTO differ only in the mode, the lamps, the title and
// the single-block switch; AUTO alone tells the text-command link.
void ModeKeys::RunModeKey(PanelKey sender, const RunMode& m) {
    // A running program does not block these two keys, so the run can be switched between single
    // block and continuous while it goes on.
    if (Idle(m.Standard, false)) return;
    // Taken even when the key is then refused.
    p_.Run.Controls.SingleBlock = m.SingleBlock;
    LeaveGraphicsScreen(sender);
    // Refused here, SINGLE BLOCK pressed in AUTO has set the switch to true while MachineMode,
    // title and lamps still say AUTO.
    if (RefusedForDialogue()) return;

    IsoCleanUp(kIsoPanelTopProgram, kIsoPanelRowsProgram);
    p_.Run.App.MachineMode = m.Mode;
    ShowPrompt1(m.Title);
    p_.Screen.ClearPrompt();
    LightOnly(m.Standard, m.K155);

    ShowCurrentLine();
    HideEditLines();
    if (!m.SingleBlock) QueueLinkCommand("auto");
    p_.Screen.HideCrtLinePanels145();
    CloseDirectory();
    // SINGLE BLOCK goes to the controller as AUTO too. The difference between them stays on this
    // side, in MachineMode and Controls.SingleBlock.
    SendControlMode(services::kLinkModeAuto);
}

void ModeKeys::ButtonHandWheelClick(PanelKey sender) {
    if (Idle(Lamp::LedIncJog, true)) return;
    LeaveGraphicsScreen(sender);
    if (RefusedForDialogue()) return;

    shared::HeidenhainPanelState& panel = p_.Panel;
    AbandonEntry();
    IsoCleanUp(kIsoPanelTopEntry, kIsoPanelRowsEntry);
    panel.DialogueOpen = false;

    ShowPrompt1(kMsgHandWheelTitle);
    p_.Screen.ClearCrtLinePanels();
    LightOnly(Lamp::LedIncJog, Lamp::LedIncJog155);
    p_.Grid.ClearEntryBuffer();
    p_.Screen.HighlightEntryField(0);
    p_.Run.Out.StopRunTimers();
    p_.Run.App.MachineMode = services::kModeJog;
    // Digits and ENT now enter a jog increment.
    panel.DialogueKind = shared::kDialogueJogIncrement;

    ShowEntryLines();
    p_.Screen.HideCrtLinePanels145();
    if (HasDirectory()) {
        // The directory closed without giving up the jog-increment entry.
        p_.Screen.HideProgramDirectory();
        p_.Run.Host.Switches().ParameterMode = false;
        p_.Screen.SetCrtForm();
        p_.Screen.HighlightSelectedAxis();
        // Brings the jog increment into line with the selected step and shows it through the
        // callback. Dialects without a directory skip this.
        shared::SetJogIncrementFromStep(p_.Run.Jog, p_.Numbers,
                                        [this](const std::string& text) { p_.Run.Out.ShowJogIncValue(text); });
    }

    p_.Screen.ShowPrompt(p_.Run.Messages.Text(kMsgJogIncrementPrompt));
    // Offers the current step for editing: with JogStepIndex 2 the field reads "2". It follows
    // LightOnly, which would have emptied the field.
    if (p_.Screen.IncJogTableChecked()) p_.Screen.SetEntryText(std::to_string(p_.Run.Jog.JogStepIndex));

    SetLinkNextCommand("jog");
    SendControlMode(services::kLinkModeJog);
}

// --- the toggles ------------------------------------------------------------------------

void ModeKeys::ButtonInchClick() {
    // The standard lamp alone decides the new state.
    const bool inch = !p_.Lamps.Lit(Lamp::LedInch);
    // Both lamps get the same value, so the pair agrees afterwards even if it did not before. From
    // dark, both light and the decimals go from 3 to 4; the next press brings back 3.
    for (const Lamp lamp : {Lamp::LedInch, Lamp::LedInch155}) p_.Lamps.Set(lamp, inch);
    // Only the places shown change; values are not converted.
    p_.Numbers.DecimalPlaces = p_.Lamps.Lit(Lamp::LedInch) ? 4 : 3;
}

// Each lamp flips from its own state, so the two agree afterwards only if they agreed before.
void ModeKeys::ButtonRefClick() {
    // Only the lamps: the decimals are INCH's. Taken from REF, they gave a
    // metric panel four places (the feed "F500,0000") and took INCH's back.
    for (const Lamp lamp : {Lamp::LedRef, Lamp::LedRef155}) p_.Lamps.Set(lamp, !p_.Lamps.Lit(lamp));
}

}  // namespace trunovo::heidenhain
