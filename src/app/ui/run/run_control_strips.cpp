/*
 * Builds the run control's widgets inside panels the main window already has, and keeps them in
 * step with the shared records. A signal runs a handler on the context through Run, and Show then
 * sets keys and bars from the records, so the records and not the widgets decide what is pressed.
 * Keys, fields, lists and bars are also entered in one map, through which other code reads, fills
 * and enables them by name. All four groups must be built before the first Show, which reaches
 * into them. An event filter adds the pointer passing over Start and Stop and the check of typed
 * keys.
 */
#include "app/ui/run/run_control_strips.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

#include "app/panels/switch_panel_fields.h"
#include "app/ui/main_window.h"
#include "app/ui/panels/main_panels.h"
#include "motion/ui/readout_panel.h"
#include "platform/ui/declared_fonts.h"
#include "platform/ui/qt_message_boxes.h"
#include "services/run/cycle_buttons.h"
#include "services/run/jog_controls.h"
#include "services/run/machine_mode.h"

namespace trunovo::app {

using services::FeedOverRideChange;
using services::GoClick;
using services::GoMouseMove;
using services::JogPadClick;
using services::JogPadPress;
using services::JogPadRelease;
using services::MinusButtonClick;
using services::MinusButtonPress;
using services::MinusButtonRelease;
using services::ModeButton;
using services::ModeButtonClick;
using services::ModeButtonName;
using services::PauseButtonClick;
using services::PlusButtonClick;
using services::PlusButtonPress;
using services::PlusButtonRelease;
using services::RunControlContext;
using services::SpeedPosChange;
using services::StartbuttonClick;
using services::StepButton;
using services::StepButtonClick;
using services::StepButtonName;
using services::StopClick;
using services::StopMouseMove;

namespace {

using motion::ReadoutField;

struct ModeCaption {
    ModeButton button;
    const char* caption;
};
// The material sample in the read-out strip: wide enough to see the
// material's grain, a row high.
constexpr int kMaterialSampleWidth = 64;
constexpr int kMaterialSampleHeight = 20;

// A caption and its control on one row of their own, so that a long
// caption does not widen the strip's column of keys.
QWidget* CaptionedRow(QWidget* parent, QWidget* caption, QWidget* control) {
    // Adding the caption and the control to the box makes row their parent, whatever parent they
    // had before. The stretch of 1 gives the control the width that the caption leaves.
    auto* row = new QWidget(parent);
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(3);
    box->addWidget(caption);
    box->addWidget(control, 1);
    return row;
}

constexpr ModeCaption kModeCaptions[] = {
    {ModeButton::EditButton, "EDIT"}, {ModeButton::AutoButton, "AUTO"},   {ModeButton::ManualButton, "MANUAL"},
    {ModeButton::RapidButton, "RAPID"}, {ModeButton::JogButton, "JOG"}, {ModeButton::HomeButton, "HOME"},
    {ModeButton::DatumButton, "DATUM"},
};

// The step buttons are small: a letter each, the hint says the rest.
struct StepCaption {
    StepButton button;
    const char* caption;
    const char* hint;
};
constexpr StepCaption kStepCaptions[] = {
    {StepButton::AutoStep, "A", "Automatic run"},
    {StepButton::SingleStepButton, "1", "Single block (press again for automatic run)"},
    {StepButton::StepByStep, "S", "Step by step (press again for automatic run)"},
};

// The jog pad: name, caption, axis, direction, place in its 3 x 3 grid.
struct JogKey {
    const char* name;
    const char* caption;
    int axis, direction, row, column;
};
// Axis 0, 1, 2 is X, Y, Z, and direction is 1 or -1 along it. Xminus, for example, is axis 0,
// direction -1, in row 1, column 0. The centre and the two left corners of the grid stay empty.
constexpr JogKey kJogKeys[] = {
    {"Yplus", "Y+", 1, 1, 0, 1},   {"Zplus", "+Z", 2, 1, 0, 2},  {"Xminus", "-X", 0, -1, 1, 0},
    {"Xplus", "+X", 0, 1, 1, 2},   {"Yminus", "-Y", 1, -1, 2, 1}, {"Zminus", "-Z", 2, -1, 2, 2},
};

// The entry fields and the keys that take their values. The M field is the
// strip's own; the others are the read-out panel's.
struct EntryRow {
    const char* button;
    const char* caption;
    const char* field;
    EntryField kind;
    ReadoutField readout;
};
// The order here is the order of the rows in the panel. The last row's readout only fills the
// place: for McodeLabel BuildSwitchPanel takes mcode_ and does not look the readout up.
constexpr EntryRow kEntryRows[] = {
    {"Fbutton", "F", "FeedLabel", EntryField::FeedLabel, ReadoutField::FeedLabel},
    {"Sbutton", "S", "Speedlabel", EntryField::Speedlabel, ReadoutField::Speedlabel},
    {"Tbutton", "T", "ToolLabel", EntryField::ToolLabel, ReadoutField::ToolLabel},
    {"Mbutton", "M", "McodeLabel", EntryField::McodeLabel, ReadoutField::ToolLabel},
};

// A position display as a machine shows it: bright figures on black.
const QColor kPositionBackground(0, 0, 0);
const QColor kPositionFigures(0, 255, 64);

enum class CycleIcon { Start, Stop, Pause, Resume, Reset };

QIcon PaintCycleIcon(CycleIcon kind) {
    constexpr int kSize = 20;
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor green(0, 160, 0), red(200, 0, 0), amber(230, 160, 0);
    // The triangle is 12 wide and 14 high, starting at left. Start covers 5 to 17; Resume covers 8
    // to 20, which leaves a gap of 2 after its bar at 3 to 6.
    const auto triangle = [&](qreal left) {
        QPainterPath path;
        path.moveTo(left, 3);
        path.lineTo(left + 12, 10);
        path.lineTo(left, 17);
        path.closeSubpath();
        p.fillPath(path, green);
    };
    switch (kind) {
        case CycleIcon::Start: triangle(5); break;
        case CycleIcon::Resume:
            p.fillRect(QRectF(3, 3, 3, 14), green);
            triangle(8);
            break;
        case CycleIcon::Stop: p.fillRect(QRectF(4, 4, 12, 12), red); break;
        case CycleIcon::Pause:
            p.fillRect(QRectF(4, 3, 4, 14), amber);
            p.fillRect(QRectF(12, 3, 4, 14), amber);
            break;
        case CycleIcon::Reset: {
            p.setBrush(red);
            p.drawEllipse(QRectF(1, 1, 18, 18));
            QFont font = p.font();
            font.setBold(true);
            font.setPixelSize(12);
            p.setFont(font);
            // The pen was switched off for the filled shapes, but text is drawn with the pen, so
            // the R would not appear without this.
            p.setPen(Qt::white);
            p.drawText(QRectF(1, 1, 18, 18), Qt::AlignCenter, QStringLiteral("R"));
            break;
        }
    }
    return QIcon(picture);
}

QToolButton* CycleButton(const char* name, const char* caption, CycleIcon icon, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    // The caption store may set the text; the strip is too narrow for it.
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setText(QString::fromLatin1(caption));
    button->setToolTip(QString::fromLatin1(caption));
    button->setIcon(PaintCycleIcon(icon));
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(28, 28);
    return button;
}

QFont SmallBold(const QFont& base) {
    QFont font = base;
    font.setBold(true);
    // One point smaller than the base but never under 6: 9 gives 8, and 6.5 gives 6. A font sized
    // in pixels reports -1 as its point size and so gets 6 too.
    font.setPointSizeF(std::max(6.0, base.pointSizeF() - 1.0));
    return font;
}

}  // namespace

RunControlStrips::RunControlStrips(MainWindow& window, RunControlContext& context)
    : QObject(&window), window_(window), c_(context) {
    BuildModeButtons();
    BuildCycleButtons();
    BuildStepButtons();
    BuildSwitchPanel();
    Show();
}

// The widgets belong to the window's panels and are not deleted here. The connections were made
// with this object as their receiver, so Qt ends them with it, and widgets that live on no longer
// call in.
RunControlStrips::~RunControlStrips() = default;

// Files the widget under its object name, so the name must be set before the call. A second widget
// of the same name takes the first one's place. The map does not own the widgets.
void RunControlStrips::Register(QWidget* widget) {
    controls_[platform::FromQt(widget->objectName())] = widget;
}

void RunControlStrips::BuildModeButtons() {
    QWidget* bar = window_.EditorButtonStrip();
    // An existing box layout is used again, so that the mode keys follow whatever the strip
    // already holds.
    auto* row = qobject_cast<QBoxLayout*>(bar->layout());
    if (row == nullptr) row = new QHBoxLayout(bar);
    auto* strip = new QWidget(bar);
    strip->setObjectName(QStringLiteral("ModeButtons"));
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (const ModeCaption& mode : kModeCaptions) {
        auto* button = new QPushButton(QString::fromLatin1(mode.caption), strip);
        button->setObjectName(QString::fromLatin1(ModeButtonName(mode.button)));
        // Qt toggles a checkable key at the click itself. Show then sets it from ModeDown, so a
        // key whose mode the handler did not take up does not stay pressed.
        button->setCheckable(true);
        button->setFont(SmallBold(button->font()));
        button->setMinimumWidth(52);
        layout->addWidget(button);
        modeButtons_[mode.button] = button;
        Register(button);
        const ModeButton which = mode.button;
        connect(button, &QPushButton::clicked, this,
                [this, which] { Run([which](RunControlContext& c) { ModeButtonClick(c, which); }); });
    }
    row->addWidget(strip);
}

void RunControlStrips::BuildCycleButtons() {
    QWidget* split = window_.Panels()->Panel("SplitLinePanel");
    auto* strip = new QWidget(split);
    strip->setObjectName(QStringLiteral("CycleButtons"));
    // Cycle Start stands level with the step panel that passing over it
    // shows.
    strip->setGeometry(2, 3, 28, 290);
    auto* column = new QVBoxLayout(strip);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    go_ = CycleButton("go", "Cycle Start", CycleIcon::Start, strip);
    stop_ = CycleButton("stop", "Cycle Stop", CycleIcon::Stop, strip);
    pause_ = CycleButton("PauseButton", "Pause", CycleIcon::Pause, strip);
    start_ = CycleButton("StartButton", "Resume", CycleIcon::Resume, strip);
    reset_ = CycleButton("ResetButton", "RESET", CycleIcon::Reset, strip);
    for (QToolButton* button : {go_, stop_, pause_, start_, reset_}) {
        column->addWidget(button);
        Register(button);
    }
    start_->hide();
    // Shown pressed while the machine holds the run.
    pause_->setCheckable(true);
    column->addSpacing(8);

    speedPos_ = new QScrollBar(Qt::Vertical, strip);
    speedPos_->setObjectName(QStringLiteral("SpeedPos"));
    speedPos_->setToolTip(QStringLiteral("Graphics Speed"));
    // The range must be set before valueChanged is connected below. It lifts the bar's value from
    // 0 to 1, and that signal would run SpeedPosChange and then Show while the switch panel's
    // widgets are not built yet.
    speedPos_->setRange(1, c_.Controls.SpeedMax);
    speedPos_->setFixedWidth(16);
    speedPos_->setMinimumHeight(100);
    column->addWidget(speedPos_, 1, Qt::AlignHCenter);
    Register(speedPos_);

    connect(go_, &QToolButton::clicked, this, [this] { Run(GoClick); });
    connect(stop_, &QToolButton::clicked, this, [this] { Run(StopClick); });
    connect(pause_, &QToolButton::clicked, this, [this] { Run(PauseButtonClick); });
    connect(start_, &QToolButton::clicked, this, [this] { Run(StartbuttonClick); });
    connect(reset_, &QToolButton::clicked, this,
            [this] { Run([](RunControlContext& c) { services::ResetButtonClick(c); }); });
    connect(speedPos_, &QScrollBar::valueChanged, this,
            [this](int value) { Run([value](RunControlContext& c) { SpeedPosChange(c, value); }); });
    // Buttons have no signal for the pointer coming over them, so eventFilter turns the Enter
    // event into GoMouseMove or StopMouseMove.
    go_->installEventFilter(this);
    stop_->installEventFilter(this);
}

void RunControlStrips::BuildStepButtons() {
    QWidget* panel = window_.Panels()->Panel("StepByStepPanel");
    // The keys are placed by hand, 20 wide with one pixel between them: their left edges are 1, 22
    // and 43.
    int left = 1;
    for (const StepCaption& step : kStepCaptions) {
        auto* button = new QToolButton(panel);
        button->setObjectName(QString::fromLatin1(StepButtonName(step.button)));
        button->setText(QString::fromLatin1(step.caption));
        button->setToolTip(QString::fromLatin1(step.hint));
        button->setCheckable(true);
        button->setGeometry(left, 2, 20, 20);
        left += 21;
        stepButtons_[step.button] = button;
        Register(button);
        const StepButton which = step.button;
        connect(button, &QToolButton::clicked, this,
                [this, which] { Run([which](RunControlContext& c) { StepButtonClick(c, which); }); });
    }
}

void RunControlStrips::BuildSwitchPanel() {
    // The captions are recognised by their empty object names, so a label with a name stays.
    // findChildren returns a list of its own, which is why labels can be deleted while the loop
    // walks through it.
    motion::ReadoutPanel* panel = window_.SwitchPanel();
    // The read-out panel comes with captions for its fields; here the keys
    // that act on those fields take their places.
    for (QLabel* label : panel->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (label->objectName().isEmpty()) delete label;
    // A widget takes only one layout, so the old one has to go before the grid is made. Deleting a
    // layout leaves its widgets alive, and the fields are placed again below.
    delete panel->layout();
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(1, 1);
    const QFont fixed = platform::FixedPitchFont();
    // The next free grid row. Where a key and a field share a row, only the second addWidget
    // raises it.
    int row = 0;

    // Makes and registers a key but leaves placing it to the caller.
    const auto key = [&](const char* name, const char* caption) {
        auto* button = new QPushButton(QString::fromLatin1(caption), panel);
        button->setObjectName(QString::fromLatin1(name));
        button->setFixedWidth(24);
        button->setFont(SmallBold(button->font()));
        Register(button);
        return button;
    };

    // Positions, with the HOME and DATUM keys of their axes.
    struct AxisRow {
        const char* button;
        const char* caption;
        ReadoutField field;
    };
    constexpr AxisRow kAxes[] = {{"X_AxisButton", "X", ReadoutField::X_Axes},
                                 {"Y_AxisButton", "Y", ReadoutField::Y_AXes},
                                 {"Z_Axisbutton", "Z", ReadoutField::Z_AXes}};
    for (int axis = 0; axis < 3; ++axis) {
        QPushButton* button = key(kAxes[axis].button, kAxes[axis].caption);
        QWidget* position = panel->Field(kAxes[axis].field);
        // Qt fills a child widget with its palette's Window colour only when this is set, so the
        // black background would not show without it.
        position->setAutoFillBackground(true);
        QPalette pal = position->palette();
        pal.setColor(QPalette::Window, kPositionBackground);
        pal.setColor(QPalette::WindowText, kPositionFigures);
        position->setPalette(pal);
        QFont figures = fixed;
        figures.setBold(true);
        position->setFont(figures);
        position->setMinimumHeight(20);
        Register(position);
        grid->addWidget(button, row, 0);
        grid->addWidget(position, row++, 1);
        // The axis is captured by value, because the loop variable is gone by the time the key is
        // pressed.
        connect(button, &QPushButton::clicked, this,
                [this, axis] { Run([axis](RunControlContext& c) { c.Actions.AxisButtonClick(axis); }); });
    }

    // Feed, speed, tool and M code: the fields take typed values, the keys
    // apply them.
    mcode_ = new QLineEdit(QStringLiteral("03"), panel);
    mcode_->setObjectName(QStringLiteral("McodeLabel"));
    mcode_->setFont(fixed);
    for (const EntryRow& entry : kEntryRows) {
        QPushButton* button = key(entry.button, entry.caption);
        QLineEdit* field = entry.kind == EntryField::McodeLabel
                               ? mcode_
                               : qobject_cast<QLineEdit*>(panel->Field(entry.readout));
        if (field == nullptr) continue;
        Register(field);
        field->installEventFilter(this);
        grid->addWidget(button, row, 0);
        grid->addWidget(field, row++, 1);
        const std::string name = entry.field;
        const EntryField kind = entry.kind;
        // The text is read at the click and before Run, so the handler gets what was typed even if
        // the field is rewritten meanwhile. The inner lambdas may capture by reference, because
        // Run calls them before it returns.
        connect(button, &QPushButton::clicked, this, [this, name, kind] {
            const std::string text = FieldText(name);
            switch (kind) {
                case EntryField::ToolLabel: Run([&](RunControlContext& c) { TbuttonClick(c, text); }); break;
                case EntryField::FeedLabel: Run([&](RunControlContext& c) { FbuttonClick(c, text); }); break;
                case EntryField::Speedlabel: Run([&](RunControlContext& c) { SbuttonClick(c, text); }); break;
                case EntryField::McodeLabel:
                    // MbuttonClick returns the text the M field is to show next, which is written
                    // back before Show runs.
                    Run([&](RunControlContext& c) { SetFieldText(name, MbuttonClick(c, text)); });
                    break;
            }
        });
    }
    // The fields' texts as the window is built; the read-outs replace them.
    for (const auto& [name, text] : {std::pair{"FeedLabel", "F100"}, {"Speedlabel", "0000"}, {"ToolLabel", "1"}})
        if (FieldText(name).empty()) SetFieldText(name, text);

    // The - and + keys of the axis last chosen, hidden until a panel
    // layout shows them.
    auto* minus = key("MinusButton", "-");
    auto* plus = key("PlusButton", "+");
    minus->hide();
    plus->hide();
    grid->addWidget(minus, row, 0);
    grid->addWidget(plus, row++, 1, Qt::AlignLeft);
    // Qt sends pressed, released and then clicked, so a plain press runs all three handlers in
    // that order. Sliding off the key while holding it gives released without clicked, so the
    // release handler must not count on a click to follow.
    connect(minus, &QPushButton::pressed, this, [this] { Run(MinusButtonPress); });
    connect(minus, &QPushButton::released, this, [this] { Run(MinusButtonRelease); });
    connect(minus, &QPushButton::clicked, this, [this] { Run(MinusButtonClick); });
    connect(plus, &QPushButton::pressed, this, [this] { Run(PlusButtonPress); });
    connect(plus, &QPushButton::released, this, [this] { Run(PlusButtonRelease); });
    connect(plus, &QPushButton::clicked, this, [this] { Run(PlusButtonClick); });

    auto* jobCaption = new QLabel(QStringLiteral("Job"), panel);
    jobTime_ = new QLineEdit(QStringLiteral("0.00"), panel);
    jobTime_->setObjectName(QStringLiteral("JobTime"));
    jobTime_->setReadOnly(true);
    // Wide enough for a long job's "88min 88secs" with the frame's margins;
    // caption and field share one row across the strip, so the field takes
    // the room the keys' column leaves.
    jobTime_->setMinimumWidth(jobTime_->fontMetrics().horizontalAdvance(QStringLiteral("88min 88secs")) + 8);
    Register(jobTime_);
    grid->addWidget(CaptionedRow(panel, jobCaption, jobTime_), row++, 0, 1, 2);

    // The metric and inch jog lists lie on top of each other.
    jogMetric_ = new QComboBox(panel);
    jogMetric_->setObjectName(QStringLiteral("ComboBoxJog"));
    for (const char* item : kJogItemsMetric) jogMetric_->addItem(QString::fromLatin1(item));
    jogMetric_->setCurrentIndex(kJogItemMetricAtStart);
    jogInch_ = new QComboBox(panel);
    jogInch_->setObjectName(QStringLiteral("ComboBoxImp"));
    for (const char* item : kJogItemsInch) jogInch_->addItem(QString::fromLatin1(item));
    jogInch_->setCurrentIndex(kJogItemInchAtStart);
    jogInch_->hide();
    // Both lists go into the same cells, so the row is raised once, after the loop.
    for (QComboBox* list : {jogMetric_, jogInch_}) {
        Register(list);
        grid->addWidget(list, row, 0, 1, 2);
        // activated comes only from a choice by the user. Filling the lists and setting their
        // start items therefore does not run JogIncrementChange.
        connect(list, &QComboBox::activated, this, [this, list](int) {
            const std::string item = platform::FromQt(list->currentText());
            Run([&](RunControlContext& c) { JogIncrementChange(c, item); });
        });
    }
    ++row;

    grid->addWidget(BuildJogPad(panel), row++, 0, 1, 2);

    feedOverride_ = new QScrollBar(Qt::Horizontal, panel);
    feedOverride_->setObjectName(QStringLiteral("FeedOverRide"));
    feedOverride_->setToolTip(QStringLiteral("Feed override"));
    // Set before the connection, as for SpeedPos: the value moves from 0 to 1 here, and that must
    // not reach FeedOverRideChange as if the user had moved the bar.
    feedOverride_->setRange(1, 150);
    Register(feedOverride_);
    grid->addWidget(feedOverride_, row++, 0, 1, 2);
    connect(feedOverride_, &QScrollBar::valueChanged, this,
            [this](int value) { Run([value](RunControlContext& c) { FeedOverRideChange(c, value); }); });
    switchGrid_ = grid;
    // This row is left free for PlaceMaterialSample. The row after it takes the spare height and
    // so keeps the rows above together at the top.
    switchRows_ = row;
    grid->setRowStretch(row + 1, 1);
}

void RunControlStrips::PlaceMaterialSample(QLabel* sample) {
    // Does nothing without a sample or before BuildSwitchPanel has stored its grid.
    if (switchGrid_ == nullptr || sample == nullptr) return;
    QWidget* panel = window_.SwitchPanel();
    auto* caption = new QLabel(QStringLiteral("Material"), panel);
    caption->setObjectName(QStringLiteral("MaterialCaption"));
    sample->setFixedSize(kMaterialSampleWidth, kMaterialSampleHeight);
    sample->setCursor(Qt::PointingHandCursor);
    sample->setFrameStyle(QFrame::Box | QFrame::Plain);
    switchGrid_->addWidget(CaptionedRow(panel, caption, sample), switchRows_, 0, 1, 2);
    // CaptionedRow gives the sample a new parent, and Qt hides a widget when its parent changes,
    // so it has to be shown again.
    sample->show();
}

QWidget* RunControlStrips::BuildJogPad(QWidget* parent) {
    auto* pad = new QFrame(parent);
    pad->setObjectName(QStringLiteral("Panel3"));
    auto* keys = new QGridLayout(pad);
    keys->setContentsMargins(0, 0, 0, 0);
    keys->setSpacing(2);
    for (const JogKey& jog : kJogKeys) {
        auto* button = new QPushButton(QString::fromLatin1(jog.caption), pad);
        button->setObjectName(QString::fromLatin1(jog.name));
        button->setFont(SmallBold(button->font()));
        button->setMinimumWidth(30);
        keys->addWidget(button, jog.row, jog.column);
        Register(button);
        const int axis = jog.axis, direction = jog.direction;
        // Each key runs its press handler when it goes down and its release handler when it comes
        // up, with the click handler after that. The release handler takes no axis, so it has to
        // learn from the context what is moving.
        connect(button, &QPushButton::pressed, this,
                [this, axis, direction] { Run([=](RunControlContext& c) { JogPadPress(c, axis, direction); }); });
        connect(button, &QPushButton::released, this, [this] { Run(JogPadRelease); });
        connect(button, &QPushButton::clicked, this,
                [this, axis, direction] { Run([=](RunControlContext& c) { JogPadClick(c, axis, direction); }); });
    }
    return pad;
}

// The way from the widgets' signals to the handlers: Show follows each call, so a handler only
// needs to change the records. The handler is called at once and not kept, which lets callers
// capture locals by reference.
void RunControlStrips::Run(const std::function<void(RunControlContext&)>& handler) {
    handler(c_);
    Show();
}

void RunControlStrips::Show() {
    // At most one mode key ends up pressed, the one equal to ModeDown. setChecked sends no clicked
    // signal, so this cannot start a handler.
    for (const auto& [button, widget] : modeButtons_) widget->setChecked(c_.Buttons.ModeDown == button);
    for (const auto& [button, widget] : stepButtons_) widget->setChecked(c_.Buttons.StepDown == button);
    go_->setEnabled(c_.Buttons.GoEnabled);
    // Normally Pause shows and Resume does not. With StartButtonShown set, Resume shows and Pause
    // goes, unless PauseDown is also set: then both show, with Pause pressed.
    pause_->setVisible(!c_.Buttons.StartButtonShown || c_.Buttons.PauseDown);
    pause_->setChecked(c_.Buttons.PauseDown);
    start_->setVisible(c_.Buttons.StartButtonShown);
    {
        // Without the blocker setValue would send valueChanged, and SpeedPosChange would run as if
        // the user had moved the bar, with another Show inside this one.
        const QSignalBlocker quiet(speedPos_);
        speedPos_->setValue(c_.Controls.SpeedPosition);
    }
    {
        const QSignalBlocker quiet(feedOverride_);
        // The bar holds the value within 1 to 150. A record of 200 would show as 150 and stay 200,
        // because the blocked signal does not write it back.
        feedOverride_->setValue(c_.Controls.FeedOverride);
    }
    ShowHints();
    // Called at the end of each redraw. The hook must not call Run or Show itself, as that would
    // lead straight back here without end.
    if (OnShown) OnShown();
}

void RunControlStrips::ShowHints() {
    const std::pair<const char*, const std::string*> hints[] = {{"TopLine", &c_.Buttons.TopLineHint},
                                                                {"DownArrow", &c_.Buttons.DownArrowHint}};
    for (const auto& [name, hint] : hints) {
        // An empty hint leaves the key the tool tip it already has.
        if (hint->empty()) continue;
        // These keys belong to the window's strip and are not entered in controls_, so they are
        // searched for there; one that is not found is passed over.
        if (QWidget* key = window_.EditorButtonStrip()->findChild<QWidget*>(QString::fromLatin1(name)))
            key->setToolTip(platform::ToQt(*hint));
    }
}

void RunControlStrips::ShowJobTime(const std::string& text) {
    jobTime_->setText(platform::ToQt(text));
    // A line edit scrolls to its cursor at the end: a text a little too
    // wide lost its first digit. The start is what must show.
    jobTime_->setCursorPosition(0);
}

void RunControlStrips::ShowAxesOf(bool lathe) {
    for (const char* name : {"Y_AxisButton", "Y_Axes", "Yplus", "Yminus"})
        if (QWidget* control = Control(name)) control->setVisible(!lathe);
}

// The lists share one place, so one shows and the other hides. The jog increment itself stays as
// it was; SelectJogStep is what changes it.
void RunControlStrips::BringJogBoxToFront(bool metric) {
    jogMetric_->setVisible(metric);
    jogInch_->setVisible(!metric);
}

// The item counts from 0 within the list that metric picks, and one outside it is ignored: a list
// of 5 takes 0 to 4. Which of the lists is visible does not change.
void RunControlStrips::SelectJogStep(bool metric, int item) {
    QComboBox* list = metric ? jogMetric_ : jogInch_;
    if (item < 0 || item >= list->count()) return;
    list->setCurrentIndex(item);
    const std::string text = platform::FromQt(list->currentText());
    // setCurrentIndex does not send activated, so the handler that a user's choice would start is
    // run here.
    Run([&](RunControlContext& c) { JogIncrementChange(c, text); });
}

// Names must match to the letter, capitals included: the Z key is "Z_Axisbutton" while the X key
// is "X_AxisButton". An unknown name gives null, which callers have to test for.
QWidget* RunControlStrips::Control(const std::string& name) const {
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

// An empty result can mean an empty field, an unknown name or a widget that is not a line edit;
// the caller cannot tell these apart.
std::string RunControlStrips::FieldText(const std::string& name) const {
    if (const auto* field = qobject_cast<const QLineEdit*>(Control(name))) return platform::FromQt(field->text());
    return {};
}

// Text set here does not pass through AcceptFieldKey, since the event filter sees only typed keys.
// A name that is no line edit is ignored.
void RunControlStrips::SetFieldText(const std::string& name, const std::string& text) {
    if (auto* field = qobject_cast<QLineEdit*>(Control(name))) field->setText(platform::ToQt(text));
}

// The name is looked for among the strips' own widgets, then the window's menus, then its menu
// items. The first match ends the search, and a name found nowhere does nothing.
void RunControlStrips::SetControlEnabled(const std::string& name, bool enabled) {
    if (QWidget* widget = Control(name)) {
        widget->setEnabled(enabled);
        return;
    }
    const QString control = platform::ToQt(name);
    // A menu is switched through menuAction, the entry that stands for it where it is opened, and
    // not item by item.
    if (QMenu* menu = window_.Menu(control))
        menu->menuAction()->setEnabled(enabled);
    else if (QAction* item = window_.MenuItem(control))
        item->setEnabled(enabled);
}

// Returning true swallows the event and false lets it go on to the widget. Start and Stop send
// their key events here too; they are not line edits and so pass through.
bool RunControlStrips::eventFilter(QObject* watched, QEvent* event) {
    // Enter comes once as the pointer moves onto the button, not with every movement over it, so
    // the handler runs once per visit.
    if (event->type() == QEvent::Enter) {
        if (watched == go_) Run(GoMouseMove);
        if (watched == stop_) Run(StopMouseMove);
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr) return false;
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    // Keys such as the arrows carry no text and are left to the field.
    if (typed.size() != 1) return false;
    // Tab, with code 9, goes straight to the field, while a comma, code 44, goes on to the check.
    // Backspace is the one control code that is checked as well.
    const int code = typed.at(0).unicode();
    // Keys that make no character (and Return, Tab ...) are the field's own.
    if (code < 32 && code != kBackspaceKey) return false;
    // The tool field needs no test of its own: among line edits the filter sits only on the four
    // entry fields, so a name that is none of the other three is ToolLabel.
    EntryField kind = EntryField::ToolLabel;
    const std::string name = platform::FromQt(field->objectName());
    if (name == "FeedLabel") kind = EntryField::FeedLabel;
    else if (name == "Speedlabel") kind = EntryField::Speedlabel;
    else if (name == "McodeLabel") kind = EntryField::McodeLabel;
    // A character beyond one byte becomes '\0' and is not cut short. Code 309, for example, would
    // otherwise shrink to 53, which is the digit 5, and be judged as that.
    const char key = code < 256 ? static_cast<char>(code) : '\0';
    // The text handed over is the field's text before this key takes effect. A key that is not
    // accepted gives true and so never reaches the field.
    return !AcceptFieldKey(kind, key, platform::FromQt(field->text()));
}

}  // namespace trunovo::app
