/*
 * Carries out single words of the move queue on the records a run shares: the settings, the
 * interpreter's state and the simulation state, with the host called where a display must follow.
 * Dwells meet in one record: PullBar and StartDwellWait fill in its flag, start and length, and
 * DwellWaitOver, asked again with later times of the same clock, ends the wait.
 */
#include "services/run/queue_word_effects.h"

#include "interpreter/reader/command_words.h"
#include "shared/text/number_parse.h"
#include "shared/tooling/current_tool.h"
#include "shared/tooling/tool_table.h"

namespace trunovo::services {

void PullBar(shared::MachineSettings& settings, const shared::NumberStyle& numbers, float pulled,
             interpreter::InterpreterState& s, SimulationState& sim, std::int64_t nowMs) {
    // A reference, so the sum lands in the settings record itself: a length of 50 with 20 pulled
    // becomes 70, written as text by Fixed.
    shared::NumberSetting& length = settings.EditBilletLength;
    length = numbers.Fixed(length.Number() + pulled);
    s.ToolPosition.Z = 0;
    sim.DwellWait = true;
    sim.DwellStart = nowMs;
    sim.DwellLength = kDrawbarDwellMs;
}

void ApplyDatumUpdateWord(interpreter::InterpreterState& s, bool xAxis, float shift) {
    (xAxis ? s.DatumShift.X : s.DatumShift.Y) = shift;
    s.DatumUpdatePending = 0;
}

void ApplySiemensDatumWord(SimulationState& sim, const interpreter::InterpreterState& s, SimulationHost& out,
                           bool active) {
    sim.SiemensDatumActive = active;
    out.ShowSiemensDatum(active, s.CycleCentre);
}

void ApplyLengthOffsetWord(interpreter::InterpreterState& s, const shared::MachineSettings& settings, int value,
                           bool toolNumber) {
    // Tested before the table check, so that tool number 0 cancels the offset too; both rows keep
    // their values.
    if (value == 0) {
        s.ToolOffsetActive = 0;
        return;
    }
    // Returns before anything is changed, so the old tool, its row and its offset stay in force.
    if (toolNumber && (value < 1 || value > shared::kLastToolRow)) return;
    if (toolNumber) s.CurrentToolRow = value;
    s.OffsetRow = value;
    s.ToolOffsetActive = shared::ManualToolOffsets(settings) ? 1 : 0;
}

void ShowChangedTool(SimulationHost& out, bool lathe) {
    if (lathe)
        out.ShowToolPictures();
    else
        out.ShowSelectedToolImages();
    out.SetupToolProfile();
    out.ShowToolNumber();
}

void StartDwellWait(SimulationState& sim, DwellPanel& panel, SimulationHost& out, std::int64_t nowMs,
                    std::int64_t lengthMs, const std::string& caption) {
    sim.DwellWait = true;
    sim.DwellStart = nowMs;
    sim.DwellLength = lengthMs;
    panel.Caption = caption;
    panel.Visible = true;
    out.DwellPanelResize(panel);
}

void TakeLessonDwell(ConsumerQueue& queue, SimulationState& sim, DwellPanel& panel, SimulationHost& out,
                     const interpreter::InterpreterHost& host, shared::Messenger& reports, std::int64_t nowMs) {
    const std::size_t lines = interpreter::LinesOf(interpreter::kLorvaneDwell);
    const auto take = [&] {
        // The count check ends the loop early when fewer lines are queued than the word has.
        for (std::size_t k = 0; k < lines && queue.Count() != 0; ++k) queue.DeleteHead();
    };
    if (host.Switches().ToolPath) {
        take();
        return;
    }
    // Entry 0 is the word itself. Its values are read before take(), because deleting the head
    // moves the later entries up.
    const float seconds = shared::TextToFloat(queue.Line(1), reports);
    const std::string caption = queue.Line(2);
    const int line = shared::RoundHalfEven(shared::TextToFloat(queue.Line(3), reports));
    take();
    // Seconds become whole milliseconds: 2.5 gives 2500.
    StartDwellWait(sim, panel, out, nowMs, shared::RoundHalfEven(seconds * 1000.0), caption);
    out.ShowCurrentLine(host.Control().IsHeidenhainIso() ? line - 1 : line);
}

// The dwell is timed on the monotonic clock. The milliseconds-of-the-hour
// value that it was once timed with starts again at every full hour, so a
// dwell begun just before the hour ended as soon as the hour turned.
bool DwellWaitOver(SimulationState& sim, interpreter::InterpreterState& s, DwellPanel& panel, SimulationHost& out,
                   std::int64_t nowMs) {
    if (!sim.DwellWait) return true;
    // A wait of 1000 ms begun at 5000 still holds at 5999 and is over at 6000.
    if (nowMs - sim.DwellStart < sim.DwellLength) return false;
    sim.DwellWait = false;
    s.DwellBlock = 0;
    // A bar pull waits without showing the panel, so there may be nothing to hide.
    if (panel.Visible) {
        panel.Visible = false;
        out.DwellPanelResize(panel);
    }
    return true;
}

}  // namespace trunovo::services
