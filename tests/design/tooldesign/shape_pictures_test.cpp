// Save Shape: the picture of the drawn shape, taken from the billet square's
// area of the drawing image, without its frame, the handles or the grid, and
// saved as ".bmp" whatever was typed; the groups without a shape picture do
// nothing.
#include <gtest/gtest.h>

#include "design/tooldesign/tool_design_fixture.h"
#include "platform/paths.h"
#include "platform/picture.h"
#include "shared/geometry/bitmap_groups.h"

namespace trunovo::design {
namespace {

struct ShapePictures : ToolDesignFixture {
    ShapePictures() {
        Setup.State().DesignReady = 1;
        // 10 pixels a millimetre; the drawing's origin 50 pixels in from
        // the left and 20 up from the bottom of a 400 by 300 image.
        Model.View.ViewZoom = 10;
        Model.View.ViewOffsetX = 50;
        Model.View.ViewOffsetY = 20;
        Square({0, 0}, {20, 10});
        // A selected line across the middle of the square, in red.
        Model.Geom(Entity(geom_type::LinearTraverse, {2, 5}, {18, 5})).Colour = 0x0000FF;
    }
    static bool White(QRgb p) { return (p & 0xFFFFFF) == 0xFFFFFF; }

    QImage Drawing{400, 300, QImage::Format_RGB32};
};

TEST_F(ShapePictures, ThePictureIsTheBilletSquaresAreaOfTheShapeAlone) {
    // Screen: x = 10 x + 50, y = 300 − (10 y + 20). The square's corners
    // are the pixels (50, 280) and (250, 180), both inside the picture:
    // 201 by 101 pixels from (50, 180).
    const auto rect = Designs.BilletSquareScreenRect(Drawing);
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->Left, 50);
    EXPECT_EQ(rect->Top, 180);
    EXPECT_EQ(rect->Right, 251);
    EXPECT_EQ(rect->Bottom, 281);

    Model.BitMapGroup = bitmap_group::MillingTool;
    Answer("CUTTER.dsg");  // another extension typed
    Designs.SaveshapeClick(Drawing);
    ASSERT_EQ(FileDialogs.Requests.size(), 1u);
    const services::FileDialogRequest& r = FileDialogs.Requests[0];
    EXPECT_EQ(r.Kind, services::FileDialogKind::SaveShapePicture);
    EXPECT_EQ(r.InitialFolder, platform::RealPath(Install + "\\Milling Tools\\"));
    ASSERT_EQ(r.Filters.size(), 1u);
    EXPECT_EQ(r.Filters[0].Label, "Drawing Files(*.bmp)");
    EXPECT_FALSE(platform::FileExists(Dir.File("CUTTER.dsg")));
    const auto picture = platform::LoadPicture(Dir.File("CUTTER.bmp"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSize(201, 101));

    // The line lies on row 300 − 70 − 180 = 50, from x 20 to 180.
    EXPECT_EQ(picture->pixel(100, 50) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(picture->pixel(20, 50) & 0xFFFFFF, 0xFF0000u);
    // No handle around its ends (they reach 4 pixels out), no grid dot
    // (every 100 pixels from the datum at (50, 280): (150, 180) and
    // (250, 180) fall on the picture's top row), no frame.
    for (const QPoint p : {QPoint(20, 47), QPoint(180, 53), QPoint(100, 0), QPoint(200, 0), QPoint(0, 100)})
        EXPECT_TRUE(White(picture->pixel(p))) << p.x() << "," << p.y();
    // The drawing is shown normally again: the start's handle and the grid.
    EXPECT_FALSE(White(Drawing.pixel(70, 227)));
    EXPECT_FALSE(White(Drawing.pixel(150, 180)));
    EXPECT_TRUE(Setup.Redraw().Display().Gridon);
    EXPECT_FALSE(Setup.Redraw().Display().DesignPictureRendering);
}

TEST_F(ShapePictures, EachToolGroupAsksInItsFolder) {
    struct Case {
        int group;
        const char* folder;
    };
    const Case cases[] = {{bitmap_group::ExternalTurn, "\\Turning Tools\\"},
                          {bitmap_group::InternalTurn, "\\Turning Tools\\"},
                          {bitmap_group::PunchNibble, "\\Milling Tools\\"}};
    for (const Case& c : cases) {
        Model.BitMapGroup = c.group;
        FileDialogs.Requests.clear();
        Answer("T" + std::to_string(c.group));
        Designs.SaveshapeClick(Drawing);
        ASSERT_EQ(FileDialogs.Requests.size(), 1u);
        EXPECT_EQ(FileDialogs.Requests[0].InitialFolder, platform::RealPath(Install + c.folder));
        const auto picture = platform::LoadPicture(Dir.File("T" + std::to_string(c.group) + ".bmp"));
        ASSERT_TRUE(picture) << c.group;
        EXPECT_EQ(picture->size(), QSize(201, 101));
    }
}

TEST_F(ShapePictures, ChuckAndMiscOrACancelledDialogSaveNothing) {
    for (const int group : {bitmap_group::Chuck, bitmap_group::Misc}) {
        Model.BitMapGroup = group;
        Designs.SaveshapeClick(Drawing);
    }
    EXPECT_TRUE(FileDialogs.Requests.empty());
    Model.BitMapGroup = bitmap_group::InternalTurn;
    Designs.SaveshapeClick(Drawing);  // cancelled
    EXPECT_EQ(FileDialogs.Requests.size(), 1u);
    EXPECT_TRUE(platform::ListFolder(Dir.Path(), "*.bmp").empty());
    EXPECT_FALSE(Setup.Redraw().Display().DesignPictureRendering);
}

TEST_F(ShapePictures, WithoutABilletSquareThereIsNoPictureToSave) {
    Model.Geom(1).GeomType = geom_type::Rectangle;
    Model.BitMapGroup = bitmap_group::MillingTool;
    Answer("EMPTY.bmp");
    Designs.SaveshapeClick(Drawing);
    EXPECT_TRUE(FileDialogs.Requests.empty());
    EXPECT_EQ(Messages.Texts, (std::vector<std::string>{"The drawing has no billet square"}));
    EXPECT_FALSE(platform::FileExists(Dir.File("EMPTY.bmp")));
}

}  // namespace
}  // namespace trunovo::design
