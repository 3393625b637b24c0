// The program writer in the whole program: a rectangle drawn in the design
// window, ordered and stored as a tool path, written through a fixture CNC
// format by the Build CNC panel's buttons into the main editor, which then
// is the simulator's program list; and a stored drawing with its billet and
// tool, loaded and handed to the simulator by the Trunovo button, which
// also carves the drawing's tagged shapes into the simulator's billet.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "app/design/design_program_fixture.h"
#include "services/run/machine_mode.h"
#include "services/run/run_control_state.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/commands/machine_kind_parts.h"
#include "app/ui/run/run_control_parts.h"
#include "design/entities/entity_constructors.h"
#include "shared/text/number_text.h"

namespace trunovo::app {

using services::AutoButtonClick;
using services::kModeEdit;
namespace {

using Lines = std::vector<std::string>;

struct DesignWriterProgram : DesignProgramFixture {
    DesignWriterProgram() {
        // The fixture format of the writer's own tests, whose blocks read
        // plainly; its header goes to the main program and defines the
        // billet and the tools.
        EXPECT_TRUE(testing::CopyFolderTree(TRUNOVO_TEST_DATA "/design/cases", "writer_mill",
                                            Dir.File("CncFormat/Metric/Milling")));
        Dir.WriteBytes("CncFormat/Metric/Milling/writer_mill/A New Program.cnc",
                       "[EDIT1]\r\n%\r\n[DEFINEBILLET][DEFINETOOLS][PROGRAMNAME]\r\n");
        Launch();
        Program->Window().MenuItem(QStringLiteral("DesignOptions"))->trigger();
        auto* formats = Form().Control<QListWidget>("ListOfCnctypes");
        const auto found = formats->findItems(QStringLiteral("writer_mill"), Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1);
        if (!found.empty()) {
            formats->setCurrentItem(found.front());
            formats->itemClicked(found.front());
        }
    }
    void Type(const char* edit, const char* text) {
        auto* e = Form().Control<QLineEdit>(QString::fromLatin1(edit));
        ASSERT_NE(e, nullptr) << edit;
        ASSERT_TRUE(e->isEnabled()) << edit;
        e->clear();
        QTest::keyClicks(e, QString::fromLatin1(text));
    }
    // The cutting data of what is drawn next: from 0 to -4 in passes of 2.
    void CutFrom0To4By2() {
        shared::CuttingData& cutting = Program->CuttingValues();
        cutting.StartDepthEdit = "0";
        cutting.EndDepthEdit = "-4";
        cutting.CutDepthEdit = "-2";
    }
    // The rectangle (0,0)-(40,20), its sides drawn in a muddle, cut from 0
    // to -4 in passes of 2, ordered from its bottom side and stored as the
    // tool path "Outline".
    void DrawAndStoreRectangle() {
        CutFrom0To4By2();
        const std::pair<shared::Point2, shared::Point2> sides[] = {
            {{0, 0}, {40, 0}}, {{0, 20}, {40, 20}}, {{0, 20}, {0, 0}}, {{40, 0}, {40, 20}}};
        for (const auto& [a, b] : sides) design::AddTraverse(Model(), a, b);
        Form().Redraw();
        Click("SelectGeom");
        ClickAt({20, 0});
        Click("OrderButton");
        ASSERT_EQ(Model().ToolpathList.Count(), 4);
        Type("ToolPathedit", "Outline");
        Click("CreateToolpath");
        ASSERT_EQ(Form().Control<QListWidget>("ToolPathListBox")->count(), 1);
    }
    Lines Editor() const { return Program->Window().Editor()->Lines(); }
};

// Worked out from the fixture's templates: no tool item, so the profile
// starts as a next one ("(NEXT)"); two passes, each down to its depth and
// round the closed rectangle (the motion word stays G01 after the plunge,
// so the moves are written without it), and no return to the start.
const Lines kRectangleProgram{"%",        "O2024",    "(NEXT)G00X0.Y0.", "G01Z-2.", "X40.Y0.", "X40.Y20.",
                              "X0.Y20.",  "X0.Y0.",   "G01Z-4.",         "X40.Y0.", "X40.Y20.", "X0.Y20.",
                              "X0.Y0.",   "M30"};

TEST_F(DesignWriterProgram, TheProgramButtonsWriteAnOrderedRectangleIntoTheMainEditor) {
    DrawAndStoreRectangle();
    Type("ProgramName", "O2024");
    Program->Window().Editor()->SetLines({"old program"});
    ASSERT_TRUE(Form().isVisible());

    // Create Full Program, and the same program button by button with the
    // tool path chosen from the list.
    Click("WriteAll");
    EXPECT_EQ(Editor(), kRectangleProgram);
    EXPECT_EQ(Program->Run().ProgramLines, kRectangleProgram);
    EXPECT_EQ(Model().SelectedList.Count(), 0);

    Program->Window().Editor()->SetLines({"old program"});
    Click("NewProgram");
    auto* box = Form().Control<QListWidget>("ToolPathListBox");
    const QPoint entry = box->visualItemRect(box->item(0)).center();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, entry);
    Click("WriteCode");
    // Nothing reaches the editor before End Program.
    EXPECT_EQ(Editor(), Lines{"old program"});
    Click("EndProgram");
    EXPECT_EQ(Editor(), kRectangleProgram);
    EXPECT_EQ(Program->Interpreter().CurrentLine, 0);
    // The window stays for the next program.
    EXPECT_TRUE(Form().isVisible());
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

// The billet square (-10,-10)-(50,30) and the milling tool 2, the shipped
// slot drill's picture drawn 10 by 10, are defined first; the tool item
// joins the tool path, so its tool change comes before the first profile
// start, and its cutting data (0 to -4 by -2) is the items'.
TEST_F(DesignWriterProgram, TheTrunovoButtonHandsALoadedDrawingsProgramBilletAndToolToTheSimulator) {
    CutFrom0To4By2();
    Program->CuttingValues().ToolNumberEdit = "2";
    design::AddBilletSquare(Model(), -10, -10, 50, 30);
    Model().BitMapGroup = design::bitmap_group::MillingTool;
    Model().Dialogs.MillingToolFile = "Milling Tools\\SLOTDRILL1.bmp";
    design::AddBitmapItem(Model(), 60, 0, 70, 10);
    DrawAndStoreRectangle();
    // The tool item joins the tool path: the path chosen from the list,
    // the tool picked by its middle, and the path stored again.
    auto* box = Form().Control<QListWidget>("ToolPathListBox");
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(0)).center());
    ClickAt({65, 5});
    ASSERT_EQ(Model().ToolpathList.Count(), 5);
    Click("CreateToolpath");
    Type("ProgramName", "O2024");
    const std::string drawing = Dir.File("part.drf");
    Dialog(drawing, "StoreDrawing");
    Program->DrawingFiles().ResetDrawing();
    ASSERT_TRUE(Model().Paths.ToolPathListBox.Items.empty());
    Dialog(drawing, "LoadDrawing");
    Program->ControlStrips().Strips().Run(AutoButtonClick);
    ASSERT_NE(Program->App().MachineMode, kModeEdit);

