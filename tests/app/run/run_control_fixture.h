/*
 * Lets a test call the run controls and read back what they asked of their surroundings. Calls
 * that would leave them end in in-memory lists of text lines, and questions are answered from
 * public fields the test sets beforehand. The fixture builds two contexts from the same members:
 * one ends in recorded machine actions, the other in the real machine action service working on an
 * interpreter whose moves land in a list. Timers are manual or do nothing, so a test advances them
 * itself.
 */
#pragma once
// The main window's run controls on records: every call out recorded one
// line each ("StopRunTimers", "SendControlMode 2" ...), the machine actions
// recorded or the stand-in, a run control that says whether a program runs,
// and the message table of the installation.
#include <string>
#include <vector>

#include "interpreter/reader/decoder_table.h"
#include "interpreter/state/interpreter_context.h"
#include "interpreter/state/motion_sink.h"
#include "panels/fanuc/action_doubles.h"
#include "panels/fanuc/machine/machine_action_service.h"
#include "services/run/run_control_context.h"
#include "shared/machine/control_type.h"
#include "shared/machine/machine_type_context.h"
#include "shared/messages/caption_store.h"
#include "shared/run/heidenhain_panel_state.h"
#include "shared/run/run_timer_control.h"
#include "shared/settings/configuration.h"
#include "shared/text/editor_lines.h"
#include "shared/tooling/cycle_definition.h"

namespace trunovo::testing {}

namespace trunovo::app::testing {

using services::AppState;
using services::CycleStartKey;
using services::MachineActions;
using services::ResetButtonClick;
using services::ResetSender;
using services::RunButtons;
using services::RunControlContext;
using services::RunControlNeighbours;
using services::Sender;
using services::SimulationControls;
using services::SimulationState;

// The shared test support (temporary folders, installation copies) answers
// to testing:: here too, whichever of the two a file sees first.
using namespace ::trunovo::testing;

// The lines stay in call order, so a test can check the sequence as well as the presence of a
// call. Nothing is carried out: StopRunTimers, for example, stops no timer.
class RecordingNeighbours final : public RunControlNeighbours {
public:
    std::vector<std::string> Calls;
    // Jog targets are kept as points, to be compared as numbers. They leave no line in Calls, so
    // Has cannot find them.
    std::vector<shared::Point3> Jogged;
    // The answer of EditorLineCount. It is not tied to the fixture's editor, so a test that
    // changes the lines there has to set this as well.
    int LineCount = 3;
    bool Homed = true;

    // The whole line must match, argument included: after SendControlMode(2), "SendControlMode 2"
    // is found but "SendControlMode" is not. It says nothing of how often or in what order.
    bool Has(const std::string& call) const {
        for (const std::string& c : Calls)
            if (c == call) return true;
        return false;
    }

