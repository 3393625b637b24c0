#pragma once
// Until the Control Type menu does the whole switch (folders, machine kind,
// panel), selecting a control checks it, sets the machine kind of the
// control and switches to the machine type the control remembers.
#include "app/app_state.h"
#include "shared/configuration.h"
#include "shared/control_switch.h"
#include "shared/machine_type_context.h"

namespace trunovo::app {

bool IsTurningControl(shared::ControlType type);

class ControlMenuStandIn final : public shared::ControlSwitch {
public:
    ControlMenuStandIn(shared::ControlSelection& selection, shared::ConfigurationState& config)
        : selection_(selection), config_(config) {}
    void SelectControl(shared::ControlType type, bool fromMenu) override;

    // Once start-up has finished, choosing a control also saves the machine
    // type it leaves (on a user's choice only) and loads the machine type the
    // new control remembers; during start-up, start-up itself loads it.
    void AttachMachineType(shared::MachineTypeContext& machine, const AppState& app) {
        machine_ = &machine;
        app_ = &app;
    }

private:
    shared::ControlSelection& selection_;
    shared::ConfigurationState& config_;
    shared::MachineTypeContext* machine_ = nullptr;
    const AppState* app_ = nullptr;
};

}  // namespace trunovo::app
