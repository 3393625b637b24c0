#pragma once
// SetupToolProfile for the program's current tool: the tool's sizes and
// design as the tooling last worked them out, rebuilt into the tool shape
// the drawing stamps with. Every tool change, New Billet and the machine
// kind's set-up run it after the tool pictures. On a punch-and-nibble
// machine the punch of the current row is drawn first and stamps the
// billet; a punch of no size stamps as a round tool.
#include <functional>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "motion/display/display_form.h"
#include "motion/display/graphics_state.h"
#include "motion/tools/tool_setup.h"
#include "platform/message_boxes.h"
#include "services/run/app_state.h"
#include "shared/tooling/tooling_state.h"

namespace trunovo::app {

using services::AppState;

struct ToolProfileParts {
    const AppState& App;  // StartupFinished, ProgramRunning
    const shared::ToolingState& Tools;
    const interpreter::InterpreterHost& Host;
    // The plane a lathe's profile is built in is switched meanwhile.
    interpreter::InterpreterState& State;
    motion::GraphicsState& Graphics;  // StampStep
    motion::DisplayForm& Display;     // the tool shape and its radius in pixels
    platform::MessageBoxes& Boxes;
    // Draws the current tool row's punch into the display's punch picture
    // and shape (the design window's punch builder); empty: no punch
    // shapes, so a punch that is not round stamps nothing.
    std::function<void()> BuildPunchToolShape;
};

motion::ToolSetupResult SetupCurrentToolProfile(const ToolProfileParts& parts);

}  // namespace trunovo::app
