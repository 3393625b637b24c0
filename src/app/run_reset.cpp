#include "app/run_reset.h"

namespace trunovo::app {

void ResetButtonClick(ResetTarget& target, interpreter::InterpreterState& s, const shared::MessageTable& messages,
                      ResetSender sender) {
    if (!target.ProgramRunning()) {
        s.CurrentLine = 0;
        target.ShowCurrentLine(0);
        target.SelectFirstEditorLine();
        return;
    }
    s.StopAllQueued = 1;
    if (target.MachineLinkOn()) target.LinkStopClick();
    target.StopRunTimers();
    if (sender == ResetSender::ResetButton) s.RunStatusText = messages.Text(kMsgProgramReset);
    const bool byUser = sender == ResetSender::ResetButton || sender == ResetSender::Pendant;
    // Read before ResetInterpreter and written back after it, so the kept line doesn't depend on
    // what that call leaves in CurrentLine.
    const std::optional<int> next = byUser ? target.BlockBeingRun() : std::nullopt;
    target.ResetInterpreter();
    if (next) s.CurrentLine = *next;
    target.FinishRun();
    target.StopRunTimers();
    if (next) target.ShowCurrentLine(*next);
}

}  // namespace trunovo::app
