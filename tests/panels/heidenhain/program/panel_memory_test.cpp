// The control's memory program as the panel is set up for a dialect, in a
// temporary students' folder and a second folder the program started in:
// the 145's two blocks from row 1, the 155 without a memory taking the
// editor's program, the ISO list from the second folder, the rows
// renumbered and the editor emptied.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "panels/heidenhain/grid_fixture.h"
#include "platform/paths.h"
#include "support/temp_folder.h"

namespace trunovo::heidenhain::testing {
namespace {

using shared::ControlType;
using Lines = std::vector<std::string>;

class PanelMemory : public GridFixture {
protected:
    PanelMemory() {
        Around.CncDir = Students.Path();
        Around.StartFolder = Shipped.Path();
        Around.Texts[10] = "MANUAL OPERATION";
    }
    std::string Base(const ::trunovo::testing::TempFolder& root, const char* folder) const {
        return platform::JoinPath(platform::JoinPath(root.Path(), folder), "Memory");
    }
    // Cells 1 to 9 of the row hold nothing.
    bool WordsEmpty(int row) {
        for (int cell = 1; cell < 10; ++cell)
            if (!Row(row)[static_cast<std::size_t>(cell)].empty()) return false;
        return true;
    }

    ::trunovo::testing::TempFolder Students, Shipped;
};

TEST_F(PanelMemory, The145sTwoBlocksStandInRowsOneAndTwo) {
    Students.WriteBytes("Heid145/Memory.Clt", "1 L X+10 R0 F100\r\n2 STOP\r\n");
    Around.Control = ControlType::Heidenhain145;
    Around.Folder = "\\Heid145\\";
    Around.Editor = {"0 L X+99"};
    FillRows(6);
    CurrentLine = 4;
    Grid.SetUpPanelProgram();

    EXPECT_TRUE(WordsEmpty(0));
    EXPECT_EQ(Row(1)[1], "L");
    EXPECT_EQ(Row(1)[2], "X+  10.000");
    EXPECT_EQ(Row(2)[1].substr(0, 4), "STOP");
    // The rows the fill had used before are empty again.
    EXPECT_TRUE(WordsEmpty(3));
    EXPECT_TRUE(WordsEmpty(5));
    // Every row carries its number, the block buffer 1000.
    EXPECT_EQ(Row(0)[0], " 0");
    EXPECT_EQ(Row(2)[0], " 2");
    EXPECT_EQ(Row(999)[0], " 999");
    EXPECT_EQ(Row(1000)[0], " 1000");
    EXPECT_EQ(CurrentLine, 0);
    // The grid holds the program from now on.
    EXPECT_TRUE(Around.Editor.empty());
    EXPECT_TRUE(Around.Has("LoadBilletSettings " + Base(Students, "\\Heid145\\")));
    EXPECT_TRUE(Around.Has("ReadToolingFile " + Base(Students, "\\Heid145\\")));
    EXPECT_EQ(Panel.Prompt1, "MANUAL OPERATION");
}

TEST_F(PanelMemory, WithoutAMemoryThe155TakesTheEditorsProgram) {
    // A memory in the folder the program started in is not the student's.
    Shipped.WriteBytes("Heid155/Memory.Clt", "0 BEGIN PGM 9 MM\r\n1 END PGM 9 MM\r\n");
    Around.Editor = {"0 BEGIN PGM 12 MM", "1 L X+5", "2 END PGM 12 MM"};
    Grid.SetUpPanelProgram();
    EXPECT_EQ(Grid.ProgramLines(), (Lines{"0 BEGIN PGM 12 MM", "1 L X+5.000 F M", "2 END PGM 12 MM"}));
    EXPECT_EQ(ProgramNumber, "12");
    EXPECT_TRUE(Around.Editor.empty());
    EXPECT_FALSE(Around.Has("LoadBilletSettings " + Base(Shipped, "\\Heid155\\")));
    EXPECT_FALSE(Around.Has("LoadBilletSettings " + Base(Students, "\\Heid155\\")));
}

TEST_F(PanelMemory, TheIsoListComesFromTheSecondFolderWhenTheStudentsHasNone) {
    // The shipped tree spells the folder in its own letter case.
    Shipped.WriteBytes("HeidIs0/Memory.Clt", "%1 G71 *\r\nN10 G00 X+0 *\r\nN99999 %1 G71 *\r\n");
    Around.Control = ControlType::HeidenHainISO1;
    Around.Folder = "\\Heidis0\\";
    Around.Editor = {"EDITOR"};
    FillRows(2);
    Grid.SetUpPanelProgram();
    EXPECT_EQ(Grid.State().IsoList, (Lines{"%1 G71 *", "N10 G00 X+0 *", "N99999 %1 G71 *"}));
    EXPECT_TRUE(Around.Has("LoadBilletSettings " + Base(Shipped, "\\Heidis0\\")));
    EXPECT_TRUE(Around.Has("ReadToolingFile " + Base(Shipped, "\\Heidis0\\")));
    // The ISO program is no grid program: the editor keeps its text.
    EXPECT_EQ(Around.Editor, Lines{"EDITOR"});
    EXPECT_TRUE(WordsEmpty(0));
    EXPECT_EQ(CurrentLine, 0);

    // The student's own memory comes first.
    Students.WriteBytes("Heidis0/Memory.Clt", "%7 G71 *\r\n");
    Grid.SetUpPanelProgram();
    EXPECT_EQ(Grid.State().IsoList, Lines{"%7 G71 *"});
    EXPECT_TRUE(Around.Has("LoadBilletSettings " + Base(Students, "\\Heidis0\\")));
}

// The set-up emptied the editor: a panel switched off gives the grid's
// program back, so an unsaved program that went into the grid is not lost.
TEST_F(PanelMemory, SwitchingThePanelOffGivesTheEditorTheGridsProgram) {
    Around.Editor = {"0 BEGIN PGM 5 MM", "1 L X+5", "2 END PGM 5 MM"};
    Grid.SetUpPanelProgram();
    ASSERT_TRUE(Around.Editor.empty());
    Grid.KeepProgramInEditor();
    EXPECT_EQ(Around.Editor, (Lines{"0 BEGIN PGM 5 MM", "1 L X+5.000 F M", "2 END PGM 5 MM"}));

    // An empty grid leaves the editor as it is; so does the ISO control,
    // whose program is its list.
    Grid.ClearCrtGrid();
    Around.Editor = {"EDITOR"};
    Grid.KeepProgramInEditor();
    EXPECT_EQ(Around.Editor, Lines{"EDITOR"});
    Around.Editor = {"0 L X+1"};
    Grid.SetUpPanelProgram();
    Around.Control = ControlType::HeidenHainISO1;
    Around.Editor = {"N10 G00 *"};
    Grid.KeepProgramInEditor();
    EXPECT_EQ(Around.Editor, Lines{"N10 G00 *"});
}

// A memory of more rows than the grid's thousand: the set-up says how many
// lines were left out, and no store writes the cut copy over the file.
TEST_F(PanelMemory, AMemoryPastRow999SaysWhatWasLeftOutAndIsNeverStoredCut) {
    Around.Texts[818] = "ROWS NOT TAKEN:";
    Around.Texts[819] = "NOT STORED";
    const auto memory = [](int rows) {
        std::string text = "0 BEGIN PGM 1 MM\r\n";
        for (int row = 1; row < rows - 1; ++row) text += std::to_string(row) + " L X+" + std::to_string(row % 50) + " R0 F100\r\n";
        return text + std::to_string(rows - 1) + " END PGM 1 MM\r\n";
    };
    Around.Control = ControlType::HeidenHain155;
    Around.Folder = "\\Heid155\\";
    // 1 200 lines: rows 0 to 999 take the first thousand, 200 are left.
    Students.WriteBytes("Heid155/Memory.Clt", memory(1200));
    Grid.SetUpPanelProgram();
    EXPECT_TRUE(Around.Has("Paused ROWS NOT TAKEN: 200"));
    EXPECT_EQ(Grid.LinesNotTaken(), 200);
    EXPECT_EQ(Row(999)[1], "L");
    Around.Calls.clear();
    EXPECT_TRUE(Grid.RefuseStoreOfCutProgram());
    EXPECT_EQ(Around.Calls, Lines{"Paused NOT STORED"});
    // A program that fits, read next, is whole again: no word, no refusal.
    Students.WriteBytes("Heid155/Memory.Clt", memory(1000));
    Around.Calls.clear();
    Grid.SetUpPanelProgram();
    EXPECT_EQ(Grid.LinesNotTaken(), 0);
    EXPECT_FALSE(Around.Has("Paused ROWS NOT TAKEN: 0"));
    EXPECT_FALSE(Grid.RefuseStoreOfCutProgram());
    EXPECT_EQ(Row(999)[1].substr(0, 3), "END");
}

}  // namespace
}  // namespace trunovo::heidenhain::testing
