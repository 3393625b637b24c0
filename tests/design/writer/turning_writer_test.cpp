// The lathe's tool paths through the fixture lathe format
// tests/design/cases/writer_turn: a whole program against its golden file,
// the held finishing line across tool paths, points and the empty path.
#include <gtest/gtest.h>

#include "design/writer/turning_drawing.h"
#include "design/writer/writer_fixture.h"
#include "platform/text_file.h"

namespace trunovo::design {
namespace {

struct TurningWriter : WriterFixture {
    TurningWriter() {
        EXPECT_TRUE(testing::CopyFolderTree(TRUNOVO_TEST_DATA "/design/cases", "writer_turn", Dir.Path()));
        Setup.State().Formats.CncFormatFolder = Dir.Path() + "\\writer_turn\\";
        Setup.Templates().ResetTemplateList();
        Turning();
    }
    void Create(const std::string& name, const std::vector<int>& items) {
        Model.ToolpathList.Clear();
        for (int n : items) Pick(n);
        Model.Paths.ToolPathedit = name;
        Setup.Toolpaths().CreateToolpathClick();
    }
    // "Write Code" for the tool path at place k of the list.
    void WriteCodeFor(int k) {
        Model.Paths.ToolPathListBox.ItemIndex = k;
        Setup.Toolpaths().State().PickIndex = k;
        Setup.Toolpaths().ToolPathListBoxClick();
        Writer.WriteCodeClick();
    }
    int Turn(int type, std::string_view typeName, float z1, float x1, float z2, float x2) {
        return AddTurningItem(Model, type, typeName, z1, x1, z2, x2);
    }
};

TEST_F(TurningWriter, CreateFullProgramWritesTheGoldenLatheProgram) {
    const TurningDrawing d = AddTurningDrawing(Model);
    Create("Outer", d.Outer);
    Create("Thread", d.Thread);
    Writer.WriteAllClick();
    const auto golden = platform::ReadTextLines(TRUNOVO_TEST_DATA "/design/cases/turning_program/program.fnl");
    ASSERT_TRUE(golden.has_value());
    EXPECT_EQ(Simulator.Editor, *golden);
    EXPECT_FALSE(Model.Writer.HeldLinePending);
    EXPECT_TRUE(Messages.Texts.empty()) << ::testing::PrintToString(Messages.Texts);
}

// A tool path that is only the cycle rectangle writes its cycle; its held
// finishing line waits for the moves of a later tool path in a whole
// program, and is dropped when Write Code starts another tool path.
struct HeldCycleLine : TurningWriter {
    HeldCycleLine() {
        Create("Cycle", {rough});
        Create("Profile", {a, b});
    }
    int rough = Turn(geom_type::Rectangle, "Rough Cycle", 2, 20, -40, 10);
    int a = Turn(geom_type::LinearTraverse, type_name::LinearTraverse, 2, 10, -20, 10);
    int b = Turn(geom_type::LinearTraverse, type_name::LinearTraverse, -20, 10, -20, 15);
};

TEST_F(HeldCycleLine, AWholeProgramWritesItAfterTheNextToolPathsMoves) {
    Writer.WriteAllClick();
    // The cycle counts the moves of its own tool path: none, less one.
    EXPECT_EQ(Simulator.Editor,
              (ProgramLines{"%", "O1000", "N10G71U0.R1", "N20G71P30Q30U0.W0.", "N30G01X20.Z-20.", "N40X30.Z-20.",
                            "N50G70P30Q30", "N60M30"}));
}

TEST_F(HeldCycleLine, WriteCodeDropsItAndWritesAHeldLineOnceInItsOwnToolPath) {
    Writer.NewProgramClick();
    WriteCodeFor(0);
    EXPECT_TRUE(Model.Writer.HeldLinePending);
    WriteCodeFor(1);
    EXPECT_EQ(Main(), (ProgramLines{"%", "O1000", "N10G71U0.R1", "N20G71P30Q30U0.W0.", "N30G01X20.Z-20.",
                                    "N40X30.Z-20."}));

    // The cycle after the approach: its finishing line comes once, after
    // the moves; the last block it names is 40 + 3 moves (the approach
    // among them) x 10.
    const int approach = Turn(geom_type::FastTraverse, "Fast Traverse", 5, 30, 2, 20);
    Create("Both", {approach, rough, a, b});
    Writer.NewProgramClick();
    WriteCodeFor(2);
    EXPECT_EQ(Main(), (ProgramLines{"%", "O1000", "N10G00X40.Z2.", "N20G71U0.R1", "N30G71P40Q70U0.W0.",
                                    "N40G01X20.Z-20.", "N50X30.Z-20.", "N60G70P40Q70"}));
    EXPECT_FALSE(Model.Writer.HeldLinePending);
    EXPECT_TRUE(Model.Writer.HeldLine.empty());
}

TEST_F(TurningWriter, PointsGoToTheSubroutinesWhenTheToolPathIsOne) {
    const int p1 = Turn(geom_type::Point, type_name::Point, -5, 0, -5, 0);
    const int p2 = Turn(geom_type::Point, type_name::Point, -12.5f, 0, -12.5f, 0);
    Model.Geom(p2).PeckingDepth = 2;
    Model.Writer.BlockNumbering = true;
    Model.Writer.BlockNumber = 10;
    Model.Writer.NBlockIncrement = 10;
    for (const bool sub : {false, true}) {
        Model.Writer.MainProgramLines.clear();
        Model.Writer.SubroutineLines.clear();
        Model.Writer.ToMainProgram = false;
        Setup.Toolpaths().State().UseSubRoutine = sub;
        ListItems({p1, p2});
        Writer.WriteTurningToolpath();
        const ProgramLines points{sub ? "N30G83Z-5.Q0." : "N10G83Z-5.Q0.", sub ? "N40G83Z-12.5Q2." : "N20G83Z-12.5Q2."};
        EXPECT_EQ(sub ? Subroutines() : Main(), points);
        EXPECT_TRUE((sub ? Main() : Subroutines()).empty());
        EXPECT_TRUE(Model.Writer.ToMainProgram);
    }
}

TEST_F(TurningWriter, AnEmptyToolPathIsSaidAndAPathOfOtherItemsWritesNothing) {
    Writer.WriteTurningToolpath();
    EXPECT_EQ(Messages.Texts, (std::vector<std::string>{"Nothing selected to make a toolpath from"}));
    const int circle = Turn(geom_type::Circle, "Circle", 0, 0, 0, 0);
    const int line = Turn(geom_type::LinearTraverse, type_name::LinearTraverse, 2, 10, -20, 10);
    ListItems({circle, line});
    Writer.WriteTurningToolpath();
    EXPECT_TRUE(Main().empty());
    EXPECT_TRUE(Subroutines().empty());
}

}  // namespace
}  // namespace trunovo::design

