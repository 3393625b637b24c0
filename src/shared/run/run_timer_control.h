#pragma once
// Starting and stopping the run timers belongs to the interpreter's runner,
// which knows which consumer fits the run (simulation, machine link or
// post-processor). Shared services that must pause a run call it here.
namespace trunovo::shared {

class RunTimerControl {
public:
    virtual ~RunTimerControl() = default;
    virtual void StopRunTimers() = 0;
    virtual void StartRunTimers() = 0;
};

}  // namespace trunovo::shared
