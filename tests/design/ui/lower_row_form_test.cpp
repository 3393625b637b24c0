// The lower row's transforms and attributes offscreen: a polar row of
// copies made through the entry panel's fields and GO against its control
// image, and the feed/fast button and colour strip acting on the selection.
// TRUNOVO_REGENERATE_GOLDEN rewrites the control image (support/control_image.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>

#include "design/entities/entity_constructors.h"
#include "design/ui/design_form.h"
#include "design/ui/design_form_fixture.h"
#include "design/ui/drawing_image.h"
#include "support/control_image.h"

namespace trunovo::design {
namespace {

struct LowerRowFormTest : DesignFormFixture {
    LowerRowFormTest() { ShowForm(); }
    void Press(const char* name) {
        auto* button = Form.Control<QPushButton>(QString::fromLatin1(name));
        ASSERT_TRUE(button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void Type(const char* edit, const char* text) {
        auto* field = Form.Control<QLineEdit>(QString::fromLatin1(edit));
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(text));
    }
    // Entity n selected and listed, as a pick leaves it.
    void Pick(int n) {
        Model.Geom(n).Selected = 1;
        Model.ToolpathList.Add(n);
    }
};

TEST_F(LowerRowFormTest, APolarRowOfCopiesLooksAsItsControlImage) {
    Model.Modes.DrawTool = 2;
    AddTraverse(Model, {20, 0}, {100, 0});
    const int spoke = Model.EntityCount();
    AddCircle(Model, 60, 0, 10);
    const int ring = Model.EntityCount();
    Pick(spoke);
    Pick(ring);

    Press("RotateGeom");
    Press("CopyOn");
    Type("StartPointX", "0");
    Type("StartPointY", "0");
    Type("RotateEdit", "60");
    Type("NumberOfCopiesEdit", "5");
    Press("Go2");
    QApplication::processEvents();

    // Five copies of each, every pair turned 60 degrees on from the pair
    // before it: spokes and rings every 60 degrees around the origin.
    ASSERT_EQ(Model.EntityCount(), ring + 10);
    for (int k = 1; k <= 5; ++k) {
        const double a = k * M_PI / 3;
        const TGeom& line = Model.Geom(ring + 2 * k - 1);
        const TGeom& circle = Model.Geom(ring + 2 * k);
        EXPECT_NEAR(line.EndX, 100 * std::cos(a), 1e-3) << k;
        EXPECT_NEAR(line.EndY, 100 * std::sin(a), 1e-3) << k;
        EXPECT_NEAR(circle.CentreX, 60 * std::cos(a), 1e-3) << k;
        EXPECT_NEAR(circle.CentreY, 60 * std::sin(a), 1e-3) << k;
    }
    // The originals stay; only the last copies are selected.
    EXPECT_FLOAT_EQ(Model.Geom(spoke).EndX, 100);
    EXPECT_EQ(Model.Geom(spoke).Selected, 0);
    EXPECT_EQ(Model.Geom(ring + 10).Selected, 1);
    const QImage shot = Form.Image()->Picture().convertToFormat(QImage::Format_RGB32);
    testing::ExpectControlImage(shot, std::string(TRUNOVO_TEST_DATA) + "/design/cases", "polar_row");
}

TEST_F(LowerRowFormTest, TheFeedFastButtonAndTheColourStripActOnTheSelection) {
    Model.Modes.DrawTool = 2;
    AddTraverse(Model, {0, 0}, {40, 0});
    const int line = Model.EntityCount();
    Pick(line);
    // The indicator's middle column: solid while feeding, broken by the
    // dash-dot pattern while fast.
    const auto inkInMiddle = [this] {
        const QImage& fast = Form.FastImage();
        int ink = 0;
        for (int y = 0; y < fast.height(); ++y) ink += (fast.pixel(fast.width() / 2, y) & 0xFFFFFF) == 0;
        return ink;
    };
    const int solid = inkInMiddle();
    EXPECT_EQ(solid, Form.FastImage().height());
    Press("FastFeedButton");
    EXPECT_TRUE(Model.RapidDrawing);
    EXPECT_EQ(Model.Geom(line).GeomType, geom_type::FastTraverse);
    EXPECT_LT(inkInMiddle(), solid);

    // A press on the third swatch: green, for the selection and new lines.
    auto* strip = Form.Control<QLabel>(QStringLiteral("ColorImage"));
    const int swatch = Form.Control<QPushButton>(QStringLiteral("DrawGeom"))->width() / 8;
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(2 * swatch + 1, 3));
    EXPECT_EQ(Model.Geom(line).Colour, 0x008000);
    EXPECT_EQ(Model.CurrentColour, 0x008000);
    // The eighth swatch's chooser, cancelled: nothing changes.
    Boxes.QueueColour(std::nullopt);
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(7 * swatch + 1, 3));
    EXPECT_EQ(Boxes.History().size(), 1u);
    EXPECT_EQ(Model.Geom(line).Colour, 0x008000);
}

}  // namespace
}  // namespace trunovo::design
