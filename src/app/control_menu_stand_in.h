#pragma once
// Until the Control Type menu does the whole switch (program folders,
// panels, lessons), selecting a control checks it, points the tool folders
// at the control's kind of machine and runs the set-up of that kind, which
// switches to the machine type the control remembers.
#include "app/app_state.h"
#include "shared/configuration.h"
#include "shared/control_switch.h"
#include "shared/machine_type_context.h"

namespace trunovo::app {

class MachineKindParts;

bool IsTurningControl(shared::ControlType type);

class ControlMenuStandIn final : public shared::ControlSwitch {
public:
    ControlMenuStandIn(shared::ControlSelection& selection, shared::ConfigurationState& config)
        : selection_(selection), config_(config) {}
    void SelectControl(shared::ControlType type, bool fromMenu) override;

    // Once start-up has finished, choosing a control also saves the machine
    // type it leaves (on a user's choice only) and runs the set-up of the
    // new control's kind; during start-up, start-up itself loads the
    // machine type.
    void AttachMachineType(shared::MachineTypeContext& machine, const AppState& app, MachineKindParts& kinds) {
        machine_ = &machine;
        app_ = &app;
        kinds_ = &kinds;
    }

private:
    shared::ControlSelection& selection_;
    shared::ConfigurationState& config_;
    shared::MachineTypeContext* machine_ = nullptr;
    const AppState* app_ = nullptr;
    MachineKindParts* kinds_ = nullptr;
};

}  // namespace trunovo::app
