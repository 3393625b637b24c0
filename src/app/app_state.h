#pragma once
// Program-wide facts the main window owns from start-up on.
#include <string>

namespace trunovo::app {

struct AppState {
    // The program's folder: the working folder at start. Messages, help,
    // post templates, syntax-checker files and pictures are found below it.
    std::string InstallFolder;
    // Set once the main window has been shown; some set-ups wait for it.
    bool StartupFinished = false;
};

}  // namespace trunovo::app
