/*
 * Builds the widgets of the main window's client area once, then only moves, shows, recolours and
 * fills them. The constructor gives the panels fixed object names, keeps some in members as well,
 * and ends by applying the designed layout. Apply copies a MainPanels record onto the widgets,
 * finding most of them by name through Panel, so the names are part of the contract. The program
 * list draws its rows from one lines model, which is also told when the main editor changes. The
 * divider bars and the data-entry strip only report mouse events through callbacks and move
 * nothing themselves.
 */
#include "app/ui/panels/main_panels.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>
#include <utility>

#include "app/ui/editor/editor_widget.h"
#include "app/ui/editor/program_lines_model.h"
#include "motion/ui/readout_panel.h"

namespace trunovo::app {

using services::DesignedPanels;
using services::MainPanels;
using services::PanelBox;

namespace {

// The data-entry strip: its free area answers a click.
class ClickPanel final : public QFrame {
public:
    // Keeps a reference to the caller's handler, not a copy: the handler may still be empty while
    // the panels are built, and one assigned later is the one called.
    ClickPanel(QWidget* parent, std::function<void()>& onClick) : QFrame(parent), onClick_(onClick) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && onClick_) onClick_();
        QFrame::mousePressEvent(event);
    }

private:
    std::function<void()>& onClick_;
};

// Returns the same pointer so that a call can be nested in another or assigned at once. The fill
// matters because panels overlap: a child widget without its own background would let what lies
// beneath show through.
QFrame* MakePanel(QFrame* panel, const char* name) {
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    return panel;
}

// The box is in the coordinates of the widget's parent: an editor's Left counts from the edge of
// Cncedit, a data button's from Panel2. A negative size, which a small window can yield, becomes
// 0; a width of -5 gives 0.
void Place(QWidget* widget, const PanelBox& box) {
    widget->setGeometry(box.Left, box.Top, std::max(0, box.Width), std::max(0, box.Height));
    widget->setVisible(box.Visible);
}

const QColor kAqua(0, 255, 255);

QPushButton* LevelButton(const char* name, const char* caption, QWidget* parent, QButtonGroup* group) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCheckable(true);
    group->addButton(button);
    return button;
}

// Hidden explicitly, so showing the strip does not bring the button up; it stays away, and takes
// no room in the column, until something shows it by itself.
QPushButton* SupervisorButton(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->hide();
    return button;
}

// The lesson strip at the head of the calculator strip: the training level
// (a hidden radio group the three level buttons select), the topic and
// lesson lists, the post-processor's list, and the supervisor's commands
// on topics and pages. The calculator's keypad takes the room below.
void BuildLessonStrip(QFrame* calcForm) {
    auto* strip = new QWidget(calcForm);
    strip->setObjectName(QStringLiteral("LessonStrip"));
    auto* column = new QVBoxLayout(strip);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);

    auto* levels = new QGroupBox(QStringLiteral("Select Level"), strip);
    levels->setObjectName(QStringLiteral("LevelGroup"));
    auto* levelColumn = new QVBoxLayout(levels);
    for (const char* item : {"TRUNOVO", "LORVANE", "QUENWICK", "POST PROCESS"})
        levelColumn->addWidget(new QRadioButton(QString::fromLatin1(item), levels));
    // The group box is never added to the strip's column, so it would take no room there even if
    // shown. Hiding it hides its radio buttons too, which can still be checked from code.
    levels->hide();

    auto* group = new QButtonGroup(strip);
    group->setObjectName(QStringLiteral("LevelButtons"));
    // Checking one level button releases the others, and a click on the checked one leaves it
    // checked.
    group->setExclusive(true);
    // One a row: the supervisor's captions ("Create Examples") take the
    // strip's width.
    column->addWidget(LevelButton("WriteButton", "Write", strip, group));
    column->addWidget(LevelButton("LorvaneButton", "Teach", strip, group));
    column->addWidget(LevelButton("PostButton", "Post &Process", strip, group));

    auto* topics = new QComboBox(strip);
    topics->setObjectName(QStringLiteral("Folders"));
    topics->setToolTip(QStringLiteral("Select a topic"));
    column->addWidget(topics);
    auto* lessons = new QComboBox(strip);
    lessons->setObjectName(QStringLiteral("CNCComboBox"));
    lessons->setMaxVisibleItems(22);
    column->addWidget(lessons);

    auto* postLabel = new QLabel(QStringLiteral("Post processor"), strip);
    postLabel->setObjectName(QStringLiteral("PPlabel"));
    column->addWidget(postLabel);
    auto* posts = new QComboBox(strip);
    posts->setObjectName(QStringLiteral("PostCombo"));
    column->addWidget(posts);

    // The object name comes first, the caption second, and they differ: the button found as
    // StoreLesson reads "New Topic". The order here is the order down the strip.
    const std::pair<const char*, const char*> pages[] = {
        {"StoreLesson", "New Topic"}, {"DeleteLesson", "Delete Topic"}, {"StorePage", "Store Page"},
        {"DeletePage", "Delete Page"}};
    for (const auto& [name, caption] : pages) column->addWidget(SupervisorButton(name, caption, strip));

    auto* fill = new QVBoxLayout(calcForm);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    fill->addWidget(strip);
}

}  // namespace

