#pragma once
// The picture lists of materials, tools and chucks for every machine kind,
// read from the installation's picture folders. Each file list holds the
// ".bmp" pictures of its folder; each name list the upper-case names the
// pickers and the tool library offer. A picture drawn in several frames
// ("ENDMILL1.bmp", "ENDMILL2.bmp" ...) gives one name, and a material's
// texture companions ("X_Plan.bmp", "X_Side.bmp") give none.
#include <string>
#include <vector>

#include "shared/machine/machine_type_context.h"

namespace trunovo::services {

struct PictureFileList {
    // InstallFolder + "\" + the folder word.
    std::string Folder;
    std::vector<std::string> Files;
};

struct ResourceLists {
    PictureFileList MillMaterialList, TurnMateriallist, PunchMaterialList;
    PictureFileList MillToolList, TurnToolList, PunchToolList;
    PictureFileList MillChuckList, TurnChuckList, PunchChuckList;
    std::vector<std::string> MillToolListBox, TurnToolListBox, PunchToolListBox;
    std::vector<std::string> MillChuckListBox, TurnChuckListBox, PunchChuckListBox;
};

// Points every file list at its folder and fills the name lists; the
// material names are the machine type's billet pictures. A missing folder
// gives empty lists.
void SetResourceFolders(ResourceLists& lists, shared::BilletPictureLists& materials, const std::string& installFolder);

}  // namespace trunovo::services
