// The design window's exchange with the simulator: the "CNC &Options"
// items that carry programs between the two, the "Inspect" switch and the
// "3D" button.
#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "design/simulator/simulator_exchange.h"
#include "design/ui/design_form.h"

namespace trunovo::design {

void DesignForm::UseSimulatorExchange(SimulatorExchange& exchange) {
    SimulatorExchange* x = &exchange;
    const std::pair<const char*, std::function<void()>> items[] = {
        {"PostProcess2", [x] { x->PostProcess2Click(); }},
        {"ImportTrunovo", [x] { x->ImportTrunovoClick(); }},
        {"ExportTrunovo", [x] { x->ExportTrunovoClick(); }},
        {"VeskarActive", [x] { x->VeskarActiveClick(); }},
    };
    for (const auto& [name, command] : items) {
        QAction* item = MenuItem(QString::fromLatin1(name));
        item->setEnabled(true);
        connect(item, &QAction::triggered, this, [this, command = command] {
            command();
            ShowInspectCheck();
            ShowSetup();
            ShowEntryPanel();
            Redraw();
        });
    }
    // The check follows the switch, which the import and the post-process
    // entry set too.
    connect(Menu(QStringLiteral("CncOptions")), &QMenu::aboutToShow, this, [this] { ShowInspectCheck(); });
    ConnectCommandButtons({{"SimButton", [x] { x->SimButtonClick(); }}});
}

void DesignForm::ShowInspectCheck() { MenuItem(QStringLiteral("VeskarActive"))->setChecked(c_.Model.VeskarActive); }

}  // namespace trunovo::design
