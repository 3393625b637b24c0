#include "app/ui/link/link_safe_boxes.h"

namespace trunovo::app {

void LinkSafeBoxes::Inform(const std::string& text) {
    if (sender_ == nullptr) {
        boxes_.Inform(text);
        return;
    }
    // The box that waited for the exchange holds the run as any box shown
    // during a run does; the link's poll goes on meanwhile.
    sender_->AfterExchange([this, text] {
        if (paused_ != nullptr)
            paused_->ShowMessagePaused(text);
        else
            boxes_.Inform(text);
    });
}

}  // namespace trunovo::app