DividerBar::DividerBar(const char* name, QWidget* parent) : QFrame(parent) {
    setObjectName(QString::fromLatin1(name));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::red);
    setPalette(pal);
    // The name decides the cursor: exactly "EditFixX" gets the left-right one, any other name the
    // up-down one. Apply finds the bar by the same name, so renaming it affects both.
    setCursor(std::string_view(name) == "EditFixX" ? Qt::SizeHorCursor : Qt::SizeVerCursor);
}

// The point is in the bar's own coordinates, so it shifts when the bar is moved during a drag.
// With the bar at x = 300, a local x of 13 means 313 in the client area. The event stays accepted,
// so the bar keeps receiving the mouse until the release.
void DividerBar::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (OnPress) OnPress(at.x(), at.y());
}

// Mouse tracking is not switched on here, so moves arrive while a button is held. They go on
// beyond the bar's edges, where the coordinates can be negative or larger than the bar.
void DividerBar::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (OnMove) OnMove(at.x(), at.y());
}

void DividerBar::mouseReleaseEvent(QMouseEvent*) {
    if (OnRelease) OnRelease();
}

// Each widget made here has this widget or one of its panels as parent, and Qt deletes it with
// that parent; the member pointers do not own anything.
MainPanelWidgets::MainPanelWidgets(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ClientArea"));
    // Creation order is stacking order: the bars lie over the graphics'
    // edge, the strips over the bars' ends, the read-outs over the
    // calculator strip.
    simPanel_ = new QWidget(this);
    simPanel_->setObjectName(QStringLiteral("SimPanel"));
    editFixX_ = new DividerBar("EditFixX", this);
    editFixY_ = new DividerBar("EditFixY", this);

    cncedit_ = MakePanel(new QFrame(this), "Cncedit");
    cncedit_->setFrameShape(QFrame::NoFrame);
    // Both editors and the list share Cncedit as parent and may cover the same area; the boxes
    // given to Apply decide which are seen and where.
    mainEditor_ = new EditorWidget(cncedit_);
    secondEditor_ = new EditorWidget(cncedit_);
    secondEditor_->setObjectName(QStringLiteral("CncEdit2"));
    programList_ = new QListView(cncedit_);
    programList_->setObjectName(QStringLiteral("CncListBox"));
    // Every row is one line of the same font: the view places them without
    // measuring each one.
    programList_->setUniformItemSizes(true);
    programList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    programLines_ = new ProgramLinesModel(programList_);
    programList_->setModel(programLines_);
    // The model has to exist before this connection. Only the main editor is connected, so typing
    // in the second editor does not reach the list this way.
    connect(mainEditor_, &EditorWidget::LinesChanged, programLines_, &ProgramLinesModel::LinesChanged);
    // Takes the font the main editor has at this moment; a later change of the editor's font is
    // not carried over by this line.
    programList_->setFont(mainEditor_->font());
    // The marked block stays as plain to see while the student works
    // elsewhere in the window.
    QPalette listColours = programList_->palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        listColours.setColor(QPalette::Inactive, role, listColours.color(QPalette::Active, role));
    programList_->setPalette(listColours);

    // The returned pointer is dropped on purpose: the panel lives on as a child and is reached
    // through Panel by its name.
    MakePanel(new QFrame(this), "SplitLinePanel");
    BuildLessonStrip(MakePanel(new QFrame(this), "CalcFormPanel"));
    switchPanel_ = new motion::ReadoutPanel(this);
    switchPanel_->setAutoFillBackground(true);
    MakePanel(new QFrame(this), "EditPanel");

    QFrame* panel2 = MakePanel(new ClickPanel(this, OnPanel2Click), "Panel2");
    // The strip's five controls have no layout; Apply gives each its own box inside Panel2.
    auto* help = new QPushButton(QStringLiteral("G M Help"), panel2);
    help->setObjectName(QStringLiteral("GMHelpButton"));
    auto* newLine = new QCheckBox(QStringLiteral("New"), panel2);
    newLine->setObjectName(QStringLiteral("NewLineStart"));
    newLine->setToolTip(QStringLiteral("Start a new line"));
    auto* data = new QLineEdit(panel2);
    data->setObjectName(QStringLiteral("EditData"));
    auto* enter = new QPushButton(QStringLiteral("Enter Data"), panel2);
    enter->setObjectName(QStringLiteral("EnterDataButton"));
    auto* append = new QPushButton(QStringLiteral("Append Data"), panel2);
    append->setObjectName(QStringLiteral("AppendDataButton"));

    // The wizard's question memo with its Cancel button at the right.
    QFrame* memoPanel = MakePanel(new QFrame(this), "MemoPanel");
    auto* memo = new QPlainTextEdit(memoPanel);
    memo->setObjectName(QStringLiteral("CNCMemo"));
    memo->setReadOnly(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), memoPanel);
    cancel->setObjectName(QStringLiteral("SpeedButton1"));
    auto* memoRow = new QHBoxLayout(memoPanel);
    memoRow->setContentsMargins(2, 2, 2, 2);
    // The stretch of 1 against 0 gives all spare width to the memo, while the top alignment keeps
    // Cancel at its own height.
    memoRow->addWidget(memo, 1);
    memoRow->addWidget(cancel, 0, Qt::AlignTop);
    QFrame* title = MakePanel(new QFrame(this), "EditorPanel");
    auto* titleText = new QLabel(title);
    titleText->setObjectName(QStringLiteral("EditorTitle"));
    // This label is not in Apply's table, so it keeps this fixed place within the title strip.
    titleText->setGeometry(6, 2, 600, 19);
    QFrame* menu = MakePanel(new QFrame(this), "CncEditMenu");
    switchedit_ = new QPushButton(QStringLiteral("Switch"), menu);
    switchedit_->setObjectName(QStringLiteral("Switchedit"));
    switchedit_->setToolTip(QStringLiteral("Switch screens"));
    // The editor's other keys follow Switchedit along the bar.
    auto* row = new QHBoxLayout(menu);
    row->setContentsMargins(4, 4, 4, 4);
    row->addWidget(switchedit_);
    MakePanel(new QFrame(this), "StepByStepPanel");
    MakePanel(new QFrame(this), "RotatePanel");

    // Has to come last: Apply looks widgets up by name and uses the editor and list members
    // directly, so a panel made after it would miss the designed layout.
    Apply(DesignedPanels());
}

