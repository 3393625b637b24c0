// The design window's exchange files in the whole program: a DXF file read
// through "&Import DXF File" and the lettering tool writing "CNC" with the
// font the installation ships.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <set>

#include "app/editor/scripted_file_dialogs.h"
#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "design/ui/design_form.h"
#include "design/ui/drawing_image.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {

using services::FileDialogChoice;
namespace {

struct DesignExchangeProgram : ::testing::Test {
    DesignExchangeProgram() {
        EXPECT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, Dir.Path()));
        // The lettering's fonts, which the start-up lists.
        EXPECT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, "FontShp", Dir.Path()));
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        EXPECT_TRUE(Program->Start());
        Boxes.Clear();
        Program->Window().MenuItem(QStringLiteral("DesignOptions"))->trigger();
    }
    design::DesignForm& Form() { return Program->DesignWindow().Form(); }
    QPoint Pixel(shared::Point2 p) {
        const platform::CanvasPoint c =
            Program->DesignWindow().Setup().Redraw().DrawingToScreen(p, Form().Image()->Picture());
        return {c.X, c.Y};
    }
    void Click(shared::Point2 p) {
        QTest::mouseMove(Form().Image(), Pixel(p));
        QTest::mouseClick(Form().Image(), Qt::LeftButton, {}, Pixel(p));
    }
    // The colour at the point or at one of the 8 pixels round it: a curve
    // is traced pixel by pixel and may pass beside the exact point.
    bool ColourNear(float x, float y, int colour) {
        const QImage& image = Form().Image()->Picture();
        const design::ViewTransform& v = Program->Design().View;
        const int px = v.WorldToScreenX(x), py = image.height() - v.WorldToScreenY(y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (platform::FromQColor(image.pixelColor(px + dx, py + dy)) == colour) return true;
        return false;
    }
    int PixelOf(float x, float y) {
        const QImage& image = Form().Image()->Picture();
        const design::ViewTransform& v = Program->Design().View;
        return platform::FromQColor(image.pixelColor(v.WorldToScreenX(x), image.height() - v.WorldToScreenY(y)));
    }

    testing::TempFolder Dir;
    platform::ScriptedResponder Boxes;
    std::unique_ptr<TrunovoProgram> Program;
};

TEST_F(DesignExchangeProgram, ImportingADxfFileAddsItsEntitiesAndFitsTheViewToThem) {
    design::DesignModel& model = Program->Design();
    const int before = model.EntityCount();
    ScriptedFileDialogs dialogs;
    dialogs.Answers.push_back(
        FileDialogChoice{std::string(TRUNOVO_TEST_DATA) + "/design/cases/dxf/drawing_r12.dxf", 1});
    Program->DrawingDialogs().UseInstead(&dialogs);
    Form().MenuItem(QStringLiteral("ImportDXFFile"))->trigger();
    Program->DrawingDialogs().UseInstead(nullptr);
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    // The dialog opens in the students' DXF folder of the units and kind.
    EXPECT_EQ(dialogs.Requests[0].InitialFolder,
              platform::RealPath(Program->Config().CncDir + "\\Dxf\\Metric\\Milling"));
    ASSERT_EQ(model.EntityCount(), before + 8);
    // Centred on the drawing: from (-50, -50) to (250, 150) the datums
    // and the extents aside, the part spans 40 × 70 units, (0, -20) to
    // (40, 50), and fills 70 % of the tighter axis.
    const QImage& image = Form().Image()->Picture();
    EXPECT_FLOAT_EQ(model.View.ViewZoom, 0.7f * std::min(image.width() / 40.0f, image.height() / 70.0f));
    EXPECT_EQ(PixelOf(20, 0), platform::kBlue);   // the lower line
    EXPECT_TRUE(ColourNear(34.142f, 44.142f, platform::kRed));  // the arc at 45 degrees
    EXPECT_EQ(Form().HelpContext(), 10005);
    // The fixture also holds a block reference, a text and a closed
    // polyline: one report names what was not read.
    EXPECT_EQ(Boxes.Texts(), (std::vector<std::string>{
                                 "Not imported from the DXF file (kind and count): INSERT 1, TEXT 1, closing segment of "
                                 "a closed POLYLINE (left open) 1."}));
}

TEST_F(DesignExchangeProgram, TheFontToolLettersWithTheShippedFontOnALayerNamedByTheText) {
    design::DesignModel& model = Program->Design();
    const int before = model.EntityCount();
    EXPECT_EQ(model.Edits.Fontedit, "CNC");
    QTest::mouseClick(Form().Control<QPushButton>("FontButton"), Qt::LeftButton);
    Click({0, 0});
    Click({60, 20});
    ASSERT_GT(model.EntityCount(), before + 10);
    std::set<std::string> layers;
    float minX = 1e9f, maxX = -1e9f;
    for (int n = before + 1; n <= model.EntityCount(); ++n) {
        const design::TGeom& g = model.Geom(n);
        layers.insert(g.Layer);
        EXPECT_EQ(g.GeomType, design::geom_type::LinearTraverse);
        for (float x : {g.StartX, g.EndX}) minX = std::min(minX, x), maxX = std::max(maxX, x);
    }
    EXPECT_EQ(layers, std::set<std::string>{"CNC"});
    // Three cells of (60 − 2 × 5) / 3 across the box: the letters reach
    // from its left edge to its right.
    EXPECT_NEAR(minX, 0, 1e-3);
    EXPECT_NEAR(maxX, 60, 1e-3);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

}  // namespace
}  // namespace trunovo::app
