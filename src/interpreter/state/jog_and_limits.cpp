/*
 * Changes and tests the tool position outside ordinary moves. Jogging and the reference return
 * both write ToolPosition in the shared interpreter state, while the limit check only judges the
 * coordinates handed to it and reports, moving nothing back. Jogging also passes the move on to
 * its target; the reference return leaves its result in the state.
 */
#include "interpreter/state/jog_and_limits.h"

#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

namespace {

constexpr int kMsgTravelX = 265;
constexpr int kMsgTravelY = 266;
constexpr int kMsgTravelZ = 267;
constexpr shared::NumberStyle kLimitValue{3};

// Both comparisons are strict, so a value on a limit counts as inside: with limits 0 and 300, 300
// passes and 301 does not.
bool Outside(float value, float minimum, float maximum) { return value > maximum || value < minimum; }

}  // namespace

void JogAxis(InterpreterState& s, bool machineLink, JogTarget& target, int axis, float distance) {
    float* coordinate = nullptr;
    switch (axis) {
        case kJogAxisX: coordinate = &s.ToolPosition.X; break;
        case kJogAxisY: coordinate = &s.ToolPosition.Y; break;
        case kJogAxisZ: coordinate = &s.ToolPosition.Z; break;
        default: return;
    }
    *coordinate += distance;
    // ToolPosition is already updated here. From X 10, a jog of -2.5 sends the link -2.5 but the
    // picture 7.5.
    if (machineLink)
        target.SendJogMove(axis, distance);
    else
        target.JogToPosition(s.ToolPosition);
}

bool CheckTravelLimits(const TravelCheck& check, float x, float y, float z) {
    // False here means unchecked, not inside.
    if (check.SupervisorMode) return false;
    const shared::AxisLimits& limits = check.Values.TravelLimits;
    // Collected in a flag instead of returning early, so one call can report several axes.
    bool outside = false;
    if (Outside(x, limits.MinX, limits.MaxX)) {
        check.Messages.ShowMessagePaused(check.Texts.Text(kMsgTravelX));
        outside = true;
    }
    if (!check.TurningMode && Outside(y, limits.MinY, limits.MaxY)) {
        check.Messages.ShowMessagePaused(check.Texts.Text(kMsgTravelY) + "  " + kLimitValue.Aligned(y));
        outside = true;
    }
    if (Outside(z, limits.MinZ, limits.MaxZ)) {
        check.Messages.ShowMessagePaused(check.Texts.Text(kMsgTravelZ));
        outside = true;
    }
    return outside;
}

void SetReferencePosition(InterpreterContext& c, std::string_view block) {
    InterpreterState& s = c.State;
    const bool linked = c.Host.Switches().MachineLink;
    const shared::MachineSettings& settings = c.Host.Settings();
    const Point3& ranges = c.Host.Values().TravelRanges;
    // The word only selects the axis; its number plays no part in the target. Unlinked, a Z range
    // of 400 and a billet of 50 give ResolveZ 350.
    if (ReadWord(c.Words, 'Z', block)) {
        s.ToolPosition.Z = linked ? settings.EditHomeOnZ.Number()
                                  : ResolveZ(s, c.Host.Tools(), true, ranges.Z - c.Host.Switches().BilletZSize);
        s.AxisWordSeen.Z = 1;
    }
    if (ReadWord(c.Words, 'X', block)) {
        s.ToolPosition.X = linked ? settings.EditHomeOnX.Number() : ResolveX(s, true, ranges.X);
        s.AxisWordSeen.X = 1;
    }
    if (ReadWord(c.Words, 'Y', block)) {
        s.ToolPosition.Y = linked ? settings.EditHomeOnY.Number() : ResolveYStore(s, true, ranges.Y);
        s.AxisWordSeen.Y = 1;
    }
}

}  // namespace trunovo::interpreter
