#pragma once
// The main editor's program as the wizard writes it: one line at a time,
// growing the text where a line does not exist yet, with the caret left at
// the end of the line written, where typing would have left it.
#include <string>

#include "shared/text/editor_lines.h"

namespace trunovo::lessons {

// The line; empty beyond the text.
std::string ProgramLine(const shared::EditorLines& editor, int index);
// Replaces the line, adding empty lines up to it first; the caret goes to
// its end.
void SetProgramLine(shared::EditorLines& editor, int index, const std::string& text);
// An empty line after the last.
void AppendEmptyLine(shared::EditorLines& editor);
// A line break at the caret: the line it stands in is split there, and the
// caret stands at the start of the new line.
void InsertLineBreakAtCaret(shared::EditorLines& editor);
// The index of the last line; -1 for an empty editor.
int LastLineIndex(const shared::EditorLines& editor);
// The whole text, lines joined by CR LF.
std::string WholeText(const shared::EditorLines& editor);

}  // namespace trunovo::lessons
