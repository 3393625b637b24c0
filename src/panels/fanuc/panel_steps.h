#pragma once
// The keys and pages of a panel that its window presses and redraws but
// that belong to the panel's other parts: the mode and rate keys, MESUR,
// the directory's file list, and every key of the key pad and the
// machine-key panels by its control name (clicked, pressed, released,
// passed over). Each call does nothing until its part overrides it; the
// stand-in below serves until then.
#include <functional>
#include <string>

#include "app/run_control_context.h"
#include "panels/fanuc/machine_action_service.h"
#include "panels/fanuc/panel_records.h"

namespace trunovo::fanuc {

// The jog group's items of the rate keys.
inline constexpr int kRateLow = 4;
inline constexpr int kRateMedl = 3;
inline constexpr int kRateMed = 2;

class PanelSteps {
public:
    virtual ~PanelSteps() = default;
    virtual void ModeKeyClick(Panel /*panel*/, ModeKey /*key*/) {}
    // LOW, MEDL and MED by their jog-group item.
    virtual void RateKeyClick(Panel /*panel*/, int /*jogGroupIndex*/) {}
    virtual void MesurClick(Panel /*panel*/) {}
    // The hidden program-file list pointed at a folder.
    virtual void PointFanucList(Panel /*panel*/, const std::string& /*folder*/) {}
    // The 21i PROG screen in MDI mode: the MDI program loaded into the
    // panel's list, or the named program with its saved cursor.
    virtual void LoadPageProgram(Panel /*panel*/, bool /*mdiProgram*/) {}
    // Any key of the panel by its control name.
    virtual void KeyClick(Panel /*panel*/, const std::string& /*name*/) {}
    virtual void KeyPress(Panel /*panel*/, const std::string& /*name*/) {}
    virtual void KeyRelease(Panel /*panel*/, const std::string& /*name*/) {}
    virtual void KeyHover(Panel /*panel*/, const std::string& /*name*/) {}
};

// The name of a mode key's control ("FanucAuto" ...) and its label
// ("AUTO" ...).
const char* ModeKeyName(ModeKey key);
const char* ModeKeyLabel(ModeKey key);
// The machine mode a mode key selects: AUTO and MDI 2, EDIT 0, HOME 5, JOG
// 1 (continuous), INCJOG 4 (increments).
int ModeKeyMachineMode(ModeKey key);
// The rate key standing selected (disabled), by its jog-group item; -1
// when none of LOW, MEDL, MED is.
int SelectedRateKey(const PanelRecord& record);

// Until the mode keys and the panels' own key handlers exist: a mode key
// chooses its mode through the main window's mode buttons and shows its
// label, the rate keys choose the jog group, and the axis, traverse,
// cycle, spindle, switch, override and coolant keys run the shared machine
// actions with the panel as the caller.
class PanelStepsStandIn final : public PanelSteps {
public:
    PanelStepsStandIn(MachineActionService& actions, app::RunControlContext& run)
        : actions_(actions), run_(run) {}

    // Presses the main window's button of a machine mode.
    std::function<void(int mode)> PressMainModeButton;

    void ModeKeyClick(Panel panel, ModeKey key) override;
    void RateKeyClick(Panel panel, int jogGroupIndex) override;
    void KeyClick(Panel panel, const std::string& name) override;
    void KeyPress(Panel panel, const std::string& name) override;
    void KeyRelease(Panel panel, const std::string& name) override;

private:
    MachineActionService& actions_;
    app::RunControlContext& run_;
};

}  // namespace trunovo::fanuc
