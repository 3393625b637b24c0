/*
 * Holds the constant data that turns a keypad code into a press. The entry number joins its parts:
 * it indexes both code tables and the key list, and the compare order is a list of entry numbers.
 * PellithKeys loads one layout into its own table, walks the compare order, and for an entry whose
 * code matches carries out the press at the same position in the key list.
 */
#include "panels/heidenhain/keys/pellith_key_table.h"

namespace trunovo::heidenhain {

namespace {

// Both layouts by entry number.
constexpr PellithKeyTable kPellithLinkCodes = {
    23, 31, 39, 47, 103, 95, 87, 14, 13, 22,   // 0-9
    21, 30, 29, 38, 12,  20, 28, 36, 44, 45,   // 10-19
    11, 27, 35, 43, 10,  18, 26, 34, 42, 9,    // 20-29
    145, 25, 16, 24, 32, 40, 71, 86, 85, 84,   // 30-39
    83, 78, 70, 62, 77,  69, 61, 76, 68, 60,   // 40-49
    75, 67, 59, 82, 74,  66, 58, 89, 81, 73,   // 50-59
    65, 57, 88, 64, 56,  8,  33, 41};          // 60-67

// A code means something only together with its layout: 40 is entry 0, the View3d button, here,
// but entry 35, ButtonRRight155, in the table above.
constexpr PellithKeyTable kOldPellithLinkCodes = {
    40, 48, 56,  64, 80,  88,  96,  33,  34,  41,   // 0-9
    42, 49, 50,  57, 35,  43,  51,  59,  67,  66,   // 10-19
    36, 52, 60,  68, 37,  45,  53,  61,  69,  38,   // 20-29
    46, 54, 47,  55, 63,  71,  104, 81,  82,  83,   // 30-39
    0,  89, 97,  105, 90, 98,  106, 91,  99,  107,  // 40-49
    92, 100, 108, 85, 93, 101, 109, 78,  86,  94,   // 50-59
    102, 110, 79, 103, 111, 39, 62, 70};            // 60-67

constexpr PellithEntryKey PressView(services::MainViewKey view) { return {PellithPress::MainView, "", view}; }
// The sender has to be a name KeyCapNamed finds, since PressEntry does nothing for one it doesn't.
// View keeps its default, View3d, which PressEntry reads only when Press is MainView.
constexpr PellithEntryKey PressKey(const char* sender) { return {PellithPress::PanelKey, sender}; }
constexpr PellithEntryKey kPressNothing{};

}  // namespace

// Overwrites the whole table, so no code of the layout loaded before remains.
void LoadPellithKeyTable(PellithKeyTable& table) { table = kPellithLinkCodes; }
void LoadOldPellithKeyTable(PellithKeyTable& table) { table = kOldPellithLinkCodes; }

const std::array<PellithEntryKey, kPellithKeyCount>& PellithEntryKeys() {
    using V = services::MainViewKey;
    // Position is the entry number: an entry put in or taken out would shift the later ones off
    // their codes, and ButtonCyclDef off 30, where kPellithCyclDefEntry expects it.
    static const std::array<PellithEntryKey, kPellithKeyCount> keys = {
        // 0-6: the main window's buttons and the Pellith Link item.
        PressView(V::View3d), PressView(V::Plan), PressView(V::ToolPath), PressView(V::Side),
        PressView(V::ZoomIn), PressView(V::ZoomOut), PellithEntryKey{PellithPress::PellithLinkItem},
        // 7-19
        PressKey("ModButton"), PressKey("PgmNrButton"), PressKey("SpeedButton16"), PressKey("ButtonClPgm"),
        PressKey("SpeedButton17"), PressKey("PgmCallbutton"), PressKey("StartButton"), PressKey("Cr"),
        PressKey("RndButton"), PressKey("C1"), PressKey("CCbutton"), PressKey("CButton"), PressKey("LinearButton"),
        // 20-28: the 155 keypad's EXT, DEL, INSERT and ENT, GOTO, the arrows.
        PressKey("ButtonExt155"), PressKey("ButtonDel155"), PressKey("ButtonInsert155"), PressKey("ButtonEnt155"),
        PressKey("ButtonGoTo"), PressKey("ButtonDownArrow155"), PressKey("ButtonUpArrow155"),
        PressKey("ButtonLeftArrow155"), PressKey("ButtonRightArrow155"),
        // 29-36
        PressKey("ButtonStop"), PressKey("ButtonCyclDef"), PressKey("ButtonCyclCall"), PressKey("ButtonToolDef"),
        PressKey("ButtonToolCall"), PressKey("ButtonRleft155"), PressKey("ButtonRRight155"), kPressNothing,
        // 37-40: the standard keypad's axis keys.
        PressKey("xbutton"), PressKey("ybutton"), PressKey("zbutton"), kPressNothing,
        // 41-55: the number keys, point, +/-, CE.
        PressKey("button7"), PressKey("button8"), PressKey("button9"), PressKey("button4"), PressKey("button5"),
        PressKey("button6"), PressKey("button1"), PressKey("button2"), PressKey("button3"), PressKey("button0"),
        PressKey("ButtonPoint"), PressKey("ButtonPlus_Minus"), PressKey("CEbutton"), kPressNothing, kPressNothing,
        // 56-67: END, the mode keys, P, I, NO ENT, the label keys.
        PressKey("EndButton"), PressKey("ButtonManual155"), PressKey("ButtonMdi155"),
        PressKey("ButtonSingleBlock155"), PressKey("ButtonAutoRun"), PressKey("ButtonEdit155"),
        PressKey("ButtonHandWheel155"), PressKey("ButtonP"), PressKey("ButtonI"), PressKey("ButtonNoEnt155"),
        PressKey("ButtonLabelSet155"), PressKey("ButtonLabelCall155")};
    return keys;
}

const std::array<std::uint8_t, kPellithKeyCount - 4>& PellithCompareOrder() {
    static const std::array<std::uint8_t, kPellithKeyCount - 4> order = [] {
        std::array<std::uint8_t, kPellithKeyCount - 4> o{};
        std::size_t n = 0;
        const auto run = [&](int from, int to) {
            for (int e = from; e <= to; ++e) o[n++] = static_cast<std::uint8_t>(e);
        };
        // The runs add 32, 2, 4, 3, 13 and 10 entries, 64 in all, which just fills the array of 68
        // - 4. One more would write past its end. One fewer would leave a trailing 0, and
        // PellithAction, which doesn't stop at a match, would press entry 0 twice.
        run(0, 31);
        run(66, 67);
        run(32, 35);
        run(37, 39);
        run(41, 53);
        run(56, 65);
        return o;
    }();
    return order;
}

}  // namespace trunovo::heidenhain
