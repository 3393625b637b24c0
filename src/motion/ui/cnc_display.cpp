/*
 * Shows the tool library window: the library and tool lists, the picture of a tool, the command
 * buttons and a menu that stays out of sight until ShowToolOptions brings it up. Picks in the
 * lists, the four tooling buttons and the menu items go through Run, which carries out the command
 * and then has ShowTools redraw from the tooling state, so the widgets follow that state. The
 * lists are filled with their signals blocked, since a refresh would otherwise count as a pick and
 * run commands again. After filling them, ShowTools lets FitToolList widen the window to suit.
 */
#include "motion/ui/cnc_display.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "platform/ui/qt_message_boxes.h"
#include "shared/ui/caption_applier.h"

namespace trunovo::motion {

namespace {

// Where the buttons stand while they are built; FitToolList then moves them to the right of the
// tool list.
constexpr int kButtonLeft = 340;
constexpr int kButtonWidth = 134;
constexpr int kButtonHeight = 26;
// The tool list's narrowest width, and the gaps beside it and the buttons.
constexpr int kToolListWidth = 102;
constexpr int kGap = 6;

// A negative width or height becomes 0, so a box that has not been given a proper size yields an
// empty rectangle.
QRect ToRect(const shared::PixelBox& box) {
    return {box.Left, box.Top, std::max(box.Width, 0), std::max(box.Height, 0)};
}

// Both clear and setCurrentRow would send currentRowChanged, which is wired to the list commands,
// so signals stay blocked until the end. The items are replaced only when the lines differ, which
// keeps the scroll position on a plain refresh.
void ShowList(QListWidget* list, const std::vector<std::string>& lines, int selected) {
    const QSignalBlocker block(list);
    QStringList items;
    for (const std::string& line : lines) items << platform::ToQt(line);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
    if (shown != items) {
        list->clear();
        list->addItems(items);
    }
    list->setCurrentRow(selected >= 0 && selected < list->count() ? selected : -1);
}

// The width that shows a list's longest line whole, with room for its frame
// and a scroll bar, and at least `narrowest`.
int WholeLinesWidth(const QListWidget& list, int narrowest) {
    // Room for the scroll bar is counted even when none is showing, so the width does not jump
    // when one appears. A need of 150 against a narrowest of 102 gives 150, and a need of 80 gives
    // 102.
    const int needed =
        list.sizeHintForColumn(0) + 2 * list.frameWidth() + list.verticalScrollBar()->sizeHint().width();
    return std::max(narrowest, needed);
}

}  // namespace

TCncDisplay::TCncDisplay(shared::ToolLibraryCommands& commands, shared::CaptionStore& captions, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), commands_(commands) {
    setObjectName(QStringLiteral("TCncDisplay"));
    setWindowTitle(QStringLiteral("CNC DISPLAY"));
    // Closing this window must not end the program, even if it is the last one open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(kWidth, kHeight);
    // Everything but the menu bar sits on the body, so PlaceBody can make room for the menu by
    // moving this one widget.
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("CncDisplayBody"));

    title_ = new QLabel(QStringLiteral("Tool Library"), body_);
    title_->setObjectName(QStringLiteral("Label2"));
    title_->setGeometry(6, 4, 220, 18);

    const shared::ToolLibraryWindowState& w = commands_.Pages().State().Library;
    libraryList_ = new QListWidget(body_);
    libraryList_->setObjectName(QStringLiteral("ToolLibraryList"));
    libraryList_->setGeometry(ToRect(w.ToolLibraryListBox));
    // currentRowChanged also follows the arrow keys, so moving through the list by keyboard runs
    // the command as a click does.
    connect(libraryList_, &QListWidget::currentRowChanged, this, [this](int row) {
        Run([this, row] { commands_.ToolLibraryListClick(row); });
    });

    toolList_ = new QListWidget(body_);
    toolList_->setObjectName(QStringLiteral("ToolList"));
    toolList_->setGeometry(w.ToolLibraryListBox.Right() + kGap, w.ToolLibraryListBox.Top, kToolListWidth,
                           w.ToolLibraryListBox.Height);
    connect(toolList_, &QListWidget::currentRowChanged, this,
            [this](int row) { Run([this, row] { commands_.ToolListClick(row); }); });

