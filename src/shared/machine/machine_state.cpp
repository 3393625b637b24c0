/*
 * Copies the interpreter state and the mirror flags into a snapshot and back; each restore returns
 * the latest save.
 */
#include "shared/machine/machine_state.h"

namespace trunovo::shared {

void SaveMachineState(const MachineState& state, const CycleDefinition& cycle, MachineStateSnapshot& snapshot) {
    snapshot.Machine = state;
    snapshot.MirrorOnX = cycle.MirrorOnX;
    snapshot.MirrorOnY = cycle.MirrorOnY;
    snapshot.MirrorOnZ = cycle.MirrorOnZ;
}

void RestoreMachineState(const MachineStateSnapshot& snapshot, MachineState& state, CycleDefinition& cycle) {
    // The whole-record copy would overwrite this Z, so the live value is set aside and put back
    // afterwards.
    const float compOffsetZ = state.CompOffset.Z;
    state = snapshot.Machine;
    state.CompOffset.Z = compOffsetZ;
    cycle.MirrorOnX = snapshot.MirrorOnX;
    cycle.MirrorOnY = snapshot.MirrorOnY;
    cycle.MirrorOnZ = snapshot.MirrorOnZ;
}

}  // namespace trunovo::shared
