// The design window's exchange with the simulator in the whole program: a
// Fanuc 0M program imported into the drawing for inspection (its moves
// traced on the tool's layer, each leading back to its program line), the
// lathe's import that starts nothing, the mill's Flip Graphics carving the
// design into the billet, and the format list the post-process reads.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <algorithm>

#include "app/design/design_program_fixture.h"
#include "app/editor/program_widgets.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/panels/main_panels.h"
#include "design/entities/entity_constructors.h"
#include "design/shapes/shape_tags.h"

namespace trunovo::app {

using services::PostListRecord;
namespace {

// A square of 30 cut 2 deep from (10, 10): the moves of lines 2 to 5.
const std::vector<std::string> kSquare = {"G21 G90 G17",      "G00 X10. Y10. Z5.", "G01 Z-2. F200",
                                          "G01 X40.",         "G01 Y40.",          "G00 Z5.",
                                          "M30"};

struct DesignSimulatorProgram : DesignProgramFixture {
    DesignSimulatorProgram() { Launch(); }
    // The simulation's ticks until the run ends, at most a bound.
    bool RunToTheEnd() {
        platform::Timer& timer = Program->Simulation().MachineTimer();
        for (int tick = 0; tick < 20000 && timer.Enabled(); ++tick) timer.Tick();
        return !Program->App().ProgramRunning;
    }
    std::vector<int> TracedOn(const std::string& layer) {
        std::vector<int> traced;
        for (int n = 1; n <= Model().EntityCount(); ++n)
            if (Model().Geom(n).Drawn == 0 && Model().Geom(n).Layer.Text() == layer) traced.push_back(n);
        return traced;
    }
};

TEST_F(DesignSimulatorProgram, AMillingProgramImportedForInspectionLeadsFromItsMovesToItsLines) {
    Program->Window().Editor()->SetLines(kSquare);
    // Something drawn before: the import replaces it.
    design::AddTraverse(Model(), {0, 0}, {90, 90});
    Program->DesignWindow().ShowDesignWindow();
    Form().MenuItem(QStringLiteral("ImportTrunovo"))->trigger();
    ASSERT_TRUE(Program->App().ProgramRunning) << (Boxes.Texts().empty() ? "" : Boxes.Texts().front());
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_TRUE(Boxes.Texts().empty()) << Boxes.Texts().front();

    const std::vector<std::string>& layers = Model().ListOfLayers.Items;
    ASSERT_GE(layers.size(), 3u);
    EXPECT_EQ(layers[0], "BILLET");
    EXPECT_EQ(layers[1], "CNC PATH");
    EXPECT_NE(std::find(layers.begin(), layers.end(), "Tool 1"), layers.end());
    // The line drawn before is gone; the run's moves are traced, the feed
    // moves of lines 3 to 5 among them.
    for (int n = 1; n <= Model().EntityCount(); ++n) EXPECT_FALSE(Model().Geom(n).End().X == 90.0f) << n;
    const std::vector<int> traced = TracedOn("Tool 1");
    ASSERT_GE(traced.size(), 3u);
    const auto along = std::find_if(traced.begin(), traced.end(), [this](int n) {
        const design::TGeom& g = Model().Geom(n);
        return g.GeomType == design::geom_type::LinearTraverse && g.Start().X == 10.0f && g.End().X == 40.0f;
    });
    ASSERT_NE(along, traced.end());
    const design::TGeom& cut = Model().Geom(*along);
    EXPECT_EQ(cut.ProgramLine, 3);
    EXPECT_EQ(cut.End().Y, 10.0f);
    EXPECT_TRUE(Model().VeskarActive);
    EXPECT_TRUE(Form().MenuItem(QStringLiteral("VeskarActive"))->isChecked());

    // Hovering the cut's middle handle shows line 3 ("G01 X40."). Offscreen
    // a move with no button down does not reach the window: it is handed
    // to the window's mouse.
    Form().Redraw();
    const design::ViewTransform& v = Model().View;
    design::DrawingImage* image = Form().Image();
    const design::ScreenRect& mid = cut.HandleRects[2];
    Program->DesignWindow().Setup().Mouse().Image1MouseMove(image->Picture(), (mid.Left + mid.Right) / 2,
                                                            (mid.Top + mid.Bottom) / 2);
    EXPECT_EQ(Program->Tools().NavigationBoxes().LineNoEdit, "3");
    EXPECT_EQ(Program->Window().Editor()->textCursor().selectedText(), QStringLiteral("G01 X40."));

    // The drawing's picture: the feed move along Y 10 is drawn blue, the
    // rapid to (10, 10) red, and the sheet between them white.
    Form().Redraw();
    const QImage& picture = image->Picture();
    const auto seen = [&](shared::Point2 p, QRgb colour) {
        const int x = v.WorldToScreenX(p.X);
        const int y = picture.height() - v.WorldToScreenY(p.Y);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (picture.valid(x + dx, y + dy) && picture.pixel(x + dx, y + dy) == colour) return true;
        return false;
    };
    EXPECT_TRUE(seen({25, 10}, qRgb(0, 0, 255)));
    EXPECT_TRUE(seen({5, 5}, qRgb(255, 0, 0)));
    EXPECT_FALSE(seen({25, 25}, qRgb(0, 0, 255)));
    EXPECT_TRUE(seen({25, 25}, qRgb(255, 255, 255)));
}

TEST_F(DesignSimulatorProgram, ALatheImportLeavesTheToolWhereItIsAndStartsNoRun) {
    Program->Window().MenuItem(QStringLiteral("FanucTurn1"))->trigger();
    Boxes.Clear();
    Program->Window().Editor()->SetLines({"G00 X40. Z2.", "G01 Z-10. F0.2", "M30"});
    Program->Machine().ToolPosition = {25, 0, 7};
    Form().MenuItem(QStringLiteral("ImportTrunovo"))->trigger();
    EXPECT_FALSE(Program->App().ProgramRunning);
    EXPECT_EQ(Program->Machine().ToolPosition.X, 25.0f);
    EXPECT_EQ(Program->Machine().ToolPosition.Z, 7.0f);
    EXPECT_TRUE(Model().VeskarActive);
}

TEST_F(DesignSimulatorProgram, TheMillsFlipGraphicsCarvesATaggedDrawingAndClosesTheDesignWindow) {
    design::DesignModel& m = Model();
    Program->DesignWindow().ShowDesignWindow();
    // A 60 x 40 billet square and a 20 x 10 pocket 5 deep tagged as an
    // inside shape, from (20, 15).
    design::AddBilletSquare(m, 0, 0, 60, 40);
    std::vector<int> sides;
    for (const auto& [a, b] : std::vector<std::pair<shared::Point2, shared::Point2>>{
             {{20, 15}, {40, 15}}, {{40, 15}, {40, 25}}, {{40, 25}, {20, 25}}, {{20, 25}, {20, 15}}}) {
        design::AddTraverse(m, a, b);
        sides.push_back(m.EntityCount());
    }
    for (const int n : sides) {
        m.Geom(n).Group = sides.front();
        m.Geom(n).RoleTag = design::role_tag::InsideMember;
    }
    m.Geom(sides.front()).RoleTag = design::role_tag::InsideHead;
    m.Geom(sides.front()).EndDepth = -5;
    // The billet 20 deep: its picture in the settings is this square's.
    m.Geom(sides.front() - 1).EndDepth = -20;

    Program->ViewParts().FlipGraphicsClick();
    // The pocket's cells lowered by its depth in pixels; the rest uncut.
    const std::int32_t uncut = Program->MachineKinds().Billet().SideBillet.Height;
    const int depth = shared::RoundHalfEven(5 * Program->Graphics().GraphicsScale);
    EXPECT_EQ(CellAt(*Program, 30, 20), uncut - depth);
    EXPECT_EQ(CellAt(*Program, 5, 5), uncut);
    EXPECT_FALSE(Form().isVisible());
    EXPECT_TRUE(Program->Host().Switches().View3d);
}

TEST_F(DesignSimulatorProgram, AControlSwitchRefillsTheFormatListThatTheMainWindowsChoiceReads) {
    Program->Window().MenuItem(QStringLiteral("FanucTurn1"))->trigger();
    const PostListRecord turning = Program->PostList();
    Program->Window().MenuItem(QStringLiteral("FanucMill1"))->trigger();
    const PostListRecord& posts = Program->PostList();
    ASSERT_GE(posts.Items.size(), 2u);
    EXPECT_NE(posts.Items, turning.Items);
    // The main window's choice is the design window's format.
    Program->DesignLink().PostComboChange(1);
    const design::CncFormatChoice& f = Program->DesignWindow().Setup().State().Formats;
    EXPECT_EQ(f.CNCtype, posts.Items[1]);
    EXPECT_EQ(posts.ItemIndex, 1);
    EXPECT_NE(f.CncFormatFolder.find(posts.Items[1]), std::string::npos);
}

TEST_F(DesignSimulatorProgram, TheMainWindowsPostProcessConvertsTheProgramThroughTheChosenFormat) {
    std::vector<std::string> program = kSquare;
    program.insert(program.begin() + 1, "T1 M06");
    Program->Window().Editor()->SetLines(program);
    const PostListRecord& posts = Program->PostList();
    const auto fanuc = std::find(posts.Items.begin(), posts.Items.end(), "Fanuc 0M");
    ASSERT_NE(fanuc, posts.Items.end());
    Program->DesignLink().PostComboChange(static_cast<int>(fanuc - posts.Items.begin()));
    Program->DesignLink().PPlabelClick();
    platform::Timer& timer = Program->PostProcessing().Timer();
    for (int tick = 0; tick < 2000 && timer.Enabled(); ++tick) timer.Tick();
    EXPECT_FALSE(timer.Enabled());
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());

