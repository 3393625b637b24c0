// The lower row's Trim and Extend buttons and the Grid/Snap panel's trim
// group.
#include <QPushButton>

#include "design/ui/design_form.h"
#include "design/ui/form_widgets.h"

namespace trunovo::design {

void DesignForm::BuildTrimCommands() {
    TrimCommands& trims = c_.Setup.Trims();
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"TrimGeom", [&trims] { trims.TrimGeomClick(); }},
        {"Extend", [&trims] { trims.ExtendClick(); }},
    };
    for (const auto& [name, command] : commands) {
        auto* button = Control<QPushButton>(QString::fromLatin1(name));
        button->setEnabled(true);
        connect(button, &QPushButton::clicked, this, [this, command] {
            command();
            ShowEntryPanel();
            Redraw();
        });
    }

    // A choice repaints, as the snap choice does.
    QButtonGroup* items = form_widgets::NumberRadioItems(Control<QGroupBox>("TrimGroup"), [this](int id) {
        c_.Model.Modes.TrimGroup = id;
        Redraw();
    });
    items->button(c_.Model.Modes.TrimGroup)->setChecked(true);
}

}  // namespace trunovo::design
