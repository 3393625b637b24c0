#pragma once
// Moving one axis by hand, the machine's travel limits, and the return to
// the reference position of a G28 block.
#include <string_view>

#include "interpreter/state/interpreter_state.h"
#include "shared/machine/machine_settings.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// Where a jog goes: to the machine link, or to the picture (drawn at once
// in MANUAL mode, queued otherwise). The main window and the link implement
// it.
class JogTarget {
public:
    virtual ~JogTarget() = default;
    virtual void JogToPosition(const Point3& position) = 0;
    // axis: 0 X, 1 Y, 2 Z.
    virtual void SendJogMove(int axis, float distance) = 0;
};

inline constexpr int kJogAxisX = 0, kJogAxisY = 1, kJogAxisZ = 2;

// Moves ToolPosition by the distance along the axis (0 X, 1 Y, 2 Z) and
// hands the jog to the link while the machine link drives a machine,
// otherwise the new position to the picture. Any other axis does nothing.
void JogAxis(InterpreterState& s, bool machineLink, JogTarget& target, int axis, float distance);

// True when the position lies outside the machine's travel limits: X shows
// message 265, Y (not on a lathe) message 266 with Y, Z message 267; more
// than one can show. In supervisor mode nothing is checked.
struct TravelCheck {
    const shared::MachineValues& Values;
    bool SupervisorMode = false;
    bool TurningMode = false;
    shared::Messenger& Messages;
    const shared::MessageTable& Texts;
};
bool CheckTravelLimits(const TravelCheck& check, float x, float y, float z);

// For each of the Z, X and Y words of the block, in that order, the axis of
// ToolPosition goes to its reference position and its axis flag is set:
// the settings' home values while the machine link drives a machine,
// otherwise the top of the travel above the billet (Z) and the far end of
// the travel (X, Y), resolved as programmed absolute values.
void SetReferencePosition(InterpreterContext& c, std::string_view block);

}  // namespace trunovo::interpreter
