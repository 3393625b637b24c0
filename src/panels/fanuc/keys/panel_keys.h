#pragma once
// The operator keys around a Fanuc panel's screen, as every one of the
// four panels has them: the six mode keys, the increment keys, the
// switches, PROGRAM STOP, the spindle, override and coolant keys, the
// axis, traverse and cycle keys, RESET and the 21i soft keys. The machine
// side goes to the shared machine actions with the panel as the caller;
// what a key changes of the screen goes to the panel's window operations.
#include <functional>
#include <string>

#include "panels/fanuc/keys/pellith_keys.h"
#include "panels/fanuc/machine/machine_action_service.h"
#include "panels/fanuc/model/panel_steps.h"
#include "panels/fanuc/model/panel_window_model.h"
#include "services/run/run_control_context.h"

namespace trunovo::fanuc {

// Help contexts the 0 panels' mode keys, increment keys and RESET set
// when pressed.
inline constexpr int kHelpAutoKey = 3000;
inline constexpr int kHelpEditKey = 1000;
inline constexpr int kHelpMdiKey = 2000;
inline constexpr int kHelpHomeKey = 4000;
inline constexpr int kHelpJogKey = 5000;
inline constexpr int kHelpIncJogKey = 6000;
inline constexpr int kHelpResetKey = 7300;
// The link's control modes.
inline constexpr int kLinkControlHome = 0;
inline constexpr int kLinkControlJog = 1;
inline constexpr int kLinkControlAuto = 2;

// Whether a mode key is refused while a program runs: all six on the 0T,
// all but AUTO on the 0M, none on the 21i panels.
bool ModeKeyRefusedWhileRunning(Panel panel, ModeKey key);

class PanelKeys final : public PanelSteps {
public:
    PanelKeys(MachineActionService& actions, services::RunControlContext& run) : actions_(actions), run_(run) {}

    // The panels' window operations, once they are built; the keys that
    // change a screen do nothing before.
    void UseModels(std::function<PanelWindowModel*(Panel)> models) { models_ = std::move(models); }

    // FanucAutoClick, EditClick, MdiClick, FanucHomeClick, FanucJogClick,
    // IncJogClick.
    void ModeKeyClick(Panel panel, ModeKey key) override;
    // LOW, MEDL, MED and the 0 panels' compact twins.
    void RateKeyClick(Panel panel, int jogGroupIndex) override;
    void ResetButtonClick(Panel panel) override;
    // The POS and OFFSET screens, the MESUR key and INPUT's offset part;
    // the cursor and page keys redraw the OFFSET screen as "another key".
    void PosButtonClick(Panel panel) override;
    void OfsetButtonClick(Panel panel) override;
    void OffsetInputClick(Panel panel) override;
    // A whole press of the jog panel's MESUR key (the Pellith keypad's).
    void MesurClick(Panel panel) override;
    void ClearMdiMode(Panel panel) override;
    // The PROG screen's keys that the panel's window operations carry out.
    bool PrgrButtonClick(Panel panel) override;
    void PointFanucList(Panel panel, const std::string& folder) override;
    void LoadPageProgram(Panel panel, bool mdiProgram) override;
    void DelButtonClick(Panel panel);
    // A cursor key pressed by the user, and PAGE down (true) or up.
    void CursorKeyClick(Panel panel, CursorKey key);
    void PageKeyClick(Panel panel, bool down);
    void KeyClick(Panel panel, const std::string& name) override;
    void KeyPress(Panel panel, const std::string& name) override;
    void KeyRelease(Panel panel, const std::string& name) override;
    void KeyHover(Panel panel, const std::string& name) override;
    // The Pellith keypad's pending code dispatched to the panel. A dispatch
    // that comes while one runs (a message box of an action keeps the timer
    // going) is left out.
    void PellithAction(Panel panel, int code, PellithKeypad keypad);

private:
    PanelWindowModel* Model(Panel panel) const { return models_ ? models_(panel) : nullptr; }
    void SendControlMode(int mode) { actions_.SendControlMode(mode); }

    MachineActionService& actions_;
    services::RunControlContext& run_;
    std::function<PanelWindowModel*(Panel)> models_;
    bool inPellithAction_ = false;
};

}  // namespace trunovo::fanuc
