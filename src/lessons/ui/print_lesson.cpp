/*
 * Runs the lesson editor's window, with the notes pane on the left, the script pane and authoring
 * buttons on the right, and the tool bar and ruler above. The records behind p_ hold the lesson:
 * the script is copied there at each change, the notes only when StoreNotesInRecord is called.
 * Moving the caret or the focus leads to SelectionChange, which sets the tool bar and ruler from
 * the text at the caret. The formatting controls work the other way, from button to text, and do
 * nothing while p_.Editor.Updating is set. File commands reach the notes through
 * NotesEditorDocument.
 */
#include "lessons/ui/print_lesson.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextList>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

#include "lessons/ui/colour_grid.h"
#include "lessons/ui/lesson_ruler.h"
#include "lessons/ui/named_controls.h"
#include "platform/paths.h"
#include "platform/richtext/rich_text.h"
#include "platform/text_file.h"
#include "platform/ui/printing.h"

namespace trunovo::lessons {

namespace {

// The notes' text stands 6 pixels in from the editor's left and right.
constexpr int kNotesTextMargin = 6;
// The script pane stands 10 pixels below the colour grid.
constexpr int kScriptBelowGrid = 10;
// The height of Panel3. Its lowest row of buttons starts at 98 and is 24 high, so it ends at 122
// and fits.
constexpr int kButtonAreaHeight = 128;
constexpr double kPrintMarginMm = 15.0;
// Bounds both the size box and the value SelectionChange puts in it.
constexpr int kMaxFontSize = 500;

// The records keep one Latin-1 byte for each character; Latin1 turns them back. A character
// outside Latin-1 does not survive the trip.
std::string Bytes(const QString& text) { return text.toLatin1().toStdString(); }

// Set as a text is loaded or emptied: neither a change of the notes nor a
// step to undo.
void NotesMargins(QTextDocument& document) {
    const bool modified = document.isModified();
    const bool undo = document.isUndoRedoEnabled();
    // Turning undo off also empties the undo stack, so this function belongs only where the whole
    // text has just been replaced. Called during editing, it would lose the user's steps.
    document.setUndoRedoEnabled(false);
    document.setDocumentMargin(0);
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setLeftMargin(kNotesTextMargin);
    frame.setRightMargin(kNotesTextMargin);
    frame.setTopMargin(2);
    document.rootFrame()->setFrameFormat(frame);
    document.setUndoRedoEnabled(undo);
    // Restored last, because the format changes above mark the document as modified.
    document.setModified(modified);
}

// The font a pane's text at its caret or selection shows: the format's own
// settings over the pane's defaults.
QFont ShownFont(const QTextEdit& pane) {
    // Only what the format sets itself wins over the default. Text marked just bold, in a pane
    // whose default is 10 points, gives the default family in bold at 10 points.
    return pane.currentCharFormat().font().resolve(pane.document()->defaultFont());
}

QToolButton* ToolButton(QWidget* parent, QHBoxLayout* row, const char* name, const QString& text, bool checkable) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setCheckable(checkable);
    // The panes keep the focus, so the button acts on the pane last typed in.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    row->addWidget(button);
    return button;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    // A click must not take the focus from the pane, whose selection Change Text Color is to act
    // on.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

// The notes editor as the file commands see it.
class NotesEditorDocument final : public NotesDocument {
public:
    explicit NotesEditorDocument(QTextEdit& editor) : editor_(editor) {}
    bool Modified() const override { return editor_.document()->isModified(); }
    void SetModified(bool modified) override { editor_.document()->setModified(modified); }
    void Clear() override {
        // Clearing makes a new root frame without the margins, so they are set again.
        editor_.clear();
        NotesMargins(*editor_.document());
    }
    bool Load(const std::string& path) override {
        // The file is read before the pane is touched, so a file that cannot be read returns false
        // and leaves the present notes in place.
        const auto bytes = platform::ReadTextBytes(path);
        if (!bytes) return false;
        platform::ReadNotes(*bytes, *editor_.document());
        NotesMargins(*editor_.document());
        return true;
    }
    std::string RichText() const override { return platform::WriteRtf(*editor_.document()); }
    void SetReadOnly(bool readOnly) override { editor_.setReadOnly(readOnly); }
    void TakeFocus() override { editor_.setFocus(); }

private:
    QTextEdit& editor_;
};

// The order counts: Build makes the notes pane, NotesEditorDocument then takes a reference to it,
// and only after that may FileParts be called, since it dereferences notesDocument_.
TPrintLesson::TPrintLesson(const PrintLessonParts& parts, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), p_(parts) {
    setObjectName(QStringLiteral("TPrintLesson"));
    setAcceptDrops(true);
    Build();
    notesDocument_ = std::make_unique<NotesEditorDocument>(*editor_);
    // Start-up: "Untitled", the screen's fonts, the ruler, the tool bar in
    // line, and the default font for the text to come.
    NotesFileParts files = FileParts();
    ShowNotesCaption(files);
    ShowCaption();
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    fontName_->addItems(families);
    const QFont start(QString::fromLatin1(platform::kDefaultNotesFont), static_cast<int>(platform::kDefaultNotesPointSize));
    editor_->document()->setDefaultFont(start);
    NotesMargins(*editor_->document());
    resize(640, 480);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] {
        if (OnHelp) OnHelp(kLessonEditorHelpContext);
    });
    SelectionChange();
}