// The search goes down through nested children, so controls inside Panel2 are found as well. The
// name must match exactly, and an unknown one gives nullptr.
QWidget* MainPanelWidgets::Panel(const char* name) const {
    return findChild<QWidget*>(QString::fromLatin1(name));
}

void MainPanelWidgets::Apply(const MainPanels& p) {
    const std::pair<const char*, const PanelBox*> panels[] = {
        {"SimPanel", &p.SimPanel},         {"Cncedit", &p.Cncedit},
        {"SplitLinePanel", &p.SplitLinePanel}, {"EditFixX", &p.EditFixX},
        {"EditFixY", &p.EditFixY},         {"SwitchPanel", &p.SwitchPanel},
        {"CalcFormPanel", &p.CalcFormPanel}, {"EditPanel", &p.EditPanel},
        {"Panel2", &p.Panel2},             {"MemoPanel", &p.MemoPanel},
        {"EditorPanel", &p.EditorPanel},   {"CncEditMenu", &p.CncEditMenu},
        {"StepByStepPanel", &p.StepByStepPanel}, {"RotatePanel", &p.RotatePanel},
        {"GMHelpButton", &p.GMHelpButton}, {"NewLineStart", &p.NewLineStart},
        {"EditData", &p.EditData},         {"EnterDataButton", &p.EnterDataButton},
        {"AppendDataButton", &p.AppendDataButton},
    };
    // A name without a widget is passed over silently, so a misspelt entry shows up only as a
    // panel that is never placed.
    for (const auto& [name, box] : panels)
        if (QWidget* widget = Panel(name)) Place(widget, *box);
    // The check box's caption comes from the message file in this window's
    // font, which is wider than the one its box was designed for: it grows
    // to the left, where the strip has room, rather than clip its caption.
    if (QWidget* newLine = Panel("NewLineStart")) {
        // The right edge stays put: a box at x 100 and 50 wide that needs 70 moves to 100 + 50 -
        // 70 = 80 and still ends at 150. Place has just restored the designed box, so repeated
        // calls do not add up.
        const int need = newLine->sizeHint().width();
        if (need > newLine->width())
            newLine->setGeometry(newLine->x() + newLine->width() - need, newLine->y(), need, newLine->height());
    }

    Place(mainEditor_, p.CncEDit1.Box);
    Place(secondEditor_, p.CncEdit2.Box);
    Place(programList_, p.CncListBox.Box);
    // The editor typed into is aqua; while the second editor is, the main
    // editor takes the window colour, otherwise the second one is white.
    const QPalette plain = QApplication::palette();
    const QColor mainColour = p.CncEdit2.Aqua ? plain.color(QPalette::Window) : plain.color(QPalette::Base);
    // Each pane's own Aqua flag wins over the fallback colour, so two flagged panes both turn
    // aqua. Starting from the editor's own palette leaves its other colours as they were.
    for (const auto& [editor, pane, colour] : {std::tuple{mainEditor_, &p.CncEDit1, mainColour},
                                               std::tuple{secondEditor_, &p.CncEdit2, plain.color(QPalette::Base)}}) {
        QPalette pal = editor->palette();
        pal.setColor(QPalette::Base, pane->Aqua ? kAqua : colour);
        editor->setPalette(pal);
    }
}

