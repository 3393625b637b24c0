#pragma once
// What the program writer needs of the simulator: the editors that receive
// a written program, its current line and program list, the tool library,
// the graphics timer, and whether a post-process run into the design window
// is going on. The composition root implements this; tests record the calls.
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
    // The simulator's current program line.
    virtual void SetCurrentLine(int line) = 0;
    // The editor's whole text replaced by the program: the post-processor's
    // pane (CncEdit2) or the program editor (CncEDit1).
    virtual void PutProgram(const std::vector<std::string>& lines, bool postProcessorPane) = 0;
    // The program editor's text becomes the simulator's program list; its
    // first line is selected and the current line shown.
    virtual void ShowProgramAsList() = 0;
    // The tool library window's list emptied before the drawing's tools
    // are entered.
    virtual void EmptyToolLibrary() = 0;
    // The main window's graphics timer, held while a whole program is
    // written.
    virtual void StopGraphicsTimer() = 0;
    virtual void StartGraphicsTimer() = 0;
};

}  // namespace trunovo::design