TPrintLesson::~TPrintLesson() = default;

// Gathers what the file commands work on, afresh for each command. The values are given by
// position, so they must follow the order of the fields in NotesFileParts.
NotesFileParts TPrintLesson::FileParts() {
    return {p_.Editor, p_.Bar.EditorCaption, p_.ApplicationTitle, p_.ProgramFolder, *notesDocument_,
            p_.Dialogs, p_.Boxes,           p_.Messages};
}

// Both panes must exist before the signals are connected at the end, and the actions before the
// menus and the tool bar, which look them up by name.
void TPrintLesson::Build() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* menus = new QMenuBar(this);
    menus->setObjectName(QStringLiteral("MainMenu"));
    column->setMenuBar(menus);
    BuildActions();
    QMenu* file = menus->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    for (const char* name : {"FileNewCmd", "FileOpenCmd", "FileSaveCmd", "FileSaveAsCmd", "FilePrintCmd", "FileExitCmd"})
        file->addAction(findChild<QAction*>(QString::fromLatin1(name)));
    QMenu* edit = menus->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("Edit1"));
    for (const char* name : {"EditUndoCmd", "EditCutCmd", "EditCopyCmd", "EditPasteCmd", "EditFontCmd"})
        edit->addAction(findChild<QAction*>(QString::fromLatin1(name)));

    toolBar_ = new QWidget(this);
    toolBar_->setObjectName(QStringLiteral("StandardToolBar"));
    BuildToolBar(toolBar_);
    column->addWidget(toolBar_);
    ruler_ = new LessonRuler(p_.Editor, this);
    column->addWidget(ruler_);

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("ClientArea"));
    column->addWidget(body, 1);
    // The panes in the client area have no layout of their own. The filter sees the area's resizes
    // and has LayOutSupervisor place them by hand.
    body->installEventFilter(this);
    editor_ = new QTextEdit(body);
    editor_->setObjectName(QStringLiteral("Editor"));
    editor_->setAcceptRichText(true);
    editor_->installEventFilter(this);
    writePanel_ = new QWidget(body);
    writePanel_->setObjectName(QStringLiteral("WritePanel"));
    BuildWritePanel();

    connect(editor_, &QTextEdit::cursorPositionChanged, this, [this] { SelectionChange(); });
    connect(editor_, &QTextEdit::selectionChanged, this, [this] { UpdateActions(); });
    connect(script_, &QTextEdit::cursorPositionChanged, this, [this] { SelectionChange(); });
    connect(script_, &QTextEdit::selectionChanged, this, [this] { UpdateActions(); });
    connect(script_, &QTextEdit::textChanged, this, [this] { ScriptChanged(); });
    connect(editor_, &QTextEdit::undoAvailable, this, [this] { UpdateActions(); });
    // The right marker's place depends on the ruler's width, so a new width means placing the
    // markers again.
    ruler_->OnResized = [this] { SelectionChange(); };
    // Turns marker places back into indents. The left indent counts from the first line's indent,
    // so moving the first marker sets in.First and then works out in.Left again from where the
    // left marker stands. Moving the left marker changes in.Left alone. SelectionChange then puts
    // the markers where the stored indents say.
    ruler_->OnReleased = [this](RulerMarker marker, int offset) {
        const int width = ruler_->ClientWidth();
        MergeNotesParagraph([&](QTextBlockFormat& format) {
            platform::ParagraphIndents in = platform::IndentsOf(format);
            if (marker == RulerMarker::Right) {
                in.Right = RightIndentAt(ruler_->MarkerLeft(RulerMarker::Right), offset, width);
            } else {
                if (marker == RulerMarker::First) in.First = FirstIndentAt(ruler_->MarkerLeft(RulerMarker::First), offset);
                in.Left = LeftIndentAt(ruler_->MarkerLeft(RulerMarker::Left), offset, static_cast<int>(in.First));
            }
            platform::SetIndents(format, in);
        });
        SelectionChange();
    };
}

