// The lower row's Fillet, Chamfer and Tangent buttons, Offset mode's
// "Do Offset" and the Grid/Snap panel's Auto Trim switch.
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

#include "design/ui/design_form.h"
#include "design/ui/form_widgets.h"

namespace trunovo::design {

void DesignForm::BuildCornerCommands() {
    CornerCommands& corners = c_.Setup.Corners();
    // Do Offset sits in Offset mode's own pane beside Join and All.
    auto* offset = Control<QFrame>("OffsetPanel");
    // Wide enough for the button and no wider: the fields of the entry
    // panel that stay shown begin beyond it.
    offset->resize(132 + 72 + 2, offset->height());
    // The pane covers the point fields of the mode before.
    offset->setAutoFillBackground(true);
    form_widgets::AddButton(offset, "OutSideButton", "Do Offset", "", QRect(132, 0, 72, 22), true);
    ConnectCommandButtons({
        {"Fillet", [&corners] { corners.FilletClick(); }},
        {"Chamfer", [&corners] { corners.ChamferClick(); }},
        {"Tangent", [&corners] { corners.TangentClick(); }},
        {"OutSideButton", [&corners] { corners.OutSideButtonClick(); }},
    });
    auto* autoTrim = Control<QCheckBox>("AutoTrim");
    autoTrim->setEnabled(true);
    autoTrim->setChecked(c_.Model.Corners.AutoTrim);
    connect(autoTrim, &QCheckBox::toggled, this, [this](bool on) { c_.Model.Corners.AutoTrim = on; });
}

}  // namespace trunovo::design
