/*
 * The run timers are restarted only if one was enabled beforehand, so a message shown while idle
 * starts none.
 */
#include "shared/messages/paused_message.h"

namespace trunovo::shared {

void PausedMessageBox::ShowMessagePaused(const std::string& text) {
    if (!timers_.AnyEnabled()) {
        boxes_.Inform(text);
        return;
    }
    runControl_.StopRunTimers();
    boxes_.Inform(text);
    runControl_.StartRunTimers();
}

}  // namespace trunovo::shared
