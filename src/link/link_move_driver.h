#pragma once
// The machine link's consumer of the move queue: the handler of the main
// window's Vuzu328Timer (200 ms), which the run timers start and stop in
// place of the simulation timer while the link is up. While a program runs
// on the linked machine the motion steps queue keyword blocks, and each
// tick either waits (for a dwell, a busy controller, idle axes, the
// command wait, an alarm) or takes ONE block from the head of the queue and
// turns it into frames and comms-bank writes. Feed moves and arcs stream
// into the controller's buffer while it has room: those that follow a
// buffered move go in the same tick, each once the controller has answered
// that it has room (one a tick held a run of short moves to five a second,
// the machine idle between them). A rapid move, and the first feed move
// after one, wait until all axes are idle.
//
// The switch of program files a sub-program call and its return make, the
// brackets of a cycle that works about its own centre and a punch
// pattern's datum updates are the run's and the read-outs' own: each takes
// a tick, even while the axes move, and sends the machine nothing.
//
// A teach lesson's messages and view commands are the run's own too: a
// message waits on the clock, and neither sends a frame.
//
// A block is taken whole or left whole; a block whose wait never comes true
// holds the run at that block until RESET empties the queue. A head line
// the driver cannot send ends the run through RESET with a message naming
// it. A command the link refuses (a move outside the travel limits, a tool
// out of range, a thread without the spindle's speed) ends the run through
// RESET with the refusal as its status: the machine must not go on with a
// block it missed.
#include <cstdint>
#include <string>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "link/mint_link.h"
#include "link/mint_link_session.h"
#include "platform/clock.h"
#include "services/programs/keyword_blocks.h"
#include "services/run/simulation_host.h"
#include "services/run/simulation_state.h"
#include "shared/machine/link_alarm.h"
#include "shared/machine/machine_settings.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"
#include "shared/run/run_state.h"
#include "shared/run/run_timer_control.h"
#include "shared/text/word_reader.h"

namespace trunovo::link {

// What the driver opens beyond the simulation's own windows. The calls with
// a body do nothing here; the switch of program files has none: the program
// must give it.
class LinkDriverNeighbours {
public:
    virtual ~LinkDriverNeighbours() = default;
    // The simulation's switch of program files for the "CALLSUBPROGRAM"
    // (with its path and calling line) or "RETURNTOMAINPROGRAM" at the head
    // of the queue: the run goes on in the called file, or back in the
    // calling one after its calling line. Each takes its block from the
    // queue; a call that cannot run ends the run.
    virtual void CallSubprogram() = 0;
    virtual void ReturnToMainProgram() = 0;
    // The alarm window with the text.
    virtual void ShowAlarm(const std::string& /*text*/) {}
    // The operator's message panel, modal; the run timers are stopped
    // while it is open.
    virtual void ShowMessagePanel(const std::string& /*text*/) {}
    // The settings dialog's "Tool Offsets" page becomes its active page.
    virtual void ActivateToolOffsetsPage() {}
    // The settings dialog, modal, for the operator to change the tool.
    virtual void ShowSettingsForToolChange() {}
    // RESET on behalf of the link: the run ends with the status text the
    // driver has set.
    virtual void ResetRun() {}
};

struct LinkDriverParts {
    MintLink& Link;
    MintLinkSession& Session;
    services::ConsumerQueue& Queue;
    interpreter::InterpreterState& State;
    // CycleActive: a cycle runs and may ask the interpreter for blocks.
    shared::RunState& Run;
    // The switches (MachineLink, ParameterMode), the settings, the machine
    // kind.
    interpreter::InterpreterHost& Host;
    // MaxSpindleSpeed.
    shared::MachineValues& Values;
    // ProgramRunning.
    const services::AppState& App;
    // The dwell wait and the offsets flag, shared with the simulation.
    services::SimulationState& Sim;
    services::DwellPanel& Panel;
    // SingleBlock.
    const services::SimulationControls& Controls;
    const shared::LinkAlarmFlags& Alarms;
    const shared::MessageTable& Messages;
    // Where a value that is no number is reported.
    shared::Messenger& Reports;
    shared::RunTimerControl& RunTimers;
    const platform::Clock& Clock;
    services::BlockRunners& Runners;
    // The simulation's windows: line display, read-outs, spindle and
    // coolant, tooling, FinishRun and the single-block stop.
    services::SimulationHost& Out;
    LinkDriverNeighbours& Neighbours;
};

// Message numbers of the driver.
inline constexpr int kMsgLinkEndOfProgram = 58;
inline constexpr int kMsgLinkCurrentTool = 124;
inline constexpr int kMsgLinkProgramPaused = 219;
inline constexpr int kMsgLinkDwell = 220;
// Followed by the queue line the run ended at.
inline constexpr int kMsgLinkCannotSend = 778;

class LinkMoveDriver {
public:
    explicit LinkMoveDriver(const LinkDriverParts& parts) : p_(parts) {}
    LinkMoveDriver(const LinkMoveDriver&) = delete;
    LinkMoveDriver& operator=(const LinkMoveDriver&) = delete;

    // Vuzu328TimerTimer. A modal box inside a block lets no second tick in.
    void Vuzu328TimerTimer();

    // The last head line that ended a run because no block starts with it
    // (empty while none has).
    const std::string& UnknownHead() const { return unknownHead_; }

private:
    void Tick();
    bool Waiting();
    void RefillQueue();
    // Refills an empty queue, reading on over lines that queue nothing.
    // False when nothing is queued or the run has ended meanwhile.
    bool RefillUntilQueued();
    void Dispatch();
    // Dispatch, streaming a feed move after a feed move. True when the
    // head block was taken and wrote nothing to the line.
    bool DispatchHead();
    // The blocks that follow a block that wrote nothing to the line.
    void DispatchQuietBlocks();
    // The feed moves and arcs that follow a buffered move, while the
    // controller reports room.
    void StreamMoves();
    bool StreamableHead();

    // --- blocks ---
    void StopAllMovement();
    void PauseProgram(const std::string& head);
    void FeedChange();
    void Mcode();
    void SpindleAndCoolant(const std::string& keyword);
    void Dwell();
    void LengthOffset(bool toolNumber);
    void DatumShift();
    void SiemensDatum(bool active);
    void ToolChange();
    void Threading();
    void LinearMove(bool rapid);
    // False, taking nothing, for an arc in no plane the controller knows.
    bool Arc();
    // The link refused the block's command: the run ends.
    void EndRunRefused();
    void EndRunAtUnknownHead(const std::string& head);
    void TimeMove(const shared::Point3& to, bool rapid);
    void TimeArc(const services::ArcMoveBlock& arc, const std::string& plane);

    void SetLineNumber(const std::string& line);
    void Remove(std::size_t lines);
    // The whole block is in the queue.
    bool Holds(std::size_t lines) const { return p_.Queue.Count() >= lines; }
    std::string Line(std::size_t k) const { return p_.Queue.Line(k); }
    float Number(std::size_t k);
    int Integer(std::size_t k);
    bool Idle() const { return p_.Link.State().AllIdle; }
    bool Lathe() const { return p_.Host.TurningMode(); }
    const shared::MachineSettings& Settings() const { return p_.Host.Settings(); }
    std::string Text(int number) const { return p_.Messages.Text(number); }

    LinkDriverParts p_;
    shared::WordReader words_;
    std::string unknownHead_;
    bool ticking_ = false;
};

}  // namespace trunovo::link
