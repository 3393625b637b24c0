// The Heidenhain panel's Pellith keypad: the two layouts' codes as the
// keypad's documentation lists them, which key each entry presses, when a
// code acts (after its key's release; CYCL DEF at once), the menu items
// that switch a layout on and off, and a key held back while another key's
// routine still runs.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "panels/heidenhain/keys/panel_keys.h"
#include "panels/heidenhain/keys/pellith_keys.h"

namespace trunovo::heidenhain {
namespace {

using services::MainViewKey;

TEST(PellithKeyTable, BothLayoutsHoldTheListedCodesOnceEach) {
    PellithKeyTable table{};
    for (const std::uint16_t code : table) EXPECT_EQ(code, 0);
    const struct {
        void (*load)(PellithKeyTable&);
        // Entries 7 (MOD), 23 (ENT), 30 (CYCL DEF), 57 (MANUAL), 65 (NO ENT).
        std::uint16_t at7, at23, at30, at57, at65;
    } layouts[] = {{LoadPellithKeyTable, 14, 43, 145, 89, 8}, {LoadOldPellithKeyTable, 33, 68, 46, 78, 39}};
    for (const auto& layout : layouts) {
        layout.load(table);
        EXPECT_EQ(table.size(), 68u);
        EXPECT_EQ(std::set<std::uint16_t>(table.begin(), table.end()).size(), 68u) << "a code repeated";
        EXPECT_EQ(table[7], layout.at7);
        EXPECT_EQ(table[23], layout.at23);
        EXPECT_EQ(table[30], layout.at30);
        EXPECT_EQ(table[57], layout.at57);
        EXPECT_EQ(table[65], layout.at65);
    }
}

TEST(PellithKeyTable, EveryEntryPressesAKeyOfThePanelOrNothing) {
    const auto& keys = PellithEntryKeys();
    std::set<std::size_t> keyless;
    for (std::size_t e = 0; e < keys.size(); ++e) {
        if (keys[e].Press == PellithPress::Nothing) keyless.insert(e);
        if (keys[e].Press == PellithPress::PanelKey) EXPECT_NE(KeyCapNamed(keys[e].Sender), nullptr) << e;
    }
    EXPECT_EQ(keyless, (std::set<std::size_t>{36, 40, 54, 55}));
    // The compare order visits every other entry once: 0-31, 66, 67, 32-35 ...
    const auto& order = PellithCompareOrder();
    EXPECT_EQ(order[31], 31);
    EXPECT_EQ(order[32], 66);
    EXPECT_EQ(order[33], 67);
    EXPECT_EQ(order[34], 32);
    EXPECT_EQ(order.back(), 65);
    std::set<std::size_t> visited(order.begin(), order.end());
    EXPECT_EQ(visited.size() + keyless.size(), 68u);
    for (const std::size_t e : keyless) EXPECT_EQ(visited.count(e), 0u);
}

// What the keypad reaches, noted one call a line.
struct RecordingPellithAround final : PellithNeighbours {
    bool PortOpens = true;
    std::vector<std::string> Calls;
    std::vector<MainViewKey> Views;
    bool SwitchKeypadLink(PellithItem item, bool on) override {
        Calls.push_back(std::string(item == PellithItem::PellithLink ? "Pellith" : "OldPellith") +
                        (on ? " on" : " off"));
        return !on || PortOpens;
    }
    void HideKeypadPanel() override { Calls.emplace_back("HideKeypadPanel"); }
    void ShowKeypadPanel() override { Calls.emplace_back("ShowKeypadPanel"); }
    void MainViewKeyClick(MainViewKey key) override { Views.push_back(key); }
};

// A key pressed: the key as its routine receives it and the character.
struct Pressed {
    PanelKey Key;
    char Digit;
    bool operator==(const Pressed&) const = default;
};

struct PellithRig {
    shared::HeidenhainPanelState Panel;
    KeyDispatcher Keys{Panel};
    RecordingPellithAround Around;
    PellithKeys Pellith{Keys, Around};
    std::vector<Pressed> Presses;
    bool ReleaseSeen = false;

