#pragma once
// The machine-type files' neighbours as far as the program has them: the
// main window's machine label and jog boxes are shown; the machine link
// and the simulation view's moves keep the do-nothing defaults until their
// owners forward them.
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

    std::function<void(const std::string&)> OnMachineLabel;
    std::function<void(bool metric)> OnBringJogBoxToFront;
};

}  // namespace trunovo::app
