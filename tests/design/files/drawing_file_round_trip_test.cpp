// Writing a drawing and reading it back: every stored field survives, in
// turning and in milling files, at the edges of its width.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "design/files/drawing_files_fixture.h"
#include "interpreter/state/golden_file.h"

namespace trunovo::design {
namespace {

// Fill gives an entity random values, and ExpectStoredFieldsKept compares it with the one read
// back. A field newly kept by the file belongs in both, or its loss goes unnoticed.
class DrawingRoundTrip : public DrawingFilesFixture {
protected:
    // The fixed seed repeats the same values on each run with the same standard library. Another
    // library may draw others, because the standard does not fix how uniform_int_distribution
    // works.
    std::mt19937 Random{8413};

    // Both ends can be drawn. Each call moves the generator on, so a new call in Fill changes the
    // values of the fields after it.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Random); }
    // Values with three decimals, which the file's fixed notation keeps.
    float Real() { return static_cast<float>(Pick(-999999, 999999)) / 1000.0f; }
    // A quarter of the words are 65535 and a quarter 0, since the ends of the range would hardly
    // turn up by chance. The rest come from the full range.
    std::uint16_t Word() {
        const int edge = Pick(0, 3);
        return static_cast<std::uint16_t>(edge == 0 ? 65535 : edge == 1 ? 0 : Pick(0, 65535));
    }
    // The smallest and the largest 32-bit number get a quarter of the draws each; the other half
    // lies within 100000 of zero.
    std::int32_t Whole() {
        const int edge = Pick(0, 3);
        return edge == 0 ? std::numeric_limits<std::int32_t>::min()
               : edge == 1 ? std::numeric_limits<std::int32_t>::max()
                           : Pick(-100000, 100000);
    }
    std::uint8_t Flag() { return static_cast<std::uint8_t>(Pick(0, 1)); }
    // Printable Latin-1 of a length at, below or above the width.
    std::string Text(std::size_t width) {
        // A third of the texts fill the field exactly, a third are seven characters too long and a
        // third have 0 to 5 characters, so empty texts occur too.
        const int kind = Pick(0, 2);
        const std::size_t length = kind == 0 ? width : kind == 1 ? width + 7 : static_cast<std::size_t>(Pick(0, 5));
        std::string text;
        for (std::size_t i = 0; i < length; ++i) {
            int c = Pick(32, 254);
            // 127 to 159 are control characters in Latin-1 and become 'a'. Spaces are left in,
            // also at the start or end of a text, and have to come back.
            if (c >= 127 && c < 160) c = 'a';
            text.push_back(static_cast<char>(c));
        }
        return text;
    }

    // The turning values are filled for milling files too, and so are the fields the file does not
    // keep. Otherwise a 0 after reading would prove nothing.
    void Fill(TGeom& g, int type) {
        g.GeomType = static_cast<std::uint16_t>(type);
        // The reals are listed by address so that one loop fills them. A field missing here would
        // be 0 on both sides and pass the comparison without being tested.
        for (float* f : {&g.StartX, &g.StartY, &g.EndX, &g.EndY, &g.MidX, &g.MidY, &g.Radius, &g.StartAngle,
                         &g.EndAngle, &g.CentreX, &g.CentreY, &g.FeedXY, &g.FeedZ, &g.XFinishCut, &g.YFinishCut,
                         &g.ZFinishCut, &g.InitialDepth, &g.Pitch, &g.PeckingDepth, &g.StepOver, &g.SurfaceSpeed,
                         &g.MaxSpindle, &g.ThreadFinishPass, &g.ThreadChamfer, &g.ThreadAngle,
                         &g.ThreadMinCutDepth, &g.ThreadFinishAllowance, &g.ThreadDepth, &g.ThreadFirstPassDepth,
                         &g.PercentageCut, &g.DepthOfCutZ, &g.DepthOfCutX, &g.DepthOfCutY, &g.StartDepth,
                         &g.EndDepth, &g.CutDepth, &g.Retract})
            *f = Real();
        for (float& f : g.SpareValues) f = Real();
        g.Colour = Whole();
        g.Group = Whole();
        g.SourceEntity = Whole();
        g.RoleTag = Whole();
        for (std::uint8_t* f : {&g.Selected, &g.Hidden, &g.Drawn, &g.Erased, &g.Fixed, &g.Reverse}) *f = Flag();
        g.Plane = Word();
        g.OffsetSide = Word();
        g.AutoMark = Word();
        g.ProfileFlag = Word();
        g.Layer = Text(kLayerWidth);
        for (auto& t : g.AxisLetters) t = Text(kLetterWidth);
        for (auto& t : g.CentreLetters) t = Text(kLetterWidth);
        g.ToolNumber = Text(kToolNumberWidth);
        g.SpindleText = Text(kSpindleTextWidth);
        g.TypeName = Text(kTypeNameWidth);
        // A picture item's file must exist, or the reader looks for it in
        // the installation; the others keep any text.
        g.BitmapFile = IsBitmapItem(type) ? Dir.File("pictures/Part.bmp") : Text(kBitmapFileWidth);
        // Not kept by the file.
        g.ProgramLine = 9;
        g.ChainNumber = 7;
        g.PositionCode = 7;
        g.BlockText = "G01 X1";
    }

