#pragma once
// The spindle and the coolant as the machine shows them, and the MCODE
// record through which the decoders ask the consumers for them.
#include <string_view>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "interpreter/state/machine_displays.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// Queues "MCODE", the keyword without its blanks (up to a "(" or "["), the
// M code and CurrentLine.
void EmitMCode(InterpreterContext& c, std::string_view keyword, std::string_view code);

// Everything a spindle or coolant change touches.
struct SpindleCoolantParts {
    SpindleState& Spindle;
    const int& SpindleSpeed;
    const InterpreterHost& Host;  // the lathe, the switches of the windows
    SpindleCoolantDisplay& Display;
    MachineViewHooks& Views;
};

// Starts the spindle in the direction of SpindleReverse: the keys of the
// panels, the pendant and the link, the chuck's look on a lathe, the link's
// text command, and the speed shown. In the Heidenhain panel's parameter
// mode only the lathe's chuck changes.
void ApplySpindleOn(const SpindleCoolantParts& p);
void ApplySpindleStop(const SpindleCoolantParts& p);
// The coolant keys of the four Fanuc panels.
void ApplyCoolantOn(SpindleCoolantDisplay& display);
void ApplyCoolantOff(SpindleCoolantDisplay& display);

}  // namespace trunovo::interpreter
