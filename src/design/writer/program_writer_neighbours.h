#pragma once
// What the program writer needs of the simulator: the editors that receive
// a written program, its current line and program list, the tool library
// and the billet, the graphics timer and zoom, the main window's EDIT mode,
// and whether a post-process run into the design window is going on. The
// composition root implements this; tests record the calls.
#include <string>
#include <vector>

namespace trunovo::design {

class ProgramWriterNeighbours {
public:
    virtual ~ProgramWriterNeighbours() = default;
    // Set while the post-processor writes into the design window: the
    // program then goes to the post-processor's pane and the simulator's
    // tool library is left alone.
    virtual bool PostProcessToDesign() const = 0;
    // The post-process run into the design window is over (the flag is the
    // post-processor's; the Trunovo button clears it).
    virtual void EndPostProcessToDesign() = 0;
    // The simulator's current program line.
    virtual void SetCurrentLine(int line) = 0;
    // The editor's whole text replaced by the program: the post-processor's
    // pane (CncEdit2) or the program editor (CncEDit1).
    virtual void PutProgram(const std::vector<std::string>& lines, bool postProcessorPane) = 0;
    // Lines added at the end of the program editor, all in one go.
    virtual void AppendToEditor(const std::vector<std::string>& lines) = 0;
    // The program editor's text becomes the simulator's program list; its
    // first line is selected and the current line shown.
    virtual void ShowProgramAsList() = 0;
    // The current line shown and the program editor's first line selected.
    virtual void ShowFirstLine() = 0;
    // The tool library window's list emptied before the drawing's tools
    // are entered.
    virtual void EmptyToolLibrary() = 0;
    // The settings dialog's current tool row, and its tool entered into the
    // tool library as the library window's add-tool button enters it (the
    // grid's double-click with that button as sender).
    virtual void SelectToolRow(int row) = 0;
    virtual void AddToolToLibrary() = 0;
    // The settings' billet picture reloaded as the plan view's material.
    virtual void ReloadPlanMaterial() = 0;
    // The simulator's billet built again from the settings.
    virtual void NewBillet() = 0;
    // The main window's graphics timer, held while a whole program is
    // written.
    virtual void StopGraphicsTimer() = 0;
    virtual void StartGraphicsTimer() = 0;
    // The main window's graphics zoom.
    virtual void SetMainGraphicsZoom(float zoom) = 0;
    // The main window in EDIT mode with its EDIT button down, laid out
    // again.
    virtual void ShowEditMode() = 0;
    // The post-processor's pane scrolled to its start and repainted.
    virtual void ShowPostPaneStart() = 0;
    // The cutting-data window and the design window closed.
    virtual void CloseCuttingData() = 0;
    virtual void CloseDesignWindow() = 0;
};

}  // namespace trunovo::design
