#pragma once
// The external Pellith keypad driving a Fanuc panel. Every 10 ms while a
// key code is pending the main window's keypad timer hands it to the
// visible panel: an axis key jogs (MANUAL), steps (INCJOG) or references
// (HOME) while it is held; every other key acts once, on its release, as
// the panel's own key would. The keypad's state belongs to the link; the
// panel reads and clears its release flag and its code here.
#include "panels/fanuc/keys/pellith_key_table.h"
#include "panels/fanuc/machine/machine_action_service.h"
#include "panels/fanuc/model/panel_window_model.h"
#include "services/run/run_control_context.h"

namespace trunovo::fanuc {

// The link's record of the last key event.
struct PellithKeypad {
    // The code of the last key pressed; 0 for none.
    int& PendingKeyCode;
    // The last event was that key's release.
    bool& KeyReleased;
};

class PellithKeys {
public:
    PellithKeys(PanelWindowModel& model, MachineActionService& actions, services::RunControlContext& run)
        : m_(model), actions_(actions), run_(run) {}

    // One dispatch of the keypad timer with the pending code.
    void PellithAction(int code, PellithKeypad keypad);

private:
    void PellithAction0(int code, PellithKeypad keypad);
    void PellithAction21i(int code, PellithKeypad keypad);
    // The press part of an axis key on a 0 panel, while the jog state is -1.
    void PressAxisKey0(const PellithKeyRow& row);
    void ReleaseAction0(const PellithKeyRow& row);
    // The traverse key by the face it shows.
    void TraverseKeyClick();
    int& JogState() { return m_.State().KeypadJogState; }

    PanelWindowModel& m_;
    MachineActionService& actions_;
    services::RunControlContext& run_;
};

}  // namespace trunovo::fanuc
