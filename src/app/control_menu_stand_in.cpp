#include "app/control_menu_stand_in.h"

#include "app/machine_kind_parts.h"
#include "shared/machine_kind.h"
#include "shared/machine_type.h"
#include "shared/tooling_context.h"

namespace trunovo::app {

bool IsTurningControl(shared::ControlType type) { return shared::KindOfControl(type) == shared::MachineKind::Turning; }

void ControlMenuStandIn::SelectControl(shared::ControlType type, bool fromMenu) {
    const bool switchMachine = machine_ && app_ && kinds_ && app_->StartupFinished;
    const auto kind = shared::KindOfControl(type);
    if (!switchMachine || !kind) {
        // The router item only leaves turning; start-up loads the machine
        // type itself once the control is checked.
        selection_.Checked = type;
        config_.TurningMode = IsTurningControl(type) ? 1 : 0;
        return;
    }
    if (fromMenu) shared::SaveActiveMachineSettings(*machine_);

    const shared::ControlSelection previous = selection_;
    const std::uint8_t previousTurning = config_.TurningMode;
    const std::string previousMachine = config_.MachineFileName;
    auto& folders = machine_->Machine.Values.ToolFolders;
    const auto previousFolders = folders;
    selection_.Checked = type;
    folders = shared::ToolFoldersOfKind(*kind == shared::MachineKind::Turning,
                                        *kind == shared::MachineKind::PunchAndNibble);
    if (kinds_->SetupMachineKind(*kind)) return;
    // A refused switch leaves the control, and the machine type it has
    // loaded, in force: the machine type must keep its own name.
    selection_ = previous;
    config_.TurningMode = previousTurning;
    config_.MachineFileName = previousMachine;
    folders = previousFolders;
}

}  // namespace trunovo::app
