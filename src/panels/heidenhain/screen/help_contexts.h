#pragma once
// The Heidenhain panel's help topics. The window carries one help-context
// number: the mouse passing over a key sets the key's number, so that F1
// opens the panel's help at the topic of the key last under the mouse.
// Keys that share a function share a number; a key without one (the axis
// keys, REF, MOD, START, BLK FORM, the section key, EXT, STOP and the
// standard keypad's number keys) leaves the number as it was.
#include <string_view>
#include <utility>
#include <vector>

namespace trunovo::heidenhain {

struct HelpContextGroup {
    int Context;
    std::vector<const char*> Components;
};

// Every number with the controls (keys, the ISO keypad's panel, the Inc
// Jog Table box) that set it.
const std::vector<HelpContextGroup>& PanelHelpContexts();

// The number of a control by its name; 0 for a control that sets none.
int PanelHelpContext(std::string_view component);

// The mouse over a control: the window's number becomes the control's,
// when it has one.
void PanelMouseMove(std::string_view component, int& helpContext);

}  // namespace trunovo::heidenhain