    // Every field the file keeps is equal; the turning values only in
    // turning files, 0 otherwise; the fields it does not keep are cleared.
    static void ExpectStoredFieldsKept(const TGeom& w, const TGeom& r, bool turning) {
        // The same function lists both entities, so the order of the fields matters only for
        // finding a difference by its index. ThreadFinishPass stands here and not among the
        // turning values because milling files keep it as well.
        const auto reals = [](const TGeom& g) {
            return std::vector<float>{g.StartX, g.StartY, g.EndX, g.EndY, g.MidX, g.MidY, g.Radius, g.StartAngle,
                                      g.EndAngle, g.CentreX, g.CentreY, g.FeedXY, g.FeedZ, g.XFinishCut,
                                      g.YFinishCut, g.ZFinishCut, g.InitialDepth, g.Pitch, g.PeckingDepth,
                                      g.StepOver, g.ThreadFinishPass, g.PercentageCut, g.DepthOfCutZ,
                                      g.DepthOfCutX, g.DepthOfCutY, g.StartDepth, g.EndDepth, g.CutDepth,
                                      g.Retract, g.SpareValues[0], g.SpareValues[1], g.SpareValues[2]};
        };
        const auto turningReals = [](const TGeom& g) {
            return std::vector<float>{g.MaxSpindle,  g.SurfaceSpeed,      g.ThreadChamfer,         g.ThreadAngle,
                                      g.ThreadMinCutDepth, g.ThreadFinishAllowance, g.ThreadDepth,
                                      g.ThreadFirstPassDepth};
        };
        // The reals are compared exactly. Real gives them at most six significant digits, such as
        // -999.999, and a float brings that many back unchanged.
        EXPECT_EQ(reals(r), reals(w));
        // The eight zeros match the eight fields of turningReals. A field added there needs
        // another zero here, or the milling comparison fails on length.
        EXPECT_EQ(turningReals(r), turning ? turningReals(w) : std::vector<float>(8, 0.0f));
        EXPECT_EQ(r.GeomType, w.GeomType);
        EXPECT_EQ(r.Plane, w.Plane);
        EXPECT_EQ(r.OffsetSide, w.OffsetSide);
        EXPECT_EQ(r.AutoMark, w.AutoMark);
        EXPECT_EQ(r.ProfileFlag, w.ProfileFlag);
        EXPECT_EQ(r.Colour, w.Colour);
        EXPECT_EQ(r.Group, w.Group);
        EXPECT_EQ(r.SourceEntity, w.SourceEntity);
        EXPECT_EQ(r.RoleTag, w.RoleTag);
        EXPECT_EQ(r.Selected, w.Selected);
        EXPECT_EQ(r.Hidden, w.Hidden);
        EXPECT_EQ(r.Drawn, w.Drawn);
        EXPECT_EQ(r.Erased, w.Erased);
        EXPECT_EQ(r.Fixed, w.Fixed);
        EXPECT_EQ(r.Reverse, w.Reverse);
        EXPECT_EQ(r.Layer, w.Layer);
        EXPECT_EQ(r.AxisLetters, w.AxisLetters);
        EXPECT_EQ(r.CentreLetters, w.CentreLetters);
        EXPECT_EQ(r.ToolNumber, w.ToolNumber);
        EXPECT_EQ(r.SpindleText, w.SpindleText);
        EXPECT_EQ(r.TypeName, w.TypeName);
        EXPECT_EQ(r.BitmapFile, w.BitmapFile);
        EXPECT_EQ(r.ProgramLine, 0);
        EXPECT_EQ(r.ChainNumber, 0);
        EXPECT_EQ(r.PositionCode, 0);
        EXPECT_TRUE(r.BlockText.empty());
    }
};

TEST_F(DrawingRoundTrip, EveryStoredFieldOfEveryTypeSurvivesInTurningAndMilling) {
    Dir.WriteBytes("pictures/Part.bmp", "BM");
    for (const bool turning : {true, false}) {
        SCOPED_TRACE(turning ? "turning" : "milling");
        Config.TurningMode = turning ? 1 : 0;
        Model.Entities.Clear();
        Model.Paths.Clear();
        std::vector<TGeom> written;
        // Four rounds give each type four records with different values, so one lucky draw does
        // not hide a fault in a type.
        for (int round = 0; round < 4; ++round) {
            for (int type = 0; type <= geom_type::Last; ++type) {
                const int n = Model.Entities.AddGeom();
                Fill(Model.Geom(n), type);
                // The copy is taken after Fill, when the fields have already cut the overlong
                // texts, so it holds what the file can be expected to return.
                written.push_back(Model.Geom(n));
            }
        }
        // FindOrAddToolpath takes the name of the new toolpath from this edit field, so the field
        // has to be set before the call.
        Model.Paths.ToolPathedit = "Outline";
        FindOrAddToolpath(Model.Paths);
        Model.Paths.Toolpaths[0].Items.Add(3);
        Model.Paths.Toolpaths[0].UseSubroutine = 1;
        const std::string path = Dir.File(turning ? "turned.drf" : "milled.drf");
        ASSERT_TRUE(Files.WriteDrawingFile(path, true));

        // The model is emptied between writing and reading, so that nothing compared below can be
        // left over from the drawing that was written.
        Model.Entities.Clear();
        Model.Paths.Clear();
        ASSERT_TRUE(Files.ReadDrawingFile(path, 0, true));
        ASSERT_EQ(Model.EntityCount(), static_cast<int>(written.size()));
        for (int n = 1; n <= Model.EntityCount(); ++n) {
            SCOPED_TRACE(n);
            // Entities are numbered from 1 and the vector from 0, hence n - 1. The count asserted
            // above keeps both in range.
            ExpectStoredFieldsKept(written[static_cast<std::size_t>(n - 1)], Model.Geom(n), turning);
        }
        ASSERT_EQ(Model.Paths.LastToolpath(), 0);
        EXPECT_EQ(Model.Paths.Toolpaths[0].Name, "Outline");
        EXPECT_EQ(Model.Paths.Toolpaths[0].Items.Lines, std::vector<std::string>{"3"});
        EXPECT_EQ(Model.Paths.Toolpaths[0].UseSubroutine, 1);
        EXPECT_TRUE(Messages.Texts.empty());
    }
}

// A fillet of radius 10 between (0,10) and (10,0) about (10,10) runs from
// pi to 3 pi / 2: with three decimals its angles came back as 180.023 and
// 269.978 degrees, 0.004 mm off its lines (0.05 mm at radius 100). Its
// geometry now comes back to the last bit; a file written with three
// decimals still reads as it always did.
TEST_F(DrawingRoundTrip, AFilletsGeometryComesBackUnchanged) {
    const float pi = 3.14159265358979f;
    // 1/3 has no finite decimal form, so this radius is the hardest for a text file to give back
    // to the last bit.
    for (const float r : {10.0f, 100.0f, 1.0f / 3.0f}) {
        SCOPED_TRACE(r);
        Model.Entities.Clear();
        const int n = Model.Entities.AddGeom();
        TGeom& g = Model.Geom(n);
        g.GeomType = geom_type::AnticlockwiseArc;
        g.CentreX = r;
        g.CentreY = r;
        g.Radius = r;
        g.StartX = 0;
        g.StartY = r;
        g.EndX = r;
        g.EndY = 0;
        g.StartAngle = pi;
        g.EndAngle = 1.5f * pi;
        // The middle of the arc lies at 225 degrees, where cosine and sine are both -0.7071: for
        // radius 10 both coordinates are 10 - 7.071 = 2.929.
        g.MidX = r - r * 0.70710678f;
        g.MidY = g.MidX;
        // This has to be a copy, because g refers to an entity that Clear removes before the
        // comparison.
        const TGeom before = g;
        const std::string path = Dir.File("fillet.drf");
        ASSERT_TRUE(Files.WriteDrawingFile(path, true));
        Model.Entities.Clear();
        ASSERT_TRUE(Files.ReadDrawingFile(path, 0, false));
        ASSERT_EQ(Model.EntityCount(), 1);
        const TGeom& after = Model.Geom(1);
        // The fields are pointers to members of one type, so a single loop compares them all.
        // Equality is exact, without the tolerance used below.
        for (const auto field : {&TGeom::StartX, &TGeom::StartY, &TGeom::EndX, &TGeom::EndY, &TGeom::Radius,
                                 &TGeom::StartAngle, &TGeom::EndAngle, &TGeom::CentreX, &TGeom::CentreY,
                                 &TGeom::MidX, &TGeom::MidY})
            EXPECT_EQ(after.*field, before.*field);
        // The arc's ends, from its centre and angles, still meet its lines.
        EXPECT_NEAR(after.CentreX + r * std::cos(double(after.StartAngle)), 0.0, 1e-6 * std::max(1.0f, r));
        // The sine at 3 pi / 2 is -1, so the centre's Y less the radius must be 0. The tolerance
        // grows with the radius, from 1e-6 up to radius 1 to 1e-4 at radius 100.
        EXPECT_NEAR(after.CentreY + r * std::sin(double(after.EndAngle)), 0.0, 1e-6 * std::max(1.0f, r));
    }
    // The angles are padded to eight characters and nothing follows ENDOFGEOM. The read below
    // passes false as its last argument and so does not need the settings.
    const std::string old = WriteFile("old.drf", {"BILLET", "NEWGEOM", " 16", "3", " 8", "   3.142", " 9",
                                                  "   4.712", "ENDOFGEOM"});
    Model.Entities.Clear();
    ASSERT_TRUE(Files.ReadDrawingFile(old, 0, false));
    EXPECT_EQ(Model.Geom(1).StartAngle, 3.142f);
    EXPECT_EQ(Model.Geom(1).EndAngle, 4.712f);
    EXPECT_TRUE(Messages.Texts.empty());
}

// One line in milling, every value of its record in its written form.
TEST_F(DrawingRoundTrip, TheFileOfOneLinePinsEveryLineOfTheFormat) {
    // The values are fixed and not random because the result is compared with a stored file.
    Model.ListOfLayers.Items = {"BILLET", "Outline"};
    const int n = Model.Entities.AddGeom();
    TGeom& g = Model.Geom(n);
    g.GeomType = geom_type::LinearTraverse;
    g.StartX = 1.5f;
    g.EndX = -12.25f;
    g.EndY = 1234.5f;
    g.Colour = 255;
    g.Layer = "Outline";
    g.Drawn = 1;
    g.Selected = 1;
    // -1 shows that this number is written with its sign, while the plane below uses the top of an
    // unsigned 16-bit field.
    g.RoleTag = -1;
    g.Plane = 65535;
    g.AxisLetters = {FixedText<kLetterWidth>("X"), FixedText<kLetterWidth>("Y"), FixedText<kLetterWidth>("Z")};
    g.CentreLetters = {FixedText<kLetterWidth>("I"), FixedText<kLetterWidth>("J"),
                       FixedText<kLetterWidth>("K")};
    g.ToolNumber = "3";
    g.FeedXY = 300;
    g.SpindleText = "2500";
    g.TypeName = "Linear Traverse";
    g.MaxSpindle = 4000;  // a turning value: not in a milling file
    Model.Settings.ProgramName = "1234";
    Model.Settings.CNCtype = "Fanuc 0M";
    Model.View.ViewOffsetX = 400;
    Model.View.ViewOffsetY = -300;
    Model.Paths.ToolPathedit = "Toolpath1";
    FindOrAddToolpath(Model.Paths);
    Model.Paths.Toolpaths[0].Items.Add(1);

    const std::string path = Dir.File("one line.drf");
    ASSERT_TRUE(Files.WriteDrawingFile(path, true));
    const auto bytes = platform::ReadTextBytes(path);
    // Dereferencing an empty optional is undefined, so the test must stop here if the file could
    // not be read.
    ASSERT_TRUE(bytes.has_value());
    // The round trip alone would pass if writer and reader changed together; the stored file
    // catches that. After an intended change of the format it has to be brought up to date.
    interpreter::testing::ExpectGoldenFile(std::string(TRUNOVO_TEST_DATA) + "/design/files/cases/one_line.drf",
                                           *bytes);
}

}  // namespace
}  // namespace trunovo::design