namespace trunovo::design {
namespace {

// A lathe profile with an item left out of its tool path: the chain is
// written as one, so the program would feed straight across the gap
// through material the drawing does not show. The gap is said, with its
// place, before the blocks are written (the drawing's x is Z, its y X).
TEST_F(TurningWriter, AGapInTheToolPathIsSaidWithItsPlace) {
    Table.RaduvaVoridova.resize(std::max<std::size_t>(Table.RaduvaVoridova.size(), 804));
    Table.RaduvaVoridova[803] = "Gap:";
    const int tool = Turn(geom_type::ExternalTurnTool, "Tool Change", 60, 0, 76, 20);
    Model.Geom(tool).ToolNumber = "1";
    // Z2 X20 to Z0, out to X30 at Z-10, along to Z-30, up to X40.
    const int face = Turn(geom_type::LinearTraverse, type_name::LinearTraverse, 2, 20, 0, 20);
    const int taper = Turn(geom_type::LinearTraverse, type_name::LinearTraverse, 0, 20, -10, 30);
    const int along = Turn(geom_type::LinearTraverse, type_name::LinearTraverse, -10, 30, -30, 30);
    const int shoulder = Turn(geom_type::LinearTraverse, type_name::LinearTraverse, -30, 30, -30, 40);
    struct Case {
        const char* Name;
        std::vector<int> Items;
        std::vector<std::string> Said;
    };
    const Case cases[] = {
        {"the taper missed", {tool, face, along, shoulder},
         {"Gap: " + std::to_string(face) + " (0.000, 20.000), " + std::to_string(along) + " (-10.000, 30.000)"}},
        {"the whole profile", {tool, face, taper, along, shoulder}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Messages.Texts.clear();
        Model.Paths.Clear();
        Create("Outer", c.Items);
        Writer.NewProgramClick();
        WriteCodeFor(0);
        EXPECT_EQ(Messages.Texts, c.Said);
    }
}

}  // namespace
}  // namespace trunovo::design
