#pragma once
// The panel's programs as its directory knows them: the files of the
// control folder under the students' folder that the hidden file list's
// mask lets through ("*.HEI", "*.ISO"), each named by its program number.
#include <string>
#include <vector>

#include "panels/heidenhain/screen/crt_screen.h"
#include "panels/heidenhain/screen/panel_neighbours.h"

namespace trunovo::heidenhain {

// The number of a program file: its name up to the first "."; a name
// without one gives none (an empty entry).
std::string ProgramNumberOfFile(const std::string& name);

// The control folder of the panel's programs under the students' folder:
// the one root of the directory, BEGIN PGM and EXT, which follows the
// set-up window's data folder as it stands now.
std::string ControlProgramFolder(const PanelNeighbours& around);

// The hidden file list pointed at the students' folder and then at the
// control folder, so it reads the folder afresh; its files in its order.
std::vector<std::string> ReadProgramFolder(CrtScreen& screen, const PanelNeighbours& around);

// The folder read afresh holds a program of that number (compared without
// regard to case, as the folder's files are found).
bool ProgramInFolder(CrtScreen& screen, const PanelNeighbours& around, const std::string& number);

}  // namespace trunovo::heidenhain
