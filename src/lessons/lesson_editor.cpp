/*
 * Builds the commands and messages put into lesson scripts, converts between paragraph indents and
 * ruler marker positions, and runs the notes file commands. The ruler functions are pure
 * arithmetic in two directions, so a change to a constant in one must be matched in the other. The
 * file commands share the file name and the notes' changed flag: the name moves on only after a
 * successful read or write, and the flag is cleared last. A false result passes up through save,
 * the change check and open, so a cancelled or failed save also stops the opening.
 */
#include "lessons/lesson_editor.h"

#include "lessons/script_line.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/messages/shared_messages.h"
#include "shared/text/number_text.h"

namespace trunovo::lessons {

namespace {

// The ruler's client area starts 2 pixels in, the notes' text 6 pixels in
// (the editor's margin); the right marker stands 6 pixels inside the
// right edge.
constexpr int kMarkerShift = 2;
constexpr int kTextMargin = 6;
constexpr int kRightMarkerInset = 6;
constexpr int kRightIndentInset = 12;

int RulerRound(double value) { return shared::RoundHalfEven(value); }

// A zero delimiter must become an empty string, since a string built from it would hold one NUL
// character and put that into the script.
std::string MessageOpener(const std::optional<services::LessonDelimiterPair>& delimiters) {
    const services::LessonDelimiterPair d = DelimitersOrNone(delimiters);
    return d.Open ? std::string(1, d.Open) : std::string();
}

std::string MessageCloser(const std::optional<services::LessonDelimiterPair>& delimiters) {
    const services::LessonDelimiterPair d = DelimitersOrNone(delimiters);
    return d.Close ? std::string(1, d.Close) : std::string();
}

void NotReadOrWritten(NotesFileParts& p, const std::string& path) {
    p.Boxes.Inform(p.Messages.Text(shared::kMsgFileNotReadOrWritten) + "  " + path);
}

// The notes as RTF, whatever the extension, written whole or not at all.
bool WriteNotes(NotesFileParts& p, const std::string& path) {
    if (platform::WriteTextBytes(platform::RealPath(path), p.Notes.RichText())) return true;
    NotReadOrWritten(p, path);
    return false;
}

services::FileDialogRequest NotesDialog(const NotesFileParts& p, services::FileDialogKind kind) {
    services::FileDialogRequest request;
    request.Kind = kind;
    request.InitialFolder = p.InitialFolder;
    if (kind == services::FileDialogKind::OpenNotes) {
        request.Filters = {{"Gcode Teach Files (*.Tch)", "*.Tch"}, {"Text Files (*.TXT)", "*.TXT"}};
    } else {
        request.Filters = {{"Rich Text Files (*.RTF)", "*.RTF"}, {"Text Files (*.TXT)", "*.TXT"}};
        request.DefaultExtension = ".RTF";
        // A new document leaves the name blank, so the placeholder is not offered as a file name.
        if (p.Editor.FileName != kUntitledNotes) request.FileName = p.Editor.FileName;
    }
    return request;
}

}  // namespace

std::vector<std::string> LessonCommandList(bool turning, const std::optional<services::LessonDelimiterPair>& delimiters,
                                           const LessonNeighbours& shown) {
    std::vector<std::string> list;
    if (turning) {
        list = {"[BILLET] X30 Z70",      "[TOOLDEF] T1 = LEFTHAND", "[CLEAR BILLET]",
                "[MATERIAL] = Mild Steel", "[CHUCKDEF] T1 D50 L35= CHUCK", "[MOVETO] X60 Z20",
                "[GRAPHICS SPEED]"};
    } else {
        list = {"[BILLET] X150 Y100 Z20",     "[BILLET SHIFT] X0 Y0 Z0", "[TOOLDEF] T1 R10 L35= ENDMILL",
                "[CHUCKDEF] T1 D50 L40= CHUCK", "[MOVETO] X0 Y0 Z20",      "[CLEAR BILLET]",
                "[GRAPHICS SPEED]",           "[MATERIAL] = Mild Steel", "[ROUND BILLET"};
    }
    const std::string opener = MessageOpener(delimiters);
    for (LessonButton button :
         {LessonButton::View3d, LessonButton::SideView, LessonButton::ToolPath, LessonButton::PlanView,
          LessonButton::Auto, LessonButton::SingleStep})
        list.push_back(opener + shown.ShownText(button));
    // Each entry is read from the window at the time of the call, so a list built earlier goes
    // stale when a caption changes. A button with no text gives an entry of the opener alone.
    return list;
}

std::string LessonMessageText(int level, const std::optional<services::LessonDelimiterPair>& delimiters,
                              const std::string& message, const std::string& seconds) {
    std::string text = MessageOpener(delimiters) + message + MessageCloser(delimiters);
    // With braces as delimiters, "Hello" and "3" give "{Hello}3" at level 1 and "{Hello}" at level
    // 2. The seconds are joined on as typed, without a check.
    if (level != 2) text += seconds;
    return text;
}

// First 36, left 18 and right 30 points on a ruler 600 pixels wide give 50, 74 and 546: 48 + 2, 72
// + 2 and 600 - 48 - 6. The right inset is used twice, once in points before scaling and once in
// pixels.
MarkerLefts RulerMarkerLefts(const RulerIndents& in, int rulerClientWidth) {
    return {RulerRound(in.First * 4.0 / 3.0) + kMarkerShift, RulerRound((in.Left + in.First) * 4.0 / 3.0) + kMarkerShift,
            rulerClientWidth - RulerRound((in.Right + kRightMarkerInset) * 4.0 / 3.0) - kRightMarkerInset};
}

// The mouse position counts from the marker's own left edge, so adding the marker's position turns
// it into a ruler position. Taking off half the width keeps the marker centred under the mouse.
int DraggedMarkerLeft(int mouseX, int markerLeft, int dragOffset) { return mouseX + markerLeft - dragOffset; }

// With a half width of 4 this undoes the marker placement: (50 + 4 - 6) * 3 / 4 gives back 36
// points.
int FirstIndentAt(int firstMarkerLeft, int dragOffset) {
    return RulerRound((firstMarkerLeft + dragOffset - kTextMargin) * 3.0 / 4.0);
}

// The marker shows the sum of both indents, so the first indent is taken off after rounding: 54 -
// 36 = 18.
int LeftIndentAt(int leftMarkerLeft, int dragOffset, int firstIndent) {
    return RulerRound((leftMarkerLeft + dragOffset - kTextMargin) * 3.0 / 4.0) - firstIndent;
}

// The same round trip from the right edge: (600 + 4 - 546 - 2) * 3 / 4 is 42, less 12 gives 30.
int RightIndentAt(int rightMarkerLeft, int dragOffset, int rulerClientWidth) {
    return RulerRound((rulerClientWidth + dragOffset - rightMarkerLeft - kMarkerShift) * 3.0 / 4.0) - kRightIndentInset;
}

std::string NotesCaption(const std::string& fileName, const std::string& title) { return fileName + " - " + title; }

void ShowNotesCaption(NotesFileParts& p) { p.Caption = NotesCaption(p.Editor.FileName, p.ApplicationTitle); }

bool CheckNotesSaved(NotesFileParts& p) {
    if (!p.Notes.Modified()) return true;
    switch (p.Boxes.AskYesNoCancel("Save changes to " + p.Editor.FileName + "?")) {
        // Saving untitled notes can lead to the Save As dialog; cancelling there returns false,
        // and the caller must keep the notes.
        case platform::Answer::Yes: return FileSave(p);
        case platform::Answer::No: return true;
        case platform::Answer::Cancel: return false;
    }
    return false;
}

// Asks nothing and drops the text at once, so a caller that wants to keep changes runs
// CheckNotesSaved first.
void FileNew(NotesFileParts& p) {
    p.Editor.FileName = kUntitledNotes;
    ShowNotesCaption(p);
    p.Notes.Clear();
    p.Notes.SetModified(false);
}

bool FileOpen(NotesFileParts& p) {
    if (!CheckNotesSaved(p)) return false;
    const auto chosen = p.Dialogs.Run(NotesDialog(p, services::FileDialogKind::OpenNotes));
    if (!chosen) return false;
    return OpenNotesFile(p, chosen->FileName, chosen->ReadOnly);
}

bool OpenNotesFile(NotesFileParts& p, const std::string& path, bool readOnly) {
    // A file that cannot be read leaves the notes and their name as they
    // were, so nothing is saved over another file by mistake.
    if (!p.Notes.Load(platform::RealPath(path))) {
        NotReadOrWritten(p, path);
        return false;
    }
    p.Editor.FileName = path;
    ShowNotesCaption(p);
    p.Notes.TakeFocus();
    // Cleared after the load, so that filling the editor does not count as a change by the user.
    p.Notes.SetModified(false);
    p.Notes.SetReadOnly(readOnly);
    return true;
}

bool FileSave(NotesFileParts& p) {
    if (p.Editor.FileName == kUntitledNotes) return FileSaveAs(p);
    if (!WriteNotes(p, p.Editor.FileName)) return false;
    // Reached only after a successful write; after a failure the notes still count as changed and
    // the question comes again.
    p.Notes.SetModified(false);
    return true;
}

bool FileSaveAs(NotesFileParts& p) {
    const auto chosen = p.Dialogs.Run(NotesDialog(p, services::FileDialogKind::SaveNotes));
    if (!chosen) return false;
    const std::string& path = chosen->FileName;
    if (platform::FileExists(platform::RealPath(path)) &&
        p.Boxes.AskYesNoCancel("OK to overwrite " + path) != platform::Answer::Yes)
        return false;
    if (!WriteNotes(p, path)) return false;
    p.Editor.FileName = path;
    ShowNotesCaption(p);
    p.Notes.SetModified(false);
    return true;
}

}  // namespace trunovo::lessons
