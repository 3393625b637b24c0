#include "services/run/run_reset.h"

namespace trunovo::services {

void ResetButtonClick(ResetTarget& target, interpreter::InterpreterState& s, const shared::MessageTable& messages,
                      ResetSender sender) {
    if (!target.ProgramRunning()) {
        s.CurrentLine = 0;
        target.KeepJobFrom(std::nullopt);
        target.ShowCurrentLine(0);
        target.SelectFirstEditorLine();
        return;
    }
    s.StopAllQueued = 1;
    if (target.MachineLinkOn()) target.LinkStopClick();
    target.StopRunTimers();
    if (sender == ResetSender::ResetButton) s.RunStatusText = messages.Text(kMsgProgramReset);
    const bool byUser = sender == ResetSender::ResetButton || sender == ResetSender::Pendant;
    const std::optional<int> next = byUser ? target.BlockBeingRun() : std::nullopt;
    target.ResetInterpreter();
    if (next) s.CurrentLine = *next;
    target.FinishRun();
    target.StopRunTimers();
    target.KeepJobFrom(next);
    // The end of the run may have shown its status with events handled, in
    // which the editor's caret can move the line: the kept block stands.
    if (next) {
        s.CurrentLine = *next;
        target.ShowCurrentLine(*next);
    }
}

}  // namespace trunovo::services
