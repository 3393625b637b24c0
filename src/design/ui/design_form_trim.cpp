// The lower row's Trim and Extend buttons and the Grid/Snap panel's trim
// group.
#include <QPushButton>

#include "design/ui/design_form.h"
#include "design/ui/form_widgets.h"

namespace trunovo::design {

void DesignForm::BuildTrimCommands() {
    TrimCommands& trims = c_.Setup.Trims();
    ConnectCommandButtons({
        {"TrimGeom", [&trims] { trims.TrimGeomClick(); }},
        {"Extend", [&trims] { trims.ExtendClick(); }},
    });

    // A choice repaints, as the snap choice does.
    QButtonGroup* items = form_widgets::NumberRadioItems(Control<QGroupBox>("TrimGroup"), [this](int id) {
        c_.Model.Modes.TrimGroup = id;
        Redraw();
    });
    items->button(c_.Model.Modes.TrimGroup)->setChecked(true);
}

}  // namespace trunovo::design
