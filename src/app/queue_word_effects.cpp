/*
 * Changes settings and run state directly for a bar pull or an offset word; a pull also starts a
 * timed wait.
 */
#include "app/queue_word_effects.h"

#include "shared/current_tool.h"
#include "shared/number_parse.h"
#include "shared/tool_table.h"

namespace trunovo::app {

void PullBar(shared::MachineSettings& settings, const shared::NumberStyle& numbers, float pulled,
             interpreter::InterpreterState& s, SimulationState& sim, std::int64_t nowMs) {
    std::string& length = settings.EditBilletLength;
    // The length is stored as text, so it is parsed, added to and formatted again: 100 pulled by
    // 25 becomes 125.
    length = numbers.Fixed(shared::SettingNumber(length) + pulled);
    s.ToolPosition.Z = 0;
    sim.DwellWait = true;
    sim.DwellStart = nowMs;
    sim.DwellLength = kDrawbarDwellMs;
}

void ApplyLengthOffsetWord(interpreter::InterpreterState& s, const shared::MachineSettings& settings, int value,
                           bool toolNumber) {
    // Tested before the table range, so tool number 0 also cancels the offset and leaves both rows
    // unchanged.
    if (value == 0) {
        s.ToolOffsetActive = 0;
        return;
    }
    if (toolNumber && (value < 1 || value > shared::kLastToolRow)) return;
    if (toolNumber) s.CurrentToolRow = value;
    s.OffsetRow = value;
    s.ToolOffsetActive = shared::ManualToolOffsets(settings) ? 1 : 0;
}

}  // namespace trunovo::app
