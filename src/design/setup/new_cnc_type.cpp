// "NEW" of the CNC-format panel: a new format made as a copy of the chosen
// one, named by the CNCtype edit.
#include "design/setup/design_setup.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::design {

void DesignSetup::NewPostButtonClick() {
    CncFormatChoice& f = s_.Formats;
    // The copy is made from the chosen format: without one there is
    // nothing to copy.
    const std::string source = f.ListOfCnctypes.Chosen();
    if (source.empty()) return;
    const std::string name = f.CNCtype;
    // The name becomes a folder of the installation: one that would reach
    // outside the kind's folder is refused before anything is written.
    if (RefuseUnusableTemplateName(name, c_.Machine.Messages, c_.Machine.Messenger)) return;
    const std::string listFolder = CncFormatListFolder(c_.Machine.InstallFolder, Metric(), KindWord());
    const std::string kindFolder = listFolder + "\\";
    const std::string target = kindFolder + name;
    if (!platform::MakeFolders(platform::RealPath(target))) {
        ReportTemplateNotWritten(target, c_.Machine.Messages, c_.Machine.Messenger);
        return;
    }
    for (const std::string& entry : templates_.State().CommandListBox.Items) {
        const std::string from = platform::RealPath(kindFolder + source + "\\" + entry);
        if (!platform::FileExists(from)) continue;
        const auto lines = platform::ReadTextLines(from);
        const std::string to = target + "\\" + entry;
        if (!lines || !platform::WriteTextLines(platform::RealPath(to), *lines)) {
            ReportTemplateNotWritten(lines ? to : kindFolder + source + "\\" + entry, c_.Machine.Messages,
                                     c_.Machine.Messenger);
            return;
        }
    }
    // The new format is listed; the chosen one stays chosen.
    if (FillCncFormatList(f, listFolder)) {
        f.ListOfCnctypes.ItemIndex = f.ListOfCnctypes.IndexOf(source);
        FillPostList();
    }
}

}  // namespace trunovo::design
