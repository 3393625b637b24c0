/*
 * Edits a CycleDefinition through three columns of widgets built in code: groups on the left,
 * labelled values in the middle, mirrors and the rest on the right. Each text edit and check box
 * is tied to a member of the record by a member pointer, and the same pointer serves both
 * directions. User input writes to the record at once; ShowCycleDefinition walks the collected
 * pairs to bring the record back to the widgets. The direction radio buttons stand outside those
 * lists and are handled by their ids. The columns must be built before the first
 * ShowCycleDefinition, which relies on what they register.
 */
#include "shared/ui/cycle_def_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <iterator>

#include "platform/ui/qt_message_boxes.h"

namespace trunovo::shared {

namespace {

using Form = CycleDefinition;

// Axis edits and value rows share these sizes, and the caption panels have the same height, so a
// caption lines up with its edit.
constexpr int kCycleEditWidth = 62;
constexpr int kCycleRowHeight = 22;

// A caption panel: left-aligned text in a lowered frame.
QLabel* MakePanel(QWidget* parent, const char* name, const char* caption) {
    auto* panel = new QLabel(QString::fromLatin1(caption), parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setIndent(4);
    panel->setFixedHeight(kCycleRowHeight);
    return panel;
}

QLabel* MakeAxisLabel(QWidget* parent, const char* axis) {
    auto* label = new QLabel(QString::fromLatin1(axis), parent);
    // The palette and the font are changed on copies and set back, which leaves the rest of the
    // form as it is.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(pal);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setFixedWidth(16);
    return label;
}

}  // namespace

TCycleDefForm::TCycleDefForm(CycleDefinition& definition, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), definition_(definition) {
    setObjectName(QStringLiteral("TCycleDefForm"));
    setWindowTitle(QStringLiteral("Cycle Def Form"));
    // Closing this window does not count towards Qt ending the program when the last window
    // closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(kWidth, kHeight);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(BuildGroups());
    layout->addWidget(BuildValues());
    layout->addWidget(BuildExtras());
    // Needs the edits, the check boxes and direction_, so it follows the three Build calls.
    ShowCycleDefinition();
}

// Creates an edit bound to one text member, and is the common way the three columns get theirs.
// The caller still has to put the returned edit into a layout; the parent owns it.
QLineEdit* TCycleDefForm::AddEdit(QWidget* parent, const char* name, std::string CycleDefinition::*value) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFixedSize(kCycleEditWidth, kCycleRowHeight);
    // Only typing raises textEdited, so the setText calls in ShowCycleDefinition do not loop back
    // into the record.
    connect(edit, &QLineEdit::textEdited, this,
            [this, value](const QString& text) { definition_.*value = platform::FromQt(text); });
    // An edit missing from this list would write to the record but never show a value from it.
    texts_.push_back({edit, value});
    return edit;
}

// Three-dimensional line, datum shift and milling direction.
QWidget* TCycleDefForm::BuildGroups() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    // Index i of edits and values belongs to the same axis, in the order X, Y, Z.
    struct Axes {
        const char* group;
        const char* caption;
        const char* edits[3];
        std::string CycleDefinition::*values[3];
    };
    const Axes axes[] = {
        {"ThreeDimLine", "Three Dim Line", {"ThreeDimLineX", "ThreeDimLineY", "ThreeDimLineZ"},
         {&Form::ThreeDimLineX, &Form::ThreeDimLineY, &Form::ThreeDimLineZ}},
        {"DatumShift", "Datumshift", {"DatumShiftX", "DatumShiftY", "DatumShiftZ"},
         {&Form::DatumShiftX, &Form::DatumShiftY, &Form::DatumShiftZ}},
    };
    for (const Axes& a : axes) {
        auto* group = new QGroupBox(QString::fromLatin1(a.caption), column);
        group->setObjectName(QString::fromLatin1(a.group));
        auto* grid = new QGridLayout(group);
        grid->setContentsMargins(8, 4, 8, 4);
        grid->setVerticalSpacing(2);
        const char* names[] = {"X", "Y", "Z"};
        // Row i takes the axis letter, the edit name and the member of the same index. For
        // DatumShift, row 1 is "Y", "DatumShiftY" and its member.
        for (int i = 0; i < 3; ++i) {
            grid->addWidget(MakeAxisLabel(group, names[i]), i, 0);
            grid->addWidget(AddEdit(group, a.edits[i], a.values[i]), i, 1, Qt::AlignLeft);
        }
        layout->addWidget(group);
    }