    void StartRunTimers() override { Note("StartRunTimers"); }
    void StopRunTimers() override { Note("StopRunTimers"); }
    void ResetButtonClick(ResetSender sender) override {
        Note(sender == ResetSender::ResetButton ? "Reset button" : "Reset other");
    }
    // Only noted here: the lines in the fixture's QueueSink stay until that sink's own
    // EmptyMoveQueue is called.
    void EmptyMoveQueue() override { Note("EmptyMoveQueue"); }
    bool HeidenhainPanel = false;
    // A const query that leaves no line in Calls, unlike AllAxesHomed.
    bool HeidenhainPanelVisible() const override { return HeidenhainPanel; }
    void HideDwellPanel() override { Note("HideDwellPanel"); }
    int EditorLineCount() const override { return LineCount; }
    void ShowEditorAsList() override { Note("ShowEditorAsList"); }
    void ShowEditor(bool editor) override { Note(editor ? "ShowEditor" : "ShowList"); }
    void ClearEditorSelection() override { Note("ClearEditorSelection"); }
    void ShowCurrentLine(int line) override { Note("ShowCurrentLine " + std::to_string(line)); }
    void ShowToolPictures() override { Note("ShowToolPictures"); }
    void ShowSelectedToolImages() override { Note("ShowSelectedToolImages"); }
    void SetupToolProfile() override { Note("SetupToolProfile"); }
    void SelectSettingsToolRow(int row) override { Note("SelectSettingsToolRow " + std::to_string(row)); }
    // The position is dropped; the line shows only that a move was displayed, and the name tells
    // the turning variant apart.
    void ShowNewMove(const shared::Point3&) override { Note("ShowNewMove"); }
    void ShowNewMoveTurn(const shared::Point3&) override { Note("ShowNewMoveTurn"); }
    void AddMoveCommand(const std::string& text) override { Note("AddMoveCommand " + text); }
    void LibraryIndex() override { Note("LibraryIndex"); }
    void ToolLibraryListClick() override { Note("ToolLibraryListClick"); }
    // The number is written with a default NumberStyle, not the fixture's numbers member, so
    // expected text has to be built with a default one too.
    void ShowFeedRate(float feed) override { Note("ShowFeedRate " + shared::NumberStyle{}.Fixed(feed)); }
    void ShowSpindleSpeed(int speed) override { Note("ShowSpindleSpeed " + std::to_string(speed)); }
    void ApplySpindleOn() override { Note("ApplySpindleOn"); }
    void ApplySpindleStop() override { Note("ApplySpindleStop"); }
    void ApplyCoolantOn() override { Note("ApplyCoolantOn"); }
    void ApplyCoolantOff() override { Note("ApplyCoolantOff"); }
    void SetLinkFastTraverse(bool checked) override { Note(checked ? "FastTraverse on" : "FastTraverse off"); }
    void SendFastTraverseRate() override { Note("SendFastTraverseRate"); }
    void SendFeedRate() override { Note("SendFeedRate"); }
    void SendSpindleSpeed() override { Note("SendSpindleSpeed"); }
    void SendMCode(const std::string& code) override { Note("SendMCode " + code); }
    void SendControlMode(int mode) override { Note("SendControlMode " + std::to_string(mode)); }
    void LinkStopClick() override { Note("LinkStopClick"); }
    void LinkPauseClick() override { Note("LinkPauseClick"); }
    void LinkStartClick() override { Note("LinkStartClick"); }
    // The question itself is recorded before it is answered, so a comparison of the complete Calls
    // list has to include this line.
    bool AllAxesHomed() override {
        Note("AllAxesHomed");
        return Homed;
    }
    void ShowJogIncValue(const std::string& text) override { Note("JogIncValue " + text); }
    void JogToPosition(const shared::Point3& position) override { Jogged.push_back(position); }
    void SendJogMove(int axis, float distance) override {
        Note("SendJogMove " + std::to_string(axis) + " " + shared::NumberStyle{}.Fixed(distance));
    }

private:
    void Note(std::string call) { Calls.push_back(std::move(call)); }
};

// Keeps a Calls list of its own, so the order between a machine action and a neighbour's call
// cannot be read from the two lists.
class RecordingActions final : public MachineActions {
public:
    std::vector<std::string> Calls;

    // Any key other than Fanuc0M is written as "CycleStart pendant".
    void CycleStartClick(CycleStartKey key) override {
        Note(key == CycleStartKey::Fanuc0M ? "CycleStart 0M" : "CycleStart pendant");
    }
    void ProgramCycleStartClick(Sender sender) override {
        Note(sender == Sender::MainWindow ? "ProgramCycleStart main" : "ProgramCycleStart other");
    }
    void PendantCancelCycleClick() override { Note("CancelCycle"); }
    void AxisKeyClick(int axis, int direction) override { Note("Click", axis, direction); }
    void AxisKeyPress(int axis, int direction) override { Note("Press", axis, direction); }
    void AxisKeyRelease(int axis, int direction) override { Note("Release", axis, direction); }
    void StartJog(int axis, int direction) override { Note("StartJog", axis, direction); }
    void StopJog() override { Note("StopJog"); }
    void AxisButtonClick(int axis) override { Note("AxisButton " + std::to_string(axis)); }

private:
    void Note(std::string call) { Calls.push_back(std::move(call)); }
    // Keeps the sign of the direction and drops its size: axis 2 with direction -1 after "Press"
    // gives "Press 2 -". A direction of 0 is also written as " -".
    void Note(const char* what, int axis, int direction) {
        Note(std::string(what) + " " + std::to_string(axis) + (direction > 0 ? " +" : " -"));
    }
};

// Whether a program runs is a bare flag here: setting it starts or stops nothing else, and a test
// may write it directly.
class FlagRunControl final : public interpreter::RunControl {
public:
    bool Running = false;
    std::vector<std::string> Shown;

    // Keeps the text and returns at once, so no test waits for an answer; Running stays as it was.
    void ShowMessagePaused(const std::string& text) override { Shown.push_back(text); }
    // Ignored, so a reset requested through this interface neither clears Running nor leaves a
    // trace.
    void ResetButtonClick(bool) override {}
    bool ProgramRunning() const override { return Running; }
    void SetProgramRunning(bool running) override { Running = running; }
    // Uses the interpreter's own reader rather than prepared lines, so a test has to supply a real
    // path.
    std::optional<std::vector<std::string>> ReadProgramFile(const std::string& path) override {
        return interpreter::ReadProgramFileLines(path);
    }
};

// The moves handed to the motion steps, one "X Y Z" line each, in a queue
// that EmptyMoveQueue empties.
class QueueSink final : public interpreter::MotionSink {
public:
    // Moves, arcs and commands share this one list, which shows their order relative to each
    // other.
    std::vector<std::string> Queue;

