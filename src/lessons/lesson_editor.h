#pragma once
// The lesson editor's logic, apart from its window: the command list the
// supervisor inserts into scripts, the lesson messages, the ruler's
// arithmetic, and the notes file commands (New, Open, Save, Save As with
// the question about unsaved changes).
//
// The ruler works in the notes editor's points: a paragraph's first indent
// is where its first line starts, its left indent where the other lines
// start counted from the first indent, its right indent from the right
// edge. A marker stands 4/3 pixels per point from the ruler's edge.
#include <optional>
#include <string>
#include <vector>

#include "lessons/lesson_context.h"
#include "platform/message_boxes.h"
#include "services/programs/program_files.h"
#include "services/run/control_table.h"

namespace trunovo::lessons {

inline constexpr const char* kUntitledNotes = "Untitled";

// The window's own record (the script is LessonState::Script and the
// caption the lesson bar's EditorCaption).
struct LessonEditorState {
    // The notes file; "Untitled" until one is opened or saved.
    std::string FileName = kUntitledNotes;
    // Set while the tool bar is brought in line with the selection: the
    // tool bar's change events then write nothing back.
    bool Updating = false;
    // The ruler marker being dragged, and half its width.
    bool Dragging = false;
    int DragOffset = 0;
    // The command list, with its text.
    std::vector<std::string> Commands;
    std::string CommandText;
    std::string SecsEdit = "3";
    std::string MessageEdit = "Enter message here";
    // The authoring panel, ruler and tool bar are shown (the supervisor
    // writes lessons).
    bool AuthoringShown = false;
};

// --- the command list and the messages ---
// The directives and view commands a script may hold, for a lathe or for
// a mill or punch, then the opener with the AUTO and single-step captions
// as the buttons show them now.
std::vector<std::string> LessonCommandList(bool turning, const std::optional<services::LessonDelimiterPair>& delimiters,
                                           const LessonNeighbours& shown);
// Add Message: a wizard's message (level 2) is the framed text; a teach
// lesson's is followed by the seconds it stays.
std::string LessonMessageText(int level, const std::optional<services::LessonDelimiterPair>& delimiters,
                              const std::string& message, const std::string& seconds);

// --- the ruler ---
struct RulerIndents {
    double First = 0, Left = 0, Right = 0;  // points
};
struct MarkerLefts {
    int First = 0, Left = 0, Right = 0;  // pixels from the ruler's left
};
MarkerLefts RulerMarkerLefts(const RulerIndents& indents, int rulerClientWidth);
// Where a marker stands while the mouse drags it.
int DraggedMarkerLeft(int mouseX, int markerLeft, int dragOffset);
// The indents a released marker gives, in whole points.
int FirstIndentAt(int firstMarkerLeft, int dragOffset);
int LeftIndentAt(int leftMarkerLeft, int dragOffset, int firstIndent);
int RightIndentAt(int rightMarkerLeft, int dragOffset, int rulerClientWidth);

// --- the notes file commands ---
// The notes editor as the commands see it.
class NotesDocument {
public:
    virtual ~NotesDocument() = default;
    virtual bool Modified() const = 0;
    virtual void SetModified(bool modified) = 0;
    virtual void Clear() = 0;
    // The file's text (rich or plain) into the editor; false, with the
    // editor as it was, when the file cannot be read.
    virtual bool Load(const std::string& path) = 0;
    // The notes as RTF.
    virtual std::string RichText() const = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    virtual void TakeFocus() = 0;
};

struct NotesFileParts {
    LessonEditorState& Editor;
    std::string& Caption;
    // The application's title, which the caption joins to the file name.
    const std::string& ApplicationTitle;
    // The folder the dialogs start in.
    const std::string& InitialFolder;
    NotesDocument& Notes;
    services::FileDialogs& Dialogs;
    platform::MessageBoxes& Boxes;
    const shared::MessageTable& Messages;
};

// "%s - %s": the file name and the application's title.
std::string NotesCaption(const std::string& fileName, const std::string& title);
void ShowNotesCaption(NotesFileParts& p);

// Each returns false when the user cancelled or the file could not be
// written; nothing has changed then.
bool CheckNotesSaved(NotesFileParts& p);
void FileNew(NotesFileParts& p);
bool FileOpen(NotesFileParts& p);
// A dropped or named file, after the change check.
bool OpenNotesFile(NotesFileParts& p, const std::string& path, bool readOnly = false);
bool FileSave(NotesFileParts& p);
bool FileSaveAs(NotesFileParts& p);

}  // namespace trunovo::lessons
