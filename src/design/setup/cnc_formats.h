#pragma once
// The CNC formats the design window writes programs in: one sub-folder of
// InstallFolder\CNCformat\<units>\<kind> each, holding that format's post
// templates. The list shows the folders' names; the format chosen is the
// CNCtype text, and CncFormatFolder is the folder its templates are read
// from.
#include <string>

#include "design/model/list_choice.h"

namespace trunovo::design {

// "turning", "milling" or "Punch and Nibble", as the format tree spells the
// kind folders (they are looked up without regard to case).
std::string CncFormatKindFolder(const std::string& kindWord);

// InstallFolder\CNCformat\<units>\<kind folder>.
std::string CncFormatListFolder(const std::string& installFolder, bool metric, const std::string& kindWord);

// InstallFolder\CncFormat\<units>\<kind>\<CNCtype>\, the templates' folder.
std::string CncFormatFolderOf(const std::string& installFolder, bool metric, const std::string& kindWord,
                              const std::string& cncType);

struct CncFormatChoice {
    // ListOfCnctypes: the format folders' names, sorted without regard to
    // case; the chosen item.
    ListChoice ListOfCnctypes;
    // The hidden folder list's folder (CNCtypeDirListBox).
    std::string ListFolder;
    // The CNCtype edit.
    std::string CNCtype;
    std::string CncFormatFolder;
};

// Points the format list at the folder and fills it with its sub-folders.
// False, leaving the list and its folder as they were, when the folder does
// not exist.
bool FillCncFormatList(CncFormatChoice& formats, const std::string& folder);

// Chooses the item whose text equals CNCtype without regard to case (the
// last such item when several do); an empty CNCtype or one that names no
// item leaves the choice as it was. CncFormatFolder follows CNCtype.
void SelectCncFormatFolder(CncFormatChoice& formats, const std::string& installFolder, bool metric,
                           const std::string& kindWord);

}  // namespace trunovo::design