// The lines are replaced first because the row is checked against the new count. With 10 lines,
// rows 0 to 9 are marked; -1 or 10 still fills the list but marks and scrolls to nothing.
void MainPanelWidgets::ShowProgramList(std::vector<std::string> lines, int markedRow) {
    programLines_->SetLines(std::move(lines));
    if (markedRow < 0 || markedRow >= programLines_->rowCount()) return;
    const QModelIndex marked = programLines_->index(markedRow);
    programList_->setCurrentIndex(marked);
    // A window taller than the list still shows the marked row.
    programList_->scrollTo(marked, QAbstractItemView::PositionAtCenter);
}

// Unlike ShowProgramList, this marks no row and does not scroll.
void MainPanelWidgets::ShowProgramListOf(const shared::RunLines& lines) { programLines_->ShowLinesOf(lines); }

shared::LinesView MainPanelWidgets::ProgramListLines() const { return programLines_->Lines(); }

// Gives the zero-based row, or -1 with nothing selected. A list view selects a single row unless
// set otherwise, so the first index is the marked one.
int MainPanelWidgets::MarkedProgramRow() const {
    const QModelIndexList marked = programList_->selectionModel()->selectedIndexes();
    return marked.isEmpty() ? -1 : marked.front().row();
}

// Rows have uniform size, so row 0 stands for all of them; an empty list falls back to the font's
// height. The result is at least 1, so a caller can divide by it.
int MainPanelWidgets::ProgramListRowHeight() const {
    if (programLines_->rowCount() > 0) return std::max(1, programList_->sizeHintForRow(0));
    return std::max(1, QFontMetrics(programList_->font()).height());
}

}  // namespace trunovo::app
