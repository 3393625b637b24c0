#pragma once
// DNC transfer and the Pellith keypad as the program runs them: the link
// window's second port with its transfer on the interpreter's command list,
// the File menu's "&Cnc Editor-RS232" and "&Rs232-Cnc Editor", the "DNC
// Link" menu's "Receive File", "Send File" and "Cancel Comms", and the main
// window's keypad timer, which hands key codes to the visible panel.
#include <QObject>

class QAction;

#include <memory>
#include <string>
#include <vector>

#include "app/ui/link/program_morrel_link.h"
#include "link/dnc_link.h"
#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/timer.h"
#include "services/programs/program_files.h"
#include "services/run/app_state.h"
#include "services/run/panel_host.h"
#include "shared/machine/machine_type_context.h"

namespace trunovo::app {

using services::AppState;
using services::PanelHost;
using services::ProgramFileState;

class MainWindow;

struct ProgramDncLinkParts {
    std::vector<std::string>& CommsArray;
    const shared::MessageTable& Messages;
    shared::Messenger& Messenger;
    platform::MessageBoxes& Boxes;
    const AppState& App;
    const shared::MachineTypeState& Machine;
    // Which editor had the focus last.
    const ProgramFileState& Files;
    // The text-command link, switched off before this port opens.
    ProgramMorrelLink& TextLink;
    PanelHost& Panels;
    MainWindow& Window;
    platform::TimerMode Mode;
};

class ProgramDncLink {
public:
    explicit ProgramDncLink(const ProgramDncLinkParts& parts);
    ~ProgramDncLink();
    ProgramDncLink(const ProgramDncLink&) = delete;
    ProgramDncLink& operator=(const ProgramDncLink&) = delete;

    link::DncLink& Link() { return *link_; }
    platform::Timer& PellithTimer() { return pellithTimer_; }
    // The transfer's clock: the manual one when the program's timers are.
    platform::ManualClock& ManualClock() { return manualClock_; }

private:
    class Neighbours;
    void AddMenuItems();

    ProgramDncLinkParts p_;
    platform::SystemClock systemClock_;
    platform::ManualClock manualClock_;
    std::unique_ptr<Neighbours> neighbours_;
    std::unique_ptr<link::DncLink> link_;
    platform::Timer pellithTimer_;
    // The menu items' connections, gone with these parts.
    QObject connections_;
};

}  // namespace trunovo::app
