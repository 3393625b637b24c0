/*
 * Looks up help numbers for a panel's keys and parts. HoverHelp and PressHelp both ask
 * KeyHelpContext, which first swaps a lit switch key for its twin's name, then searches the
 * panel's address keys and after them the table of common rows. They write the number into the
 * record's HelpContext, and a 0 leaves the earlier number standing. DesignedHelpContext works
 * apart from these tables and returns a number fixed by panel and part name.
 */
#include "panels/fanuc/help_contexts.h"

#include <array>
#include <vector>
#include <string_view>

namespace trunovo::fanuc {

namespace {

// The numbers of a row of keys, in the order 21i-T, 21i-M, 0T, 0M.
struct HelpRow {
    // Keys listed together share one set of numbers. Names are compared exactly, capitals
    // included.
    std::vector<const char*> Names;
    // Indexed by ColumnOf, so the order of the entries and that function must change together.
    std::array<KeyHelp, 4> Help;
};

constexpr KeyHelp kNone{};
constexpr KeyHelp Same(int a) { return {a, a}; }
// The 0 for press means that pressing the key keeps the number its hover has set.
constexpr KeyHelp HoverOnly(int a) { return {a, 0}; }
constexpr KeyHelp HoverPress(int a, int b) { return {a, b}; }

// Maps a panel to its place in HelpRow::Help, which does not depend on the enum's own values. For
// "PageUp", Fanuc0T gives column 2 and so 6260, while Fanuc0M gives column 3 and so 6710.
std::size_t ColumnOf(Panel panel) {
    switch (panel) {
        case Panel::Fanuc21iT: return 0;
        case Panel::Fanuc21iM: return 1;
        case Panel::Fanuc0T: return 2;
        case Panel::Fanuc0M: break;
    }
    return 3;
}

// The keys of every panel. A name a panel does not have never reaches the
// table from that panel's window.
const std::vector<HelpRow>& KeyRows() {
    // Built on the first call and kept from then on, so the returned reference stays valid. The
    // search stops at the first row with the name, so a name repeated in a later row would have no
    // effect there.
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
    // Ties the row to one panel, since the same name can carry different numbers: "ButtonNq" is
    // 10028 on the 21i-T and 10029 on the 21i-M.
    Panel Id;
    std::vector<const char*> Names;
    int Help;
};

// The spelling differs between panels, as in "OpButton" on the 21i-T and "Opbutton" on the 21i-M.
// Matching is by exact case, so a name must stand here just as its own panel's window passes it.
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

// Comparing a string_view with n compares the characters, not the pointers.
bool Named(const std::vector<const char*>& names, std::string_view name) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

// The face of a switch key in view: its lit twin while the switch is on.
std::string FaceInView(const std::string& name, const PanelRecord& record) {
    // This matters on the 21i panels, where the unlit name has no number. On the 21i-T,
    // "SinglBlock" hovers to nothing while off and to 10019 while lit; on the 0 panels both faces
    // give 6370.
    if (name == "SinglBlock" && record.SingleBlockLit) return "SinglBlock1";
    if (name == "BlockDelet" && record.BlockDeleteLit) return "BlockDelet1";
    if (name == "OptStop" && record.OptStopLit) return "OptStop1";
    return name;
}

}  // namespace

// Takes the record just to learn which switches are lit. For "EobButton" on the 21i-M no address
// row matches, so the common row answers with 10029 for hover and 0 for press.
KeyHelp KeyHelpContext(Panel panel, const std::string& name, const PanelRecord& record) {
    const std::string face = FaceInView(name, record);
    for (const AddressRow& row : AddressRows())
        if (row.Id == panel && Named(row.Names, face)) return Same(row.Help);
    // A row that has the name ends the search even if its entry for this panel is kNone.
    for (const HelpRow& row : KeyRows())
        if (Named(row.Names, face)) return row.Help[ColumnOf(panel)];
    return kNone;
}

// With "CancelCycle" on the 21i-T, hovering stores 10014 and pressing then stores 6350. On the
// 21i-M hovering stores 10015, and the press, having no number, leaves it there.
void HoverHelp(Panel panel, const std::string& name, PanelRecord& record) {
    const int hover = KeyHelpContext(panel, name, record).Hover;
    if (hover != 0) record.HelpContext = hover;
}

void PressHelp(Panel panel, const std::string& name, PanelRecord& record) {
    const int press = KeyHelpContext(panel, name, record).Press;
    if (press != 0) record.HelpContext = press;
}

// Returns 0 for a part without a number. The parts common to all panels are tested first, then the
// 21i panels are settled completely, and what follows concerns the 0 panels alone.
int DesignedHelpContext(Panel panel, const std::string& part) {
    const bool series21i = panel == Panel::Fanuc21iT || panel == Panel::Fanuc21iM;
    if (part == "PosPanel" || part == "X_Axes" || part == "Y_AXes" || part == "Z_AXes") return 1180;
    if (part == "Adrs" || part == "AdrsEdit" || part == "FeedLabel" || part == "Speedlabel" || part == "ToolLabel")
        return 1180;
    if (series21i) {
        if (part == "ScreenMode") return 1190;
        // Every item of the 21i menu.
        if (part == "ShowAll1" || part == "Help1" || part == "PellithLink" || part == "Storememory1" ||
            part == "StoreMemory1" || part == "Vuzu328Link" || part == "Print1" || part == "ClosePanel1")
            return 10001;
        // Returning here keeps the 21i panels out of the tests below, where the same menu names
        // give 380 instead of 10001.
        return 0;
    }
    // "Help1" and the store item are not in this list, so on the 0 panels they end at 0.
    if (part == "ShowAll1" || part == "PellithLink" || part == "Vuzu328Link" || part == "Print1" ||
        part == "ClosePanel1")
        return 380;
    // "TopPanel" depends on the panel: 3800 here, 6710 on the 0T below, and 0 on the 21i panels,
    // which have already returned.
    if (panel == Panel::Fanuc0M) {
        if (part == "BottomPanel" || part == "FanucModePanel" || part == "FanucJogPanel" || part == "FanucAxisPanel")
            return 3900;
        if (part == "TopPanel") return 3800;
        if (part == "SoftKeyPanel") return 3700;
    }
    if (panel == Panel::Fanuc0T && part == "TopPanel") return 6710;
    return 0;
}

}  // namespace trunovo::fanuc
