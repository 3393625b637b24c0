#pragma once
// The program's tooling put together: the tooling record, the tool pages'
// operations, the tool library window and the tool view window, and what
// they ask of the rest of the program. The tool label is the current tool
// row until the main window shows one.
#include <functional>
#include <memory>
#include <vector>

#include "app/commands/tool_selection.h"
#include "interpreter/state/interpreter_state.h"
#include "motion/display/graphics_state.h"
#include "motion/ui/cnc_display.h"
#include "motion/ui/tool_view_form.h"
#include "services/programs/resource_folders.h"
#include "services/run/app_state.h"
#include "shared/messages/caption_store.h"
#include "shared/run/run_timer_control.h"
#include "shared/tooling/tool_library_commands.h"
#include "shared/tooling/tool_pages.h"

class QAction;

namespace trunovo::app {

using services::AppState;
using services::ResourceLists;

class MainWindow;

class ProgramToolingNeighbours final : public shared::ToolingNeighbours {
public:
    ProgramToolingNeighbours(const AppState& app, interpreter::InterpreterState& state, MainWindow& window,
                             shared::RunTimerControl& runTimers)
        : app_(app), state_(state), window_(window), runTimers_(runTimers) {}

    int CurrentToolRow() const override { return state_.CurrentToolRow; }
    void SetCurrentToolRow(int row) override { state_.CurrentToolRow = row; }
    void SetCompensationRadius(float radius) override { state_.ToolRadius = radius; }
    bool StartupFinished() const override { return app_.StartupFinished; }
    std::string ToolLabelText() const override {
        return OnToolLabelText ? OnToolLabelText() : std::to_string(state_.CurrentToolRow);
    }
    void ShowToolLabel(int row) override {
        if (OnShowToolLabel) OnShowToolLabel(row);
    }
    void SetMainMenuVisible(const std::string& name, bool visible) override;
    void TbuttonClick() override {
        if (OnToolChange) OnToolChange();
    }
    bool ProgramRunning() const override { return app_.ProgramRunning; }
    void StartRunTimers() override { runTimers_.StartRunTimers(); }
    void ToolingChanged() override {
        for (const auto& listener : Listeners) listener();
    }

    std::function<void()> OnToolChange;
    // The main window's tool field; without it the label is the current
    // tool row.
    std::function<std::string()> OnToolLabelText;
    std::function<void(int)> OnShowToolLabel;
    std::vector<std::function<void()>> Listeners;

private:
    const AppState& app_;
    interpreter::InterpreterState& state_;
    MainWindow& window_;
    shared::RunTimerControl& runTimers_;
};

// The simulation graphics' scale, the views' zoom and the slice view's
// scale; a change of the tool pictures asks the displays to redraw.
class ProgramToolViews final : public shared::ToolViews {
public:
    explicit ProgramToolViews(motion::GraphicsState& graphics) : graphics_(graphics) {}

    float GraphicsScale() const override { return graphics_.GraphicsScale; }
    void SetGraphicsScale(float scale) override { graphics_.GraphicsScale = scale; }
    float ViewZoom() const override { return Zoom; }
    float SliceViewScale() const override { return Slice; }
    // No width of the turning profile is measured: the profile is sampled
    // in pixels for the current tool at a tool change, while the tool
    // pages show the design being browsed, and no rule says how a width
    // would be taken from the sampled outline. An external tool's row
    // keeps its column 4, which the offset pages show as its nose radius,
    // rather than a guessed width.
    float ToolProfileWidth() const override { return 0.0f; }
    void SetGraphicsChanged() override {
        if (OnGraphicsChanged) OnGraphicsChanged();
    }
    void FitToolView(const shared::ToolViewFit& fit) override {
        if (ToolView) ToolView->Fit(fit);
    }
    void ToolPicturesChanged() override {
        if (OnToolPicturesChanged) OnToolPicturesChanged();
    }
    void ShowNewMoveTurn() override {
        if (OnShowNewMoveTurn) OnShowNewMoveTurn();
    }

    // The drawing takes the new sizes of the tool shapes and the billet's
    // outline.
    std::function<void()> OnToolPicturesChanged;
    // The turning view draws the tool at the current position.
    std::function<void()> OnShowNewMoveTurn;

    // The displays' redraw flag.
    std::function<void()> OnGraphicsChanged;
    float Zoom = 1.0f, Slice = 1.0f;
    motion::TToolViewForm* ToolView = nullptr;

private:
    motion::GraphicsState& graphics_;
};

class ToolingParts {
public:
    ToolingParts(AppState& app, interpreter::InterpreterState& state, shared::MachineTypeContext& machine,
                 motion::GraphicsState& graphics, MainWindow& window, shared::CaptionStore& captions,
                 platform::MessageBoxes& boxes, shared::RunTimerControl& runTimers);
    ~ToolingParts();

    shared::ToolingState& State() { return tools_; }
    shared::ToolingContext& Context() { return context_; }
    shared::ToolPages& Pages() { return pages_; }
    shared::ToolLibraryCommands& Commands() { return commands_; }
    ProgramToolingNeighbours& Neighbours() { return neighbours_; }
    ProgramToolViews& Views() { return views_; }
    motion::TCncDisplay& LibraryWindow() { return *libraryWindow_; }
    motion::TToolViewForm& ToolView() { return *toolView_; }

    // A machine type has been loaded or the machine kind changed: the tool
    // folders of the kind, the Select Tooling lists and the current tool's
    // pictures.
    void MachineLoaded();
    // "Select Tooling": the window's lists from the kind's tool names; the
    // window is shown for the SelectTools button only.
    void SelectToolsClick(SelectToolsSender sender);
    void SelectToolsClick(bool showWindow) {
        SelectToolsClick(showWindow ? SelectToolsSender::SelectToolsButton : SelectToolsSender::Other);
    }
    // The picture lists of materials, tools and chucks.
    ResourceLists& Resources() { return resources_; }

    // Tool selection points the design window's picture picker at the
    // kind's tool designs; the program sets these once that window is
    // built.
    std::function<void()> OnChooseMillToolBitmapFolder;
    std::function<void()> OnChooseTurnToolBitmapFolder;
    std::function<void()> OnChoosePunchToolBitmapFolder;

private:
    class SelectionHost;

    shared::ToolingState tools_;
    ProgramToolViews views_;
    ProgramToolingNeighbours neighbours_;
    shared::ToolingContext context_;
    shared::ToolPages pages_;
    shared::ToolLibraryCommands commands_;
    std::unique_ptr<motion::TToolViewForm> toolView_;
    std::unique_ptr<motion::TCncDisplay> libraryWindow_;
    QAction* selectTools_ = nullptr;
    ResourceLists resources_;
    std::unique_ptr<SelectionHost> selectionHost_;
};

}  // namespace trunovo::app
