#pragma once
// Context help of the main window follows the mouse: passing over one of
// its controls sets the window's help-context number, and F1 opens the help
// file at that topic. The number is not reset when the pointer leaves a
// control, and it is 0 until something has set it. A few controls also
// show or hide the small step-mode panel under Cycle Start and the rotate
// panel of the 3-D view as the pointer passes.
//
// Controls named by their control names ("go", "Tbutton" ...).
#include <string_view>
#include <vector>

#include "services/run/window_layout.h"

namespace trunovo::app {

using services::MainPanels;

// Contexts that several controls share.
inline constexpr int kGraphicsHelpContext = 10017;
// Controls with a help context of their own, which F1 over them (with the
// focus in them) opens instead of the window's.
inline constexpr int kEditorHelpContext = 10026;
inline constexpr int kPositionHelpContext = 10031;
inline constexpr int kReadoutBoxHelpContext = 1740;
inline constexpr int kFeedOverrideHelpContext = 1170;

enum class PanelEffect {
    None,
    ShowStepByStep,
    HideStepByStep,
    HideStepByStepAndRotate,
    ShowRotate,
    // The rotate panel, while the 3-D view's button is down.
    ShowRotateIn3d,
};

struct HelpContextEntry {
    const char* Control;
    int Context;  // 0: the number is left as it is
    PanelEffect Effect;
};

// Every control whose passing sets something, in the window's order.
const std::vector<HelpContextEntry>& MainHelpContexts();

// The pointer moved over a control: sets the number and shows or hides the
// panels. True when a panel changed. A control not in the table does
// nothing.
bool MainWindowMouseMove(std::string_view control, int& helpContext, MainPanels& panels, bool button3dDown);

// The control's own help context, 0 for none.
int FixedHelpContext(std::string_view control);

// Every number the window's controls carry or set, in rising order.
std::vector<int> MainWindowHelpNumbers();

// What F1 opens: the focused control's own context when it has one, else
// the window's number.
int F1HelpContext(std::string_view focusedControl, int windowContext);

}  // namespace trunovo::app
