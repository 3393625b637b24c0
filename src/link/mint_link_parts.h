#pragma once
// What the Mint controller link uses of the rest of the program: the
// records it reads and writes and the services it calls. The composition
// root builds these once; tests give recording fakes.
#include <string>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "platform/clock.h"
#include "platform/serial_port.h"
#include "platform/serial_port_settings.h"
#include "services/run/app_state.h"
#include "services/run/simulation_state.h"
#include "shared/geometry/geometry_types.h"
#include "shared/machine/link_alarm.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"
#include "shared/run/jog_request.h"
#include "shared/run/run_timer_control.h"
#include "shared/settings/settings_dialog.h"
#include "shared/text/number_text.h"

namespace trunovo::link {

// The windows the link draws and writes on. Each call does nothing here.
class MintLinkNeighbours {
public:
    virtual ~MintLinkNeighbours() = default;
    // The read-outs of every visible panel.
    virtual void ShowFeedRate(float /*feed*/) {}
    virtual void ShowSpindleSpeed(int /*speed*/) {}
    // The tool drawn where the controller reports it: milling, lathe.
    virtual void ShowNewMove328(const shared::Point3& /*position*/) {}
    virtual void ShowNewMoveTurn(const shared::Point3& /*position*/) {}
    virtual void RedrawTurningView() {}
    // The 3-D view is to be drawn anew.
    virtual void MarkGraphicsChanged() {}
    // The turning view waits for a part-off to be shown; replies wait too.
    virtual bool PartOffPending() const { return false; }
    // The X read-out text last shown (a diameter on a lathe).
    virtual std::string ShownXText() const { return "0"; }
    // The mouse button is held on a graphics view: the link's timers skip
    // their tick.
    virtual bool MouseHeldOnGraphics() const { return false; }
};

// The program's records the link reads and writes.
struct MintLinkRecords {
    // The settings of the link's port (".dnf"; COM 1 at start).
    const shared::SerialPortSettings& PortSettings;
    // Stops and starts the consumer of the run; with the link up that is
    // the link's driver and its poll.
    shared::RunTimerControl& RunTimers;
    // FeedRate, FeedPerRevolution, ConstantSurfaceSpeedOn, SpindleSpeed,
    // CurrentToolRow, ToolPosition.
    interpreter::InterpreterState& State;
    // The switches MachineLink, PostProcess and ToolPath, the settings,
    // MaxSpindleSpeed, the units and the machine kind.
    interpreter::InterpreterHost& Host;
    const shared::NumberStyle& Numbers;
    const shared::LinkBufferSize& Buffer;
    shared::LinkAlarmFlags& Alarms;
    // The axis digit of the commands to all axes: 6 on milling and punching
    // machines, 3 on lathes.
    const int& DefaultAxisDigit;
    // ProgramRunning.
    const services::AppState& App;
    // The pendant's feed override.
    const services::SimulationControls& Controls;
    // The axis of the last jog.
    const shared::JogRequest& Jog;
    const shared::MessageTable& Messages;
    shared::Messenger& Messenger;
};

struct MintLinkParts : MintLinkRecords {
    platform::SerialLine& Port;
    platform::Clock& Clock;
    MintLinkNeighbours& Neighbours;
};

}  // namespace trunovo::link
