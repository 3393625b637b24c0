/*
 * Supplies two code layouts for a keypad, the press that belongs to each entry and the order for
 * comparing codes. All of it hangs on the entry number: the code at a position of either layout
 * goes with the press at that position of the key list, and the compare order is made of such
 * positions. The load functions copy a layout into the caller's table, while the other two return
 * references to constants built on their first call.
 */
#include "panels/heidenhain/pellith_key_table.h"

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

// Code 41 is entry 9 here, SpeedButton16, but entry 67, ButtonLabelCall155, in the table above, so
// a code has to be looked up in its own layout. The 0 at entry 40 falls on a kNoKey entry, which
// the compare order leaves out.
constexpr PellithKeyTable kOldPellithLinkCodes = {
    40, 48, 56,  64, 80,  88,  96,  33,  34,  41,   // 0-9
    42, 49, 50,  57, 35,  43,  51,  59,  67,  66,   // 10-19
    36, 52, 60,  68, 37,  45,  53,  61,  69,  38,   // 20-29
    46, 54, 47,  55, 63,  71,  104, 81,  82,  83,   // 30-39
    0,  89, 97,  105, 90, 98,  106, 91,  99,  107,  // 40-49
    92, 100, 108, 85, 93, 101, 109, 78,  86,  94,   // 50-59
    102, 110, 79, 103, 111, 39, 62, 70};            // 60-67

constexpr PellithEntryKey View(app::MainViewKey view) { return {PellithPress::MainView, "", view}; }
constexpr PellithEntryKey Key(const char* sender) { return {PellithPress::PanelKey, sender}; }
// Holds the place of entries 36, 40, 54 and 55, so that the entries after them keep their numbers.
constexpr PellithEntryKey kNoKey{};

}  // namespace

void LoadPellithKeyTable(PellithKeyTable& table) { table = kPellithLinkCodes; }
void LoadOldPellithKeyTable(PellithKeyTable& table) { table = kOldPellithLinkCodes; }

const std::array<PellithEntryKey, kPellithKeyCount>& PellithEntryKeys() {
    using V = app::MainViewKey;
    // Must match the code tables position by position. In the first layout code 23 is entry 0, so
    // View3d, and code 8 is entry 65, so ButtonNoEnt155.
    static const std::array<PellithEntryKey, kPellithKeyCount> keys = {
        View(V::View3d), View(V::Plan), View(V::ToolPath), View(V::Side), View(V::ZoomIn), View(V::ZoomOut),
        PellithEntryKey{PellithPress::PellithLinkItem},
        Key("ModButton"), Key("PgmNrButton"), Key("SpeedButton16"),                      // 7-9
        Key("ButtonClPgm"), Key("SpeedButton17"), Key("PgmCallbutton"), Key("StartButton"),  // 10-13
        Key("Cr"), Key("RndButton"), Key("C1"), Key("CCbutton"), Key("CButton"), Key("LinearButton"),  // 14-19
        // The 155 keypad's EXT, DEL and INSERT; its ENT below.
        Key("ButtonExt155"), Key("ButtonDel155"), Key("ButtonInsert155"), Key("ButtonEnt155"),  // 20-23
        Key("ButtonGoTo"), Key("ButtonDownArrow155"), Key("ButtonUpArrow155"), Key("ButtonLeftArrow155"),
        Key("ButtonRightArrow155"),                                                          // 24-28
        Key("ButtonStop"), Key("ButtonCyclDef"), Key("ButtonCyclCall"), Key("ButtonToolDef"),
        Key("ButtonToolCall"), Key("ButtonRleft155"), Key("ButtonRRight155"),                 // 29-35
        kNoKey,
        // The standard keypad's axis keys.
        Key("xbutton"), Key("ybutton"), Key("zbutton"),  // 37-39
        kNoKey,
        Key("button7"), Key("button8"), Key("button9"), Key("button4"), Key("button5"), Key("button6"),
        Key("button1"), Key("button2"), Key("button3"), Key("button0"),                      // 41-50
        Key("ButtonPoint"), Key("ButtonPlus_Minus"), Key("CEbutton"),                        // 51-53
        kNoKey, kNoKey,
        Key("EndButton"), Key("ButtonManual155"), Key("ButtonMdi155"), Key("ButtonSingleBlock155"),
        Key("ButtonAutoRun"), Key("ButtonEdit155"), Key("ButtonHandWheel155"), Key("ButtonP"), Key("ButtonI"),
        Key("ButtonNoEnt155"),                                                               // 56-65
        Key("ButtonLabelSet155"), Key("ButtonLabelCall155")};                                // 66-67
    return keys;
}

const std::array<std::uint8_t, kPellithKeyCount - 4>& PellithCompareOrder() {
    static const std::array<std::uint8_t, kPellithKeyCount - 4> order = [] {
        std::array<std::uint8_t, kPellithKeyCount - 4> o{};
        std::size_t n = 0;
        // Both ends are included, and n carries on from one run to the next, so the order of the
        // calls is the order of comparison.
        const auto run = [&](int from, int to) {
            for (int e = from; e <= to; ++e) o[n++] = static_cast<std::uint8_t>(e);
        };
        // This run brings n to 32, and the others to 34, 38, 41, 54 and 64. Nothing checks n
        // against the array's size, so a change to a run has to keep the total equal to it; slots
        // left unfilled would stay 0 and name entry 0 again.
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
