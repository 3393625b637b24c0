/*
 * Holds one table that ties each mode key to its button name, label and machine mode, and answers
 * lookups by key or name, along with the jog rate key a record has selected.
 */
#include "panels/fanuc/model/panel_steps.h"

#include <array>
#include <optional>

#include "services/run/run_control_state.h"

namespace trunovo::fanuc {

namespace {

struct ModeKeyRow {
    ModeKey Key;
    const char* Name;
    const char* Label;
    int Mode;
};

// The rows must stand in ModeKey's order, because RowOf uses the key's number as the index and
// does not compare Key. AUTO and MDI share kModeAuto, so a machine mode alone does not tell which
// key is selected.
constexpr std::array<ModeKeyRow, 6> kModeKeyRows = {{
    {ModeKey::Auto, "FanucAuto", "AUTO", services::kModeAuto},
    {ModeKey::Edit, "Edit", "EDIT", services::kModeEdit},
    {ModeKey::Mdi, "Mdi", "MDI", services::kModeAuto},
    {ModeKey::Home, "FanucHome", "HOME", services::kModeHome},
    {ModeKey::Jog, "FanucJog", "JOG", services::kModeManual},
    {ModeKey::IncJog, "IncJog", "INCJOG", services::kModeJog},
}};

const ModeKeyRow& RowOf(ModeKey key) { return kModeKeyRows[static_cast<std::size_t>(key)]; }

}  // namespace

const char* ModeKeyName(ModeKey key) { return RowOf(key).Name; }
const char* ModeKeyLabel(ModeKey key) { return RowOf(key).Label; }
int ModeKeyMachineMode(ModeKey key) { return RowOf(key).Mode; }

std::optional<ModeKey> ModeKeyNamed(const std::string& name) {
    for (const ModeKeyRow& row : kModeKeyRows)
        if (name == row.Name) return row.Key;
    // The 0 panels' compact buttons stand in for two of them.
    if (name == "MdiButton_") return ModeKey::Mdi;
    if (name == "IncJogButton_") return ModeKey::IncJog;
    return std::nullopt;
}

// Returns -1 when the jog group stands at an index other than these three, meaning that no rate
// key is selected.
int SelectedRateKey(const PanelRecord& record) {
    for (const int rate : {kRateLow, kRateMedl, kRateMed})
        if (record.JogGroupIndex == rate) return rate;
    return -1;
}

}  // namespace trunovo::fanuc
