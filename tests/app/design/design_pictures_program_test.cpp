// The design window's "Save Bitmap" in the whole program: the button on the
// Setup panel, and the call the tool designer makes with the main window
// as sender.
#include <gtest/gtest.h>

#include <QPushButton>

#include "app/design/design_program_fixture.h"
#include "design/entities/entity_constructors.h"
#include "platform/paths.h"
#include "platform/picture.h"

namespace trunovo::app {
namespace {

using DesignPicturesProgram = DesignProgramFixture;

TEST_F(DesignPicturesProgram, SaveBitmapWithoutABilletSquareShowsItsMessageOnly) {
    Launch();
    ScriptedFileDialogs dialogs;
    Program->DrawingDialogs().UseInstead(&dialogs);
    Click("SaveBitmap");
    Program->DrawingDialogs().UseInstead(nullptr);
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{Program->Messages().Text(694)});
    EXPECT_TRUE(dialogs.Requests.empty());
}

TEST_F(DesignPicturesProgram, TheToolDesignersCallSavesTheBilletSquaresAreaAndKeepsTheSimulationScale) {
    Launch();
    Program->DesignWindow().ShowDesignWindow();
    design::AddBilletSquare(Model(), 0, 0, 20, 10);
    const int square = Model().EntityCount();
    Form().CentreClick();
    const float scale = Program->Graphics().GraphicsScale;
    design::DesignBitmapSaver& bitmaps = Program->DesignWindow().Bitmaps();
    bitmaps.ToolPictureFileName = Dir.File("Turning Tools/newtool.bmp");
    bitmaps.SaveBitmapClick(design::BitmapSender::MainWindow);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
    const std::optional<QImage> picture = platform::LoadPicture(bitmaps.ToolPictureFileName);
    ASSERT_TRUE(picture);
    const design::ScreenRect r = Model().Geom(square).BitmapRect;
    // The square is twice as wide as high, and so is its screen rectangle
    // but for the 2-pixel margin each way.
    EXPECT_EQ(picture->width(), r.Right - r.Left);
    EXPECT_EQ(picture->height(), r.Bottom - r.Top);
    EXPECT_NEAR(picture->width() - 4, 2 * (picture->height() - 4), 2);
    EXPECT_FLOAT_EQ(Program->Graphics().GraphicsScale, scale);
    EXPECT_EQ(Model().Geom(square).Erased, 0);
}

}  // namespace
}  // namespace trunovo::app
