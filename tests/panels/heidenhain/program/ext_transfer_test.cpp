// EXT on the Heidenhain 155 panel in a temporary students' folder: ENT
// takes the main editor's program into the grid (a header added when it
// has none) and saves it as <n>.HEI with the settings of that name and of
// "Memory"; NO ENT copies the grid back; the refusals and the keys that
// only close the dialogue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/heidenhain/dialogue_rig.h"
#include "platform/paths.h"
#include "shared/text/heidenhain_line_class.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

namespace trunovo::heidenhain::testing {
namespace {

using Lines = std::vector<std::string>;

// A rig whose data folder is a temporary one, so the files and settings that ENT writes can be
// looked up and vanish with the test. Questions are answered yes by default; a case that wants a
// refusal clears Confirms before it presses keys.
struct ExtRig : DialogueRig {
    ::trunovo::testing::TempFolder Students;

    explicit ExtRig(Lamp mode = Lamp::LedEdit) : DialogueRig(mode) {
        Around.CncDir = Students.Path();
        Around.Confirms = true;
        // This path comes back in the LoadBilletSettings and ReadToolingFile calls that the first
        // test compares word for word.
        Around.OpenedProgram = "/programs/Bracket.hei";
        Around.Texts[42] = "EXT ?";
        Around.Texts[60] = "NO BEGIN PGM";
        // Puts the control folder in place before the first key. The test of the header without a
        // number expects a "*.*" listing of this folder to be empty, so the name must stay one
        // that ListFolder passes over.
        Students.WriteBytes("Heid155/.keep", "");
    }
    // The path has no extension, because that is how the SaveMachineSettings calls name it:
    // Base("34") ends in Heid155 and 34, without .HEI.
    std::string Base(const std::string& name) const {
        return platform::RealPath(platform::JoinPath(Students.Path(), "\\Heid155\\" + name));
    }
};

TEST(ExtTransfer, AProgramWithoutHeaderIsTakenInAfterAGeneratedOneAndSavedAs00001) {
    ExtRig t;
    // The middle line is no block and is dropped. With the generated header in row 0 the two L
    // blocks stand in rows 1 and 2, which is why row 3 must be empty and the editor ends with
    // three lines.
    t.Around.Editor = {"L X+10 Y+5 R0 F100 M3", "garbage that is no block", "L Z+2 R0 F MAX M"};
    t.Keyin("ButtonExt155");
    EXPECT_EQ(t.Screen.Prompt(), "EXT ?");
    EXPECT_EQ(t.Panel.DialogueKind, shared::kDialogueExtTransfer);
    t.Keyin("ButtonEnt155");

    // The confirmation, the billet of the program last opened, the missing
    // header said in a plain box, then the program said read in.
    const Lines expectedFirst = {"Ask Message 207", "HideMainEditor", "LoadBilletSettings /programs/Bracket.hei",
                                 "ReadToolingFile /programs/Bracket.hei", "NewBillet", "Plain NO BEGIN PGM"};
    // Stops the test when fewer than six calls were recorded, since the range taken next would run
    // past the end of the list.
    ASSERT_GE(t.Around.Calls.size(), expectedFirst.size());
    EXPECT_EQ(Lines(t.Around.Calls.begin(), t.Around.Calls.begin() + 6), expectedFirst);
    EXPECT_EQ(t.Around.Count("Paused Message 213"), 1);

    // A generated header is split differently from one that was read: "BEGIN " keeps its blank and
    // PGM stands with the number in cell 2. The written line shows it, with two blanks after BEGIN
    // and none before 00001.
    EXPECT_EQ(t.RowCell(0, 1), "BEGIN ");
    EXPECT_EQ(t.RowCell(0, 2), "PGM 00001");
    EXPECT_EQ(t.RowCell(0, 3), "MM");
    EXPECT_EQ(t.RowCell(1, 1), "L");
    EXPECT_EQ(t.RowCell(2, 1), "L");
    EXPECT_TRUE(t.Grid.IsEmptyCrtRow(3));
    EXPECT_EQ(t.ProgramNumber, "00001");
    EXPECT_EQ(t.CurrentLine, 0);

    // The editor holds the grid's program, and so does its file.
    ASSERT_EQ(t.Around.Editor.size(), 3u);
    EXPECT_EQ(t.Around.Editor[0], "0 BEGIN  PGM00001 MM");
    EXPECT_EQ(platform::ReadTextLines(t.Students.File("Heid155/00001.HEI")), t.Around.Editor);
    EXPECT_TRUE(t.Around.Has("SaveMachineSettings " + t.Base("00001")));
    EXPECT_TRUE(t.Around.Has("SaveMachineSettings " + t.Base("Memory")));
    EXPECT_TRUE(t.Around.Has("CaretAtStart"));
    EXPECT_FALSE(t.Panel.DialogueOpen);
}

TEST(ExtTransfer, AProgramWithItsOwnHeaderIsSavedUnderItsNumber) {
    ExtRig t;
    t.Around.Editor = {"0 BEGIN PGM 34 INCH", "1 L X+1 R0 F100 M3", "2 END PGM 34 INCH"};
    t.Keyin("ButtonExt155 ButtonEnt155");
    EXPECT_FALSE(t.Around.Has("Plain NO BEGIN PGM"));
    EXPECT_EQ(t.RowCell(0, 1), "BEGIN PGM");
    EXPECT_EQ(t.RowCell(0, 3), "INCH");
    EXPECT_EQ(t.RowCell(2, 1), "END PGM");
    EXPECT_EQ(t.ProgramNumber, "34");
    // Header, block and END PGM make three lines, so a second header added by mistake would show
    // as a fourth.
    EXPECT_EQ(platform::ReadTextLines(t.Students.File("Heid155/34.HEI"))->size(), 3u);
    EXPECT_TRUE(t.Around.Has("SaveMachineSettings " + t.Base("34")));
}

TEST(ExtTransfer, RefusalsAndStrayKeysTransferNothing) {
    struct Case {
        const char* Name;
        Lines Editor;
        bool Confirms;
        const char* Keys;
        const char* Said;  // a call expected, "" for none
    };
    const Lines program = {"L X+10 R0 F100 M3"};
    const Case cases[] = {
        {"an empty editor", {}, true, "ButtonExt155 ButtonEnt155", "Paused Message 215"},
        {"an editor of empty lines", {"", ""}, true, "ButtonExt155 ButtonEnt155", "Paused Message 215"},
        {"no to the question", program, false, "ButtonExt155 ButtonEnt155", "Ask Message 207"},
        {"a digit", program, true, "ButtonExt155 7", ""},
        {"CE", program, true, "ButtonExt155 ButtonCe155", ""},
        {"no to NO ENT's question", program, false, "ButtonExt155 ButtonNoEnt155", "Ask Message 208"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ExtRig t;
        t.Around.Editor = c.Editor;
        t.Around.Confirms = c.Confirms;
        // The grid is compared with a copy taken before the keys, not with an empty grid, so
        // whatever rows the rig starts with must survive too.
        const HeidenhainGrid rows = t.Grid.Rows();
        t.Keyin(c.Keys);
        // An empty Said has the terminating zero as its first character, which skips the check.
        if (*c.Said) EXPECT_TRUE(t.Around.Has(c.Said));
        EXPECT_EQ(t.Around.Editor, c.Editor);
        EXPECT_EQ(t.Grid.Rows(), rows);
        EXPECT_TRUE(platform::ListFolder(t.Students.File("Heid155"), "*.HEI").empty());
        EXPECT_FALSE(t.Around.Has("NewBillet"));
        EXPECT_FALSE(t.Panel.DialogueOpen);
        EXPECT_NE(t.Panel.DialogueKind, shared::kDialogueExtTransfer);
    }
}

TEST(ExtTransfer, AHeaderWithoutANumberIsTakenInButNotSaved) {
    ExtRig t;
    // The slash stands where the number should be. The rows reach the grid with an empty name
    // cell, and with no name to save under the key is refused before even the "Memory" settings
    // are written.
    t.Around.Editor = {"0 BEGIN PGM / MM", "1 END PGM / MM"};
    t.Keyin("ButtonExt155 ButtonEnt155");
    EXPECT_EQ(t.RowCell(0, 1), "BEGIN PGM");
    EXPECT_EQ(t.RowCell(0, 2), "");
    EXPECT_TRUE(t.Refused());
    EXPECT_EQ(t.Around.Count("SaveMachineSettings " + t.Base("Memory")), 0);
    EXPECT_TRUE(platform::ListFolder(t.Students.File("Heid155"), "*.*").empty());
    EXPECT_FALSE(t.Panel.DialogueOpen);
}

TEST(ExtTransfer, TheKeyOpensOnlyInEditWithNoDialogueGotoOrDirectory) {
    struct Case {
        const char* Name;
        Lamp Mode;
        const char* Before;
        bool GraphicsMenu;
        bool Opens;
        // The default lets the cases that run on the 155 leave the dialect out.
        shared::ControlType Dialect = shared::ControlType::HeidenHain155;
    };
    const Case cases[] = {
        {"EDIT", Lamp::LedEdit, "", false, true},
        {"EDIT on the 355", Lamp::LedEdit, "", false, true, shared::ControlType::HeidenHain355},
        {"AUTO", Lamp::LedRun, "", false, false},
        {"GOTO", Lamp::LedEdit, "ButtonGoto155", false, false},
        {"the directory", Lamp::LedEdit, "PgmNrButton", false, false},
        {"an L block", Lamp::LedEdit, "ButtonL155", false, false},
        {"the graphics screen", Lamp::LedEdit, "", true, false},
        {"ISO", Lamp::LedEdit, "", false, true, shared::ControlType::HeidenHainISO1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ExtRig t(c.Mode);
        t.Around.Control = c.Dialect;
        t.Keyin(c.Before);
        t.GraphicsMenu = c.GraphicsMenu;
        // Taken after the Before keys, so that a refused EXT must leave the dialogue those keys
        // opened, such as GOTO, and not merely avoid opening its own.
        const int kind = t.Panel.DialogueKind;
        t.Keyin("ButtonExt155");
        EXPECT_EQ(t.Refused(), !c.Opens);
        EXPECT_EQ(t.Panel.DialogueKind, c.Opens ? shared::kDialogueExtTransfer : kind);
        if (c.Opens) {
            EXPECT_EQ(t.Panel.DialogueStep, 1);
        }
    }
}

}  // namespace
}  // namespace trunovo::heidenhain::testing
