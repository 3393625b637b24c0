// The machine-link menu items on the records: which controller type links,
// the ticks of the main and panel items, the work datum and the previous
// point after a click, and the controller choice with the hidden NextMove
// box.
#include <cstddef>

#include "link/link_menu.h"
#include "link/mint_link_session_fixture.h"

namespace trunovo::link {
namespace {

class RecordingMenuNeighbours final : public LinkMenuNeighbours {
public:
    // Counted apart from Events, so that a refresh of the items does not disturb the exact event
    // lists the tests compare.
    void ShowLinkItems() override { ++Shown; }
    void NewBillet() override { Events.push_back("billet"); }
    void NextMoveLinkHook() override { Events.push_back("nextmove link"); }
    void NextMoveUnlinkHook() override { Events.push_back("nextmove unlink"); }
    int Shown = 0;
    std::vector<std::string> Events;
};

// The menu over a link on a recording line; the link starts down.
struct MenuOnRecords : LinkSurroundings {
    // The body runs after the link, session and menu have been built. Closing the line here means
    // that an open line after a click was opened by that click.
    MenuOnRecords() {
        Host.Switches().MachineLink = false;
        Line.Close();
    }
    std::vector<std::string> Frames() const { return testing::DescribeMintFrames(Line.Sent); }
    void Choose(shared::LinkController controller) { Menu.ChooseController(controller); }
    // True only if all panels agree, so PanelsTicked(false) is not the opposite of
    // PanelsTicked(true): a mix of ticked and unticked panels fails both.
    bool PanelsTicked(bool ticked) const {
        for (const fanuc::PanelRecord& panel : Panels.Panels)
            if (panel.MachineLinkChecked != ticked) return false;
        return true;
    }

