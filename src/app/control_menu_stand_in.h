#pragma once
// Until the Control Type menu does the whole switch (folders, machine kind,
// machine files, panel), selecting a control checks it and sets the machine
// kind of the control.
#include "shared/configuration.h"
#include "shared/control_switch.h"

namespace trunovo::app {

bool IsTurningControl(shared::ControlType type);

class ControlMenuStandIn final : public shared::ControlSwitch {
public:
    ControlMenuStandIn(shared::ControlSelection& selection, shared::ConfigurationState& config)
        : selection_(selection), config_(config) {}
    void SelectControl(shared::ControlType type, bool fromMenu) override;

private:
    shared::ControlSelection& selection_;
    shared::ConfigurationState& config_;
};

}  // namespace trunovo::app
