// The material colour file and the material picture: where they are found,
// how they load, what saving writes, and what bad files do.
#include "motion/shading/shading_fixture.h"

#include <QDir>

#include "motion/shading/shading_painters.h"
#include "platform/paths.h"

namespace trunovo::motion {
namespace {

TEST(MaterialPaths, CompanionsAreCutAtTheLastDotOfTheFileName) {
    const struct {
        const char* picture;
        const char* colours;
        const char* plan;
    } cases[] = {
        {"C:\\Trunovo\\Material\\Milling\\Oak.bmp", "C:\\Trunovo\\Material\\Milling\\Oak.txt",
         "C:\\Trunovo\\Material\\Milling\\Oak_Plan.bmp"},
        // A "." in a folder name never cuts the path.
        {"C:\\Stock.2024\\Oak.bmp", "C:\\Stock.2024\\Oak.txt", "C:\\Stock.2024\\Oak_Plan.bmp"},
        {"/home/a.b/Material/Oak.bmp", "/home/a.b/Material/Oak.txt", "/home/a.b/Material/Oak_Plan.bmp"},
        {"/m/Oak.light.BMP", "/m/Oak.light.txt", "/m/Oak.light_Plan.bmp"},
        {"/stock.2024/Oak", "/stock.2024/Oak.txt", "/stock.2024/Oak_Plan.bmp"},
        {"Oak.bmp", "Oak.txt", "Oak_Plan.bmp"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MaterialColourFile(c.picture), c.colours) << c.picture;
        EXPECT_EQ(PlanTextureFile(c.picture), c.plan) << c.picture;
    }
    EXPECT_EQ(SideTextureFile("C:\\Stock.2024\\Oak.bmp"), "C:\\Stock.2024\\Oak_Side.bmp");
}

TEST(MaterialPaths, ColourFileIntegersAreDecimalOrDollarHex) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"$00757575", 7697781}, {"7697781", 7697781}, {" 12 ", 12},   {"-5", -5},   {"+7", 7},
        {"$1dacf1", 1944817},   {"$FFFFFFFF", -1},    {"0", 0},       {"", std::nullopt},
        {"  ", std::nullopt},   {"abc", std::nullopt}, {"$", std::nullopt}, {"$123456789", std::nullopt},
        {"12abc", std::nullopt}, {"$12G", std::nullopt}, {"1.5", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ColourFileInteger(c.text), c.value) << "'" << c.text << "'";
}

using MaterialFileTest = ShadingFixture;

