/*
 * Runs the tool strip over the program editor: scrolling, go to line, find, syntax check and
 * calculator, and the filtering of typed keys. Buttons and keys go to navigation_, checkCommands_
 * and calculator_, and navigation and the calculator panel reach the window back through Host.
 * navigationState_ mirrors the line and find boxes: typing copies a box into the state, and
 * RefreshBoxes copies the state back after a command. The carets and Host must exist before the
 * commands that take them, and the panels must go before those commands do.
 */
#include "app/ui/editor/editor_tools.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/ui/about_box.h"
#include "app/ui/panels/calculator_panel.h"
#include "app/ui/panels/check_panel.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/panels/main_panels.h"
#include "app/ui/main_window.h"
#include "motion/ui/readout_panel.h"
#include "app/ui/editor/text_edit_caret.h"
#include "platform/ui/qt_message_boxes.h"
#include "shared/text/text_clean.h"

namespace trunovo::app {

namespace {

constexpr int kCalculatorMargin = 10;

QPushButton* StripButton(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Without keyboard focus a click on the button leaves the typing where it was, in the editor
    // or a box.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QToolButton* ArrowButton(const char* name, Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The key as one 8-bit character: Enter and Backspace by their codes, a
// typed character by its text; nothing for keys that type nothing.
std::optional<char> KeyCharacter(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return kEnterKey;
    if (key.key() == Qt::Key_Backspace) return kBackspaceKey;
    const QString text = key.text();
    // Delete types nothing, as the control keys do.
    const char16_t code = text.size() == 1 ? text.at(0).unicode() : 0;
    // Codes 0x20 to 0xFF except 0x7F pass as one byte: U+00E9 becomes 0xE9, while a Tab (0x09) or
    // the euro sign (U+20AC) gives nothing.
    if (code < 0x20 || code == 0x7F || code > 0xFF) return std::nullopt;
    return static_cast<char>(code);
}

}  // namespace

// The editor's neighbours as navigation and the calculator reach them.
class EditorTools::Host final : public NavigationHost, public CalculatorHost {
public:
    explicit Host(EditorTools& tools) : tools_(tools) {}

    // The hook decides when it is set; otherwise the list widget is asked, and a window without
    // that list counts as not showing it.
    bool ProgramListVisible() const override {
        if (tools_.ProgramListVisible) return tools_.ProgramListVisible();
        const auto* list = tools_.p_.Window.findChild<QListView*>(QStringLiteral("CncListBox"));
        return list != nullptr && list->isVisible();
    }
    void ShowCurrentLine(int line) override {
        if (tools_.OnShowCurrentLine) tools_.OnShowCurrentLine(line);
    }
    // Null says that the second editor is not the active one.
    EditorCaret* ActiveSecondEditor() override {
        return tools_.p_.SecondEditorActive() ? tools_.secondCaret_.get() : nullptr;
    }

