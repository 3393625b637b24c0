/*
 * Builds the tables that tell the four panels apart and hands them out by panel. On its first call
 * VariantOf fills one PanelVariant for each of them, the 0 panels through Make0 and the 21i panels
 * through Make21i, and later calls return references to the same constant entries. Both makers
 * fill the plain settings in place and take their key rows from small helper functions, with a
 * lathe flag where mill and lathe differ. Controls are known by name throughout, and some names
 * differ between panels only in the case of a letter, so names must be copied exactly.
 */
#include "panels/fanuc/model/panel_variant.h"

#include <array>
#include <cmath>

namespace trunovo::fanuc {

namespace {

// The rows every panel's mode-key panel holds: the six modes, the switches
// with PROGRAM STOP, and the cycle keys.
std::vector<PanelKeyRow> ModeKeyRows() {
    return {{{"FanucAuto", "AUTO"},
             {"Edit", "EDIT"},
             {"Mdi", "MDI"},
             {"FanucHome", "HOME"},
             {"FanucJog", "JOG"},
             {"IncJog", "INC JOG"}},
            {{"SinglBlock", "SINGLE\nBLOCK"},
             {"BlockDelet", "BLOCK\nDELETE"},
             {"OptStop", "OPT\nSTOP"},
             {"ProgStop", "PROG\nSTOP"}},
            {{"CycleStart", "CYCLE\nSTART"}, {"CancelCycle", "CYCLE\nCANCEL"}}};
}

// Every panel's jog panel carries MESUR; the 21i's only names its help.
std::vector<PanelKeyRow> JogKeyRows() {
    return {{{"Low1", "LOW"}, {"Medl10", "MEDL"}, {"Med100", "MED"}},
            {{"SpindleOn", "SPDL\nCW"}, {"SpindleOff", "SPDL\nSTOP"}, {"Spndlccw", "SPDL\nCCW"}},
            {{"SpndlDec", "SPDL\n-"}, {"SpndlInc", "SPDL\n+"}, {"OfsetMesur", "MESUR"}},
            {{"CooltOn", "COOL\nON"}, {"CooltOff", "COOL\nOFF"}}};
}

// A mill gets four rows (X, Y, Z, RAPID) and a lathe three, without Y. With helpKey the last row
// holds Help beside RAPID; Make0 asks for it and Make21i does not.
std::vector<PanelKeyRow> AxisKeyRows(bool lathe, bool helpKey) {
    std::vector<PanelKeyRow> rows{{{"MinusX", "-X"}, {"PlusX", "+X"}}};
    if (!lathe) rows.push_back({{"MinusY", "-Y"}, {"PlusY", "+Y"}});
    rows.push_back({{"MinusZ", "-Z"}, {"PlusZ", "+Z"}});
    PanelKeyRow last{{"TrvrsOff", "RAPID"}};
    if (helpKey) last.push_back({"SpeedButton1", "Help"});
    rows.push_back(last);
    return rows;
}

// The 21i key pad's keys below the address keys.
std::vector<PanelKeyRow> KeyPad21iLowerRows() {
    return {{{"PosButton", "POS"},
             {"PRGRButton", "PROG"},
             {"OfsetButton", "OFS\nSET"},
             {"ButtonShift", "SHIFT"},
             {"CanButton", "CAN"},
             {"InputButton", "INPUT"}},
            {{"HelpButton", "HELP"},
             {"ResetButton", "RESET"},
             {"AlterButton", "ALTER"},
             {"InsrtButton", "INSERT"},
             {"DelButton", "DELETE"}},
            {{"PageUp", "PAGE\n\u25B2"},
             {"PageDown", "PAGE\n\u25BC"},
             {"ArrowLeft", "\u25C0"},
             {"ArrowUp", "\u25B2"},
             {"ArrowDown", "\u25BC"},
             {"ArrowRight", "\u25B6"}}};
}

// The 0 panels' key pad after their address keys: screen keys beside them,
// then the edit, cursor and page keys and INPUT with OUTPUT/START.
std::vector<PanelKeyRow> KeyPad0(const std::array<PanelKeyRow, 5>& address, const char* outputStart) {
    // One side key for each address row, matched by index: row 0 "O 7", "N 8", "G 9" ends with
    // POS, and row 4 ends with EOB. Both arrays hold five entries, so a change to the number of
    // rows has to be made in both.
    const std::array<PanelKey, 5> side = {
        PanelKey{"PosButton", "POS"}, PanelKey{"PRGRButton", "PRGRM"}, PanelKey{"OfsetButton", "OFSET"},
        PanelKey{"ResetButton", "RESET"}, PanelKey{"EobButton", "EOB"}};
    std::vector<PanelKeyRow> rows;
    for (std::size_t r = 0; r < address.size(); ++r) {
        PanelKeyRow row = address[r];
        row.push_back(side[r]);
        rows.push_back(row);
    }
    rows.push_back({{"AlterButton", "ALTER"}, {"InsrtButton", "INSRT"}, {"DelButton", "DELET"}, {"CanButton", "CAN"}});
    rows.push_back({{"ArrowUp", "CURS\n\u25B2"},
                    {"ArrowDown", "CURS\n\u25BC"},
                    {"PageUp", "PAGE\n\u25B2"},
                    {"PageDown", "PAGE\n\u25BC"}});
    // The name is passed in because the lathe spells it "OutPtStart" and the mill "OutptStart".
    rows.push_back({{"InputButton", "INPUT"}, {outputStart, "OUTPT\nSTART"}});
    return rows;
}

// Cuts the address keys into rows of six in list order and puts the lower rows below them. The 21i
// lists have 24 keys each, which gives four full rows.
std::vector<PanelKeyRow> KeyPadRows(const std::vector<AddressKey>& keys, const std::vector<PanelKeyRow>& lower) {
    // Each key's face shows both characters it types, six keys a row.
    std::vector<PanelKeyRow> rows;
    PanelKeyRow row;
    for (const AddressKey& key : keys) {
        std::string face(1, key.First);
        // '7' with 'A' gives the face "7 A". A key whose second character is '\0' (Button6) or
        // equal to the first (ButtonF on the 21i-M, 'F' and 'F') shows a single character.
        if (key.Second != '\0' && key.Second != key.First) face += std::string(" ") + key.Second;
        row.push_back({key.Name, face});
        if (row.size() == 6) {
            rows.push_back(row);
            // The finished row was copied into rows, so the same variable can start the next one.
            row.clear();
        }
    }
    // Keeps a last row of fewer than six keys. When the count divides by six, as with 24, row is
    // empty here and no blank row is added.
    if (!row.empty()) rows.push_back(row);
    rows.insert(rows.end(), lower.begin(), lower.end());
    return rows;
}

// The 21i-T names most of its keys' help (10028); the 21i-M only that of
// its M key (10029).
constexpr int kHelpAddressKeys21iT = 10028;
constexpr int kHelpMKey21iM = 10029;
// The order of this list is also the layout of the key pad, since KeyPadRows fills its rows from
// it; moving an entry moves the key on the screen. Entries without h keep the default help context
// 0.
std::vector<AddressKey> AddressKeys21iT() {
    constexpr int h = kHelpAddressKeys21iT;
    return {{"OpButton", 'O', 'P'},         {"ButtonNq", 'N', 'Q', h},  {"ButtonGr", 'G', 'R', h},
            {"Button7a", '7', 'A'},         {"Button8b", '8', 'B'},     {"Button9c", '9', 'D'},
            {"ButtonXu", 'X', 'C', h},      {"ButtonZw", 'Z', 'Y', h},  {"ButtonF", 'F', 'L', h},
            {"Button4", '4', '['},          {"Button5", '5', ']'},      {"Button6", '6', '\0'},
            {"ButtonM_", 'M', 'I', h},      {"ButtonSj", 'S', 'J'},     {"ButtonTk", 'T', 'K', h},
            {"Button1", '1', ',', h},       {"Button2", '2', '#', h},   {"Button3", '3', '=', h},
            {"SpeedButton21", 'U', 'H', h}, {"Buttonh", 'W', 'V'},      {"EobButton", ';', 'E', h},
            {"ButtonMinusPlus", '-', '+'},  {"Button0", '0', '*'},      {"ButtonPoint", '.', '/'}};
}

// The order again sets the key pad's rows. Two names differ from the 21i-T's only in case,
// "Opbutton" for "OpButton" and "button8b" for "Button8b", so an exact comparison with the other
// panel's name fails.
std::vector<AddressKey> AddressKeys21iM() {
    return {{"Opbutton", 'O', 'P'}, {"ButtonNq", 'N', 'Q'}, {"ButtonGr", 'G', 'R'},
            {"Button7a", '7', 'A'}, {"button8b", '8', 'B'}, {"Button9c", '9', 'C'},
            {"ButtonXu", 'X', 'U'}, {"ButtonYv", 'Y', 'V'}, {"ButtonZw", 'Z', 'W'},
            {"Button4", '4', '['},  {"Button5", '5', ']'},  {"Button6", '6', '\0'},
            {"ButtonM_", 'M', 'I', kHelpMKey21iM}, {"ButtonSj", 'S', 'J'}, {"ButtonTk", 'T', 'K'},
            {"Button1", '1', ','},  {"Button2", '2', '#'},  {"Button3", '3', '='},
            {"ButtonF", 'F', 'F'},  {"ButtonH", 'H', 'D'},  {"EobButton", ';', 'E'},
            {"ButtonMinusPlus", '-', '+'}, {"Button0", '0', '*'}, {"ButtonPoint", '.', '/'}};
}

// The 0 panels' letter/number keys: the letter on an empty address line,
// else the digit or sign.
std::vector<AddressKey> AddressKeys0(bool lathe) {
    // The lathe flag changes a key's name and letter together while its digit stays: the key for 5
    // is Button5Z with 'Z' on the lathe and Button5Y with 'Y' on the mill. The captions are not
    // made from this table but written out in Make0, so a changed letter has to be changed there
    // too.
    constexpr int h = kHelpAddressKeys0;
    return {{"Button7O", 'O', '7', h},
            {"Button8N", 'N', '8', h},
            {"Button9G", 'G', '9', h},
            {"Button4X", 'X', '4', h},
            {lathe ? "Button5Z" : "Button5Y", lathe ? 'Z' : 'Y', '5', h},
            {lathe ? "Button6F" : "Button6Z", lathe ? 'F' : 'Z', '6', h},
            {lathe ? "Button1U" : "Button1H", lathe ? 'U' : 'H', '1', h},
            {lathe ? "Button2W" : "Button2F", lathe ? 'W' : 'F', '2', h},
            {"Button3R", 'R', '3', h},
            {"ButtonM_", 'M', '-', h},
            {"Button0S", 'S', '0', h},
            {"ButtonT", 'T', '.', h}};
}

std::vector<CyclingKey> CyclingKeys0(bool lathe) {
    // ButtonKIHY pressed again and again gives K, I, H, Y and then K once more, because no step
    // starts from Y and the key's first letter is used. An exact step needs the letter alone: with
    // ButtonJQPV a line "Q" becomes P, but "Q12" matches no step and becomes J, while "J12" still
    // becomes Q.
    if (lathe)
        return {{"ButtonKIHY", 'K', {{"K", false, 'I'}, {"I", false, 'H'}, {"H", false, 'Y'}}},
                {"ButtonJQPV", 'J', {{"J", false, 'Q'}, {"Q", true, 'P'}, {"P", true, 'V'}}},
                {"ButtonBAC", 'B', {{"B", false, 'A'}, {"A", true, 'C'}}}};
    return {{"SpeedButton21", 'K', {{"K", false, 'J'}, {"J", false, 'I'}}},
            {"QBbutton", 'Q', {{"Q", false, 'P'}}},
            {"SpeedButton26", 'D', {{"D", false, 'B'}}}};
}

PanelVariant Make21i(Panel id) {
    const bool lathe = id == Panel::Fanuc21iT;
    // The empty braces clear each member, so what is not assigned below stays empty: the compact
    // buttons, the cycling keys and, on the mill, the lathe table's cells.
    PanelVariant v{};
    v.Id = id;
    v.WindowClass = lathe ? "TFanuc21iTForm" : "TFanuc21iForm";
    v.Caption = lathe ? "FANUC Series 21i-T" : "FANUC Series 21i-M";
    v.Series21i = true;
    v.Lathe = lathe;
    v.Axes = lathe ? "XZ" : "XYZ";
    v.ScreenColumns = 40;
    v.ScreenRows = 0;
    v.FontPixels = 13;
    v.LargeDigitPixels = 37;
    v.Text = kScreenPurple;
    v.AdjustableBackground = true;
    v.Bevel = 5;
    v.AddressPrompt = ">";
    v.LargeNumberPixels = 0;
    v.MdiListRows = 0;
    // These widths add up to 37 of the screen's 40 columns. The 0T's add up to 40 of 43, so both
    // tables leave three columns free.
    if (lathe) v.LatheTableCells = {3, 12, 12, 8, 2};
    v.ActivationHelpFile = lathe ? "Fanuc21IT" : "Fanuc21iM";
    v.MenuHelpFile = lathe ? "Fanuc21iT" : "Fanuc21iM";
    v.HelpContextAtCreation = 10001;
    v.GmListFolder = "";
    v.ProgramExtension = lathe ? ".FNL" : ".FNM";
    v.RapidMoveFromKey = true;
    v.Clock = true;
    v.WordSeparators = "#,/;=[]";
    v.RefusedCharacters = lathe ? "$()" : "$(),";
    // The Store Memory item's name depends on the panel and must agree with what
    // StoreMemoryItemName returns for it.
    v.Menu = {{"Help1", "&Help"},
              {"PellithLink", "&Pellith Link"},
              {lathe ? "Storememory1" : "StoreMemory1", "&Store Memory"},
              {"Vuzu328Link", "&Machine Link"},
              {"Print1", "&Print"},
              {"ClosePanel1", "&Close Panel"}};
    // Must come before the key pad, which is built from v.AddressKeys; in the other order the pad
    // would hold only the lower rows.
    v.AddressKeys = lathe ? AddressKeys21iT() : AddressKeys21iM();
    v.KeyPad = KeyPadRows(v.AddressKeys, KeyPad21iLowerRows());
    v.ModeKeys = ModeKeyRows();
    v.JogKeys = JogKeyRows();
    v.AxisKeys = AxisKeyRows(lathe, false);
    return v;
}

PanelVariant Make0(Panel id) {
    const bool lathe = id == Panel::Fanuc0T;
    PanelVariant v{};
    v.Id = id;
    v.WindowClass = lathe ? "TFanucTurnForm" : "TPOsForm";
    v.Caption = lathe ? "GE FANUC 0T" : "GE FANUC 0M";
    v.Series21i = false;
    v.Lathe = lathe;
    v.Axes = lathe ? "XZ" : "XYZ";
    v.ScreenColumns = 43;
    v.ScreenRows = 18;
    v.FontPixels = 13;
    v.LargeDigitPixels = 37;
    v.Text = kScreenLime;
    v.AdjustableBackground = false;
    v.Bevel = 1;
    v.AddressPrompt = "ADRS.";
    v.LargeNumberPixels = lathe ? 29 : 21;
    v.MdiListRows = lathe ? 1 : 2;
    if (lathe) v.LatheTableCells = {6, 12, 12, 8, 2};
    v.ActivationHelpFile = lathe ? "Fanuc0T" : "Fanuc0M";
    v.MenuHelpFile = v.ActivationHelpFile;
    v.HelpContextAtCreation = lathe ? 1000 : 3000;
    v.GmListFolder = lathe ? "\\Fanuc0T\\" : "\\Fanuc0M\\";
    v.ProgramExtension = lathe ? ".FNL" : ".FNM";
    v.RapidMoveFromKey = false;
    v.Clock = false;
    v.WordSeparators = "#/:;";
    v.RefusedCharacters = "$(),";
    v.Menu = {{"Help1", "&Help"},
              {"PellithLink", lathe ? "&PellithLink" : "Pellith Link"},
              {"CustomLink1", "Custom Pellith Link"},
              {"Vuzu328Link", "Machine &Link"},
              {"StoreMemory1", "Store &Memory"},
              {"Print1", "&Print"},
              {"ClosePanel1", "&Close Panel"}};
    // Unlike the 21i pads, these rows are written out by hand. Their names must match those in
    // AddressKeys0 and CyclingKeys0, which say what the keys type; the captions only label them.
    if (lathe) {
        v.KeyPad = KeyPad0({PanelKeyRow{{"Button7O", "O 7"}, {"Button8N", "N 8"}, {"Button9G", "G 9"}},
                            PanelKeyRow{{"Button4X", "X 4"}, {"Button5Z", "Z 5"}, {"Button6F", "F 6"}},
                            PanelKeyRow{{"Button1U", "U 1"}, {"Button2W", "W 2"}, {"Button3R", "R 3"}},
                            PanelKeyRow{{"ButtonM_", "M -"}, {"Button0S", "S 0"}, {"ButtonT", "T ."}},
                            PanelKeyRow{{"ButtonBAC", "B A C"}, {"ButtonKIHY", "KIHY"}, {"ButtonJQPV", "JQPV"}}},
                           "OutPtStart");
    } else {
        v.KeyPad = KeyPad0({PanelKeyRow{{"Button7O", "O 7"}, {"Button8N", "N 8"}, {"Button9G", "G 9"}},
                            PanelKeyRow{{"Button4X", "X 4"}, {"Button5Y", "Y 5"}, {"Button6Z", "Z 6"}},
                            PanelKeyRow{{"Button1H", "H 1"}, {"Button2F", "F 2"}, {"Button3R", "R 3"}},
                            PanelKeyRow{{"ButtonM_", "M -"}, {"Button0S", "S 0"}, {"ButtonT", "T ."}},
                            PanelKeyRow{{"SpeedButton26", "D B"}, {"SpeedButton21", "K J I"}, {"QBbutton", "Q P"}}},
                           "OutptStart");
    }
    v.AddressKeys = AddressKeys0(lathe);
    v.CyclingKeys = CyclingKeys0(lathe);
    v.ModeKeys = ModeKeyRows();
    v.JogKeys = JogKeyRows();
    v.AxisKeys = AxisKeyRows(lathe, true);
    // The MEDL button is "MedlButton_" on the lathe and "MedLButton_" on the mill; the other five
    // names are shared.
    v.CompactButtons = {{"MdiButton_", "MDI"},
                        {"IncJogButton_", "INCJOG"},
                        {"LowButton_", "LOW"},
                        {lathe ? "MedlButton_" : "MedLButton_", "MEDL"},
                        {"MedButton_", "MED"},
                        {"MesurButton_", "MESUR"}};
    return v;
}

}  // namespace

// The panel's enumerator value is the index, so the entries must stand in the order of the Panel
// enumeration, and panel must be one of the four, as the index is not checked. The array is built
// once and lives until the program ends, so callers may keep the reference.
const PanelVariant& VariantOf(Panel panel) {
    static const std::array<PanelVariant, kPanelCount> kVariants = {
        Make0(Panel::Fanuc0M), Make0(Panel::Fanuc0T), Make21i(Panel::Fanuc21iM), Make21i(Panel::Fanuc21iT)};
    return kVariants[static_cast<std::size_t>(panel)];
}

const char* StoreMemoryItemName(const PanelVariant& variant) {
    return variant.Id == Panel::Fanuc21iT ? "Storememory1" : "StoreMemory1";
}

// At 72 points and 96 pixels to the inch, the panels' 13 pixels are 9.75 points, which rounds to
// 10; cutting off the fraction would give 9.
int FontPoints(const PanelVariant& variant) {
    return static_cast<int>(std::lround(variant.FontPixels * 72.0 / 96.0));
}

}  // namespace trunovo::fanuc
