#include "app/control_menu_stand_in.h"

namespace trunovo::app {

bool IsTurningControl(shared::ControlType type) {
    using shared::ControlType;
    return type == ControlType::FanucTurn1 || type == ControlType::Fanuc21iT || type == ControlType::EmcoTurn242 ||
           type == ControlType::Siemens802DTurn;
}

void ControlMenuStandIn::SelectControl(shared::ControlType type, bool /*fromMenu*/) {
    selection_.Checked = type;
    config_.TurningMode = IsTurningControl(type) ? 1 : 0;
}

}  // namespace trunovo::app