    panel6_ = new QLabel(body_);
    panel6_->setObjectName(QStringLiteral("Panel6"));
    // The picture is stretched to the panel, whose size ShowTools takes from the tooling state.
    panel6_->setScaledContents(true);
    panel6_->setProperty("image", QStringLiteral("Image4"));

    const struct {
        const char* name;
        const char* caption;
        std::function<void()> command;
    } buttons[] = {
        {"AddAtool", "Add Tool To Library", [this] { commands_.AddAtoolClick(); }},
        {"DeleteTool", "Delete Tool From Library", [this] { commands_.DeleteToolClick(); }},
        {"SaveTooling", "Save Standard Tooling", [this] { commands_.SaveToolingClick(); }},
        {"LoadTooling", "Load Standard Tooling", [this] { commands_.LoadToolingClick(); }},
    };
    int top = w.ToolLibraryListBox.Top;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), body_);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(kButtonLeft, top, kButtonWidth, kButtonHeight);
        button->setAutoDefault(false);
        // The command is copied into the connection, because the table of buttons is gone once the
        // constructor returns.
        connect(button, &QPushButton::clicked, this, [this, command = b.command] { Run(command); });
        top += kButtonHeight + 6;
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), body_);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setGeometry(kButtonLeft, kHeight - kButtonHeight - 8, kButtonWidth, kButtonHeight);
    toolStopNote_ = new QLabel(body_);
    toolStopNote_->setObjectName(QStringLiteral("ToolStopNote"));
    toolStopNote_->setWordWrap(true);
    toolStopNote_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    QFont noteFont = toolStopNote_->font();
    noteFont.setBold(true);
    toolStopNote_->setFont(noteFont);
    // The note is 3 * 26 = 78 pixels high and ends 6 above OK. Its text is aligned to the bottom,
    // so a short instruction stands next to the button.
    toolStopNote_->setGeometry(kButtonLeft, ok->y() - 3 * kButtonHeight - 6, kButtonWidth, 3 * kButtonHeight);
    toolStopNote_->hide();
    connect(ok, &QPushButton::clicked, this, [this] {
        // The tool is loaded: the note has been answered.
        ShowToolStop(QString());
        // The window is closed before the command runs, and Run is not used, so no redraw follows
        // the command from here.
        close();
        commands_.Button1Click();
    });

    // The program's machine mode, kept here hidden as it always was.
    comboBox1_ = new QComboBox(body_);
    comboBox1_->setObjectName(QStringLiteral("ComboBox1"));
    // ShowMachineMode takes a mode as a position in this list, so the order matters: 0 is EDIT, 1
    // is MANUAL and 6 is DATUM.
    comboBox1_->addItems({QStringLiteral("EDIT"), QStringLiteral("MANUAL"), QStringLiteral("AUTO"),
                          QStringLiteral("SINGLE"), QStringLiteral("JOG"), QStringLiteral("HOME"),
                          QStringLiteral("DATUM")});
    comboBox1_->setCurrentIndex(1);
    comboBox1_->setProperty("helpContext", kMachineModeHelpContext);
    comboBox1_->hide();

    for (QWidget* watched : {static_cast<QWidget*>(title_), static_cast<QWidget*>(libraryList_),
                             static_cast<QWidget*>(toolList_), static_cast<QWidget*>(panel6_)})
        watched->installEventFilter(this);
    // Button looks the buttons up by object name and its result is used untested, so this has to
    // come after the loop that builds them.
    for (const char* name : {"LoadTooling", "SaveTooling", "AddAtool", "DeleteTool"}) Button(name)->installEventFilter(this);

    // The order counts: PlaceBody needs the menu bar that BuildMenu makes, and ShowTools needs all
    // the widgets in place.
    BuildMenu();
    PlaceBody();
    captionBinding_ = std::make_unique<shared::CaptionBinding>(this, captions);
    ShowTools();
}