    Click("TrunovoButton");
    const Lines expected{"%",       "O2024",   "(BILLET 60. 40.)", "(DEFINE TOOL 2)", "(TOOL CHANGE)",
                         "G00X0.Y0.", "G01Z-2.", "X40.Y0.",        "X40.Y20.",        "X0.Y20.",
                         "X0.Y0.",  "G01Z-4.", "X40.Y0.",          "X40.Y20.",        "X0.Y20.",
                         "X0.Y0.",  "M30"};
    EXPECT_EQ(Editor(), expected);
    EXPECT_EQ(Program->App().MachineMode, kModeEdit);
    EXPECT_EQ(Program->Interpreter().CurrentLine, 1);
    EXPECT_EQ(Program->MachineType().Settings.EditBilletLength, "  60.000");
    EXPECT_EQ(Program->MachineType().Settings.EditBilletWidth, "  40.000");
    const shared::ToolTable& tools = Program->MachineType().Tools;
    // The picture's name without its view number.
    EXPECT_EQ(tools.Cell(2, 1), "SLOTDRILL");
    EXPECT_EQ(tools.Cell(2, 3), "10");
    EXPECT_EQ(tools.Cell(2, 2), "5");
    EXPECT_EQ(tools.Cell(2, 5), "10");
    const Lines& library = Program->MachineType().ToolLibraryList;
    ASSERT_EQ(library.size(), 1u);
    EXPECT_NE(library.front().find("SLOTDRILL"), std::string::npos) << library.front();
    EXPECT_FALSE(Form().isVisible());
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

TEST_F(DesignWriterProgram, TheTrunovoButtonCarvesAnInsideShapeIntoTheSimulatorsHeightGrid) {
    CutFrom0To4By2();
    // A billet 10 deep.
    design::AddBilletSquare(Model(), -10, -10, 50, 30);
    Model().Geom(Model().EntityCount()).EndDepth = -10;
    DrawAndStoreRectangle();
    // A pocket (10, 5) - (30, 15) drawn, picked by its bottom side, ordered,
    // given a side in Offset mode and tagged with "Inside 3d"; its end depth
    // is the cutting data's -4.
    const int first = Model().EntityCount() + 1;
    const shared::Point2 corners[] = {{10, 5}, {30, 5}, {30, 15}, {10, 15}};
    for (int i = 0; i < 4; ++i) design::AddTraverse(Model(), corners[i], corners[(i + 1) % 4]);
    Form().Redraw();
    Click("ClearSelectedGeom");
    ClickAt({20, 5});
    Click("OrderButton");
    Click("OffsetGeom");
    ClickAt({20, 5});
    Click("Inside3dButton");
    ASSERT_EQ(Model().Geom(first).RoleTag, -3) << ::testing::PrintToString(Boxes.Texts());
    ASSERT_EQ(Model().Geom(first + 2).Group, first);
    Program->Display().Display.GraphicsChanged = false;

    Click("TrunovoButton");
    const motion::HeightGrid& grid = Program->Grid();
    const shared::BilletGeometry& billet = Program->MachineKinds().Billet();
    const float scale = Program->Graphics().GraphicsScale;
    const int uncut = billet.SideBillet.Height;
    ASSERT_GT(grid.Width(), 0);
    ASSERT_GT(uncut, shared::RoundHalfEven(4 * scale));
    // The cell of a drawing point: the datum is the origin.
    const auto cell = [&](float x, float y) {
        const int column = shared::RoundHalfEven((x + billet.BilletShift.X) * scale);
        const int row = shared::RoundHalfEven((y + billet.BilletShift.Y) * scale);
        return grid.At(column, grid.Height() - row - 1);
    };
    EXPECT_EQ(cell(20, 10), uncut - shared::RoundHalfEven(4 * scale));
    EXPECT_EQ(cell(12, 7), uncut - shared::RoundHalfEven(4 * scale));
    // Beside the pocket, and inside the untagged outline, nothing is cut.
    EXPECT_EQ(cell(35, 10), uncut);
    EXPECT_EQ(cell(5, 2), uncut);
    EXPECT_TRUE(Program->Display().Display.GraphicsChanged);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

}  // namespace
}  // namespace trunovo::app