    auto* direction = new QGroupBox(QStringLiteral("Direction"), column);
    direction->setObjectName(QStringLiteral("Direction"));
    auto* radios = new QVBoxLayout(direction);
    radios->setContentsMargins(8, 2, 8, 2);
    radios->setSpacing(0);
    direction_ = new QButtonGroup(direction);
    // The radio buttons are the group's direct children in item order, which
    // is how list texts find their entries.
    const char* items[] = {"Rotation ClockWise", "Rotation Anti-ClockWise"};
    for (int i = 0; i < 2; ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(items[i]), direction);
        // The button id is the value stored in Direction: 0 for the first item, 1 for the second.
        // Reordering the items would change the meaning of stored values.
        direction_->addButton(radio, i);
        radios->addWidget(radio);
    }
    // idClicked comes from a click, not from setChecked, so showing the record leaves Direction
    // untouched.
    connect(direction_, &QButtonGroup::idClicked, this, [this](int id) { definition_.Direction = id; });
    layout->addWidget(direction);
    layout->addStretch();
    column->setFixedWidth(196);
    return column;
}

// Clearance, depths, dwell, feeds and side lengths.
QWidget* TCycleDefForm::BuildValues() {
    static const ValueRow rows[] = {
        {"SetUpClearancePanel", "Set Up Clearance", "SetUpClearance", &Form::SetUpClearance},
        {"TotalHoleDepthPanel", "Total Hole Depth", "TotalHoleDepth", &Form::TotalHoleDepth},
        {"PeckingDepthPanel", "Pecking Depth", "PeckingDepth", &Form::PeckingDepth},
        {"DwellTimeInSecsPanel", "Dwell Time In Secs", "DwellTimeinSecs", &Form::DwellTimeinSecs},
        {"FeedRatePanel", "Feedrate", "FeedRate", &Form::FeedRate},
        {"MillingDepthPanel", "Milling Depth", "MillingDepth", &Form::MillingDepth},
        {"FeedrateForPeckingPanel", "Feedrate For Pecking", "FeedrateforPecking", &Form::FeedrateforPecking},
        {"FirstSideLengthpanel", "First Side length", "FirstSideLength", &Form::FirstSideLength},
        {"SecondSideLengthPanel", "Second Side Length", "SecondSideLength", &Form::SecondSideLength},
    };
    // The column's layout is the QGridLayout that BuildValueRows creates, which is what makes the
    // cast below valid. The nine rows fill grid rows 0 to 8, and the stretch goes to the empty row
    // 9, so spare height collects below the values instead of spreading them apart.
    QWidget* column = BuildValueRows(this, rows, 8);
    static_cast<QGridLayout*>(column->layout())->setRowStretch(static_cast<int>(std::size(rows)), 1);
    return column;
}

// Builds a block with a caption panel on the left and a bound edit on the right for each row. Both
// value columns use it with their own spacing. The rows are read during the call alone, since
// AddEdit copies the member pointer into its handler.
QWidget* TCycleDefForm::BuildValueRows(QWidget* parent, std::span<const ValueRow> rows, int spacing) {
    auto* block = new QWidget(parent);
    auto* grid = new QGridLayout(block);
    grid->setContentsMargins(0, 4, 0, 4);
    grid->setVerticalSpacing(spacing);
    grid->setHorizontalSpacing(4);
    int row = 0;
    for (const ValueRow& r : rows) {
        grid->addWidget(MakePanel(block, r.panel, r.caption), row, 0);
        grid->addWidget(AddEdit(block, r.edit, r.value), row, 1);
        ++row;
    }
    return block;
}

