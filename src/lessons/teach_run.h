#pragma once
// Teach lessons (level 1): the lesson's program goes into the main editor
// and runs as any program does, while the lesson lines kept beside it press
// the main window's buttons and show timed messages. With the Fanuc
// delimiters:
//
//   G01 X10 )Drill the hole(4    program line with a 4 s message
//   )Show Plan View              lesson line only: the plan view button
//
// A line that is only a lesson line pairs with the next program line, so
// the runners meet it at that line and then meet the program line again.
#include <optional>
#include <string>
#include <vector>

#include "interpreter/reader/command_writer.h"
#include "lessons/lesson_context.h"
#include "services/run/control_table.h"

namespace trunovo::lessons {

// What the run's hooks reach: the lesson record, the delimiters, the block
// the run stands at, the run loop's command words and its command wait.
struct TeachRunParts {
    LessonState& Lesson;
    const std::optional<services::LessonDelimiterPair>& Delimiters;
    const int& CurrentLine;
    interpreter::CommandWriter& Commands;
    bool& CommandWait;
    LessonNeighbours& Neighbours;
};

// The teach lesson's program into the main editor (which the caller has
// emptied) and its lesson lines into LessonScript.
void InsertLessonClick(LessonContext& c);

// A program line naming a view button ("[Show Plan View", closed or not) presses it and
// holds the run until the run loop takes "COMMANDACTIVE".
void ExecuteLessonViewCommand(TeachRunParts& p, const std::string& line);
// A lesson line: a view, single-step or AUTO command presses its button;
// a line holding the opener queues its message as a lesson dwell. True when
// it was a command (ViewCommandSeen).
bool ExecuteCommentViewCommand(TeachRunParts& p, const std::string& line);

// Before a teach lesson runs from a panel's Cycle Start: the supervisor's
// edits taken in, the lesson's set-up applied, the run from line 0.
void PrepareExampleRun(LessonContext& c);

}  // namespace trunovo::lessons
