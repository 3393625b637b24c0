// The Change button of the lower row, which the cutting-data window's OK
// runs too: an undo snapshot, the window shown for the current cycle when
// something is listed, and every value of the window written into the
// selection.
#include "design/model/selection_setters.h"
#include "design/setup/design_setup.h"

namespace trunovo::design {

void DesignSetup::ChangeButtonClick() {
    c_.Files.WriteDrawingFile(c_.Files.SnapshotPath(kUndoSnapshot), true);
    if (!c_.Model.ToolpathList.Empty()) c_.Neighbours.OpenCuttingDataWindow();
    ChangeSelectionCuttingData(c_.Model, c_.Model.Modes.IsDown(ModeButton::EditGeom));
}

}  // namespace trunovo::design
