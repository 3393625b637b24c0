#pragma once
// The Mint controller link as the program runs it: its port ApdComPort1
// with the machine type's ".dnf" settings (trace "APRO.TRC", log
// "APRO.LOG"), the link on the program's records, and its neighbours
// forwarded to the read-outs and the views. The link window that brings it
// up comes later; until then the port stays closed.
#include <functional>
#include <memory>

#include "link/mint_link.h"
#include "motion/display_form.h"
#include "platform/clock.h"
#include "platform/serial_port.h"

namespace trunovo::app {

struct ProgramMachineLinkParts {
    // The port's settings are the machine type's; the rest as the link
    // takes them.
    link::MintLinkRecords Records;
    motion::DisplayForm& Display;
    platform::TimerMode Mode;
};

class ProgramMachineLink {
public:
    explicit ProgramMachineLink(const ProgramMachineLinkParts& parts);
    ~ProgramMachineLink();
    ProgramMachineLink(const ProgramMachineLink&) = delete;
    ProgramMachineLink& operator=(const ProgramMachineLink&) = delete;

    link::MintLink& Link() { return *link_; }
    platform::SerialPort& Port() { return port_; }

    // The views the link draws on, once they are built.
    std::function<void()> OnRedrawTurningView;
    std::function<bool()> MouseHeldOnGraphics;

private:
    class Neighbours;

    platform::SerialPort port_;
    // The link's waits: real ones, or under manual timers a clock that only
    // counts them, so a whole-program test on a pseudo-terminal waits for
    // nothing.
    platform::SystemClock systemClock_;
    platform::ManualClock manualClock_;
    std::unique_ptr<Neighbours> neighbours_;
    std::unique_ptr<link::MintLink> link_;
};

}  // namespace trunovo::app