    // The order of these members matters: the link is built from the line, clock and timers, the
    // session from the link and Windows, and the menu from the session, panels and items.
    RecordingLine Line;
    WaitingClock Clock;
    RecordingRunTimers Timers{&Line};
    MintLink Link{PartsWith(Line, Clock, Timers), platform::TimerMode::Manual};
    RecordingSessionNeighbours Windows;
    MintLinkSession Session{Link, PartsWith(Line, Clock, Timers), Windows, platform::TimerMode::Manual};
    fanuc::PanelRecords Panels;
    RecordingMenuNeighbours Items;
    LinkMenu Menu{{Session, Host, State, Panels, Items}};
};

// Gives each TEST_F one menu; the table test below builds MenuOnRecords itself because it needs a
// new one for each case.
struct LinkMenuItems : ::testing::Test, MenuOnRecords {};

// Clicks twice per controller, on and then off. The ticks follow the click for all four types, but
// only NextStep opens the line and sends frames; with NextMoveST the switch and panels are ticked
// while the session stays unlinked.
TEST(LinkMenuTable, OnlyNextStepLinksTheNextMoveTypesReachTheirHooks) {
    struct Case {
        shared::LinkController controller;
        bool links;
        const char* onEvent;
        const char* offEvent;
    };
    const Case cases[] = {
        {shared::LinkController::NextStep, true, "billet", "billet"},
        {shared::LinkController::NextMoveST, false, "nextmove link", "nextmove unlink"},
        {shared::LinkController::NextMoveESB, false, "nextmove link", "nextmove unlink"},
        {shared::LinkController::NextMoveESBUSB, false, "nextmove link", "nextmove unlink"},
    };
    for (const Case& c : cases) {
        // A new set of records per case, so no switch, frame or event carries over from the
        // controller before.
        MenuOnRecords f;
        f.Choose(c.controller);
        f.Menu.Vuzu328LinkClick();
        EXPECT_TRUE(f.Host.Switches().Vuzu328Link) << static_cast<int>(c.controller);
        EXPECT_TRUE(f.PanelsTicked(true));
        EXPECT_EQ(f.Session.Linked(), c.links);
        EXPECT_EQ(f.Line.IsOpen(), c.links);
        EXPECT_EQ(f.Frames().empty(), !c.links);
        // Stops the test here if nothing was recorded, since front and back need an element.
        ASSERT_FALSE(f.Items.Events.empty());
        EXPECT_EQ(f.Items.Events.front(), c.onEvent);
        EXPECT_EQ(f.Items.Events.back(), "billet");

        // Cleared so that the front event below belongs to the second click.
        f.Items.Events.clear();
        f.Menu.Vuzu328LinkClick();
        EXPECT_FALSE(f.Host.Switches().Vuzu328Link);
        EXPECT_TRUE(f.PanelsTicked(false));
        EXPECT_FALSE(f.Session.Linked());
        EXPECT_FALSE(f.Line.IsOpen());
        EXPECT_EQ(f.Items.Events.front(), c.offEvent);
        // Shown is not reset between the clicks, so this asks for at least one refresh over both.
        EXPECT_GT(f.Items.Shown, 0);
    }
}

TEST_F(LinkMenuItems, AClickPutsTheWorkDatumOnTheSettingsShiftsAndTheToolStartsAfresh) {
    Choose(shared::LinkController::NextMoveESB);
    Settings().EditXaxisShift = "12.5";
    Settings().EditYaxisShift = "-40";
    Settings().EditZaxisShift = "shift";  // not a number: 0
    // The starting values differ from the expected ones on each axis, so a value left untouched
    // would fail: X must go from 1 to 12.5, and Z from 3 to 0.
    State.WorkDatum = {1, 2, 3};
    State.ToolPosition = {5, 6, 7};
    State.PreviousPosition = {0, 0, 0};
    Menu.Vuzu328LinkClick();
    EXPECT_FLOAT_EQ(State.WorkDatum.X, 12.5f);
    EXPECT_FLOAT_EQ(State.WorkDatum.Y, -40.0f);
    EXPECT_FLOAT_EQ(State.WorkDatum.Z, 0.0f);
    EXPECT_FLOAT_EQ(State.PreviousPosition.X, 5.0f);
    EXPECT_FLOAT_EQ(State.PreviousPosition.Y, 6.0f);
    EXPECT_FLOAT_EQ(State.PreviousPosition.Z, 7.0f);
    // The whole list is compared, so the hook must come before the billet and each must happen
    // once.
    EXPECT_EQ(Items.Events, (std::vector<std::string>{"nextmove link", "billet"}));
}

TEST_F(LinkMenuItems, APortThatCannotOpenLeavesEveryItemUnticked) {
    Choose(shared::LinkController::NextStep);
    Line.OpenSucceeds = false;
    Menu.Vuzu328LinkClick();
    EXPECT_FALSE(Session.Linked());
    EXPECT_FALSE(Host.Switches().Vuzu328Link);
    EXPECT_TRUE(PanelsTicked(false));
    // Exactly one message for the failed click; the size is asserted first because the next line
    // indexes it.
    ASSERT_EQ(Messenger.Texts.size(), 1u);
    EXPECT_NE(Messenger.Texts[0].find("/dev/ttyS0"), std::string::npos);
    // The next click tries again.
    Line.OpenSucceeds = true;
    Menu.Vuzu328LinkClick();
    EXPECT_TRUE(Session.Linked());
    EXPECT_TRUE(Host.Switches().Vuzu328Link);
}

TEST_F(LinkMenuItems, ALineLostUnticksTheItems) {
    Choose(shared::LinkController::NextStep);
    Menu.Vuzu328LinkClick();
    ASSERT_TRUE(Session.Linked());
    // Called directly, with the line itself still up, so this covers the unticking alone and not
    // how a loss is noticed.
    Menu.LinkSwitchedOff();
    EXPECT_FALSE(Host.Switches().Vuzu328Link);
    EXPECT_TRUE(PanelsTicked(false));
}

TEST_F(LinkMenuItems, OneControllerIsChosenAtATimeAndTheNextMoveBoxFollows) {
    // A reference, so the later comparisons see what each choice writes to the settings.
    auto& items = Settings().ControllerItems;
    // A machine file that names none: NextMove USB.
    items.fill(false);
    Menu.ShowControllerChoice();
    // The places follow the controller type: NextStep is the first, NextMoveST the second, and the
    // default taken when none is set is the last.
    EXPECT_EQ(items, (std::array<bool, shared::kLinkControllerCount>{false, false, false, true}));
    EXPECT_TRUE(Host.Switches().NextMove);
    Choose(shared::LinkController::NextStep);
    EXPECT_EQ(items, (std::array<bool, shared::kLinkControllerCount>{true, false, false, false}));
    // The switch goes both ways: off for NextStep here, and on again once NextMoveST is chosen.
    EXPECT_FALSE(Host.Switches().NextMove);
    Choose(shared::LinkController::NextMoveST);
    EXPECT_EQ(items, (std::array<bool, shared::kLinkControllerCount>{false, true, false, false}));
    EXPECT_TRUE(Host.Switches().NextMove);
}

}  // namespace
}  // namespace trunovo::link
