#pragma once
// What a bar pull and the length-offset and tool-number words do to the
// run, the same whether the run is drawn by the simulation timer or written
// out by the post-processor.
#include <cstdint>

#include "services/run/simulation_host.h"
#include "services/run/simulation_state.h"
#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "shared/messages/messenger.h"
#include "shared/machine/machine_settings.h"
#include "shared/text/number_text.h"

namespace trunovo::services {

// The run waits this long for the pulled bar.
inline constexpr std::int64_t kDrawbarDwellMs = 1000;

// The billet grows by the pulled length, the tool stands at the bar's face
// and the run waits for the bar from nowMs on. The caller rebuilds the
// billet.
void PullBar(shared::MachineSettings& settings, const shared::NumberStyle& numbers, float pulled,
             interpreter::InterpreterState& s, SimulationState& sim, std::int64_t nowMs);

// A length offset (H) or tool number (T) word's value: 0 cancels the
// offset; a tool number outside the table keeps the current tool.
void ApplyLengthOffsetWord(interpreter::InterpreterState& s, const shared::MachineSettings& settings, int value,
                           bool toolNumber);

// "DATUMX UPDATE" (xAxis) or "DATUMY UPDATE": a punch pattern's next place
// moves the datum on that axis; the interpreter may go on.
void ApplyDatumUpdateWord(interpreter::InterpreterState& s, bool xAxis, float shift);

// "SIEMENSDATUMACTIVE" (active) or "SIEMENSDATUMNOTACTIVE": while a cycle
// works about its own centre the X and Y read-outs show the distance from
// it, and show the work's coordinates again once the cycle has ended.
void ApplySiemensDatumWord(SimulationState& sim, const interpreter::InterpreterState& s, SimulationHost& out,
                           bool active);

// After a tool change: the tool's pictures (lathe) or images (milling), its
// profile and its number on the panels.
void ShowChangedTool(SimulationHost& out, bool lathe);

// The dwell wait the simulation timer and the machine link's driver share:
// from nowMs for lengthMs, its caption shown in the dwell panel.
void StartDwellWait(SimulationState& sim, DwellPanel& panel, SimulationHost& out, std::int64_t nowMs,
                    std::int64_t lengthMs, const std::string& caption);
// "LORVANE DWELL", whole at the head of the queue, is taken: a teach
// lesson's message shown in the dwell panel for its seconds while the run
// waits, and the line display moved to the program line it pairs with (the
// line before on a Heidenhain ISO control). While the tool path is drawn
// alone nothing waits. A value that is no number is reported to `reports`.
void TakeLessonDwell(ConsumerQueue& queue, SimulationState& sim, DwellPanel& panel, SimulationHost& out,
                     const interpreter::InterpreterHost& host, shared::Messenger& reports, std::int64_t nowMs);
// False while the dwell wait runs. Once its time has passed (or when none
// runs) true, with the wait, the queued dwell flag and the panel cleared.
bool DwellWaitOver(SimulationState& sim, interpreter::InterpreterState& s, DwellPanel& panel, SimulationHost& out,
                   std::int64_t nowMs);

}  // namespace trunovo::services
