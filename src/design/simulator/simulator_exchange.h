#pragma once
// The design window's exchange with the simulator: the hidden "Post
// &Process" item that the main window's post-process runs through,
// "Import Trunovo Program" (the editor's program traced into the drawing
// for inspection), "Export To Trunovo" (the generated program handed to
// the editor), the "Inspect" switch, and the "3D" button that carves the
// design into the simulator's billet and shows it in the 3D view.
#include <string>

#include "design/clearing/part_carving.h"
#include "design/files/drawing_files.h"
#include "design/model/design_model.h"
#include "design/setup/design_setup.h"
#include "design/writer/program_writer.h"
#include "shared/messages/message_table.h"

namespace trunovo::design {

// The layers a post-process into the drawing starts with: the billet's
// and the traced program's.
inline constexpr int kMsgBilletLayer = 367;
inline constexpr int kMsgCncPathLayer = 368;
// An import started while a program runs.
inline constexpr int kMsgImportWhileRunning = 160;

// What the exchange asks of the simulator. The program forwards each to
// the main window, the interpreter, the pendant and the views; tests
// record the calls.
class SimulatorNeighbours {
public:
    virtual ~SimulatorNeighbours() = default;
    virtual bool ProgramRunning() const = 0;
    // The main window's post-process with the design window's "Post
    // &Process" item as sender. False when the main window refused it (the
    // machine link is on, a program runs), having said why.
    virtual bool PostProcessFromDesignWindow() = 0;
    // The interpreter's tool position X, Y and Z, and its previous point,
    // at 0.
    virtual void ZeroToolPosition() = 0;
    virtual void SetCurrentToolRow(int row) = 0;
    // The program-wide cycle start for a run whose moves are drawn into
    // the drawing.
    virtual void ImportCycleStart() = 0;
    // The main window's 3D view: shown, and pressed.
    virtual bool View3dShown() const = 0;
    virtual void Button3dViewClick() = 0;
    // The main window laid out again, and one step of its graphics timer.
    virtual void MainFormResize() = 0;
    virtual void DrawGraphicsStep() = 0;
};

struct SimulatorExchangeContext {
    DesignModel& Model;
    DesignSetup& Setup;
    DrawingFiles& Files;
    ProgramWriter& Writer;
    PartCarving& Carving;
    const shared::MessageTable& Messages;
    shared::Messenger& Messenger;
    SimulatorNeighbours& Simulator;
};

class SimulatorExchange {
public:
    explicit SimulatorExchange(const SimulatorExchangeContext& context) : c_(context) {}

    // Set by the import and export: the main window's post-process leaves
    // the start of its run to them. Cleared by the post-process entry.
    bool ImportStartsRun = false;

    // The design window once it is built; nullptr: none.
    void UseWindow(DesignWindowView* window) { window_ = window ? window : &noWindow_; }

    // "Post &Process" (hidden; the main window's post-process command):
    // an empty drawing on the billet and program layers, then the main
    // window's post-process into it.
    void PostProcess2Click();
    // "Import Trunovo Program". Refused with message 160 while a program
    // runs.
    void ImportTrunovoClick();
    // "Export To Trunovo".
    void ExportTrunovoClick();
    // "Inspect".
    void VeskarActiveClick() { c_.Model.VeskarActive = !c_.Model.VeskarActive; }
    // "3D": the design carved into the simulator's billet, shown in the 3D
    // view, and the design window closed.
    void SimButtonClick();

private:
    // The undo snapshot, then the drawing reset and emptied of the datums
    // the reset makes.
    void EmptyDrawing();
    // The main window's post-process into the drawing: the program's layer
    // first, as the post-process adds it. False when it was refused.
    bool RunPostProcess();

    SimulatorExchangeContext c_;
    NoDesignWindow noWindow_;
    DesignWindowView* window_ = &noWindow_;
};

}  // namespace trunovo::design
