#pragma once
// The post templates of the chosen CNC format: one ".cnc" file per command
// in the format's folder. The CNC screen edits them (its memo, command name
// and hidden file list live here), the design window's cycle list names
// them, and the program writer loads them into the same memo to expand
// them, so the template loaded last is always the one on the screen.
#include <functional>
#include <string>
#include <vector>

#include "platform/message_boxes.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"

namespace trunovo::design {

inline constexpr char kNewProgramCommand[] = "A New Program";

// The CNC screen's hidden file list (CommandListBox): the template files of
// a folder that match its mask, in the folder listing's order.
struct TemplateFileList {
    std::string Folder;
    std::string Mask = "*.cnc";
    std::vector<std::string> Items;
};

// The design window's cycle list (ListOfCycles), a combo box whose text may
// also be typed.
struct CycleList {
    std::vector<std::string> Items;
    int ItemIndex = -1;
    std::string Text;
};

struct CncScreenState {
    // The template's lines as the CNC screen's memo shows them.
    std::vector<std::string> CncMemo;
    std::string CommandName;
    TemplateFileList CommandListBox;
    CycleList ListOfCycles;
};

struct PostTemplatesContext {
    // The chosen format's template folder, ending in "\".
    const std::string& CncFormatFolder;
    const std::string& InstallFolder;
    const shared::MessageTable& Messages;
    shared::Messenger& Messenger;
    platform::MessageBoxes& Boxes;
};

// A name that may become one file or folder name of the format tree: not
// empty, no "/" or "\", no "..", no control character.
bool UsableTemplateName(const std::string& name);
// Message 741 with the name, and true, when the name is not usable.
bool RefuseUnusableTemplateName(const std::string& name, const shared::MessageTable& messages,
                                shared::Messenger& messenger);
// Message 732 with the path of a template file or format folder that could
// not be written or deleted.
void ReportTemplateNotWritten(const std::string& path, const shared::MessageTable& messages,
                              shared::Messenger& messenger);

class PostTemplates {
public:
    explicit PostTemplates(const PostTemplatesContext& context);

    CncScreenState& State() { return s_; }
    const CncScreenState& State() const { return s_; }

    // The format list's choice, run when the CNC screen opens on a format
    // folder that does not exist.
    std::function<void()> ListOfCnctypesClick;
    // The machine data folder rebuilt before a template is deleted.
    std::function<void()> SetMachineDataFolder;

    // The file list pointed at a folder and read again.
    void PointCommandList(const std::string& folder);
    // The cycle list refilled from the file list: each file's name up to
    // its first ".".
    void ListCycleTemplates();
    // The command's template into the memo; message 154 with the path and
    // false when there is none (the memo keeps what it had).
    bool LoadCycleTemplate(const std::string& command);
    // Whether the format has the command's template, asked without a
    // message (for commands a format may leave out).
    bool HasTemplate(const std::string& command) const;

    // A format was chosen: its templates listed, the memo cleared, "A New
    // Program" loaded. Without a chosen format there is nothing to load.
    void ShowFormatTemplates(bool formatChosen);
    // The program writer starts again: the list read afresh and the cycle
    // list on its first item.
    void ResetTemplateList();

    // ---- The CNC screen's handlers.
    void FormShow();
    void UpdateButtonClick();
    void DeleteButtonClick();

private:
    std::string TemplatePath(const std::string& command) const;
    void RefreshCycleList();
    void SetCycleText(const std::string& text);

    PostTemplatesContext c_;
    CncScreenState s_;
};

}  // namespace trunovo::design