void TCncDisplay::BuildMenu() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MainMenu1"));
    // Keeps the bar inside the window on platforms that would move it to the desktop's own menu
    // bar, since PlaceBody reserves its height here.
    menuBar_->setNativeMenuBar(false);
    toolOptions_ = menuBar_->addMenu(QStringLiteral("&Tool Options"));
    toolOptions_->setObjectName(QStringLiteral("ToolOptions1"));
    createNewTool_ = toolOptions_->addAction(QStringLiteral("Resize Active Tool"));
    createNewTool_->setObjectName(QStringLiteral("CreateNewTool1"));
    connect(createNewTool_, &QAction::triggered, this, [this] { Run([this] { commands_.CreateNewTool1Click(); }); });
    const struct {
        const char* name;
        const char* caption;
        TurningToolKind kind;
    } generators[] = {
        {"AddGroovingTool1", "Add External Grooving Tool", TurningToolKind::ExternalGrooving},
        {"AddInternalGroovingTool1", "Add Internal Grooving Tool", TurningToolKind::InternalGrooving},
        {"AddExternalThreadingTool1", "Add External Threading Tool", TurningToolKind::ExternalThreading},
        {"AddInternalThreadingTool1", "Add Internal Threading Tool", TurningToolKind::InternalThreading},
        {"AddExternalProfileTool1", "Add External Profile Tool", TurningToolKind::ExternalProfile},
        {"AddInternalProfileTool1", "Add Internal Profile Tool", TurningToolKind::InternalProfile},
        {"AddExternalLeftHandTool1", "Add External Lefthand Tool", TurningToolKind::ExternalLefthand},
        {"AddExternalRighthandTool1", "Add External Righthand Tool", TurningToolKind::ExternalRighthand},
        {"AddInternalLefthandTool1", "Add Internal Lefthand Tool", TurningToolKind::InternalLefthand},
    };
    for (const auto& g : generators) {
        QAction* item = toolOptions_->addAction(QString::fromLatin1(g.caption));
        item->setObjectName(QString::fromLatin1(g.name));
        const TurningToolKind kind = g.kind;
        // The kind is captured by value, as the table is local. Going through Run means the lists
        // are redrawn after the hook has made its tool; with no hook set, the item just causes a
        // redraw.
        connect(item, &QAction::triggered, this, [this, kind] {
            Run([this, kind] {
                if (OnGenerateTool) OnGenerateTool(kind);
            });
        });
        // The kind is kept beside its menu item so that GeneratorItem can find it later.
        generatorItems_.emplace_back(kind, item);
    }
    // Opening the menu or moving over its items is a change of the menu.
    connect(toolOptions_, &QMenu::aboutToShow, this, [this] { helpContext_ = kToolLibraryTitleHelpContext; });
    connect(toolOptions_, &QMenu::hovered, this, [this] { helpContext_ = kToolLibraryTitleHelpContext; });
    // Both the bar and the menu's entry in it start hidden; ShowToolOptions shows the entry and
    // PlaceBody the bar.
    menuBar_->setVisible(false);
    toolOptions_->menuAction()->setVisible(false);
}

void TCncDisplay::FitToolList() {
    // Both lists as wide as their longest line (a punch's line holds its
    // sizes and angle, a generated tool's name is long); the tool list,
    // the buttons and the window move over to make room.
    const shared::ToolLibraryWindowState& w = commands_.Pages().State().Library;
    // The steps run from left to right, as each position is worked out from the width just set:
    // library list, tool list, then buttons and note. The stored list width is the least the
    // library list gets.
    libraryList_->resize(WholeLinesWidth(*libraryList_, w.ToolLibraryListBox.Width), libraryList_->height());
    toolList_->move(libraryList_->x() + libraryList_->width() + kGap, toolList_->y());
    toolList_->resize(WholeLinesWidth(*toolList_, kToolListWidth), toolList_->height());
    const int buttonLeft = toolList_->x() + toolList_->width() + kGap;
    for (const char* name : {"AddAtool", "DeleteTool", "SaveTooling", "LoadTooling", "Button1"})
        if (QPushButton* button = Button(name)) button->move(buttonLeft, button->y());
    toolStopNote_->move(buttonLeft, toolStopNote_->y());
    // A tool list ending at 400 puts the buttons at 406 and asks for 406 + 134 + 6 = 546 pixels;
    // the window takes that unless kWidth is larger. With shorter lines it narrows again, down to
    // kWidth.
    const int width = std::max(kWidth, buttonLeft + kButtonWidth + kGap);
    // ShowTools comes here after each command, so the window is laid out again only when its width
    // has really changed.
    if (width == width_) return;
    width_ = width;
    PlaceBody();
}

