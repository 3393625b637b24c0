// A whole punch program through the fixture punch format
// tests/design/cases/writer_punch: its header switches the punch-and-nibble
// writing on and the main program, the punch's tool change comes first,
// then the strike at the point, then the square's outline in one pass (its
// sub-depth template is empty: a punch strikes through), and the end.
#include <gtest/gtest.h>

#include "design/writer/writer_fixture.h"

namespace trunovo::design {
namespace {

struct PunchProgram : WriterFixture {
    PunchProgram() {
        EXPECT_TRUE(testing::CopyFolderTree(TRUNOVO_TEST_DATA "/design/cases", "writer_punch", Dir.Path()));
        Setup.State().Formats.CncFormatFolder = Dir.Path() + "\\writer_punch\\";
        Setup.Templates().ResetTemplateList();
        Punch();
    }
};

TEST_F(PunchProgram, CreateFullProgramWritesThePunchToolThePointAndTheOutlineOnce) {
    // A punch 10 by 10 from 0 to -3 by -1: three passes on a mill, one here.
    const int punch = Item(geom_type::PunchTool, type_name::ToolChange, 50, 50, 60, 60);
    Model.Geom(punch).ToolNumber = "5";
    Model.Geom(punch).EndDepth = -3;
    Model.Geom(punch).CutDepth = -1;
    const int point = Item(geom_type::Point, type_name::Point, 5, 5, 5, 5);
    Pick(punch);
    for (int n : Square(0)) Pick(n);
    Pick(point);
    Model.Paths.ToolPathedit = "Outline";
    Setup.Toolpaths().CreateToolpathClick();

    Writer.WriteAllClick();
    EXPECT_EQ(Simulator.Editor, (ProgramLines{"%", "O1000", "T5", "STRIKEX5.Y5.", "G00X0.Y0.", "G01X10.Y0.",
                                              "G01X10.Y10.", "G01X0.Y10.", "G01X0.Y0.", "M30"}));
    EXPECT_TRUE(Model.Writer.PunchAndNibbleFormat);
    EXPECT_TRUE(Messages.Texts.empty()) << ::testing::PrintToString(Messages.Texts);
}

}  // namespace
}  // namespace trunovo::design
