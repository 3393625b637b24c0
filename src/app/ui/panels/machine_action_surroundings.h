#pragma once
// The Fanuc panels' machine actions as the program surrounds them: the
// read-outs and the 3-D view of the display form, the graphics views, the
// post-processor's trace, the plain message and input boxes, the billet a
// program describes, and New Billet.
// A panel's Cycle Start takes the panel's program through its copy out.
// A teach lesson's run is prepared by the lesson player.
#include <functional>

#include "app/ui/run/program_simulation.h"
#include "motion/display/display_form.h"
#include "panels/fanuc/machine/action_surroundings.h"
#include "platform/message_boxes.h"

namespace trunovo::app {

class ProgramActionSurroundings final : public fanuc::ActionSurroundings {
public:
    ProgramActionSurroundings(motion::DisplayForm& display, platform::MessageBoxes& boxes,
                              ProgramSimulation& simulation)
        : display_(display), boxes_(boxes), simulation_(simulation) {}

    // The graphics views' way out of the 2-D tool-path view; the views are
    // built after the run controls.
    std::function<void()> OnLeaveToolPathView;
    // The post-processor's design trace starts its first move where the
    // run starts; the post-processor is built after the run controls.
    std::function<void(const shared::Point3&)> OnPostProcessorLastPoint;
    // The lathe's part-off drop back to its start.
    std::function<void()> OnResetPartOff;
    // The panel's program copied out into the main editor; the panels are
    // built after the run controls.
    std::function<void(shared::RunPanel)> OnCopyPanelProgramToEditor;
    // The Heidenhain panel's program into the editor before a run; the
    // panel is built after the run controls.
    std::function<void()> OnCopyHeidenhainProgramToEditor;
    // The block typed on the Heidenhain panel outside EDIT as the editor's
    // only line.
    std::function<void()> OnTakeHeidenhainEnteredBlock;
    // The lesson player, built after the run controls.
    std::function<void()> OnPrepareExampleRun;

    void LeaveToolPathView() override {
        if (OnLeaveToolPathView) OnLeaveToolPathView();
    }
    void SetPostProcessorLastPoint(const shared::Point3& position) override {
        if (OnPostProcessorLastPoint) OnPostProcessorLastPoint(position);
    }
    void ResetPartOff() override {
        if (OnResetPartOff) OnResetPartOff();
    }
    void CopyPanelProgramToEditor(shared::RunPanel panel) override {
        if (OnCopyPanelProgramToEditor) OnCopyPanelProgramToEditor(panel);
    }
    void TakeHeidenhainEnteredBlock() override {
        if (OnTakeHeidenhainEnteredBlock) OnTakeHeidenhainEnteredBlock();
    }
    void CopyHeidenhainProgramToEditor() override {
        if (OnCopyHeidenhainProgramToEditor) OnCopyHeidenhainProgramToEditor();
    }
    void PrepareExampleRun() override {
        if (OnPrepareExampleRun) OnPrepareExampleRun();
    }
    // The design window's "Inspect": a run imported into its drawing takes
    // no tool offsets of its own.
    bool InspectionModeOn() const override { return simulation_.Host().VeskarActive(); }
    void MarkGraphicsChanged() override { display_.Display.GraphicsChanged = true; }
    void ShowPositionXYZ(const shared::Point3& p) override { display_.ShowPositionXYZ(p.X, p.Y, p.Z); }
    void ShowPositionXZ(const shared::Point3& p) override { display_.ShowPositionXZ(p.X, p.Z); }
    void SetAbsolutePositionDisplay(bool absolute) override { display_.Values.AbsolutePositionDisplay = absolute; }
    // The billet settings from the program's BLK FORM lines, before Cycle
    // Start makes the new billet.
    void ReadBilletFromProgram() override;
    void NewBillet1Click() override;
    void ShowPlainMessage(const std::string& text) override { boxes_.Inform(text); }
    std::optional<std::string> AskText(const std::string& caption, const std::string& prompt) override {
        return boxes_.AskText(caption, prompt, std::string());
    }

private:
    motion::DisplayForm& display_;
    platform::MessageBoxes& boxes_;
    ProgramSimulation& simulation_;
};

}  // namespace trunovo::app
