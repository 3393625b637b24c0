#pragma once
// Program-wide facts the main window owns from start-up on.
#include <string>

#include "services/run/window_layout.h"

namespace trunovo::services {

struct AppState {
    // The program's folder: the working folder at start. Messages, help,
    // post templates, syntax-checker files and pictures are found below it.
    std::string InstallFolder;
    // Set once the main window has been shown; some set-ups wait for it.
    bool StartupFinished = false;
    // Set when start-up found no configuration file and is closing the program.
    bool ConfigFileMissing = false;
    // Set when start-up found the configuration file damaged: the program
    // asks before it writes over it.
    bool ConfigurationDamaged = false;
    // The billet geometry exists: the punch shape and the slice view may draw.
    bool GraphicsReady = false;
    // A program or cycle runs; closing and saving the configuration wait for it.
    bool ProgramRunning = false;
    // Mode of the emulated control: 0 EDIT, 1 MANUAL, 2 AUTO, 3 SINGLE, 4 JOG, 5 HOME, 6 DATUM.
    int MachineMode = 0;
    // The file in the main editor; a new program has none.
    std::string ProgramFileName = "Untitled";
    // The picture-folder word of the material pictures.
    std::string MaterialFolderName = "Material";
    // Where the main window's panels stand.
    WindowLayout Layout;
};

}  // namespace trunovo::services
