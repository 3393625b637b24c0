#pragma once
// The lesson editor "TPrintLesson": a stay-on-top window in which students
// read a lesson's notes and a supervisor writes them (formatted text) and
// the lesson's script. A formatting tool bar and a ruler stand over the
// notes editor; on the right the authoring panel holds the script pane
// (which shows and edits LessonState::Script itself), the colour grid, the
// command list and the buttons that store and fill lessons.
//
// The window keeps no lesson state of its own: the notes file name, the
// command list and the edits' texts are LessonEditorState, the caption is
// the lesson bar's EditorCaption. The lesson engine's operations are
// handed on through the On... hooks.
#include <QPointer>
#include <QPrinter>
#include <QTextFormat>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "lessons/lesson_bar.h"
#include "lessons/lesson_editor.h"
#include "lessons/lesson_state.h"
#include "platform/message_boxes.h"
#include "services/programs/program_files.h"
#include "shared/messages/message_table.h"
#include "shared/settings/configuration.h"

class QAction;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTextEdit;
class QToolButton;

namespace trunovo::lessons {

// The help page of the lesson editor.
inline constexpr int kLessonEditorHelpContext = 10049;

class ColourGrid;
class LessonRuler;
class NotesEditorDocument;

struct PrintLessonParts {
    LessonState& Lesson;
    LessonBarState& Bar;
    LessonEditorState& Editor;
    // The window's place now, which the configuration file keeps, and the
    // supervisor's place it takes when shown for authoring.
    shared::ConfigurationState& Config;
    const std::string& ApplicationTitle;
    // The folder of the program itself, where the file dialogs start.
    const std::string& ProgramFolder;
    services::FileDialogs& Dialogs;
    platform::MessageBoxes& Boxes;
    const shared::MessageTable& Messages;
};

class TPrintLesson final : public QWidget {
public:
    TPrintLesson(const PrintLessonParts& parts, QWidget* parent);
    ~TPrintLesson() override;

    // --- the lesson engine and the program, set by the program ---
    std::function<void()> OnStoreLesson;
    std::function<void()> OnDeleteLesson;
    std::function<void()> OnStorePage;
    std::function<void()> OnDeletePage;
    std::function<void()> OnAddMessage;
    // TLorvaneForm.FormShow: the command list, the authoring panel and the
    // first lesson.
    std::function<void()> OnLessonFormShow;
    std::function<void()> OnFormClose;
    std::function<void(int)> OnHelp;
    // The print dialog on the printer; false when it was cancelled. The
    // program's own runs QPrintDialog.
    std::function<bool(QPrinter&)> RunPrintDialog;
    // The start parameter naming a notes file to open when shown.
    std::string StartFile;

    // --- the commands ---
    void FileNew();
    void FileOpen();
    void FileSave();
    void FileSaveAs();
    void FilePrint();
    void EditUndo();
    void EditCut();
    void EditCopy();
    void EditPaste();
    void SelectFont();
    // A file dropped on the window.
    void OpenDroppedFile(const std::string& path);
    void BoldButtonClick();
    void ItalicButtonClick();
    void UnderlineButtonClick();
    void FontNameChange();
    void FontSizeChange();
    // Tag 0 left, 1 right, 2 centre.
    void AlignButtonClick(int tag);
    void BulletsButtonClick();
    void ChangeColorClick();
    void AddCommandClick();
    void ClearPageClick();
    // Text put at the script pane's caret (Add Message, Add Command).
    void InsertIntoScript(const std::string& text);

    // Shows the window for reading or for authoring (the supervisor's
    // layout and place); FormShow runs as it is shown.
    void ShowEditor(bool supervisorLayout);
    // The records shown again: the caption, the script, the notes after a
    // lesson was loaded, the command list and the authoring panel.
    void ShowRecords();
    // The lesson record's notes (rich text) into the notes editor; the
    // notes editor as RTF into the record.
    void LoadNotesFromRecord();
    void StoreNotesInRecord();
    // Brings the tool bar and ruler in line with the selection.
    void SelectionChange();

    // --- what tests and the program look at ---
    QTextEdit* Notes() const { return editor_; }
    QTextEdit* Script() const { return script_; }
    LessonRuler* Ruler() const { return ruler_; }
    QPrinter& Printer();
    NotesFileParts FileParts();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void BuildActions();
    void BuildToolBar(QWidget* bar);
    void BuildWritePanel();
    void FormShow();
    void LayOutSupervisor();
    void KeepPlace();
    void ShowCaption();
    // The editor whose attributes the character commands change: the
    // focused one of the two, its selection or (without one) its
    // defaults.
    QTextEdit* AttributeEditor() const;
    void ApplyCharacterFormat(const QTextCharFormat& change, const QFont& fontChange, bool fontOnly);
    void MergeNotesParagraph(const std::function<void(QTextBlockFormat&)>& change);
    void ScriptChanged();
    void UpdateActions();

    PrintLessonParts p_;
    std::unique_ptr<NotesEditorDocument> notesDocument_;
    std::unique_ptr<QPrinter> printer_;
    QTextEdit* editor_ = nullptr;
    QTextEdit* script_ = nullptr;
    QWidget* toolBar_ = nullptr;
    LessonRuler* ruler_ = nullptr;
    QWidget* writePanel_ = nullptr;
    QWidget* panel3_ = nullptr;
    ColourGrid* colours_ = nullptr;
    QComboBox* fontName_ = nullptr;
    QSpinBox* fontSize_ = nullptr;
    QToolButton* bold_ = nullptr;
    QToolButton* italic_ = nullptr;
    QToolButton* underline_ = nullptr;
    QToolButton* align_[3] = {};
    QToolButton* bullets_ = nullptr;
    QComboBox* commandList_ = nullptr;
    QLineEdit* secs_ = nullptr;
    QLineEdit* message_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* cut_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* paste_ = nullptr;
    // The pane that last had the focus of the two (the tool bar takes it
    // while clicked).
    QPointer<QTextEdit> focused_;
    bool showingScript_ = false;
    bool supervisorLayout_ = false;
};

}  // namespace trunovo::lessons
