/*
 * Carries out a key of one of the Fanuc panels, given by name or through a call of its own.
 * KeyClick tries the name against one group after another and the first match takes it. Machine
 * keys go to the shared actions under the panel's sender, while screen keys go to the panel's
 * window model, often through a helper built for that one call, so lasting state sits in the
 * model, the panel record and the run context. Axis, spindle override and MESUR keys also have a
 * press and a release half. Without a model the screen part drops out, but the panel record and
 * the machine side still change.
 */
#include "panels/fanuc/keys/panel_keys.h"

#include <array>
#include <optional>

#include "panels/fanuc/keys/address_keys.h"
#include "panels/fanuc/keys/cursor_keys.h"
#include "panels/fanuc/keys/offset_page_keys.h"
#include "panels/fanuc/keys/word_edit_keys.h"
#include "panels/fanuc/programs/program_directory.h"
#include "panels/fanuc/screen/help_contexts.h"
#include "services/run/machine_mode.h"

namespace trunovo::fanuc {

namespace {

// The 21i panels fall outside this test, so the code here leaves MdiMode alone for them.
bool IsZeroSeries(Panel panel) { return panel == Panel::Fanuc0M || panel == Panel::Fanuc0T; }

// The comparison is case-sensitive, which is why both spellings of the MEDL twin are listed. A
// name of no rate key gives -1, and KeyClick takes any result from 0 up as a jog group index.
int RateKeyNamed(const std::string& name) {
    if (name == "Low1" || name == "LowButton_") return kRateLow;
    if (name == "Medl10" || name == "MedlButton_" || name == "MedLButton_") return kRateMedl;
    if (name == "Med100" || name == "MedButton_") return kRateMed;
    return -1;
}

// Axis counts 0 for X, 1 for Y and 2 for Z; Direction is the sign of the move.
struct AxisKeyName {
    const char* Name;
    int Axis;
    int Direction;
};

// The table is not split by panel: a Y key's name is recognised for every panel and passed on to
// the machine actions.
constexpr std::array<AxisKeyName, 6> kAxisKeyNames = {{{"PlusX", 0, 1},
                                                       {"MinusX", 0, -1},
                                                       {"PlusY", 1, 1},
                                                       {"MinusY", 1, -1},
                                                       {"PlusZ", 2, 1},
                                                       {"MinusZ", 2, -1}}};

// The pointer leads into the constant table, so it stays valid and the caller must not free it.
// Null means that the name is no axis key.
const AxisKeyName* AxisKeyNamed(const std::string& name) {
    for (const AxisKeyName& key : kAxisKeyNames)
        if (name == key.Name) return &key;
    return nullptr;
}

// An empty result lets KeyClick go on to the next group. The page keys are not cursor keys and
// have a branch of their own there.
std::optional<CursorKey> CursorKeyNamed(const std::string& name) {
    if (name == "ArrowDown") return CursorKey::Down;
    if (name == "ArrowUp") return CursorKey::Up;
    if (name == "ArrowRight") return CursorKey::Right;
    if (name == "ArrowLeft") return CursorKey::Left;
    return std::nullopt;
}

int ModeKeyHelp(ModeKey key) {
    switch (key) {
        case ModeKey::Auto: return kHelpAutoKey;
        case ModeKey::Edit: return kHelpEditKey;
        case ModeKey::Mdi: return kHelpMdiKey;
        case ModeKey::Home: return kHelpHomeKey;
        case ModeKey::Jog: return kHelpJogKey;
        case ModeKey::IncJog: return kHelpIncJogKey;
    }
    return 0;
}

// The link's control mode of a mode key: AUTO and MDI run, HOME
// references, JOG and INCJOG jog; EDIT has none (-1).
int LinkControlOf(ModeKey key) {
    switch (key) {
        case ModeKey::Auto:
        case ModeKey::Mdi: return kLinkControlAuto;
        case ModeKey::Home: return kLinkControlHome;
        case ModeKey::Jog:
        case ModeKey::IncJog: return kLinkControlJog;
        case ModeKey::Edit: break;
    }
    // -1 lies below the three link modes (0 to 2), so the linkMode >= 0 test in ModeKeyClick sends
    // nothing for EDIT.
    return -1;
}

// The keys of the address line and the word editing keys; false for any
// other key. The 21i EOB is an address key, the 0 panels' an editing key.
bool EditKeyClick(PanelWindowModel& model, const std::string& name) {
    // This call tests and acts at once: true means the key has already done its work. A panel
    // whose address keys take the EOB name therefore never reaches the EobButton branch below.
    if (AddressKeys(model).AddressKeyClick(name)) return true;
    if (name == "ButtonShift") {
        AddressKeys(model).ButtonShiftClick();
    } else if (name == "CanButton") {
        AddressKeys(model).CanButtonClick();
    } else if (name == "InsrtButton") {
        WordEditKeys(model).InsrtButtonClick();
    } else if (name == "AlterButton") {
        WordEditKeys(model).AlterButtonClick();
    } else if (name == "EobButton") {
        WordEditKeys(model).EobButtonClick();
    } else {
        // DELETE is not tried here because DelButtonClick must first offer it to the list of
        // stored programs.
        return false;
    }
    return true;
}

}  // namespace

// Looks only at the panel and the key, so the caller has to check that a program is running. On
// the 0M, JOG gives true and AUTO false; a 21i panel fails both tests and gives false.
bool ModeKeyRefusedWhileRunning(Panel panel, ModeKey key) {
    if (panel == Panel::Fanuc0T) return true;
    return panel == Panel::Fanuc0M && key != ModeKey::Auto;
}

// The order counts: the model leaves the old screen while MachineMode still holds the old mode,
// and the new screen is shown last, when the mode, the record and the link have been dealt with.
void PanelKeys::ModeKeyClick(Panel panel, ModeKey key) {
    // A run's blocks and the page it follows stay as they are: the mode,
    // the lamps and the screen do not change.
    if (run_.ProgramRunning() && ModeKeyRefusedWhileRunning(panel, key)) {
        run_.ShowMessage(services::kMsgRefusedWhileRunning);
        return;
    }
    PanelWindowModel* model = Model(panel);
    if (model != nullptr) model->LeaveForModeKey(key);
    int linkMode = LinkControlOf(key);
    // The 0T tells the link of HOME and INCJOG before it changes its mode.
    if (panel == Panel::Fanuc0T && (key == ModeKey::Home || key == ModeKey::IncJog)) {
        SendControlMode(linkMode);
        // Marks the mode as sent, so the common send further down does not repeat it.
        linkMode = -1;
    }
    run_.App.MachineMode = ModeKeyMachineMode(key);
    if (model != nullptr) model->EnableModeKeys();
    PanelRecord& record = actions_.Panels()[panel];
    record.SelectedModeKey = key;
    // The MDI key is off while MDI itself is selected; any other mode key turns it on again.
    record.MdiKeyEnabled = key != ModeKey::Mdi;
    record.ModeLabel = ModeKeyLabel(key);
    // The 21i-T's JOG leaves the link's mode as it is; its INCJOG sends
    // the jog mode twice.
    if (panel == Panel::Fanuc21iT && key == ModeKey::Jog) linkMode = -1;
    // HOME on the 0M sends 0 once here and INCJOG on the 21i-T sends 1 twice. EDIT, the 21i-T's
    // JOG and the 0T's HOME and INCJOG arrive with -1 and send nothing at this point.
    if (linkMode >= 0) {
        SendControlMode(linkMode);
        if (panel == Panel::Fanuc21iT && key == ModeKey::IncJog) SendControlMode(linkMode);
    }
    if (IsZeroSeries(panel)) {
        // While MDI stands selected, cycle start runs the typed block and
        // keeps the modal state.
        if (key == ModeKey::Mdi) run_.Run.MdiMode = 1;
        // The other four mode keys leave the flag as it is, so EDIT pressed after MDI keeps it at
        // 1 here.
        if (key == ModeKey::Auto) run_.Run.MdiMode = 0;
        record.HelpContext = ModeKeyHelp(key);
    }
    if (model != nullptr) model->ShowModeScreen(key);
}

// The three increment keys share the help topic of INCJOG. The group is selected whether or not
// the panel has a model.
void PanelKeys::RateKeyClick(Panel panel, int jogGroupIndex) {
    actions_.SelectJogGroup(SenderOf(panel), jogGroupIndex);
    if (IsZeroSeries(panel)) actions_.Panels()[panel].HelpContext = kHelpIncJogKey;
}

void PanelKeys::ResetButtonClick(Panel panel) {
    if (IsZeroSeries(panel)) actions_.Panels()[panel].HelpContext = kHelpResetKey;
    // ResetEditCursor stands first in the condition below, so it runs on every panel that has a
    // model. Outside the 0M its result changes nothing: the run is still stopped and the MDI
    // program cleared.
    PanelWindowModel* model = Model(panel);
    // The 0M's RESET in EDIT only puts the cursor back: it never stops a
    // run from there.
    if (model != nullptr && model->ResetEditCursor() && panel == Panel::Fanuc0M) return;
    // The run hears of RESET only while a program is running; the MDI program is cleared either
    // way.
    if (run_.ProgramRunning()) run_.Out.ResetButtonClick(services::ResetSender::ResetButton);
    if (model != nullptr) model->ClearMdiProgram();
}

void PanelKeys::PosButtonClick(Panel panel) {
    if (PanelWindowModel* model = Model(panel)) OffsetPageKeys(*model, actions_, run_).PosButtonClick();
}

// Sends Other as the caller, so that this redraw can be told from a press of the OFFSET key
// itself, for which KeyClick passes OffsetKey.
void PanelKeys::OfsetButtonClick(Panel panel) {
    if (PanelWindowModel* model = Model(panel))
        OffsetPageKeys(*model, actions_, run_).OfsetButtonClick(OffsetSender::Other);
}

void PanelKeys::OffsetInputClick(Panel panel) {
    if (PanelWindowModel* model = Model(panel)) OffsetPageKeys(*model, actions_, run_).OffsetInputClick();
}

// Runs the press and then the release on one helper, because this caller has no separate down and
// up events to pass on.
void PanelKeys::MesurClick(Panel panel) {
    PanelWindowModel* model = Model(panel);
    if (model == nullptr) return;
    OffsetPageKeys keys(*model, actions_, run_);
    keys.OfsetMesurMouseDown();
    keys.OfsetMesurMouseUp();
}

// Clears the flag alone: the selected mode key, the machine mode and the link keep their state.
void PanelKeys::ClearMdiMode(Panel panel) {
    if (IsZeroSeries(panel)) run_.Run.MdiMode = 0;
}

// False tells the caller that there was no window model to take the key.
bool PanelKeys::PrgrButtonClick(Panel panel) {
    PanelWindowModel* model = Model(panel);
    if (model == nullptr) return false;
    model->PRGRButtonClick();
    return true;
}

void PanelKeys::PointFanucList(Panel panel, const std::string& folder) {
    if (PanelWindowModel* model = Model(panel)) model->PointFanucList(folder);
}

void PanelKeys::LoadPageProgram(Panel panel, bool mdiProgram) {
    if (PanelWindowModel* model = Model(panel)) model->LoadPageProgram(mdiProgram);
}

// The help topic is set before the model is looked up, so it changes even when there is no screen
// to edit.
void PanelKeys::DelButtonClick(Panel panel) {
    if (IsZeroSeries(panel) || panel == Panel::Fanuc21iT) actions_.Panels()[panel].HelpContext = kHelpDeleteKey;
    PanelWindowModel* model = Model(panel);
    if (model == nullptr) return;
    // Away from the stored programs DELETE edits the program's words.
    if (!model->DelButtonClick()) WordEditKeys(*model).DelButtonClick();
}

void PanelKeys::CursorKeyClick(Panel panel, CursorKey key) {
    if (PanelWindowModel* model = Model(panel)) CursorKeys(*model).CursorKeyClick(key);
}

void PanelKeys::PageKeyClick(Panel panel, bool down) {
    PanelWindowModel* model = Model(panel);
    if (model == nullptr) return;
    if (down) {
        CursorKeys(*model).PageDownClick();
    } else {
        CursorKeys(*model).PageUpClick();
    }
}

// A name that no branch knows falls through without effect. Names must match exactly, including
// case and a trailing underscore.
void PanelKeys::KeyClick(Panel panel, const std::string& name) {
    const services::Sender sender = SenderOf(panel);
    MachineActionService& a = actions_;
    PanelWindowModel* model = Model(panel);
    if (const auto key = ModeKeyNamed(name)) {
        ModeKeyClick(panel, *key);
    } else if (model != nullptr && EditKeyClick(*model, name)) {
        // Nothing is left to do, as EditKeyClick has carried out the key by the time it answers
        // true.
        return;
    } else if (const int rate = RateKeyNamed(name); rate >= 0) {
        RateKeyClick(panel, rate);
    } else if (const AxisKeyName* axis = AxisKeyNamed(name)) {
        a.AxisKeyClick(sender, axis->Axis, axis->Direction);
    } else if (name == "ResetButton") {
        ResetButtonClick(panel);
    } else if (name == "PRGRButton") {
        // Set here and not in PrgrButtonClick, so a direct call of that method leaves the help
        // topic alone.
        if (IsZeroSeries(panel)) actions_.Panels()[panel].HelpContext = kHelpPrgrKey;
        PrgrButtonClick(panel);
    } else if (name == "DelButton") {
        DelButtonClick(panel);
    } else if (name == "PosButton") {
        PosButtonClick(panel);
    } else if (name == "OfsetButton") {
        if (model != nullptr) OffsetPageKeys(*model, actions_, run_).OfsetButtonClick(OffsetSender::OffsetKey);
    } else if (name == "MesurButton_") {
        // Only the click part; KeyPress and KeyRelease handle the same key going down and up. The
        // other MESUR name, OfsetMesur, has no click part.
        if (model != nullptr) OffsetPageKeys(*model, actions_, run_).MesurButtonClick();
    } else if (const auto cursor = CursorKeyNamed(name)) {
        CursorKeyClick(panel, *cursor);
    } else if (name == "PageDown" || name == "PageUp") {
        PageKeyClick(panel, name == "PageDown");
    } else if (name == "FastKey1" || name == "FastKey2") {
        if (model != nullptr) model->FastKeyClick(name == "FastKey1" ? 1 : 2);
    } else if (name == "TrvrsOff") {
        a.TrvrsOffClick(sender);
    } else if (name == "TrvrsOn") {
        a.TrvrsOnClick(sender);
    } else if (name == "CycleStart") {
        a.CycleStartClick(sender);
    } else if (name == "CancelCycle") {
        a.CancelCycleClick(sender);
    } else if (name == "SpindleOn") {
        a.SpindleOnClick(sender);
    } else if (name == "Spndlccw") {
        a.SpndlccwClick(sender);
    } else if (name == "SpindleOff") {
        a.SpindleOffClick(sender);
    } else if (name == "SinglBlock") {
        a.SinglBlockClick(sender);
    } else if (name == "BlockDelet") {
        a.BlockDeletClick(sender);
    } else if (name == "OptStop") {
        a.OptStopClick(sender);
    } else if (name == "ProgStop") {
        a.ProgStopClick(sender);
    } else if (name == "SpndlInc" || name == "SpndlDec") {
        // The click does not say which of the two keys it was. The direction lies in the separate
        // press and release calls for SpndlInc and SpndlDec.
        a.SpindleOverrideClick(sender);
    } else if (name == "CooltOn") {
        a.CooltOnClick(sender);
    } else if (name == "CooltOff") {
        a.CooltOffClick(sender);
    }
}

// Only keys that act while held are known here; any other name is ignored. Both MESUR names share
// one press action but part ways on release.
void PanelKeys::KeyPress(Panel panel, const std::string& name) {
    const services::Sender sender = SenderOf(panel);
    if (name == "OfsetMesur" || name == "MesurButton_") {
        if (PanelWindowModel* model = Model(panel)) OffsetPageKeys(*model, actions_, run_).OfsetMesurMouseDown();
    } else if (const AxisKeyName* axis = AxisKeyNamed(name))
        actions_.AxisKeyPress(sender, axis->Axis, axis->Direction);
    else if (name == "SpndlInc")
        actions_.SpndlIncMouseDown(sender);
    else if (name == "SpndlDec")
        actions_.SpndlDecMouseDown(sender);
}

// Answers each press of KeyPress under the same name, so a held axis or override key gets its end
// from here.
void PanelKeys::KeyRelease(Panel panel, const std::string& name) {
    const services::Sender sender = SenderOf(panel);
    if (name == "OfsetMesur") {
        if (PanelWindowModel* model = Model(panel)) OffsetPageKeys(*model, actions_, run_).OfsetMesurMouseUp();
    } else if (name == "MesurButton_") {
        if (PanelWindowModel* model = Model(panel)) OffsetPageKeys(*model, actions_, run_).MesurButtonMouseUp();
    } else if (const AxisKeyName* axis = AxisKeyNamed(name))
        actions_.AxisKeyRelease(sender, axis->Axis, axis->Direction);
    else if (name == "SpndlInc")
        actions_.SpndlIncMouseUp(sender);
    else if (name == "SpndlDec")
        actions_.SpndlDecMouseUp(sender);
}

// One flag serves all panels, so a dispatch running for one also keeps out those for the others.
// It is set only after the model check, so a call without a model cannot leave it on.
void PanelKeys::PellithAction(Panel panel, int code, PellithKeypad keypad) {
    PanelWindowModel* model = Model(panel);
    if (model == nullptr || inPellithAction_) return;
    inPellithAction_ = true;
    PellithKeys(*model, actions_, run_).PellithAction(code, keypad);
    inPellithAction_ = false;
}

// Needs no window model, as the topic goes straight into the panel's record.
void PanelKeys::KeyHover(Panel panel, const std::string& name) {
    // Every key names its help topic as the mouse passes over it.
    HoverHelp(panel, name, actions_.Panels()[panel]);
}

}  // namespace trunovo::fanuc
