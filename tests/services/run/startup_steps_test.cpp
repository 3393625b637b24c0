// The start-up steps after the control is chosen, in their order.
#include "services/run/startup_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trunovo::services {
namespace {

// Stands in for the window and the graphics: each step that RunStartupSteps asks for becomes one
// text in Calls, with the start-up flags that were set at that moment. One list can thus check
// both the order of the steps and when the flags change.
class RecordingSteps final : public StartupSteps {
public:
    // Must be given the same AppState that goes to RunStartupSteps, and that object must outlive
    // the recorder, because only a reference is kept.
    explicit RecordingSteps(const AppState& app) : app_(app) {}

    // The feed is noted in tenths as a whole number, so 500 reads "feed 5000" and 5 reads "feed
    // 50".
    void SetFeedDefaults(float feed) override { Note("feed " + std::to_string(static_cast<int>(feed * 10))); }
    void SetCurrentToolRow(int row) override { Note("tool row " + std::to_string(row)); }
    void ApplyMachineMode(int mode) override { Note("mode " + std::to_string(mode)); }
    void ApplySpindleStop() override { Note("spindle stop"); }
    void SingleEditLayout() override { Note("single edit layout"); }
    void ShowMainWindow() override { Note("show"); }
    void ShowPlainEditor() override { Note("plain editor"); }
    void ArrangeEditorPanes() override { Note("arrange"); }
    void NewBillet1Click() override { Note("new billet"); }
    void FormResize() override { Note("resize"); }
    // A query, not a step, so it leaves no entry in Calls. Its value leads to the "depth rise 320"
    // expected below.
    int PlanBilletHeight() const override { return 347; }
    void SetDepthRise(int rise) override { Note("depth rise " + std::to_string(rise)); }
    void UpdateToolPosition() override { Note("tool position"); }
    void EnableDrawGraphicsTimer() override { Note("graphics timer"); }
    void SetupBilletGeometry() override { Note("billet geometry"); }
    void TbuttonClick() override { Note("tool button"); }
    void Lorvane1Click() override { Note("lesson root"); }
    void FillTopicFolders() override { Note("topics"); }

    std::vector<std::string> Calls;

private:
    // Each call with the start-up flags as they stand then.
    void Note(const std::string& call) {
        std::string flags;
        if (app_.StartupFinished) flags += " finished";
        if (app_.GraphicsReady) flags += " ready";
        Calls.push_back(call + flags);
    }
    const AppState& app_;
};

TEST(StartupSteps, RunDefaultsThenTheWindowTheSetupWindowAndTheGraphicsInOrder) {
    AppState app;
    // Start-up must bring this back to 0. The recorder cannot change the AppState, so the 0 found
    // at the end was set by RunStartupSteps itself.
    app.MachineMode = 3;
    RecordingSteps steps(app);
    RunStartupSteps(app, true, steps);
    // The billet is made twice, before the window is resized and again once the depth rise is
    // known. GraphicsReady is set only after the billet geometry.
    const std::vector<std::string> expected = {
        "feed 5000", "tool row 1", "mode 0", "spindle stop", "single edit layout",
        "show", "plain editor", "arrange", "new billet",
        // The layout places everything only once start-up has finished.
        "resize finished", "depth rise 320 finished", "new billet finished",
        "tool position finished", "graphics timer finished", "billet geometry finished",
        // The lessons last: the topic list is filled just before the
        // event loop, once the window and the folders are in place.
        "lesson root finished ready", "tool button finished ready", "topics finished ready"};
    EXPECT_EQ(steps.Calls, expected);
    EXPECT_EQ(app.MachineMode, 0);
    EXPECT_TRUE(app.GraphicsReady);
    EXPECT_EQ(app.MaterialFolderName, "Material");
}

// The false passed here selects inch units, and the feed is the very first step.
TEST(StartupSteps, InchUnitsStartAtFeedFive) {
    AppState app;
    RecordingSteps steps(app);
    RunStartupSteps(app, false, steps);
    EXPECT_EQ(steps.Calls.front(), "feed 50");
}

// 347 goes down to 340 and then to 320; 40 is already a multiple and gives 20. The result is not
// held at zero: 19 goes down to 0 and gives -20.
TEST(StartupSteps, DepthRiseIsTheBilletHeightDownToTwentiesLessTwenty) {
    EXPECT_EQ(DepthRiseFor(347), 320);
    EXPECT_EQ(DepthRiseFor(40), 20);
    EXPECT_EQ(DepthRiseFor(19), -20);
}

// The empty fallback makes a text that was never stored fail the comparison. The space at the end
// of the about box's name is part of the text.
TEST(StartupSteps, ProductTextsGoToTheirWindows) {
    shared::CaptionStore captions;
    ApplyProductTexts(captions);
    EXPECT_EQ(captions.GetOr("TmainForm", ""), "TRUNOVO SIMULATION SYSTEM");
    EXPECT_EQ(captions.GetOr("TAboutBox.NameLabel", ""), "TRUNOVO ");
    EXPECT_EQ(captions.GetOr("TForm12.Label2", ""), "TRUNOVO V 6.30");
}

}  // namespace
}  // namespace trunovo::services
