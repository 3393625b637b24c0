#pragma once
// Wizard lines that act on the main window rather than the program: loading
// a program, choosing a control, showing or hiding the control's panel; and
// handing the editor's program to the panel that is shown, in AUTO.
//
//   [LOAD CNC PROGRAM]=DRILL.FNC    [FANUC0M]    [MDIPANEL]    [EDITOR]
#include <string>

#include "lessons/lesson_context.h"

namespace trunovo::lessons {

void ProcessControlSwitchLine(LessonContext& c, const std::string& line);

// The shown panel of the selected control takes the main editor's program
// and goes into AUTO; nothing while no panel is shown. A wizard lesson
// reaches it with a [MDIPANEL] line followed by [LOAD CNC PROGRAM]: showing
// the panel takes the machine out of EDIT and returns the lessons to the
// Write level, which chooses the first lesson of the first topic again;
// when that is the lesson, EDIT and Enter Data go on from its first line,
// which now finds the panel up, and the load puts the program into it.
void StartPanelsInAuto(LessonContext& c);

// The set-up that goes with a program just loaded from the path: its head
// directives, line 0 and tool row 1, its billet settings and tooling, and a
// new billet.
void LoadLessonProgram(LessonContext& c, const std::string& path);

}  // namespace trunovo::lessons
