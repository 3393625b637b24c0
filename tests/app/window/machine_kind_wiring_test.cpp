// The machine-kind set-ups, New Billet and the directives in the whole
// program: choosing a control reconfigures the program for its kind, New
// Billet builds the material model the graphics draw, and a loaded
// program's head sets the billet.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>

#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "platform/scripted_responder.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

// Drives the whole program, started on a private copy of the installation, and checks what reaches
// its configuration, views, graphics state and height grid when a control is chosen, a billet is
// rebuilt or head directives are read. SetUp has to succeed first, since the tests use Program
// without checking it. Choose goes through the real menu action and expects no message box, so the
// test that provokes a box calls the method itself and compares the texts. Program is declared
// last and so destroyed first, while the responder and folder it was built with still exist.
struct KindWiring : ::testing::Test {
    testing::TempFolder Dir;
    platform::ScriptedResponder Boxes;
    std::unique_ptr<TrunovoProgram> Program;

    void SetUp() override {
        ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, Dir.Path()));
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        ASSERT_TRUE(Program->Start());
        // Whatever start-up showed is dropped here, otherwise the empty check in Choose would
        // count it against the first control chosen.
        Boxes.Clear();
    }
    void Choose(const char* item) {
        QAction* action = Program->Window().MenuItem(QString::fromLatin1(item));
        // A failed ASSERT returns from this helper only; the calling test runs on.
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
        const auto shown = Boxes.Texts();
        // The message, and with it front(), is evaluated only when the expectation fails, which
        // means there is at least one text to show.
        EXPECT_TRUE(shown.empty()) << item << ": " << shown.front();
    }
    std::string MachineLabel() const { return Program->Window().MachineLabel()->text().toStdString(); }
};

TEST_F(KindWiring, ChoosingAControlRunsTheSetUpOfItsKind) {
    MachineKindParts& kinds = Program->MachineKinds();
    // Two lines are put in so that the line count of 0 below shows that choosing the control
    // emptied the editor.
    Program->Window().Editor()->SetLines({"O0001", "G00 X0"});

    Choose("FanucTurn1");
    EXPECT_EQ(Program->Config().TurningMode, 1);
    EXPECT_EQ(Program->Config().MachineFileName, "Turning");
    EXPECT_EQ(MachineLabel(), Program->Messages().Text(654) + "  Turning");
    EXPECT_FALSE(kinds.Views().YAxisKeysVisible);
    EXPECT_EQ(kinds.Views().LinkAxisCode, 3);
    EXPECT_EQ(Program->Window().Editor()->LineCount(), 0);
    EXPECT_FLOAT_EQ(Program->Graphics().ExtraScale, 1.0f);
    EXPECT_EQ(Program->Graphics().StampStep, 1);
    EXPECT_TRUE(kinds.GraphicsTimerEnabled());
    // New Billet ran: a filled lathe profile, and the interpreter's copy of
    // the billet's length.
    EXPECT_FALSE(Program->Lathe().Records.empty());
    EXPECT_FLOAT_EQ(Program->Host().Switches().BilletZSize, 120.0f);
    EXPECT_FALSE(Program->Host().Switches().View3d);

    // Coming from a lathe, this also shows that the turning mode and the hidden Y axis keys are
    // taken back, not left over.
    Choose("CNCGravik");
    EXPECT_EQ(Program->Config().TurningMode, 0);
    EXPECT_EQ(MachineLabel(), Program->Messages().Text(654) + "  Punch");
    EXPECT_TRUE(kinds.Views().YAxisKeysVisible);
    EXPECT_EQ(Program->MachineType().Values.ToolFolders[0], "\\Punch and Nibble\\");

    Choose("FanucMill1");
    EXPECT_EQ(MachineLabel(), Program->Messages().Text(654) + "  Milling");
    EXPECT_EQ(kinds.Views().LinkAxisCode, 6);
    EXPECT_TRUE(Program->Host().Switches().View3d);
    EXPECT_GT(Program->Grid().Width(), 1);
    EXPECT_EQ(Program->Grid().Width(), Program->Graphics().PlanBilletWidth + 1);
}

