/*
 * Keeps a format's file list, the cycle list and the memo with one template's lines in step while
 * templates are shown, saved and deleted. PointCommandList reads the folder through the mask, and
 * ListCycleTemplates then turns that result into cycle names, so it has to run second.
 * LoadCycleTemplate records the command in CommandName, from which the update and delete handlers
 * build their path. The folders are held by reference, so a newly chosen format is seen at the
 * next call.
 */
#include "design/templates/post_templates.h"

#include "design/templates/template_messages.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::design {

bool UsableTemplateName(const std::string& name) {
    if (!platform::IsPlainName(name) || name.find("..") != std::string::npos) return false;
    // The cast matters where char is signed: a byte such as 0xE9 would be negative, count as below
    // 32 and get accented names refused.
    for (const char ch : name)
        if (static_cast<unsigned char>(ch) < 32 || ch == 127) return false;
    return true;
}

bool RefuseUnusableTemplateName(const std::string& name, const shared::MessageTable& messages,
                                shared::Messenger& messenger) {
    if (UsableTemplateName(name)) return false;
    messenger.ShowMessagePaused(messages.Text(kMsgUnusableTemplateName) + " \"" + name + "\"");
    return true;
}

void ReportTemplateNotWritten(const std::string& path, const shared::MessageTable& messages,
                              shared::Messenger& messenger) {
    messenger.ShowMessagePaused(messages.Text(shared::kMsgFileNotReadOrWritten) + " " + path);
}

// Copying the context copies its references, so the folders, messages and boxes must outlive this
// object.
PostTemplates::PostTemplates(const PostTemplatesContext& context) : c_(context) {}

std::string PostTemplates::TemplatePath(const std::string& command) const {
    return c_.CncFormatFolder + command + ".cnc";
}

void PostTemplates::PointCommandList(const std::string& folder) {
    s_.CommandListBox.Folder = folder;
    // The mask is applied only here; changing it has no effect on Items until the next call.
    s_.CommandListBox.Items =
        platform::ListFolder(platform::RealPath(folder), s_.CommandListBox.Mask, platform::ListWhat::Files);
}

void PostTemplates::RefreshCycleList() {
    // Pointed away and back, so that the folder is read afresh.
    PointCommandList(c_.InstallFolder);
    PointCommandList(c_.CncFormatFolder);
    ListCycleTemplates();
}

void PostTemplates::SetCycleText(const std::string& text) {
    // As a typed combo text: the item it equals is the chosen one.
    CycleList& list = s_.ListOfCycles;
    list.Text = text;
    list.ItemIndex = -1;
    // The loop runs to the end, so among equal items the last is chosen: "A.cnc" and "A.b.cnc"
    // both list as "A", and the index becomes 1.
    for (std::size_t i = 0; i < list.Items.size(); ++i)
        if (list.Items[i] == text) list.ItemIndex = static_cast<int>(i);
}

void PostTemplates::ListCycleTemplates() {
    CycleList& list = s_.ListOfCycles;
    list.Items.clear();
    list.ItemIndex = -1;
    // "Drill.cnc" gives "Drill"; a name without a dot makes find return npos, and substr then
    // keeps it whole.
    for (const std::string& file : s_.CommandListBox.Items) list.Items.push_back(file.substr(0, file.find('.')));
}

bool PostTemplates::LoadCycleTemplate(const std::string& command) {
    // Set before the file is looked for, so it holds the requested name even when loading fails.
    s_.CommandName = command;
    const std::string path = TemplatePath(command);
    const std::string real = platform::RealPath(path);
    if (platform::FileExists(real)) {
        if (auto lines = platform::ReadTextLines(real)) {
            s_.CncMemo = std::move(*lines);
            return true;
        }
    }
    // Reached for a missing file and also for one that exists but cannot be read.
    c_.Messenger.ShowMessagePaused(c_.Messages.Text(kMsgTemplateNotFound) + " " + path);
    return false;
}

