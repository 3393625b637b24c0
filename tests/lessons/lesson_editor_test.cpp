// The lesson editor's logic: the ruler's arithmetic, the messages and the
// command list it inserts into scripts, and the notes file commands with
// their questions, on a recording notes document and scripted dialogs.
#include <gtest/gtest.h>

#include <map>

#include "app/editor/scripted_file_dialogs.h"
#include "lesson_fixture.h"
#include "lessons/lesson_editor.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

namespace trunovo::lessons {
namespace {

using Lines = std::vector<std::string>;
using platform::Answer;

// --- the ruler -------------------------------------------------------------

TEST(LessonRuler, MarkersStandWhereTheIndentsSay) {
    // Pixels = round(points x 4/3) with halves to even; 2 in for the first
    // and left markers, 6 in from the right for the right one (of a ruler
    // 400 wide).
    const struct {
        RulerIndents in;
        MarkerLefts at;
    } cases[] = {
        {{0, 0, 0}, {2, 2, 400 - 8 - 6}},
        {{18, 18, 72}, {26, 50, 400 - 104 - 6}},
        // 0.375 pt is 0.5 px: rounds to 0; 1.125 pt is 1.5 px: rounds to 2.
        {{0.375, 0.75, 0}, {2, 4, 386}},
        {{1.125, 0, 0.375}, {4, 4, 400 - 8 - 6}},
    };
    for (const auto& c : cases) {
        const MarkerLefts at = RulerMarkerLefts(c.in, 400);
        EXPECT_EQ(at.First, c.at.First) << c.in.First;
        EXPECT_EQ(at.Left, c.at.Left) << c.in.Left;
        EXPECT_EQ(at.Right, c.at.Right) << c.in.Right;
    }
}

TEST(LessonRuler, AReleasedMarkerGivesTheIndent) {
    // With a first indent of 0, LeftInd released at 38 with offset 5:
    // round((38 + 5 - 6) x 3/4) = round(27.75) = 28.
    EXPECT_EQ(LeftIndentAt(38, 5, 0), 28);
    // Measured from the first indent.
    EXPECT_EQ(LeftIndentAt(38, 5, 10), 18);
    // (7 + 5 - 6) x 3/4 = 4.5: halves to even.
    EXPECT_EQ(LeftIndentAt(7, 5, 0), 4);
    EXPECT_EQ(FirstIndentAt(1, 5), 0);
    // (30 + 5 - 6) x 3/4 = 21.75.
    EXPECT_EQ(FirstIndentAt(30, 5), 22);
    // round((400 + 5 - 290 - 2) x 3/4) - 12 = round(84.75) - 12 = 73.
    EXPECT_EQ(RightIndentAt(290, 5, 400), 73);
    // The drag: the mouse's x in the marker, moved by the marker's left,
    // less the offset.
    EXPECT_EQ(DraggedMarkerLeft(3, 38, 5), 36);
}

// --- messages and commands -------------------------------------------------

TEST(LessonEditorCommands, AddMessageFramesTheTextAndATeachLessonAddsItsSeconds) {
    const std::optional<services::LessonDelimiterPair> fanuc = services::LessonDelimiterPair{')', '('};
    const std::optional<services::LessonDelimiterPair> siemens = services::LessonDelimiterPair{'{', '}'};
    const struct {
        int level;
        const std::optional<services::LessonDelimiterPair>& delimiters;
        const char* expected;
    } cases[] = {
        {1, fanuc, ")Hello(3"}, {2, fanuc, ")Hello("}, {3, fanuc, ")Hello(3"}, {1, siemens, "{Hello}3"},
        {2, siemens, "{Hello}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LessonMessageText(c.level, c.delimiters, "Hello", "3"), c.expected) << c.level;
}

TEST(LessonEditorCommands, TheCommandListsOfALatheAndAMill) {
    testing::RecordingNeighbours shown;
    shown.Renamed[LessonButton::SingleStep] = "SINGLE";
    const std::optional<services::LessonDelimiterPair> fanuc = services::LessonDelimiterPair{')', '('};
    const Lines views = {")Show 3d Graphics", ")Show Side View", ")Show 2D ToolPath", ")Show Plan View", ")AUTO",
                         ")SINGLE"};
    Lines lathe = {"[BILLET] X30 Z70",        "[TOOLDEF] T1 = LEFTHAND",      "[CLEAR BILLET]",
                   "[MATERIAL] = Mild Steel", "[CHUCKDEF] T1 D50 L35= CHUCK", "[MOVETO] X60 Z20",
                   "[GRAPHICS SPEED]"};
    lathe.insert(lathe.end(), views.begin(), views.end());
    Lines mill = {"[BILLET] X150 Y100 Z20",       "[BILLET SHIFT] X0 Y0 Z0", "[TOOLDEF] T1 R10 L35= ENDMILL",
                  "[CHUCKDEF] T1 D50 L40= CHUCK", "[MOVETO] X0 Y0 Z20",      "[CLEAR BILLET]",
                  "[GRAPHICS SPEED]",             "[MATERIAL] = Mild Steel", "[ROUND BILLET"};
    mill.insert(mill.end(), views.begin(), views.end());
    EXPECT_EQ(LessonCommandList(true, fanuc, shown), lathe);
    EXPECT_EQ(LessonCommandList(false, fanuc, shown), mill);
    // The captions as the buttons show them now.
    shown.Renamed[LessonButton::Auto] = "AUTO RUN";
    EXPECT_EQ(LessonCommandList(false, fanuc, shown)[13], ")AUTO RUN");
}

// --- the notes file commands -----------------------------------------------

class RecordingNotes final : public NotesDocument {
public:
    bool Modified() const override { return modified; }
    void SetModified(bool m) override { modified = m; }
    void Clear() override { text.clear(); }
    bool Load(const std::string& path) override {
        const auto bytes = platform::ReadTextBytes(path);
        if (!bytes) return false;
        text = *bytes;
        return true;
    }
    std::string RichText() const override { return "{\\rtf1 " + text + "}"; }
    void SetReadOnly(bool r) override { readOnly = r; }
    void TakeFocus() override { ++focused; }

    std::string text;
    bool modified = false;
    bool readOnly = false;
    int focused = 0;
};

struct NotesFixture {
    NotesFixture() {
        Messages.LoadMessageList(std::string(TRUNOVO_DATA) + "/messages/Heiden.msg");
        shared::CaptionStore captions;
        Messages.BuildMessageTable(false, captions);
    }
    NotesFileParts Parts() { return {Editor, Caption, Title, Folder, Notes, Dialogs, Boxes, Messages}; }
    void Choose(const std::string& path) { Dialogs.Answers.push_back(services::FileDialogChoice{path, 1}); }

    ::trunovo::testing::TempFolder Dir;
    LessonEditorState Editor;
    std::string Caption;
    const std::string Title = "Trunovo";
    const std::string Folder = "/install";
    RecordingNotes Notes;
    app::ScriptedFileDialogs Dialogs;
    platform::ScriptedResponder Boxes;
    shared::MessageTable Messages;
};

TEST(NotesFiles, SaveOfUntitledNotesAsksForANameAndCancellingChangesNothing) {
    NotesFixture f;
    f.Notes.text = "typed";
    f.Notes.modified = true;
    NotesFileParts p = f.Parts();
    EXPECT_FALSE(FileSave(p));
    ASSERT_EQ(f.Dialogs.Requests.size(), 1u);
    const services::FileDialogRequest& asked = f.Dialogs.Requests[0];
    EXPECT_EQ(asked.Kind, services::FileDialogKind::SaveNotes);
    EXPECT_EQ(asked.InitialFolder, "/install");
    ASSERT_EQ(asked.Filters.size(), 2u);
    EXPECT_EQ(asked.Filters[0].Label, "Rich Text Files (*.RTF)");
    EXPECT_EQ(asked.Filters[0].Mask, "*.RTF");
    EXPECT_EQ(asked.Filters[1].Label, "Text Files (*.TXT)");
    EXPECT_TRUE(f.Notes.modified);
    EXPECT_EQ(f.Editor.FileName, "Untitled");
    EXPECT_TRUE(f.Boxes.Texts().empty());

    // Named, the notes are written as RTF and the caption follows.
    f.Choose(f.Dir.File("Holes.txt"));
    EXPECT_TRUE(FileSave(p));
    EXPECT_EQ(f.Dir.ReadBytes("Holes.txt"), "{\\rtf1 typed}");
    EXPECT_FALSE(f.Notes.modified);
    EXPECT_EQ(f.Editor.FileName, f.Dir.File("Holes.txt"));
    EXPECT_EQ(f.Caption, f.Dir.File("Holes.txt") + " - Trunovo");
    // Saved again without asking.
    f.Notes.text = "more";
    EXPECT_TRUE(FileSave(p));
    EXPECT_EQ(f.Dialogs.Requests.size(), 2u);
    EXPECT_EQ(f.Dir.ReadBytes("Holes.txt"), "{\\rtf1 more}");
}

TEST(NotesFiles, TheChangeQuestionCancelsGoesOnOrSavesFirst) {
    NotesFixture f;
    f.Dir.WriteBytes("Other.txt", "{\\rtf1 other}");
    f.Dir.WriteBytes("Mine.txt", "{\\rtf1 mine}");
    f.Editor.FileName = f.Dir.File("Mine.txt");
    NotesFileParts p = f.Parts();
    const std::string question = "Save changes to " + f.Dir.File("Mine.txt") + "?";

    // Cancel: no dialog, the notes and their name as they were.
    f.Notes.text = "changed";
    f.Notes.modified = true;
    f.Boxes.QueueYesNoCancel(Answer::Cancel);
    EXPECT_FALSE(FileOpen(p));
    EXPECT_EQ(f.Boxes.Texts(), Lines{question});
    EXPECT_TRUE(f.Dialogs.Requests.empty());
    EXPECT_EQ(f.Notes.text, "changed");
    EXPECT_TRUE(f.Notes.modified);
    EXPECT_EQ(f.Editor.FileName, f.Dir.File("Mine.txt"));

    // No: the open dialog, with its filters, and the file opened unsaved.
    f.Boxes.QueueYesNoCancel(Answer::No);
    f.Choose(f.Dir.File("Other.txt"));
    EXPECT_TRUE(FileOpen(p));
    ASSERT_EQ(f.Dialogs.Requests.size(), 1u);
    EXPECT_EQ(f.Dialogs.Requests[0].Filters[0].Label, "Gcode Teach Files (*.Tch)");
    EXPECT_EQ(f.Dialogs.Requests[0].Filters[1].Mask, "*.TXT");
    EXPECT_EQ(f.Notes.text, "{\\rtf1 other}");
    EXPECT_FALSE(f.Notes.modified);
    EXPECT_EQ(f.Notes.focused, 1);
    EXPECT_EQ(f.Dir.ReadBytes("Mine.txt"), "{\\rtf1 mine}");
    EXPECT_EQ(f.Caption, f.Dir.File("Other.txt") + " - Trunovo");

    // Yes: saved first.
    f.Notes.text = "edited";
    f.Notes.modified = true;
    f.Boxes.QueueYesNoCancel(Answer::Yes);
    f.Choose(f.Dir.File("Mine.txt"));
    EXPECT_TRUE(FileOpen(p));
    EXPECT_EQ(f.Dir.ReadBytes("Other.txt"), "{\\rtf1 edited}");
    EXPECT_EQ(f.Notes.text, "{\\rtf1 mine}");
}

TEST(NotesFiles, SaveAsAsksBeforeOverwritingAndOnlyYesWrites) {
    NotesFixture f;
    f.Dir.WriteBytes("Old.RTF", "old");
    NotesFileParts p = f.Parts();
    f.Notes.text = "new";
    for (const Answer answer : {Answer::No, Answer::Cancel}) {
        f.Choose(f.Dir.File("Old.RTF"));
        f.Boxes.QueueYesNoCancel(answer);
        EXPECT_FALSE(FileSaveAs(p));
        EXPECT_EQ(f.Dir.ReadBytes("Old.RTF"), "old");
        EXPECT_EQ(f.Editor.FileName, "Untitled");
    }
    f.Choose(f.Dir.File("Old.RTF"));
    EXPECT_TRUE(FileSaveAs(p));
    EXPECT_EQ(f.Boxes.Texts().back(), "OK to overwrite " + f.Dir.File("Old.RTF"));
    EXPECT_EQ(f.Dir.ReadBytes("Old.RTF"), "{\\rtf1 new}");
}

// A file that cannot be read or written says so by name and leaves the
// notes, their name and the file on disk as they were.
TEST(NotesFiles, UnreadableAndUnwritableFilesChangeNothing) {
    NotesFixture f;
    f.Dir.WriteBytes("Mine.txt", "{\\rtf1 mine}");
    f.Editor.FileName = f.Dir.File("Mine.txt");
    f.Notes.text = "kept";
    NotesFileParts p = f.Parts();
    const std::string missing = f.Dir.File("Missing.txt");
    EXPECT_FALSE(OpenNotesFile(p, missing));
    EXPECT_EQ(f.Boxes.Texts(), Lines{f.Messages.Text(732) + "  " + missing});
    EXPECT_EQ(f.Notes.text, "kept");
    EXPECT_EQ(f.Editor.FileName, f.Dir.File("Mine.txt"));

    f.Notes.modified = true;
    const std::string nowhere = f.Dir.File("no folder/Notes.txt");
    f.Choose(nowhere);
    EXPECT_FALSE(FileSaveAs(p));
    EXPECT_EQ(f.Boxes.Texts().back(), f.Messages.Text(732) + "  " + nowhere);
    EXPECT_TRUE(f.Notes.modified);
    EXPECT_EQ(f.Editor.FileName, f.Dir.File("Mine.txt"));

    // New: untitled and empty.
    FileNew(p);
    EXPECT_EQ(f.Editor.FileName, "Untitled");
    EXPECT_EQ(f.Caption, "Untitled - Trunovo");
    EXPECT_EQ(f.Notes.text, "");
    EXPECT_FALSE(f.Notes.modified);
}

}  // namespace
}  // namespace trunovo::lessons
