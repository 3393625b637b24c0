/*
 * Builds the control folder's path, has the screen list that folder, and takes a program's number
 * from a file name.
 */
#include "panels/heidenhain/program_directory_files.h"

#include "platform/paths.h"

namespace trunovo::heidenhain {

std::string ProgramNumberOfFile(const std::string& name) {
    const std::size_t point = name.find('.');
    // The first point ends the number: "12.HEI" gives "12", and a name without a point gives an
    // empty string.
    return point == std::string::npos ? std::string() : name.substr(0, point);
}

std::string ControlProgramFolder(const PanelNeighbours& around) {
    return platform::JoinPath(around.StudentsFolder(), around.ControlFolder());
}

std::vector<std::string> ReadProgramFolder(CrtScreen& screen, const PanelNeighbours& around) {
    screen.SetFileListFolder(around.StudentsFolder());
    screen.SetFileListFolder(ControlProgramFolder(around));
    return screen.FileListItems();
}

}  // namespace trunovo::heidenhain
