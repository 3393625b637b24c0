// The tool view window when pictures are missing or broken, and how its
// frames are shown: white frames, one report per picture, the tool change
// carried on, see-through white, the main window's picture repainted.
#include <gtest/gtest.h>

#include "motion/ui/tool_view_form.h"
#include "shared/tooling/tool_pictures.h"
#include "shared/tooling/tooling_test_fixture.h"

namespace trunovo::motion {
namespace {

// Drives one tool view form through missing, broken and late-arriving pictures and reads back what
// it shows. The fixture supplies the tool table, a scratch folder for pictures and a record of the
// messages shown, while the constructor fits the form so that its frames have a size. A test then
// names a tool in the table, triggers loading, and checks the frames, the main window's images and
// the count of messages.
const QRgb kViewWhite = qRgb(255, 255, 255);

// The fixture base is constructed before the members, so Tooling exists by the time View takes it.
struct ToolViewTest : shared::ToolingFixture, ::testing::Test {
    TToolViewForm View{Tooling};
    int Repaints = 0;

    ToolViewTest() {
        View.RepaintImage4 = [this] { ++Repaints; };
        shared::ToolViewFit fit;
        fit.ScrollBoxWidth = 12;
        fit.ScrollBoxHeight = 36;
        fit.BitmapPanel = {0, 0, 12, 40};
        fit.ToolViewPanel = {0, 0, 50, 30};
        // Fitted before any tool is named: frames white, nothing to report.
        View.Fit(fit);
    }

    // A null image skips both loops, so the last line is what makes it fail. The comparison
    // includes alpha, so a white but transparent pixel fails too.
    bool AllWhite(const QImage& image) const {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != kViewWhite) return false;
        return !image.isNull();
    }
};

TEST_F(ToolViewTest, AMissingOrBrokenPictureLeavesItsFrameWhiteAndIsReportedOnce) {
    EXPECT_TRUE(Shown.Texts.empty());
    EXPECT_TRUE(AllWhite(View.Frame(1)));
    WritePicture("Milling Tools/ENDMILL1.bmp", 10, 30);
    Dir.WriteBytes("Milling Tools/ENDMILL3.bmp", "BM broken");
    Table().SetCell(1, 1, "ENDMILL");
    View.SpeedButton2Click();
    // The second click meets the same two bad pictures. The count of 2 below, rather than 4, is
    // what proves that a repeat is not reported again.
    View.SpeedButton2Click();
    ASSERT_EQ(Shown.Texts.size(), 2u);
    EXPECT_NE(Shown.Texts[0].find("File not found:"), std::string::npos) << Shown.Texts[0];
    EXPECT_NE(Shown.Texts[0].find("ENDMILL2.bmp"), std::string::npos) << Shown.Texts[0];
    EXPECT_NE(Shown.Texts[1].find("ENDMILL3.bmp"), std::string::npos) << Shown.Texts[1];
    // Frame 1 shows the tool; frames 2 and 3 are white, for the main
    // window's holder as well.
    EXPECT_NE(View.Frame(1).pixel(5, 39), kViewWhite);
    EXPECT_TRUE(AllWhite(View.Frame(2)));
    EXPECT_TRUE(AllWhite(View.Frame(3)));
    EXPECT_TRUE(AllWhite(Tools.Main.Image3.Image));
    EXPECT_EQ(Tools.Main.Image3.Image.size(), QSize(12, 40));
}

TEST_F(ToolViewTest, AToolWithoutItsFirstPictureStillHasItsFramesComposed) {
    WritePicture("Milling Tools/ENDMILL1.bmp", 10, 30);
    const char* row[] = {"ENDMILL", "3", "6", "0", "40", "30"};
    for (int column = 1; column <= 6; ++column) Table().SetCell(1, column, row[column - 1]);
    shared::ShowSelectedToolImages(Tooling);
    // Cleared so that a fit found below can only come from the second tool, not from ENDMILL.
    Views.Calls.clear();
    Table().SetCell(1, 1, "NOPICTURE");
    shared::ShowSelectedToolImages(Tooling);
    EXPECT_NE(std::find(Views.Calls.begin(), Views.Calls.end(), "fit tool view"), Views.Calls.end());
    View.Fit(Views.Fitted);
    EXPECT_TRUE(AllWhite(View.Frame(1)));
    EXPECT_EQ(Shown.Texts.size(), 3u);
}

TEST_F(ToolViewTest, TheFirstFrameRepaintsTheMainPictureAndWhiteIsSeeThroughOffThePunch) {
    // Fitting in the constructor may already have repainted, so the test compares against a
    // starting count instead of zero.
    const int before = Repaints;
    View.DrawToolView(1);
    View.DrawToolView(2);
    EXPECT_EQ(Repaints, before + 1);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(View.FrameTransparent(k)) << k;
    UsePunch();
    // White becomes opaque on the punch for frame 1 alone; the other two frames keep their
    // see-through white.
    EXPECT_FALSE(View.FrameTransparent(1));
    EXPECT_TRUE(View.FrameTransparent(2));
    EXPECT_TRUE(View.FrameTransparent(3));
    // Out of range: nothing happens.
    View.DrawToolView(0);
    View.DrawToolView(4);
}

TEST_F(ToolViewTest, AMissingTurningPictureLeavesTheToolViewWhite) {
    UseLathe();
    Table().SetCell(1, 1, "ROUGHING");
    // The holder is solid red, so the white check below also proves that it is not drawn alone
    // when the tool's picture is missing.
    Tools.Main.TurnToolHolderPicture.Image = QImage(8, 8, QImage::Format_RGB32);
    Tools.Main.TurnToolHolderPicture.Image.fill(Qt::red);
    View.SpeedButton2Click();
    ASSERT_EQ(Shown.Texts.size(), 1u);
    EXPECT_NE(Shown.Texts[0].find("ROUGHING.bmp"), std::string::npos);
    EXPECT_TRUE(AllWhite(View.ToolViewImage()));

    WritePicture("Turning Tools/ROUGHING.bmp", 20, 10);
    View.SpeedButton2Click();
    EXPECT_EQ(Shown.Texts.size(), 1u);
    // The view has the size of its 50 by 30 panel, not that of the 20 by 10 picture.
    EXPECT_EQ(View.ToolViewImage().size(), QSize(50, 30));
    EXPECT_EQ(View.ToolViewImage().pixel(25, 15), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace trunovo::motion