void TPrintLesson::BuildActions() {
    struct Item {
        const char* name;
        const char* caption;
        QKeySequence keys;
        void (TPrintLesson::*handler)();
    };
    const Item items[] = {
        {"FileNewCmd", "&New", QKeySequence(Qt::CTRL | Qt::Key_N), &TPrintLesson::FileNew},
        {"FileOpenCmd", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O), &TPrintLesson::FileOpen},
        {"FileSaveCmd", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), &TPrintLesson::FileSave},
        {"FilePrintCmd", "&Print", QKeySequence(Qt::CTRL | Qt::Key_P), &TPrintLesson::FilePrint},
        {"FileExitCmd", "E&xit", QKeySequence(Qt::ALT | Qt::Key_X), nullptr},
        {"FileSaveAsCmd", "Save &As...", QKeySequence(), &TPrintLesson::FileSaveAs},
        {"EditUndoCmd", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), &TPrintLesson::EditUndo},
        {"EditCutCmd", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X), &TPrintLesson::EditCut},
        {"EditCopyCmd", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), &TPrintLesson::EditCopy},
        {"EditPasteCmd", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), &TPrintLesson::EditPaste},
        {"EditFontCmd", "&Font...", QKeySequence(), &TPrintLesson::SelectFont},
    };
    // The object names are the link to the rest of the window: the menus, the tool bar and the
    // four pointers below find the actions by them.
    for (const Item& item : items) {
        auto* action = new QAction(QString::fromLatin1(item.caption), this);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(item.keys);
        // The panes handle their own cut, copy, paste and undo keys.
        action->setShortcutContext(Qt::WindowShortcut);
        // A shortcut works only while its action belongs to a widget. Adding it to the window
        // itself keeps the keys independent of the menus.
        addAction(action);
        // An item with a null handler, as FileExitCmd has, gets no connection here.
        if (item.handler) connect(action, &QAction::triggered, this, [this, h = item.handler] { (this->*h)(); });
    }
    undo_ = findChild<QAction*>(QStringLiteral("EditUndoCmd"));
    cut_ = findChild<QAction*>(QStringLiteral("EditCutCmd"));
    copy_ = findChild<QAction*>(QStringLiteral("EditCopyCmd"));
    paste_ = findChild<QAction*>(QStringLiteral("EditPasteCmd"));
}

