#pragma once
// The EDIT mode key as the editor's commands press it: a syntax check and
// renumbering leave the control in EDIT mode.
#include "app/app_state.h"

namespace trunovo::app {

class EditKey {
public:
    virtual ~EditKey() = default;
    virtual bool EditDown() const = 0;
    // Runs EDIT and shows the key down.
    virtual void PressEdit() = 0;
};

// Until the main window's mode buttons are built: EDIT is machine mode 0
// of the program's state, and pressing it only sets that mode.
class MachineModeEditKey final : public EditKey {
public:
    explicit MachineModeEditKey(AppState& app) : app_(app) {}
    bool EditDown() const override { return app_.MachineMode == kEditMode; }
    void PressEdit() override { app_.MachineMode = kEditMode; }

private:
    static constexpr int kEditMode = 0;
    AppState& app_;
};

}  // namespace trunovo::app
