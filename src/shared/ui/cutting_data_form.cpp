/*
 * Shows the text values of a CuttingData record as label and edit pairs, placed by hand for the
 * current template. The Fields table drives it all: the constructor builds one pair per entry in
 * table order, so the same index finds the entry, its label and its edit. Typing goes straight
 * into the record, while changes made to the record elsewhere reach the edits through
 * ShowCuttingData. Layout and visibility are separate from the values, so a hidden field keeps its
 * text and its place in the record.
 */
#include "shared/ui/cutting_data_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

#include "platform/ui/qt_message_boxes.h"
#include "shared/tooling/cutting_data_layout.h"

namespace trunovo::shared {

namespace {
using C = CuttingData;
// The edit width also enters the window width in LayoutCuttingDataForm, so the two stay in step.
constexpr int kEditWidth = 80;
constexpr int kFieldHeight = 21;
constexpr int kButtonPanelHeight = 41;
// The coordinate panel's width the window is laid out for until the design
// window lays it out for a template.
constexpr int kDefaultPanelWidth = 217;
}  // namespace

// The edit name is both the widget's object name and the key that LayoutCuttingDataForm and
// ShowCuttingDataField compare exactly, including case, as in "YfinishCutedit". The label names
// serve as object names, by which caption texts find them. A new value needs one entry here and a
// member in CuttingData; the widgets follow from that. The table is built on the first call and
// shared by all forms.
const std::vector<TCuttingDataForm::Field>& TCuttingDataForm::Fields() {
    static const std::vector<Field> fields = {
        {"ToolNumberEdit", "ToolnumberLabel", "Toolnumber", "Toolnumber", &C::ToolNumberEdit},
        {"FeedRateEdit", "FeedRateLabel", "Feedrate XY", "Feedrate on XY", &C::FeedRateEdit},
        {"FeedRateZEdit", "FeedRateZLabel", "Feedrate Z", "Feedrate on Z", &C::FeedRateZEdit},
        {"SpindleSpeedEdit", "SpindleSpeedLabel", "Spindle Speed", "Spindle Speed", &C::SpindleSpeedEdit},
        {"StartDepthEdit", "StartDepthLabel", "Start Depth", "", &C::StartDepthEdit},
        {"EndDepthEdit", "EndDepthLabel", "End Depth", "", &C::EndDepthEdit},
        {"RetractEdit", "RetractLabel", "Retract", "Retract value ", &C::RetractEdit},
        {"CutDepthEdit", "CutDepthLabel", "Cut Depth", "Depth of cut for each pass", &C::CutDepthEdit},
        {"PitchEdit", "PitchLabel", "Pitch", "", &C::PitchEdit},
        {"XfinishCutEdit", "XfinishCutLabel", "X Finish Cut", "", &C::XfinishCutEdit},
        {"YfinishCutedit", "YfinishCutLabel", "Y Finish Cut", "", &C::YfinishCutedit},
        {"ZfinishCutedit", "ZfinishCutLabel", "Z Finish Cut", "", &C::ZfinishCutedit},
        {"InitialDepthEdit", "InitialDepthLabel", "Initial Depth", "", &C::InitialDepthEdit},
        {"ThreadFinishPassEdit", "ThreadFinishPassLabel", "Thread Finish Pass", "", &C::ThreadFinishPassEdit},
        {"ThreadChamferEdit", "ThreadChamferLabel", "Thread Chamfer", "", &C::ThreadChamferEdit},
        {"ThreadAngleEdit", "ThreadAngleLabel", "Thread Angle", "", &C::ThreadAngleEdit},
        {"ThreadMinCutDepthEdit", "ThreadMinCutDepthLabel", "Thread Min Cut Depth", "", &C::ThreadMinCutDepthEdit},
        {"ThreadDepthEdit", "ThreadDepthLabel", "Thread Depth", "", &C::ThreadDepthEdit},
        {"ThreadFirstPassDepthEdit", "ThreadFirstPassDepthLabel", "Thread First Pass Depth", "",
         &C::ThreadFirstPassDepthEdit},
        {"PercentageCutEdit", "PercentagecutLabel", "Percentage Cut", "", &C::PercentageCutEdit},
        {"ThreadFinishAllowanceEdit", "ThreadFinishAllowanceLabel", "Thread Finish Allowance", "",
         &C::ThreadFinishAllowanceEdit},
        {"PeckingDepthEdit", "PeckingDepthLabel", "Pecking Depth", "", &C::PeckingDepthEdit},
        {"StepOverValueEdit", "StepoverValueLabel", "Step Over Value", "", &C::StepOverValueEdit},
        {"DepthOfCutOnZEdit", "DepthOfcutOnZLabel", "Depth Of Cut On Z", "", &C::DepthOfCutOnZEdit},
        {"DepthOfCutOnXEdit", "DepthOfCutOnXLabel", "Depth Of Cut On X", "", &C::DepthOfCutOnXEdit},
        {"DepthOfCutOnYEdit", "DepthOfCutOnYLabel", "Depth Of Cut On Y", "", &C::DepthOfCutOnYEdit},
        {"SurfaceSpindleSpeedEdit", "SurfaceSpindleSpeedLabel", "Surface Spindle Speed", "",
         &C::SurfaceSpindleSpeedEdit},
        {"MaxSpindleSpeedEdit", "MaxSpindleSpeedLabel", "Max Spindle Speed", "", &C::MaxSpindleSpeedEdit},
    };
    return fields;
}

// The form keeps a reference to the record, so the record must outlive it.
TCuttingDataForm::TCuttingDataForm(CuttingData& data, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      data_(data) {
    setObjectName(QStringLiteral("TCuttingDataForm"));
    setWindowTitle(QStringLiteral("Cutting Data Form"));
    setAttribute(Qt::WA_QuitOnClose, false);

    // Fields stand where the template's layout puts them, not in a layout
    // of their own.
    menuPanel_ = new QWidget(this);
    menuPanel_->setObjectName(QStringLiteral("MenuPanel"));
    QWidget* menuPanel = menuPanel_;

    const auto& fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& field = fields[i];
        auto* label = new QLabel(QString::fromLatin1(field.caption), menuPanel);
        label->setObjectName(QString::fromLatin1(field.label));
        auto* edit = new QLineEdit(menuPanel);
        edit->setObjectName(QString::fromLatin1(field.edit));
        edit->resize(kEditWidth, kFieldHeight);
        // An empty hint in the table leaves the edit without a tool tip.
        if (*field.hint) edit->setToolTip(QString::fromLatin1(field.hint));
        label->setBuddy(edit);
        std::string CuttingData::*value = field.value;
        // textEdited fires for typing but not for setText, so filling the edits from the record
        // does not write back into it. The member pointer is captured by value and tells the one
        // shared lambda which string to set.
        connect(edit, &QLineEdit::textEdited, this,
                [this, value](const QString& text) { data_.*value = platform::FromQt(text); });
        // Both lists grow together in table order; the index lookups elsewhere rely on that.
        labels_.push_back(label);
        edits_.push_back(edit);
    }

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("Panel2"));
    bottom->resize(bottom->width(), kButtonPanelHeight);
    buttonPanel_ = bottom;
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), bottom);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    bottomLayout->addWidget(ok);
    bottomLayout->addStretch();
    // The handler runs before the window closes. It is optional, and calling an empty
    // std::function would throw, hence the test.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (ChangeButtonClick) ChangeButtonClick();
        close();
    });

    ShowCuttingData();
    // Comes last because it uses both panels and the filled lists. Without template lines it sets
    // a first size and hides the fields the layout does not ask for.
    LayoutCuttingDataForm({}, kDefaultPanelWidth);
}