void TPrintLesson::BuildToolBar(QWidget* bar) {
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    const std::pair<const char*, const char*> commands[] = {{"PrintButton", "FilePrintCmd"},
                                                            {"CutButton", "EditCutCmd"},
                                                            {"CopyButton", "EditCopyCmd"},
                                                            {"PasteButton", "EditPasteCmd"},
                                                            {"UndoButton", "EditUndoCmd"}};
    for (const auto& [name, action] : commands) {
        QToolButton* button = ToolButton(bar, row, name, QString(), false);
        // The button takes its text and enabled state from the action, which is why it is made
        // with an empty text. UpdateActions therefore greys the menu item and the button together.
        button->setDefaultAction(findChild<QAction*>(QString::fromLatin1(action)));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    fontName_ = new QComboBox(bar);
    fontName_->setObjectName(QStringLiteral("FontName"));
    fontName_->setMinimumWidth(150);
    row->addWidget(fontName_);
    fontSize_ = new QSpinBox(bar);
    fontSize_->setObjectName(QStringLiteral("FontSize"));
    fontSize_->setRange(1, kMaxFontSize);
    row->addWidget(fontSize_);
    bold_ = ToolButton(bar, row, "BoldButton", QStringLiteral("B"), true);
    italic_ = ToolButton(bar, row, "ItalicButton", QStringLiteral("I"), true);
    underline_ = ToolButton(bar, row, "UnderlineButton", QStringLiteral("U"), true);
    // One font serves the three buttons in turn. Each style is switched off before the next is
    // switched on, so a button shows only its own.
    QFont font = bold_->font();
    font.setBold(true);
    bold_->setFont(font);
    font.setBold(false);
    font.setItalic(true);
    italic_->setFont(font);
    font.setItalic(false);
    font.setUnderline(true);
    underline_->setFont(font);
    // The group is exclusive, so checking one button releases the others; SelectionChange relies
    // on this.
    auto* group = new QButtonGroup(bar);
    // The number is the alignment's tag: 0 left, 1 right, 2 centre. It indexes align_ and is what
    // AlignButtonClick takes, while the buttons stand in the order left, centre, right.
    const std::tuple<const char*, const char*, int> aligns[] = {
        {"LeftAlign", "Left", 0}, {"CenterAlign", "Centre", 2}, {"RightAlign", "Right", 1}};
    for (const auto& [name, text, value] : aligns) {
        const int tag = value;
        QToolButton* button = ToolButton(bar, row, name, QString::fromLatin1(text), true);
        button->setProperty("tag", tag);
        group->addButton(button);
        align_[tag] = button;
        connect(button, &QToolButton::clicked, this, [this, tag] { AlignButtonClick(tag); });
    }
    bullets_ = ToolButton(bar, row, "BulletsButton", QString(QChar(0x2022)), true);
    row->addStretch(1);
    connect(bold_, &QToolButton::clicked, this, [this] { BoldButtonClick(); });
    connect(italic_, &QToolButton::clicked, this, [this] { ItalicButtonClick(); });
    connect(underline_, &QToolButton::clicked, this, [this] { UnderlineButtonClick(); });
    connect(bullets_, &QToolButton::clicked, this, [this] { BulletsButtonClick(); });
    // Unlike clicked, these two signals also come when code changes the value. Without the
    // Updating flag, moving the caret would write the shown font back into the text.
    connect(fontName_, &QComboBox::currentTextChanged, this, [this] { FontNameChange(); });
    connect(fontSize_, &QSpinBox::valueChanged, this, [this] { FontSizeChange(); });
}

void TPrintLesson::BuildWritePanel() {
    QWidget* panel = writePanel_;
    Button(panel, "StoreLesson", "Store Lesson")->setGeometry(4, 4, 110, 24);
    Button(panel, "DeleteLesson", "Delete Lesson")->setGeometry(118, 4, 110, 24);
    colours_ = new ColourGrid(panel);
    // LayOutSupervisor measures the script pane's top from this place, so moving the grid moves
    // the script pane too.
    colours_->setGeometry(4, 32, 96, 64);
    QPushButton* change = Button(panel, "ChangeColor", "Change Text Color");
    change->setToolTip(QStringLiteral("Change Text Color"));
    change->setGeometry(108, 52, 140, 24);
    script_ = new QTextEdit(panel);
    script_->setObjectName(QStringLiteral("CncEDit1"));
    script_->setLineWrapMode(QTextEdit::NoWrap);
    script_->setStyleSheet(QStringLiteral("QTextEdit#CncEDit1 { background: aqua; }"));
    script_->document()->setDefaultFont(QFont(QStringLiteral("Verdana"), 10));
    script_->installEventFilter(this);

    panel3_ = new QWidget(panel);
    panel3_->setObjectName(QStringLiteral("Panel3"));
    auto* list = new QComboBox(panel3_);
    commandList_ = list;
    list->setObjectName(QStringLiteral("CommandList"));
    list->setEditable(true);
    list->setGeometry(4, 4, 220, 24);
    Button(panel3_, "AddCommand", "Add Command")->setGeometry(228, 4, 110, 24);
    auto* secsLabel = new QLabel(QStringLiteral("Secs"), panel3_);
    secsLabel->setObjectName(QStringLiteral("SecsLabel"));
    secsLabel->setGeometry(4, 36, 70, 24);
    // The field takes the record's text as it is made, before its signal is connected below, so
    // this first filling is not written back.
    secs_ = new QLineEdit(QString::fromLatin1(p_.Editor.SecsEdit.c_str()), panel3_);
    secs_->setObjectName(QStringLiteral("SecsEdit"));
    secs_->setGeometry(78, 36, 40, 24);
    message_ = new QLineEdit(QString::fromLatin1(p_.Editor.MessageEdit.c_str()), panel3_);
    message_->setObjectName(QStringLiteral("MessageEdit"));
    message_->setGeometry(4, 66, 220, 24);
    Button(panel3_, "AddMessage", "Add Message")->setGeometry(228, 66, 110, 24);
    Button(panel3_, "StorePage", "Store Page")->setGeometry(4, 98, 100, 24);
    Button(panel3_, "DeletePage", "Delete Page")->setGeometry(108, 98, 100, 24);
    Button(panel3_, "ClearPage", "Clear Page")->setGeometry(212, 98, 100, 24);

    connect(secs_, &QLineEdit::textChanged, this, [this](const QString& t) { p_.Editor.SecsEdit = Bytes(t); });
    connect(message_, &QLineEdit::textChanged, this, [this](const QString& t) { p_.Editor.MessageEdit = Bytes(t); });
    // Picked and typed text both arrive here, and AddCommandClick later inserts what the record
    // then holds.
    connect(list, &QComboBox::currentTextChanged, this, [this](const QString& t) { p_.Editor.CommandText = Bytes(t); });
    // The callbacks are tested at the click, not now, so they may be set after the window is
    // built.
    const std::pair<const char*, std::function<void()>> buttons[] = {
        {"StoreLesson", [this] { if (OnStoreLesson) OnStoreLesson(); }},
        {"DeleteLesson", [this] { if (OnDeleteLesson) OnDeleteLesson(); }},
        {"ChangeColor", [this] { ChangeColorClick(); }},
        {"AddCommand", [this] { AddCommandClick(); }},
        {"AddMessage", [this] { if (OnAddMessage) OnAddMessage(); }},
        {"StorePage", [this] { if (OnStorePage) OnStorePage(); }},
        {"DeletePage", [this] { if (OnDeletePage) OnDeletePage(); }},
        {"ClearPage", [this] { ClearPageClick(); }},
    };
    // The search covers the whole window, so each of these names must be used only once in it.
    for (const auto& [name, handler] : buttons)
        connect(findChild<QPushButton*>(QString::fromLatin1(name)), &QPushButton::clicked, this, handler);
}

// --- the notes file commands ---

void TPrintLesson::FileNew() {
    NotesFileParts parts = FileParts();
    // The namespace is needed: inside the class, the bare name would mean this method itself.
    lessons::FileNew(parts);
    ShowCaption();
}

void TPrintLesson::FileOpen() {
    NotesFileParts parts = FileParts();
    lessons::FileOpen(parts);
    ShowCaption();
    // The caret now stands in other text, so the tool bar and ruler are read again.
    SelectionChange();
}

void TPrintLesson::FileSave() {
    NotesFileParts parts = FileParts();
    lessons::FileSave(parts);
    ShowCaption();
}

void TPrintLesson::FileSaveAs() {
    NotesFileParts parts = FileParts();
    lessons::FileSaveAs(parts);
    ShowCaption();
}

// Serves both a dropped file and the StartFile of FormShow. If CheckNotesSaved answers false, the
// file is not opened and the present notes stay.
void TPrintLesson::OpenDroppedFile(const std::string& path) {
    NotesFileParts parts = FileParts();
    if (CheckNotesSaved(parts)) OpenNotesFile(parts, path);
    ShowCaption();
    SelectionChange();
}

// Made at the first print and then kept, so the next print dialog starts from the same printer
// object and its settings.
QPrinter& TPrintLesson::Printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void TPrintLesson::FilePrint() {
    QPrinter& printer = Printer();
    // RunPrintDialog, where set, stands in for the standard dialog and must say whether printing
    // was confirmed. Otherwise the method ends before the document is touched.
    const bool chosen = RunPrintDialog ? RunPrintDialog(printer) : QPrintDialog(&printer, this).exec() == QDialog::Accepted;
    if (!chosen) return;
    // The margins from the printer the dialog chose.
    const QRect area = platform::MarginRect(platform::PageOf(printer), kPrintMarginMm);
    printer.setDocName(Latin1(p_.Editor.FileName));
    platform::PrintDocument(printer, *editor_->document(), area);
}

// --- the edit commands ---

void TPrintLesson::EditUndo() { editor_->undo(); }

// Cut, copy and paste go to the pane that has the focus at this moment, not to the one last used.
// With the focus elsewhere they do nothing.
void TPrintLesson::EditCut() {
    if (script_->hasFocus()) script_->cut();
    else if (editor_->hasFocus()) editor_->cut();
}

void TPrintLesson::EditCopy() {
    if (script_->hasFocus()) script_->copy();
    else if (editor_->hasFocus()) editor_->copy();
}

void TPrintLesson::EditPaste() {
    if (script_->hasFocus()) script_->paste();
    else if (editor_->hasFocus()) editor_->paste();
}

void TPrintLesson::UpdateActions() {
    QTextEdit* pane = script_->hasFocus() ? script_ : editor_->hasFocus() ? editor_ : nullptr;
    // With the focus outside both panes the actions keep the state they had.
    if (!pane) return;
    const bool selected = pane->textCursor().hasSelection();
    cut_->setEnabled(selected);
    copy_->setEnabled(selected);
    undo_->setEnabled(pane->document()->isUndoAvailable());
    paste_->setEnabled(pane->canPaste());
}

// --- formatting ---

QTextEdit* TPrintLesson::AttributeEditor() const {
    if (script_->hasFocus()) return script_;
    if (editor_->hasFocus()) return editor_;
    // The focus may be in the font list or the size box, where a value is being typed. The change
    // is then meant for the pane focused last, which eventFilter remembers, or for the notes if
    // neither pane has had the focus yet.
    return focused_ ? focused_.data() : editor_;
}

// Applies one change either to the selection or, without one, to the pane's defaults. change says
// which properties are meant; fontChange carries the same values as a QFont, the form the default
// font needs.
void TPrintLesson::ApplyCharacterFormat(const QTextCharFormat& change, const QFont& fontChange, bool fontOnly) {
    QTextEdit* pane = AttributeEditor();
    if (pane->textCursor().hasSelection()) {
        pane->mergeCurrentCharFormat(change);
        return;
    }
    // No selection: the pane's default attributes, and the text typed next.
    QFont defaults = pane->document()->defaultFont();
    // Only the properties present in change are copied. Pressing Bold thus leaves the default
    // family and size alone, although fontChange has values for them too.
    if (change.hasProperty(QTextFormat::FontWeight)) defaults.setBold(fontChange.bold());
    if (change.hasProperty(QTextFormat::FontItalic)) defaults.setItalic(fontChange.italic());
    if (change.hasProperty(QTextFormat::FontUnderline)) defaults.setUnderline(fontChange.underline());
    if (change.hasProperty(QTextFormat::FontFamilies)) defaults.setFamilies(fontChange.families());
    if (change.hasProperty(QTextFormat::FontPointSize)) defaults.setPointSizeF(fontChange.pointSizeF());
    // Text that does not set a property itself follows the default font, so existing text of that
    // kind changes as well.
    pane->document()->setDefaultFont(defaults);
    // A QFont has no colour, so the pane's default text colour is kept in its palette.
    if (change.hasProperty(QTextFormat::ForegroundBrush) && !fontOnly) {
        QPalette colours = pane->palette();
        colours.setColor(QPalette::Text, change.foreground().color());
        pane->setPalette(colours);
    }
    pane->mergeCurrentCharFormat(change);
}

void TPrintLesson::BoldButtonClick() {
    if (p_.Editor.Updating) return;
    QTextCharFormat change;
    // The button has already switched over when clicked arrives, so its state is the one wanted.
    change.setFontWeight(bold_->isChecked() ? QFont::Bold : QFont::Normal);
    QFont font;
    font.setBold(bold_->isChecked());
    ApplyCharacterFormat(change, font, true);
}

void TPrintLesson::ItalicButtonClick() {
    if (p_.Editor.Updating) return;
    QTextCharFormat change;
    change.setFontItalic(italic_->isChecked());
    QFont font;
    font.setItalic(italic_->isChecked());
    ApplyCharacterFormat(change, font, true);
}

void TPrintLesson::UnderlineButtonClick() {
    if (p_.Editor.Updating) return;
    QTextCharFormat change;
    change.setFontUnderline(underline_->isChecked());
    QFont font;
    font.setUnderline(underline_->isChecked());
    ApplyCharacterFormat(change, font, true);
}

void TPrintLesson::FontNameChange() {
    // The list's text is empty when nothing is chosen, and an empty family must not reach the
    // text.
    if (p_.Editor.Updating || fontName_->currentText().isEmpty()) return;
    QTextCharFormat change;
    change.setFontFamilies({fontName_->currentText()});
    QFont font;
    font.setFamilies({fontName_->currentText()});
    ApplyCharacterFormat(change, font, true);
}

void TPrintLesson::FontSizeChange() {
    if (p_.Editor.Updating) return;
    QTextCharFormat change;
    change.setFontPointSize(fontSize_->value());
    QFont font;
    font.setPointSize(fontSize_->value());
    ApplyCharacterFormat(change, font, true);
}

void TPrintLesson::ChangeColorClick() {
    // There is no test of Updating here, since SelectionChange does not touch the colour grid.
    QTextCharFormat change;
    change.setForeground(colours_->ForegroundColour());
    ApplyCharacterFormat(change, QFont(), false);
}

void TPrintLesson::SelectFont() {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, ShownFont(*editor_), this);
    if (ok) {
        QTextCharFormat change;
        // A font may name only a single family and leave the list empty; that one name then makes
        // the list.
        change.setFontFamilies(chosen.families().isEmpty() ? QStringList{chosen.family()} : chosen.families());
        change.setFontPointSize(chosen.pointSizeF());
        change.setFontWeight(chosen.weight());
        change.setFontItalic(chosen.italic());
        change.setFontUnderline(chosen.underline());
        ApplyCharacterFormat(change, chosen, true);
    }
    SelectionChange();
    editor_->setFocus();
}