TEST_F(MaterialFileTest, AThreeLineFileLoadsWithoutOffsetsAndIsWrittenBackWithTenLines) {
    const std::string picture = WriteMaterial("Oak", QColor(150, 100, 60), {"$000000FF", "8421504", "$00808080"});
    ScrollPlanImageResize(Shading);
    EXPECT_EQ(Store.Gradient1Panel.Colour, 255);
    EXPECT_EQ(Store.Gradient2Panel.Colour, 0x808080);
    EXPECT_EQ(Store.Gradient3Panel.Colour, 0x808080);
    EXPECT_EQ(Store.SideRampOffset, 0);
    EXPECT_EQ(Store.PlanRampOffset, 0);
    EXPECT_EQ(Store.Gradient2Panel.Caption, "0");
    EXPECT_EQ(Store.Gradient3Panel.Caption, "0");
    EXPECT_EQ(Store.Memo1.size(), 10u);
    EXPECT_EQ(Store.PlanImage().pixel(30, 30), qRgb(150, 100, 60));
    EXPECT_EQ(Store.Material.size(), QSize(Store.MaterialWidth, Store.MaterialHeight));
    EXPECT_EQ(Store.Material.pixel(5, 5), qRgb(150, 100, 60));

    // On a mill the captions "0" give the linear plan ramp and the band
    // side ramp.
    Gradient2PanelResize(Shading);
    Gradient3PanelResize(Shading);
    QImage plan(100, 100, QImage::Format_RGB32);
    PaintLinearRamp(plan, 0x808080, false, false, 0);
    EXPECT_EQ(Store.Gradient2(), plan);
    QImage side(100, 20, QImage::Format_RGB32);
    PaintBandRamp(side, 0x808080, false, false, 0);
    for (const int x : {1, 25, 50, 98}) EXPECT_EQ(Store.Gradient3().pixel(x, 7), side.pixel(x, 7)) << x;

    // A colour picked for the plan, then saved.
    SetMaterialColour(Store, 1, 12345);
    Store.PlanRampOffset = -20;
    Store.Gradient3Panel.Caption = "TRUE";
    ASSERT_TRUE(SaveMaterialColours(Shading));
    EXPECT_EQ(Dir.ReadBytes("Oak.txt"), "$000000FF\r\n12345\r\n$00808080\r\n0\r\n-20\r\n0\r\nTRUE\r\n0\r\n0\r\n0\r\n");

    // Read back into a store that starts afresh.
    ShadingStore again;
    ShadingContext context{again, Config, Control, RoundPunch, Random, Messages, Shown};
    again.MaterialPicturePath = picture;
    ScrollPlanImageResize(context);
    EXPECT_EQ(again.Gradient2Panel.Colour, 12345);
    EXPECT_EQ(again.PlanRampOffset, -20);
    EXPECT_EQ(again.Gradient3Panel.Caption, "TRUE");
    EXPECT_TRUE(Shown.Texts.empty());
}

TEST_F(MaterialFileTest, SavingWritesOnlyBesideAnExistingPictureAndOnlyTheLinesItHas) {
    Store.MaterialPicturePath = Dir.File("Gone.bmp");
    EXPECT_FALSE(SaveMaterialColours(Shading));
    EXPECT_FALSE(platform::FileExists(Dir.File("Gone.txt")));

    // A material without a colour file: Memo1 still holds the three start
    // lines, and only those are written.
    Store.MaterialPicturePath = WritePicture("Plain.bmp", 4, 4, Qt::gray);
    Store.SideRampOffset = 15;
    ASSERT_TRUE(SaveMaterialColours(Shading));
    EXPECT_EQ(Dir.ReadBytes("Plain.txt"), "$00757575\r\n$00757575\r\n$00757575\r\n");
}

