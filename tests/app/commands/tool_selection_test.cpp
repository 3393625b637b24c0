// "Select Tooling": the tool library window filled with the tool names of
// the machine kind; only the speed button shows the window.
#include "app/commands/tool_selection.h"

#include <gtest/gtest.h>

#include "shared/machine/machine_kind_test_fixture.h"
#include "shared/tooling/tool_library_commands.h"

namespace trunovo::app {

using services::ResourceLists;
namespace {

using shared::CallLog;

// Writes into the fixture's log instead of one of its own, so Run's clearing and Find work on the
// same entries. The hint is a plain query and leaves no entry.
class RecordingSelectionHost final : public ToolSelectionHost {
public:
    explicit RecordingSelectionHost(CallLog& log) : log_(log) {}
    void ChooseMillToolBitmapFolder() override { log_.push_back("mill designs"); }
    void ChooseTurnToolBitmapFolder() override { log_.push_back("turn designs"); }
    void ChoosePunchToolBitmapFolder() override { log_.push_back("punch designs"); }
    std::string SelectToolsHint() const override { return "Select Tooling"; }
    void SetToolLibraryCaption(const std::string& caption) override { log_.push_back("caption " + caption); }
    void ShowToolLibraryWindow() override { log_.push_back("show window"); }

private:
    CallLog& log_;
};

// Base classes are built before members, so Pages and Log exist when Commands and Host take them.
// Context comes last because it needs the three members above it.
struct ToolSelectionTest : shared::MachineKindFixture, ::testing::Test {
    shared::ToolLibraryCommands Commands{Pages};
    ResourceLists Lists;
    RecordingSelectionHost Host{Log};
    ToolSelectionContext Context{Commands, Lists, Host};

    ToolSelectionTest() {
        // Each kind gets names of its own, so filling the window from the wrong list cannot pass.
        Lists.MillToolListBox = {"BALLNOSE", "ENDMILL"};
        Lists.TurnToolListBox = {"BORING", "ROUGHING"};
        Lists.PunchToolListBox = {"ROUND#", "SQUARE!"};
        Machine.ToolLibraryList = {"Tool 1    ENDMILL   6.000mm"};
        // Makes ENDMILL the current tool's name, which is the second entry of the mill list.
        Machine.Tools.SetCell(1, 1, "ENDMILL");
    }
    CallLog Run(SelectToolsSender sender) {
        // The copy returned is a snapshot, while Log keeps the same calls for Find.
        Log.clear();
        SelectToolsClick(Context, sender);
        return Log;
    }
};

TEST_F(ToolSelectionTest, TheWindowListsTheToolsOfTheKind) {
    struct Case {
        shared::ControlType control;
        int turningMode;
        std::vector<std::string> names;
        const char* designs;
    } const cases[] = {
        {shared::ControlType::FanucMill1, 0, {"BALLNOSE", "ENDMILL"}, "mill designs"},
        {shared::ControlType::CNCGravik, 0, {"ROUND#", "SQUARE!"}, "punch designs"},
        {shared::ControlType::FanucTurn1, 1, {"BORING", "ROUGHING"}, "turn designs"},
    };
    for (const Case& k : cases) {
        Control.Checked = k.control;
        Config.TurningMode = k.turningMode;
        const CallLog log = Run(SelectToolsSender::Other);
        // Protects the two indexed reads; the picture folder must be chosen before the caption is
        // set.
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[0], k.designs);
        EXPECT_EQ(log[1], "caption Select Tooling");
        EXPECT_EQ(Tools.Library.ToolList, k.names);
        // A set-up fills the window without showing it.
        EXPECT_EQ(Find("show window"), Log.size());
    }
}

TEST_F(ToolSelectionTest, TheButtonShowsTheWindowOnTheCurrentTool) {
    Control.Checked = shared::ControlType::FanucMill1;
    const CallLog log = Run(SelectToolsSender::SelectToolsButton);
    // The window must appear last, once it has been filled.
    EXPECT_EQ(log.back(), "show window");
    EXPECT_EQ(Tools.LibrarySelection, 0);
    // The current tool's name is the one chosen in the list.
    EXPECT_EQ(Tools.Library.ToolListIndex, 1);

    // A kind without tool pictures lists nothing and chooses nothing.
    Lists.MillToolListBox.clear();
    // This second run follows one that left index 1, so it also proves that an old choice is
    // dropped: the tool is still named ENDMILL, but the empty list gives -1.
    Run(SelectToolsSender::Other);
    EXPECT_TRUE(Tools.Library.ToolList.empty());
    EXPECT_EQ(Tools.Library.ToolListIndex, -1);
}

}  // namespace
}  // namespace trunovo::app
