// The Heidenhain panel's menu commands and help topics: Help and F1 in the
// one help file of the four dialects, Print only for a one-letter yes,
// Close Panel refused while a program runs or a dialogue is open, the
// Datum items only for a linked machine at rest, Machine Link's check mark
// as the main window's item has it, and the topic the mouse sets.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "panels/heidenhain/keys/panel_keys.h"
#include "panels/heidenhain/screen/help_contexts.h"
#include "panels/heidenhain/screen/panel_menu.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::heidenhain {
namespace {

struct RecordingMenuAround final : PanelMenuNeighbours {
    // Not owned, and null until MenuRig sets it; AskText uses it without a check.
    KeyDispatcher* Keys = nullptr;
    std::vector<std::string> Calls;
    std::optional<std::string> Answer;
    bool LinkOn = false, Running = false, LinkChecked = false;
    // Taken inside AskText, the one moment at which the question is open.
    bool BusyWhileAsked = false;

    // The number stands in for the wording, so a test sees which message was chosen: 142 reads
    // "M142".
    std::string MessageText(int number) const override { return "M" + std::to_string(number); }
    void ShowMessagePaused(const std::string& text) override { Calls.push_back("Box " + text); }
    std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                       const std::string& answer) override {
        Calls.push_back("Ask " + caption + " " + prompt + " " + answer);
        BusyWhileAsked = Keys->Busy();
        return Answer;
    }
    void SelectHelpFile(const std::string& name) override { Calls.push_back("Select " + name); }
    void ShowHelpContents() override { Calls.emplace_back("Contents"); }
    void ShowHelpContext(int context) override { Calls.push_back("Context " + std::to_string(context)); }
    void GMHelpButtonClick() override { Calls.emplace_back("GMHelp"); }
    void Vuzu328LinkClick() override {
        // Flips the mark as a click on the main window's item would, so the menu can read the new
        // state back afterwards.
        LinkChecked = !LinkChecked;
        Calls.emplace_back("Vuzu328Link");
    }
    bool Vuzu328LinkChecked() const override { return LinkChecked; }
    bool MachineLinkOn() const override { return LinkOn; }
    bool ProgramRunning() const override { return Running; }
    void HomeOnClick(int axis) override { Calls.push_back("Home " + std::to_string(axis)); }
    void PrintWindow() override { Calls.emplace_back("Print"); }
    void StopAutoStore() override { Calls.emplace_back("StopAutoStore"); }
    void CloseWindow() override { Calls.emplace_back("Close"); }
};

struct MenuRig {
    shared::HeidenhainPanelState Panel;
    CrtScreenState Screen;
    KeyDispatcher Keys{Panel};
    RecordingMenuAround Around;
    PanelMenu Menu{{Panel, Screen, Keys, Around}};
    MenuRig() { Around.Keys = &Keys; }
};

TEST(PanelMenu, PrintOnlyForAOneLetterYes) {
    const struct {
        std::optional<std::string> answer;
        bool printed;
    } cases[] = {{"y", true}, {"Y", true}, {"yes", false}, {"N", false}, {"", false}, {std::nullopt, false}};
    // The question offers N as its answer. Only a single y in either case prints; "yes", an empty
    // text and a cancelled box, which gives nullopt, do not.
    for (const auto& c : cases) {
        MenuRig rig;
        rig.Around.Answer = c.answer;
        rig.Menu.Print1Click();
        std::vector<std::string> expected = {"Ask M700 M701 N"};
        if (c.printed) expected.emplace_back("Print");
        EXPECT_EQ(rig.Around.Calls, expected) << c.answer.value_or("(cancel)");
        // An external keypad's key waits while the box is open.
        EXPECT_TRUE(rig.Around.BusyWhileAsked);
        // The busy state has to end with the box whatever the answer was, or the keys would go on
        // waiting.
        EXPECT_FALSE(rig.Keys.Busy());
    }
}

TEST(PanelMenu, ClosePanelIsRefusedWhileAProgramRunsOrADialogueIsOpen) {
    const struct {
        bool running, dialogue;
        std::vector<std::string> calls;
    } cases[] = {{true, false, {"Box M142"}},
                 {true, true, {"Box M142"}},
                 {false, true, {"Box M156"}},
                 {false, false, {"StopAutoStore", "Close"}}};
    // The running program is tested first: with a dialogue open as well, message 142 still appears
    // and 156 does not. When neither holds, auto-store is stopped before the window closes.
    for (const auto& c : cases) {
        MenuRig rig;
        rig.Around.Running = c.running;
        rig.Panel.DialogueOpen = c.dialogue;
        rig.Menu.ClosePanel1Click();
        EXPECT_EQ(rig.Around.Calls, c.calls) << c.running << c.dialogue;
    }
}