void TCuttingDataForm::HideCuttingDataFields() {
    for (QLabel* label : labels_) label->hide();
    for (QLineEdit* edit : edits_) edit->hide();
}

// Asks LayoutCuttingData for the places, then moves and shows the matching pairs and sizes the
// window around them. It can be called again for each new template, since nothing is created here.
void TCuttingDataForm::LayoutCuttingDataForm(const std::vector<std::string>& templateLines, int panelWidth) {
    const CuttingDataLayout layout = LayoutCuttingData(templateLines, panelWidth);
    // Fields of the previous template would stay visible if they were not hidden before the new
    // ones are shown.
    HideCuttingDataFields();
    const auto& fields = Fields();
    for (const CuttingDataPlace& place : layout.Shown) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // A place whose edit name is not in the table matches nothing and shows no field.
            if (place.Edit != fields[i].edit) continue;
            // The label ends 4 pixels before the edit, and a narrow panel still leaves it 10
            // pixels wide.
            labels_[i]->setGeometry(kCuttingDataLabelLeft, place.Top,
                                    std::max(10, layout.EditLeft - kCuttingDataLabelLeft - 4), kFieldHeight);
            edits_[i]->move(layout.EditLeft, place.Top);
            labels_[i]->show();
            edits_[i]->show();
        }
    }
    // With EditLeft 130 the window is 130 + 80 + 8 = 218 pixels wide. With EndTop 200 the button
    // panel starts at 200 and the fixed height is 241.
    const int width = layout.EditLeft + kEditWidth + 8;
    menuPanel_->setGeometry(0, 0, width, layout.EndTop);
    buttonPanel_->setGeometry(0, layout.EndTop, width, kButtonPanelHeight);
    setFixedSize(width, layout.EndTop + kButtonPanelHeight);
}

// Changes visibility alone: the window keeps its size and the other fields do not move up. Returns
// false when no field has that name, true even when the field already was in the wanted state.
bool TCuttingDataForm::ShowCuttingDataField(const std::string& editName, bool shown) {
    const auto& fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (editName != fields[i].edit) continue;
        labels_[i]->setVisible(shown);
        edits_[i]->setVisible(shown);
        return true;
    }
    return false;
}

void TCuttingDataForm::ShowCuttingData() {
    const auto& fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) edits_[i]->setText(platform::ToQt(data_.*fields[i].value));
}

void TCuttingDataForm::showEvent(QShowEvent* event) {
    // The record may have changed while the window was hidden, so the edits are read anew. A show
    // event from the window system is left out, as it follows no call to show.
    if (!event->spontaneous()) ShowCuttingData();
    QWidget::showEvent(event);
}

}  // namespace trunovo::shared
