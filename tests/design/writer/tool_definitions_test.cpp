// The drawing's billet and tools entered into the simulator's settings by
// the program header and by the hand-over: the billet edits per machine kind
// and billet plane, the material picture, and the tool grid per kind of tool
// item with the "Define Tool" blocks and the tool library.
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "design/writer/writer_fixture.h"

namespace trunovo::design {
namespace {

using Calls = std::vector<std::string>;
enum class Kind { Milling, Turning, Punch };
enum class Variant { Header, HandOver };

struct ToolDefinitions : WriterFixture {
    void Use(Kind kind) {
        if (kind == Kind::Turning)
            Turning();
        else if (kind == Kind::Punch)
            Punch();
        else
            Milling();
    }
    void Run(Variant variant) {
        Simulator.Calls.clear();
        if (variant == Variant::Header) {
            // No "A New Program": the format's switches stay as set here.
            Model.Settings.ProgramName.clear();
            Writer.NewProgramClick();
        } else {
            Writer.WriteToolDefinitions();
        }
    }
    // Length, width, depth, X, Y and Z of the settings' billet edits.
    std::array<std::string, 6> BilletEdits() const {
        const shared::MachineSettings& s = MachineType.Settings;
        return {s.EditBilletLength.Text(), s.EditBilletWidth.Text(), s.EditBilletDepth.Text(),
                s.EditBilletX.Text(),      s.EditBilletY.Text(),     s.EditBilletZ.Text()};
    }
    int Billet(int type, float x1, float y1, float x2, float y2, float startDepth, float endDepth, int plane) {
        const int n = Item(type, type_name::Billet, x1, y1, x2, y2);
        TGeom& g = Model.Geom(n);
        g.StartDepth = startDepth;
        g.EndDepth = endDepth;
        g.Plane = static_cast<std::uint16_t>(plane);
        return n;
    }
};

struct BilletCase {
    const char* Name;
    Kind Machine;
    Variant Run;
    // The square's plane; a picture is drawn too when Picture is set.
    int SquarePlane;
    bool Picture;
    std::array<std::string, 6> Expected;
    Calls ExpectedCalls;
};

// The square (-20,-10)-(80,40) from depth 2 to -18 with the datum at
// (5,-5): 100 by 50, placed 25 and 5 from the datum, 20 deep at -2. The
// picture (0,0)-(60,30) from 1 to -2 gives the depth instead: 3 deep at -1.
// The settings start at 200, 200, 20 and 0, 0, 0.
TEST_F(ToolDefinitions, TheBilletGoesIntoTheBilletEditsByMachineKindAndPlane) {
    const std::vector<BilletCase> cases{
        {"milling header", Kind::Milling, Variant::Header, 0, false,
         {" 100.000", "  50.000", "  20.000", "  25.000", "   5.000", "  -2.000"},
         {"library emptied", "new billet"}},
        {"punch header with a picture: its depth, its material", Kind::Punch, Variant::Header, 0, true,
         {" 100.000", "  50.000", "   3.000", "  25.000", "   5.000", "  -1.000"},
         {"library emptied", "material reloaded", "new billet"}},
        // On a lathe the billet runs along -Z from the larger X.
        {"lathe header", Kind::Turning, Variant::Header, 3, false,
         {" 100.000", "  50.000", "20", "0", "0", " -80.000"},
         {"library emptied", "new billet"}},
        {"hand-over, XY plane", Kind::Milling, Variant::HandOver, 0, false,
         {" 100.000", "  50.000", "  20.000", "  25.000", "   5.000", "  -2.000"},
         {"library emptied", "new billet"}},
        {"hand-over, turning plane: length and width only", Kind::Milling, Variant::HandOver, 3, false,
         {" 100.000", "  50.000", "20", "0", "0", "0"},
         {"library emptied", "new billet"}},
        {"hand-over, XZ plane: no sizes", Kind::Milling, Variant::HandOver, 1, false,
         {"200", "200", "20", "0", "0", "0"},
         {"library emptied", "new billet"}},
    };
    for (const BilletCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Model.Entities.Clear();
        MachineType.Settings = {};
        MachineType.Settings.BilletImageFile.clear();
        Use(c.Machine);
        Model.ActiveDatumPoint = {5, -5};
        Billet(geom_type::BilletSquare, -20, -10, 80, 40, 2, -18, c.SquarePlane);
        if (c.Picture) {
            const int picture = Billet(geom_type::BilletItem, 0, 0, 60, 30, 1, -2, 0);
            Model.Geom(picture).BitmapFile = "Material\\Steel.bmp";
        }
        Run(c.Run);
        EXPECT_EQ(BilletEdits(), c.Expected);
        EXPECT_EQ(MachineType.Settings.BilletImageFile, c.Picture ? "Material\\Steel.bmp" : "");
        EXPECT_EQ(Simulator.Calls, c.ExpectedCalls);
    }
}

using Cells = std::vector<std::pair<std::pair<int, int>, std::string>>;

struct ToolCase {
    const char* Name;
    Kind Machine;
    Variant Run;
    int Type;
    int Plane;
    const char* File;
    const char* Number;
    // The item from (0,0) to (A,C), cut from 0 to -3.
    float A, C;
    Cells Expected;
    Calls ExpectedCalls;
    ProgramLines Blocks;
};

TEST_F(ToolDefinitions, EachKindOfToolItemFillsItsRowOfTheToolGrid) {
    const Calls added = {"library emptied", "row 3", "tool added"};
    const std::vector<ToolCase> cases{
        // Milling tool: name without its last letter, diameter, radius,
        // length.
        {"milling tool", Kind::Milling, Variant::Header, geom_type::MillingTool, 0, "C:\\Tools\\Endmill10A.dsg", "3",
         10, 40, {{{3, 1}, "ENDMILL10"}, {{3, 3}, "10"}, {{3, 2}, "5"}, {{3, 5}, "40"}}, added, {"(DEFINE TOOL 3)"}},
        {"external turning tool off the turning plane, handed over", Kind::Milling, Variant::HandOver,
         geom_type::ExternalTurnTool, 0, "Turn7B.dsg", "3", 7, 20,
         {{{3, 1}, "TURN7"}, {{3, 3}, "7"}, {{3, 2}, "3.5"}, {{3, 5}, "20"}}, added, {}},
        // Punch tools: "#" round (radius), "[" width from the side C and
        // offset 0 in the header, "!" the whole length.
        {"round punch, header", Kind::Punch, Variant::Header, geom_type::PunchTool, 0, "Round20#A.dsg", "3", 20, 20,
         {{{3, 1}, "ROUND20#"}, {{3, 3}, "20"}, {{3, 2}, "10"}, {{3, 5}, "20"}}, added, {"(DEFINE TOOL 3)"}},
        {"round punch, handed over: its side, not its depth", Kind::Punch, Variant::HandOver, geom_type::PunchTool, 0,
         "Round20#A.dsg", "3", 20, 20, {{{3, 1}, "ROUND20#"}, {{3, 3}, "20"}, {{3, 2}, "10"}, {{3, 5}, "20"}}, added,
         {}},
        {"bracket punch, header", Kind::Punch, Variant::Header, geom_type::PunchTool, 0, "Rect[30!B.dsg", "3", 30, 10,
         {{{3, 1}, "RECT[30!"}, {{3, 3}, "10"}, {{3, 4}, "0"}, {{3, 2}, "30"}, {{3, 5}, "10"}}, added,
         {"(DEFINE TOOL 3)"}},
        {"bracket punch, handed over: the depth", Kind::Punch, Variant::HandOver, geom_type::PunchTool, 0,
         "Rect[30B.dsg", "3", 30, 10, {{{3, 1}, "RECT[30"}, {{3, 3}, "10"}, {{3, 2}, "30"}, {{3, 5}, "3"}}, added,
         {}},
        // The turning plane decides, whatever the machine: whole title, X
        // offset as half the width.
        {"external turning tool", Kind::Milling, Variant::Header, geom_type::ExternalTurnTool, 3, "Turn55D.dsg", "3",
         12, 30, {{{3, 1}, "TURN55D"}, {{3, 4}, "6"}, {{3, 5}, "30"}}, added, {"(DEFINE TOOL 3)"}},
        {"internal turning tool", Kind::Turning, Variant::HandOver, geom_type::InternalTurnTool, 3, "Bore16E.dsg", "3",
         40, 16, {{{3, 1}, "BORE16E"}, {{3, 4}, "8"}, {{3, 5}, "40"}}, added, {}},
        {"internal turning tool off the turning plane: its block only", Kind::Milling, Variant::Header,
         geom_type::InternalTurnTool, 0, "Bore16E.dsg", "3", 40, 16, {}, {"library emptied"}, {"(DEFINE TOOL 3)"}},
        // Chucks: jaw length, diameter, picture; no block, no library.
        {"chuck on a mill", Kind::Milling, Variant::Header, geom_type::ChuckItem, 0, "Vice100.bmp", "3", 80, 20,
         {{{3, 8}, "80"}, {{3, 6}, "20"}, {{3, 7}, "VICE100"}}, {"library emptied"}, {}},
        {"chuck on a lathe, handed over", Kind::Turning, Variant::HandOver, geom_type::ChuckItem, 3,
         "Chuck200K.bmp", "3", 50, 200, {{{3, 8}, "50"}, {{3, 6}, "200"}, {{3, 7}, "CHUCK200"}},
         {"library emptied"}, {}},
    };
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Model.Entities.Clear();
        Model.Writer = {};
        Model.Writer.ToMainProgram = true;
        Model.Writer.DefineTools = true;
        MachineType.Tools = {};
        Use(c.Machine);
        const int n = Item(c.Type, type_name::ToolChange, 0, 0, c.A, c.C);
        TGeom& g = Model.Geom(n);
        g.Plane = static_cast<std::uint16_t>(c.Plane);
        g.BitmapFile = c.File;
        g.ToolNumber = c.Number;
        g.StartDepth = 0;
        g.EndDepth = -3;
        Run(c.Run);
        shared::ToolTable expected;
        for (const auto& [at, text] : c.Expected) expected.SetCell(at.first, at.second, text);
        EXPECT_EQ(MachineType.Tools, expected);
        EXPECT_EQ(Simulator.Calls, c.ExpectedCalls);
        EXPECT_EQ(Main(), c.Blocks);
    }
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(ToolDefinitions, APunchPressesChuckFillsTheFirstTenRows) {
    Punch();
    const int n = Item(geom_type::ChuckItem, type_name::ToolChange, 0, 0, 80, 20);
    Model.Geom(n).BitmapFile = "Clamp.bmp";
    Model.Geom(n).ToolNumber = "50";
    Run(Variant::Header);
    shared::ToolTable expected;
    for (int row = 1; row <= 10; ++row) {
        expected.SetCell(row, 8, "80");
        expected.SetCell(row, 6, "20");
        expected.SetCell(row, 7, "CLAMP");
    }
    EXPECT_EQ(MachineType.Tools, expected);
}

TEST_F(ToolDefinitions, ToolNumbersOutsideTheGridAreSaidAndTheirBlocksStillWritten) {
    Model.Writer.ToMainProgram = true;
    Model.Writer.DefineTools = true;
    for (const char* number : {"0", "100", "2.5", "T4"}) {
        const int n = Item(geom_type::MillingTool, type_name::ToolChange, 0, 0, 10, 40);
        Model.Geom(n).ToolNumber = number;
    }
    Run(Variant::Header);
    EXPECT_EQ(MachineType.Tools, shared::ToolTable{});
    EXPECT_EQ(Messages.Texts, (std::vector<std::string>{"No tool row:  0", "No tool row:  100", "No tool row:  2.5",
                                                          "No tool row:  T4"}));
    EXPECT_EQ(Main().size(), 4u);
    EXPECT_EQ(Simulator.Calls, Calls{"library emptied"});
}

TEST_F(ToolDefinitions, APostProcessRunWritesTheBlocksAndLeavesTheToolsAlone) {
    Model.Writer.ToMainProgram = true;
    Model.Writer.DefineTools = true;
    Simulator.PostToDesign = true;
    const int n = Item(geom_type::MillingTool, type_name::ToolChange, 0, 0, 10, 40);
    Model.Geom(n).ToolNumber = "3";
    Run(Variant::Header);
    EXPECT_EQ(Main(), (ProgramLines{"(DEFINE TOOL 3)"}));
    EXPECT_EQ(MachineType.Tools, shared::ToolTable{});
    EXPECT_TRUE(Simulator.Calls.empty());
}

}  // namespace
}  // namespace trunovo::design
