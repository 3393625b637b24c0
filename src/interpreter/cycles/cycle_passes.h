#pragma once
// A cycle that queues its moves a pass at a time: a peck, a hole, a ring of
// a pocket, a stroke of a slot. The block that calls the cycle queues its
// first pass; every later runner call, made when the consumer has drained
// the queue, queues the next one, and the block is passed only after the
// last. So however large the cycle, one runner call queues one pass, and
// the program's event loop runs between passes with the queue as short as
// the consumer keeps it. (A pocket of 100 m, or a peck of a hundred
// thousandth, used to queue every move of the whole cycle inside the one
// call that read its block: minutes of a frozen window and gigabytes.)
//
// A cycle is a coroutine returning CyclePasses that yields kPassQueued after
// each pass. It holds no object across a yield whose destructor writes the
// interpreter's state: RESET may end it between any two passes.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace trunovo::interpreter {

struct InterpreterContext;
struct InterpreterState;

struct PassQueued {};
inline constexpr PassQueued kPassQueued{};

class CyclePasses {
public:
    struct promise_type {
        CyclePasses get_return_object() { return CyclePasses(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(PassQueued) noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    CyclePasses() = default;
    CyclePasses(CyclePasses&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    CyclePasses& operator=(CyclePasses&& other) noexcept;
    CyclePasses(const CyclePasses&) = delete;
    CyclePasses& operator=(const CyclePasses&) = delete;
    ~CyclePasses() { Drop(); }

    // Queues the next pass; false once the cycle has queued its last (or
    // was dropped meanwhile).
    bool NextPass();
    bool Pending() const { return handle_ && !handle_.done(); }
    // Ends the cycle where it stands. Asked while the cycle runs (RESET from
    // inside a pass), it ends as soon as that pass has returned.
    void Drop();

private:
    explicit CyclePasses(Handle handle) : handle_(handle) {}
    Handle handle_;
    bool running_ = false;
    bool dropAsked_ = false;
};

// The cycle a block is still queuing, and what that block does once the
// cycle's last pass is queued (the rest of its own work, which the moves
// of the whole cycle must precede). It belongs to the running interpreter,
// not to a copy of its state: a copy starts with no cycle, and assigning a
// state leaves the cycle as it was (a cycle's passes are queued once).
struct PendingCycle {
    PendingCycle() = default;
    PendingCycle(const PendingCycle&) {}
    PendingCycle& operator=(const PendingCycle&) { return *this; }
    PendingCycle(PendingCycle&&) = default;
    PendingCycle& operator=(PendingCycle&&) = default;
    ~PendingCycle() = default;

    CyclePasses Passes;
    std::vector<std::function<void(InterpreterContext&)>> Then;
};

// Queues the cycle's first pass; what remains waits for the next runner
// calls. A block starts one cycle; should one still be pending (a routine
// called outside a run), the new one is queued whole at once, its passes
// being bounded on their own.
void StartCycle(InterpreterContext& c, CyclePasses passes);

// Runs now when no cycle is pending, else after the pending cycle's last
// pass. Steps run in the order given; one that starts a cycle holds the
// steps after it until that cycle's last pass.
void AfterCycle(InterpreterContext& c, std::function<void(InterpreterContext&)> then);

bool CyclePending(const InterpreterState& s);

enum class CycleStep { NoCycle, PassQueued, LastPassQueued };
// The runner's call while a cycle is pending: the next pass, and after the
// last one what the block left to do after it. NoCycle when none pends.
CycleStep ContinueCycle(InterpreterContext& c);

// RESET and cycle start: the pending cycle queues nothing more.
void DropCycle(InterpreterState& s);

}  // namespace trunovo::interpreter
