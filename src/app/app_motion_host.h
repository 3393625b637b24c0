#pragma once
// What the motion steps and the drawing read of the main window: whether a
// program runs, the machine mode and whether the window has been shown,
// from the program's own state. Single block and the graphics-speed bar
// keep their defaults until the run controls own them.
#include "app/app_state.h"
#include "motion/motion_host.h"

namespace trunovo::app {

class AppMotionHost final : public motion::MotionHost {
public:
    explicit AppMotionHost(const AppState& app) : app_(app) {}

    bool ProgramRunning() const override { return app_.ProgramRunning; }
    int MachineMode() const override { return app_.MachineMode; }
    bool SingleBlock() const override { return false; }
    motion::GraphicsSpeed Speed() const override { return {}; }
    bool StartupFinished() const override { return app_.StartupFinished; }

private:
    const AppState& app_;
};

}  // namespace trunovo::app
