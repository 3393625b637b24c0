#pragma once
// The lesson player's record: the script of the chosen lesson and where the
// wizard stands in it, the question memo and the answer field as the main
// window shows them, and the switches a teach-lesson run reads. The windows
// show this record; nothing else keeps a copy.
//
// The lesson lines a teach-lesson run pairs with the program lines are not
// here: the interpreter keeps them (InterpreterHost::LessonScript) and its
// runners delete the ones they have acted on.
#include <string>
#include <vector>

namespace trunovo::lessons {

// The memo's last line when a wizard has run out of questions.
inline constexpr const char* kEndOfCommand = "End of Command";

struct LessonState {
    // The lesson's script lines, as the lesson editor shows them.
    std::vector<std::string> Script;
    // The lesson's notes, as read from their file (rich text).
    std::string Notes;
    // Counts the lessons loaded, so the windows that show the notes know
    // when to read them again (and otherwise keep what is being typed).
    int NotesVersion = 0;
    // The lesson file the script came from; empty for none.
    std::string LessonPath;
    // The lesson's files that could not be used as they stand (named when
    // loaded): a run's store leaves them as they are.
    std::vector<std::string> FilesNotReadWhole;

    // --- the wizard ---
    int WizardLine = 0;          // the script line the wizard stands at
    std::string DefaultAnswer;   // the default of the line last examined
    bool AddPrefixMode = false;  // questions write their words even unanswered
    bool NumberNewLine = false;  // the next command line starts with an N number
    std::string PendingCommand;  // text of the last command line
    // The next Enter Data starts the script from its top: a lesson chosen,
    // the memo cancelled, the end announced twice.
    bool WizardRestart = true;
    bool WizardEndShown = false;  // "End of Command" has been shown once
    bool AutoEntry = false;       // default answers are being entered by the timer
    bool LessonAuthoring = false; // the supervisor edits the lesson
    bool ViewCommandSeen = false; // the last lesson line was a view command

    // --- the data-entry strip ---
    std::string EditData;      // the answer field's text
    bool NewLineStart = true;  // the hidden "Newline" box
    // The question memo and whether its panel is shown.
    std::vector<std::string> Memo;
    bool MemoVisible = false;
    // The memo's Cancel button: disabled while the timer enters answers.
    bool CancelEnabled = true;
};

}  // namespace trunovo::lessons