TEST_F(MaterialFileTest, AFolderNameHoldingADotFindsTheColourFileBesideThePicture) {
    WritePicture("Stock.2024/Oak.bmp", 8, 8, QColor(1, 2, 3));
    WriteLines("Stock.2024/oak.TXT", {"1", "2", "3", "4", "5", "TRUE", "FALSE"});
    // Spelled as the settings spell it: "\" and another case.
    Store.MaterialPicturePath = Dir.Path() + "\\stock.2024\\OAK.bmp";
    ScrollPlanImageResize(Shading);
    EXPECT_EQ(Store.Gradient3Panel.Colour, 3);
    EXPECT_EQ(Store.SideRampOffset, 4);
    EXPECT_EQ(Store.PlanRampOffset, 5);
    EXPECT_EQ(Store.Gradient2Panel.Caption, "TRUE");
    EXPECT_EQ(Store.PlanImage().pixel(1, 1), qRgb(1, 2, 3));
    // Saving writes the file that was found, and nothing above the folder.
    ASSERT_TRUE(SaveMaterialColours(Shading));
    EXPECT_EQ(QDir(QString::fromStdString(Dir.File("Stock.2024"))).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(QDir(QString::fromStdString(Dir.Path())).entryList(QDir::Files).size(), 0);
}

TEST_F(MaterialFileTest, ALineThatIsNoIntegerChangesNothingButThePicture) {
    const struct {
        std::vector<std::string> lines;
        const char* where;
    } cases[] = {
        {{"abc", "1", "2"}, "line 1"},
        {{"1", "$xyz", "2"}, "line 2"},
        {{"1", "2"}, "line 3"},  // a line that is not there reads as empty text
        {{"1", "2", "3", ""}, "line 4"},
        {{"1", "2", "3", "0", "1.5"}, "line 5"},
        {{}, "line 1"},
    };
    for (const auto& c : cases) {
        ShadingStore fresh;
        Store = fresh;
        Shown.Texts.clear();
        Store.Gradient1Panel.Colour = 77;
        Store.SideRampOffset = 9;
        Store.Gradient2Panel.Caption = "TRUE";
        const std::vector<std::string> before = Store.Memo1;
        WriteMaterial("Bad", QColor(40, 50, 60), c.lines);
        ScrollPlanImageResize(Shading);
        ASSERT_EQ(Shown.Texts.size(), 1u) << c.where;
        EXPECT_NE(Shown.Texts[0].find("Bad.txt"), std::string::npos) << Shown.Texts[0];
        EXPECT_NE(Shown.Texts[0].find(c.where), std::string::npos) << Shown.Texts[0];
        EXPECT_EQ(Store.Gradient1Panel.Colour, 77);
        EXPECT_EQ(Store.Gradient2Panel.Colour, platform::kWindow);
        EXPECT_EQ(Store.SideRampOffset, 9);
        EXPECT_EQ(Store.Gradient2Panel.Caption, "TRUE");
        EXPECT_EQ(Store.Memo1, before);
        EXPECT_EQ(Store.PlanImage().pixel(10, 10), qRgb(40, 50, 60)) << c.where;
    }
}

TEST_F(MaterialFileTest, MissingAndUnreadablePictures) {
    WriteMaterial("Teak", QColor(90, 60, 30), {"1", "2", "3"});
    ScrollPlanImageResize(Shading);
    const QImage sample = Store.Material;

    // A missing picture: a blank plan picture, the colours and the sample
    // kept, its colour file not read.
    WriteLines("Ash.txt", {"7", "8", "9"});
    Store.MaterialPicturePath = Dir.File("Ash.bmp");
    Store.ScrollPlanImage.Width = 30;
    ScrollPlanImageResize(Shading);
    EXPECT_EQ(Store.PlanImage().size(), QSize(30, 100));
    EXPECT_EQ(Store.PlanImage().pixel(15, 50), qRgb(255, 255, 255));
    EXPECT_EQ(Store.Gradient1Panel.Colour, 1);
    EXPECT_EQ(Store.Material, sample);

    // A picture without a colour file keeps the colours too.
    Store.MaterialPicturePath = WritePicture("Elm.bmp", 4, 4, QColor(0, 90, 0));
    ScrollPlanImageResize(Shading);
    EXPECT_EQ(Store.Gradient1Panel.Colour, 1);
    EXPECT_EQ(Store.PlanImage().pixel(15, 50), qRgb(0, 90, 0));

    // A picture that cannot be read: reported once with its path; its
    // colour file still counts.
    Dir.WriteBytes("Yew.bmp", "BM\x01\x02 broken");
    WriteLines("Yew.txt", {"4", "5", "6"});
    Store.MaterialPicturePath = Dir.File("Yew.bmp");
    ScrollPlanImageResize(Shading);
    ScrollPlanImageResize(Shading);
    ASSERT_EQ(Shown.Texts.size(), 1u);
    EXPECT_NE(Shown.Texts[0].find(Dir.File("Yew.bmp")), std::string::npos);
    EXPECT_EQ(Store.PlanImage().pixel(15, 50), qRgb(255, 255, 255));
    EXPECT_EQ(Store.Gradient1Panel.Colour, 4);

    // A plan panel without pixels loads and paints nothing.
    Store.ScrollPlanImage.Width = 0;
    Store.MaterialPicturePath = Dir.File("Elm.bmp");
    ScrollPlanImageResize(Shading);
    EXPECT_TRUE(Store.PlanImage().isNull());
}

}  // namespace
}  // namespace trunovo::motion
