/*
 * Builds the paths of the CNC format folders and keeps the format list in step with them.
 * FillCncFormatList loads the names and leaves nothing chosen; SelectCncFormatFolder then matches
 * CNCtype against those names, so it needs the list filled first.
 */
#include "design/setup/cnc_formats.h"

#include "platform/paths.h"
#include "shared/text/text_clean.h"

namespace trunovo::design {

std::string CncFormatKindFolder(const std::string& kindWord) {
    if (kindWord == "Turning") return "turning";
    if (kindWord == "Milling") return "milling";
    return kindWord;
}

std::string CncFormatListFolder(const std::string& installFolder, bool metric, const std::string& kindWord) {
    return installFolder + "\\CNCformat\\" + (metric ? "Metric" : "Inches") + "\\" + CncFormatKindFolder(kindWord);
}

std::string CncFormatFolderOf(const std::string& installFolder, bool metric, const std::string& kindWord,
                              const std::string& cncType) {
    return installFolder + "\\CncFormat\\" + (metric ? "Metric" : "Inches") + "\\" + kindWord + "\\" + cncType +
           "\\";
}

bool FillCncFormatList(CncFormatChoice& formats, const std::string& folder) {
    const std::string real = platform::RealPath(folder);
    if (!platform::FolderExists(real)) return false;
    formats.ListFolder = folder;
    formats.ListOfCnctypes.Items = platform::ListFolder(real, "*", platform::ListWhat::Folders);
    // The old index could name a different format among the new items, so callers save it
    // beforehand if they need it and choose again afterwards.
    formats.ListOfCnctypes.ItemIndex = -1;
    return true;
}

void SelectCncFormatFolder(CncFormatChoice& formats, const std::string& installFolder, bool metric,
                           const std::string& kindWord) {
    const std::string wanted = shared::UpperAscii(formats.CNCtype);
    if (!wanted.empty()) {
        const auto& items = formats.ListOfCnctypes.Items;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (shared::UpperAscii(items[i]) == wanted) formats.ListOfCnctypes.ItemIndex = static_cast<int>(i);
    }
    // Built from the CNCtype text even when no item matched, so the folder may not exist.
    formats.CncFormatFolder = CncFormatFolderOf(installFolder, metric, kindWord, formats.CNCtype);
}

}  // namespace trunovo::design
