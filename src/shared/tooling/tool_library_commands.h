#pragma once
// The tool library window's commands. The window lists the library, the
// tool names of the machine kind to choose from and the chosen tool's
// picture; its buttons add the chosen tool to the library under a tool
// number (asking a milling tool's diameter or a punch's sizes), delete a
// library line, and load or save the machine's standard tooling.
#include <string>
#include <vector>

#include "shared/tooling/tool_pages.h"

namespace trunovo::shared {

class ToolLibraryCommands {
public:
    explicit ToolLibraryCommands(ToolPages& pages) : pages_(pages), c_(pages.Context()) {}

    ToolPages& Pages() { return pages_; }

    // The machine kind's tool names into the window's list (the first one
    // chosen), then the current tool's library line, added when missing.
    void SelectToolsClick(const std::vector<std::string>& toolNames);
    // "Add Tool To Library".
    void AddAtoolClick();
    // "Delete Tool From Library".
    void DeleteToolClick() { pages_.DeleteToolClick(); }
    // "Save Standard Tooling", after the operator agrees to overwrite.
    void SaveToolingClick();
    // "Load Standard Tooling".
    void LoadToolingClick() { pages_.LoadToolingClick(); }
    // A library line was clicked (the window has selected it).
    void ToolLibraryListClick(int line);
    // A tool name of the window's list was clicked.
    void ToolListClick(int index);
    // "Resize Active Tool" (turning): every number of the current tool
    // design is scaled by the new length (external tools) or width
    // (internal tools) over the design's own, and the design is saved over
    // its file; the tool is drawn again and taken as the current tool. A
    // size that is no number above 0, on either side, is refused with a
    // message and nothing is written.
    void CreateNewTool1Click();
    // OK: the tool of the T field becomes the current tool, and a run
    // stopped for a manual tool change goes on. The window closes itself.
    void Button1Click();

private:
    // The chosen tool name; the first is chosen when none is.
    std::string ChosenToolName();
    // An input box whose cancel keeps the default.
    std::string AskSize(int prompt, const std::string& defaultText);

    ToolPages& pages_;
    ToolingContext& c_;
};

}  // namespace trunovo::shared
