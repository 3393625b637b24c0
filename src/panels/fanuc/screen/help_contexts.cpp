/*
 * Maps a key or window part of a panel to its help context number, from tables that are built once
 * and then only read. A key's name is first turned into the face in view, then looked up among the
 * address keys and after that among the other keys. HoverHelp and PressHelp store the number found
 * in the panel record, where the latest one stays until another replaces it. Window parts have a
 * table and lookup of their own, and PanelHelpNumbers gathers one panel's numbers from all three
 * tables.
 */
#include "panels/fanuc/screen/help_contexts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>
#include <string_view>

namespace trunovo::fanuc {

namespace {

// The numbers of a row of keys, in the order 21i-T, 21i-M, 0T, 0M.
struct HelpRow {
    // Several names share a row when their numbers agree on all four panels. They are matched by
    // exact spelling, case included.
    std::vector<const char*> Names;
    // Indexed by ColumnOf, so the order of the four entries and the numbers returned there must
    // change together.
    std::array<KeyHelp, 4> Help;
};

// Zero in either half means no number, and the callers then leave the record's help context alone.
constexpr KeyHelp kNone{};
constexpr KeyHelp Same(int a) { return {a, a}; }
constexpr KeyHelp HoverOnly(int a) { return {a, 0}; }
// For keys whose press leads elsewhere than the hover: CancelCycle on the 21i-T gives 10014 under
// the mouse and 6350 when pressed.
constexpr KeyHelp HoverPress(int a, int b) { return {a, b}; }

std::size_t ColumnOf(Panel panel) {
    switch (panel) {
        case Panel::Fanuc21iT: return 0;
        case Panel::Fanuc21iM: return 1;
        case Panel::Fanuc0T: return 2;
        // The 0M takes the last column, as would any value without a case of its own.
        case Panel::Fanuc0M: break;
    }
    return 3;
}

// The keys of every panel. A name a panel does not have never reaches the
// table from that panel's window.
const std::vector<HelpRow>& KeyRows() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. A lookup takes the first row that holds the name; a second row with the same name
    // would never be reached.
    static const std::vector<HelpRow> rows = {
        // Mode and run keys.
        {{"FanucAuto"}, {Same(10005), Same(10005), Same(3000), Same(3000)}},
        {{"Edit"}, {Same(10003), Same(10003), Same(1000), Same(1000)}},
        {{"Mdi", "MdiButton_"}, {Same(10004), Same(10004), Same(2000), Same(2000)}},
        {{"FanucHome"}, {Same(10006), Same(10006), Same(4000), Same(4000)}},
        {{"FanucJog"}, {Same(10007), Same(10007), Same(5000), Same(5000)}},
        {{"IncJog", "IncJogButton_"}, {Same(10008), Same(10008), Same(6000), Same(6000)}},
        {{"SinglBlock"}, {kNone, kNone, Same(6370), Same(6370)}},
        {{"SinglBlock1"}, {HoverOnly(10019), HoverOnly(10020), Same(6370), Same(6370)}},
        {{"BlockDelet"}, {kNone, kNone, Same(6352), Same(6352)}},
        {{"BlockDelet1"}, {HoverOnly(10016), HoverOnly(10017), Same(6352), Same(6352)}},
        {{"OptStop"}, {kNone, kNone, Same(6353), Same(6353)}},
        {{"OptStop1"}, {HoverOnly(10017), HoverOnly(10018), Same(6353), Same(6353)}},
        {{"CycleStart"}, {Same(10013), HoverOnly(6340), Same(6340), Same(6340)}},
        {{"CancelCycle"}, {HoverPress(10014, 6350), HoverOnly(10015), Same(6350), Same(6350)}},
        {{"ProgStop"}, {HoverOnly(10018), HoverOnly(10019), Same(6360), Same(6360)}},
        // Jog panel keys.
        {{"Low1", "Medl10", "Med100", "LowButton_", "MedlButton_", "MedLButton_", "MedButton_"},
         {HoverOnly(10008), HoverOnly(10008), Same(6000), Same(6000)}},
        {{"SpindleOn", "SpindleOff", "Spndlccw", "SpndlDec", "SpndlInc"},
         {Same(10021), Same(10022), Same(6380), Same(6380)}},
        {{"CooltOn", "CooltOff"}, {HoverOnly(10020), HoverOnly(10021), Same(6371), Same(6371)}},
        {{"OfsetMesur", "MesurButton_"}, {kNone, HoverOnly(10010), Same(6020), Same(6020)}},
        // Axis keys.
        {{"PlusX", "MinusX", "PlusY", "MinusY", "PlusZ", "MinusZ"},
         {Same(10007), HoverOnly(10007), Same(5000), Same(5000)}},
        {{"TrvrsOff"}, {Same(10007), HoverOnly(10007), Same(5000), Same(5000)}},
        {{"TrvrsOn"}, {kNone, kNone, Same(5000), Same(5000)}},
        // Screen and edit keys.
        {{"PosButton"}, {HoverOnly(10009), HoverOnly(10009), Same(6001), Same(6001)}},
        {{"PRGRButton"}, {HoverOnly(10011), HoverOnly(10011), Same(6100), Same(6100)}},
        {{"OfsetButton"}, {HoverPress(10010, 6010), HoverOnly(10010), Same(6010), Same(6010)}},
        {{"InputButton"}, {HoverPress(10012, 6180), HoverOnly(10012), Same(6180), Same(6180)}},
        {{"OutPtStart", "OutptStart"}, {kNone, kNone, Same(6260), Same(6260)}},
        {{"AlterButton"}, {HoverPress(10034, 6800), HoverOnly(10035), Same(6800), Same(6800)}},
        {{"InsrtButton"}, {HoverOnly(10036), HoverOnly(10037), Same(7100), Same(7100)}},
        {{"DelButton"}, {HoverPress(10035, 6900), HoverOnly(10036), Same(6900), Same(6900)}},
        {{"CanButton"}, {HoverPress(10028, 7000), HoverOnly(10029), Same(7000), Same(7000)}},
        {{"EobButton"}, {HoverPress(10037, 10028), HoverOnly(10029), Same(7200), Same(7200)}},
        {{"ResetButton"}, {HoverOnly(10038), HoverOnly(10039), Same(7300), Same(7300)}},
        {{"ButtonShift"}, {HoverOnly(10028), HoverOnly(10029), kNone, kNone}},
        // Cursor and page keys.
        {{"ArrowUp", "ArrowDown"}, {Same(10033), HoverOnly(10034), Same(6760), Same(6760)}},
        {{"ArrowLeft", "ArrowRight"}, {Same(10033), HoverOnly(10034), kNone, kNone}},
        {{"PageUp", "PageDown"}, {Same(10033), HoverOnly(10034), Same(6260), Same(6710)}},
        // The 21i-T's key pad behind its keys.
        {{"TopPanel"}, {HoverOnly(10028), kNone, kNone, kNone}},
    };
    return rows;
}

// The address and number keys: one number for hover and press.
struct AddressRow {
    Panel Id;
    // Spelling differs between panels and must be kept as it is: "OpButton" on the 21i-T is
    // "Opbutton" on the 21i-M, and "Button8b" there is "button8b".
    std::vector<const char*> Names;
    int Help;
};

const std::vector<AddressRow>& AddressRows() {
    static const std::vector<AddressRow> rows = {
        {Panel::Fanuc21iT,
         {"OpButton", "ButtonNq", "ButtonGr", "Button7a", "Button8b", "Button9c", "ButtonXu", "ButtonZw", "ButtonF",
          "Button4", "Button5", "Button6", "ButtonM_", "ButtonSj", "ButtonTk", "Button1", "Button2", "Button3",
          "SpeedButton21", "Buttonh", "ButtonMinusPlus", "Button0", "ButtonPoint"},
         10028},
        {Panel::Fanuc21iM,
         {"Opbutton", "ButtonNq", "ButtonGr", "Button7a", "button8b", "Button9c", "ButtonXu", "ButtonYv", "ButtonZw",
          "Button4", "Button5", "Button6", "ButtonM_", "ButtonSj", "ButtonTk", "Button1", "Button2", "Button3",
          "ButtonF", "ButtonH", "ButtonMinusPlus", "Button0", "ButtonPoint"},
         10029},
        {Panel::Fanuc0T,
         {"Button7O", "Button8N", "Button9G", "Button4X", "Button5Z", "Button6F", "Button1U", "Button2W", "Button3R",
          "ButtonM_", "Button0S", "ButtonT", "ButtonBAC", "ButtonKIHY", "ButtonJQPV"},
         6710},
        {Panel::Fanuc0M,
         {"Button7O", "Button8N", "Button9G", "Button4X", "Button5Y", "Button6Z", "Button1H", "Button2F", "Button3R",
          "ButtonM_", "Button0S", "ButtonT", "SpeedButton26", "SpeedButton21", "QBbutton"},
         6710},
    };
    return rows;
}

bool Named(const std::vector<const char*>& names, std::string_view name) {
    // The string_view comparison goes by the characters; comparing two char pointers would go by
    // address.
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

// The face of a switch key in view: its lit twin while the switch is on.
std::string FaceInView(const std::string& name, const PanelRecord& record) {
    // The twins matter most on the 21i panels. An unlit "SinglBlock" has no number on the 21i-T,
    // while the lit "SinglBlock1" gives 10019 on hover; on the 0 panels both faces give 6370.
    if (name == "SinglBlock" && record.SingleBlockLit) return "SinglBlock1";
    if (name == "BlockDelet" && record.BlockDeleteLit) return "BlockDelet1";
    if (name == "OptStop" && record.OptStopLit) return "OptStop1";
    return name;
}

}  // namespace

// The lamp flags are read at the moment of the call, so changing a switch before or after asking
// can give a different number.
KeyHelp KeyHelpContext(Panel panel, const std::string& name, const PanelRecord& record) {
    const std::string face = FaceInView(name, record);
    // Address keys come first and need the panel to match as well as the name. No name stands in
    // both tables now; one added to both would take its number from here.
    for (const AddressRow& row : AddressRows())
        if (row.Id == panel && Named(row.Names, face)) return Same(row.Help);
    for (const HelpRow& row : KeyRows())
        if (Named(row.Names, face)) return row.Help[ColumnOf(panel)];
    // An unknown name ends here, the same result as a key listed without help.
    return kNone;
}

void HoverHelp(Panel panel, const std::string& name, PanelRecord& record) {
    const int hover = KeyHelpContext(panel, name, record).Hover;
    // Moving onto a key without a hover number keeps the number of the key before it.
    if (hover != 0) record.HelpContext = hover;
}

void PressHelp(Panel panel, const std::string& name, PanelRecord& record) {
    const int press = KeyHelpContext(panel, name, record).Press;
    // A press without a number keeps what the hover stored. On AlterButton the 21i-M stays at
    // 10035 after a press, while the 21i-T goes from 10034 to 6800.
    if (press != 0) record.HelpContext = press;
}

namespace {

// The designed numbers of the windows' parts, per panel family.
struct DesignedRow {
    // Both flags may be set, and the row then serves all four panels, as the axis labels with 1180
    // do.
    bool Series21i;
    bool Series0;
    // Only this panel of its series; the series when not set.
    std::optional<Panel> Only;
    std::vector<const char*> Parts;
    int Help;
};

const std::vector<DesignedRow>& DesignedRows() {
    // "TopPanel" has a row for each 0 panel here, 3800 on the 0M and 6710 on the 0T, and also
    // stands among the keys for the 21i-T. Which number comes out depends on the lookup that is
    // asked.
    static const std::vector<DesignedRow> rows = {
        {true, true, {}, {"PosPanel", "X_Axes", "Y_AXes", "Z_AXes"}, 1180},
        {true, true, {}, {"Adrs", "AdrsEdit", "FeedLabel", "Speedlabel", "ToolLabel"}, 1180},
        {true, false, {}, {"ScreenMode"}, 1190},
        // Every item of the 21i menu.
        {true, false, {},
         {"ShowAll1", "Help1", "PellithLink", "Storememory1", "StoreMemory1", "Vuzu328Link", "Print1", "ClosePanel1"},
         10001},
        {false, true, {}, {"ShowAll1", "PellithLink", "Vuzu328Link", "Print1", "ClosePanel1"}, 380},
        {false, true, Panel::Fanuc0M, {"BottomPanel", "FanucModePanel", "FanucJogPanel", "FanucAxisPanel"}, 3900},
        {false, true, Panel::Fanuc0M, {"TopPanel"}, 3800},
        {false, true, Panel::Fanuc0M, {"SoftKeyPanel"}, 3700},
        {false, true, Panel::Fanuc0T, {"TopPanel"}, 6710},
    };
    return rows;
}

bool RowOfPanel(const DesignedRow& row, Panel panel) {
    const bool series21i = panel == Panel::Fanuc21iT || panel == Panel::Fanuc21iM;
    // The series must fit before Only is looked at, so Only can narrow a row to one panel but
    // cannot add a panel whose series flag is off.
    if (series21i ? !row.Series21i : !row.Series0) return false;
    // A row for the 0M alone passes the series test for the 0T and is turned down here.
    return !row.Only || *row.Only == panel;
}

}  // namespace

int DesignedHelpContext(Panel panel, const std::string& part) {
    for (const DesignedRow& row : DesignedRows())
        if (RowOfPanel(row, panel) && Named(row.Parts, part)) return row.Help;
    // Zero again stands for no number.
    return 0;
}

// Takes numbers from every key row, without asking whether the panel has the key or which face is
// lit, so the numbers of lit twins are included.
std::vector<int> PanelHelpNumbers(Panel panel) {
    std::vector<int> numbers;
    // Drops the zeros, which mark missing help and are not contexts.
    const auto take = [&numbers](int n) {
        if (n != 0) numbers.push_back(n);
    };
    for (const HelpRow& row : KeyRows()) {
        take(row.Help[ColumnOf(panel)].Hover);
        take(row.Help[ColumnOf(panel)].Press);
    }
    for (const AddressRow& row : AddressRows())
        if (row.Id == panel) take(row.Help);
    for (const DesignedRow& row : DesignedRows())
        if (RowOfPanel(row, panel)) take(row.Help);
    // unique removes only equal neighbours, so the sort has to come first. On the 0T, 6710 comes
    // from both the address keys and "TopPanel" and is returned once; the result is in ascending
    // order.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

}  // namespace trunovo::fanuc
