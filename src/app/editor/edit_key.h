#pragma once
// The EDIT mode key as the editor's commands press it: a syntax check and
// renumbering leave the control in EDIT mode, with the editor shown in
// place of the program list, so that the line they select can be seen.
#include <functional>
#include <utility>

#include "services/run/app_state.h"
#include "services/run/run_control_state.h"

namespace trunovo::app {

using services::AppState;
using services::kModeEdit;

class EditKey {
public:
    virtual ~EditKey() = default;
    virtual bool EditDown() const = 0;
    // Runs EDIT and shows the key down.
    virtual void PressEdit() = 0;
};

// The main window's EDIT key: down while the machine mode is EDIT; pressing
// it runs the key's own handler, which the program gives.
class MainWindowEditKey final : public EditKey {
public:
    MainWindowEditKey(const AppState& app, std::function<void()> editButtonClick)
        : app_(app), editButtonClick_(std::move(editButtonClick)) {}
    bool EditDown() const override { return app_.MachineMode == kModeEdit; }
    void PressEdit() override { editButtonClick_(); }

private:
    const AppState& app_;
    std::function<void()> editButtonClick_;
};

}  // namespace trunovo::app
