// The feed/fast switch, the colour strip and Hide Layer / Show Layer: which
// entities each changes and which it must leave alone.
#include <gtest/gtest.h>

#include "design/setup/design_setup_fixture.h"

namespace trunovo::design {
namespace {

// Drives the attribute commands as their buttons would and reads the results back from the model.
// Each test builds entities with a chosen type, layer and selection, then issues a command that
// works on the selection or on the layer chosen in ListOfLayers. The commands also keep state of
// their own in the model: the feed/fast switch, the current colour and the toolpath list. Entities
// that are unselected, erased or on another layer stand beside the affected ones to show where a
// command stops.
struct AttributeCommandsTest : DesignSetupFixture {
    // Returns the entity's number, by which the tests reach it again through Model.Geom. Unless
    // told otherwise the entity is unselected, so the commands that work on the selection should
    // pass it by.
    int Add(int type, const char* layer, bool selected = false) {
        const int n = Model.Entities.AddGeom();
        TGeom& g = Model.Geom(n);
        g.GeomType = static_cast<std::uint16_t>(type);
        g.Layer = layer;
        g.Selected = selected ? 1 : 0;
        return n;
    }
    AttributeCommands& Commands() { return Setup.Attributes(); }
};

TEST_F(AttributeCommandsTest, TheFeedFastSwitchTurnsOnlySelectedTraverses) {
    const int line = Add(geom_type::LinearTraverse, "A", true);
    const int fast = Add(geom_type::FastTraverse, "A", true);
    const int arc = Add(geom_type::ClockwiseArc, "A", true);
    const int circle = Add(geom_type::Circle, "A", true);
    const int idle = Add(geom_type::LinearTraverse, "A");
    // Given a name so that the end of the test can show that neither the type nor the name of an
    // arc is rewritten.
    Model.Geom(arc).TypeName = "ClockWise Arc";

    // The click toggles the switch, so the test means nothing unless it starts off.
    ASSERT_FALSE(Model.RapidDrawing);
    Commands().FastFeedButtonClick();
    EXPECT_TRUE(Model.RapidDrawing);
    // Switched on: the selected line becomes a fast traverse; the fast
    // traverse was one already.
    for (int n : {line, fast}) {
        EXPECT_EQ(Model.Geom(n).GeomType, geom_type::FastTraverse) << n;
    }
    // The name must follow the type, since the cycle of an entity is looked up by its TypeName.
    EXPECT_EQ(Model.Geom(line).TypeName, "Fast Traverse");
    EXPECT_EQ(Model.Geom(idle).GeomType, geom_type::LinearTraverse);

    // Switching back does not restore what each entity was: the one that began as a fast traverse
    // also ends as a linear one.
    Commands().FastFeedButtonClick();
    EXPECT_FALSE(Model.RapidDrawing);
    for (int n : {line, fast}) {
        EXPECT_EQ(Model.Geom(n).GeomType, geom_type::LinearTraverse) << n;
        EXPECT_EQ(Model.Geom(n).TypeName, "Linear Traverse") << n;
    }
    // Arcs and other types never change, on or off.
    EXPECT_EQ(Model.Geom(arc).GeomType, geom_type::ClockwiseArc);
    EXPECT_EQ(Model.Geom(arc).TypeName, "ClockWise Arc");
    EXPECT_EQ(Model.Geom(circle).GeomType, geom_type::Circle);
}

TEST_F(AttributeCommandsTest, TheColourStripSwatchColoursTheSelection) {
    // A Draw button 70 pixels wide gives swatches of 70 div 8 = 8 pixels,
    // so the strip's last 6 pixels (64-69) reach index 8, a grid colour.
    struct Case {
        // Pixel across the strip. The swatch index is X div 8 here: 17 div 8 = 2, 55 div 8 = 6.
        // Index 7, pixels 56 to 63, is left out because it opens the chooser.
        int X;
        std::int32_t Colour;  // 0x00BBGGRR
    } const cases[] = {
        {0, 0x000000},   // black
        {17, 0x008000},  // index 2: green
        {31, 0x008080},  // index 3: olive
        {55, 0x808000},  // index 6: teal
        {64, 0xC0C0C0},  // index 8: silver, no chooser
        {69, 0xC0C0C0},
    };
    const int picked = Add(geom_type::LinearTraverse, "A", true);
    const int other = Add(geom_type::LinearTraverse, "A");
    // A colour that none of the cases uses, so any recolouring of the unselected entity would
    // show.
    Model.Geom(other).Colour = 0x123456;
    for (const Case& c : cases) {
        // The second argument is the width of the Draw button, from which the swatch width is
        // worked out. True means that a colour was set.
        EXPECT_TRUE(Commands().ColorImageMouseDown(c.X, 70)) << c.X;
        EXPECT_EQ(Model.CurrentColour, c.Colour) << c.X;
        EXPECT_EQ(Model.Geom(picked).Colour, c.Colour) << c.X;
    }
    EXPECT_EQ(Model.Geom(other).Colour, 0x123456);
    // None of these clicks may have opened the colour chooser, not even those at index 8, just
    // past the chooser's swatch.
    for (const platform::ScriptedResponder::Shown& shown : Boxes.History())
        EXPECT_NE(shown.kind, platform::ScriptedResponder::Shown::Kind::Colour);
}

TEST_F(AttributeCommandsTest, TheEighthSwatchAsksTheColourChooserAndItsCancelChangesNothing) {
    const int picked = Add(geom_type::ClockwiseArc, "A", true);
    Model.Geom(picked).Colour = 0x000080;
    Model.CurrentColour = 0x000080;

    // Queues the answer the chooser will give; an empty one stands for Cancel.
    Boxes.QueueColour(std::nullopt);
    // 60 div 8 = 7, the chooser's swatch. The cancel comes back as false.
    EXPECT_FALSE(Commands().ColorImageMouseDown(60, 70));
    EXPECT_EQ(Model.CurrentColour, 0x000080);
    EXPECT_EQ(Model.Geom(picked).Colour, 0x000080);

    Boxes.QueueColour(0x3366CC);
    // 56 is the first pixel of that swatch, 7 × 8, so this also checks its left edge.
    EXPECT_TRUE(Commands().ColorImageMouseDown(56, 70));
    EXPECT_EQ(Model.CurrentColour, 0x3366CC);
    EXPECT_EQ(Model.Geom(picked).Colour, 0x3366CC);
    // One box for each of the two clicks, the cancelled one included. The assertion stops the test
    // before an entry that is not there is read.
    ASSERT_EQ(Boxes.History().size(), 2u);
    EXPECT_EQ(Boxes.History()[0].kind, platform::ScriptedResponder::Shown::Kind::Colour);

    // A Draw button under 8 pixels has no swatch: nothing happens.
    EXPECT_FALSE(Commands().ColorImageMouseDown(3, 7));
    // 7 div 8 gives a swatch width of 0, by which X cannot be divided, so the click must end
    // before that and keep the colour.
    EXPECT_EQ(Model.CurrentColour, 0x3366CC);
}

TEST_F(AttributeCommandsTest, HideLayerHidesTheChosenLayerByItsExactNameAndClearsTheSelection) {
    // Two layers differ only in the case of one letter. Index 1 chooses "Pocket".
    Model.ListOfLayers.Items = {"BILLET", "Pocket", "pocket"};
    Model.ListOfLayers.ItemIndex = 1;
    const int a = Add(geom_type::LinearTraverse, "Pocket", true);
    // Not selected, yet it must be hidden: the layer decides, not the selection.
    const int b = Add(geom_type::Circle, "Pocket");
    const int lower = Add(geom_type::LinearTraverse, "pocket", true);
    Model.ToolpathList.Add(a);
    Model.ToolpathList.Add(lower);

    Commands().HideLayerClick();
    for (int n : {a, b}) {
        EXPECT_EQ(Model.Geom(n).Hidden, 1) << n;
        EXPECT_EQ(Model.Geom(n).Selected, 0) << n;
    }
    // Another spelling is another layer: shown, but no longer selected.
    EXPECT_EQ(Model.Geom(lower).Hidden, 0);
    EXPECT_EQ(Model.Geom(lower).Selected, 0);
    // The whole list is emptied, including the entity whose layer stays visible, so that list and
    // selection agree.
    EXPECT_TRUE(Model.ToolpathList.Empty());
}

TEST_F(AttributeCommandsTest, ShowLayerSelectsAndListsTheLayerAndShowsTheFirstOnesData) {
    Model.ListOfLayers.Items = {"BILLET", "Slots"};
    Model.ListOfLayers.ItemIndex = 1;
    const int elsewhere = Add(geom_type::LinearTraverse, "BILLET", true);
    const int first = Add(geom_type::LinearTraverse, "Slots");
    const int erased = Add(geom_type::LinearTraverse, "Slots");
    const int second = Add(geom_type::Rectangle, "Slots");
    // Left over from an earlier selection; Show Layer must replace the list, not add to it.
    Model.ToolpathList.Add(elsewhere);
    for (int n : {first, erased, second}) Model.Geom(n).Hidden = 1;
    Model.Geom(erased).Erased = 1;
    Model.Geom(first).ToolNumber = "T4";
    // Differs in case from the cycle "Linear Traverse", which must be found all the same.
    Model.Geom(first).TypeName = "linear traverse";
    Setup.Templates().State().ListOfCycles.Items = {"Rectangle", "Linear Traverse"};

    Commands().ShowlayerClick();
    // The list holds entity numbers as text, in drawing order, without the old entry and the
    // erased entity.
    EXPECT_EQ(Model.ToolpathList.Lines, (std::vector<std::string>{std::to_string(first), std::to_string(second)}));
    for (int n : {first, second}) {
        EXPECT_EQ(Model.Geom(n).Hidden, 0) << n;
        EXPECT_EQ(Model.Geom(n).Selected, 1) << n;
    }
    EXPECT_EQ(Model.Geom(elsewhere).Selected, 0);
    // An erased entity stays out of sight and out of the list.
    EXPECT_EQ(Model.Geom(erased).Hidden, 1);
    EXPECT_EQ(Model.Geom(erased).Selected, 0);
    // The first listed entity's cutting data and cycle are shown.
    EXPECT_EQ(Cutting.ToolNumberEdit, "T4");
    EXPECT_EQ(Setup.Templates().State().ListOfCycles.Text, "Linear Traverse");
    // Showing the first entity's data also chooses its layer, which is the one already chosen.
    EXPECT_EQ(Model.ListOfLayers.ItemIndex, 1);
    // The command itself asks for no redraw.
    EXPECT_EQ(View.Redraws, 0);
}

TEST_F(AttributeCommandsTest, NoChosenLayerHidesAndShowsNothing) {
    Model.ListOfLayers.ItemIndex = -1;
    const int unnamed = Add(geom_type::LinearTraverse, "");
    // Hidden before Show Layer and visible before Hide Layer, so that either command would leave a
    // trace if it acted.
    Model.Geom(unnamed).Hidden = 1;
    Commands().ShowlayerClick();
    EXPECT_EQ(Model.Geom(unnamed).Hidden, 1);
    EXPECT_TRUE(Model.ToolpathList.Empty());
    Model.Geom(unnamed).Hidden = 0;
    Commands().HideLayerClick();
    EXPECT_EQ(Model.Geom(unnamed).Hidden, 0);
}

}  // namespace
}  // namespace trunovo::design
