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
    // A call may open a box and start exchanges of its own (the poll goes
    // on while the box is open): each is taken off the list first.
    for (int n = 0; n < kMaxFlush && !after_.empty() && !InExchange(); ++n) {
        std::function<void()> next = std::move(after_.front());
        after_.pop_front();
        next();
    }
}

void FrameSender::AfterExchange(std::function<void()> call) {
    if (!InExchange()) {
        call();
        return;
    }
    if (after_.size() < kMaxHeld)
        after_.push_back(std::move(call));
    else
        ++dropped_;
}

void FrameSender::Busy(const std::function<void()>& work) {
    ++busy_;
    work();
    --busy_;
    SendHeld();
}

void FrameSender::WaitFor(int ms, const std::function<bool()>& done) {
    const bool wasWaiting = waiting_;
    waiting_ = true;
    clock_.WaitFor(ms, done);
    waiting_ = wasWaiting;
    SendHeld();
}

void FrameSender::Wait(int ms) {
    const bool wasWaiting = waiting_;
    waiting_ = true;
    clock_.Wait(ms);
    waiting_ = wasWaiting;
    SendHeld();
}

}  // namespace trunovo::link
