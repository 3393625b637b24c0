// The Options panel's shape, group and lead controls, Offset mode's "Join "
// and "All", and the pocket panel that "All" opens over the drawing.
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

#include "design/ui/design_form.h"
#include "design/ui/form_widgets.h"
#include "platform/ui/qt_message_boxes.h"

namespace trunovo::design {

using platform::FromQt;
using platform::ToQt;

// The handlers below hold references to the command objects and pointers to strings in the model,
// not copies, so these must stay at the same address for as long as the controls can send signals.
void DesignForm::BuildShapeCommands(QWidget* client) {
    ShapeCommands& shapes = c_.Setup.Shapes();
    LeadCommands& leads = c_.Setup.Leads();
    PocketCommands& pockets = c_.Setup.Pockets();
    ConnectCommandButtons({
        {"Inside3dButton", [&shapes] { shapes.Inside3dButtonClick(); }},
        {"Outside3dButton", [&shapes] { shapes.Outside3dButtonClick(); }},
        {"Clear3dButton", [&shapes] { shapes.Clear3dButtonClick(); }},
        {"GroupButton", [&shapes] { shapes.GroupButtonClick(); }},
        {"UngroupButton", [&shapes] { shapes.UngroupButtonClick(); }},
        {"ToolGroupButton", [&shapes] { shapes.ToolGroupButtonClick(); }},
        {"OutSideLead", [&leads] { leads.OutSideLeadClick(); }},
        {"JoinButton", [&pockets] { pockets.JoinButtonClick(); }},
    });

    // The offset distance and the lead length, as typed.
    for (const auto& [name, text] : {std::pair{"OffsetEdit", &c_.Model.Edits.OffsetEdit},
                                     std::pair{"LeadLengthEdit", &c_.Model.Edits.LeadLengthEdit}})
        connect(Control<QLineEdit>(name), &QLineEdit::textEdited, this,
                [text = text](const QString& typed) { *text = FromQt(typed); });
    auto* angle = Control<QLineEdit>("LeadAngleEdit");
    // textEdited is sent for typing only, so filling the box from code does not call
    // LeadAngleEditChange, here or later.
    angle->setText(ToQt(leads.Settings().LeadAngleEdit));
    connect(angle, &QLineEdit::textEdited, this,
            [&leads](const QString& typed) { leads.LeadAngleEditChange(FromQt(typed)); });
    auto* useCode = Control<QCheckBox>("UseCNCcode");
    // toggled, unlike clicked, is also sent by setChecked. The box is therefore filled before the
    // connection is made, and building the panel does not write the setting back.
    useCode->setChecked(leads.Settings().UseCNCcode);
    connect(useCode, &QCheckBox::toggled, this, [&leads](bool on) { leads.Settings().UseCNCcode = on; });

    // The pocket panel: shown by "All" over the top left of the drawing.
    auto* panel = new QFrame(client);
    panel->setObjectName(QStringLiteral("PocketPanel"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    // A child widget leaves its background unpainted by default; without this the drawing would
    // show through between the panel's controls.
    panel->setAutoFillBackground(true);
    const std::tuple<const char*, const char*, const char*, std::string*> edits[] = {
        {"FirstOffsetLabel", "First Offset", "FirstOffsetEdit", &c_.Model.Edits.FirstOffsetEdit},
        {"StepOffsetLabel", "Step Offset", "StepOffsetEdit", &c_.Model.Edits.StepOffsetEdit},
        {"CentreValueOffset", "Centre Value", "CentreValueEdit", &c_.Model.Edits.CentreValueEdit},
    };
    // y runs down the panel. The three rows stand at 4, 28 and 52, which leaves y at 76 for the
    // direction box.
    int y = 4;
    for (const auto& [label, caption, name, text] : edits) {
        form_widgets::AddLabel(panel, label, caption, QRect(6, y, 84, 20));
        QLineEdit* edit = form_widgets::AddEdit(panel, name, QRect(92, y, 60, 20));
        // The init-capture copies the pointer itself, so the handler stays valid after the local
        // table is gone.
        connect(edit, &QLineEdit::textEdited, this, [text = text](const QString& typed) { *text = FromQt(typed); });
        y += 24;
    }
    auto* direction = new QGroupBox(QStringLiteral("Direction"), panel);
    direction->setObjectName(QStringLiteral("OffsetDirection"));
    // The first 16 pixels are left to the box's title. The radios stand at 16 and 34, item ends at
    // 52, and the box becomes 56 high.
    int item = 16;
    for (const char* caption : {"Outside to Centre", "Centre To Outside"}) {
        auto* radio = new QRadioButton(QString::fromLatin1(caption), direction);
        radio->setGeometry(6, item, 140, 18);
        item += 18;
    }
    direction->setGeometry(4, y, 150, item + 4);
    QButtonGroup* items = form_widgets::NumberRadioItems(
        direction, [&pockets](int index) { pockets.Series().OffsetDirection = index; });
    // button() returns null for a number the group does not have, so the stored direction has to
    // match one of the two radios before the panel is built.
    items->button(pockets.Series().OffsetDirection)->setChecked(true);
    // With y at 76 and item at 52 this gives 136: the box ends at 132, OK starts 4 pixels below
    // it, and the panel is 162 high.
    y += item + 8;
    QPushButton* ok = form_widgets::AddButton(panel, "SpeedButton5", "OK", "", QRect(4, y, 150, 22), true);
    panel->resize(158, y + 26);
    panel->hide();
    // Brings the widget in line with PocketPanelVisible, which the pocket commands own. The place
    // is worked out at each showing, so it follows the scroll box after a new layout, and raise()
    // puts the panel above its sibling widgets.
    auto showPanel = [this, panel, &pockets] {
        if (pockets.Series().PocketPanelVisible) {
            panel->move(scrollBox_->x() + 8, scrollBox_->y() + 8);
            panel->show();
            panel->raise();
        } else {
            panel->hide();
        }
    };
    auto* all = Control<QPushButton>("JoinAll");
    all->setEnabled(true);
    connect(all, &QPushButton::clicked, this, [this, &pockets, showPanel] {
        // The command runs first because showPanel reads the visible flag and ShowEdits shows the
        // edit texts as they stand after it.
        pockets.JoinAllClick();
        ShowEdits();
        showPanel();
    });
    connect(ok, &QPushButton::clicked, this, [this, &pockets, showPanel] {
        pockets.SpeedButton5Click();
        showPanel();
        ShowEdits();
    });
}

}  // namespace trunovo::design
