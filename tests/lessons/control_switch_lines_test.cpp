// Wizard lines that load a program, choose a control and show or hide the
// panel; the panels put into AUTO with the editor's program.
#include <gtest/gtest.h>

#include "lesson_fixture.h"
#include "lessons/control_switch_lines.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

namespace trunovo::lessons {
namespace {

using Lines = std::vector<std::string>;
using shared::ControlType;

// The recorded neighbour calls are compared as one ordered list, so this test fixes the sequence
// as well as the set: the load comes first, the tool row and shown line are reset next, and the
// new billet is made last, after its settings and the tooling.
TEST(ControlSwitchLines, LoadCncProgramLoadsAnExistingFileWithItsSetUp) {
    trunovo::testing::TempFolder dir;
    ASSERT_TRUE(platform::WriteTextLines(dir.File("DRILL.FNC"), {"G00 X0"}));
    testing::LessonFixture f;
    f.Switches.OpenDialogFolder = dir.Path();
    // Starts away from 0 so that the reset checked at the end can be seen.
    f.CurrentLine = 7;
    LessonContext c = f.Context();
    // The name is read upper-cased; the folder's own spelling is found.
    ProcessControlSwitchLine(c, "[LOAD CNC PROGRAM]= drill.fnc");
    // Two spellings are expected: the load gets the path of the file as found on disk, while the
    // billet settings and tooling get the dialog folder, a backslash and the upper-cased name.
    const std::string path = dir.Path() + "\\DRILL.FNC";
    EXPECT_EQ(f.Neighbours.Calls, (Lines{"load " + dir.File("DRILL.FNC"), "header directives", "tool row 1",
                                         "show line 0", "billet settings " + path, "tooling " + path,
                                         "new billet"}));
    EXPECT_EQ(f.CurrentLine, 0);
    EXPECT_TRUE(f.Messenger.Texts.empty());
}

TEST(ControlSwitchLines, AMissingOrEscapingProgramNameIsShownAndThePanelsStillStart) {
    trunovo::testing::TempFolder dir;
    ASSERT_TRUE(platform::WriteTextLines(dir.File("SECRET.FNC"), {"G00 X0"}));
    // The second name points one level above the dialog folder, where SECRET.FNC was written, yet
    // it must be reported just like the missing file. The empty name leaves a message that ends in
    // the backslash.
    for (const char* name : {"NOTHERE.FNC", "../SECRET.FNC", ""}) {
        testing::LessonFixture f;
        f.Switches.OpenDialogFolder = dir.Path() + "/sub";
        f.Switches.ShowMdiPanel1 = true;
        f.Editor.SetLines({"G01 X1"});
        LessonContext c = f.Context();
        ProcessControlSwitchLine(c, std::string("[LOAD CNC PROGRAM]=") + name);
        EXPECT_EQ(f.Messenger.Texts, Lines{dir.Path() + "/sub\\" + name}) << name;
        // No neighbour call at all means that a refused name leaves the tool row, billet and
        // editor text as they were. The panels then start with the one line already in the editor,
        // hence "list 1 1".
        EXPECT_TRUE(f.Neighbours.Calls.empty()) << name;
        EXPECT_EQ(f.Program(), Lines{"G01 X1"});
        EXPECT_EQ(f.Panels.Calls, (Lines{"edit 1", "list 1 1", "auto 1"})) << name;
    }
}

TEST(ControlSwitchLines, ControlKeywordsSelectInOrderUnlessAlreadyChecked) {
    testing::LessonFixture f;
    LessonContext c = f.Context();
    // The calls follow the handler's own order, not the order in the line: Fanuc0T stands last but
    // is selected first. The keyword fanuc0m adds no call, and letter case does not matter.
    ProcessControlSwitchLine(c, "[heidenhain155] [fanuc0m] [Fanuc0T]");
    EXPECT_EQ(f.Neighbours.Calls, (Lines{"select " + std::to_string(static_cast<int>(ControlType::FanucTurn1)),
                                         "select " + std::to_string(static_cast<int>(ControlType::HeidenHain155))}));
}

TEST(ControlSwitchLines, MdiPanelShowsAndEditorHidesThePanelOnlyWhenNeeded) {
    struct Case {
        const char* line;
        bool shown;
        bool toggles;
    };
    // Each keyword is tried with the panel shown and hidden; a call is expected only where the
    // state has to change.
    for (const Case k : {Case{"[MDIPANEL]", false, true}, Case{"[mdipanel]", true, false},
                         Case{"[EDITOR]", true, true}, Case{"[EDITOR]", false, false}}) {
        testing::LessonFixture f;
        f.Switches.ShowMdiPanel1 = k.shown;
        LessonContext c = f.Context();
        ProcessControlSwitchLine(c, k.line);
        EXPECT_EQ(f.Neighbours.Calls.size(), k.toggles ? 1u : 0u) << k.line << k.shown;
    }
}

TEST(ControlSwitchLines, StartPanelsInAutoForEachControl) {
    struct Case {
        ControlType control;
        bool shown;
        Lines calls;
    };
    // In "list 3 2" the first number is the panel and the second the count of editor lines, here
    // 2. A hidden panel gets no calls, even for a control that otherwise has them.
    const Case cases[] = {
        {ControlType::FanucMill1, true, {"edit 1", "list 1 2", "auto 1"}},
        {ControlType::FanucTurn1, true, {"edit 3", "list 3 2", "auto 3"}},
        {ControlType::Fanuc21iM, true, {"edit 2", "list 2 2", "auto 2"}},
        {ControlType::Fanuc21iT, true, {"edit 4", "list 4 2", "auto 4"}},
        {ControlType::HeidenHain355, true, {"heidenhain edit", "rebuild grid", "heidenhain auto"}},
        {ControlType::HeidenHain155, true, {"heidenhain edit", "rebuild grid", "heidenhain auto"}},
        {ControlType::HeidenHainISO1, true, {"heidenhain edit", "sign iso", "list 1 2", "heidenhain auto"}},
        {ControlType::Heidenhain145, true, {}},
        {ControlType::Siemens802DMill, true, {}},
        {ControlType::FanucMill1, false, {}},
    };
    for (const Case& k : cases) {
        testing::LessonFixture f;
        f.Control.Checked = k.control;
        f.Switches.ShowMdiPanel1 = k.shown;
        f.Editor.SetLines({"G00 X0", "M30"});
        f.CurrentLine = 1;
        LessonContext c = f.Context();
        StartPanelsInAuto(c);
        EXPECT_EQ(f.Panels.Calls, k.calls) << static_cast<int>(k.control);
        // Only the ISO control goes back to the first line and shows it; the others must leave the
        // current line at 1.
        const bool iso = k.control == ControlType::HeidenHainISO1;
        EXPECT_EQ(f.CurrentLine, iso ? 0 : 1);
        EXPECT_EQ(f.Neighbours.Calls, iso ? Lines{"show line 0"} : Lines{});
    }
}

}  // namespace
}  // namespace trunovo::lessons
