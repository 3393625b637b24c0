#pragma once
// Keeps the exchanges of a link whole. Sending a frame may wait (a write
// frame gives the controller 50 ms), and a wait lets the event loop run, so
// a timer may want to send in the middle of an exchange: the poll between
// the two frames of a comms-bank write, or a second write inside the first.
// What is asked for during a wait is held and sent, in order, when the
// exchange in progress has ended; nothing runs inside another exchange.
//
// A block the driver sends and a reply being read are busy spells of their
// own: the calls kept for after an exchange (a box, the end of a run) wait
// for their end too, so that neither ever runs with half a block sent or
// half a reply read.
#include <deque>
#include <functional>

#include "platform/clock.h"

namespace trunovo::link {

class FrameSender {
public:
    // Exchanges held at once; beyond that a request is dropped (the poll
    // asks again on its next tick).
    static constexpr std::size_t kMaxHeld = 64;
    // Held exchanges sent after one exchange, at most.
    static constexpr int kMaxFlush = 256;

    explicit FrameSender(platform::Clock& clock) : clock_(clock) {}

    // Runs the exchange now, or, when asked during a wait, after the
    // exchange that waits. An exchange may run others inside it.
    void Exchange(std::function<void()> send);
    // Waits with the event loop running; exchanges asked for meanwhile
    // are held.
    void Wait(int ms);
    // The same, ended as soon as done() holds.
    void WaitFor(int ms, const std::function<bool()>& done);
    // Runs the work as a busy spell: exchanges inside it run as ever, the
    // calls kept with AfterExchange run once it (and any exchange) is over.
    void Busy(const std::function<void()>& work);
    // Runs the call now when no exchange is in progress, else once the
    // exchange in progress (and every exchange held during it) has ended.
    // A modal box opened inside an exchange would hold the exchange, and
    // with it every poll, for as long as the box stays open.
    void AfterExchange(std::function<void()> call);

    bool InExchange() const { return depth_ > 0 || waiting_ || busy_ > 0; }

    bool Waiting() const { return waiting_; }
    std::size_t Held() const { return held_.size(); }
    int Dropped() const { return dropped_; }

private:
    // The held exchanges, once no exchange is in progress, then the calls
    // kept for after them.
    void SendHeld();

    platform::Clock& clock_;
    int depth_ = 0;
    bool waiting_ = false;
    int busy_ = 0;
    std::deque<std::function<void()>> held_;
    std::deque<std::function<void()>> after_;
    int dropped_ = 0;
};

}  // namespace trunovo::link