// Mirrors, centre, hole count, rotation, M code and the cycle's name.
QWidget* TCycleDefForm::BuildExtras() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    struct Mirror {
        const char* name;
        const char* caption;
        bool CycleDefinition::*value;
    };
    const Mirror mirrors[] = {{"MirrorOnX", "Mirror On X", &Form::MirrorOnX},
                              {"MirrorOnY", "Mirror On Y", &Form::MirrorOnY},
                              {"MirrorOnZ", "Mirror On Z", &Form::MirrorOnZ}};
    for (const Mirror& m : mirrors) {
        auto* box = new QCheckBox(QString::fromLatin1(m.caption), column);
        box->setObjectName(QString::fromLatin1(m.name));
        // Copied out of the loop entry because the handler runs long after the local mirrors array
        // is gone.
        bool CycleDefinition::*value = m.value;
        // clicked is raised by the user and not by setChecked, so ShowCycleDefinition can set the
        // box without writing to the record.
        connect(box, &QCheckBox::clicked, this, [this, value](bool checked) { definition_.*value = checked; });
        checks_.push_back({box, value});
        layout->addWidget(box);
    }

    static const ValueRow rows[] = {
        {"CentreOnXPanel", "Centre On X", "CentreOnX", &Form::CentreOnX},
        {"CentreOnYPanel", "Centre On Y", "CentreOnY", &Form::CentreOnY},
        {"NoofHolesPanel", "No Of Holes", "NoofDRilledHoles", &Form::NoofDRilledHoles},
        {"RotatePanel", "Rotation", "Rotate", &Form::Rotate},
        {"CycleDefMcodePanel", "Cycle Def Mcode", "CycleDefMcode", &Form::CycleDefMcode},
    };
    layout->addWidget(BuildValueRows(column, rows, 6));

    // Its caption comes from the menu texts; the name of the cycle is the edit.
    auto* selected = new QGroupBox(QStringLiteral("Selected Cycle"), column);
    selected->setObjectName(QStringLiteral("SelectedCycle"));
    auto* selectedLayout = new QVBoxLayout(selected);
    selectedLayout->setContentsMargins(6, 2, 6, 4);
    QLineEdit* name = AddEdit(selected, "SelectedCycleEdit", &Form::SelectedCycle);
    // AddEdit fixed the edit at 62 by 22 pixels. These two lines release the width alone, so the
    // cycle's name can use the whole group while the height stays.
    name->setMinimumWidth(kCycleEditWidth);
    name->setMaximumWidth(QWIDGETSIZE_MAX);
    selectedLayout->addWidget(name);
    layout->addWidget(selected);
    layout->addStretch();
    return column;
}

// Copies the record into the widgets and never the other way. It has to be called after the record
// is changed by other code while the form is open; a fresh show does it by itself.
void TCycleDefForm::ShowCycleDefinition() {
    for (const TextField& f : texts_) f.edit->setText(platform::ToQt(definition_.*f.value));
    for (const CheckField& f : checks_) f.box->setChecked(definition_.*f.value);
    // A direction that is neither item checks none, as a radio group shows it.
    const int direction = definition_.Direction;
    // An exclusive group refuses to uncheck its checked button, so a clear state could not be
    // reached with it on. With Direction 1 the loop clears button 0 and checks button 1; with
    // Direction 2 both end up clear. Exclusivity is turned on again afterwards so that a click
    // still switches between the two.
    direction_->setExclusive(false);
    for (int id = 0; id < 2; ++id) direction_->button(id)->setChecked(id == direction);
    direction_->setExclusive(true);
}

void TCycleDefForm::showEvent(QShowEvent* event) {
    // Refreshes on a show made by the program, not on one reported by the window system, such as a
    // restore.
    if (!event->spontaneous()) ShowCycleDefinition();
    QWidget::showEvent(event);
}

}  // namespace trunovo::shared
