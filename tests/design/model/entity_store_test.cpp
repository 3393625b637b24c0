// The entity store: numbering from 1, the cleared new record, erasing by
// flag, dropping from the end, and numbers outside the store.
#include <gtest/gtest.h>

#include <string>

#include "design/model/entity_store.h"

namespace trunovo::design {
namespace {

// Drives the store through adding, erasing, dropping and clearing, then checks the record's text
// fields and the helpers that classify type codes. An entity's number is its index, handed out by
// AddGeom in sequence, and other lists can hold it because erasing moves nothing. Numbers come
// free again only when entities are dropped from the end or the store is cleared. Reading is
// allowed a little beyond the entities themselves, at element 0 and at one spare element, but
// neither counts as an entity.
TEST(EntityStore, NumbersNewClearedEntitiesFromOneAndKeepsElementZeroAndASpare) {
    EntityStore store;
    EXPECT_EQ(store.EntityCount(), 0);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(store.AddGeom(), i);
        store[i].ProgramLine = 10 * i;
        store[i].Layer = "L" + std::to_string(i);
    }
    EXPECT_EQ(store.EntityCount(), 3);
    // The new record starts with every field cleared.
    const int n = store.AddGeom();
    EXPECT_EQ(n, 4);
    EXPECT_EQ(store[n].ProgramLine, 0);
    EXPECT_TRUE(store[n].Layer.empty());
    EXPECT_EQ(store[n].GeomType, 0);
    EXPECT_EQ(store[2].ProgramLine, 20);
    // Element 0 exists but is untouched by the writes to entities 1 to 3.
    EXPECT_EQ(store[0].ProgramLine, 0);
    EXPECT_FALSE(store.IsEntity(0));
    EXPECT_TRUE(store.IsEntity(4));
    EXPECT_FALSE(store.IsEntity(5));
    // The spare element past the last is there to be read.
    EXPECT_EQ(store[5].GeomType, 0);
}

TEST(EntityStore, ErasingFlagsTheEntityAndRenumbersNothing) {
    EntityStore store;
    for (int i = 1; i <= 10; ++i) store[store.AddGeom()].ProgramLine = i;
    store[5].Selected = 1;
    // Erasing sets Erased and takes the entity out of the selection, but leaves its other data,
    // such as ProgramLine, readable.
    store.EraseGeom(5);
    EXPECT_EQ(store.EntityCount(), 10);
    EXPECT_EQ(store[5].Erased, 1);
    EXPECT_EQ(store[5].Selected, 0);
    EXPECT_EQ(store[5].ProgramLine, 5);
    EXPECT_EQ(store[6].ProgramLine, 6);
    EXPECT_EQ(store[6].Erased, 0);
}

TEST(EntityStore, DropsOnlyFromTheEndAndClearsWhole) {
    EntityStore store;
    for (int i = 1; i <= 5; ++i) store[store.AddGeom()].ProgramLine = i;
    // The argument is the last number to keep, so entities 4 and 5 go and the next one added is 4
    // again.
    store.DropEntitiesAfter(3);
    EXPECT_EQ(store.EntityCount(), 3);
    EXPECT_EQ(store[3].ProgramLine, 3);
    // A re-appended number starts cleared, not with the dropped record.
    EXPECT_EQ(store[store.AddGeom()].ProgramLine, 0);
    store.DropEntitiesAfter(7);  // beyond the count: nothing to drop
    EXPECT_EQ(store.EntityCount(), 4);
    store.Clear();
    EXPECT_EQ(store.EntityCount(), 0);
    EXPECT_EQ(store.AddGeom(), 1);
}

TEST(EntityStore, NumbersOutsideTheStoreReachOnlyAThrowawayRecord) {
    EntityStore store;
    store.AddGeom();
    // With one entity, 0, 1 and the spare 2 are inside the store, which makes 3 the first number
    // outside it.
    for (int bad : {-1, 3, 100000}) {
        store[bad].ProgramLine = 77;
        // The 77 just written is gone on the next access, so nothing stored through a bad number
        // can be read back or leak into a real entity.
        EXPECT_EQ(store[bad].ProgramLine, 0) << bad;
        store.EraseGeom(bad);
    }
    EXPECT_EQ(store.EntityCount(), 1);
    EXPECT_EQ(store[1].ProgramLine, 0);
    EXPECT_EQ(store[1].Erased, 0);
}

// Assigns the given number of characters and returns how many the field kept: ToolNumber given 17
// keeps 10. Being a template, it accepts fields of different widths.
template <typename Field>
std::size_t StoredLength(Field& field, std::size_t length) {
    field = std::string(length, 'w');
    return field.Text().size();
}

TEST(EntityStore, TextFieldsAreCutToTheirWidths) {
    TGeom g;
    struct Case {
        const char* field;
        std::size_t width;
        // A plain function pointer is enough because the lambdas below capture nothing and receive
        // the record as an argument.
        std::size_t (*store)(TGeom&, std::size_t);
    };
    const Case cases[] = {
        {"Layer", 50, [](TGeom& g, std::size_t n) { return StoredLength(g.Layer, n); }},
        {"BlockText", 60, [](TGeom& g, std::size_t n) { return StoredLength(g.BlockText, n); }},
        {"AxisLetters", 10, [](TGeom& g, std::size_t n) { return StoredLength(g.AxisLetters[2], n); }},
        {"CentreLetters", 10, [](TGeom& g, std::size_t n) { return StoredLength(g.CentreLetters[0], n); }},
        {"ToolNumber", 10, [](TGeom& g, std::size_t n) { return StoredLength(g.ToolNumber, n); }},
        {"SpindleText", 10, [](TGeom& g, std::size_t n) { return StoredLength(g.SpindleText, n); }},
        {"BitmapFile", 255, [](TGeom& g, std::size_t n) { return StoredLength(g.BitmapFile, n); }},
        {"TypeName", 50, [](TGeom& g, std::size_t n) { return StoredLength(g.TypeName, n); }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.store(g, c.width), c.width) << c.field;
        EXPECT_EQ(c.store(g, c.width + 7), c.width) << c.field;
        // Storing a short text after a full one shows that no tail of the longer text remains.
        EXPECT_EQ(c.store(g, 3), 3u) << c.field;
    }
    g.Layer = "BILLET";
    EXPECT_EQ(g.Layer, "BILLET");
    EXPECT_FALSE(g.Layer == "billet");
}

TEST(EntityStore, TypeCodesCarryTheirCreationNames) {
    // The index is the type code, so the order must not change. Types 7, 17 to 20, 26 and 27 have
    // no name, and several codes share one, so a name cannot be turned back into a code.
    const std::string names[geom_type::Last + 1] = {
        "Linear Traverse", "Fast Traverse", "Clockwise Arc", "Anti Clockwise Arc", "Rectangle",
        "Circular Pocket", "Point", "", "Tool Change", "Tool Change", "Tool Change", "Tool Change", "Tool Change",
        "Tool Change", "Datum", "Datum", "Anti Clockwise Arc", "", "", "", "", "Leadin Toolcompleft",
        "Leadout ToolCompleft", "Leadin Toolcompright", "Leadout ToolCompright", "Billet Square", "", "", "Point",
        "Tool Change"};
    for (int type = 0; type <= geom_type::Last; ++type)
        EXPECT_EQ(CreationTypeName(type), names[type]) << type;
    EXPECT_EQ(CreationTypeName(30), "");

    for (int type = 0; type <= geom_type::Last; ++type) {
        // Type 16 is named "Anti Clockwise Arc" above, yet belongs to neither family; the families
        // go by code, not by name.
        const bool clockwise = type == 2 || type == 17 || type == 18;
        const bool anticlockwise = type == 3 || type == 19 || type == 20;
        EXPECT_EQ(IsClockwiseFamily(type), clockwise) << type;
        EXPECT_EQ(IsAnticlockwiseFamily(type), anticlockwise) << type;
        EXPECT_EQ(IsBitmapItem(type), (type >= 8 && type <= 13) || type == 29) << type;
        // Tool items are a subset of the picture items: 8, 9 and 13 are pictures but not tools.
        EXPECT_EQ(IsToolItem(type), type == 10 || type == 11 || type == 12 || type == 29) << type;
    }
}

}  // namespace
}  // namespace trunovo::design
