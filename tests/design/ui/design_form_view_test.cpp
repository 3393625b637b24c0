// The design window's view of the drawing offscreen: the repaint in its
// image, Zoom and Pan modes by the mouse, a Select window that selects what
// it covers, Centre, and Grid On unchecked by a refused grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "design/entities/entity_constructors.h"
#include "design/ui/design_form.h"
#include "design/ui/design_form_fixture.h"
#include "design/ui/drawing_image.h"

namespace trunovo::design {
namespace {

// Acts on the drawing's image with the mouse and checks what comes of it in the model's view, its
// selection and the pixels themselves. Lines are added straight to the model, so a test calls
// Redraw before it looks for them in the picture. World points are turned into pixels with the
// view's present zoom and offsets, which lets the same point be looked up again after the view has
// changed.
struct DesignFormViewTest : DesignFormFixture {
    DesignFormViewTest() {
        Table.RaduvaVoridova[421] = "The grid is too fine to show";
        ShowForm();
    }
    void Click(const char* name) { QTest::mouseClick(Form.Control<QPushButton>(QString::fromLatin1(name)), Qt::LeftButton); }
    DrawingImage& Image() { return *Form.Image(); }
    // WorldToScreenY counts up from the bottom edge while picture rows count down from the top, so
    // the row is the height less that value.
    int PixelAt(shared::Point2 p) {
        const QImage& picture = Image().Picture();
        return platform::FromQColor(picture.pixelColor(Model.View.WorldToScreenX(p.X),
                                                       picture.height() - Model.View.WorldToScreenY(p.Y)));
    }
};

TEST_F(DesignFormViewTest, TheImageShowsTheDrawingAndCentreFitsIt) {
    Model.CurrentColour = platform::kRed;
    AddTraverse(Model, {0, 0}, {30, 0});
    AddTraverse(Model, {30, 0}, {30, 20});
    Form.Redraw();
    EXPECT_EQ(PixelAt({10, 0}), platform::kRed);
    Click("Centre");
    const QImage& picture = Image().Picture();
    // The tighter direction decides. In a picture of 600 × 300 the 30 × 20 drawing gives 20 and
    // 15, so the zoom is 0.7 × 15 = 10.5.
    EXPECT_NEAR(Model.View.ViewZoom, 0.7f * std::min(picture.width() / 30.0f, picture.height() / 20.0f), 1e-3);
    EXPECT_EQ(PixelAt({10, 0}), platform::kRed);
    EXPECT_EQ(PixelAt({30, 15}), platform::kRed);
}

TEST_F(DesignFormViewTest, ZoomModeZoomsAboutTheMiddleAndPanModeDragsTheView) {
    const float zoom = Model.View.ViewZoom;
    Click("Zoom");
    EXPECT_TRUE(Model.Modes.IsDown(ModeButton::Zoom));
    EXPECT_FALSE(Form.Control<QPushButton>("DrawGeom")->isChecked());
    QTest::mouseClick(&Image(), Qt::LeftButton, {}, QPoint(20, 20));
    // A left click divides the zoom by 0.75, so 3 becomes 4, and a right click brings it back;
    // after that round trip in floats the zoom is compared with a tolerance.
    EXPECT_FLOAT_EQ(Model.View.ViewZoom, zoom / 0.75f);
    QTest::mouseClick(&Image(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_NEAR(Model.View.ViewZoom, zoom, 1e-5);

    Click("Pan");
    const std::int32_t x = Model.View.ViewOffsetX, y = Model.View.ViewOffsetY;
    QTest::mousePress(&Image(), Qt::LeftButton, {}, QPoint(100, 100));
    // The row falls from 100 to 90, while the offset, measured upwards, grows by 10.
    QTest::mouseMove(&Image(), QPoint(130, 90));
    QTest::mouseRelease(&Image(), Qt::LeftButton, {}, QPoint(130, 90));
    // The drawing follows the mouse: right and up.
    EXPECT_EQ(Model.View.ViewOffsetX, x + 30);
    EXPECT_EQ(Model.View.ViewOffsetY, y + 10);
}

TEST_F(DesignFormViewTest, ASelectWindowSelectsWhatLiesInsideAndShowsItsHandles) {
    AddTraverse(Model, {0, 0}, {10, 0});
    AddTraverse(Model, {50, 50}, {60, 50});
    Form.Redraw();
    Click("SelectGeom");
    const QImage& picture = Image().Picture();
    auto pixel = [&](float x, float y) {
        return QPoint(Model.View.WorldToScreenX(x), picture.height() - Model.View.WorldToScreenY(y));
    };
    // picture refers to the live image, so a copy is needed; otherwise the image would be compared
    // with itself.
    const QImage before = picture.copy();
    // One click away from every handle starts the window, the next ends it.
    QTest::mouseMove(&Image(), pixel(-3, -3));
    QTest::mouseClick(&Image(), Qt::LeftButton, {}, pixel(-3, -3));
    QTest::mouseMove(&Image(), pixel(13, 3));
    EXPECT_NE(picture, before) << "the window is shown";
    QTest::mouseClick(&Image(), Qt::LeftButton, {}, pixel(13, 3));
    // The two lines were added last, so the first is one below the count. Its ends at x 0 and 10
    // lie within the window from -3 to 13; the other line, from 50 to 60, lies outside.
    const int first = Model.EntityCount() - 1;
    EXPECT_EQ(Model.Geom(first).Selected, 1);
    EXPECT_EQ(Model.Geom(first + 1).Selected, 0);
    EXPECT_EQ(Model.ToolpathList.Lines, std::vector<std::string>{std::to_string(first)});
    // Its start handle is green.
    const ScreenRect& start = Model.Geom(first).HandleRects[0];
    EXPECT_EQ(platform::FromQColor(picture.pixelColor(start.Left + 2, start.Top + 1)), platform::kGreen);
}

TEST_F(DesignFormViewTest, AGridTooFineIsRefusedAndGridOnUnchecked) {
    auto* grid = Form.Control<QCheckBox>("Gridon");
    EXPECT_TRUE(grid->isChecked());
    Model.View.ViewZoom = 0.2f;
    Form.Redraw();
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"The grid is too fine to show"});
    EXPECT_FALSE(grid->isChecked());
    Model.View.ViewZoom = 10;
    // The click checks the box again; at zoom 10 the grid is accepted, so the message count stays
    // at the one from before.
    grid->click();
    EXPECT_TRUE(Setup.Redraw().Display().Gridon);
    EXPECT_EQ(Messages.Texts.size(), 1u);
}

}  // namespace
}  // namespace trunovo::design
