// "Save Bitmap" on a 300 x 200 drawing at 10 pixels a unit, the origin at
// pixel (100, 100): point (x, y) is pixel (100 + 10x, 100 - 10y). The
// billet square (0, 0)-(10, 8) is drawn over pixels 100 … 200 by 20 … 100,
// so its screen rectangle, 2 pixels wider each way, is (98, 18)-(202, 102)
// and the picture 104 x 84. A red misc picture lies under the square and
// an inside shape (2, 2)-(6, 5) is carved out of it: in the saved picture
// the shape is red at columns 22 … 62, rows 32 … 62, the rest white.
#include <gtest/gtest.h>

#include <QImage>

#include <vector>

#include "app/editor/scripted_file_dialogs.h"
#include "design/clearing/clearing_fixture.h"
#include "design/clearing/part_carving.h"
#include "design/pictures/design_bitmap.h"
#include "design/pictures/picture_messages.h"
#include "platform/paths.h"
#include "platform/picture.h"
#include "shared/messages/shared_messages.h"

namespace trunovo::design {
namespace {

struct DesignBitmapTest : ClearingFixture {
    DesignBitmapTest() {
        Table.RaduvaVoridova[kMsgNoBilletSquare] = "The drawing has no billet square";
        Table.RaduvaVoridova[shared::kMsgFileNotReadOrWritten] = "The file cannot be read or written:";
        Setup.State().DesignReady = 1;
        Setup.Redraw().Display().Gridon = false;
        Model.View.ViewZoom = 10;
        Model.View.ViewOffsetX = 100;
        Model.View.ViewOffsetY = 100;
        Drawing.fill(Qt::white);
    }
    // The square, the red picture under it and the carved shape.
    void DrawPart() {
        Square = BilletSquare(0, 0, 10, 8);
        const std::vector<int> sides = Rectangle(2, 2, 6, 5);
        for (const int n : sides) {
            Model.Geom(n).Group = sides.front();
            Model.Geom(n).RoleTag = role_tag::InsideMember;
        }
        Shape = sides.front();
        Model.Geom(Shape).RoleTag = role_tag::InsideHead;
        Model.Geom(Shape).EndDepth = -5;
        Model.Geom(Shape).Selected = 1;
        QImage red(10, 10, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(platform::SavePictureBmp(red, Dir.File("red.bmp")));
        const int misc = Add(geom_type::MiscItem);
        TGeom& g = Model.Geom(misc);
        g.StartX = 1;
        g.StartY = 1;
        g.EndX = 9;
        g.EndY = 7;
        g.BitmapFile = Dir.File("red.bmp");
        g.Layer = Model.Geom(Shape).Layer.Text();
        Repaint();
    }
    void Repaint() {
        Setup.Redraw().DrawGeomButtonClick(Drawing);
        ++Repaints;
    }
    // The saved picture: red exactly over the shape (its edge rows and
    // columns either way), white everywhere else.
    void ExpectPartPicture(const std::string& path) {
        const std::optional<QImage> picture = platform::LoadPicture(path);
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->size(), QSize(104, 84));
        int wrong = 0;
        for (int y = 0; y < 84; ++y)
            for (int x = 0; x < 104; ++x) {
                const QRgb p = picture->pixel(x, y) & 0xFFFFFF;
                const bool under = x >= 22 && x <= 62 && y >= 32 && y <= 62;
                const bool edge = x == 22 || x == 62 || y == 32 || y == 62;
                const bool red = p == 0xFF0000, white = p == 0xFFFFFF;
                const bool right = edge && under ? red || white : under ? red : white;
                if (!right && ++wrong <= 5) ADD_FAILURE() << x << ", " << y << ": " << std::hex << p;
            }
        EXPECT_EQ(wrong, 0);
    }
    // The drawing as it was: the square shown, the display switches off,
    // the simulation's scale its own.
    void ExpectRestored() {
        EXPECT_EQ(Model.Geom(Square).Erased, 0);
        EXPECT_FALSE(Setup.Redraw().Display().PicturesOnly);
        EXPECT_FLOAT_EQ(Scale, 3.5f);
        // The drawing is shown again with the square's dotted frame along
        // its top, row 18.
        int frame = 0;
        for (int x = 98; x <= 202; ++x) frame += Drawing.pixelColor(x, 18) != QColor(Qt::white);
        EXPECT_GT(frame, 20);
    }

