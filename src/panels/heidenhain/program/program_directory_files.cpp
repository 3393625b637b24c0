/*
 * Looks programs up by number: the control folder's path is built from the neighbours, the
 * screen's file list is pointed at it and read, and each file name, cut at its first point, is
 * compared with the number sought.
 */
#include "panels/heidenhain/program/program_directory_files.h"

#include <algorithm>
#include <cctype>

#include "platform/paths.h"

namespace trunovo::heidenhain {

std::string ProgramNumberOfFile(const std::string& name) {
    const std::size_t point = name.find('.');
    // "12.A.HEI" gives "12"; a name that starts with the point gives an empty string too.
    return point == std::string::npos ? std::string() : name.substr(0, point);
}

std::string ControlProgramFolder(const PanelNeighbours& around) {
    return platform::JoinPath(around.StudentsFolder(), around.ControlFolder());
}

std::vector<std::string> ReadProgramFolder(CrtScreen& screen, const PanelNeighbours& around) {
    screen.SetFileListFolder(around.StudentsFolder());
    // Must come last: the list stays on this folder, whose files are returned.
    screen.SetFileListFolder(ControlProgramFolder(around));
    return screen.FileListItems();
}

bool ProgramInFolder(CrtScreen& screen, const PanelNeighbours& around, const std::string& number) {
    const auto same = [](const std::string& a, const std::string& b) {
        // The sizes are compared first because std::equal takes no end for b and would read past a
        // shorter one.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   // std::tolower is undefined for a negative char, hence the casts.
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    const std::vector<std::string> files = ReadProgramFolder(screen, around);
    return std::any_of(files.begin(), files.end(),
                       [&](const std::string& file) { return same(ProgramNumberOfFile(file), number); });
}

}  // namespace trunovo::heidenhain
