#pragma once
// What the motion steps and the drawing read of the main window: whether a
// program runs, the machine mode and whether the window has been shown,
// from the program's own state; single block and the graphics-speed bar
// from the run controls, once the program hands them over.
#include "app/app_state.h"
#include "app/simulation_state.h"
#include "motion/motion_host.h"

namespace trunovo::app {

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
