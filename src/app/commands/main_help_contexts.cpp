/*
 * Finds the help number for a control of the main window, from two tables keyed by control name.
 * Mouse movement looks in the larger table, which updates the caller's current number and can also
 * show or hide the step-by-step and rotate panels. F1 looks in the small fixed table first and
 * otherwise takes the number its caller passes. MainWindowHelpNumbers merges both tables into one
 * list.
 */
#include "app/commands/main_help_contexts.h"

#include <algorithm>

namespace trunovo::app {

using services::MainPanels;

namespace {

// These numbers must stay non-zero, because the lookups below take 0 to mean "no number". Several
// controls share a number, so changing one moves its whole group to another help page.
constexpr int kCycleHelpContext = 10019;
constexpr int kBilletHelpContext = 10020;
constexpr int kPartZoomHelpContext = 10021;
constexpr int kToolingHelpContext = 10022;
constexpr int kSwitchScreensHelpContext = 10026;
constexpr int kEditorKeysHelpContext = 10027;
constexpr int kReadoutPanelHelpContext = 10029;
constexpr int kReadoutKeysHelpContext = 10030;
constexpr int kProgramModeHelpContext = 10031;
constexpr int kManualModeHelpContext = 10032;
constexpr int kJogModeHelpContext = 10033;
constexpr int kHomeDatumHelpContext = 10034;
constexpr int kOffsetsHelpContext = 10035;
constexpr int kPostProcessHelpContext = 10038;
constexpr int kTeachHelpContext = 10040;
constexpr int kWriteHelpContext = 10046;
constexpr int kDataEntryHelpContext = 10048;
constexpr int kGMHelpContext = 10071;

using P = PanelEffect;

}  // namespace

// The table is built at the first call and the same one is returned by reference afterwards. Names
// are compared exactly, capitals included, so a row must spell its control as the caller does. The
// search stops at the first match, so a second row for the same name would have no effect on mouse
// movement.
const std::vector<HelpContextEntry>& MainHelpContexts() {
    static const std::vector<HelpContextEntry> kTable = {
        {"SplitLinePanel", kGraphicsHelpContext, P::None},
        {"ExtraScaleDown", kGraphicsHelpContext, P::None},
        {"ExtraScaleUp", kGraphicsHelpContext, P::None},
        {"ButtonSideView", kGraphicsHelpContext, P::None},
        {"ButtonToolPath", kGraphicsHelpContext, P::None},
        {"ButtonPlanView", kGraphicsHelpContext, P::None},
        {"RotatePanel", kGraphicsHelpContext, P::None},
        {"MinusY3d", kGraphicsHelpContext, P::None},
        {"PlusY3d", kGraphicsHelpContext, P::None},
        {"PlusX3d", kGraphicsHelpContext, P::None},
        {"Button3dView", kGraphicsHelpContext, P::ShowRotateIn3d},
        {"MinusX3d", kGraphicsHelpContext, P::ShowRotate},
        {"go", kCycleHelpContext, P::ShowStepByStep},
        {"stop", kCycleHelpContext, P::HideStepByStep},
        {"StartButton", kCycleHelpContext, P::None},
        {"PauseButton", kCycleHelpContext, P::None},
        {"StepByStepPanel", kCycleHelpContext, P::None},
        {"NewBillet", kBilletHelpContext, P::None},
        {"Material", kBilletHelpContext, P::None},
        {"PartZoom", kPartZoomHelpContext, P::None},
        {"SelectTools", kToolingHelpContext, P::None},
        {"Switchedit", kSwitchScreensHelpContext, P::None},
        {"CncEditMenu", kEditorKeysHelpContext, P::None},
        {"LineNoButton", kEditorKeysHelpContext, P::None},
        {"DownArrow", kEditorKeysHelpContext, P::None},
        {"TopLine", kEditorKeysHelpContext, P::None},
        {"SyntaxButton", kEditorKeysHelpContext, P::None},
        {"RenumberNblock", kEditorKeysHelpContext, P::None},
        {"FindButton", kEditorKeysHelpContext, P::None},
        {"FindEdit", kEditorKeysHelpContext, P::None},
        {"SwitchPanel", kReadoutPanelHelpContext, P::None},
        {"Tbutton", kReadoutKeysHelpContext, P::None},
        {"Mbutton", kReadoutKeysHelpContext, P::None},
        {"Fbutton", kReadoutKeysHelpContext, P::None},
        {"Sbutton", kReadoutKeysHelpContext, P::None},
        {"ToolLabel", kReadoutKeysHelpContext, P::None},
        {"McodeLabel", kReadoutKeysHelpContext, P::None},
        {"FeedLabel", kReadoutKeysHelpContext, P::None},
        {"Speedlabel", kReadoutKeysHelpContext, P::None},
        {"AutoButton", kProgramModeHelpContext, P::None},
        {"EditButton", kProgramModeHelpContext, P::None},
        {"ManualButton", kManualModeHelpContext, P::None},
        {"RapidButton", kManualModeHelpContext, P::None},
        {"Panel3", kManualModeHelpContext, P::None},
        {"Zplus", kManualModeHelpContext, P::None},
        {"Yplus", kManualModeHelpContext, P::None},
        {"Xminus", kManualModeHelpContext, P::None},
        {"Zminus", kManualModeHelpContext, P::None},
        {"Yminus", kManualModeHelpContext, P::None},
        {"Xplus", kManualModeHelpContext, P::None},
        {"JogButton", kJogModeHelpContext, P::None},
        {"HomeButton", kHomeDatumHelpContext, P::None},
        {"DatumButton", kHomeDatumHelpContext, P::None},
        {"Offsets", kOffsetsHelpContext, P::None},
        {"PostButton", kPostProcessHelpContext, P::None},
        {"PPlabel", kPostProcessHelpContext, P::None},
        {"LorvaneButton", kTeachHelpContext, P::None},
        {"WriteButton", kWriteHelpContext, P::None},
        {"Folders", kDataEntryHelpContext, P::None},
        {"CNCComboBox", kDataEntryHelpContext, P::None},
        {"CNCMemo", kDataEntryHelpContext, P::None},
        {"EnterDataButton", kDataEntryHelpContext, P::None},
        {"AppendDataButton", kDataEntryHelpContext, P::None},
        {"EditData", kDataEntryHelpContext, P::None},
        {"EditPanel", kDataEntryHelpContext, P::None},
        {"Panel1", kDataEntryHelpContext, P::None},
        {"Result", kDataEntryHelpContext, P::None},
        {"GMHelpButton", kGMHelpContext, P::None},
        {"Image4", 0, P::HideStepByStepAndRotate},
        {"CncListBox", 0, P::HideStepByStep},
    };
    return kTable;
}

// The result tells whether a panel changed, not whether the control was found. Moving over "go"
// with the step-by-step panel hidden sets the number to 10019, shows the panel and returns true;
// the next move over "go" finds it already visible and returns false. A name not in the table
// changes nothing and returns false.
bool MainWindowMouseMove(std::string_view control, int& helpContext, MainPanels& panels, bool button3dDown) {
    for (const HelpContextEntry& entry : MainHelpContexts()) {
        if (control != entry.Control) continue;
        // Rows with 0, such as "Image4" and "CncListBox", act on the panels only, so the number
        // from the control visited before stays in force.
        if (entry.Context != 0) helpContext = entry.Context;
        // Kept for the comparison at the end, so it must be copied before the effect is applied.
        const MainPanels before = panels;
        switch (entry.Effect) {
            case P::None: break;
            case P::ShowStepByStep: panels.StepByStepPanel.Visible = true; break;
            case P::HideStepByStep: panels.StepByStepPanel.Visible = false; break;
            case P::HideStepByStepAndRotate: panels.StepByStepPanel.Visible = panels.RotatePanel.Visible = false; break;
            case P::ShowRotate: panels.RotatePanel.Visible = true; break;
            case P::ShowRotateIn3d:
                // With the 3D button up, the rotate panel is left as it is rather than hidden.
                if (button3dDown) panels.RotatePanel.Visible = true;
                break;
        }
        return before.StepByStepPanel != panels.StepByStepPanel || before.RotatePanel != panels.RotatePanel;
    }
    return false;
}

namespace {

// A control name with the number F1 gives while that control has the focus.
struct Fixed {
    const char* control;
    int context;
};

// The four read-out labels stand in both tables on purpose of lookup: mouse movement over
// "ToolLabel" gives 10030, while F1 with the focus on it gives kReadoutBoxHelpContext. A change to
// one table does not carry over to the other.
constexpr Fixed kFixed[] = {
    {"CncEDit1", kEditorHelpContext},       {"X_Axes", kPositionHelpContext},       {"Y_Axes", kPositionHelpContext},
    {"Z_Axes", kPositionHelpContext},       {"ToolLabel", kReadoutBoxHelpContext},  {"FeedLabel", kReadoutBoxHelpContext},
    {"Speedlabel", kReadoutBoxHelpContext}, {"McodeLabel", kReadoutBoxHelpContext}, {"FeedOverRide", kFeedOverrideHelpContext},
};

}  // namespace

// Returns 0 for a control that is not in the fixed table, which F1HelpContext reads as "use the
// window's number". An entry in the table must therefore not be 0.
int FixedHelpContext(std::string_view control) {
    for (const Fixed& f : kFixed)
        if (control == f.control) return f.context;
    return 0;
}

std::vector<int> MainWindowHelpNumbers() {
    std::vector<int> numbers;
    // Rows that only act on panels carry 0, which is no help page, and are left out. The fixed
    // table is added without this test.
    for (const HelpContextEntry& entry : MainHelpContexts())
        if (entry.Context != 0) numbers.push_back(entry.Context);
    for (const Fixed& f : kFixed) numbers.push_back(f.context);
    std::sort(numbers.begin(), numbers.end());
    // unique removes only equal neighbours, so the sort has to come first. The five rows with
    // 10019, for example, then shrink to one entry.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// The focused control's own number wins over the window's. With the focus on "X_Axes" the answer
// is kPositionHelpContext whatever windowContext holds; with the focus on "go", which has no fixed
// entry, a windowContext of 10019 comes back unchanged.
int F1HelpContext(std::string_view focusedControl, int windowContext) {
    const int own = FixedHelpContext(focusedControl);
    return own != 0 ? own : windowContext;
}

}  // namespace trunovo::app
