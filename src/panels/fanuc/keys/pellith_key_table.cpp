/*
 * Holds the constant key tables of the Pellith keypad and the lookups over them. For the 0 panels,
 * SetDefaultPellithKeys copies a panel's built-in codes into an array owned by the caller, and
 * ReadPellithKeyLines then replaces single entries from the lines of a key-code file. Entry i of
 * that array belongs to row i of the table, which ties the two together. The 21i panels take no
 * file: their codes are looked up in separate fixed tables, one for releases and one per panel for
 * held axis keys.
 */
#include "panels/fanuc/keys/pellith_key_table.h"

#include <string_view>

#include "shared/settings/number_setting.h"
#include "shared/text/text_clean.h"

namespace trunovo::fanuc {

namespace {

using R = PellithRelease;

// A key of the same name and code on both 0 panels.
constexpr PellithKeyRow Both(const char* file, int code, const char* key) {
    // A null file name is allowed and means that no file line can change the code.
    return {file, file, code, code, R::Key, key, key};
}
// The key names stay null, because the release value alone decides what the row does.
constexpr PellithKeyRow Action(const char* file, int code, PellithRelease release) {
    return {file, file, code, code, release};
}
// The two nulls are the unused key names; the positional list has to pass them to reach the axis
// and direction.
constexpr PellithKeyRow AxisRow(const char* file0M, const char* file0T, int code0M, int code0T, int axis,
                                int direction) {
    return {file0M, file0T, code0M, code0T, R::Axis, nullptr, nullptr, axis, direction};
}

// Moving a row also moves its place in every code array and in the order a release is compared. A
// new row needs kPellithKeyCount raised with it; a count set too high would fill up with empty
// rows without an error. Codes are per panel: 100 is -X on the 0M but +Z on the 0T.
constexpr std::array<PellithKeyRow, kPellithKeyCount> kTable = {{
    Action("F1_", 31, R::View3d),
    Action("F2_", 39, R::ViewPlan),
    Action("F3_", 47, R::ViewToolPath),
    Action("F5_", 103, R::ViewSide),
    Action("F9_", 95, R::ZoomIn),
    Action("F10_", 87, R::ZoomOut),
    Action("CTRLF1_", 79, R::LinkOff),
    Both("AUTO_", 14, "FanucAuto"),
    // The 0T's keypad has no MDI key: no name in its file, no code.
    {"MDI_", nullptr, 81, 0, R::Key, "Mdi", nullptr},
    Both("EDIT_", 22, "Edit"),
    Both("SINGLBLOCK_", 13, "SinglBlock"),
    // Block delete has a built-in code only.
    Both(nullptr, 21, "BlockDelet"),
    Both("CYCLESTART_", 8, "CycleStart"),
    Both("CYCLESTOP_", 16, "CancelCycle"),
    Action("TRVRS_", 44, R::Traverse),
    Both("HOME_", 12, "FanucHome"),
    Both("JOG_", 20, "FanucJog"),
    Both("SPDLCW_", 32, "SpindleOn"),
    Both("SPDLREV_", 96, "Spndlccw"),
    Both("SPNDLSTOP_", 40, "SpindleOff"),
    Both("COOLTON_", 10, "CooltOn"),
    Both("COOLTOFF_", 18, "CooltOff"),
    // The axis keys in the order the press part tries them.
    AxisRow("MINUSX_", "MINUSX_", 100, 45, 0, -1),
    AxisRow("PLUSX_", "PLUSX_", 36, 43, 0, 1),
    AxisRow("MINUSY_", nullptr, 43, 0, 1, -1),
    AxisRow("PLUSY_", nullptr, 45, 0, 1, 1),
    AxisRow("MINUSZ_", "MINUSZ_", 99, 36, 2, -1),
    AxisRow("PLUSZ_", "PLUSZ_", 37, 100, 2, 1),
    Both("RESETKEY_", 55, "ResetButton"),
    Both("CURSORUP_", 86, "ArrowUp"),
    Both("CURSORDOWN_", 85, "ArrowDown"),
    Both("PAGEUP_", 83, "PageUp"),
    Both("PAGEDOWN_", 82, "PageDown"),
    Both("KEY7O_", 78, "Button7O"),
    Both("KEY8N_", 70, "Button8N"),
    Both("KEY9G_", 62, "Button9G"),
    Both("KEY4X_", 77, "Button4X"),
    {"KEY5Y_", "KEY5Z_", 69, 69, R::Key, "Button5Y", "Button5Z"},
    {"KEY6Z_", "KEY6F_", 61, 61, R::Key, "Button6Z", "Button6F"},
    {"KEY1H_", "KEY1U_", 76, 76, R::Key, "Button1H", "Button1U"},
    {"KEY2F_", "KEY2W_", 68, 68, R::Key, "Button2F", "Button2W"},
    Both("KEY3R_", 60, "Button3R"),
    Both("KEYM_", 75, "ButtonM_"),
    Both("KEY0S_", 67, "Button0S"),
    Both("KEYT_", 59, "ButtonT"),
    {"KEY_B_", "KEY_B_", 74, 74, R::Key, "SpeedButton26", "ButtonBAC"},
    {"KEYKJI_", "KEYKJI_", 66, 66, R::Key, "SpeedButton21", "ButtonKIHY"},
    {"KEYQP_", "KEYQP_", 58, 58, R::Key, "QBbutton", "ButtonJQPV"},
    Both("PRGR_", 72, "PRGRButton"),
    Both("OFSET_", 64, "OfsetButton"),
    Both("POSKEY_", 56, "PosButton"),
    Action("INPUTOUTPUT_", 48, R::InputOrOutput),
    Both("ALTER_", 54, "AlterButton"),
    Both("INSRT_", 53, "InsrtButton"),
    Both("DELET_", 52, "DelButton"),
    Both("CAN_", 50, "CanButton"),
    Both("EOB_", 51, "EobButton"),
}};

// Two names per code, because the panels spell some keys differently, as with code 39: Button8b on
// the 21i-T, button8b on the 21i-M. The name has to fit the panel exactly.
struct FixedKey {
    int Code;
    const char* Key21iT;  // nullptr: no such key on the 21i-T
    const char* Key21iM;
};

// "TrvrsOff" is the traverse key by whichever face it shows.
constexpr FixedKey kRelease21i[] = {
    {1, "PageUp", "PageUp"},           {3, "PosButton", "PosButton"},     {4, "ButtonF", "ButtonF"},
    {5, "ButtonM_", "ButtonM_"},       {6, "ButtonXu", "ButtonXu"},       {7, "OpButton", "Opbutton"},
    {8, "ArrowLeft", "ArrowLeft"},     {11, "PRGRButton", "PRGRButton"},  {12, "Buttonh", "ButtonH"},
    {13, "ButtonSj", "ButtonSj"},      {14, nullptr, "ButtonYv"},         {15, "ButtonNq", "ButtonNq"},
    {16, "ArrowDown", "ArrowDown"},    {17, "ArrowUp", "ArrowUp"},        {19, "OfsetButton", "OfsetButton"},
    {20, "EobButton", "EobButton"},    {21, "ButtonTk", "ButtonTk"},      {22, "ButtonZw", "ButtonZw"},
    {23, "ButtonGr", "ButtonGr"},      {24, "ArrowRight", "ArrowRight"},  {26, "AlterButton", "AlterButton"},
    {27, "ButtonShift", "ButtonShift"}, {28, "ButtonMinusPlus", "ButtonMinusPlus"},
    {29, "Button1", "Button1"},        {30, "Button4", "Button4"},        {31, "Button7a", "Button7a"},
    {34, "InsrtButton", "InsrtButton"}, {35, "CanButton", "CanButton"},   {36, "Button0", "Button0"},
    {37, "Button2", "Button2"},        {38, "Button5", "Button5"},        {39, "Button8b", "button8b"},
    {40, "ResetButton", "ResetButton"}, {42, "DelButton", "DelButton"},   {44, "ButtonPoint", "ButtonPoint"},
    {45, "Button3", "Button3"},        {46, "Button6", "Button6"},        {47, "Button9c", "Button9c"},
    {48, "SpindleOff", "SpindleOff"},  {51, "TrvrsOff", "TrvrsOff"},      {54, "IncJog", "IncJog"},
    {56, "SpindleOn", "SpindleOn"},    {62, "FanucJog", "FanucJog"},      {70, "FanucHome", "FanucHome"},
    {77, "Med100", "Med100"},          {78, "Mdi", "Mdi"},                {79, "FastKey2", "FastKey2"},
    {80, "CancelCycle", "CancelCycle"}, {85, "Medl10", "Medl10"},         {86, "Edit", "Edit"},
    {87, "FastKey1", "FastKey1"},      {88, "CycleStart", "CycleStart"},  {91, "SinglBlock", "SinglBlock"},
    {93, "Low1", "Low1"},              {94, "FanucAuto", "FanucAuto"},    {104, "Spndlccw", "Spndlccw"},
};

// Kept apart from the release table because these keys act while held. None of their codes stands
// in kRelease21i, so letting an axis key go clicks nothing.
struct FixedAxis {
    int Code;
    PellithAxisKey Key;
};
// X and Z only. The same code can move another axis on the other panel: 50 is -X here and -Y on
// the 21i-M.
constexpr FixedAxis kAxis21iT[] = {{50, {0, -1}}, {52, {0, 1}}, {59, {2, -1}}, {107, {2, 1}}};
constexpr FixedAxis kAxis21iM[] = {{59, {0, -1}}, {107, {0, 1}}, {50, {1, -1}},
                                   {52, {1, 1}},  {58, {2, -1}}, {108, {2, 1}}};

}  // namespace

const std::array<PellithKeyRow, kPellithKeyCount>& PellithKeyTable() { return kTable; }

// Meant for the 0 panels: anything but the 0T gets the 0M's name. The result can be null and must
// be tested before it is made into a string.
const char* FileNameOf(const PellithKeyRow& row, Panel panel) {
    return panel == Panel::Fanuc0T ? row.FileName0T : row.FileName0M;
}

// Null for axis and action rows and for the 0T's MDI row, so a caller has to test it before
// clicking.
const char* KeyNameOf(const PellithKeyRow& row, Panel panel) {
    return panel == Panel::Fanuc0T ? row.KeyName0T : row.KeyName0M;
}

// Overwrites every entry, including codes read from a file, so it belongs before
// ReadPellithKeyLines. Keys the 0T lacks get 0, a code that PellithAction never dispatches.
void SetDefaultPellithKeys(Panel panel, PellithKeyCodes& codes) {
    for (std::size_t i = 0; i < kTable.size(); ++i)
        codes[i] = panel == Panel::Fanuc0T ? kTable[i].Code0T : kTable[i].Code0M;
}

// Changes only the entries that the lines name; all others keep the value they came in with.
PellithKeyFileRead ReadPellithKeyLines(Panel panel, const std::vector<std::string>& lines, PellithKeyCodes& codes) {
    for (const std::string& raw : lines) {
        const std::string line = shared::CleanText(raw);
        const std::size_t equals = line.find('=');
        // A line without "=" is passed over, so plain text between the settings does no harm.
        if (equals == std::string::npos) continue;
        // Every line with "=" carries a number, whether or not it names a
        // key the panel has.
        const std::string value = line.substr(equals + 1);
        // For "HOME_:=25" the first "=" follows the colon, so the value is "25". "HOME_=25" passes
        // this check too, but without the colon it matches no row below and changes nothing.
        const std::optional<int> code = shared::SettingInteger(value);
        if (!code) return {false, value};
        for (std::size_t i = 0; i < kTable.size(); ++i) {
            const char* name = FileNameOf(kTable[i], panel);
            // Such a row keeps its code, as with block delete on both panels. The test must come
            // first, since a string cannot be built from a null pointer.
            if (name == nullptr) continue;
            // The ":=" belongs to the comparison: without it "KEYT_" and the like would also match
            // longer names beginning the same way. As the match starts at the line's first
            // character, "CTRLF1_:=79" does not set F1_.
            const std::string prefix = std::string(name) + ":=";
            if (std::string_view(line).substr(0, prefix.size()) == prefix) codes[i] = *code;
        }
    }
    // The defaults stand for success: complete, with no bad value.
    return {};
}

// The parts are joined as they are. A backslash is added only before the file name, so any
// separator between the two folders must already be in them.
std::string PellithKeyCodeFile(Panel panel, const std::string& studentsFolder, const std::string& controlFolder) {
    return studentsFolder + controlFolder + (panel == Panel::Fanuc0T ? "\\Fanuc0T.kcd" : "\\Fanuc0M.kcd");
}

// Each code stands once in the table, so the first hit decides. Code 14 is listed but has no key
// on the 21i-T: it gives nothing there and "ButtonYv" on the 21i-M.
std::optional<std::string> Pellith21iReleaseKey(Panel panel, int code) {
    for (const FixedKey& key : kRelease21i) {
        if (key.Code != code) continue;
        const char* name = panel == Panel::Fanuc21iT ? key.Key21iT : key.Key21iM;
        if (name == nullptr) return std::nullopt;
        return std::string(name);
    }
    return std::nullopt;
}

// Every panel but the 21i-T is looked up in the 21i-M's table. Code 58 gives nothing on the 21i-T
// and -Z on the 21i-M.
std::optional<PellithAxisKey> Pellith21iAxisKey(Panel panel, int code) {
    if (panel == Panel::Fanuc21iT) {
        for (const FixedAxis& axis : kAxis21iT)
            if (axis.Code == code) return axis.Key;
    } else {
        for (const FixedAxis& axis : kAxis21iM)
            if (axis.Code == code) return axis.Key;
    }
    return std::nullopt;
}

}  // namespace trunovo::fanuc
