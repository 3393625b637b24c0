#include "interpreter/heidenhain/heidenhain_machine_positions.h"

#include <optional>

#include "interpreter/heidenhain/heidenhain_refusals.h"
#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/reader/program_labels.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/machine/machine_settings.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

namespace {

constexpr int kReferenceCode = 91;
constexpr int kToolChangeCode = 92;

float Number(const shared::NumberSetting& setting) { return setting.Number(); }

// The datum's coordinate of an axis, in the machine file's axes.
float DatumCoordinate(const shared::MachineSettings& m, MachineDatum datum, char axis) {
    const bool reference = datum == MachineDatum::Reference;
    switch (axis) {
        case 'X': return Number(reference ? m.EditHomeOnX : m.ToolChangeOnX);
        case 'Y': return Number(reference ? m.EditHomeOnY : m.ToolChangeOnY);
        default: return Number(reference ? m.EditHomeOnZ : m.ToolChangeOnZ);
    }
}

}  // namespace

MachineDatum MachineDatumOf(std::string_view words) {
    MachineDatum datum = MachineDatum::None;
    for (std::size_t at = words.find('M'); at != std::string_view::npos; at = words.find('M', at + 1)) {
        // The M of "PGM", "FMAX" or "MM" is no M word.
        if (at > 0 && shared::IsAsciiLetter(words[at - 1])) continue;
        std::size_t end = at + 1;
        int code = 0;
        while (end < words.size() && shared::IsDigit(words[end]) && code < 1000) code = code * 10 + (words[end++] - '0');
        if (end == at + 1 || (end < words.size() && shared::IsDigit(words[end]))) continue;
        if (code == kReferenceCode) datum = MachineDatum::Reference;
        if (code == kToolChangeCode) datum = MachineDatum::ToolChange;
    }
    return datum;
}

void PlaceOnMachinePositions(InterpreterContext& c, const std::string& line, MachineDatum datum) {
    if (datum == MachineDatum::None) return;
    InterpreterState& s = c.State;
    const shared::MachineSettings& settings = c.Host.Settings();
    const shared::AxisLimits& travel = c.Host.Values().TravelLimits;
    const bool linked = c.Host.Switches().MachineLink;
    const std::string words = StripComment(line, c.Host.Control());
    for (const char axis : {'X', 'Y', 'Z'}) {
        const char incremental[] = {'I', axis, '\0'};
        if (shared::Contains(words, incremental)) continue;
        const std::optional<float> value = ReadWord(c.Words, axis, words);
        if (!value) continue;
        const float machine = DatumCoordinate(settings, datum, axis) + *value;
        // In simulation the work's coordinates run from the far end of the
        // travel as the reference return and the parked tool place it: the
        // maximum of X and Y is their range, that of Z the range less the
        // billet's height. A datum shift moves the work, not the machine.
        switch (axis) {
            case 'X':
                s.ToolPosition.X = linked ? machine : ResolveX(s, true, machine - travel.MinX) - s.DatumShift.X;
                break;
            case 'Y':
                s.ToolPosition.Y = linked ? machine : ResolveYStore(s, true, machine - travel.MinY) - s.DatumShift.Y;
                break;
            default:
                s.ToolPosition.Z = linked ? machine
                                          : ResolveZ(s, c.Host.Tools(), true,
                                                     machine - travel.MinZ - c.Host.Switches().BilletZSize) -
                                                s.DatumShift.Z;
                break;
        }
    }
}

bool RefuseMachinePositionOffStraight(InterpreterContext& c, const std::string& line, bool straight) {
    if (straight || MachineDatumOf(StripComment(line, c.Host.Control())) == MachineDatum::None) return false;
    RefuseBlock(c, kMsgMachinePositionNotStraight, line);
    return true;
}

}  // namespace trunovo::interpreter
