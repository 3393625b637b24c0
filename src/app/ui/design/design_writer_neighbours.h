#pragma once
// The design window's program writer reaches the simulator here: the
// program editor or the post-processor's pane receives the written program,
// the program list and current line follow it, the drawing's tools go into
// the tool library and its billet is built, the graphics timer rests while a
// whole program is written, and the hand-over puts the main window in EDIT.
// Whether a post-process run writes into the design window is the
// post-processor's own record, read and cleared where it is kept.
#include <functional>
#include <string>
#include <vector>

#include "app/commands/post_processor.h"
#include "design/writer/program_writer_neighbours.h"
#include "interpreter/state/interpreter_state.h"
#include "motion/display/graphics_state.h"
#include "shared/machine/machine_type_context.h"

namespace trunovo::app {

class BilletParts;
class MainWindow;
class MainWindowParts;
class ProgramSimulation;
class RunControlParts;
class ToolingParts;

struct DesignWriterNeighboursParts {
    MainWindow& Window;
    MainWindowParts& WindowParts;
    ProgramSimulation& Simulation;
    interpreter::InterpreterState& Machine;
    shared::MachineTypeState& MachineType;
    PostProcessor& Post;
    ToolingParts& Tooling;
    BilletParts& Billets;
    RunControlParts& RunControls;
    motion::GraphicsState& Graphics;
};

class DesignWriterNeighbours final : public design::ProgramWriterNeighbours {
public:
    explicit DesignWriterNeighbours(const DesignWriterNeighboursParts& parts) : p_(parts) {}

    // The windows built after the writer: the cutting-data window and the
    // design window itself.
    std::function<void()> OnCloseCuttingData;
    std::function<void()> OnCloseDesignWindow;

    bool PostProcessToDesign() const override;
    void EndPostProcessToDesign() override;
    void SetCurrentLine(int line) override;
    void PutProgram(const std::vector<std::string>& lines, bool postProcessorPane) override;
    void AppendToEditor(const std::vector<std::string>& lines) override;
    void ShowProgramAsList() override;
    void ShowFirstLine() override;
    void EmptyToolLibrary() override;
    void SelectToolRow(int row) override;
    void AddToolToLibrary() override;
    void ReloadPlanMaterial() override;
    void NewBillet() override;
    void StopGraphicsTimer() override;
    void StartGraphicsTimer() override;
    void SetMainGraphicsZoom(float zoom) override;
    void ShowEditMode() override;
    void ShowPostPaneStart() override;
    void CloseCuttingData() override;
    void CloseDesignWindow() override;

private:
    DesignWriterNeighboursParts p_;
};

}  // namespace trunovo::app
