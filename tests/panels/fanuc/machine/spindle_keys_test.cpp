// The spindle keys: the simulated spindle's direction, the link's M codes
// and speed only while no program runs, and message 212 during a linked run.
#include <gtest/gtest.h>

#include "app/run/run_control_fixture.h"

namespace trunovo::fanuc {
namespace {

using services::Sender;
using app::testing::RunControlFixture;

// One value for each spindle key, so a single table can drive all three click handlers through
// Press.
enum class Key { On, Ccw, Off };

// There is no default branch, so a Key added without its own case would press nothing, and its
// rows would see only the untouched state.
void Press(MachineActionService& service, Key key, Sender sender) {
    switch (key) {
        case Key::On: service.SpindleOnClick(sender); break;
        case Key::Ccw: service.SpndlccwClick(sender); break;
        case Key::Off: service.SpindleOffClick(sender); break;
    }
}

TEST(SpindleKeys, TheLinkHearsTheMCodeOnlyWhenNoProgramRuns) {
    struct Case {
        Key key;
        bool link, running;
        std::vector<std::string> sent;
        const char* applied;  // nullptr: the spindle stays as it was
        int reverse;
    };
    // Only link and running together refuse a key. Row 1 has a program running without the link
    // and still turns the spindle. On writes 0 to SpindleReverse and Ccw writes 1, while Off
    // leaves the seeded 9 alone.
    const Case cases[] = {
        {Key::On, false, false, {}, "ApplySpindleOn", 0},
        {Key::Ccw, false, true, {}, "ApplySpindleOn", 1},
        {Key::Off, false, false, {}, "ApplySpindleStop", 9},
        {Key::On, true, false, {"SendMCode 03", "SendSpindleSpeed"}, "ApplySpindleOn", 0},
        {Key::Ccw, true, false, {"SendMCode 04", "SendSpindleSpeed"}, "ApplySpindleOn", 1},
        {Key::Off, true, false, {"SendMCode 05"}, "ApplySpindleStop", 9},
        {Key::On, true, true, {}, nullptr, 9},
        {Key::Ccw, true, true, {}, nullptr, 9},
        {Key::Off, true, true, {}, nullptr, 9},
    };
    for (const Case& k : cases) {
        RunControlFixture f;
        f.host.Switches().MachineLink = k.link;
        f.runControl.Running = k.running;
        // 9 is neither direction the keys write, so a row that expects 9 proves the field was not
        // touched.
        f.state.SpindleReverse = 9;
        Press(f.service, k.key, Sender::LinkWindow);
        // The row number comes from pointer subtraction, which works only because k is a reference
        // into cases; a copy would have an unrelated address.
        const int which = static_cast<int>(&k - cases);
        EXPECT_EQ(f.link.Calls, k.sent) << which;
        const std::vector<std::string> applied =
            k.applied ? std::vector<std::string>{k.applied} : std::vector<std::string>{};
        EXPECT_EQ(f.out.Calls, applied) << which;
        EXPECT_EQ(f.state.SpindleReverse, k.reverse) << which;
        // Each row expects either an applied spindle call or the refusal message, never both and
        // never neither.
        const std::vector<std::string> refused =
            k.applied ? std::vector<std::string>{} : std::vector<std::string>{f.Message(kMsgSpindleWhileLinkedRun)};
        EXPECT_EQ(f.runControl.Shown, refused) << which;
    }
}

TEST(SpindleKeys, ThePanelsSetTheirHelpContexts) {
    struct Case {
        Sender sender;
        Panel panel;
        int help;
    };
    // The 21iM and the pendant expect 0, so their click sets no help context. The pendant row
    // looks at the 0M record, which must stay unchanged.
    const Case cases[] = {{Sender::Fanuc0M, Panel::Fanuc0M, kHelpSpindleKeys},
                          {Sender::Fanuc0T, Panel::Fanuc0T, kHelpSpindleKeys},
                          {Sender::Fanuc21iT, Panel::Fanuc21iT, kHelpSpindleKeys21iT},
                          {Sender::Fanuc21iM, Panel::Fanuc21iM, 0},
                          {Sender::Pendant, Panel::Fanuc0M, 0}};
    for (const Case& k : cases) {
        RunControlFixture f;
        f.service.SpindleOffClick(k.sender);
        EXPECT_EQ(f.service.Panels()[k.panel].HelpContext, k.help) << static_cast<int>(k.sender);
    }
}

}  // namespace
}  // namespace trunovo::fanuc