// Changes a copy of the format at the caret and sets it on the paragraphs the selection touches,
// or on the caret's own. It works on the notes pane whichever pane has the focus.
void TPrintLesson::MergeNotesParagraph(const std::function<void(QTextBlockFormat&)>& change) {
    QTextCursor cursor = editor_->textCursor();
    QTextBlockFormat format = cursor.blockFormat();
    change(format);
    cursor.setBlockFormat(format);
    editor_->setTextCursor(cursor);
}

void TPrintLesson::AlignButtonClick(int tag) {
    if (p_.Editor.Updating) return;
    const Qt::Alignment align = tag == 1 ? Qt::AlignRight : tag == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    MergeNotesParagraph([align](QTextBlockFormat& format) { format.setAlignment(align); });
}

void TPrintLesson::BulletsButtonClick() {
    if (p_.Editor.Updating) return;
    QTextCursor cursor = editor_->textCursor();
    if (bullets_->isChecked()) {
        // A paragraph that is already in a list stays as it is; a second list would take it out of
        // the first.
        if (cursor.currentList()) return;
        QTextBlockFormat format = cursor.blockFormat();
        // The bullet stands in the paragraph's indent.
        platform::ParagraphIndents in = platform::IndentsOf(format);
        // The bullet needs 18 in front of the text, counting both indents. First 0 and Left 10
        // make 10, so Left becomes 18; with First 5 and Left 0, Left becomes 13. First 20 and Left
        // 0 already suffice and stay.
        if (in.First + in.Left < 18) in.Left = 18 - in.First;
        platform::SetIndents(format, in);
        cursor.setBlockFormat(format);
        QTextListFormat bullets;
        bullets.setStyle(QTextListFormat::ListDisc);
        // The paragraph's own indents make the room, so the list adds none.
        bullets.setIndent(0);
        cursor.createList(bullets);
    } else if (QTextList* list = cursor.currentList()) {
        list->remove(cursor.block());
        QTextBlockFormat format = cursor.blockFormat();
        // An object index of -1 ties the paragraph to no list.
        format.setObjectIndex(-1);
        cursor.setBlockFormat(format);
    }
    SelectionChange();
}

