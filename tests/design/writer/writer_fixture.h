#pragma once
// The program writer on the design set-up's model, with the fixture CNC
// format tests/design/cases/writer_mill copied into the scratch installation:
// short templates whose blocks read plainly ("G01Z-2.", "X10.Y0."), so that
// a written program can be worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/post/post_expander_fixture.h"
#include "design/toolpaths/toolpaths_fixture.h"
#include "design/writer/program_writer.h"
#include "design/writer/recording_writer_neighbours.h"
#include "support/copy_tree.h"

namespace trunovo::design {

using ProgramLines = std::vector<std::string>;

struct WriterFixture : ToolpathsFixture {
    WriterFixture() {
        Table.RaduvaVoridova[416] = "More than one tool in the toolpath: the last tool is used";
        Table.RaduvaVoridova[431] = "No cut depth";
        Table.RaduvaVoridova[433] = "No tool row:";
        EXPECT_TRUE(testing::CopyFolderTree(TRUNOVO_TEST_DATA "/design/cases", "writer_mill", Dir.Path()));
        Setup.State().Formats.CncFormatFolder = Dir.Path() + "\\writer_mill\\";
        Milling();
    }

    // A drawn entity with the X, Y, Z letters, from (x1, y1) to (x2, y2).
    int Item(int type, std::string_view typeName, float x1, float y1, float x2, float y2) {
        const int n = Model.Entities.AddGeom();
        TGeom& g = Model.Geom(n);
        g.GeomType = static_cast<std::uint16_t>(type);
        g.StartX = x1;
        g.StartY = y1;
        g.EndX = x2;
        g.EndY = y2;
        g.TypeName = typeName;
        g.Drawn = 1;
        g.AxisLetters = {FixedText<kLetterWidth>("X"), FixedText<kLetterWidth>("Y"), FixedText<kLetterWidth>("Z")};
        return n;
    }
    int Line(float x1, float y1, float x2, float y2) {
        return Item(geom_type::LinearTraverse, type_name::LinearTraverse, x1, y1, x2, y2);
    }
    // A milling tool item whose cutting data every item of its path takes.
    int Tool(std::string_view number, float startDepth, float endDepth, float cutDepth) {
        const int n = Item(geom_type::MillingTool, type_name::ToolChange, 50, 50, 60, 60);
        TGeom& g = Model.Geom(n);
        g.ToolNumber = number;
        g.StartDepth = startDepth;
        g.EndDepth = endDepth;
        g.CutDepth = cutDepth;
        return n;
    }
    // The closed square of side 10 from (x, 0), anticlockwise.
    std::vector<int> Square(float x) {
        return {Line(x, 0, x + 10, 0), Line(x + 10, 0, x + 10, 10), Line(x + 10, 10, x, 10), Line(x, 10, x, 0)};
    }
    void ListItems(const std::vector<int>& entities) {
        Model.ToolpathList.Clear();
        for (int n : entities) Model.ToolpathList.Add(n);
    }
    // The listed tool path written as Write Code writes a drawn one.
    void WriteListed() {
        Writer.PrepareToolpathList();
        Writer.WriteProfileWithDepthPasses();
    }
    const ProgramLines& Main() const { return Model.Writer.MainProgramLines; }
    const ProgramLines& Subroutines() const { return Model.Writer.SubroutineLines; }

    shared::MachineSettings MachineSettings;
    RecordingPostNeighbours PostNeighbours;
    MillPostExpander Expander{{Model, DrawingFilesFixture::Numbers, MachineSettings, Table, Messages, PostNeighbours}};
    TurningPostExpander TurningExpander{
        {Model, DrawingFilesFixture::Numbers, MachineSettings, Table, Messages, PostNeighbours}};
    RecordingWriterNeighbours Simulator;
    ProgramWriter Writer{{Model, Setup.Templates(), Expander, TurningExpander, Setup.Values(), Setup.Toolpaths(), Setup.Modes(), Table,
                          Simulator, MachineType.Settings, MachineType.Tools, DrawingFilesFixture::Numbers}};
};

// Lines joined in order.
inline ProgramLines Join(std::initializer_list<ProgramLines> parts) {
    ProgramLines all;
    for (const ProgramLines& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace trunovo::design
