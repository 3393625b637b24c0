#pragma once
// "Select Tooling": the tool library window filled with the tool names of
// the machine kind, the first of them chosen, and the current tool's
// library line selected (added when the library lacks it). The set-ups,
// the design window and a run's manual tool change fill the window the
// same way; only the speed button and a manual tool change show it.
#include <string>

#include "services/programs/resource_folders.h"
#include "shared/tooling/tool_library_commands.h"

namespace trunovo::app {

using services::ResourceLists;

enum class SelectToolsSender { SelectToolsButton, Other };

// What tool selection reaches outside the tooling records. Every call but
// the hint does nothing here; the program forwards them and tests record
// them.
class ToolSelectionHost {
public:
    virtual ~ToolSelectionHost() = default;
    // The design window's picture picker looks in the kind's tool designs.
    virtual void ChooseMillToolBitmapFolder() {}
    virtual void ChooseTurnToolBitmapFolder() {}
    virtual void ChoosePunchToolBitmapFolder() {}
    // The SelectTools button's hint as the message file words it, which
    // captions the library window.
    virtual std::string SelectToolsHint() const = 0;
    virtual void SetToolLibraryCaption(const std::string& /*caption*/) {}
    virtual void ShowToolLibraryWindow() {}
};

struct ToolSelectionContext {
    shared::ToolLibraryCommands& Commands;
    const ResourceLists& Lists;
    ToolSelectionHost& Host;
};

void SelectToolsClick(ToolSelectionContext& c, SelectToolsSender sender);

}  // namespace trunovo::app
