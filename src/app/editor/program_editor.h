#pragma once
// The main program editor as the rest of the program sees it. The interface
// lives in shared so that the run-state helpers there can read and refill
// the editor; the window implements it on a text widget.
#include "shared/text/editor_lines.h"

namespace trunovo::app {

using ProgramEditor = shared::EditorLines;
using PlainProgramEditor = shared::PlainEditorLines;

}  // namespace trunovo::app
