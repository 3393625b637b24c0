#pragma once
// The program-writing wizard: a script of questions and command lines that
// the student steps through with Enter Data. Each press writes the answer in
// the data field (and the fixed words around it) into the program at the
// current line and shows the next question in the memo; once no question is
// left the memo says "End of Command", and the next press closes it and
// rearms the script.
//
//   ?  question       #  insert (prefix and default, unasked)   !  stop
//   [COMMAND]=text, [NEWCOMMAND]=text, [MIDDLECOMMAND]=text, [NEWLINE],
//   [ADDPREFIX]; a first line holding [STARTCOMMAND] makes a set-up script.
#include "lessons/lesson_context.h"

namespace trunovo::lessons {

// Shows the question at the script line: its message (or message 614 for a
// comment question) in the memo, its default in the data field, and the
// text block that follows it.
void ProcessTextBlockLine(LessonContext& c, int index);
// Appends the data field's answer of the script line to the program line at
// the current line.
void ProcessPromptLine(LessonContext& c, int index);
// Runs the command lines from the script line up to the next question,
// insert or stop line.
void ProcessCommandLine(LessonContext& c, int start);

// Enter Data; fromEnterButton is false for any other sender.
void EnterDataButtonClick(LessonContext& c, bool fromEnterButton = true);
// Append Data: the leading command lines without a question.
void AppendDataButtonClick(LessonContext& c);
// The memo's Cancel: the memo closes and the script starts again at the
// next press.
void CancelMemoClick(LessonContext& c);

}  // namespace trunovo::lessons
