#pragma once
// A set-up script (first line holding "[STARTCOMMAND]"): Enter Data asks
// each of its questions in an input box and puts the answers into the
// billet edits and the first four tool rows.
//
//   ?[BILLETX] )Billet length(=      ?[T1TYPE] )Tool 1 type(=ENDMILL
//   ?[BILLETY] )Billet width(=200    ?[T1] )Tool 1 diameter(=10
#include <string>

#include "lessons/lesson_context.h"

namespace trunovo::lessons {

// Every question of the script asked and applied, in script order.
void ProcessSetupLine(LessonContext& c);

// A tool size answer written into tool row 1 to 4 (columns 2 to 4, and the
// punch type in column 1), and the row added to the tool library.
void SetToolSizeFromAnswer(LessonContext& c, int row, const std::string& answer);

}  // namespace trunovo::lessons
