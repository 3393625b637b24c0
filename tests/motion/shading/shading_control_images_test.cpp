// The shading pictures of two shipped materials against stored control
// images: a milling material (circle texture and cylinder ramp) and a
// turning one (wedge shades), with the Heidenhain depth colours. The
// textures come from a fixed random seed, so a run paints the same pixels.
//
// With TRUNOVO_REGENERATE_GOLDEN set, the run writes the control images
// instead of comparing: do that on purpose, when the painting is meant to
// change, and look at the pictures before committing them.
#include "motion/shading/shading_fixture.h"
#include "support/control_image.h"

namespace trunovo::motion {
namespace {

struct ControlCase {
    const char* name;  // the case folder below tests/motion/cases
    bool lathe;
    const char* material;  // below the shipped data folder
};

void PrintTo(const ControlCase& c, std::ostream* out) { *out << c.name; }

class ShadingControlImages : public ShadingFixture, public ::testing::WithParamInterface<ControlCase> {};

void Compare(const QImage& actual, const std::string& folder, const char* picture) {
    testing::ExpectControlImage(actual, folder, picture);
}

TEST_P(ShadingControlImages, MatchTheStoredPictures) {
    const ControlCase& c = GetParam();
    ShadingSizes sizes;
    if (c.lathe) {
        UseLathe();
        sizes.TurnBilletLength = 90;
        sizes.TurnBilletHeight = 40;
    } else {
        sizes = MillSizes(90, 60, 24, 8, 30, 1.5f);
    }
    Store.MaterialPicturePath = std::string(TRUNOVO_DATA) + "/" + c.material;
    FormCreate(Shading);
    FitShadingPanelsToBillet(Shading, sizes);
    RefreshBilletShading(Shading);
    EXPECT_TRUE(Shown.Texts.empty());

    const std::string folder = std::string(TRUNOVO_TEST_DATA) + "/motion/cases/" + c.name;
    Compare(Store.Gradient1(), folder, "Gradient1");
    Compare(Store.Gradient2(), folder, "Gradient2");
    Compare(Store.Gradient3(), folder, "Gradient3");
    Compare(Store.HeidenFill(), folder, "HeidenFill");
}

INSTANTIATE_TEST_SUITE_P(Materials, ShadingControlImages,
                         ::testing::Values(ControlCase{"shading_milling_oak", false, "Material/Milling/Oak.bmp"},
                                           ControlCase{"shading_turning_brass", true, "Material/Turning/Brass.bmp"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trunovo::motion
