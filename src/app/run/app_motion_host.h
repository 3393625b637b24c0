#pragma once
// What the motion steps and the drawing read of the main window: whether a
// program runs, the machine mode and whether the window has been shown,
// from the program's own state; single block and the graphics-speed bar
// from the run controls, once the program hands them over.
#include "motion/queue/motion_host.h"
#include "services/run/app_state.h"
#include "services/run/simulation_state.h"

namespace trunovo::app {

using services::AppState;
using services::SimulationControls;

class AppMotionHost final : public motion::MotionHost {
public:
    explicit AppMotionHost(const AppState& app) : app_(app) {}

    // The main window's run controls; nothing for the defaults.
    void UseControls(const SimulationControls* controls) { controls_ = controls; }

    bool ProgramRunning() const override { return app_.ProgramRunning; }
    int MachineMode() const override { return app_.MachineMode; }
    bool SingleBlock() const override { return controls_ != nullptr && controls_->SingleBlock; }
    motion::GraphicsSpeed Speed() const override {
        if (controls_ == nullptr) return {};
        return {controls_->SpeedPosition, controls_->SpeedMax};
    }
    bool StartupFinished() const override { return app_.StartupFinished; }

private:
    const AppState& app_;
    const SimulationControls* controls_ = nullptr;
};

}  // namespace trunovo::app
