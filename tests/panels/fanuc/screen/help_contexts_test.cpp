// The help topics of the panels' keys: every key of each panel walked
// with the mouse passing over it and then pressed through the program's
// key handlers, against the numbers the panels' help files are written
// for; the start values, F1 and the designed topics of the window's parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "panels/fanuc/panel_keys_fixture.h"
#include "panels/fanuc/screen/help_contexts.h"
#include "panels/fanuc/ui/key_panels.h"

namespace trunovo::fanuc {
namespace {

using testing::PanelKeysFixture;

// What the window's number is after the mouse passed over a key and after
// it was then pressed; 0 where the number in force before stays.
struct Topic {
    // Zero doubles as "no number of its own": the test then expects the record to hold kBefore, so
    // a real topic 0 could not be written in this table.
    int Hover = 0;
    int Pressed = 0;
};
constexpr Topic kNone{};
// The press repeats the hover's number, as for a key whose click sets the same topic or leaves the
// hovered one in force.
constexpr Topic Same(int a) { return {a, a}; }
// Hover and press differ: Then(10034, 6800) expects 10034 once the mouse has passed over the key
// and 6800 after the click.
constexpr Topic Then(int a, int b) { return {a, b}; }

// Columns 21i-T, 21i-M, 0T, 0M, as the help files number them.
using Row = std::array<Topic, 4>;
// The rows are built once, on the first call, and looked up by the key's name; ColumnOf picks the
// panel's entry in a row. Address and number keys have no row here, because AddressKeyTopic
// answers for them.
const std::map<std::string, Row>& Expected() {
    static const std::map<std::string, Row> rows = [] {
        std::map<std::string, Row> r;
        // Gives several keys one row. A name put twice would keep the later row without any
        // notice.
        const auto put = [&r](std::initializer_list<const char*> names, Row row) {
            for (const char* name : names) r[name] = row;
        };
        put({"FanucAuto"}, {Same(10005), Same(10005), Same(3000), Same(3000)});
        put({"Edit"}, {Same(10003), Same(10003), Same(1000), Same(1000)});
        put({"Mdi"}, {Same(10004), Same(10004), Same(2000), Same(2000)});
        put({"FanucHome"}, {Same(10006), Same(10006), Same(4000), Same(4000)});
        put({"FanucJog"}, {Same(10007), Same(10007), Same(5000), Same(5000)});
        put({"IncJog"}, {Same(10008), Same(10008), Same(6000), Same(6000)});
        // The unlit face changes nothing on the 21i panels, while the face with "1" at its end has
        // a number there. BlockDelet and OptStop follow the same pattern.
        put({"SinglBlock"}, {kNone, kNone, Same(6370), Same(6370)});
        put({"SinglBlock1"}, {Same(10019), Same(10020), Same(6370), Same(6370)});
        put({"BlockDelet"}, {kNone, kNone, Same(6352), Same(6352)});
        put({"BlockDelet1"}, {Same(10016), Same(10017), Same(6352), Same(6352)});
        put({"OptStop"}, {kNone, kNone, Same(6353), Same(6353)});
        put({"OptStop1"}, {Same(10017), Same(10018), Same(6353), Same(6353)});
        put({"CycleStart"}, {Same(10013), Same(6340), Same(6340), Same(6340)});
        put({"CancelCycle"}, {Then(10014, 6350), Same(10015), Same(6350), Same(6350)});
        put({"ProgStop"}, {Same(10018), Same(10019), Same(6360), Same(6360)});
        put({"Low1", "Medl10", "Med100"}, {Same(10008), Same(10008), Same(6000), Same(6000)});
        put({"SpindleOn", "SpindleOff", "Spndlccw", "SpndlDec", "SpndlInc"},
            {Same(10021), Same(10022), Same(6380), Same(6380)});
        put({"CooltOn", "CooltOff"}, {Same(10020), Same(10021), Same(6371), Same(6371)});
        put({"OfsetMesur"}, {kNone, Same(10010), Same(6020), Same(6020)});
        put({"PlusX", "MinusX", "PlusY", "MinusY", "PlusZ", "MinusZ"},
            {Same(10007), Same(10007), Same(5000), Same(5000)});
        put({"TrvrsOff"}, {Same(10007), Same(10007), Same(5000), Same(5000)});
        put({"TrvrsOn"}, {kNone, kNone, Same(5000), Same(5000)});
        put({"PosButton"}, {Same(10009), Same(10009), Same(6001), Same(6001)});
        put({"PRGRButton"}, {Same(10011), Same(10011), Same(6100), Same(6100)});
        put({"OfsetButton"}, {Then(10010, 6010), Same(10010), Same(6010), Same(6010)});
        put({"InputButton"}, {Then(10012, 6180), Same(10012), Same(6180), Same(6180)});
        // The 0T's key is spelled OutPtStart and the 0M's OutptStart, so both spellings share the
        // row.
        put({"OutPtStart", "OutptStart"}, {kNone, kNone, Same(6260), Same(6260)});
        put({"AlterButton"}, {Then(10034, 6800), Same(10035), Same(6800), Same(6800)});
        put({"InsrtButton"}, {Same(10036), Same(10037), Same(7100), Same(7100)});
        put({"DelButton"}, {Then(10035, 6900), Same(10036), Same(6900), Same(6900)});
        put({"CanButton"}, {Then(10028, 7000), Same(10029), Same(7000), Same(7000)});
        // EOB needs a row of its own because the 0 panels give it 7200 and not the 6710 of their
        // address keys. On the 21i-T the press ends on 10028, the address keys' number, after
        // 10037 on hover.
        put({"EobButton"}, {Then(10037, 10028), Same(10029), Same(7200), Same(7200)});
        put({"ResetButton"}, {Same(10038), Same(10039), Same(7300), Same(7300)});
        put({"ButtonShift"}, {Same(10028), Same(10029), kNone, kNone});
        put({"ArrowUp", "ArrowDown"}, {Same(10033), Same(10034), Same(6760), Same(6760)});
        put({"ArrowLeft", "ArrowRight"}, {Same(10033), Same(10034), kNone, kNone});
        // The one row in which the 0T and the 0M differ.
        put({"PageUp", "PageDown"}, {Same(10033), Same(10034), Same(6260), Same(6710)});
        return r;
    }();
    return rows;
}

// Every address and number key of a panel has one number.
int AddressKeyTopic(Panel panel) {
    switch (panel) {
        case Panel::Fanuc21iT: return 10028;
        case Panel::Fanuc21iM: return 10029;
        default: return 6710;
    }
}

// The panels in the order of the columns.
constexpr std::array<Panel, 4> kColumns = {Panel::Fanuc21iT, Panel::Fanuc21iM, Panel::Fanuc0T, Panel::Fanuc0M};
// The position in kColumns is the index into a Row: Fanuc0T gives 2. A panel missing from kColumns
// would give 4, one past the row's end, so a new panel needs an entry there and a column in every
// row.
std::size_t ColumnOf(Panel panel) {
    return static_cast<std::size_t>(std::find(kColumns.begin(), kColumns.end(), panel) - kColumns.begin());
}

// Decides where the expected number comes from: true takes the panel's single address key number,
// false requires a row in Expected. EobButton is left out of the first list so that its own row
// applies.
bool IsAddressKey(const PanelVariant& v, const std::string& name) {
    for (const AddressKey& key : v.AddressKeys)
        if (name == key.Name && name != "EobButton") return true;
    for (const CyclingKey& key : v.CyclingKeys)
        if (name == key.Name) return true;
    return false;
}

// Every key of a panel's key pad and machine-key panels, twin faces too.
std::vector<std::string> KeysOf(const PanelVariant& v) {
    // Names are not made unique, so a key standing in two places is walked twice, which costs time
    // but changes no result.
    std::vector<std::string> names;
    for (const auto* rows : {&v.KeyPad, &v.ModeKeys, &v.JogKeys, &v.AxisKeys})
        for (const PanelKeyRow& row : *rows)
            for (const PanelKey& key : row) {
                names.push_back(key.Name);
                // An empty name means the key has no second face. A twin is walked as a key in its
                // own right and so needs its own row, as SinglBlock1 has beside SinglBlock.
                if (const std::string twin = TwinFaceOf(key.Name); !twin.empty()) names.push_back(twin);
            }
    return names;
}

// Differs from every number in the tables and from 0, so a key that leaves the record alone can be
// told from one that sets a topic.
constexpr int kBefore = 1;

TEST(FanucHelpContexts, EveryKeySetsItsTopicOnHoverAndOnPressOnEachPanel) {
    for (const Panel panel : kAllPanels) {
        const PanelVariant& v = VariantOf(panel);
        int walked = 0;
        for (const std::string& name : KeysOf(v)) {
            // The help keys open help and name no topic.
            if (name == "HelpButton" || name == "SpeedButton1") continue;
            SCOPED_TRACE(std::string(v.Caption) + " " + name);
            Topic expected;
            if (IsAddressKey(v, name)) {
                expected = Same(AddressKeyTopic(panel));
            } else {
                const auto it = Expected().find(name);
                // The assertion leaves the whole test at once, since the next line would read
                // through the end iterator; the remaining keys and panels are then not walked.
                ASSERT_NE(it, Expected().end()) << "a key the help files do not know";
                expected = it->second[ColumnOf(panel)];
            }
            // A new fixture for each key keeps a lamp lit or a mode chosen by one press from
            // changing the topic of the next key.
            PanelKeysFixture f;
            PanelRecord& record = f.Record(panel);
            record.HelpContext = kBefore;
            f.keys.KeyHover(panel, name);
            EXPECT_EQ(record.HelpContext, expected.Hover != 0 ? expected.Hover : kBefore) << "hover";
            // The record is not put back to kBefore between hover and press, so CancelCycle on the
            // 21i-T goes 1, 10014, 6350. A key with a hover number must therefore have a pressed
            // number too, because a pressed 0 is checked against kBefore and not against the
            // hover's number.
            f.keys.KeyPress(panel, name);
            f.keys.KeyRelease(panel, name);
            // As the window hands a click on: INPUT and OUTPUT/START to the
            // panel's program operations, the rest to the keys.
            if (!f.Model(panel).ProgramKeyClick(name)) f.keys.KeyClick(panel, name);
            EXPECT_EQ(record.HelpContext, expected.Pressed != 0 ? expected.Pressed : kBefore) << "press";
            ++walked;
        }
        // Guards against an empty or shortened key list, with which the loop above would pass
        // without checking anything.
        EXPECT_GT(walked, 50) << v.Caption;
    }
}

TEST(FanucHelpContexts, ALitSwitchNamesItsOnFaceAndTheKeyPadBackgroundIsTheTurnPanels) {
    PanelKeysFixture f;
    PanelRecord& t = f.Record(Panel::Fanuc21iT);
    t.HelpContext = kBefore;
    f.keys.KeyHover(Panel::Fanuc21iT, "SinglBlock");
    EXPECT_EQ(t.HelpContext, kBefore);
    // The lamp is set straight on the record, without a click, so the change from no topic to
    // 10019, the number of SinglBlock1 in the table, comes from the lit state alone.
    t.SingleBlockLit = true;
    f.keys.KeyHover(Panel::Fanuc21iT, "SinglBlock");
    EXPECT_EQ(t.HelpContext, 10019);
    f.keys.KeyHover(Panel::Fanuc21iT, "TopPanel");
    EXPECT_EQ(t.HelpContext, 10028);
    PanelRecord& m = f.Record(Panel::Fanuc21iM);
    m.HelpContext = kBefore;
    f.keys.KeyHover(Panel::Fanuc21iM, "TopPanel");
    EXPECT_EQ(m.HelpContext, kBefore);
}

TEST(FanucHelpContexts, F1OpensTheTopicOfTheKeyLastTouched) {
    PanelKeysFixture f;
    // The numbers the windows start with (the 0T not its designed 3700).
    EXPECT_EQ(f.Record(Panel::Fanuc21iT).HelpContext, 10001);
    EXPECT_EQ(f.Record(Panel::Fanuc21iM).HelpContext, 10001);
    EXPECT_EQ(f.Record(Panel::Fanuc0T).HelpContext, 1000);
    EXPECT_EQ(f.Record(Panel::Fanuc0M).HelpContext, 3000);
    const Panel t = Panel::Fanuc21iT;
    // A reference to the 21i-T's own call list, so clear() below empties the fixture's record, and
    // calls made on another panel do not show up in it.
    std::vector<std::string>& calls = f.Parts(t).Around.Calls;
    // AlterButton has different numbers for hover and click on this panel, so the two F1 calls
    // show that each step replaces the number in force.
    f.keys.KeyHover(t, "AlterButton");
    f.Model(t).ShowContextHelp();
    f.keys.KeyClick(t, "AlterButton");
    f.Model(t).ShowContextHelp();
    EXPECT_EQ(calls, (std::vector<std::string>{"help context 10034", "help context 6800"}));
    // A menu item has its designed topic; a part without one gives the
    // key's.
    calls.clear();
    f.Model(t).ShowContextHelp("Print1");
    // This call lands in the 0T's list, which is why the 21i-T's list below has two entries and
    // the 0T's is checked by itself.
    f.Model(Panel::Fanuc0T).ShowContextHelp("TopPanel");
    // FastKey1 has no designed topic, so the 6800 left by the AlterButton click is opened; the
    // Print1 call before it did not replace that number.
    f.Model(t).ShowContextHelp("FastKey1");
    EXPECT_EQ(calls, (std::vector<std::string>{"help context 10001", "help context 6800"}));
    EXPECT_EQ(f.Parts(Panel::Fanuc0T).Around.Calls.back(), "help context 6710");
}

TEST(FanucHelpContexts, TheDesignedTopicsOfTheWindowsParts) {
    struct Case {
        Panel Id;
        const char* Part;
        // Zero stands for a part without a designed topic on that panel: SoftKeyPanel has 3700 on
        // the 0M and 0 on the 0T.
        int Topic;
    };
    const Case cases[] = {
        {Panel::Fanuc0M, "PosPanel", 1180},      {Panel::Fanuc21iT, "Adrs", 1180},
        {Panel::Fanuc0T, "ToolLabel", 1180},     {Panel::Fanuc21iM, "ScreenMode", 1190},
        {Panel::Fanuc21iM, "ClosePanel1", 10001}, {Panel::Fanuc0T, "PellithLink", 380},
        {Panel::Fanuc0M, "Print1", 380},         {Panel::Fanuc0M, "FanucJogPanel", 3900},
        {Panel::Fanuc0M, "TopPanel", 3800},      {Panel::Fanuc0M, "SoftKeyPanel", 3700},
        {Panel::Fanuc0T, "TopPanel", 6710},      {Panel::Fanuc0T, "SoftKeyPanel", 0},
        {Panel::Fanuc0M, "ScreenMode", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(VariantOf(c.Id).Caption) + " " + c.Part);
        // The lookup takes just the panel and the part's name, so no fixture is needed and no
        // earlier hover or click can affect the result.
        EXPECT_EQ(DesignedHelpContext(c.Id, c.Part), c.Topic);
    }
}

}  // namespace
}  // namespace trunovo::fanuc