// Sets the tool bar, ruler and edit actions from the paragraph and font at the caret of the pane
// AttributeEditor names. Call it after anything that moves the caret or changes the format there.
void TPrintLesson::SelectionChange() {
    // The window's parts are made one after another, and a signal or event may come before both
    // panes exist.
    if (!editor_ || !script_) return;
    QTextEdit* pane = AttributeEditor();
    // From here to the reset below, the values set on the controls are only shown. The formatting
    // handlers see the flag and return, so the text is not changed by its own display.
    p_.Editor.Updating = true;
    const QTextBlock block = pane->textCursor().block();
    const platform::ParagraphIndents in = platform::IndentsOf(block.blockFormat());
    ruler_->PlaceMarkers(RulerMarkerLefts({in.First, in.Left, in.Right}, ruler_->ClientWidth()));
    const QFont font = ShownFont(*pane);
    bold_->setChecked(font.bold());
    italic_->setChecked(font.italic());
    underline_->setChecked(font.underline());
    bullets_->setChecked(block.textList() != nullptr);
    // Half points are rounded up, so 10.5 shows as 11 and 9.75 as 10. A font sized in pixels
    // reports -1 points, which the clamp turns into 1.
    fontSize_->setValue(std::clamp(static_cast<int>(font.pointSizeF() + 0.5), 1, kMaxFontSize));
    // A font the system lacks shows as the one that stands in for it.
    int at = fontName_->findText(font.family(), Qt::MatchFixedString);
    if (at < 0) at = fontName_->findText(QFontInfo(font).family(), Qt::MatchFixedString);
    // If neither name is in the list, the box keeps the name it showed before.
    if (at >= 0) fontName_->setCurrentIndex(at);
    const Qt::Alignment align = block.blockFormat().alignment();
    // Text that is neither centred nor right-aligned, justified text included, shows as left.
    const int tag = (align & Qt::AlignHCenter) ? 2 : (align & Qt::AlignRight) ? 1 : 0;
    align_[tag]->setChecked(true);
    p_.Editor.Updating = false;
    UpdateActions();
}

