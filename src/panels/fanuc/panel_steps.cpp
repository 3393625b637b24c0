/*
 * Turns panel key names into calls on the machine actions. A click is looked up among the mode,
 * rate and axis keys, then among the fixed names, and goes out with the panel's sender. Mode keys
 * also write the lamp and label into the panel's record, once the machine mode agrees. Axis and
 * spindle override keys have press and release paths besides their click.
 */
#include "panels/fanuc/panel_steps.h"

#include <array>
#include <optional>

#include "app/run_control_state.h"

namespace trunovo::fanuc {

namespace {

struct ModeKeyRow {
    ModeKey Key;
    const char* Name;
    const char* Label;
    int Mode;
};

// Rows must stand in the order of the ModeKey values, since RowOf uses the value as the index. MDI
// and AUTO share kModeAuto, so the machine mode can't tell them apart; the panel record does.
constexpr std::array<ModeKeyRow, 6> kModeKeyRows = {{
    {ModeKey::Auto, "FanucAuto", "AUTO", app::kModeAuto},
    {ModeKey::Edit, "Edit", "EDIT", app::kModeEdit},
    {ModeKey::Mdi, "Mdi", "MDI", app::kModeAuto},
    {ModeKey::Home, "FanucHome", "HOME", app::kModeHome},
    {ModeKey::Jog, "FanucJog", "JOG", app::kModeManual},
    {ModeKey::IncJog, "IncJog", "INCJOG", app::kModeJog},
}};

const ModeKeyRow& RowOf(ModeKey key) { return kModeKeyRows[static_cast<std::size_t>(key)]; }

std::optional<ModeKey> ModeKeyNamed(const std::string& name) {
    for (const ModeKeyRow& row : kModeKeyRows)
        if (name == row.Name) return row.Key;
    // The 0 panels' compact buttons stand in for two of them.
    if (name == "MdiButton_") return ModeKey::Mdi;
    if (name == "IncJogButton_") return ModeKey::IncJog;
    return std::nullopt;
}

// Returns -1 for a name that is no rate key; KeyClick relies on the rate constants being zero or
// above.
int RateNamed(const std::string& name) {
    if (name == "Low1" || name == "LowButton_") return kRateLow;
    if (name == "Medl10" || name == "MedlButton_" || name == "MedLButton_") return kRateMedl;
    if (name == "Med100" || name == "MedButton_") return kRateMed;
    return -1;
}

struct AxisKeyName {
    const char* Name;
    int Axis;
    int Direction;
};

constexpr std::array<AxisKeyName, 6> kAxisKeyNames = {{{"PlusX", 0, 1},
                                                       {"MinusX", 0, -1},
                                                       {"PlusY", 1, 1},
                                                       {"MinusY", 1, -1},
                                                       {"PlusZ", 2, 1},
                                                       {"MinusZ", 2, -1}}};

// The pointer leads into the constant table, so it stays valid; null means the name is no axis
// key.
const AxisKeyName* AxisKeyNamed(const std::string& name) {
    for (const AxisKeyName& key : kAxisKeyNames)
        if (name == key.Name) return &key;
    return nullptr;
}

}  // namespace

const char* ModeKeyName(ModeKey key) { return RowOf(key).Name; }
const char* ModeKeyLabel(ModeKey key) { return RowOf(key).Label; }
int ModeKeyMachineMode(ModeKey key) { return RowOf(key).Mode; }

// Returns -1 when the record's jog group is none of the three rates, so no rate key counts as
// selected.
int SelectedRateKey(const PanelRecord& record) {
    for (const int rate : {kRateLow, kRateMedl, kRateMed})
        if (record.JogGroupIndex == rate) return rate;
    return -1;
}

void PanelStepsStandIn::ModeKeyClick(Panel panel, ModeKey key) {
    const int mode = ModeKeyMachineMode(key);
    // The press comes first because the check below reads the mode it leaves behind. With no
    // callback set, the key takes effect only if the machine already stands in its mode.
    if (PressMainModeButton) PressMainModeButton(mode);
    // A refused mode (a run going on) leaves the lamp where it was.
    if (run_.App.MachineMode != mode) return;
    PanelRecord& record = actions_.Panels()[panel];
    // Lamp and label change together. From AUTO to MDI the mode stays kModeAuto, and these two
    // fields alone show the change.
    record.SelectedModeKey = key;
    record.ModeLabel = ModeKeyLabel(key);
}

void PanelStepsStandIn::RateKeyClick(Panel panel, int jogGroupIndex) {
    actions_.SelectJogGroup(SenderOf(panel), jogGroupIndex);
}

// A name that matches nothing is ignored. Compact button names end in the same calls as the full
// keys: "LowButton_" selects kRateLow just as "Low1" does.
void PanelStepsStandIn::KeyClick(Panel panel, const std::string& name) {
    const app::Sender sender = SenderOf(panel);
    if (const auto key = ModeKeyNamed(name)) {
        ModeKeyClick(panel, *key);
    } else if (const int rate = RateNamed(name); rate >= 0) {
        RateKeyClick(panel, rate);
    } else if (const AxisKeyName* axis = AxisKeyNamed(name)) {
        actions_.AxisKeyClick(sender, axis->Axis, axis->Direction);
    } else if (name == "TrvrsOff") {
        actions_.TrvrsOffClick(sender);
    } else if (name == "TrvrsOn") {
        actions_.TrvrsOnClick(sender);
    } else if (name == "CycleStart") {
        actions_.CycleStartClick(sender);
    } else if (name == "CancelCycle") {
        actions_.CancelCycleClick(sender);
    } else if (name == "SpindleOn") {
        actions_.SpindleOnClick(sender);
    } else if (name == "Spndlccw") {
        actions_.SpndlccwClick(sender);
    } else if (name == "SpindleOff") {
        actions_.SpindleOffClick(sender);
    } else if (name == "SinglBlock") {
        actions_.SinglBlockClick(sender);
    } else if (name == "BlockDelet") {
        actions_.BlockDeletClick(sender);
    } else if (name == "OptStop") {
        actions_.OptStopClick(sender);
    } else if (name == "ProgStop") {
        actions_.ProgStopClick(sender);
    } else if (name == "SpndlInc" || name == "SpndlDec") {
        // Both override keys share this click, which carries no direction; the direction comes
        // from their separate press and release handlers.
        actions_.SpindleOverrideClick(sender);
    } else if (name == "CooltOn") {
        actions_.CooltOnClick(sender);
    } else if (name == "CooltOff") {
        actions_.CooltOffClick(sender);
    }
}

// Handles the keys that act while held; other names do nothing here and work through KeyClick.
void PanelStepsStandIn::KeyPress(Panel panel, const std::string& name) {
    const app::Sender sender = SenderOf(panel);
    if (const AxisKeyName* axis = AxisKeyNamed(name))
        actions_.AxisKeyPress(sender, axis->Axis, axis->Direction);
    else if (name == "SpndlInc")
        actions_.SpndlIncMouseDown(sender);
    else if (name == "SpndlDec")
        actions_.SpndlDecMouseDown(sender);
}

void PanelStepsStandIn::KeyRelease(Panel panel, const std::string& name) {
    const app::Sender sender = SenderOf(panel);
    // Release looks the name up again, so it passes the same pair as the press: "MinusZ" gives
    // axis 2, direction -1 both times.
    if (const AxisKeyName* axis = AxisKeyNamed(name))
        actions_.AxisKeyRelease(sender, axis->Axis, axis->Direction);
    else if (name == "SpndlInc")
        actions_.SpndlIncMouseUp(sender);
    else if (name == "SpndlDec")
        actions_.SpndlDecMouseUp(sender);
}

}  // namespace trunovo::fanuc
