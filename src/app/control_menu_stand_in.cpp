#include "app/control_menu_stand_in.h"

#include "shared/machine_file.h"
#include "shared/machine_type.h"

namespace trunovo::app {

bool IsTurningControl(shared::ControlType type) {
    using shared::ControlType;
    return type == ControlType::FanucTurn1 || type == ControlType::Fanuc21iT || type == ControlType::EmcoTurn242 ||
           type == ControlType::Siemens802DTurn;
}

void ControlMenuStandIn::SelectControl(shared::ControlType type, bool fromMenu) {
    const bool switchMachine = machine_ && app_ && app_->StartupFinished;
    if (switchMachine && fromMenu) shared::SaveActiveMachineSettings(*machine_);
    selection_.Checked = type;
    config_.TurningMode = IsTurningControl(type) ? 1 : 0;
    if (switchMachine) {
        shared::RestoreMachineFileName(config_, selection_);
        shared::LoadActiveMachineType(*machine_);
    }
}

}  // namespace trunovo::app
