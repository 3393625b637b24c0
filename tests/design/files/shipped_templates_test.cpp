// The drawing templates the installation ships for New Drawing and Load
// Template: each reads to its end on the machine kind it is for and starts
// the drawing with the datums of that kind and a billet picture on the
// default layer, whose picture is found in the installation's materials.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/files/drawing_files_fixture.h"
#include "platform/paths.h"

namespace trunovo::design {
namespace {

struct ShippedTemplates : DrawingFilesFixture {
    ShippedTemplates() { Install = TRUNOVO_DATA; }
};

TEST_F(ShippedTemplates, EachTemplateStartsWithTheKindsDatumsAndABilletPictureOnTheDefaultLayer) {
    struct Case {
        const char* units;
        const char* kind;
        std::vector<int> datumPlanes;
        int billetPlane;
        // The billet's corners as drawn: a plate from the origin; a bar from
        // the chuck face back along Z, its radius up X.
        float x1, y1, x2, y2;
        float depth;
    };
    const Case cases[] = {
        {"Metric", "Milling", {0, 1, 2}, 0, 0, 0, 100, 80, 20},
        {"Inches", "Milling", {0, 1, 2}, 0, 0, 0, 4, 3, 1},
        {"Metric", "Turning", {3}, 3, 0, 0, -100, 40, 0},
        {"Inches", "Turning", {3}, 3, 0, 0, -4, 1.5, 0},
    };
    for (const Case& c : cases) {
        Config.TurningMode = std::string(c.kind) == "Turning" ? 1 : 0;
        for (const char* name : {"New Drawing.tpf", "Template1.tpf"}) {
            const std::string path =
                std::string(TRUNOVO_DATA) + "/Template/" + c.units + "/" + c.kind + "/" + name;
            SCOPED_TRACE(path);
            ASSERT_TRUE(Files.ReadDrawingFile(path, 0, true));
            EXPECT_TRUE(Messages.Texts.empty()) << ::testing::PrintToString(Messages.Texts);
            EXPECT_EQ(Model.ListOfLayers.Items, std::vector<std::string>{"BILLET"});
            ASSERT_EQ(Model.EntityCount(), static_cast<int>(c.datumPlanes.size()) + 1);

            std::vector<int> planes;
            for (int n = 1; n < Model.EntityCount(); ++n) {
                const TGeom& datum = Model.Geom(n);
                EXPECT_EQ(datum.GeomType, geom_type::ActiveDatum);
                EXPECT_EQ(datum.TypeName.Text(), "Datum");
                EXPECT_EQ(datum.StartX, 0);
                EXPECT_EQ(datum.StartY, 0);
                planes.push_back(datum.Plane);
            }
            EXPECT_EQ(planes, c.datumPlanes);

            const TGeom& billet = Model.Geom(Model.EntityCount());
            EXPECT_EQ(billet.GeomType, geom_type::BilletItem);
            EXPECT_EQ(billet.Plane, c.billetPlane);
            EXPECT_EQ(billet.Layer.Text(), "BILLET");
            EXPECT_FALSE(billet.Hidden || billet.Erased);
            EXPECT_FLOAT_EQ(billet.StartX, c.x1);
            EXPECT_FLOAT_EQ(billet.StartY, c.y1);
            EXPECT_FLOAT_EQ(billet.EndX, c.x2);
            EXPECT_FLOAT_EQ(billet.EndY, c.y2);
            EXPECT_FLOAT_EQ(billet.StartDepth - billet.EndDepth, c.depth);
            // The stored name is pointed at the installation's material
            // picture of the kind.
            EXPECT_TRUE(platform::FileExists(platform::RealPath(billet.BitmapFile.Text()))) << billet.BitmapFile.Text();
            Messages.Texts.clear();
        }
    }
}

}  // namespace
}  // namespace trunovo::design