TEST(PanelMenu, DatumItemsHomeTheLinkedMachineAtRestOnly) {
    const struct {
        bool link, running;
        std::vector<std::string> calls;
    } cases[] = {{true, false, {"Home 0", "Home 1", "Home 2"}}, {false, false, {}}, {true, true, {}}};
    // The three items ask for axes 0, 1 and 2. Without a link, or while a program runs, they do
    // nothing and show no message either.
    for (const auto& c : cases) {
        MenuRig rig;
        rig.Around.LinkOn = c.link;
        rig.Around.Running = c.running;
        rig.Menu.DatumXClick();
        rig.Menu.DatumYClick();
        rig.Menu.DatumZClick();
        EXPECT_EQ(rig.Around.Calls, c.calls) << c.link << c.running;
    }
}

TEST(PanelMenu, HelpMachineLinkAndGMHelp) {
    MenuRig rig;
    rig.Menu.Help1Click();
    rig.Menu.GMHelp1Click();
    // The click returns the mark as it stands after the toggle: true the first time, false the
    // second.
    EXPECT_TRUE(rig.Menu.Vuzu328LinkClick());
    EXPECT_FALSE(rig.Menu.Vuzu328LinkClick());
    EXPECT_EQ(rig.Around.Calls, (std::vector<std::string>{"Select HeidISO", "Contents", "GMHelp", "Vuzu328Link",
                                                          "Vuzu328Link"}));
}

TEST(PanelHelpContexts, TheMouseSetsTheTopicOfTheKeyUnderIt) {
    MenuRig rig;
    // A reference into the screen state, so what PanelMouseMove writes here is what
    // ShowContextHelp reads.
    int& context = rig.Screen.HelpContext;
    // F1 before any key has set a topic: the contents.
    rig.Menu.ShowContextHelp();
    const struct {
        const char* component;
        int after;
    } moves[] = {
        {"ButtonEnt155", 1050},
        {"xbutton", 1050},          // an axis key keeps the number
        {"ISOPanel", 5500},
        {"SpeedButton25", 5500},
        {"ButtonX155", 5500},
        {"IncJogtable", 5100},
        {"ModButton", 5100},
        {"ButtonCycleCall155", 10600},
        {"button7", 10600},         // the standard keypad's digits have none
        {"EndButton155", 5600},
        {"ButtonGoTo", 1070},
    };
    // The number carries over from one move to the next, so the order of the table matters:
    // xbutton gives 1050 only because ButtonEnt155 came before it, and button7 keeps the 10600 of
    // ButtonCycleCall155.
    for (const auto& m : moves) {
        PanelMouseMove(m.component, context);
        EXPECT_EQ(context, m.after) << m.component;
    }
    // The help file is selected again before each topic, and the last move, ButtonGoTo, has left
    // 1070.
    rig.Menu.ShowContextHelp();
    EXPECT_EQ(rig.Around.Calls,
              (std::vector<std::string>{"Select HeidISO", "Contents", "Select HeidISO", "Context 1070"}));
}

TEST(PanelHelpContexts, EveryListedControlIsOneOfThePanelsOnce) {
    std::vector<std::string> seen;
    for (const HelpContextGroup& group : PanelHelpContexts()) {
        for (const char* name : group.Components) {
            const std::string n = name;
            // The panel and the jog table are not keys, so KeyCapNamed cannot find them and they
            // are allowed by name.
            const bool known = KeyCapNamed(n) != nullptr || n == "ISOPanel" || n == "IncJogtable";
            EXPECT_TRUE(known) << n;
            // A control in two groups would have two topics, and which one won would depend on the
            // search order.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), n), 0) << n;
            seen.push_back(n);
        }
    }
}

// F1 on any key with a topic lands on a part of the shipped page that
// speaks of that key.
TEST(PanelHelpContexts, TheShippedPageHasEveryTopic) {
    const std::string page = platform::JoinPath(TRUNOVO_DATA, "CncHelp/HeidISO.html");
    const auto lines = platform::ReadTextLines(platform::RealPath(page));
    // The test stops here if the page cannot be read, since the next loop uses the lines.
    ASSERT_TRUE(lines.has_value()) << page;
    std::string text;
    for (const std::string& line : *lines) text += line + "\n";
    // The closing quote is part of the search, so a topic 107 would not be taken as found because
    // of "context-1070".
    for (const HelpContextGroup& group : PanelHelpContexts())
        EXPECT_NE(text.find("id=\"context-" + std::to_string(group.Context) + "\""), std::string::npos)
            << group.Context;
}

}  // namespace
}  // namespace trunovo::heidenhain
