#pragma once
// A program written to a file and shown in the started program's editor as
// the file it came from, with program coordinates equal to machine
// coordinates (no work datum, no datum shift, no tool offsets), so that
// what a run writes out can be checked against the program's own numbers.
#include <string>
#include <vector>

#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "platform/text_file.h"

namespace trunovo::app {

// False when the file could not be written.
inline bool LoadProgramAtMachineZero(TrunovoProgram& program, const std::string& path,
                                     const std::vector<std::string>& lines) {
    if (!platform::WriteTextLines(path, lines)) return false;
    program.Host().Switches().OpenProgramFile = path;
    program.Window().Editor()->SetLines(lines);
    program.Interpreter().WorkDatum = {};
    program.Interpreter().DatumShift = {};
    program.Interpreter().ToolOffsetActive = 0;
    return true;
}

}  // namespace trunovo::app