    // A move with queue false still gets a line, marked "drawn ", so the size of Queue counts both
    // kinds. The last position follows either way.
    void QueueLinearMove(bool queue, float x, float y, float z) override {
        const shared::NumberStyle n;
        Queue.push_back((queue ? "" : "drawn ") + n.Fixed(x) + " " + n.Fixed(y) + " " + n.Fixed(z));
        last_ = {x, y, z};
    }
    // Only the fact of an arc is kept. Its numbers are dropped and the last position stays where
    // it was before the arc.
    void InterpolateArc(std::uint8_t, int, float, float, float, float, float) override { Queue.push_back("arc"); }
    void AddMoveCommand(const std::string& text) override { Queue.push_back(text); }
    shared::Point3 LastQueuedPosition() const override { return last_; }
    void SetLastQueuedPosition(const shared::Point3& position) override { last_ = position; }
    // Clears the lines but keeps the last position, so a following move still starts from there.
    void EmptyMoveQueue() override { Queue.clear(); }

private:
    shared::Point3 last_;
};

// Start and stop requests from the interpreter vanish here; those the run controls send to
// RecordingNeighbours are recorded.
class NoRunTimers final : public shared::RunTimerControl {
public:
    void StartRunTimers() override {}
    void StopRunTimers() override {}
};

// The order of the members matters: they are initialised as declared, so host comes after its
// three records, interpreter after all it is given, service after interpreter, and the two
// contexts last.
struct RunControlFixture {
    RunControlFixture() {
        control.Checked = shared::ControlType::FanucMill1;
        // Units are set in the configuration and in the machine type's settings, so the two
        // records agree.
        config.MetricUnits = 1;
        machine.Settings.UnitsOfMeasure1 = 1;
        // The list is loaded before the table is built, since Message reads its texts from that
        // table.
        messages.LoadMessageList(std::string(TRUNOVO_DATA) + "/messages/Heiden.msg");
        messages.BuildMessageTable(false, captions);
        // The service and live need each other: live is built with the service, so the service can
        // be given live only here, once both exist.
        service.Attach(live);
    }

    std::string Message(int number) const { return messages.Text(number); }

    AppState app;
    RunButtons buttons;
    SimulationControls controls;
    SimulationState sim;
    interpreter::InterpreterState state;
    shared::RunState run;
    shared::JogRequest jog;
    shared::CycleStartKeys keys;
    shared::ControlSelection control;
    shared::ConfigurationState config;
    shared::MachineTypeState machine;
    interpreter::RecordInterpreterHost host{control, config, machine};
    FlagRunControl runControl;
    shared::CaptionStore captions;
    shared::MessageTable messages;
    shared::NumberStyle numbers;
    // In manual mode the timer advances when a test calls Tick, not with the clock.
    platform::Timer jogTimer{"JogTimer", 20, platform::TimerMode::Manual};
    RecordingNeighbours out;
    RecordingActions actions;
    // The interpreter the machine actions work on.
    shared::CycleDefinition cycle;
    shared::PlainEditorLines editor;
    shared::HeidenhainPanelState panel;
    QueueSink sink;
    NoRunTimers timers;
    interpreter::DecoderTable decoders = interpreter::BuiltInDecoders();
    interpreter::InterpreterContext interpreter{{state, cycle, run, editor, panel, keys, host, sink, runControl,
                                                 timers, messages, numbers, decoders}};
    shared::MainControls mainControls;
    fanuc::testing::RecordingLink link;
    fanuc::testing::RecordingSurroundings around;
    fanuc::MachineActionService service{{interpreter, machine.Settings, mainControls, link, around,
                                         platform::TimerMode::Manual}};
    // The run controls with the machine actions recorded, and with the
    // service that carries them out.
    RunControlContext context{app,      buttons, controls, sim, state,   run, jog, keys, host, runControl,
                              messages, numbers, jogTimer, out, actions};
    // Differs from context in its last argument alone: key presses reach the service instead of
    // the recorded list, while calls to the neighbours still go to out.
    RunControlContext live{app,      buttons, controls, sim, state,   run, jog, keys, host, runControl,
                           messages, numbers, jogTimer, out, service};
};

}  // namespace trunovo::app::testing
