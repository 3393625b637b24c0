/*
 * Puts the state around canned cycles back to its starting point by writing straight into the
 * caller's records.
 */
#include "shared/tooling/cycle_definition_reset.h"

namespace trunovo::shared {

void ResetCycleDefinition(CycleDefinition& cycle, MachineState& machine, int& repeatCount,
                          HeidenhainPanelState& panel) {
    machine.CycleCallPending = 0;
    machine.ModalCycleCall = 0;
    panel.ProgramDirectoryFlag = 0;
    repeatCount = 1;
    panel.DialogueKind = -1;

    // Emptied rather than set back to the record's defaults: FeedRate becomes an empty text here,
    // not "300", and that difference is what tells a reader that no value was given.
    for (std::string* value :
         {&cycle.ThreeDimLineX, &cycle.ThreeDimLineY, &cycle.ThreeDimLineZ, &cycle.DatumShiftX, &cycle.DatumShiftY,
          &cycle.DatumShiftZ, &cycle.SetUpClearance, &cycle.TotalHoleDepth, &cycle.PeckingDepth,
          &cycle.DwellTimeinSecs, &cycle.FeedRate, &cycle.MillingDepth, &cycle.FeedrateforPecking,
          &cycle.FirstSideLength, &cycle.SecondSideLength})
        value->clear();

    cycle.MirrorOnX = false;
    cycle.MirrorOnY = false;
    cycle.MirrorOnZ = false;
}

}  // namespace trunovo::shared
