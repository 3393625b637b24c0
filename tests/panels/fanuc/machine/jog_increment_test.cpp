// The jog increment group: the increment of each item in both units, an
// index outside the group, and the link window's field (not for the 0T).
#include <gtest/gtest.h>

#include "app/run/run_control_fixture.h"
#include "panels/fanuc/machine/jog_group.h"

namespace trunovo::fanuc {
namespace {

using services::Sender;
using app::testing::RunControlFixture;

TEST(JogGroup, EachItemGivesItsIncrementInTheUnits) {
    struct Case {
        int index;
        float metric, inch;
    };
    const Case cases[] = {{0, 10, 10}, {1, 5, 5}, {2, 1, 0.1f}, {3, 0.1f, 0.01f}, {4, 0.01f, 0.001f}};
    for (const Case& k : cases) {
        EXPECT_EQ(JogGroupIncrement(k.index, true), k.metric) << k.index;
        EXPECT_EQ(JogGroupIncrement(k.index, false), k.inch) << k.index;
    }
    for (const int outside : {-1, 5, 1000}) EXPECT_FALSE(JogGroupIncrement(outside, true).has_value()) << outside;
}

TEST(JogGroup, TheClickTakesTheIncrementAndShowsItOnTheLinkWindowExceptFromThe0T) {
    RunControlFixture f;
    f.config.MetricUnits = 0;
    f.service.SelectJogGroup(Sender::Fanuc21iM, 3);
    EXPECT_FLOAT_EQ(f.jog.JogIncrement, 0.01f);
    EXPECT_EQ(f.link.Calls, std::vector<std::string>{"JogIncValue    0.010"});

    f.link.Calls.clear();
    f.service.SelectJogGroup(Sender::Fanuc0T, 0);
    EXPECT_FLOAT_EQ(f.jog.JogIncrement, 10.0f);
    EXPECT_TRUE(f.link.Calls.empty());

    // An index the group does not hold leaves the increment.
    f.service.SelectJogGroup(Sender::Fanuc0M, 7);
    EXPECT_FLOAT_EQ(f.jog.JogIncrement, 10.0f);
    EXPECT_EQ(f.service.Panels()[Panel::Fanuc0M].JogGroupIndex, 7);
}

TEST(TraverseKey, RapidOnAndOffFollowTheFacesAndTellTheLink) {
    RunControlFixture f;
    f.host.Switches().MachineLink = true;
    f.state.RapidMove = 0;
    f.service.Panels()[Panel::Fanuc0M].JogGroupIndex = 0;
    f.service.TrvrsOffClick(Sender::Fanuc0M);
    EXPECT_EQ(f.state.RapidMove, 1);
    EXPECT_TRUE(f.service.Panels()[Panel::Fanuc0M].TrvrsOnShown);
    EXPECT_EQ(f.service.Panels()[Panel::Fanuc0M].HelpContext, kHelpAxisKeys);
    EXPECT_EQ(f.link.Calls, std::vector<std::string>{"SendFastTraverseRate"});

    // Off again: the feed goes to the link and the increment is taken anew.
    f.service.TrvrsOnClick(Sender::Fanuc0M);
    EXPECT_EQ(f.state.RapidMove, 0);
    EXPECT_FALSE(f.service.Panels()[Panel::Fanuc0M].TrvrsOnShown);
    EXPECT_FLOAT_EQ(f.jog.JogIncrement, 10.0f);
    EXPECT_EQ(f.link.Calls,
              (std::vector<std::string>{"SendFastTraverseRate", "SendFeedRate", "JogIncValue   10.000"}));

    // Without the link nothing is sent.
    f.host.Switches().MachineLink = false;
    f.link.Calls.clear();
    f.service.TrvrsOffClick(Sender::Fanuc21iT);
    EXPECT_EQ(f.service.Panels()[Panel::Fanuc21iT].HelpContext, kHelpAxisKeys21iT);
    EXPECT_TRUE(f.link.Calls.empty());
}

}  // namespace
}  // namespace trunovo::fanuc
