// The drawing tools in the design window offscreen, driven by mouse events
// on the drawing image: lines, multiple lines, arcs, the three-point
// circle, the refused tangent arc, the right button and the fill tool; and
// the window as its control images show it while a line is dragged, an
// arc is edited and a selection window is drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QPushButton>
#include <QTest>

#include "design/entities/entity_constructors.h"
#include "design/ui/design_form.h"
#include "design/ui/design_form_fixture.h"
#include "design/ui/drawing_image.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "support/control_image.h"

namespace trunovo::design {
namespace {

// Plays a user at the drawing tools: presses the window's buttons, moves and clicks the mouse on
// the image, then reads the model for what came of it. Tests give points in drawing units, and
// Pixel() turns them into mouse positions. FirstPointTaken and ClickStage in Model.Modes carry a
// tool's state from one click to the next, so the order of clicks matters. Showing the window adds
// datums, so results are counted from the number taken after it.
struct DrawingToolsFormTest : DesignFormFixture {
    DrawingToolsFormTest() {
        Table.RaduvaVoridova[729] = "Select the entity to continue from first";
        ShowForm();
        // The datums the first show made.
        datums_ = Model.EntityCount();
    }

    void Button(const char* name) { QTest::mouseClick(Form.Control<QPushButton>(QString::fromLatin1(name)), Qt::LeftButton); }
    void PointGroup(const char* item) {
        for (QRadioButton* radio : Form.Control<QWidget>("PointGroup")->findChildren<QRadioButton*>())
            if (radio->text() == QString::fromLatin1(item)) QTest::mouseClick(radio, Qt::LeftButton);
    }
    // Worked out afresh from the current picture on each call. The result is in whole pixels, so
    // it may lie slightly off the point asked for.
    QPoint Pixel(shared::Point2 p) {
        const platform::CanvasPoint c = Setup.Redraw().DrawingToScreen(p, Form.Image()->Picture());
        return {c.X, c.Y};
    }
    // The mouse comes to the point, then clicks there.
    void Click(shared::Point2 p, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseMove(Form.Image(), Pixel(p));
        QTest::mouseClick(Form.Image(), button, {}, Pixel(p));
    }
    // Entities made since the window was shown.
    int Made() const { return Model.EntityCount() - datums_; }
    // Entities are numbered from 1, so the count is also the newest one's number. With nothing
    // made yet this is a datum, so check Made() first.
    const TGeom& Last() { return Model.Geom(Model.EntityCount()); }
    bool UndoSnapshotThere() { return platform::FileExists(platform::RealPath(Files.SnapshotPath(kUndoSnapshot))); }
    void ExpectPoint(shared::Point2 p, float x, float y) {
        // Much finer than a pixel: clicked points have to come out on the snap grid, not at the
        // rounded mouse position.
        EXPECT_NEAR(p.X, x, 1e-4);
        EXPECT_NEAR(p.Y, y, 1e-4);
    }
    QImage Shot() { return Form.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    std::string Cases() const { return std::string(TRUNOVO_TEST_DATA) + "/design/cases"; }
    int datums_ = 0;
};

TEST_F(DrawingToolsFormTest, ALineTakesTwoClicksAndOneBackOnItsFirstPointMakesNothing) {
    Button("LineButton");
    Click({10, 10});
    EXPECT_EQ(Made(), 0);
    Click({30, 20});
    ASSERT_EQ(Made(), 1);
    EXPECT_EQ(Last().GeomType, geom_type::LinearTraverse);
    ExpectPoint(Last().Start(), 10, 10);
    ExpectPoint(Last().End(), 30, 20);

    Click({40, 40});
    // The second click would give a line of no length: none is made and the line under way is
    // dropped, so a further click would be a first point again.
    Click({40, 40});
    EXPECT_EQ(Made(), 1);
    EXPECT_FALSE(Model.Modes.FirstPointTaken);
    // The read-outs follow the mouse from the datum at the origin.
    QTest::mouseMove(Form.Image(), Pixel({15, -5}));
    EXPECT_EQ(Form.Control<QLineEdit>("Axis1Pos")->text(), QStringLiteral("15."));
    EXPECT_EQ(Form.Control<QLineEdit>("Axis2Pos")->text(), QStringLiteral("-5."));
}

TEST_F(DrawingToolsFormTest, MultipleLinesEndOnTheLastPointOrWithTheRightButton) {
    Button("PolyLineButton");
    // Each end is the next line's start: three clicks give (0, 0)–(20, 0) and (20, 0)–(20, 10).
    for (const shared::Point2 p : {shared::Point2{0, 0}, shared::Point2{20, 0}, shared::Point2{20, 10}}) Click(p);
    EXPECT_EQ(Made(), 2);
    ExpectPoint(Last().Start(), 20, 0);
    EXPECT_TRUE(Model.Modes.FirstPointTaken);
    Click({20, 10});
    EXPECT_EQ(Made(), 2);
    EXPECT_FALSE(Model.Modes.FirstPointTaken);

    Click({40, 0});
    Click({60, 0});
    // Draws a preview from (60, 0), so that the right button has something to clear away.
    QTest::mouseMove(Form.Image(), Pixel({60, 20}));
    Click({60, 20}, Qt::RightButton);
    // Only (40, 0)–(60, 0) has joined the first two lines; the right click's own point makes none.
    EXPECT_EQ(Made(), 3);
    EXPECT_FALSE(Model.Modes.FirstPointTaken);
    // No trace of the preview: the picture is the drawing's own.
    const QImage after = Form.Image()->Picture().copy();
    // The picture was copied first, so this repaint from the model cannot change what it is
    // compared with.
    Form.Redraw();
    EXPECT_EQ(after, Form.Image()->Picture());
}

TEST_F(DrawingToolsFormTest, ATwoPointArcIsReadyForItsEndAfterTheFirstClick) {
    PointGroup("2 Point");
    Button("ClwArcButton");
    EXPECT_EQ(Model.Modes.DrawTool, draw_tool::ClockwiseArc);
    Click({0, 0});
    // Stage 2 already waits for the end point: with two points there is no middle one to ask for.
    EXPECT_EQ(Model.Modes.ClickStage, 2);
    Click({20, 0});
    ASSERT_EQ(Made(), 1);
    EXPECT_EQ(Last().GeomType, geom_type::ClockwiseArc);
    ExpectPoint(Last().Centre(), 10, 0);
}

TEST_F(DrawingToolsFormTest, AThreePointCircleTakesItsMiddlePointOnTheSecondClick) {
    PointGroup("3 Point");
    Button("CircleButton");
    EXPECT_EQ(Model.Modes.DrawTool, draw_tool::CircleThreePoint);
    Click({0, 0});
    Click({10, 10});
    EXPECT_EQ(Model.Modes.ClickStage, 3);
    EXPECT_EQ(Made(), 0);
    Click({20, 0});
    ASSERT_EQ(Made(), 1);
    EXPECT_EQ(Last().GeomType, geom_type::Circle);
    // (0, 0), (10, 10) and (20, 0) are all 10 away from (10, 0).
    ExpectPoint(Last().Centre(), 10, 0);
    EXPECT_NEAR(Last().Radius, 10, 1e-4);
}

TEST_F(DrawingToolsFormTest, ATangentArcWithNothingListedIsRefusedBeforeAnythingIsStored) {
    PointGroup("Tangent");
    Button("AntiClwArcButton");
    EXPECT_EQ(Model.Modes.DrawTool, draw_tool::AnticlockwiseTangentArc);
    Click({10, 10});
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"Select the entity to continue from first"});
    EXPECT_FALSE(Model.Modes.FirstPointTaken);
    EXPECT_EQ(Made(), 0);
    // The refusal comes before the undo snapshot is written, so no file may be there.
    EXPECT_FALSE(UndoSnapshotThere());
}

TEST_F(DrawingToolsFormTest, TheRightButtonWithNoDrawingDoesNothing) {
    Button("LineButton");
    const QImage before = Form.Image()->Picture().copy();
    Click({10, 10}, Qt::RightButton);
    EXPECT_FALSE(Model.Modes.FirstPointTaken);
    EXPECT_EQ(Made(), 0);
    EXPECT_FALSE(UndoSnapshotThere());
    EXPECT_EQ(before, Form.Image()->Picture());
}

TEST_F(DrawingToolsFormTest, TheFillToolTurnsTheSelectionBlackBeforeItsSeed) {
    Model.CurrentColour = platform::kRed;
    AddRectangle(Model, 0, 0, 40, 20);
    AddTraverse(Model, {50, 0}, {60, 0});
    // The seed is not there yet: the count less one is the rectangle here, but the traverse after
    // the fill.
    Model.Geom(Model.EntityCount() - 1).Selected = 1;
    Button("BilletShape");
    // The seed goes where the mouse is, off the snap grid.
    Click({11.7f, 7.7f});
    // The rectangle counts as one entity, so with the traverse and the seed there are three.
    ASSERT_EQ(Made(), 3);
    EXPECT_EQ(Model.Geom(Model.EntityCount() - 2).Colour, platform::kBlack);
    EXPECT_EQ(Model.Geom(Model.EntityCount() - 1).Colour, platform::kRed);
    EXPECT_EQ(Last().GeomType, geom_type::FillSeed);
    // One pixel in drawing units, as the mouse can only stand on whole pixels.
    EXPECT_NEAR(Last().StartX, 11.7f, 1 / Model.View.ViewZoom);
    EXPECT_EQ(Model.Settings.SnapGroup, snap_group::SnapPoint);
}

TEST_F(DrawingToolsFormTest, LooksAsItsControlImagesWhileDrawingEditingAndSelecting) {
    Button("LineButton");
    Click({-30, -10});
    QTest::mouseMove(Form.Image(), Pixel({40, 25}));
    testing::ExpectControlImage(Shot(), Cases(), "drawing_line_preview");

    // Ends the line under way, so that its preview is out of the next picture.
    Click({40, 25}, Qt::RightButton);
    AddArcBy2Points(Model, {0, 0}, {30, 0});
    // The arc went straight into the model, so the window is redrawn before its handle is looked
    // up.
    Form.Redraw();
    Button("EditGeom");
    const ScreenRect& mid = Last().HandleRects[2];
    const QPoint handle((mid.Left + mid.Right) / 2, (mid.Top + mid.Bottom) / 2);
    QTest::mouseMove(Form.Image(), handle);
    QTest::mouseClick(Form.Image(), Qt::LeftButton, {}, handle);
    EXPECT_EQ(Last().Selected, 1);
    testing::ExpectControlImage(Shot(), Cases(), "drawing_edit_arc");

    Button("SelectGeom");
    QTest::mouseMove(Form.Image(), Pixel({-40, 30}));
    QTest::mousePress(Form.Image(), Qt::LeftButton, {}, Pixel({-40, 30}));
    QTest::mouseRelease(Form.Image(), Qt::LeftButton, {}, Pixel({-40, 30}));
    // No button is held now: the click fixed one corner, and the window stretches with the mouse.
    QTest::mouseMove(Form.Image(), Pixel({10, -20}));
    EXPECT_TRUE(Model.Modes.WindowSelecting);
    testing::ExpectControlImage(Shot(), Cases(), "drawing_select_window");
}

}  // namespace
}  // namespace trunovo::design