    QImage Drawing{300, 200, QImage::Format_RGB32};
    int Repaints = 0;
    int Square = 0, Shape = 0;
    float Scale = 3.5f;
    motion::HeightGrid Grid;
    motion::LatheProfile Lathe;
    shared::Point3 Shift;
    int Uncut = 50;
    bool GraphicsChanged = false;
    PartCarving Carving{{Model, Table, State, Setup.Redraw(), Setup.Modes(),
                         PartModelTarget{Grid, Lathe, Scale, Shift, Uncut, GraphicsChanged},
                         [this]() -> QImage* { return &Drawing; }, [this] { Repaint(); }}};
    DesignBitmapSaver Saver{{Model, Table, Setup.Redraw(), Carving, [this] { Repaint(); }, Scale, FileDialogs}};
};

TEST_F(DesignBitmapTest, TheDesignWindowAsksForTheFileAndSavesTheSquaresPartPicture) {
    DrawPart();
    // Typed without an extension: ".bmp" is added.
    FileDialogs.Answers.push_back(services::FileDialogChoice{Dir.File("part"), 1});
    EXPECT_TRUE(Saver.SaveBitmapClick(BitmapSender::DesignWindow));
    ASSERT_EQ(FileDialogs.Requests.size(), 1u);
    const services::FileDialogRequest& r = FileDialogs.Requests[0];
    EXPECT_EQ(r.Kind, services::FileDialogKind::SaveBitmap);
    ASSERT_EQ(r.Filters.size(), 1u);
    EXPECT_EQ(r.Filters[0].Label, "Bitmaps (*.bmp)");
    EXPECT_EQ(r.Filters[0].Mask, "*.bmp");
    EXPECT_EQ(r.DefaultExtension, ".bmp");
    ExpectPartPicture(Dir.File("part.bmp"));
    EXPECT_FALSE(platform::FileExists(Dir.File("part")));
    ExpectRestored();
    // The shape stays selected: the picture does not change the drawing.
    EXPECT_EQ(Model.Geom(Shape).Selected, 1);
    EXPECT_TRUE(Boxes.Texts().empty());
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(DesignBitmapTest, TheMainWindowSavesToTheToolPictureNameWithoutADialog) {
    DrawPart();
    Saver.ToolPictureFileName = Dir.File("endmill1.bmp");
    EXPECT_TRUE(Saver.SaveBitmapClick(BitmapSender::MainWindow));
    EXPECT_TRUE(FileDialogs.Requests.empty());
    ExpectPartPicture(Dir.File("endmill1.bmp"));
    ExpectRestored();
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(DesignBitmapTest, ACancelledDialogOrAFailedWriteSavesNothingAndRestoresTheDrawing) {
    DrawPart();
    EXPECT_FALSE(Saver.SaveBitmapClick(BitmapSender::DesignWindow));
    EXPECT_EQ(FileDialogs.Requests.size(), 1u);
    EXPECT_TRUE(Messages.Texts.empty());
    ExpectRestored();

    // A folder that does not exist: the path is reported.
    const std::string missing = Dir.File("no such folder/tool.bmp");
    Saver.ToolPictureFileName = missing;
    EXPECT_FALSE(Saver.SaveBitmapClick(BitmapSender::MainWindow));
    EXPECT_FALSE(platform::FileExists(missing));
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"The file cannot be read or written:  " + missing});
    ExpectRestored();
}

TEST_F(DesignBitmapTest, WithoutABilletSquareOnlyTheMessageIsShown) {
    const std::vector<int> sides = Rectangle(2, 2, 6, 5);
    Model.Geom(sides.front()).Selected = 1;
    Saver.ToolPictureFileName = Dir.File("tool.bmp");
    for (const BitmapSender sender : {BitmapSender::DesignWindow, BitmapSender::MainWindow}) {
        Messages.Texts.clear();
        EXPECT_FALSE(Saver.SaveBitmapClick(sender));
        EXPECT_EQ(Messages.Texts, std::vector<std::string>{"The drawing has no billet square"});
    }
    EXPECT_TRUE(FileDialogs.Requests.empty());
    EXPECT_EQ(Repaints, 0);
    EXPECT_FALSE(platform::FileExists(Dir.File("tool.bmp")));
    EXPECT_FLOAT_EQ(Scale, 3.5f);
}

}  // namespace
}  // namespace trunovo::design
