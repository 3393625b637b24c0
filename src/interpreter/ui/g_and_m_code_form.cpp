/*
 * Builds a window that stays on top and keeps its controls and the interpreter state in step. A
 * timer compares the code record with the texts last handed on, passes a changed M code to the
 * Heidenhain panel's record and, while the window is visible, refreshes the edits. Typing goes the
 * other way through textEdited, which setText does not emit, so a refresh is not taken for an
 * operator's entry. Tool row, feed and programming mode are read from the state only in
 * FormCreate, at creation and on each show.
 */
#include "interpreter/ui/g_and_m_code_form.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <optional>
#include <utility>

#include "interpreter/state/interpreter_state.h"
#include "platform/ui/qt_message_boxes.h"
#include "shared/machine/machine_settings.h"
#include "shared/run/heidenhain_panel_state.h"
#include "shared/text/number_text.h"
#include "shared/tooling/tool_design.h"

namespace trunovo::interpreter {

namespace {

constexpr int kCodeRowHeight = 22;
constexpr int kCodeEditWidth = 80;
constexpr int kCodeCaptionWidth = 112;
// The tool rows an operator may choose here.
constexpr int kFirstToolRow = 1;
// Both ends are allowed: 1 and 99 are taken, while ToolNumberChange ignores 0 and 100.
constexpr int kLastToolRow = 99;

using platform::FromQt;
using platform::ToQt;

// A caption panel: left-aligned text in a lowered frame.
QLabel* MakeCodePanel(QWidget* parent, const char* name, const char* caption) {
    auto* panel = new QLabel(QString::fromLatin1(caption), parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setIndent(4);
    panel->setFixedSize(kCodeCaptionWidth, kCodeRowHeight);
    return panel;
}

// Only a text that differs is set, so that the caret of an edit being
// looked at does not jump on every look at the record.
void ShowIfDiffers(QLineEdit* edit, const std::string& text) {
    const QString value = ToQt(text);
    if (edit->text() != value) edit->setText(value);
}

// A group of radio buttons that shows a state and takes no clicks.
QGroupBox* MakeRadioGroup(QWidget* parent, const char* name, const char* caption,
                          std::initializer_list<std::pair<const char*, const char*>> buttons, QButtonGroup* group) {
    // A null button name leaves that button without an object name, and a null group leaves the
    // buttons without ids; buttons sharing the box as parent still exclude one another.
    auto* box = new QGroupBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setSpacing(0);
    int id = 0;
    for (const auto& [buttonName, buttonCaption] : buttons) {
        auto* radio = new QRadioButton(QString::fromLatin1(buttonCaption), box);
        if (buttonName) radio->setObjectName(QString::fromLatin1(buttonName));
        // Both settings are needed: without focus the keys cannot change the choice, and without
        // mouse events a click cannot. Unlike disabling, this leaves the buttons ungreyed.
        radio->setFocusPolicy(Qt::NoFocus);
        radio->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Ids count from 0 in list order; FormCreate relies on this when it picks 0 for absolute
        // and 1 for incremental.
        if (group) group->addButton(radio, id++);
        layout->addWidget(radio);
    }
    return box;
}

}  // namespace

TGandMCodeForm::TGandMCodeForm(InterpreterState& state, shared::HeidenhainPanelState& panel,
                               const shared::NumberStyle& numbers, platform::TimerMode timerMode, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      state_(state),
      panel_(panel),
      numbers_(numbers),
      follow_("GandMCodeFollow", kFollowIntervalMs, timerMode) {
    setObjectName(QStringLiteral("TGandMCodeForm"));
    setWindowTitle(QStringLiteral("G and Mcode Form"));
    // The window does not count when Qt decides whether the last window has closed, so leaving it
    // open does not keep the application running.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(kWidth, kHeight);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(8);
    layout->addWidget(BuildValues());
    layout->addWidget(BuildModes());

    // Must follow BuildValues and BuildModes, since both calls write through the control pointers
    // that those two set.
    FormCreate();
    ShowRecord();
    // The timer starts last, when the controls its callback writes to exist and are filled.
    follow_.SetCallback([this] { FollowRecord(); });
    follow_.SetEnabled(true);
}

// The callback holds this, and the strings it compares are declared after follow_ and so destroyed
// before it; the timer is therefore stopped before any member goes.
TGandMCodeForm::~TGandMCodeForm() { follow_.SetEnabled(false); }

// The grid must already belong to a widget, because that widget becomes the parent of the new
// label and edit.
QLineEdit* TGandMCodeForm::AddRow(QGridLayout* grid, int row, const char* label, const char* caption,
                                  const char* edit) {
    QWidget* parent = grid->parentWidget();
    grid->addWidget(MakeCodePanel(parent, label, caption), row, 0);
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(edit));
    field->setFixedSize(kCodeEditWidth, kCodeRowHeight);
    grid->addWidget(field, row, 1, Qt::AlignLeft);
    return field;
}

// The codes and the values an operator may set, then the ones this window
// only keeps (nothing writes them; they are shown greyed).
QWidget* TGandMCodeForm::BuildValues() {
    auto* column = new QWidget(this);
    auto* grid = new QGridLayout(column);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    int row = 0;
    currentGcode_ = AddRow(grid, row++, "CurrentGcodeLabel", "Current G Code", "CurrentGcode");
    currentMcode_ = AddRow(grid, row++, "CurrentMcodeLabel", "Current M Code", "CurrentMcode");
    toolNumber_ = AddRow(grid, row++, "ToolNumberLabel", "Tool Number", "ToolNumber");
    toolOffset_ = AddRow(grid, row++, "TooloffsetLabel", "Tool Offset", "Tooloffset");
    feedrate_ = AddRow(grid, row++, "Feedrate1Label", "Feedrate", "Feedrate1");
    jogInc_ = AddRow(grid, row++, "JogIncLabel", "Jog Increment", "JogInc");
    // No handler takes typing here; FormCreate fills the edit from the tool row.
    toolOffset_->setReadOnly(true);
    // Each entry holds the label's object name and caption, then the edit's object name; the last
    // null is only a filler.
    const std::pair<const char*, const char*> kept[][2] = {
        {{"SpindleSpeedLabel", "Spindle Speed"}, {"SpindleSpeed", nullptr}},
        {{"DiamOffsetLabel", "Diam Offset"}, {"DiamOffset", nullptr}},
        {{"ArcCentreXLabel", "Arc Centre X"}, {"ArcCentreX", nullptr}},
        {{"ArcCentreYLabel", "Arc Centre Y"}, {"ArcCentreY", nullptr}},
        {{"ArcCenterZLabel", "Arc Centre Z"}, {"ArcCenterZ", nullptr}},
        {{"ArcRadiusLabel", "Arc Radius"}, {"ArcRadius", nullptr}},
    };
    for (const auto& k : kept) AddRow(grid, row++, k[0].first, k[0].second, k[1].first)->setEnabled(false);
    // row is 12 here, after rows 0 to 11 have been filled, so the spare height gathers in an empty
    // row below them.
    grid->setRowStretch(row, 1);

    // Stored at each keystroke, so that the next refresh finds edit and record equal and leaves
    // the caret alone.
    connect(currentGcode_, &QLineEdit::textEdited, this,
            [this](const QString& text) { state_.GandMCodes.CurrentGcode = FromQt(text); });
    // The record is written before CurrentMcodeChange, which copies from the record and not from
    // the edit.
    connect(currentMcode_, &QLineEdit::textEdited, this, [this](const QString& text) {
        state_.GandMCodes.CurrentMcode = FromQt(text);
        CurrentMcodeChange();
    });
    connect(toolNumber_, &QLineEdit::textEdited, this, [this] { ToolNumberChange(); });
    connect(feedrate_, &QLineEdit::textEdited, this, [this] { Feedrate1Change(); });
    connect(jogInc_, &QLineEdit::textEdited, this, [this](const QString& text) {
        state_.GandMCodes.JogInc = FromQt(text);
        // Noted as handed on, otherwise the next timer tick would see a new increment and call
        // ToolNumberChange again.
        lastJogInc_ = state_.GandMCodes.JogInc;
        ToolNumberChange();
    });
    return column;
}

// The programming mode, the plane and the kind of move, and the machine.
QWidget* TGandMCodeForm::BuildModes() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    programmingMode_ = new QButtonGroup(column);
    // Its radio buttons are its direct children in item order, which is how
    // list texts find their entries.
    layout->addWidget(MakeRadioGroup(column, "ProgrammingMode", "Programming Mode",
                                     {{nullptr, "Absolute Mode"}, {nullptr, "Incremental Mode"}}, programmingMode_));
    QGroupBox* planes = MakeRadioGroup(column, "PlaneGroup", "Plane",
                                       {{"Xyplane", "XY Plane"}, {"Zxplane", "ZX Plane"}, {"Zyplane", "ZY Plane"}},
                                       nullptr);
    QGroupBox* moves =
        MakeRadioGroup(column, "MoveGroup", "Move", {{"LinearMove", "Linear Move"}, {"RadialMove", "Radial Move"}},
                       nullptr);
    // These two groups are greyed as a whole and no button in them is checked by this window.
    for (QGroupBox* kept : {planes, moves}) {
        kept->setEnabled(false);
        layout->addWidget(kept);
    }
    machineOn_ = MakeCodePanel(column, "MachineOn", "");
    machineOn_->setAlignment(Qt::AlignCenter);
    // Undoes the fixed width of 112 from MakeCodePanel: this call raises both minimum and maximum,
    // and the next one drops the minimum to 0, so the panel can stretch across the column.
    machineOn_->setFixedWidth(QWIDGETSIZE_MAX);
    machineOn_->setMinimumWidth(0);
    machineOn_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(machineOn_);
    layout->addStretch();
    return column;
}

// Overwrites whatever was typed in the tool number and feed edits with the values in force; the
// handlers do not run, since setText does not emit textEdited.
void TGandMCodeForm::FormCreate() {
    toolNumber_->setText(QString::number(state_.CurrentToolRow));
    // The offsets in force are those of the tool's own row.
    toolOffset_->setText(QString::number(state_.CurrentToolRow));
    feedrate_->setText(ToQt(numbers_.Aligned(state_.FeedRate)));
    if (QAbstractButton* mode = programmingMode_->button(state_.AbsoluteMode ? 0 : 1)) mode->setChecked(true);
}

// Called by the timer and by showEvent. The last texts start out empty, so a code already in the
// record when the window is built is handed on at the first call.
void TGandMCodeForm::FollowRecord() {
    const GandMCodeDisplay& r = state_.GandMCodes;
    // A new M code goes on to the Heidenhain panel, shown here or not; so
    // does a new jog increment to the tool number.
    if (r.CurrentMcode != lastMcode_) {
        lastMcode_ = r.CurrentMcode;
        CurrentMcodeChange();
    }
    if (r.JogInc != lastJogInc_) {
        lastJogInc_ = r.JogInc;
        ToolNumberChange();
    }
    // A hidden window skips only the drawing; showEvent catches up on it.
    if (isVisible()) ShowRecord();
}

void TGandMCodeForm::ShowRecord() {
    const GandMCodeDisplay& r = state_.GandMCodes;
    ShowIfDiffers(currentGcode_, r.CurrentGcode);
    ShowIfDiffers(currentMcode_, r.CurrentMcode);
    ShowIfDiffers(jogInc_, r.JogInc);
    const QString machine = ToQt(r.MachineOn);
    if (machineOn_->text() != machine) machineOn_->setText(machine);
}

// Runs at each keystroke, so typing 100 selects row 1, then row 10, and the third digit changes
// nothing because 100 is out of range. A refused text stays in the edit while the earlier row
// remains in force.
void TGandMCodeForm::ToolNumberChange() {
    const std::optional<int> row = shared::SettingInteger(FromQt(toolNumber_->text()));
    if (!row || *row < kFirstToolRow || *row > kLastToolRow) return;
    state_.CurrentToolRow = *row;
}

void TGandMCodeForm::Feedrate1Change() {
    // A feed of 0 or below would never bring a move to its end: it is no
    // feed, and changes nothing, as a text that is no number.
    const std::optional<float> feed = shared::ValidNumber(FromQt(feedrate_->text()));
    // Written as "not greater than 0" so that a NaN, which fails every comparison, is refused as
    // well.
    if (!feed || !(*feed > 0)) return;
    state_.FeedRate = *feed;
}

void TGandMCodeForm::CurrentMcodeChange() {
    // Marks the code as handed on, so that a typed code is not passed to the panel a second time
    // by the next tick.
    lastMcode_ = state_.GandMCodes.CurrentMcode;
    panel_.McodeEdit = state_.GandMCodes.CurrentMcode;
}

void TGandMCodeForm::showEvent(QShowEvent* event) {
    // FormCreate goes first: FollowRecord may call ToolNumberChange, which writes the edit's
    // number into the state, and a number left from an earlier showing would replace the current
    // row.
    FormCreate();
    FollowRecord();
    ShowRecord();
    QWidget::showEvent(event);
}

void TGandMCodeForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        // F1 is consumed even when no help handler is set; other keys go on to QWidget.
        if (OnHelp) OnHelp(kGandMCodeHelpContext);
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace trunovo::interpreter