bool PostTemplates::HasTemplate(const std::string& command) const {
    return platform::FileExists(platform::RealPath(TemplatePath(command)));
}

void PostTemplates::ShowFormatTemplates(bool formatChosen) {
    PointCommandList(c_.CncFormatFolder);
    s_.CncMemo.clear();
    ListCycleTemplates();
    // Must follow the refill, since it searches the new items; the index stays -1 if the format
    // lacks this template.
    SetCycleText(kNewProgramCommand);
    // No format folder to look in: a message for its missing template
    // would only say that the kind has no formats.
    if (formatChosen) LoadCycleTemplate(kNewProgramCommand);
}

void PostTemplates::ResetTemplateList() {
    // Undoes the wider mask that FormShow leaves behind.
    s_.CommandListBox.Mask = "*.cnc";
    PointCommandList(c_.CncFormatFolder);
    ListCycleTemplates();
    CycleList& list = s_.ListOfCycles;
    list.ItemIndex = list.Items.empty() ? -1 : 0;
    list.Text = list.Items.empty() ? std::string() : list.Items.front();
}

void PostTemplates::FormShow() {
    // As the screen has always done: the mask without its dot, so that a
    // file that merely ends in "cnc" is listed too.
    s_.CommandListBox.Mask = "*cnc";
    if (platform::FolderExists(platform::RealPath(c_.CncFormatFolder))) {
        PointCommandList(c_.CncFormatFolder);
    } else if (ListOfCnctypesClick) {
        ListOfCnctypesClick();
    }
    // Cleared first, so a failed load shows an empty memo instead of the previous template's
    // lines.
    s_.CncMemo.clear();
    LoadCycleTemplate(s_.ListOfCycles.Text);
}

void PostTemplates::UpdateButtonClick() {
    // The command name becomes a file name in the installation: one that
    // would reach outside the format's folder is refused.
    if (RefuseUnusableTemplateName(s_.CommandName, c_.Messages, c_.Messenger)) return;
    PointCommandList(c_.CncFormatFolder);
    const std::string path = TemplatePath(s_.CommandName);
    if (!platform::WriteTextLines(platform::RealPath(path), s_.CncMemo)) {
        ReportTemplateNotWritten(path, c_.Messages, c_.Messenger);
        return;
    }
    // The list is refilled before the text is set, so that a newly created template can be found
    // in it.
    RefreshCycleList();
    SetCycleText(s_.CommandName);
}

void PostTemplates::DeleteButtonClick() {
    if (!c_.Boxes.AskYesNo(c_.Messages.Text(kMsgDeleteTemplate) + s_.CommandName)) return;
    if (RefuseUnusableTemplateName(s_.CommandName, c_.Messages, c_.Messenger)) return;
    // Runs before the path is built, so a folder changed by this handler is the one used.
    if (SetMachineDataFolder) SetMachineDataFolder();
    // Taken now because the refresh resets the index to -1.
    const int remembered = s_.ListOfCycles.ItemIndex;
    const std::string path = TemplatePath(s_.CommandName);
    const std::string real = platform::RealPath(path);
    // A file that is already gone counts as deleted, and the lists are simply refreshed.
    if (platform::FileExists(real) && !platform::DeleteFile(real)) {
        ReportTemplateNotWritten(path, c_.Messages, c_.Messenger);
        return;
    }
    RefreshCycleList();
    CycleList& list = s_.ListOfCycles;
    const int count = static_cast<int>(list.Items.size());
    if (count == 0) {
        // The format holds no template any more: nothing to show.
        list.Text.clear();
        s_.CommandName.clear();
        s_.CncMemo.clear();
        return;
    }
    // Deleting item 2 of 5 selects the one that moved up into place 2; deleting the last, index 4
    // with 4 left, falls back to 0.
    list.ItemIndex = remembered >= 0 && remembered < count ? remembered : 0;
    list.Text = list.Items[static_cast<std::size_t>(list.ItemIndex)];
    LoadCycleTemplate(list.Text);
}

}  // namespace trunovo::design
