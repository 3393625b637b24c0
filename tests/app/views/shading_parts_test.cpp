// The shading in the program: the machine type's billet picture becomes
// the material, painted to the billet's sizes and shown in the main
// window's material sample; the lathe spindle shades the turned surfaces.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>

#include "app/ui/main_window.h"
#include "app/ui/views/shading_parts.h"
#include "shared/machine/machine_type_test_fixture.h"

namespace trunovo::app {

using services::AppState;
namespace {

// The base fixture supplies Context, Dir, Machine and the other machine-type state the tests
// change. Member order matters: Window is built from App, and Parts from Context, Tools, Graphics
// and Window, so Parts has to stay last.
struct ShadingPartsTest : shared::MachineTypeFixture, ::testing::Test {
    AppState App;
    MainWindow Window{App};
    shared::ToolingState Tools;
    motion::GraphicsState Graphics;
    ShadingParts Parts{Context, Tools, Graphics, Window};

    // Copies one material's picture and its colour file from the program's data into the test's
    // folder, and returns the picture's path in the backslash form the tests store as
    // BilletImageFile.
    std::string ShippedMaterial(const std::string& kind, const std::string& name) {
        const std::string folder = "Material/" + kind + "/";
        Dir.WriteBytes(folder + name + ".bmp", "");
        for (const char* ext : {".bmp", ".txt"}) {
            const QString to = QString::fromStdString(Dir.File(folder + name + ext));
            // QFile::copy fails when the target exists, so the empty .bmp written above has to go
            // first. For the .txt there is nothing to remove, and the result is ignored.
            QFile::remove(to);
            EXPECT_TRUE(QFile::copy(QString::fromStdString(std::string(TRUNOVO_DATA) + "/" + folder + name + ext), to));
        }
        return InstallFolder + "\\Material\\" + kind + "\\" + name + ".bmp";
    }
};

TEST_F(ShadingPartsTest, TheBilletsMaterialIsPaintedToItsSizesAndShownInTheSample) {
    EXPECT_EQ(Parts.MaterialSample()->objectName(), "Material");
    EXPECT_EQ(Parts.MaterialSample()->parentWidget(), Window.SimulationArea());
    Machine.Settings.BilletImageFile = ShippedMaterial("Milling", "Aluminium");
    // Before the billet is laid out the panels keep their sizes.
    Parts.RefreshBilletShading();
    EXPECT_EQ(Parts.Store().PlanImage().size(), QSize(100, 100));
    EXPECT_FALSE(Parts.MaterialSample()->pixmap().isNull());
    // The colour file's plan colour, "$008C7E78".
    EXPECT_EQ(Parts.Store().Gradient2Panel.Colour, 0x8C7E78);

    // With these values Gradient1 comes out 12 by 60: twice the tool radius of 6 across, and the
    // holder length of 30 at scale 2 down.
    Graphics.PlanBilletWidth = 120;
    Graphics.PlanBilletHeight = 80;
    Graphics.SideBilletHeight = 16;
    Graphics.GraphicsScale = 2;
    Tools.Current.ToolRadiusPixels = 6;
    Tools.Current.HolderLength = 30;
    Parts.RefreshBilletShading();
    EXPECT_EQ(Parts.Store().PlanImage().size(), QSize(120, 80));
    EXPECT_EQ(Parts.Store().Gradient1().size(), QSize(12, 60));
    EXPECT_EQ(Parts.Store().Gradient3().size(), QSize(120, 16));
    EXPECT_EQ(Parts.Store().HeidenFill().width(), 17);
    EXPECT_TRUE(Shown.Texts.empty());
}

TEST_F(ShadingPartsTest, TheLathesSpindleShadesTheTurnedSurfaces) {
    Config.TurningMode = 1;
    Control.Checked = shared::ControlType::FanucTurn1;
    Machine.Settings.BilletImageFile = ShippedMaterial("Turning", "Brass");
    Tools.Main.BilletRect = {0, 0, 90, 40};
    Parts.RefreshBilletShading();
    EXPECT_EQ(Parts.Store().Gradient2().size(), QSize(22, 42));
    // QImage shares its pixels until one side writes, so this copy keeps the resting shade while
    // the store is painted again.
    const QImage resting = Parts.Store().Gradient2();
    Parts.PaintChuckGradients(true);
    EXPECT_TRUE(Parts.Store().SpinShade);
    EXPECT_NE(Parts.Store().Gradient2(), resting);
    // The comparison is by pixel content, so stopping the spindle has to repaint the resting shade
    // exactly.
    Parts.PaintChuckGradients(false);
    EXPECT_EQ(Parts.Store().Gradient2(), resting);
}

}  // namespace
}  // namespace trunovo::app
