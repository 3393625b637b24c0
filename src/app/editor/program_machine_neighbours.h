#pragma once
// The machine-type files' neighbours as far as the program has them: the
// main window's machine label and jog boxes are shown, the ports are
// closed before their settings are read and the machine link's switch is
// read. Placing the tool reaches the simulation's moves and read-outs once
// the program hands them over (UseSimulationView): without that, the first
// jog after a set-up would start from the origin instead of where the tool
// stands, and cut the billet on its way.
#include <functional>
#include <string>

#include "interpreter/state/interpreter_state.h"
#include "motion/display/display_form.h"
#include "motion/display/graphics_state.h"
#include "motion/queue/motion_steps.h"
#include "shared/machine/machine_neighbours.h"

namespace trunovo::app {

class ProgramMachineNeighbours final : public shared::MachineNeighbours {
public:
    ProgramMachineNeighbours(const interpreter::InterpreterState& state, const motion::GraphicsState& graphics)
        : state_(state), graphics_(graphics) {}

    void ShowMachineLabel(const std::string& text) override {
        if (OnMachineLabel) OnMachineLabel(text);
    }
    void BringJogBoxToFront(bool metric) override {
        if (OnBringJogBoxToFront) OnBringJogBoxToFront(metric);
    }
    void CloseSerialPort(shared::SerialPortRole port) override {
        if (OnCloseSerialPort) OnCloseSerialPort(port);
    }
    bool MachineLinkOn() const override { return OnMachineLinkOn && OnMachineLinkOn(); }
    void SelectLinkController(shared::LinkController type) override {
        if (OnSelectLinkController) OnSelectLinkController(type);
    }

    // Unasked (the headless run) is no: nothing is written over a file
    // that was not read whole without a yes.
    bool AskYesNo(const std::string& question) override { return OnAskYesNo && OnAskYesNo(question); }
    void AddToolToLibrary() override {
        if (OnAddToolToLibrary) OnAddToolToLibrary();
    }
    void ReloadMaterialPicture() override {
        if (OnReloadMaterialPicture) OnReloadMaterialPicture();
    }

    void SetLastQueuedPosition(const shared::Point3& point) override {
        if (motion_) motion_->SetLastQueuedPosition(point);
    }
    void SetDrawnToolPoint(const shared::Point3& point) override {
        if (display_) display_->Display.ShownPosition = point;
    }
    // Placing the tool draws it where it stands at once: a move left in the
    // queue would be played, or on a linked machine sent, before the next
    // program's first block.
    void QueueLinearMove(bool /*queue*/, float x, float y, float z) override {
        if (motion_) motion_->QueueLinearMove(false, x, y, z);
    }
    void ShowPositionXYZ(float x, float y, float z) override {
        if (display_) display_->ShowPositionXYZ(x, y, z);
    }
    void ShowPositionXZ(float x, float z) override {
        if (display_) display_->ShowPositionXZ(x, z);
    }
    void UseSimulationView(motion::MotionSteps* motion, motion::DisplayForm* display) {
        motion_ = motion;
        display_ = display;
    }
    // A tooling file sizes the tool of the current row at the views' scale.
    int CurrentToolRow() const override { return state_.CurrentToolRow; }
    float GraphicsScale() const override { return graphics_.GraphicsScale; }

    std::function<void(const std::string&)> OnMachineLabel;
    std::function<bool(const std::string&)> OnAskYesNo;
    // The tool library's "Add Tool To Library"; unset where no library
    // window stands (the headless run).
    std::function<void()> OnAddToolToLibrary;
    // The billet's shading repainted from the material picture; unset
    // where no view stands (the headless run).
    std::function<void()> OnReloadMaterialPicture;
    std::function<void(bool metric)> OnBringJogBoxToFront;
    std::function<void(shared::SerialPortRole)> OnCloseSerialPort;
    std::function<bool()> OnMachineLinkOn;
    std::function<void(shared::LinkController)> OnSelectLinkController;

private:
    const interpreter::InterpreterState& state_;
    const motion::GraphicsState& graphics_;
    motion::MotionSteps* motion_ = nullptr;
    motion::DisplayForm* display_ = nullptr;
};

}  // namespace trunovo::app
