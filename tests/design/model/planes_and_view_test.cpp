// The plane table, the plane buttons and the XZ-plane flag, and the view
// transform with its flips.
#include <gtest/gtest.h>

#include "design/design_model_fixture.h"
#include "design/model/model_operations.h"

namespace trunovo::design {
namespace {

using DrawingPlanes = DesignModelFixture;

// Checks that the plane button held down decides an entity's axis and centre letters, the button
// labels, the current plane and the machine's XZ flag, and that world coordinates turn into the
// right pixels. The plane tests press a button on the shared fixture and then call the model
// function under test. The pixel tests need no model: they fill in a ViewTransform or call the
// free flip functions.
TEST_F(DrawingPlanes, EachPlaneButtonGivesItsAxisAndCentreLetters) {
    struct Row {
        int plane;
        const char* axes[3];
        const char* centres[3];
        const char* labels[2];
    };
    const Row rows[] = {
        {0, {"X", "Y", "Z"}, {"I", "J", "K"}, {"X", "Y"}},
        {1, {"X", "Z", "Y"}, {"I", "K", "J"}, {"X", "Z"}},
        {2, {"Y", "Z", "X"}, {"J", "K", "I"}, {"Y", "Z"}},
        {3, {"Z", "X", "Y"}, {"K", "I", "J"}, {"Z", "X"}},
    };
    for (const Row& row : rows) {
        Model.PlaneButtons.Press(row.plane);
        const int n = Add(0);
        SetGeomAxisLetters(Model, n);
        const TGeom& g = Model.Geom(n);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(g.AxisLetters[i], row.axes[i]) << row.plane;
            EXPECT_EQ(g.CentreLetters[i], row.centres[i]) << row.plane;
        }
        EXPECT_EQ(Model.PlaneButtons.Axis1Label, row.labels[0]);
        EXPECT_EQ(Model.PlaneButtons.Axis2Label, row.labels[1]);
    }
}

TEST_F(DrawingPlanes, TheButtonDownSetsThePlaneAndTheXzFlagIsSetOnlyInXz) {
    for (int plane : {1, 0, 2, 1, 3}) {
        // The flag starts as the opposite of the expected value, so a pass succeeds only if the
        // update really writes it, clearing as well as setting.
        Machine.PlaneXZ = plane == 1 ? 0 : 1;
        Model.PlaneButtons.Press(plane);
        UpdatePlaneFromButtons(Model);
        EXPECT_EQ(Model.CurrentPlane, plane);
        EXPECT_EQ(Machine.PlaneXZ, plane == 1 ? 1 : 0) << plane;
    }
    // With no button down nothing changes.
    Model.PlaneButtons.Press(-1);
    // The loop ended on plane 3, so that is the plane that must survive.
    UpdatePlaneFromButtons(Model);
    EXPECT_EQ(Model.CurrentPlane, 3);
}

TEST(ViewTransformPixels, ScaleRoundHalfToEvenAndShift) {
    ViewTransform view;
    EXPECT_EQ(view.ViewZoom, 10.0f);
    view.ViewZoom = 2.5f;
    view.ViewOffsetX = 100;
    view.ViewOffsetY = -50;
    struct Case {
        float value;
        int x, y;
    };
    // 2.5 rounds to 2, 7.5 to 8, -2.5 to -2, 3.75 to 4.
    const Case cases[] = {{1, 102, -48}, {3, 108, -42}, {-1, 98, -52}, {1.5f, 104, -46}, {0, 100, -50}};
    // Both axes share one zoom and differ only in offset: 3 gives 7.5, rounded to 8, so 100 + 8 =
    // 108 and -50 + 8 = -42.
    for (const Case& c : cases) {
        EXPECT_EQ(view.WorldToScreenX(c.value), c.x) << c.value;
        EXPECT_EQ(view.WorldToScreenY(c.value), c.y) << c.value;
    }
    // The product is far beyond an int, so the result must stop at the largest value instead of
    // wrapping.
    view.ViewZoom = 1e30f;
    EXPECT_EQ(view.WorldToScreenX(1e30f), INT32_MAX);
}

TEST(ViewTransformPixels, FlipVerticallyAlwaysAndHorizontallyOnlyInYz) {
    EXPECT_FLOAT_EQ(FlipViewY(400, 30.5f), 369.5f);
    for (int plane : {0, 1, 3}) EXPECT_FLOAT_EQ(FlipViewX(plane, 600, 30.5f), 30.5f) << plane;
    // Plane 2 mirrors within the width: 600 - 30.5 = 569.5.
    EXPECT_FLOAT_EQ(FlipViewX(2, 600, 30.5f), 569.5f);
}

}  // namespace
}  // namespace trunovo::design