// Shares the window between menu bar and body. The body keeps its height and the window grows: a
// bar 22 high puts the body at 22 and makes the window kHeight + 22, while a hidden bar takes 0.
void TCncDisplay::PlaceBody() {
    const int menuHeight = toolOptionsVisible_ ? menuBar_->sizeHint().height() : 0;
    menuBar_->setGeometry(0, 0, width_, menuHeight);
    menuBar_->setVisible(toolOptionsVisible_);
    body_->setGeometry(0, menuHeight, width_, kHeight);
    setFixedSize(width_, kHeight + menuHeight);
}

void TCncDisplay::ShowToolOptions(bool visible, bool enabled) {
    toolOptions_->menuAction()->setVisible(visible);
    toolOptions_->setEnabled(enabled);
    toolOptions_->menuAction()->setEnabled(enabled);
    // Enabling or disabling alone needs no new layout; only showing or hiding the menu changes the
    // window's height.
    if (visible != toolOptionsVisible_) {
        toolOptionsVisible_ = visible;
        PlaceBody();
        helpContext_ = kToolLibraryTitleHelpContext;
    }
}

void TCncDisplay::ShowMachineMode(int mode) {
    // A mode outside the list is ignored and the last valid one stays.
    if (mode < 0 || mode >= comboBox1_->count()) return;
    const QSignalBlocker quiet(comboBox1_);
    comboBox1_->setCurrentIndex(mode);
}

// Only notes which help context F1 should open, the title having its own, and lets the event go on
// to its widget.
bool TCncDisplay::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
        helpContext_ = watched == title_ ? kToolLibraryTitleHelpContext : kToolLibraryHelpContext;
    return QWidget::eventFilter(watched, event);
}

void TCncDisplay::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        if (OnHelp) OnHelp(helpContext_);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Defined here because deleting the caption binding needs its complete type.
TCncDisplay::~TCncDisplay() = default;

// Gives null for a kind that has no menu item, so callers must test the result.
QAction* TCncDisplay::GeneratorItem(TurningToolKind kind) const {
    for (const auto& [itemKind, item] : generatorItems_)
        if (itemKind == kind) return item;
    return nullptr;
}

// An empty instruction hides the note, which is how the OK button dismisses it.
void TCncDisplay::ShowToolStop(const QString& instruction) {
    toolStopNote_->setText(instruction);
    toolStopNote_->setVisible(!instruction.isEmpty());
    if (!instruction.isEmpty()) setWindowTitle(instruction);
}

QPushButton* TCncDisplay::Button(const char* name) const {
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

// The redraw comes after the command, so that it shows the lists, selection and picture the
// command has left behind.
void TCncDisplay::Run(const std::function<void()>& command) {
    command();
    ShowTools();
}

void TCncDisplay::ShowTools() {
    // The hook runs before the state is read, so anything it changes there is shown in this same
    // pass.
    if (OnShowing) OnShowing();
    const shared::ToolingState& s = commands_.Pages().State();
    ShowList(libraryList_, commands_.Pages().Library(), s.LibrarySelection);
    ShowList(toolList_, s.Library.ToolList, s.Library.ToolListIndex);
    // Measures the lines now in the lists, so it has to follow both ShowList calls.
    FitToolList();
    panel6_->setGeometry(ToRect(s.Library.Panel6));
    // With no tool picture the panel is hidden and cleared, so an earlier tool's picture cannot
    // come back with it.
    panel6_->setVisible(!s.Library.Image4.Image.isNull());
    if (s.Library.Image4.Image.isNull())
        panel6_->clear();
    else
        panel6_->setPixmap(QPixmap::fromImage(s.Library.Image4.Image));
}

void TCncDisplay::showEvent(QShowEvent* event) {
    // The tooling may have changed while the window was hidden, so it is refreshed as it opens.
    ShowTools();
    QWidget::showEvent(event);
}

}  // namespace trunovo::motion
