#pragma once
// The Mint controller link as the program runs it: its port ApdComPort1
// with the machine type's ".dnf" settings (trace "APRO.TRC", log
// "APRO.LOG"), the link on the program's records, and its neighbours
// forwarded to the read-outs and the views; the link window "Vuzu328" with
// its logic, which brings the link up and down from the main menu; and the
// menu items that switch the link and choose the controller type.
#include <functional>
#include <memory>

#include "app/run/simulation_timer.h"
#include "link/link_menu.h"
#include "link/link_move_driver.h"
#include "link/mint_link.h"
#include "link/mint_link_session.h"
#include "link/ui/vuzu328_window.h"
#include "motion/display/display_form.h"
#include "platform/clock.h"
#include "platform/serial_port.h"
#include "services/run/simulation_host.h"
#include "services/run/simulation_state.h"

namespace trunovo::app {

using services::BlockRunners;
using services::ConsumerQueue;
using services::DwellPanel;
using services::SimulationHost;
using services::SimulationState;

struct ProgramMachineLinkParts {
    // The port's settings are the machine type's; the rest as the link
    // takes them.
    link::MintLinkRecords Records;
    motion::DisplayForm& Display;
    // The Fanuc panels' captions and "Machine &Link" ticks.
    fanuc::PanelRecords& Panels;
    platform::TimerMode Mode;
};

// What the link's driver takes of the simulation: it shares the queue, the
// dwell wait and panel, the interpreter's runners and the windows the
// simulation timer reaches, and runs on the main window's Vuzu328Timer.
struct ProgramLinkDriverParts {
    ConsumerQueue& Queue;
    shared::RunState& Run;
    shared::MachineValues& Values;
    SimulationState& Sim;
    DwellPanel& Panel;
    BlockRunners& Runners;
    SimulationHost& Out;
    shared::Messenger& Reports;
    platform::Timer& Vuzu328Timer;
    // The switch of program files of a sub-program call and its return.
    SimulationTimer& Timer;
};

class ProgramMachineLink {
public:
    explicit ProgramMachineLink(const ProgramMachineLinkParts& parts);
    ~ProgramMachineLink();
    ProgramMachineLink(const ProgramMachineLink&) = delete;
    ProgramMachineLink& operator=(const ProgramMachineLink&) = delete;

    link::MintLink& Link() { return *link_; }
    platform::SerialPort& Port() { return port_; }
    link::MintLinkSession& Session() { return *session_; }
    link::Vuzu328Window& Window() { return *window_; }
    link::LinkMenu& Menu() { return *menu_; }
    // The driver of a linked run, once UseDriver has built it.
    link::LinkMoveDriver& Driver() { return *driver_; }
    platform::Clock& Clock() { return clock_; }
    // Builds the driver and gives it the Vuzu328Timer's ticks.
    void UseDriver(const ProgramLinkDriverParts& parts);

    // The views the link draws on, once they are built.
    std::function<void()> OnRedrawTurningView;
    std::function<bool()> MouseHeldOnGraphics;
    // The program's windows as the link window's logic reaches them.
    std::function<std::string()> OnBaseCaption;
    std::function<void(const std::string& main, const std::string& panel0M, const std::string& panel0T)>
        OnShowCaptions;
    std::function<bool(int com)> OnDncPortOpenOn;
    std::function<void()> OnCloseDncPort;
    std::function<void()> OnNewBillet;
    std::function<void(bool)> OnSetAutoToolOffsets;
    std::function<void()> OnClearProgramRunning;
    std::function<void()> OnMainReset;
    std::function<void()> OnMainPause;
    std::function<void(const std::string&)> OnShowAlarm;
    std::function<void()> OnCloseAlarm;
    std::function<void(const std::string&)> OnPlainMessage;
    std::function<void(int)> OnShowCurrentLine;
    std::function<bool()> OnAutoSpindle;
    // The menus show the link and controller items' records again.
    std::function<void()> OnShowLinkItems;
    // The driver's operator panel (modal), and the settings dialog's Tool
    // Offsets page: made active, and shown modally for a manual tool
    // change.
    std::function<void(const std::string&)> OnShowMessagePanel;
    std::function<void()> OnActivateToolOffsetsPage;
    std::function<void()> OnShowSettingsForToolChange;

private:
    class Neighbours;
    class SessionNeighbours;
    class MenuNeighbours;
    class DriverNeighbours;

    platform::SerialPort port_;
    // The link's waits: real ones, or under manual timers a clock that only
    // counts them, so a whole-program test on a pseudo-terminal waits for
    // nothing.
    platform::SystemClock systemClock_;
    platform::ManualClock manualClock_;
    platform::Clock& clock_;
    link::MintLinkRecords records_;
    std::unique_ptr<Neighbours> neighbours_;
    std::unique_ptr<link::MintLink> link_;
    std::unique_ptr<SessionNeighbours> sessionNeighbours_;
    std::unique_ptr<link::MintLinkSession> session_;
    std::unique_ptr<link::Vuzu328Window> window_;
    std::unique_ptr<MenuNeighbours> menuNeighbours_;
    std::unique_ptr<link::LinkMenu> menu_;
    std::unique_ptr<DriverNeighbours> driverNeighbours_;
    std::unique_ptr<link::LinkMoveDriver> driver_;
    platform::Timer* driverTimer_ = nullptr;
};

}  // namespace trunovo::app
