#pragma once
// What the main window's run controls work on: the records they change and
// the parts of the program they call. The program forwards the neighbours'
// calls to their owners; tests record them.
#include <string>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "interpreter/state/jog_and_limits.h"
#include "interpreter/state/run_control.h"
#include "platform/timer.h"
#include "services/run/app_state.h"
#include "services/run/machine_actions.h"
#include "services/run/run_control_state.h"
#include "services/run/run_reset.h"
#include "services/run/simulation_state.h"
#include "shared/messages/message_table.h"
#include "shared/run/jog_request.h"
#include "shared/run/run_controls.h"
#include "shared/run/run_state.h"
#include "shared/text/number_text.h"

namespace trunovo::services {

// The jog moves go to the picture (JogToPosition) or, with the machine
// link, to the controller (SendJogMove).
class RunControlNeighbours : public interpreter::JogTarget {
public:
    // --- the run ---
    virtual void StartRunTimers() = 0;
    virtual void StopRunTimers() = 0;
    virtual void ResetButtonClick(ResetSender sender) = 0;
    virtual void EmptyMoveQueue() {}
    virtual void HideDwellPanel() {}

    // --- the editor and the program list ---
    virtual int EditorLineCount() const = 0;
    // The editor's text becomes the run's program and the list's lines.
    virtual void ShowEditorAsList() = 0;
    // The editor (true) or the program list (false) in the editor panel.
    virtual void ShowEditor(bool editor) = 0;
    // No text selected in the editor.
    virtual void ClearEditorSelection() {}
    virtual void ShowCurrentLine(int line) = 0;
    // The layout record's panels (the calculator strip, the step panel)
    // changed and are placed again.
    virtual void PanelsChanged() {}
    // The Heidenhain panel's window is on screen (Cycle Start goes to it,
    // not to the Fanuc 0M panel).
    virtual bool HeidenhainPanelVisible() const = 0;

    // --- the tool of the T field ---
    virtual void ShowToolPictures() {}
    virtual void ShowSelectedToolImages() {}
    virtual void SetupToolProfile() {}
    // The settings dialog's tool grid selects the row.
    virtual void SelectSettingsToolRow(int /*row*/) {}
    virtual void ShowNewMove(const shared::Point3& /*position*/) {}
    virtual void ShowNewMoveTurn(const shared::Point3& /*position*/) {}
    virtual void AddMoveCommand(const std::string& /*text*/) {}
    // The tool library selects the current tool's line (adding it when
    // missing) and takes it.
    virtual void LibraryIndex() {}
    virtual void ToolLibraryListClick() {}

    // --- read-outs, spindle and coolant ---
    virtual void ShowFeedRate(float /*feed*/) {}
    virtual void ShowSpindleSpeed(int /*speed*/) {}
    virtual void ApplySpindleOn() {}
    virtual void ApplySpindleStop() {}
    virtual void ApplyCoolantOn() {}
    virtual void ApplyCoolantOff() {}

    // --- the machine link: nothing reaches a controller without it ---
    virtual void SetLinkFastTraverse(bool /*checked*/) {}
    virtual void SendFastTraverseRate() {}
    virtual void SendFeedRate() {}
    virtual void SendSpindleSpeed() {}
    virtual void SendMCode(const std::string& /*code*/) {}
    // 0 home, 1 jog, 2 auto.
    virtual void SendControlMode(int /*mode*/) {}
    virtual void LinkStopClick() {}
    virtual void LinkPauseClick() {}
    virtual void LinkStartClick() {}
    // Shows message 211 and gives false while an axis is not referenced.
    virtual bool AllAxesHomed() { return true; }
    // The link window's jog-increment field.
    virtual void ShowJogIncValue(const std::string& /*text*/) {}
    // JogTarget's JogToPosition and SendJogMove stay pure: the program
    // implements them on the picture and the link.
};

struct RunControlContext {
    // MachineMode, ConfigFileMissing and the layout record.
    AppState& App;
    RunButtons& Buttons;
    // SingleBlock, StepByStep and the scroll bars.
    SimulationControls& Controls;
    SimulationState& Sim;  // MdiFeed
    interpreter::InterpreterState& State;
    shared::RunState& Run;  // CycleActive
    shared::JogRequest& Jog;
    shared::CycleStartKeys& Keys;
    // The control, units, settings and the windows' switches.
    interpreter::InterpreterHost& Host;
    // Whether a program runs, and the paused message box.
    interpreter::RunControl& Control;
    const shared::MessageTable& Messages;
    const shared::NumberStyle& Numbers;
    // The continuous jog's 20 ms timer.
    platform::Timer& JogTimer;
    RunControlNeighbours& Out;
    MachineActions& Actions;

    bool ProgramRunning() const { return Control.ProgramRunning(); }
    bool MachineLinkOn() const { return Host.Switches().MachineLink; }
    bool ParameterMode() const { return Host.Switches().ParameterMode; }
    void ShowMessage(int number) { Control.ShowMessagePaused(Messages.Text(number)); }
};

}  // namespace trunovo::services
