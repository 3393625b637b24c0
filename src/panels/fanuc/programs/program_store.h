#pragma once
// The INPUT key's store as text: the main editor's program read into a
// panel's program list. The stored part starts at the O line (or after a
// "%" line) and ends before the next "%" line; the editor's lines are
// respaced as the panel shows them while they are read. The 0 panels and
// the 21i panels read it differently: the 0 panels leave comment lines as
// typed and end the list without "%", the 21i panels respace every line
// and close the list with "%".
#include <string>
#include <vector>

#include "panels/fanuc/programs/program_list.h"

namespace trunovo::fanuc {

// The number a program without an O line is stored under.
inline constexpr const char* kUnnumberedProgramLine0 = "O0000 ;";
inline constexpr const char* kUnnumberedProgramLine21i = "O0000";

struct StoredProgram {
    // Neither an O line nor a "%" line with more on it was met: there is
    // no program to store, and List is meaningless.
    bool Found = false;
    ProgramLines List;
    // The editor's lines as the reading left them, and whether any was
    // respaced.
    std::vector<std::string> EditorLines;
    bool EditorRewritten = false;
};

StoredProgram ReadStoredProgram(std::vector<std::string> editorLines, bool series21i);

}  // namespace trunovo::fanuc
