#include "shared/ui/cutting_data_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/ui/qt_message_boxes.h"

namespace trunovo::shared {

namespace {
using C = CuttingData;
// More shown fields than this stand in two columns, so that the whole set
// still fits on a small screen.
constexpr int kRowsPerColumn = 14;
}  // namespace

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

TCuttingDataForm::TCuttingDataForm(CuttingData& data, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      data_(data) {
    setObjectName(QStringLiteral("TCuttingDataForm"));
    setWindowTitle(QStringLiteral("Cutting Data Form"));
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* menuPanel = new QWidget(this);
    menuPanel->setObjectName(QStringLiteral("MenuPanel"));
    grid_ = new QGridLayout(menuPanel);
    grid_->setHorizontalSpacing(8);
    grid_->setVerticalSpacing(4);

    const auto& fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& field = fields[i];
        auto* label = new QLabel(QString::fromLatin1(field.caption), menuPanel);
        label->setObjectName(QString::fromLatin1(field.label));
        auto* edit = new QLineEdit(menuPanel);
        edit->setObjectName(QString::fromLatin1(field.edit));
        edit->setFixedWidth(80);
        if (*field.hint) edit->setToolTip(QString::fromLatin1(field.hint));
        label->setBuddy(edit);
        std::string CuttingData::*value = field.value;
        connect(edit, &QLineEdit::textEdited, this,
                [this, value](const QString& text) { data_.*value = platform::FromQt(text); });
        labels_.push_back(label);
        edits_.push_back(edit);
    }

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("BottomPanel"));
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), bottom);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    bottomLayout->addWidget(ok);
    bottomLayout->addStretch();
    connect(ok, &QPushButton::clicked, this, [this] {
        if (ChangeButtonClick) ChangeButtonClick();
        close();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    // The window fits the fields the design window shows, however few.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(menuPanel, 1);
    layout->addWidget(bottom);

    ShowCuttingData();
    HideCuttingDataFields();
}

void TCuttingDataForm::HideCuttingDataFields() {
    for (QLabel* label : labels_) label->hide();
    for (QLineEdit* edit : edits_) edit->hide();
    ArrangeShownFields();
}

// The shown fields stand one below the other in the form's order, without
// gaps for the hidden ones.
void TCuttingDataForm::ArrangeShownFields() {
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        grid_->removeWidget(labels_[i]);
        grid_->removeWidget(edits_[i]);
        if (!edits_[i]->isHidden()) shown.push_back(i);
    }
    const int count = static_cast<int>(shown.size());
    const int rows = count > kRowsPerColumn ? (count + 1) / 2 : std::max(count, 1);
    for (int n = 0; n < count; ++n) {
        const std::size_t i = shown[static_cast<std::size_t>(n)];
        const int column = n / rows * 3;
        grid_->addWidget(labels_[i], n % rows, column);
        grid_->addWidget(edits_[i], n % rows, column + 1);
    }
    grid_->setColumnMinimumWidth(2, count > kRowsPerColumn ? 12 : 0);
}

bool TCuttingDataForm::ShowCuttingDataField(const std::string& editName, bool shown) {
    const auto& fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (editName != fields[i].edit) continue;
        labels_[i]->setVisible(shown);
        edits_[i]->setVisible(shown);
        ArrangeShownFields();
        return true;
    }
    return false;
}

void TCuttingDataForm::ShowCuttingData() {
    const auto& fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) edits_[i]->setText(platform::ToQt(data_.*fields[i].value));
}

void TCuttingDataForm::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) ShowCuttingData();
    QWidget::showEvent(event);
}

}  // namespace trunovo::shared
