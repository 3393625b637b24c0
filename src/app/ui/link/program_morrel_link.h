#pragma once
// The text-command link to the Morrel controllers as the program runs it:
// its port ApdComPort2 (COM 2 at start, trace "APD1.TRC", log "APD1.LOG",
// closed until the link is switched on), the link on the interpreter's
// command list, and its window "CNC CONTROL PANEL". What the link asks of
// the rest of the program goes through the hooks the composition root
// sets.
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/morrel_link.h"
#include "link/ui/machine_link_form.h"
#include "platform/clock.h"
#include "platform/serial_port.h"

namespace trunovo::app {

struct ProgramMorrelLinkParts {
    std::vector<std::string>& CommsArray;
    const shared::MessageTable& Messages;
    shared::Messenger& Messenger;
    fanuc::MachineActionService& Actions;
    link::MachineLinkFormRecords Records;
    QWidget* Owner;
    platform::TimerMode Mode;
};

class ProgramMorrelLink {
public:
    explicit ProgramMorrelLink(const ProgramMorrelLinkParts& parts);
    ~ProgramMorrelLink();
    ProgramMorrelLink(const ProgramMorrelLink&) = delete;
    ProgramMorrelLink& operator=(const ProgramMorrelLink&) = delete;

    link::MorrelLink& Link() { return *link_; }
    platform::SerialPort& Port() { return port_; }
    link::TMachineLinkForm& Form() { return *form_; }
    bool HasForm() const { return !form_.isNull(); }
    // The link's clock: the manual one when the program's timers are.
    platform::ManualClock& ManualClock() { return manualClock_; }
    platform::Clock& Clock() { return clock_; }

    // Shows the window in front, as FormShow leaves it.
    void ShowForm();
    // "Morrel.Lnk" read back at start: the port and wait it names.
    void ApplyLinkFile(const std::vector<std::string>& lines);

    std::function<bool()> OnProgramRunning;
    std::function<bool()> OnMachineModeIsHome;
    std::function<void(float x, float y, float z)> OnMoveToolTo;
    std::function<void(const std::string&)> OnInform;
    std::function<void(bool on)> OnLinkSwitched;
    std::function<void()> OnSelectAutoMode;
    std::function<bool(const std::string& com, const std::string& wait)> OnWriteLinkFile;
    // FormShow: the router's keys, and the windows it hides.
    std::function<bool()> OnRouterSelected;
    // The window's other port (DNC transfer and keypad) closed.
    std::function<void()> OnClosePellithPort;
    std::function<void()> OnFormShow;

private:
    class Neighbours;

    platform::SystemClock systemClock_;
    platform::ManualClock manualClock_;
    platform::Clock& clock_;
    platform::SerialPort port_;
    std::unique_ptr<Neighbours> neighbours_;
    std::unique_ptr<link::MorrelLink> link_;
    // Parented to the main window, which may go first.
    QPointer<link::TMachineLinkForm> form_;
};

}  // namespace trunovo::app
