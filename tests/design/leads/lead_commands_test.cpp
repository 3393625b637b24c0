// Leads: the side from the first entity, tangent arcs and lines at both
// ends (checked by hand for lead angles 90 and 0), the lead types with and
// without "Use CNC code", the sides used up, and the lead-angle edit.
#include "design/leads/lead_commands.h"
#include "design/panels/entry_key_filters.h"
#include "design/shapes/shapes_fixture.h"

namespace trunovo::design {
namespace {

struct LeadCommandsTest : ShapesFixture {
    LeadCommandsTest() {
        Model.Edits.OffsetEdit = "4";
        Model.Edits.LeadLengthEdit = "5";
    }
    // The profile: one line from (0, 0) to (50, 0), listed.
    int Profile() {
        const int line = Line({0, 0}, {50, 0});
        List({line});
        return line;
    }
    float& LeadAngle = Setup.State().Tools.LeadAngle;
    LeadCommands& Leads = Setup.Leads();
};

TEST_F(LeadCommandsTest, AtNinetyDegreesTheLeadLinesAreTangentToTheProfileEndsOnTheSideChosen) {
    struct Case {
        std::uint16_t Side;
        bool Right;
    };
    // Only a side of 1 means right compensation.
    for (const Case& c : {Case{0, false}, Case{2, false}, Case{1, true}}) {
        Model.Entities.Clear();
        const int line = Profile();
        Model.Geom(line).OffsetSide = c.Side;
        LeadAngle = shared::kHalfPi;
        ASSERT_TRUE(Leads.OutSideLeadClick());
        ASSERT_EQ(Model.EntityCount(), 5);
        const int arcType = c.Right ? geom_type::ClockwiseArc : geom_type::AnticlockwiseArc;
        const float centreY = c.Right ? -4.0f : 4.0f;
        // Arcs of no sweep on the profile's ends, their centres 4 to the side.
        EXPECT_TRUE(IsArc(G(2), arcType, {0, centreY}, 4, {0, 0}, {0, 0})) << c.Side;
        EXPECT_TRUE(IsArc(G(4), arcType, {50, centreY}, 4, {50, 0}, {50, 0})) << c.Side;
        EXPECT_TRUE(Near(G(3).Start(), {-5, 0}, 2e-4f) && Near(G(3).End(), {0, 0}, 2e-4f)) << c.Side;
        EXPECT_TRUE(Near(G(5).Start(), {50, 0}, 2e-4f) && Near(G(5).End(), {55, 0}, 2e-4f)) << c.Side;
        EXPECT_EQ(G(3).GeomType, c.Right ? 23 : 21);
        EXPECT_EQ(G(3).TypeName.Text(), c.Right ? "Leadin Toolcompright" : "Leadin Toolcompleft");
        EXPECT_EQ(G(5).GeomType, c.Right ? 24 : 22);
        EXPECT_EQ(G(5).TypeName.Text(), c.Right ? "Leadout ToolCompright" : "Leadout ToolCompleft");
        // The lines are selected, the arcs not; every side is used up.
        EXPECT_EQ(G(3).Selected + G(5).Selected, 2);
        EXPECT_EQ(G(2).Selected + G(4).Selected, 0);
        for (int n = 1; n <= 5; ++n) EXPECT_EQ(G(n).OffsetSide, 0) << n;
        EXPECT_EQ(Model.ToolCompGroup, 0);
    }
}

TEST_F(LeadCommandsTest, AtZeroDegreesQuarterArcsLeadInAndOut) {
    Profile();
    LeadAngle = 0;
    ASSERT_TRUE(Leads.OutSideLeadClick());
    // Left: the lead-in quarter about (0, 4) from (-4, 4) down to the start;
    // its line comes down from 5 above it. The lead-out quarter about
    // (50, 4) rises from the end to (54, 4); its line goes on upwards.
    EXPECT_TRUE(IsArc(G(2), geom_type::AnticlockwiseArc, {0, 4}, 4, {-4, 4}, {0, 0}));
    EXPECT_TRUE(Near(G(3).Start(), {-4, 9}, 2e-4f) && Near(G(3).End(), {-4, 4}, 2e-4f));
    EXPECT_TRUE(IsArc(G(4), geom_type::AnticlockwiseArc, {50, 4}, 4, {50, 0}, {54, 4}));
    EXPECT_TRUE(Near(G(5).Start(), {54, 4}, 2e-4f) && Near(G(5).End(), {54, 9}, 2e-4f));
}

TEST_F(LeadCommandsTest, WithoutCncCodeTheLinesKeepTheTraverseTypeOfTheDrawingTool) {
    Leads.Settings().UseCNCcode = false;
    Profile();
    Model.Modes.DrawTool = 1;
    ASSERT_TRUE(Leads.OutSideLeadClick());
    EXPECT_EQ(G(3).GeomType, geom_type::FastTraverse);
    EXPECT_EQ(G(5).TypeName.Text(), "Fast Traverse");
}

TEST_F(LeadCommandsTest, ASecondPressBuildsLeftLeads) {
    const int line = Profile();
    Model.Geom(line).OffsetSide = 1;
    LeadAngle = shared::kHalfPi;
    ASSERT_TRUE(Leads.OutSideLeadClick());
    EXPECT_EQ(G(2).GeomType, geom_type::ClockwiseArc);
    ASSERT_TRUE(Leads.OutSideLeadClick());
    EXPECT_EQ(G(6).GeomType, geom_type::AnticlockwiseArc);
    EXPECT_EQ(G(7).GeomType, geom_type::LeadInLeft);
}

TEST_F(LeadCommandsTest, NothingListedOrAnEditThatIsNoNumberAddsNothing) {
    EXPECT_FALSE(Leads.OutSideLeadClick());
    EXPECT_TRUE(Messages.Texts.empty());
    Profile();
    Model.Edits.LeadLengthEdit = "five";
    EXPECT_FALSE(Leads.OutSideLeadClick());
    EXPECT_EQ(Model.EntityCount(), 1);
    EXPECT_EQ(Messages.Texts.size(), 1u);
}

TEST_F(LeadCommandsTest, TheLeadAngleEditTakesZeroToNinetyDegrees) {
    struct Case {
        const char* Text;
        float Angle;
        bool Refused;
    };
    const Case cases[] = {
        {"30", 30 * shared::kPi / 180, false}, {"90", shared::kHalfPi, false}, {"0", 0, false},
        {"95", 0, true},                        {"", 0, false},                  {".", 0, false},
    };
    for (const Case& c : cases) {
        LeadAngle = 0.5f;
        Messages.Texts.clear();
        Leads.LeadAngleEditChange(c.Text);
        const bool changed = std::string(c.Text) != "" && std::string(c.Text) != "." && !c.Refused;
        EXPECT_NEAR(LeadAngle, changed ? c.Angle : 0.5f, 1e-6) << c.Text;
        EXPECT_EQ(Messages.Texts, c.Refused ? std::vector<std::string>{"The lead angle must be between 0 and 90 degrees"}
                                            : std::vector<std::string>{})
            << c.Text;
        EXPECT_EQ(Leads.Settings().LeadAngleEdit, c.Text);
    }
    // Typing: digits and one ".", no sign.
    const EntryKeyRule rule = EntryKeyRuleOf("LeadAngleEdit");
    EXPECT_TRUE(EntryKeyAccepted(rule, '7', "4"));
    EXPECT_TRUE(EntryKeyAccepted(rule, '.', "4"));
    EXPECT_TRUE(EntryKeyAccepted(rule, kEntryBackspace, "4.5"));
    EXPECT_FALSE(EntryKeyAccepted(rule, '.', "4.5"));
    EXPECT_FALSE(EntryKeyAccepted(rule, '-', ""));
    EXPECT_FALSE(EntryKeyAccepted(rule, 'e', "4"));
}

}  // namespace
}  // namespace trunovo::design
