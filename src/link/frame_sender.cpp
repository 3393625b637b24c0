#include "link/frame_sender.h"

namespace trunovo::link {

void FrameSender::Exchange(std::function<void()> send) {
    if (waiting_) {
        if (held_.size() < kMaxHeld)
            held_.push_back(std::move(send));
        else
            ++dropped_;
        return;
    }
    ++depth_;
    send();
    --depth_;
    SendHeld();
}

void FrameSender::SendHeld() {
    if (depth_ > 0 || waiting_) return;
    for (int n = 0; n < kMaxFlush && !held_.empty(); ++n) {
        std::function<void()> next = std::move(held_.front());
        held_.pop_front();
        ++depth_;
        next();
        --depth_;
    }
}

void FrameSender::Wait(int ms) {
    const bool wasWaiting = waiting_;
    waiting_ = true;
    clock_.Wait(ms);
    waiting_ = wasWaiting;
    SendHeld();
}

}  // namespace trunovo::link