TEST_F(KindWiring, NewBilletSizesTheHeightGridFromThePlanRectangle) {
    Choose("FanucMill1");
    // The sizes are held as text, and changing them does nothing to the material until the billet
    // is set up again.
    shared::MachineSettings& s = Program->MachineType().Settings;
    s.EditBilletLength = "100";
    s.EditBilletWidth = "50";
    s.EditBilletDepth = "20";
    s.RoundBillet = false;
    // At scale 2 the billet of 100 by 50 by 20 becomes 200 by 100 in plan and 40 high from the
    // side.
    Program->Graphics().GraphicsScale = 2.0f;
    MachineKindParts& kinds = Program->MachineKinds();
    // The geometry comes first because the grid is sized from the rectangles it works out.
    ASSERT_TRUE(kinds.SetupBilletGeometry());
    kinds.InitBilletGrid();

    const motion::GraphicsState& g = Program->Graphics();
    EXPECT_EQ(g.PlanBilletWidth, 200);
    EXPECT_EQ(g.PlanBilletHeight, 100);
    EXPECT_EQ(g.SideBilletWidth, 200);
    EXPECT_EQ(g.SideBilletHeight, 40);
    const motion::HeightGrid& grid = Program->Grid();
    // The stride is the plan width 200 plus 3 and the rows are the plan height 100 plus 2, while
    // Width() is 201.
    ASSERT_EQ(grid.Stride(), 203);
    ASSERT_EQ(grid.Rows(), 102);
    // Columns 0 to 201 and rows 0 to 100 hold the full height of 40; the last column, 202, and the
    // last row, 101, stay 0.
    for (int y = 0; y < grid.Rows(); ++y)
        for (int x = 0; x < grid.Stride(); ++x)
            ASSERT_EQ(grid.Row(y)[x], x <= 201 && y <= 100 ? 40 : 0) << x << ", " << y;
    EXPECT_EQ(g.SliceFirstColumn, 0);
    EXPECT_EQ(g.SliceFirstRow, 0);
    // The two ends differ: the last column equals the plan width, but the last row is one less
    // than the plan height.
    EXPECT_EQ(g.SliceLastColumn, 200);
    EXPECT_EQ(g.SliceLastRow, 99);

    // The menu item gives the material back on the billet as it stands;
    // anyone else's New Billet fits the billet to the view again.
    QAction* item = Program->Window().MenuItem(QStringLiteral("NewBillet1"));
    ASSERT_NE(item, nullptr);
    // At scale 2 a length of 80 would give a width of 160, so the 200 below shows that the menu
    // item leaves the edited size alone.
    s.EditBilletLength = "80";
    item->trigger();
    EXPECT_TRUE(Boxes.Texts().empty());
    EXPECT_EQ(Program->Graphics().PlanBilletWidth, 200);
    EXPECT_EQ(Program->Grid().Width(), 201);
    kinds.NewBillet();
    EXPECT_TRUE(Boxes.Texts().empty());
    EXPECT_EQ(Program->Grid().Width(), Program->Graphics().PlanBilletWidth + 1);
    EXPECT_NE(Program->Graphics().PlanBilletWidth, 200);

    // Sizes the model cannot be built from keep the billet as it was.
    const int width = Program->Grid().Width();
    // Both values are taken before the bad length goes in, as the fitting above may have changed
    // them.
    const float scale = Program->Graphics().GraphicsScale;
    s.EditBilletLength = "0";
    kinds.NewBillet();
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{Program->Messages().Text(730)});
    EXPECT_EQ(Program->Grid().Width(), width);
    EXPECT_FLOAT_EQ(Program->Graphics().GraphicsScale, scale);
}

TEST_F(KindWiring, AProgramHeadSetsTheBillet) {
    // The control is chosen before the text is set, because choosing one empties the editor.
    Choose("FanucMill1");
    // Each number arrives in the settings as text without its axis letter, so X150 becomes "150";
    // the shift goes to a field of its own.
    Program->Window().Editor()->SetLines({"%", "[BILLET X150 Y100 Z25]", "[BILLETSHIFT X5]"});
    Program->MachineKinds().ReadHeaderDirectives();
    const shared::MachineSettings& s = Program->MachineType().Settings;
    EXPECT_EQ(s.EditBilletLength, "150");
    EXPECT_EQ(s.EditBilletWidth, "100");
    EXPECT_EQ(s.EditBilletDepth, "25");
    EXPECT_EQ(s.EditBilletX, "5");
}

TEST_F(KindWiring, TheHiddenMenuItemsAreNeverChosen) {
    // The Morrel and Mint items are never shown; selecting them changes
    // nothing, not even the kind.
    Choose("FanucTurn1");
    Program->Window().Editor()->SetLines({"G00 X0"});
    // SelectControl is called directly, since Choose needs a menu item to trigger.
    for (const auto hidden :
         {shared::ControlType::MorrelMill1, shared::ControlType::DidaziRouter1, shared::ControlType::MintControl})
        Program->ControlMenus().Menu().SelectControl(hidden, true);
    EXPECT_EQ(Program->Config().TurningMode, 1);
    EXPECT_TRUE(Program->Control().Is(shared::ControlType::FanucTurn1));
    EXPECT_EQ(Program->Window().Editor()->LineCount(), 1);
    EXPECT_EQ(Program->Config().MachineFileName, "Turning");
}

}  // namespace
}  // namespace trunovo::app
