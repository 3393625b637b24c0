#pragma once
// The lesson bar of the main window and the lesson folders behind it.
//
// The training level is the interpreter's LevelGroup: 1 teach lessons
// (scripts ".exm"), 2 program-writing wizards (scripts ".tch", the level at
// start), 3 post-process. Nothing selects 0. The Write, Teach and
// post-process buttons are one group: one of them is down.
//
// Lessons belong to the current control and units. They lie in topic
// folders under the control's program folder:
//
//   CncDir\cncfiles\Fanuc0M\Quenwick\Drilling\Holes.tch   wizard script
//                                           \Holes.exm   teach-lesson script
//                                           \Holes.txt   the notes (rich text)
//
// With a language set, "Quenwick_" + language is used where that folder
// exists. A topic or lesson name the supervisor types becomes one part of a
// path, so anything but a plain name is refused.
#include <string>
#include <vector>

#include "lessons/lesson_context.h"
#include "services/programs/program_dialog_settings.h"

namespace trunovo::lessons {

inline constexpr int kLevelTeach = 1;
inline constexpr int kLevelWizard = 2;
inline constexpr int kLevelPostProcess = 3;
// The help page of the lesson lists.
inline constexpr int kLessonListHelpContext = 10048;
// The topic tried when the chosen one has no folder.
inline constexpr const char* kFallbackTopic = "LORVANE";
inline constexpr const char* kLessonFolderWord = "Quenwick";

enum class LevelButton { Write, Teach, PostProcess };

struct LessonBarState {
    LevelButton Down = LevelButton::Write;
    // The supervisor's set-up renames the two level buttons.
    std::string WriteCaption = "Write";
    std::string TeachCaption = "Teach";
    // The supervisor types new topic and lesson names into the lists.
    bool ListsEditable = false;

    // The topic list (sorted) and the lesson list, each with its text.
    std::vector<std::string> Topics;
    std::string TopicText;
    std::vector<std::string> Lessons;
    std::string LessonText;

    // What the level shows: the two lists, the post-processor's label and
    // list, the answer field with its two buttons.
    bool ListsShown = true;
    bool PostShown = false;
    bool DataEntryShown = true;

    // The lesson root of the current control; the folder whose topics the
    // topic list shows; the topic folder whose lesson files are listed,
    // with the level's mask, and the files found there.
    std::string LessonRoot;
    std::string FolderList;
    std::string FileListFolder;
    std::string FileMask = "*.tch";
    std::vector<std::string> FileList;

    // The captions the lesson help window and the lesson editor take.
    std::string HelpCaption;
    std::string EditorCaption;
    // The main window's help context, as the lists set it.
    int HelpContext = 0;

    // QuenwickTimer, 100 ms, on from start-up.
    bool TimerEnabled = true;
    // Counts the timer's automatic entries, so a script that never ends
    // cannot keep the timer pressing Enter Data for ever.
    int AutoEntryTicks = 0;
};

struct LessonBarParts {
    LessonBarState& Bar;
    // The lesson record, the editor, the switches (LevelGroup), the
    // configuration (CncDir, Language, SupervisorMode, units), the messages
    // and boxes, and the neighbours.
    LessonContext Lesson;
    // The current control's program folders.
    const services::ProgramFolderSet& ProgramFolder;
    // Start-up has finished: the topic list may be filled.
    const bool& StartupFinished;
};

// True for a name that may become one folder or file name of a lesson.
bool IsLessonName(std::string_view name);

// --- levels and the lists (the main window's handlers) ---
void LevelGroupClick(LessonBarParts& p);
void WriteButtonClick(LessonBarParts& p);
void LorvaneButtonClick(LessonBarParts& p);
// The post-process run selects its level and hides the answer field.
void SelectPostProcessLevel(LessonBarParts& p);
// After a control switch: the new control's lessons at the level the
// student had.
void ResetToWriteLevel(LessonBarParts& p);
void FoldersClick(LessonBarParts& p);
void CNCComboBoxClick(LessonBarParts& p);
void CNCComboBoxChange(LessonBarParts& p);

// --- the automatic entry of a wizard's defaults ---
// A click on the data-entry strip (after EDIT has been selected).
void StartAutomaticEntry(LessonBarParts& p);
void QuenwickTimerTimer(LessonBarParts& p);

// --- the lessons menu ---
// The lesson root as the lessons menu builds it: with the language.
std::string MenuLessonRoot(const LessonBarParts& p);
// The lesson root without the language.
std::string PlainLessonRoot(const LessonBarParts& p);
void Lorvane1Click(LessonBarParts& p);
void QuenwickClick(LessonBarParts& p);

// --- the lesson folders ---
void FillTopicFolders(LessonBarParts& p);
void RefreshTopicList(LessonBarParts& p);
void EmptyLessonLists(LessonBarState& bar);
// The chosen topic's folder (or the LORVANE topic's) listed, its first
// lesson chosen.
void ChooseTopic(LessonBarParts& p);
// A topic chosen through the lesson engine: its first lesson loaded.
void TopicFoldersClick(LessonBarParts& p);
void RefreshLessonFiles(LessonBarParts& p);
void RefreshLessonList(LessonBarParts& p);
// The lesson engine shown: the root's topics and the first lesson.
void LessonFormShow(LessonBarParts& p);
// Loads the chosen lesson: script by level, notes, picture; at level 1
// its program into the emptied main editor, after the question about a
// changed program there (Cancel loads nothing).
void LoadChosenLesson(LessonBarParts& p);
// A teach lesson's program is about to take the main editor's place: a
// program the student changed is stored (Yes), dropped (No) or kept
// (Cancel), as a new program asks. True when it may be replaced.
bool MayReplaceEditorProgram(LessonBarParts& p);
// The supervisor's commands: topic folders and lesson pages.
void StoreLessonClick(LessonBarParts& p);
void DeleteLessonClick(LessonBarParts& p);
// fromButton: the Store Page button (which confirms with a message).
void StorePageClick(LessonBarParts& p, bool fromButton);
void DeletePageClick(LessonBarParts& p);
void ClearEditorClick(LessonBarParts& p);

}  // namespace trunovo::lessons