    PellithRig() {
        for (std::size_t k = 0; k < kPanelKeyCount; ++k)
            Keys.Bind(static_cast<PanelKey>(k), [this](PanelKey key) { Presses.push_back({key, Keys.DigitChar()}); });
    }
    // The timer's offer of a code, the key's release seen first or not.
    void Offer(int code, bool released) {
        ReleaseSeen = ReleaseSeen || released;
        Pellith.PellithAction(code, ReleaseSeen);
    }
};

TEST(PellithAction, NothingActsBeforeALayoutIsLoadedOrForCodeZero) {
    PellithRig rig;
    // Code 0 is no key: not even the release is taken.
    rig.Offer(0, true);
    EXPECT_TRUE(rig.ReleaseSeen);
    // Before a layout every entry is 0: a code matches none, its release
    // is used up.
    rig.Offer(89, true);
    EXPECT_TRUE(rig.Presses.empty());
    EXPECT_TRUE(rig.Around.Views.empty());
    EXPECT_FALSE(rig.ReleaseSeen);
    // The Old layout's entry 40 is 0: code 0 still presses nothing.
    rig.Pellith.OldPellithLinkClick();
    rig.Offer(0, true);
    EXPECT_TRUE(rig.Presses.empty());
}

TEST(PellithAction, AKeyActsOnceAfterItsReleaseNotWhileHeld) {
    PellithRig rig;
    rig.Pellith.PellithLinkClick();
    // MANUAL (89) held: the timer offers it on every tick.
    for (int tick = 0; tick < 3; ++tick) rig.Offer(89, false);
    EXPECT_TRUE(rig.Presses.empty());
    rig.Offer(89, true);
    EXPECT_EQ(rig.Presses, (std::vector<Pressed>{{PanelKey::ButtonManual155, 0}}));
    EXPECT_FALSE(rig.ReleaseSeen);
    // The code stays the last one received; the timer goes on offering it.
    for (int tick = 0; tick < 3; ++tick) rig.Offer(89, false);
    EXPECT_EQ(rig.Presses.size(), 1u);
}

TEST(PellithAction, TheOldLayoutsCyclDefActsWithoutARelease) {
    PellithRig rig;
    rig.Pellith.OldPellithLinkClick();
    rig.Offer(46, false);
    rig.Offer(46, false);
    EXPECT_EQ(rig.Presses, (std::vector<Pressed>{{PanelKey::ButtonCyclDef, 0}, {PanelKey::ButtonCyclDef, 0}}));
    // The Pellith Link layout lists 145 for it, which is a release byte and
    // never a key code.
    PellithRig other;
    other.Pellith.PellithLinkClick();
    other.Offer(145, true);
    EXPECT_TRUE(other.Presses.empty());
}

TEST(PellithAction, EachCodePressesItsEntrysKeyAsThatKeysSender) {
    const struct {
        bool old;
        int code;
        std::vector<Pressed> presses;
        std::vector<MainViewKey> views;
    } cases[] = {
        // ENT and NO ENT are the 155 keypad's, the axis keys the standard ones.
        {false, 43, {{PanelKey::ButtonEnt155, 0}}, {}},
        {false, 8, {{PanelKey::ButtonNoEnt155, 0}}, {}},
        {true, 81, {{PanelKey::Xbutton, 0}}, {}},
        {false, 84, {{PanelKey::Zbutton, 0}}, {}},
        {true, 36, {{PanelKey::ButtonExt155, 0}}, {}},
        {false, 65, {{PanelKey::ButtonAutoRun, 0}}, {}},
        {false, 41, {{PanelKey::ButtonLabelCall155, 0}}, {}},
        // Number keys as button1 with their digit, the point with a comma.
        {true, 89, {{PanelKey::Button1, '7'}}, {}},
        {false, 75, {{PanelKey::Button1, '0'}}, {}},
        {false, 67, {{PanelKey::ButtonPoint, ','}}, {}},
        // The main window's buttons.
        {false, 23, {}, {MainViewKey::View3d}},
        {true, 88, {}, {MainViewKey::ZoomOut}},
        {false, 47, {}, {MainViewKey::Side}},
        // Entry 36 has a code but no key; 1 is no code at all.
        {false, 71, {}, {}},
        {true, 1, {}, {}},
    };
    for (const auto& c : cases) {
        PellithRig rig;
        if (c.old)
            rig.Pellith.OldPellithLinkClick();
        else
            rig.Pellith.PellithLinkClick();
        rig.Offer(c.code, true);
        EXPECT_EQ(rig.Presses, c.presses) << c.code;
        EXPECT_EQ(rig.Around.Views, c.views) << c.code;
    }
}

TEST(PellithLinkItems, SwitchingOnLoadsTheLayoutOpensThePortAndCutsTheWindow) {
    PellithRig rig;
    rig.Pellith.OldPellithLinkClick();
    PellithKeyTable old{};
    LoadOldPellithKeyTable(old);
    EXPECT_EQ(rig.Pellith.Table(), old);
    EXPECT_TRUE(rig.Pellith.Checked(PellithItem::OldPellithLink));
    EXPECT_EQ(rig.Around.Calls, (std::vector<std::string>{"OldPellith on", "HideKeypadPanel"}));

    // Code 96 of the Old layout is entry 6, the Pellith Link item: it
    // goes on and its layout replaces the old one.
    rig.Around.Calls.clear();
    rig.Offer(96, true);
    EXPECT_TRUE(rig.Pellith.Checked(PellithItem::PellithLink));
    EXPECT_TRUE(rig.Pellith.Checked(PellithItem::OldPellithLink));
    PellithKeyTable current{};
    LoadPellithKeyTable(current);
    EXPECT_EQ(rig.Pellith.Table(), current);
    EXPECT_EQ(rig.Around.Calls, (std::vector<std::string>{"Pellith on", "HideKeypadPanel"}));

    // One item off while the other is on: that keypad still drives the
    // panel and the window stays cut; the last off shows the keypads.
    rig.Around.Calls.clear();
    rig.Pellith.OldPellithLinkClick();
    EXPECT_EQ(rig.Pellith.Table(), old) << "the layout loads also when switching off";
    rig.Pellith.PellithLinkClick();
    EXPECT_FALSE(rig.Pellith.AnyChecked());
    EXPECT_EQ(rig.Around.Calls, (std::vector<std::string>{"OldPellith off", "Pellith off", "ShowKeypadPanel"}));
}

TEST(PellithLinkItems, APortThatWillNotOpenLeavesTheItemOffAndTheKeypadShown) {
    PellithRig rig;
    rig.Around.PortOpens = false;
    rig.Pellith.PellithLinkClick();
    EXPECT_FALSE(rig.Pellith.Checked(PellithItem::PellithLink));
    EXPECT_EQ(rig.Around.Calls, (std::vector<std::string>{"Pellith on"}));
}

TEST(PellithAction, ACodeWaitsWhileAKeysRoutineStillRuns) {
    PellithRig rig;
    rig.Pellith.PellithLinkClick();
    // EDIT's routine shows a box; while it is open the timer ticks, and
    // the release of the next key (MANUAL) arrives.
    rig.Keys.Bind(PanelKey::ButtonEdit155, [&rig](PanelKey key) {
        rig.Presses.push_back({key, 0});
        rig.Offer(89, true);
        rig.Offer(89, false);
    });
    rig.Offer(57, true);
    EXPECT_EQ(rig.Presses, (std::vector<Pressed>{{PanelKey::ButtonEdit155, 0}}));
    EXPECT_TRUE(rig.ReleaseSeen) << "the release stays pending";
    // The box closed: the next tick hands MANUAL on.
    rig.Offer(89, false);
    EXPECT_EQ(rig.Presses, (std::vector<Pressed>{{PanelKey::ButtonEdit155, 0}, {PanelKey::ButtonManual155, 0}}));
}

}  // namespace
}  // namespace trunovo::heidenhain