// --- the script pane and the authoring buttons ---

void TPrintLesson::ScriptChanged() {
    // ShowRecords is filling the pane from the record, so there is nothing to copy back.
    if (showingScript_) return;
    p_.Lesson.Script = platform::SplitTextLines(Bytes(script_->toPlainText()));
}

// Inserts at the caret in place of any selection. The pane's textChanged signal then brings the
// record up to date through ScriptChanged, so callers need not do it.
void TPrintLesson::InsertIntoScript(const std::string& text) {
    script_->textCursor().insertText(Latin1(text));
}

void TPrintLesson::AddCommandClick() { InsertIntoScript(p_.Editor.CommandText); }

// Clearing the script pane empties the record's script too, by way of ScriptChanged. The record's
// notes stay until StoreNotesInRecord is called.
void TPrintLesson::ClearPageClick() {
    editor_->clear();
    NotesMargins(*editor_->document());
    script_->clear();
}

// Replaces what the notes pane holds without asking, so unsaved notes must be dealt with before
// the call.
void TPrintLesson::LoadNotesFromRecord() {
    platform::ReadNotes(p_.Lesson.Notes, *editor_->document());
    NotesMargins(*editor_->document());
    SelectionChange();
}

// The notes are not copied as they are typed. Whoever needs the current text in the record must
// call this first.
void TPrintLesson::StoreNotesInRecord() { p_.Lesson.Notes = platform::WriteRtf(*editor_->document()); }

void TPrintLesson::ShowCaption() { setWindowTitle(Latin1(p_.Bar.EditorCaption)); }

// Brings the window in line with the records, and may be called at any time: what already agrees
// is left alone.
void TPrintLesson::ShowRecords() {
    ShowCaption();
    const std::string shown = Bytes(script_->toPlainText());
    const std::string wanted = platform::JoinTextLines(p_.Lesson.Script);
    // Setting the text would put the caret at the start and drop the undo steps, so it is done
    // only when the lines differ. Comparing lines rather than raw text keeps a different line
    // ending from counting as a change.
    if (platform::SplitTextLines(shown) != p_.Lesson.Script) {
        showingScript_ = true;
        QString text = Latin1(wanted);
        // The pane separates lines with a bare line feed, and a final one would show as an extra
        // empty line. "A\r\nB\r\n" thus becomes "A\nB".
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
        script_->setPlainText(text);
        showingScript_ = false;
    }
    QComboBox* list = commandList_;
    QStringList items;
    for (const std::string& item : p_.Editor.Commands) items << Latin1(item);
    // The items are compared in number, order and spelling, and the list is refilled only if
    // something differs.
    bool same = list->count() == items.size();
    for (int k = 0; same && k < items.size(); ++k) same = list->itemText(k) == items[k];
    if (!same) {
        list->clear();
        list->addItems(items);
    }
    if (list->currentText() != Latin1(p_.Editor.CommandText)) list->setEditText(Latin1(p_.Editor.CommandText));
    writePanel_->setVisible(p_.Editor.AuthoringShown);
    ruler_->setVisible(p_.Editor.AuthoringShown);
    toolBar_->setVisible(p_.Editor.AuthoringShown);
    // Comes after the visibility is set, because the width of the notes pane depends on whether
    // the write panel is shown.
    LayOutSupervisor();
}

