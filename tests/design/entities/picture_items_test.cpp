// The picture-item constructors: type and file by the picture group, the
// plane, corners, depths, reversal, names and the aspect rule of each.
#include <gtest/gtest.h>

#include "design/design_model_fixture.h"
#include "design/entities/entity_constructors.h"

namespace trunovo::design {
namespace {

// Checks the constructors that put picture items into a drawing, case by case from small tables. A
// test sets the picture group, and where it matters the plane, machine kind or tool files, on the
// shared model, calls one constructor with two dragged corners, and reads back the entity with the
// highest number, the one just made. Entities and settings pile up over the cases of a test, so a
// case has to set whatever it depends on before the call.
std::vector<float> Corners(const TGeom& g) { return {g.StartX, g.StartY, g.EndX, g.EndY}; }

// GoogleTest builds this anew for each test, so a changed plane or tool file does not reach the
// next one. The expected corners rest on the 2 to 1 picture and the depths 1 and -12.
struct PictureItems : DesignModelFixture {
    PictureItems() {
        Model.CurrentPictureFile = "mild steel.bmp";
        Model.Dialogs = {"lefthand.bmp", "endmill1.bmp", "square10", "clamp.bmp"};
        // A picture twice as wide as high.
        Model.Picture = {200, 100};
        Cutting.StartDepthEdit = "1";
        Cutting.EndDepthEdit = "-12";
    }
};

// The current plane is set to XZ and expected back: this constructor takes the plane from the
// model.
TEST_F(PictureItems, TheGroupChoosesTypeAndFile) {
    struct Case {
        int group;
        int type;
        const char* file;
    };
    const Case cases[] = {
        {bitmap_group::Billet, 8, "mild steel.bmp"},     {bitmap_group::Chuck, 9, "mild steel.bmp"},
        {bitmap_group::ExternalTurn, 10, "lefthand.bmp"}, {bitmap_group::InternalTurn, 11, "lefthand.bmp"},
        {bitmap_group::MillingTool, 12, "endmill1.bmp"},  {bitmap_group::PunchNibble, 29, "square10"},
        {bitmap_group::Misc, 13, "clamp.bmp"},
    };
    Model.CurrentPlane = drawing_plane::XZ;
    // A marker value: had one of the seven items been shown as the latest entity, this text would
    // have changed by the end of the loop.
    Model.Entry.GeomNumberEdit = "0";
    for (const Case& c : cases) {
        Model.BitMapGroup = c.group;
        AddBitmapItem(Model, 0, 0, 10, 10);
        const TGeom& g = Model.Geom(Model.EntityCount());
        EXPECT_EQ(g.GeomType, c.type) << c.group;
        EXPECT_EQ(g.BitmapFile, c.file) << c.group;
        EXPECT_EQ(g.TypeName, "Tool Change") << c.group;
        EXPECT_EQ(g.Plane, drawing_plane::XZ) << c.group;
        EXPECT_EQ(g.Reverse, 0) << c.group;
        EXPECT_FLOAT_EQ(g.StartDepth, 1) << c.group;
        EXPECT_FLOAT_EQ(g.EndDepth, -12) << c.group;
    }
    // Picture items are not shown as the entity made last.
    EXPECT_EQ(Model.Entry.GeomNumberEdit, "0");
}

// Billet and chuck keep the dragged size, while tool pictures are brought to the picture's
// proportions. For the downward drag from (0, 10) to (40, 0) the height becomes 40 / 2 = 20,
// measured up from the lower value 0, so the start moves to 20 and the end stays at 0.
TEST_F(PictureItems, AddBitmapItemCornersByMachineKindAndAspect) {
    struct Case {
        const char* name;
        int group;
        bool turning, punch;
        std::vector<float> drag, corners;
        shared::Point2 mid;
        float endDepth;
    };
    const Case cases[] = {
        {"milling billet", bitmap_group::Billet, false, false, {0, 0, 80, 30}, {0, 0, 80, 30}, {40, 15}, -12},
        // A lathe draws billet and chuck from the chuck end.
        {"lathe billet", bitmap_group::Billet, true, false, {0, 0, 80, 30}, {80, 0, 0, 30}, {40, 15}, -12},
        {"lathe chuck", bitmap_group::Chuck, true, false, {0, 0, 80, 30}, {80, 0, 0, 30}, {40, 15}, -12},
        {"punch billet", bitmap_group::Billet, false, true, {0, 0, 80, 30}, {0, 0, 80, 30}, {40, 15}, -2},
        // Width 40 gives height 20, from the lower dragged value; the
        // midpoint is the dragged one.
        {"milling tool down", bitmap_group::MillingTool, false, false, {0, 10, 40, 0}, {0, 20, 40, 0}, {20, 5}, -12},
        {"milling tool up", bitmap_group::MillingTool, false, false, {0, 0, 40, 10}, {0, 0, 40, 20}, {20, 5}, -12},
        {"external turn", bitmap_group::ExternalTurn, true, false, {0, 5, 40, 5}, {0, 5, 40, 25}, {20, 5}, -12},
        // Height 30 gives width 60 from the left.
        {"internal turn", bitmap_group::InternalTurn, true, false, {10, 0, 0, 30}, {0, 0, 60, 30}, {5, 15}, -12},
    };
    for (const Case& c : cases) {
        Config.TurningMode = c.turning ? 1 : 0;
        // Set back to no value for the other cases, since the punch setting would otherwise stay
        // on after its case.
        Control.Checked = c.punch ? std::optional(shared::ControlType::CNCGravik) : std::nullopt;
        Model.BitMapGroup = c.group;
        AddBitmapItem(Model, c.drag[0], c.drag[1], c.drag[2], c.drag[3]);
        const TGeom& g = Model.Geom(Model.EntityCount());
        EXPECT_EQ(Corners(g), c.corners) << c.name;
        EXPECT_FLOAT_EQ(g.MidX, c.mid.X) << c.name;
        EXPECT_FLOAT_EQ(g.MidY, c.mid.Y) << c.name;
        EXPECT_FLOAT_EQ(g.EndDepth, c.endDepth) << c.name;
        // This constructor leaves the centre at 0 although the midpoint is elsewhere, whereas
        // AddToolBitmapItem sets the two alike.
        EXPECT_FLOAT_EQ(g.CentreX, 0) << c.name;
    }
}

// For milling and internal turning tools, drill anywhere in the file name, in capitals or small
// letters, makes a peck drilling item. An external tool named drill.bmp stays a tool change.
TEST_F(PictureItems, AddToolBitmapItemNamesItsKindInThePlanView) {
    struct Case {
        int group;
        const char* file;
        const char* typeName;
    };
    const Case cases[] = {
        {bitmap_group::Billet, "", "Billet"},
        {bitmap_group::Chuck, "", ""},
        {bitmap_group::Misc, "", "Misc"},
        {bitmap_group::ExternalTurn, "drill.bmp", "Tool Change"},
        {bitmap_group::PunchNibble, "", "Tool Change"},
        {bitmap_group::MillingTool, "C:\\Tools\\Drill6.bmp", "Peck Drilling"},
        {bitmap_group::MillingTool, "microdrill.bmp", "Peck Drilling"},
        {bitmap_group::MillingTool, "endmill1.bmp", "Tool Change"},
        {bitmap_group::InternalTurn, "BORE_DRILL", "Peck Drilling"},
        {bitmap_group::InternalTurn, "boring bar.bmp", "Tool Change"},
    };
    Model.CurrentPlane = drawing_plane::YZ;
    for (const Case& c : cases) {
        Model.BitMapGroup = c.group;
        // An empty file leaves both names as they were, so the PunchNibble case runs with
        // drill.bmp still set from the case before it and must still be a tool change.
        if (*c.file) {
            Model.Dialogs.TurningToolFile = c.file;
            Model.Dialogs.MillingToolFile = c.file;
        }
        AddToolBitmapItem(Model, 30, 40, 10, 0);
        const TGeom& g = Model.Geom(Model.EntityCount());
        EXPECT_EQ(g.TypeName, c.typeName) << c.group << " " << c.file;
        EXPECT_EQ(g.Plane, drawing_plane::XY);
        EXPECT_EQ(g.Reverse, 1);
        // Start depth 0, the form's end depth.
        EXPECT_FLOAT_EQ(g.StartDepth, 0);
        EXPECT_FLOAT_EQ(g.EndDepth, -12);
    }
}

// The drag runs from (30, 40) to (10, 0), so both axes arrive high to low. An internal tool's
// width is 40 * 2 = 80, from the left edge 10 to 90. Midpoint and centre still come from the drag,
// (30 + 10) / 2 = 20, not from the widened span, whose middle would be 50.
TEST_F(PictureItems, AddToolBitmapItemOrdersCornersAndSizesOnlyInternalTools) {
    struct Case {
        int group;
        std::vector<float> corners;
        shared::Point2 mid;
    };
    const Case cases[] = {
        // The dragged corners, ordered, whatever the picture.
        {bitmap_group::MillingTool, {10, 0, 30, 40}, {20, 20}},
        {bitmap_group::ExternalTurn, {10, 0, 30, 40}, {20, 20}},
        // The second axis runs down; height 40 gives width 80.
        {bitmap_group::InternalTurn, {10, 40, 90, 0}, {20, 20}},
    };
    for (const Case& c : cases) {
        Model.BitMapGroup = c.group;
        AddToolBitmapItem(Model, 30, 40, 10, 0);
        const TGeom& g = Model.Geom(Model.EntityCount());
        EXPECT_EQ(Corners(g), c.corners) << c.group;
        EXPECT_FLOAT_EQ(g.MidX, c.mid.X) << c.group;
        EXPECT_FLOAT_EQ(g.MidY, c.mid.Y) << c.group;
        EXPECT_FLOAT_EQ(g.CentreX, c.mid.X) << c.group;
        EXPECT_FLOAT_EQ(g.CentreY, c.mid.Y) << c.group;
    }
    // In Ireland tool pictures are not marked reversed; a punch billet ends
    // at -2.
    Model.Country = kCountryEire;
    Control.Checked = shared::ControlType::CNCGravik;
    Model.BitMapGroup = bitmap_group::Billet;
    AddToolBitmapItem(Model, 0, 0, 1, 1);
    EXPECT_EQ(Model.Geom(Model.EntityCount()).Reverse, 0);
    EXPECT_FLOAT_EQ(Model.Geom(Model.EntityCount()).EndDepth, -2);
}

// A billet dragged from height 5 to -25 gets its corners at the form's depths 1 and -12, while the
// drag gives start depth -25 and end depth 5. An internal tool keeps the dragged heights, ordered
// low to high, and becomes 30 * 2 = 60 wide. The punch file gains the extension .bmp, which
// AddBitmapItem does not add.
TEST_F(PictureItems, AddBitmapItemXzSpansTheDepthsInTheSideView) {
    struct Case {
        const char* name;
        int group;
        std::vector<float> drag, corners;
        const char* file;
    };
    const Case cases[] = {
        // The second axis from the form's depths; the dragged heights become
        // the depths.
        {"billet", bitmap_group::Billet, {0, 5, 80, -25}, {0, 1, 80, -12}, "mild steel.bmp"},
        {"punch", bitmap_group::PunchNibble, {0, 5, 80, -25}, {0, 1, 80, -12}, "square10.bmp"},
        {"internal", bitmap_group::InternalTurn, {10, 5, 0, -25}, {0, -25, 60, 5}, "lefthand.bmp"},
        // Level drags lay the height downward from above.
        {"milling level", bitmap_group::MillingTool, {0, 5, 40, 5}, {0, 25, 40, 5}, "endmill1.bmp"},
        {"milling up", bitmap_group::MillingTool, {0, 0, 40, 5}, {0, 0, 40, 20}, "endmill1.bmp"},
    };
    Model.CurrentPlane = drawing_plane::XY;
    for (const Case& c : cases) {
        Model.BitMapGroup = c.group;
        AddBitmapItemXZ(Model, c.drag[0], c.drag[1], c.drag[2], c.drag[3]);
        const TGeom& g = Model.Geom(Model.EntityCount());
        EXPECT_EQ(g.Plane, drawing_plane::XZ) << c.name;
        EXPECT_EQ(Corners(g), c.corners) << c.name;
        EXPECT_FLOAT_EQ(g.StartDepth, c.drag[3]) << c.name;
        EXPECT_FLOAT_EQ(g.EndDepth, c.drag[1]) << c.name;
        EXPECT_EQ(g.BitmapFile, c.file) << c.name;
        EXPECT_EQ(g.TypeName, "Tool Change") << c.name;
        EXPECT_EQ(g.Reverse, 1) << c.name;
    }
}

// The milling tool is sized here, unlike in AddToolBitmapItem: the dragged width 20 gives height
// 10, from the lower value 0 up to 10.
TEST_F(PictureItems, AddBitmapItemYzOrdersTheCorners) {
    struct Case {
        int group;
        std::vector<float> corners;
    };
    const Case cases[] = {
        {bitmap_group::Billet, {10, 0, 30, 40}},
        {bitmap_group::InternalTurn, {10, 40, 90, 0}},
        {bitmap_group::MillingTool, {10, 0, 30, 10}},
    };
    for (const Case& c : cases) {
        Model.BitMapGroup = c.group;
        AddBitmapItemYZ(Model, 30, 40, 10, 0);
        const TGeom& g = Model.Geom(Model.EntityCount());
        EXPECT_EQ(g.Plane, drawing_plane::YZ) << c.group;
        EXPECT_EQ(Corners(g), c.corners) << c.group;
        EXPECT_FLOAT_EQ(g.MidX, 20) << c.group;
        EXPECT_FLOAT_EQ(g.StartDepth, 1) << c.group;
    }
}

}  // namespace
}  // namespace trunovo::design