    // The drawing: the billet's and the program's layers, the tools'
    // pictures, then the layer of tool 1 and its tool path.
    const std::vector<std::string>& layers = Model().ListOfLayers.Items;
    ASSERT_GE(layers.size(), 4u);
    EXPECT_EQ(layers[0], "BILLET");
    EXPECT_EQ(layers[1], "CNC PATH");
    EXPECT_EQ(layers[2], "TOOLS");
    EXPECT_EQ(layers[3].rfind("Tool 1_", 0), 0u) << layers[3];
    EXPECT_EQ(Model().Paths.ToolPathListBox.Items, std::vector<std::string>{layers[3]});

    // The Fanuc 0M program in the second editor: the cut along Y 10 from
    // X 10 to X 40 as a feed block, and the program's end.
    const std::vector<std::string> text = Program->Window().Panels()->SecondEditor()->Lines();
    const auto has = [&](const std::string& part) {
        return std::any_of(text.begin(), text.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("T1 M06")) << ::testing::PrintToString(text);
    EXPECT_TRUE(has("G01 X40. Y10."));
    EXPECT_TRUE(has("M30"));
    EXPECT_FALSE(Model().VeskarActive);
}

TEST_F(DesignSimulatorProgram, TheFormatPanelChoosesTheFormatItShowsAndStaysInsideTheWindow) {
    Program->DesignWindow().ShowDesignWindow();
    Click("PostButton");
    auto* panel = Form().Control<QFrame>(QStringLiteral("CncTypesPanel"));
    ASSERT_TRUE(panel->isVisible());
    // Beside the Build CNC panel, inside the window.
    const QFrame* build = Form().Panel(design::MenuPanel::BuildCnc);
    EXPECT_EQ(panel->geometry().right() + 1 + 5, build->x());
    EXPECT_TRUE(panel->parentWidget()->rect().contains(panel->geometry()));

    auto* list = Form().Control<QListWidget>(QStringLiteral("ListOfCnctypes"));
    ASSERT_GE(list->count(), 2);
    const QRect row = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    const std::string chosen = list->item(1)->text().toStdString();
    EXPECT_EQ(Form().Control<QLineEdit>(QStringLiteral("CNCtype"))->text().toStdString(), chosen);
    EXPECT_EQ(Program->Config().LastMillingPost, 1);
    EXPECT_EQ(Program->PostList().Text, chosen);

    // The panel's picture: the chosen row stands out from the first, and
    // the list's background shows below its rows.
    const QImage shot = panel->grab().toImage();
    const QRect first = list->visualItemRect(list->item(0));
    const auto background = [&](const QRect& r) {
        return shot.pixel(list->viewport()->mapTo(panel, QPoint(r.right() - 3, r.center().y())));
    };
    EXPECT_NE(background(row), background(first));
    EXPECT_EQ(background(first), shot.pixel(list->viewport()->mapTo(panel, QPoint(first.right() - 3,
                                                                                 list->viewport()->height() - 3))));

    // Update says the folder and the format; OK hides the panel.
    Click("UpDateButton");
    ASSERT_EQ(Boxes.Texts().size(), 1u);
    EXPECT_NE(Boxes.Texts().front().find("   " + chosen), std::string::npos);
    Click("SpeedButton1");
    EXPECT_FALSE(panel->isVisible());
}

}  // namespace
}  // namespace trunovo::app
