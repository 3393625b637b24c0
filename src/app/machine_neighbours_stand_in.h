#pragma once
// The machine-type files' neighbours as far as the program has them: the
// main window's machine label and jog boxes are shown, the ports are
// closed before their settings are read and the machine link's switch is
// read; the simulation view's moves keep the do-nothing defaults until
// their owners forward them.
#include <functional>
#include <string>

#include "shared/machine_neighbours.h"

namespace trunovo::app {

class MachineNeighboursStandIn final : public shared::MachineNeighbours {
public:
    void ShowMachineLabel(const std::string& text) override {
        if (OnMachineLabel) OnMachineLabel(text);
    }
    void BringJogBoxToFront(bool metric) override {
        if (OnBringJogBoxToFront) OnBringJogBoxToFront(metric);
    }
    void CloseSerialPort(shared::SerialPortRole port) override {
        if (OnCloseSerialPort) OnCloseSerialPort(port);
    }
    bool MachineLinkOn() const override { return OnMachineLinkOn && OnMachineLinkOn(); }
    void SelectLinkController(shared::LinkController type) override {
        if (OnSelectLinkController) OnSelectLinkController(type);
    }

    std::function<void(const std::string&)> OnMachineLabel;
    std::function<void(bool metric)> OnBringJogBoxToFront;
    std::function<void(shared::SerialPortRole)> OnCloseSerialPort;
    std::function<bool()> OnMachineLinkOn;
    std::function<void(shared::LinkController)> OnSelectLinkController;
};

}  // namespace trunovo::app
