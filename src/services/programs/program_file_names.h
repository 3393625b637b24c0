#pragma once
// The naming rules of program files: the name a new program gets, the title
// under the editors, the extension a saved program receives, the filter
// lists of the file dialogs, the names that may become part of a control
// memory path, and the text of a program file as the editor takes it.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "shared/text/text_clean.h"

namespace trunovo::services {

// One entry of the program dialogs' filter list. The open and the save
// dialog show their own labels for the same masks.
struct ProgramFilter {
    const char* OpenLabel;
    const char* SaveLabel;
    const char* Mask;
};

inline constexpr int kProgramFilterCount = 11;
// The filter list in dialog order; filter index k (1-based) is entry k - 1.
const std::array<ProgramFilter, kProgramFilterCount>& ProgramFilters();

// The masks of the settings and text files that Edit File opens and Save
// File writes; the open dialog also offers every file.
std::vector<std::string> SettingsFileMasks(bool openDialog);

// The name of a new, never saved program: "Untitled" with the control's
// extension and two blanks.
std::string NewProgramFileName(std::string_view defaultExtension);

// The part of a path after its last "\" or "/" (the whole path without one).
std::string FileNameOfPath(std::string_view path);

// The text of the title panel under the editors: the program's file name
// followed by three blanks.
std::string EditorTitleText(std::string_view programFileName);

// The name a program is saved under: a file name without any "." gets the
// default extension. Only the file name counts, so a "." in a folder name
// does not stop the extension being added.
std::string WithDefaultExtension(std::string_view path, std::string_view defaultExtension);

// The name check and the question text with a name live with the other
// text helpers; the program's files use them under these names.
using shared::IsUsableProgramName;
using shared::TextWithName;

// Program file bytes as the editor keeps them (Latin-1). A file in UTF-8
// whose characters all exist in Latin-1 is converted (a leading byte-order
// mark dropped); any other bytes are taken one character each, so no file
// is refused for its encoding.
std::string ProgramTextToLatin1(std::string bytes);

}  // namespace trunovo::services
