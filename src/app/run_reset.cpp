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
    target.ResetInterpreter();
    target.FinishRun();
    target.StopRunTimers();
}

}  // namespace trunovo::app