    int LevelGroup() const override { return tools_.LevelGroup ? tools_.LevelGroup() : 0; }
    void SetEditData(const std::string& text) override {
        if (auto* field = tools_.p_.Window.findChild<QLineEdit*>(QStringLiteral("EditData"))) {
            field->setText(platform::ToQt(text));
        }
    }
    void AppendToProgram(const std::string& text) override {
        QPlainTextEdit& editor = *tools_.p_.Window.Editor();
        // A cursor of its own on the document puts the text at the end without using the editor's
        // caret or replacing a selection.
        QTextCursor end(editor.document());
        end.movePosition(QTextCursor::End);
        end.insertText(platform::ToQt(text));
    }

private:
    EditorTools& tools_;
};

// Host stores only a reference to this object, so it can be made here although navigation_ and
// calculator_ do not exist yet.
EditorTools::EditorTools(const EditorToolsParts& parts)
    : p_(parts),
      editKey_(parts.App, parts.EditButtonClick),
      caret_(std::make_unique<TextEditCaret>(*parts.Window.Editor())),
      secondCaret_(std::make_unique<TextEditCaret>(*parts.Window.Panels()->SecondEditor())),
      host_(std::make_unique<Host>(*this)) {
    EditorWidget& editor = *p_.Window.Editor();
    navigation_ = std::make_unique<EditorNavigation>(EditorNavigationParts{
        navigationState_, p_.App, p_.CurrentLine, p_.ProgramLines, *caret_, *host_, p_.Messenger, p_.Messages,
        p_.TimerMode});
    checkCommands_ = std::make_unique<CheckPanelCommands>(CheckPanelParts{
        checkState_, p_.App, p_.CurrentLine, blockNumbers_, p_.Machine, p_.App.InstallFolder, p_.Config,
        p_.Control, editor, *caret_, editKey_, p_.Messenger, p_.Messages, p_.DecimalSeparator, nullptr,
        p_.TimerMode});
    calculator_ = std::make_unique<Calculator>([] { QApplication::beep(); }, p_.DecimalSeparator);

    QWidget* graphics = p_.Window.SimulationArea();
    checkPanel_ = new CheckPanel(*checkCommands_, checkState_, p_.Machine, graphics);
    // A newly chosen rule file may change whether the syntax check is on offer, so the button is
    // set again.
    checkPanel_->OnRuleFileChosen = [this] { UpdateSyntaxButton(); };
    // The keypad fills the calculator strip, which the layouts place behind
    // the read-outs.
    calcForm_ = p_.Window.findChild<QWidget*>(QStringLiteral("CalcFormPanel"));
    calculatorPanel_ = new CalculatorPanel(*calculator_, *host_, calcForm_ ? calcForm_.data() : graphics);
    if (calcForm_) {
        // Below the lesson strip when the panel already holds one.
        auto* fill = qobject_cast<QVBoxLayout*>(calcForm_->layout());
        if (fill == nullptr) {
            fill = new QVBoxLayout(calcForm_);
            fill->setContentsMargins(0, 0, 0, 0);
        }
        fill->addWidget(calculatorPanel_, 1);
    } else {
        // With no strip to fill, the keypad lies over the graphics and stays hidden until the Calc
        // key shows it.
        calculatorPanel_->hide();
    }
    about_ = new AboutBox(&p_.Window);

    // Needs navigation_ and checkCommands_, which the buttons and scroll timers are tied to, and
    // must come before the two refreshing calls at the end, which use the widgets made here.
    BuildButtons();
    if (auto* list = p_.Window.findChild<QListView*>(QStringLiteral("CncListBox")))
        connect(list, &QListView::clicked, this, [this](const QModelIndex& index) {
            // The row count is taken afresh at each click, because the window may have been
            // resized since the last one.
            navigationState_.ListRows = ListWindowLines ? ListWindowLines() : EditorRows();
            navigation_->CncListBoxClick(index.row());
            RefreshBoxes();
        });
    // Key presses arrive at the editor itself but mouse presses at its viewport, so both are
    // watched.
    editor.installEventFilter(this);
    editor.viewport()->installEventFilter(this);
    UpdateSyntaxButton();
    RefreshBoxes();
}

// The panels also have Qt parents, but those could delete them later than the objects the panels
// use, so they are deleted here before the members go.
EditorTools::~EditorTools() {
    // The panels call into the commands and the calculator owned here.
    delete checkPanel_.data();
    delete calculatorPanel_.data();
    delete about_.data();
}

void EditorTools::BuildButtons() {
    QWidget* strip = p_.Window.EditorButtonStrip();
    auto* row = qobject_cast<QBoxLayout*>(strip->layout());
    // A layout already on the strip is reused and the buttons are added to it; a widget can hold
    // only one.
    if (row == nullptr) row = new QHBoxLayout(strip);
    topLine_ = ArrowButton("TopLine", Qt::UpArrow, strip);
    downArrow_ = ArrowButton("DownArrow", Qt::DownArrow, strip);
    lineNoEdit_ = new QLineEdit(strip);
    lineNoEdit_->setObjectName(QStringLiteral("LineNoEdit"));
    lineNoEdit_->setMaximumWidth(60);
    lineNoButton_ = StripButton("LineNoButton", "LINE NO", strip);
    findEdit_ = new QLineEdit(strip);
    findEdit_->setObjectName(QStringLiteral("FindEdit"));
    findButton_ = StripButton("FindButton", "FIND", strip);
    syntaxButton_ = StripButton("SyntaxButton", "?", strip);
    calcButton_ = StripButton("CalcButton", "Calc", strip);
    calcButton_->setCheckable(true);
    for (QWidget* w : std::initializer_list<QWidget*>{topLine_, downArrow_, lineNoEdit_, lineNoButton_, findEdit_,
                                                      findButton_, syntaxButton_, calcButton_})
        row->addWidget(w);
    row->addStretch(1);

    // Qt sends pressed, released and then clicked, so TopLineMouseUp has run by the time
    // TopLineClick does. A release away from the button brings no clicked at all. The down arrow
    // works the same way.
    connect(topLine_, &QToolButton::pressed, this, [this] { navigation_->TopLineMouseDown(); });
    connect(topLine_, &QToolButton::released, this, [this] { navigation_->TopLineMouseUp(); });
    connect(topLine_, &QToolButton::clicked, this, [this] {
        navigation_->TopLineClick();
        RefreshBoxes();
    });
    connect(downArrow_, &QToolButton::pressed, this, [this] { navigation_->DownArrowMouseDown(); });
    connect(downArrow_, &QToolButton::released, this, [this] { navigation_->DownArrowMouseUp(); });
    connect(downArrow_, &QToolButton::clicked, this, [this] {
        navigation_->DownArrowClick();
        RefreshBoxes();
    });
    // Each scroll step shows its line in the box too.
    navigation_->ScrollTimerUp.SetCallback([this] {
        navigation_->ScrollTimerUpTimer();
        RefreshBoxes();
    });
    navigation_->ScrollTimerDown.SetCallback([this] {
        navigation_->ScrollTimerDownTimer();
        RefreshBoxes();
    });
    // textEdited is sent for the user's typing only, not for setText, so RefreshBoxes does not
    // echo back into the state.
    connect(lineNoEdit_, &QLineEdit::textEdited, this,
            [this](const QString& text) { navigationState_.LineNoEdit = platform::FromQt(text); });
    connect(lineNoButton_, &QPushButton::clicked, this, [this] {
        navigation_->LineNoButtonClick();
        RefreshBoxes();
    });
    connect(lineNoEdit_, &QLineEdit::returnPressed, lineNoButton_, &QPushButton::click);
    // Every letter typed into the find box is a capital.
    connect(findEdit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        const std::string upper = shared::UpperAscii(platform::FromQt(text));
        navigationState_.FindEdit = upper;
        // setText throws the caret to the end, so its place is saved and put back. With the caret
        // after the first letter of "g01", it would otherwise jump from 1 to 3.
        const int at = findEdit_->cursorPosition();
        findEdit_->setText(platform::ToQt(upper));
        findEdit_->setCursorPosition(at);
    });
    connect(findButton_, &QPushButton::clicked, this, [this] {
        navigation_->FindButtonClick();
        RefreshBoxes();
    });
    connect(findEdit_, &QLineEdit::returnPressed, findButton_, &QPushButton::click);
    connect(syntaxButton_, &QPushButton::clicked, this, [this] {
        checkCommands_->SyntaxButtonClick();
        // The command changes the shared check state; the panel shows it only when refreshed.
        checkPanel_->Refresh();
    });
    connect(calcButton_, &QPushButton::toggled, this, [this](bool on) { ShowCalculator(on); });
}

// Works in two ways. With the strip, nothing is hidden: the calculator or the read-outs are raised
// over the other, and without read-outs switching off changes nothing. Without it, the panel is
// really shown and hidden.
void EditorTools::ShowCalculator(bool visible) {
    if (calcForm_) {
        // The calculator strip and the read-outs share their place: the key
        // brings one or the other to the front.
        if (visible)
            calcForm_->raise();
        else if (QWidget* readouts = p_.Window.SwitchPanel())
            readouts->raise();
        return;
    }
    if (!visible) {
        calculatorPanel_->hide();
        return;
    }
    // Without the strip the calculator stands at the graphics' upper right.
    const QWidget* graphics = calculatorPanel_->parentWidget();
    // The size is settled first because the position depends on it: in graphics 800 wide, a panel
    // of 200 stands at x = 800 - 200 - 10 = 590 and y = 10.
    calculatorPanel_->adjustSize();
    calculatorPanel_->move(graphics->width() - calculatorPanel_->width() - kCalculatorMargin, kCalculatorMargin);
    calculatorPanel_->show();
    calculatorPanel_->raise();
}

// Being visible is not enough, since the strip may lie behind the read-outs. Qt's raise() moves a
// widget to the end of its parent's children, so the later index is the one in front: calculator 5
// against read-outs 3 means shown. Read-outs under another parent give -1, and the calculator then
// counts as in front.
bool EditorTools::CalculatorShown() const {
    if (!calcForm_) return calculatorPanel_->isVisible();
    if (!calcForm_->isVisible()) return false;
    // In front of the read-outs when it comes after them among its siblings.
    const QObjectList& siblings = calcForm_->parentWidget()->children();
    QWidget* readouts = p_.Window.SwitchPanel();
    return readouts == nullptr || !readouts->isVisible() ||
           siblings.indexOf(calcForm_.data()) > siblings.indexOf(readouts);
}

void EditorTools::ShowAbout() { about_->ShowCentred(); }

QAction* EditorTools::InfoItem() const { return p_.Window.MenuItem(QStringLiteral("Info2")); }

// Whole rows by the height of the letter's own box: a viewport of 400 over a letter of 13 gives
// 30. A font that measures zero gives 0 instead of a division by zero.
int EditorTools::EditorRows() const {
    const EditorWidget& editor = *p_.Window.Editor();
    const int letter = QFontMetrics(editor.font()).boundingRect(QStringLiteral("A")).height();
    return letter > 0 ? editor.viewport()->height() / letter : 0;
}

void EditorTools::UpdateSyntaxButton() { syntaxButton_->setEnabled(p_.Machine.Syntax.SyntaxButtonEnabled); }

// Starts from the top of the program and then takes the same path as the user does, with the
// number in the line box and the LINE NO command run on it.
void EditorTools::ShowProgramLine(int line) {
    p_.CurrentLine = 1;
    caret_->SetCaretPosition(0);
    navigationState_.LineNoEdit = std::to_string(line);
    navigation_->LineNoButtonClick();
    RefreshBoxes();
}

void EditorTools::RefreshBoxes() {
    // Text that is already right is left alone, because setText would move the caret of a box the
    // user is typing in.
    if (lineNoEdit_->text() != platform::ToQt(navigationState_.LineNoEdit))
        lineNoEdit_->setText(platform::ToQt(navigationState_.LineNoEdit));
    if (findEdit_->text() != platform::ToQt(navigationState_.FindEdit))
        findEdit_->setText(platform::ToQt(navigationState_.FindEdit));
}

// Changes the number in the box only; neither the caret nor the current line moves.
void EditorTools::ShowLineNumber(int line) {
    navigationState_.LineNoEdit = std::to_string(line);
    RefreshBoxes();
}

// A lesson's switches come whole from their hook, and LevelGroup is asked only when that hook is
// not set. PunchAndNibble follows the control type in both cases and overwrites what the lesson
// gave.
EditorKeySwitches EditorTools::KeySwitches() const {
    EditorKeySwitches switches = LessonKeySwitches ? LessonKeySwitches() : EditorKeySwitches{};
    if (!LessonKeySwitches && LevelGroup) switches.LevelGroup = LevelGroup();
    switches.PunchAndNibble = p_.Control.Is(shared::ControlType::CNCGravik);
    return switches;
}

// Returning true keeps the event from the editor; returning false lets the editor handle it in its
// own way.
bool EditorTools::eventFilter(QObject* watched, QEvent* event) {
    EditorWidget* editor = p_.Window.Editor();
    if (watched == editor && event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const std::optional<char> typed = KeyCharacter(key);
        // Keys that make no character, such as the arrows, reach the editor unfiltered.
        if (!typed) return false;
        // Navigation answers in one of three ways: nothing, and the key is swallowed; the same
        // character, and the editor types it itself; another character, which is inserted here in
        // its place. If "g" came back as "G", only the "G" would be written. The boxes are
        // refreshed before any of these returns, as the key may have changed their state.
        const std::optional<char> taken = navigation_->CncEDit1KeyPress(*typed, KeySwitches());
        RefreshBoxes();
        if (!taken) return true;
        if (*taken == *typed) return false;
        editor->insertPlainText(platform::ToQt(std::string(1, *taken)));
        return true;
    }
    if (watched == editor->viewport() && event->type() == QEvent::MouseButtonPress) {
        // The press moves the caret first; its line is read afterwards.
        QTimer::singleShot(0, this, [this] {
            navigation_->CncEDit1MouseDown();
            RefreshBoxes();
        });
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace trunovo::app
