// The change panel's setters on the selection: the reverse mark's rule, the
// tool number's width, which types take feed, speed and depths (two only in
// Edit mode), and the type names the program writer picks templates by.
#include <gtest/gtest.h>

#include "design/design_model_fixture.h"
#include "design/model/selection_setters.h"

namespace trunovo::design {
namespace {

using Ints = std::vector<int>;

// Checks that the change panel's click functions write to the selected entities that take a value
// and pass over the rest. The tests fill the model, put text in the Cutting edit fields where a
// setter reads it, call the click function and read the entities back by number. Entities count
// from 1 in the order they were added, and several loops and comparisons rest on that.
// AddEveryType expects an empty model, since the loops take everything before Unselected as
// selected.
struct SelectionSetters : DesignModelFixture {
    // One selected entity of every type, then an unselected line.
    void AddEveryType() {
        for (int type = 0; type <= 29; ++type) {
            if (type == 7 || type == 26 || type == 27) continue;
            Model.Geom(Add(type)).Selected = 1;
        }
        // The loop makes 27 entities, 30 type numbers less three, so in an empty model this one is
        // number 28.
        Unselected = Add(0);
    }
    int Unselected = 0;
};

TEST_F(SelectionSetters, ReverseGivesAllEligibleTheInverseOfTheFirstOnesMark) {
    // The fast traverse is added first, unmarked, on purpose: if it counted as the first eligible
    // one, the inverse of its 0 would mark the others and the first check would fail.
    const int fast = Add(geom_type::FastTraverse);
    const int marked = Add(geom_type::LinearTraverse);
    const int arc = Add(geom_type::ClockwiseArc);
    const int tool = Add(geom_type::PunchTool);
    const int circle = Add(geom_type::Circle);
    const int unselected = Add(geom_type::LinearTraverse);
    for (int n : {fast, marked, arc, tool, circle}) Model.Geom(n).Selected = 1;
    // The eligible marks start mixed as 1, 0, 1, so a setter that toggled each entity by itself
    // would give 0, 1, 0 and be caught.
    Model.Geom(marked).Reverse = 1;
    Model.Geom(tool).Reverse = 1;

    ReverseGeomClick(Model);
    // The first eligible one (the fast traverse is not) was marked: all
    // lose the mark, whatever their own.
    for (int n : {marked, arc, tool}) EXPECT_EQ(Model.Geom(n).Reverse, 0) << n;
    // All three marks are 0 now, so the inverse of the first is 1 and the second click marks them
    // all.
    ReverseGeomClick(Model);
    for (int n : {marked, arc, tool}) EXPECT_EQ(Model.Geom(n).Reverse, 1) << n;
    // Fast traverses and circles are never marked; unselected lines keep theirs.
    EXPECT_EQ(Model.Geom(fast).Reverse, 0);
    EXPECT_EQ(Model.Geom(circle).Reverse, 0);
    EXPECT_EQ(Model.Geom(unselected).Reverse, 0);
}

TEST_F(SelectionSetters, ToolNumberGoesToEveryTypeCutToTenCharacters) {
    AddEveryType();
    // This is twelve characters long, so the last two are dropped.
    Cutting.ToolNumberEdit = "T12345678901";
    ChangeToolNoClick(Model);
    for (int n = 1; n < Unselected; ++n) EXPECT_EQ(Model.Geom(n).ToolNumber.Text(), "T123456789") << n;
    EXPECT_EQ(Model.Geom(Unselected).ToolNumber.Text(), "");
}

TEST_F(SelectionSetters, FeedSpeedAndDepthsGoToTheCuttingTypesAndBilletsAndTextOnlyInEditMode) {
    // Changed recognises an entity by the new value itself, so the values typed below must differ
    // from what a new entity starts with.
    struct Setter {
        const char* Name;
        void (*Click)(DesignModel&, bool);
        bool (*Changed)(const TGeom&);
    };
    // The floats compared with == here have exact binary forms, so no tolerance is needed.
    const Setter setters[] = {
        {"feed", ChangeFeedRateClick, [](const TGeom& g) { return g.FeedXY == 99.5f; }},
        {"spindle", SpindleSpeedClick, [](const TGeom& g) { return g.SpindleText == "S1200"; }},
        {"start depth", StartDepthClick, [](const TGeom& g) { return g.StartDepth == 3; }},
        {"end depth", EndDepthClick, [](const TGeom& g) { return g.EndDepth == -12; }},
        {"cut depth", CutDepthClick, [](const TGeom& g) { return g.CutDepth == -1.5f; }},
    };
    const Ints cuttingTypes{0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 29};
    // Edit mode adds types 8 and 13; types 9, 14, 15 and 28 are selected too but take no value in
    // either mode.
    const Ints editTypes{0, 1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 29};
    Cutting.FeedRateEdit = "99.5";
    Cutting.SpindleSpeedEdit = "S1200";
    Cutting.StartDepthEdit = "3";
    Cutting.EndDepthEdit = "-12";
    Cutting.CutDepthEdit = "-1.5";
    for (const Setter& s : setters) {
        for (bool editMode : {false, true}) {
            SCOPED_TRACE(std::string(s.Name) + (editMode ? " in Edit mode" : ""));
            // Starting afresh keeps values written in the previous pass from counting as changes,
            // and numbers the entities from 1 again.
            Model.Entities.Clear();
            AddEveryType();
            s.Click(Model, editMode);
            Ints changed;
            for (int n = 1; n <= Model.EntityCount(); ++n)
                if (s.Changed(Model.Geom(n))) changed.push_back(Model.Geom(n).GeomType);
            // The comparison depends on order: the types were added ascending, so the lists must
            // ascend too. The unselected line would show up as a second 0 at the end.
            EXPECT_EQ(changed, editMode ? editTypes : cuttingTypes);
        }
    }
    // Over all ten passes, the types that take no value are passed over without a message.
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(SelectionSetters, AFeedThatIsNoNumberIsReported) {
    Model.Geom(Add(0)).Selected = 1;
    // This text cannot be read as a number; the test checks that one message comes, not its
    // wording or the entity's feed.
    Cutting.FeedRateEdit = "fast";
    ChangeFeedRateClick(Model, false);
    EXPECT_EQ(Messages.Texts.size(), 1u);
}

TEST_F(SelectionSetters, TypeNamesForTheWriterFollowTheTypeAndTheChosenCycleTheSelection) {
    struct Case {
        int Type;
        bool Selected;
        const char* Expected;
    };
    const std::string cycle = "Peck Drilling " + std::string(60, 'x');
    // The cycle name has 14 + 60 = 74 characters, and the expected part is its first 50. The
    // string must outlive the table below, which holds pointers into it.
    const std::string cut = cycle.substr(0, 50);
    // Type 3 keeps its fixed name even when selected, while type 1 takes the cycle only when
    // selected. Types 8, 13, 17 and 21 are left alone although selected.
    const Case cases[] = {
        {0, false, "Linear Traverse"},     {2, false, "ClockWise Arc"}, {3, true, "Anti ClockWise Arc"},
        {6, false, "Point"},               {1, true, cut.c_str()},      {1, false, "old"},
        {4, true, cut.c_str()},            {5, true, cut.c_str()},      {10, true, cut.c_str()},
        {11, true, cut.c_str()},           {12, true, cut.c_str()},     {16, true, cut.c_str()},
        {25, true, cut.c_str()},           {29, true, cut.c_str()},     {8, true, "old"},
        {13, true, "old"},                 {17, true, "old"},           {21, true, "old"},
    };
    for (const Case& c : cases) {
        const int n = Add(c.Type);
        // The placeholder shows which entities the function did not touch.
        Model.Geom(n).TypeName = "old";
        Model.Geom(n).Selected = c.Selected ? 1 : 0;
    }
    SetSelectionTypeNames(Model, cycle);
    for (int n = 1; n <= Model.EntityCount(); ++n) {
        // Entity n was made from case n - 1.
        const Case& c = cases[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(Model.Geom(n).TypeName.Text(), c.Expected) << "type " << c.Type << (c.Selected ? " selected" : "");
    }
}

}  // namespace
}  // namespace trunovo::design
