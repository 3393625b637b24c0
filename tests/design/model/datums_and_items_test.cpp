// Datum activation, the billet square and picture lookups, selection of tool
// items by a layer's tool number and selection inside a window.
#include <gtest/gtest.h>

#include "design/design_model_fixture.h"
#include "design/model/model_operations.h"

namespace trunovo::design {
namespace {

using Datums = DesignModelFixture;

// Activating a datum turns the former active datum of the same plane back into a plain one and
// copies the start point of the new one into ActiveDatumPoint. Erased entities and those of other
// planes keep their type, so the table as a whole may still hold several active datums.
TEST_F(Datums, ActivateDatumDemotesOnlyTheLiveActiveDatumsOfThePlane) {
    const int otherPlane = Add(geom_type::ActiveDatum, 1);
    const int erasedActive = Add(geom_type::ActiveDatum, 0);
    Model.Geom(erasedActive).Erased = 1;
    const int active = Add(geom_type::ActiveDatum, 0);
    const int datum = Add(geom_type::Datum, 0);
    Model.Geom(datum).StartX = 4;
    Model.Geom(datum).StartY = -2;
    ActivateDatum(Model, datum);
    EXPECT_EQ(Model.Geom(datum).GeomType, geom_type::ActiveDatum);
    EXPECT_EQ(Model.Geom(active).GeomType, geom_type::Datum);
    EXPECT_EQ(Model.Geom(erasedActive).GeomType, geom_type::ActiveDatum);
    EXPECT_EQ(Model.Geom(otherPlane).GeomType, geom_type::ActiveDatum);
    EXPECT_FLOAT_EQ(Model.ActiveDatumPoint.X, 4);
    EXPECT_FLOAT_EQ(Model.ActiveDatumPoint.Y, -2);
}

// The passes run in order of preference: a live active datum, then a live plain one, then a plain
// one even if erased. An erased active datum is passed over in all three, and when nothing fits,
// both the types and the active point stay as they were.
TEST_F(Datums, ActivateDatumForPlaneLooksInThreePasses) {
    struct Entity {
        int type;
        int plane;
        bool erased;
    };
    struct Case {
        const char* name;
        std::vector<Entity> entities;
        // The entity that ends active; 0 when nothing changes.
        int expected;
    };
    const Case cases[] = {
        {"a live active datum first",
         {{geom_type::Datum, 0, false}, {geom_type::ActiveDatum, 0, true}, {geom_type::ActiveDatum, 0, false}},
         3},
        {"else a live plain datum",
         {{geom_type::Datum, 0, true}, {geom_type::ActiveDatum, 0, true}, {geom_type::Datum, 0, false}},
         3},
        {"else any plain datum", {{geom_type::ActiveDatum, 0, true}, {geom_type::Datum, 0, true}}, 2},
        {"only the current plane", {{geom_type::Datum, 1, false}, {geom_type::ActiveDatum, 2, false}}, 0},
        {"no datum at all", {{geom_type::LinearTraverse, 0, false}}, 0},
    };
    for (const Case& c : cases) {
        // Restarts the numbering at 1, so that an entity's number is its position in the case's
        // list plus one.
        Model.Entities.Clear();
        for (const Entity& e : c.entities) {
            const int n = Add(e.type, e.plane);
            Model.Geom(n).Erased = e.erased ? 1 : 0;
            // Each entity's X is its own number, so the active point alone tells which datum was
            // taken.
            Model.Geom(n).StartX = static_cast<float>(n);
        }
        // No entity starts at -1, so finding this value afterwards proves the point was not
        // written.
        Model.ActiveDatumPoint = {-1, -1};
        ActivateDatumForPlane(Model);
        for (std::size_t i = 0; i < c.entities.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            // Only the expected entity may change type. In the first case the live plain datum,
            // entity 1, has to stay plain although it comes earlier in the table.
            const int expectedType = n == c.expected ? geom_type::ActiveDatum : c.entities[i].type;
            EXPECT_EQ(Model.Geom(n).GeomType, expectedType) << c.name << " entity " << n;
        }
        EXPECT_FLOAT_EQ(Model.ActiveDatumPoint.X, c.expected ? static_cast<float>(c.expected) : -1) << c.name;
    }
}

using PictureLookups = DesignModelFixture;

// Starts on an empty table to fix the answers for "none": false from the two billet lookups and -1
// from the tool lookup, which cannot be confused with an entity number.
TEST_F(PictureLookups, BilletSquareBilletPictureAndLastToolItem) {
    EXPECT_FALSE(FindBilletSquare(Model));
    EXPECT_FALSE(HasBilletBitmap(Model));
    EXPECT_EQ(FindLastToolItem(Model), -1);

    const int external = Add(geom_type::ExternalTurnTool);
    Add(geom_type::LinearTraverse);
    const int square = Add(geom_type::BilletSquare);
    // An erased square still counts. The lookup takes entity 3 ahead of the live square, entity 4,
    // stores its number in BilletSquareEntity and clears its Erased flag, so the call changes the
    // model as well as answering.
    Model.Geom(square).Erased = 1;
    Add(geom_type::BilletSquare);
    const int milling = Add(geom_type::MillingTool);
    Add(geom_type::InternalTurnTool);
    EXPECT_TRUE(FindBilletSquare(Model));
    EXPECT_EQ(Model.BilletSquareEntity, square);
    EXPECT_EQ(Model.Geom(square).Erased, 0);
    // Unselected internal and milling tools do not count; an external one
    // does, selected or not.
    EXPECT_EQ(FindLastToolItem(Model), external);
    // Once selected, the milling tool, entity 5, counts and wins over the external tool, entity 1,
    // because the later entity is returned.
    Model.Geom(milling).Selected = 1;
    EXPECT_EQ(FindLastToolItem(Model), milling);

    // The picture lies on plane 2, not on plane 0 like the entities above, and is found all the
    // same.
    Add(geom_type::BilletItem, 2);
    EXPECT_TRUE(HasBilletBitmap(Model));
}

using ToolLayers = DesignModelFixture;

TEST_F(ToolLayers, SelectToolItemsByNumberTakesTheValueAfterLInTheLayerName) {
    struct Item {
        int type;
        const char* tool;
    };
    // Tool numbers are compared as text, so "03" does not match 3. The line and the MiscItem carry
    // "3" as well but are not taken, as their types do not count here.
    const Item items[] = {{geom_type::MillingTool, "3"},    {geom_type::ExternalTurnTool, "03"},
                          {geom_type::LinearTraverse, "3"}, {geom_type::PunchTool, "3"},
                          {geom_type::InternalTurnTool, "4"}, {geom_type::MiscItem, "3"}};
    struct Case {
        const char* layer;
        std::vector<std::string> selected;
    };
    const Case cases[] = {
        {"Tool 3_finish", {"1", "4"}},
        {"tool 3", {"1", "4"}},
        {"TOOL 4", {"5"}},
        // No "L" followed by a value.
        {"BILLET", {}},
        {"Part", {}},
        {"TOOL_3", {}},
    };
    for (const Case& c : cases) {
        // Both must be emptied, or the entities and list lines of the previous case would be
        // counted in this one.
        Model.Entities.Clear();
        Model.ToolpathList.Clear();
        for (const Item& item : items) Model.Geom(Add(item.type)).ToolNumber = item.tool;
        SelectToolItemsByNumber(Model, c.layer);
        EXPECT_EQ(Model.ToolpathList.Lines, c.selected) << c.layer;
        // The Selected flag and the list have to agree for each entity, in both directions.
        for (int n = 1; n <= Model.EntityCount(); ++n)
            EXPECT_EQ(Model.Geom(n).Selected, Model.ToolpathList.Contains(n) ? 1 : 0) << c.layer << n;
    }
}

using WindowSelection = DesignModelFixture;

// An entity is placed by its midpoint alone. The coordinates are rounded first and then compared
// with the window grown by 1 on each side, so 0 to 10 becomes -1 to 11: 11.6 rounds to 12 and is
// out, -1.4 rounds to -1 and is in.
TEST_F(WindowSelection, SelectsEntitiesOfThePlaneWhoseRoundedMidpointLiesInTheWidenedWindow) {
    struct Item {
        float midX, midY;
        int type = geom_type::LinearTraverse;
        int plane = 0;
        bool hidden = false, erased = false, fixed = false, selected = false;
        // Means newly selected by the call. An entity that was selected beforehand has false here,
        // since it is not put into the list a second time.
        bool expected = false;
    };
    const Item items[] = {
        {5, 5, 0, 0, false, false, false, false, true},
        // 10.6 rounds to 11, on the edge of the window widened to 11.
        {10.6f, 5, 0, 0, false, false, false, false, true},
        {11.6f, 5},
        {-1.4f, -1.4f, 0, 0, false, false, false, false, true},
        {5, 5, 0, 1},
        {5, 5, 0, 0, true},
        {5, 5, 0, 0, false, true},
        {5, 5, 0, 0, false, false, true},
        {5, 5, 0, 0, false, false, false, true},
        {5, 5, geom_type::ActiveDatum},
        {5, 5, geom_type::Datum, 0, false, false, false, false, true},
    };
    for (const Item& item : items) {
        TGeom& g = Model.Geom(Add(item.type, item.plane));
        g.MidX = item.midX;
        g.MidY = item.midY;
        g.Hidden = item.hidden;
        g.Erased = item.erased;
        g.Fixed = item.fixed;
        g.Selected = item.selected;
    }
    // The corners are passed with the larger one first, so the window must not depend on the
    // direction in which it was drawn.
    SelectInsideWindow(Model, {10, 10}, {0, 0});
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < std::size(items); ++i) {
        const int n = static_cast<int>(i) + 1;
        if (items[i].expected) expected.push_back(std::to_string(n));
        // Entity 9 was selected before the call and keeps its flag, though the list holds only 1,
        // 2, 4 and 11.
        EXPECT_EQ(Model.Geom(n).Selected, items[i].expected || items[i].selected ? 1 : 0) << n;
    }
    EXPECT_EQ(Model.ToolpathList.Lines, expected);
}

}  // namespace
}  // namespace trunovo::design
