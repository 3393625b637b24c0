// A sample drawing with every kind of mark the repaint makes, against its
// control image: a picture item and a billet frame, a profile of lines and
// arcs with a fast traverse and a lead, a circle, datums and a point,
// handles of the selection, centre dots, direction arrows of drawn,
// reversed and traced entities with side and role markers, and the grid.
// TRUNOVO_REGENERATE_GOLDEN rewrites the control image (support/control_image.h).
#include <gtest/gtest.h>

#include "design/view/redraw_fixture.h"
#include "platform/picture.h"
#include "support/control_image.h"
#include "support/temp_folder.h"

namespace trunovo::design {
namespace {

using platform::kBlack;
using platform::kBlue;
using platform::kGreen;
using platform::kRed;

struct SampleDrawingImage : RedrawFixture {};

TEST_F(SampleDrawingImage, LooksAsItsControlImage) {
    RedrawFixture& f = *this;
    f.Image = QImage(480, 320, QImage::Format_RGB32);
    f.Model.View.ViewZoom = 8;
    f.Model.View.ViewOffsetX = 80;
    f.Model.View.ViewOffsetY = 60;
    f.Redraw.Display().Gridon = true;
    f.Model.Settings.GridValue = "5";
    f.Model.Settings.SnapGroup = 1;
    f.Model.ListOfLayers.Items = {"BILLET", "PICTURES"};

    // A picture of four coloured quarters, drawn into its item's rectangle.
    testing::TempFolder folder;
    QImage quarters(16, 16, QImage::Format_RGB32);
    quarters.fill(QColor(255, 220, 120));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            quarters.setPixelColor(x, y, QColor(90, 160, 230));
            quarters.setPixelColor(x + 8, y + 8, QColor(120, 200, 120));
        }
    ASSERT_TRUE(platform::SavePictureBmp(quarters, folder.File("quarters.bmp")));
    const int picture = f.AddLine(geom_type::MiscItem, 32, 22, 44, 30, kBlack);
    f.Model.Geom(picture).Layer = "PICTURES";
    f.Model.Geom(picture).BitmapFile = folder.File("quarters.bmp");
    const int billet = f.AddLine(geom_type::BilletItem, -2, -2, 30, 24, kBlack);
    f.Model.Geom(billet).Layer = "BILLET";

    f.AddLine(geom_type::ActiveDatum, 0, 0, 0, 0, kBlack);
    f.AddLine(geom_type::Datum, 40, 0, 40, 0, kBlack);
    f.AddLine(geom_type::FastTraverse, -6, -5, 2, 3, kBlack);
    f.AddLine(geom_type::LeadInLeft, 2, 3, 4, 3, kGreen);
    const int bottom = f.AddLine(geom_type::LinearTraverse, 4, 3, 24, 3, kBlue);
    f.Model.Geom(bottom).OffsetSide = 1;
    const int side = f.AddLine(geom_type::LinearTraverse, 24, 3, 24, 13, kBlue);
    f.Model.Geom(side).StartAngle = 1.5707964f;
    f.Model.Geom(side).Selected = 1;
    f.Model.Geom(side).RoleTag = -12;
    const int arc = f.AddCurve(geom_type::AnticlockwiseArc, 18, 13, 6, 0, 3.1415927f, kBlue);
    f.Model.Geom(arc).Reverse = 1;
    const int top = f.AddLine(geom_type::LinearTraverse, 12, 13, 4, 13, kBlue);
    f.Model.Geom(top).StartAngle = 3.1415927f;
    f.Model.Geom(top).Drawn = 0;
    f.AddCurve(geom_type::ClockwiseArc, 4, 8, 5, 1.5707964f, -1.5707964f, kBlack);
    const int circle = f.AddCurve(geom_type::Circle, 14, 8, 2, 0, 6.2831855f, kRed);
    f.Model.Geom(circle).Selected = 1;
    f.AddLine(geom_type::Point, 36, 10, 36, 10, kBlack);
    f.AddLine(geom_type::Rectangle, 32, 4, 46, 16, kBlack);
    f.AddLine(geom_type::FillSeed, 44, 6, 44, 6, 0xC0C0FF);

    f.Repaint();
    testing::ExpectControlImage(f.Image, std::string(TRUNOVO_TEST_DATA) + "/design/cases", "sample_drawing");
}

}  // namespace
}  // namespace trunovo::design
