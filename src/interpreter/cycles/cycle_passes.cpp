#include "interpreter/cycles/cycle_passes.h"

#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

CyclePasses& CyclePasses::operator=(CyclePasses&& other) noexcept {
    if (this != &other) {
        Drop();
        handle_ = std::exchange(other.handle_, {});
        running_ = false;
        dropAsked_ = false;
    }
    return *this;
}

bool CyclePasses::NextPass() {
    if (!Pending() || running_) return false;
    running_ = true;
    handle_.resume();
    running_ = false;
    if (dropAsked_) Drop();
    return Pending();
}

void CyclePasses::Drop() {
    if (running_) {
        dropAsked_ = true;
        return;
    }
    if (handle_) handle_.destroy();
    handle_ = {};
    dropAsked_ = false;
}

void StartCycle(InterpreterContext& c, CyclePasses passes) {
    InterpreterState& s = c.State;
    if (CyclePending(s)) {
        while (passes.NextPass() && !s.RunAborted) {
        }
        return;
    }
    if (!passes.NextPass() || s.RunAborted) return;
    s.CycleInProgress.Passes = std::move(passes);
    s.CycleInProgress.Then.clear();
}

void AfterCycle(InterpreterContext& c, std::function<void(InterpreterContext&)> then) {
    // RESET refused the cycle or ended it: the block has nothing more to do.
    if (c.State.RunAborted) return;
    if (CyclePending(c.State))
        c.State.CycleInProgress.Then.push_back(std::move(then));
    else if (then)
        then(c);
}

bool CyclePending(const InterpreterState& s) { return s.CycleInProgress.Passes.Pending(); }

CycleStep ContinueCycle(InterpreterContext& c) {
    InterpreterState& s = c.State;
    PendingCycle& cycle = s.CycleInProgress;
    if (!cycle.Passes.Pending()) return CycleStep::NoCycle;
    if (cycle.Passes.NextPass() && !s.RunAborted) return CycleStep::PassQueued;
    // The last pass, or RESET inside this one.
    std::vector<std::function<void(InterpreterContext&)>> then = std::move(cycle.Then);
    DropCycle(s);
    for (std::size_t i = 0; i < then.size() && !s.RunAborted; ++i) {
        if (then[i]) then[i](c);
        // A step that starts a cycle of its own: the steps after it wait
        // for that cycle's last pass in turn.
        if (CyclePending(s)) {
            for (std::size_t j = i + 1; j < then.size(); ++j) cycle.Then.push_back(std::move(then[j]));
            break;
        }
    }
    return CycleStep::LastPassQueued;
}

void DropCycle(InterpreterState& s) {
    s.CycleInProgress.Passes.Drop();
    s.CycleInProgress.Then.clear();
}

}  // namespace trunovo::interpreter
