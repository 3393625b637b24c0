#pragma once
// The help topics of a Fanuc panel's keys and parts. Each panel window
// carries one help-context number, the topic F1 opens in the panel's help
// file: the mouse passing over a key sets the key's hover number, and many
// keys set a number again when pressed, so F1 explains the key last
// touched. The 0 panels' topics are numbered 1000 ... 7300, the 21i
// panels' 10001 ... 10039.
#include <string>
#include <vector>

#include "panels/fanuc/model/panel_records.h"

namespace trunovo::fanuc {

// A key's numbers on one panel; 0 where the key sets none (a hover then
// leaves the previous number in force).
struct KeyHelp {
    int Hover = 0;
    int Press = 0;
    bool operator==(const KeyHelp&) const = default;
};

// The numbers of a key by its control name. A switch key stands for its
// lit ("on") face while its switch is on, which has numbers of its own on
// the 21i panels. The 0 panels' compact buttons carry the numbers of the
// keys they stand in for. Unknown names and keys a panel lacks give none.
KeyHelp KeyHelpContext(Panel panel, const std::string& name, const PanelRecord& record);

// The mouse passing over a key (or the 21i-T's key pad, "TopPanel"): the
// window's help context := the key's hover number, when it has one.
void HoverHelp(Panel panel, const std::string& name, PanelRecord& record);
// The number a key's press sets, for the keys whose handler takes it from
// here; nothing changes for a key without one.
void PressHelp(Panel panel, const std::string& name, PanelRecord& record);

// The designed help contexts of the window's parts that F1 uses while such
// a part has the focus: the screen and its text fields, the 21i mode list,
// the menu items, the 0 panels' key panels. 0 for any other part.
int DesignedHelpContext(Panel panel, const std::string& part);

// Every number a panel's keys and parts can set, in rising order: each has
// its section in the panel's help page.
std::vector<int> PanelHelpNumbers(Panel panel);

}  // namespace trunovo::fanuc
