#pragma once
// What the windows around a run show of the spindle, the coolant and the
// modal codes. The operations of the interpreter write these records; the
// four Fanuc panels, the pendant and the link window show them and call the
// operations back from their keys. A key's flag is its enabled state: the
// disabled key is the one that would repeat the state the machine is in.
// The records start as start-up leaves them (spindle stopped, coolant off).
#include <array>
#include <string>
#include <vector>

#include "shared/run/run_controls.h"

namespace trunovo::interpreter {

// Spindle and coolant keys of one Fanuc panel.
struct FanucMachineKeys {
    bool SpindleOn = true;
    bool SpindleOff = false;
    bool Spndlccw = true;  // spindle reverse
    bool CooltOn = true;
    bool CooltOff = false;
};

struct SpindleKeys {
    bool SpindleOn = true;
    bool SpindleOff = false;
};

struct SpindleCoolantDisplay {
    // In the order of shared::kFanucPanels: 0M, 0T, 21i-M, 21i-T.
    std::array<FanucMachineKeys, 4> Fanuc;
    SpindleKeys Pendant;
    SpindleKeys Link;  // the machine-link window (TMachineLinkForm)
    // The lathe's chuck: drawn turning while the spindle runs; Image7 is the
    // chuck at rest, Image8 the turning one.
    bool ChuckRunningLook = false;
    bool Image7Visible = true;
    bool Image8Visible = false;
    // The mill's tool-holder pictures.
    bool Image1Visible = true;
    bool Image2Visible = false;
    bool Image3Visible = false;
    // Text commands for the machine link (its CommsArray), oldest first; the
    // link sends each as one line and removes it.
    std::vector<std::string> CommsArray;

    // The keys of a Fanuc panel; nothing for the other panels.
    FanucMachineKeys* Keys(shared::RunPanel panel);
};

// The modal-code displays of the Fanuc panels.
struct ModalCodeDisplay {
    // Lines 1 to 6 of the 0M panel's modal list (line 0 is its heading).
    std::array<std::string, 6> Mill0MList;
    std::string Mill21iMLabel;
    // Lines 1 to 4 of the 0T panel's modal list.
    std::array<std::string, 4> Turn0TList;
    std::string Turn21iTLabel;
};

// The drawing the spindle's state changes; the views implement it, and
// each call does nothing until they do.
class MachineViewHooks {
public:
    virtual ~MachineViewHooks() = default;
    // Repaints the two chuck gradients in their running or resting shades.
    virtual void PaintChuckGradients(bool /*running*/) {}
    virtual void RedrawTurningView() {}
    // Marks every column of the turned profile for repainting.
    virtual void MarkLatheProfileChanged() {}
    virtual void RequestFullRedraw() {}
    virtual void DrawTurnedPlanImage(int /*size*/) {}
    // "S" and the speed on every visible panel.
    virtual void ShowSpindleSpeed(int /*speed*/) {}
};

}  // namespace trunovo::interpreter