// --- showing, placing and closing ---

void TPrintLesson::ShowEditor(bool supervisorLayout) {
    supervisorLayout_ = supervisorLayout;
    if (supervisorLayout) {
        const shared::WindowPlace& place = p_.Config.LessonSupervisor;
        // A stored place without a positive width and height is passed over, and the window keeps
        // the place and size it has.
        if (place.Width > 0 && place.Height > 0) {
            move(place.Left, place.Top);
            resize(place.Width, place.Height);
        }
    }
    show();
    raise();
    // KeepPlace ignores a hidden window, so the place is recorded once the window is shown.
    KeepPlace();
}

void TPrintLesson::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TPrintLesson::FormShow() {
    editor_->setFocus();
    // A start file that does not exist is skipped without a message.
    if (!StartFile.empty() && platform::FileExists(platform::RealPath(StartFile))) OpenDroppedFile(StartFile);
    // Runs before ShowRecords, so that whatever the callback puts into the records is shown at
    // once.
    if (OnLessonFormShow) OnLessonFormShow();
    ShowRecords();
    LayOutSupervisor();
}

void TPrintLesson::LayOutSupervisor() {
    auto* body = findChild<QWidget*>(QStringLiteral("ClientArea"));
    if (!body) return;
    const int width = body->width(), height = body->height();
    // Asks whether the panel would show if the window did. Plain isVisible would be false while
    // the window itself is still hidden, and the notes would get the full width.
    const bool panel = writePanel_->isVisibleTo(this);
    // The halves are whole pixels, and an odd one goes to the notes: a width of 801 gives the
    // panel 400 and the notes 401.
    const int panelWidth = panel ? width / 2 : 0;
    editor_->setGeometry(0, 0, width - panelWidth, height);
    writePanel_->setGeometry(width - panelWidth, 0, panelWidth, height);
    panel3_->setGeometry(0, height - kButtonAreaHeight, panelWidth, kButtonAreaHeight);
    // The grid's bottom row is 95, being 32 + 64 - 1, so the script pane starts at 95 + 1 + 10 =
    // 106.
    const int top = colours_->geometry().bottom() + 1 + kScriptBelowGrid;
    // The script pane fills the space down to Panel3. In an area 500 high, Panel3 starts at 372
    // and the script gets 266; in one 200 high the difference is 72 - 106, and 0 is used instead.
    script_->setGeometry(0, top, panelWidth, std::max(0, panel3_->y() - top));
}

void TPrintLesson::KeepPlace() {
    // Moves and resizes of a hidden window, such as the starting size set by the constructor, must
    // not replace the place kept in the configuration.
    if (!isVisible()) return;
    // The position includes the window's frame and the size does not, the same measures that move
    // and resize take.
    p_.Config.LessonWindow = {x(), y(), width(), height()};
}

void TPrintLesson::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    KeepPlace();
}

void TPrintLesson::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    KeepPlace();
}

void TPrintLesson::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // The window is still shown while the callback runs; Qt hides it after the close event has
    // been handled.
    if (OnFormClose) OnFormClose();
}

void TPrintLesson::dragEnterEvent(QDragEnterEvent* event) {
    // Anything with URLs is let in here; dropEvent then decides whether the first one is a local
    // file.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TPrintLesson::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first of several dropped files counts. If it is not a local file, the drop is
    // ignored even when a later one is.
    if (urls.isEmpty() || !urls.front().isLocalFile()) return;
    event->acceptProposedAction();
    OpenDroppedFile(platform::PathFromQt(urls.front().toLocalFile()));
}

bool TPrintLesson::eventFilter(QObject* watched, QEvent* event) {
    // The client area is known by its object name, as Build keeps no pointer to it.
    if (watched->objectName() == QLatin1String("ClientArea") && event->type() == QEvent::Resize) {
        LayOutSupervisor();
        ruler_->update();
    } else if ((watched == editor_ || watched == script_) && event->type() == QEvent::FocusIn) {
        // Remembered for AttributeEditor, which needs the pane after the focus has moved on to a
        // tool bar control.
        focused_ = static_cast<QTextEdit*>(watched);
        SelectionChange();
    }
    // The event is only watched and goes on to the widget, so the panes still handle their own
    // focus and resizing.
    return QWidget::eventFilter(watched, event);
}

}  // namespace trunovo::lessons
