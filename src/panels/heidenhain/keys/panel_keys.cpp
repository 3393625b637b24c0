/*
 * Holds the fixed description of the panel's keys: the text name of each PanelKey, and the caps
 * drawn on the keypads with their place, the key they press, the character they type and their
 * lamp. The two tables serve different lookups, from a key to its name and from a cap's name to
 * the cap. They do not mirror each other, because several caps can press one key. The cap list is
 * built on first use and never changes afterwards, so references and pointers into it can be kept
 * while the program runs.
 */
#include "panels/heidenhain/keys/panel_keys.h"

#include <array>
#include <utility>

namespace trunovo::heidenhain {

namespace {

using K = PanelKey;
using L = Lamp;

// Pairs a key with its name as text. The names are written out by hand and do not always match the
// enumerator: Xbutton is "xbutton", Button1 is "button1" and ButtonPlusMinus is
// "ButtonPlus_Minus". The order of the pairs is free, since the lookup compares keys and does not
// index. The array's size is kPanelKeyCount, so a new key needs a pair here: too many pairs stop
// the build, but one too few compiles and leaves an entry with key value 0 and a null name.
constexpr std::array<std::pair<PanelKey, const char*>, kPanelKeyCount> kKeyNames = {{
    {K::ButtonEdit, "ButtonEdit"}, {K::ButtonEdit155, "ButtonEdit155"}, {K::ButtonManual, "ButtonManual"},
    {K::ButtonManual155, "ButtonManual155"}, {K::Buttonmdi, "Buttonmdi"}, {K::ButtonMdi155, "ButtonMdi155"},
    {K::ButtonSingleblock, "ButtonSingleblock"}, {K::ButtonSingleBlock155, "ButtonSingleBlock155"},
    {K::ButtonAutoRun, "ButtonAutoRun"}, {K::ButtonRun155, "ButtonRun155"}, {K::ButtonHandWheel, "ButtonHandWheel"},
    {K::ButtonHandWheel155, "ButtonHandWheel155"}, {K::ButtonInch, "ButtonInch"}, {K::ButtonInch155, "ButtonInch155"},
    {K::ButtonRef, "ButtonRef"}, {K::SpeedButton60, "SpeedButton60"},
    {K::Xbutton, "xbutton"}, {K::Ybutton, "ybutton"}, {K::Zbutton, "zbutton"}, {K::ButtonX155, "ButtonX155"},
    {K::ButtonY155, "ButtonY155"}, {K::ButtonZ155, "ButtonZ155"},
    {K::Button1, "button1"}, {K::ButtonPoint, "ButtonPoint"}, {K::ButtonPlusMinus, "ButtonPlus_Minus"},
    {K::CEbutton, "CEbutton"}, {K::ButtonCe155, "ButtonCe155"}, {K::EndButton, "EndButton"},
    {K::ButtonI, "ButtonI"}, {K::ButtonIncr155, "ButtonIncr155"}, {K::ButtonP, "ButtonP"},
    {K::ButtonPolar155, "ButtonPolar155"},
    {K::ButtonEnt, "ButtonEnt"}, {K::ButtonEnt155, "ButtonEnt155"}, {K::ISOEnt, "ISOEnt"},
    {K::ButtonNoEnt, "ButtonNoEnt"}, {K::ButtonNoEnt155, "ButtonNoEnt155"}, {K::ISONoEnt, "ISONoEnt"},
    {K::ButtonUpArrow, "ButtonUpArrow"}, {K::ButtonDownArrow, "ButtonDownArrow"},
    {K::ButtonLeftArrow, "ButtonLeftArrow"}, {K::ButtonRightArrow, "ButtonRightArrow"},
    {K::ButtonUpArrow155, "ButtonUpArrow155"}, {K::ButtonDownArrow155, "ButtonDownArrow155"},
    {K::ButtonLeftArrow155, "ButtonLeftArrow155"}, {K::ButtonRightArrow155, "ButtonRightArrow155"},
    {K::ISOUpArrow, "ISOUpArrow"}, {K::ISODownArrow, "ISODownArrow"}, {K::ISOLeftArrow, "ISOLeftArrow"},
    {K::ISORightArrow, "ISORightArrow"},
    {K::ButtonInsert, "ButtonInsert"}, {K::ButtonInsert155, "ButtonInsert155"}, {K::SpeedButton36, "SpeedButton36"},
    {K::ButtonDel, "ButtonDel"}, {K::ButtonDel155, "ButtonDel155"}, {K::ISODel, "ISODel"},
    {K::ButtonGoTo, "ButtonGoTo"}, {K::ButtonGoto155, "ButtonGoto155"}, {K::ISOGoto, "ISOGoto"},
    {K::ButtonExt, "ButtonExt"}, {K::ButtonExt155, "ButtonExt155"}, {K::ISOExt, "ISOExt"},
    {K::ButtonClPgm, "ButtonClPgm"}, {K::ButtonClPgm155, "ButtonClPgm155"}, {K::ISOClPgm, "ISOClPgm"},
    {K::PgmNrButton, "PgmNrButton"}, {K::ISOPrgmNr, "ISOPrgmNr"}, {K::PgmCallbutton, "PgmCallbutton"},
    {K::IsoPgmCall, "IsoPgmCall"},
    {K::ButtonToolDef, "ButtonToolDef"}, {K::ButtonToolDef155, "ButtonToolDef155"},
    {K::ButtonToolCall, "ButtonToolCall"}, {K::ButtonToolCall155, "ButtonToolCall155"},
    {K::ButtonCyclDef, "ButtonCyclDef"}, {K::ButtonCycleDef155, "ButtonCycleDef155"},
    {K::ButtonCyclCall, "ButtonCyclCall"}, {K::ButtonCycleCall155, "ButtonCycleCall155"},
    {K::ButtonLblSet, "ButtonLblSet"}, {K::ButtonLabelSet155, "ButtonLabelSet155"},
    {K::ButtonLblCall, "ButtonLblCall"}, {K::ButtonLabelCall155, "ButtonLabelCall155"},
    {K::LinearButton, "LinearButton"}, {K::ButtonL155, "ButtonL155"}, {K::CButton, "CButton"},
    {K::ButtonC155, "ButtonC155"}, {K::CCbutton, "CCbutton"}, {K::ButtonCC155, "ButtonCC155"},
    {K::RndButton, "RndButton"}, {K::Rnd155, "Rnd155"}, {K::Cr, "Cr"}, {K::C1, "C1"},
    {K::ButtonRleft, "ButtonRleft"}, {K::ButtonRleft155, "ButtonRleft155"}, {K::ButtonRright, "ButtonRright"},
    {K::ButtonRRight155, "ButtonRRight155"}, {K::SpeedButton16, "SpeedButton16"},
    {K::SpeedButton17, "SpeedButton17"},
    {K::ButtonStop, "ButtonStop"}, {K::ButtonStop155, "ButtonStop155"}, {K::StartButton, "StartButton"},
    {K::ModButton, "ModButton"},
    {K::SpeedButton45, "SpeedButton45"}, {K::SpeedButton47, "SpeedButton47"}, {K::SpeedButton44, "SpeedButton44"},
    {K::SpeedButton46, "SpeedButton46"}, {K::SpeedButton48, "SpeedButton48"}, {K::SpeedButton43, "SpeedButton43"},
    {K::SpeedButton4, "SpeedButton4"}, {K::SpeedButton34, "SpeedButton34"}, {K::SpeedButton38, "SpeedButton38"},
    {K::SpeedButton42, "SpeedButton42"}, {K::SpeedButton39, "SpeedButton39"}, {K::Lbutton, "Lbutton"},
    {K::SpeedButton18, "SpeedButton18"},
}};

// Arrows as drawn on the keys.
#define UP "\xE2\x86\x91"
// Each arrow is a single character made of three UTF-8 bytes, so code that measures a caption by
// its bytes would take it for three characters. Whatever draws the caps has to read captions as
// UTF-8.
#define DOWN "\xE2\x86\x93"
#define LEFT "\xE2\x86\x90"
// These are macros with very common names, so they are undefined again right after the cap list. A
// cap added elsewhere cannot use them.
#define RIGHT "\xE2\x86\x92"

// Makes the whole cap list afresh at each call, so it is meant to be reached through KeyCaps,
// which keeps one copy. Pointers into another copy would not match those KeyCapNamed returns.
std::vector<KeyCap> BuildKeyCaps() {
    using P = Keypad;
    // A row reads: name, caption, keypad, row, column, key pressed, character typed, lamp. A line
    // break in a caption splits it over two lines, and {} stands where no lamp is named. Rows and
    // columns count from 0 within a keypad, so each keypad has its own 0, 0. The standard arrows
    // show the scheme: up at 4, 1 sits above down at 5, 1, with left and right at 5, 0 and 5, 2.
    // Unused numbers leave gaps, like column 6 of the standard keypad between the block keys and
    // the axes and numbers.
    std::vector<KeyCap> caps = {
        // The standard keypad: modes, block keys, axes and numbers.
        {"ButtonManual", "MAN", P::Standard, 0, 0, K::ButtonManual, 0, L::LedManual},
        {"ButtonHandWheel", "HAND\nWHEEL", P::Standard, 0, 1, K::ButtonHandWheel, 0, L::LedIncJog},
        {"Buttonmdi", "MDI", P::Standard, 0, 2, K::Buttonmdi, 0, L::LedMdi},
        {"ButtonSingleblock", "SGL\nBLK", P::Standard, 0, 3, K::ButtonSingleblock, 0, L::LedSingleBlock},
        {"ButtonAutoRun", "AUTO", P::Standard, 0, 4, K::ButtonAutoRun, 0, L::LedRun},
        {"ButtonEdit", "EDIT", P::Standard, 0, 5, K::ButtonEdit, 0, L::LedEdit},
        {"ButtonInch", "INCH", P::Standard, 0, 7, K::ButtonInch, 0, L::LedInch},
        {"ButtonRef", "REF", P::Standard, 0, 8, K::ButtonRef, 0, L::LedRef},
        {"ButtonStop", "STOP", P::Standard, 0, 10, K::ButtonStop, 0, {}},
        {"ButtonToolDef", "TOOL\nDEF", P::Standard, 1, 0, K::ButtonToolDef, 0, {}},
        {"ButtonToolCall", "TOOL\nCALL", P::Standard, 1, 1, K::ButtonToolCall, 0, {}},
        {"ButtonCyclDef", "CYCL\nDEF", P::Standard, 1, 2, K::ButtonCyclDef, 0, {}},
        {"ButtonCyclCall", "CYCL\nCALL", P::Standard, 1, 3, K::ButtonCyclCall, 0, {}},
        {"ButtonLblSet", "LBL\nSET", P::Standard, 1, 4, K::ButtonLblSet, 0, {}},
        {"ButtonLblCall", "LBL\nCALL", P::Standard, 1, 5, K::ButtonLblCall, 0, {}},
        {"xbutton", "X", P::Standard, 1, 7, K::Xbutton, 0, L::Xled},
        {"ybutton", "Y", P::Standard, 1, 8, K::Ybutton, 0, L::Yled},
        {"zbutton", "Z", P::Standard, 1, 9, K::Zbutton, 0, L::Zled},
        {"ButtonClPgm", "CL\nPGM", P::Standard, 1, 10, K::ButtonClPgm, 0, {}},
        {"LinearButton", "L", P::Standard, 2, 0, K::LinearButton, 0, {}},
        {"CButton", "C", P::Standard, 2, 1, K::CButton, 0, {}},
        {"CCbutton", "CC", P::Standard, 2, 2, K::CCbutton, 0, {}},
        {"RndButton", "RND", P::Standard, 2, 3, K::RndButton, 0, {}},
        {"ButtonRleft", "RL", P::Standard, 2, 4, K::ButtonRleft, 0, L::LedRLeft},
        {"ButtonRright", "RR", P::Standard, 2, 5, K::ButtonRright, 0, L::LedRright},
        {"button7", "7", P::Standard, 2, 7, K::Button1, '7', {}},
        {"button8", "8", P::Standard, 2, 8, K::Button1, '8', {}},
        {"button9", "9", P::Standard, 2, 9, K::Button1, '9', {}},
        {"CEbutton", "CE", P::Standard, 2, 10, K::CEbutton, 0, {}},
        {"ButtonP", "P", P::Standard, 3, 0, K::ButtonP, 0, L::LedP},
        {"ButtonI", "I", P::Standard, 3, 1, K::ButtonI, 0, L::LedI},
        {"ButtonExt", "EXT", P::Standard, 3, 2, K::ButtonExt, 0, {}},
        {"ButtonGoTo", "GOTO", P::Standard, 3, 3, K::ButtonGoTo, 0, {}},
        {"ButtonDel", "DEL", P::Standard, 3, 4, K::ButtonDel, 0, {}},
        {"ButtonInsert", "INS", P::Standard, 3, 5, K::ButtonInsert, 0, {}},
        {"button4", "4", P::Standard, 3, 7, K::Button1, '4', {}},
        {"button5", "5", P::Standard, 3, 8, K::Button1, '5', {}},
        {"button6", "6", P::Standard, 3, 9, K::Button1, '6', {}},
        {"EndButton", "END", P::Standard, 3, 10, K::EndButton, 0, {}},
        {"ButtonUpArrow", UP, P::Standard, 4, 1, K::ButtonUpArrow, 0, {}},
        {"button1", "1", P::Standard, 4, 7, K::Button1, '1', {}},
        {"button2", "2", P::Standard, 4, 8, K::Button1, '2', {}},
        {"button3", "3", P::Standard, 4, 9, K::Button1, '3', {}},
        {"ButtonNoEnt", "NO\nENT", P::Standard, 4, 10, K::ButtonNoEnt, 0, {}},
        {"ButtonLeftArrow", LEFT, P::Standard, 5, 0, K::ButtonLeftArrow, 0, {}},
        {"ButtonDownArrow", DOWN, P::Standard, 5, 1, K::ButtonDownArrow, 0, {}},
        {"ButtonRightArrow", RIGHT, P::Standard, 5, 2, K::ButtonRightArrow, 0, {}},
        {"button0", "0", P::Standard, 5, 7, K::Button1, '0', {}},
        {"ButtonPoint", ".", P::Standard, 5, 8, K::ButtonPoint, ',', {}},
        {"ButtonPlus_Minus", "+/-", P::Standard, 5, 9, K::ButtonPlusMinus, 0, {}},
        {"ButtonEnt", "ENT", P::Standard, 5, 10, K::ButtonEnt, 0, {}},

        // The 155 keypad beside its soft keys: axes, entry and editing keys.
        {"ButtonX155", "X", P::K155, 0, 0, K::ButtonX155, 0, L::Xled155},
        {"ButtonY155", "Y", P::K155, 0, 1, K::ButtonY155, 0, L::Yled155},
        {"ButtonZ155", "Z", P::K155, 0, 2, K::ButtonZ155, 0, L::Zled155},
        {"ModButton", "MOD", P::K155, 0, 3, K::ModButton, 0, {}},
        {"ButtonIncr155", "I", P::K155, 1, 0, K::ButtonIncr155, 0, L::LedI155},
        {"ButtonPolar155", "P", P::K155, 1, 1, K::ButtonPolar155, 0, L::LedP155},
        {"ButtonRleft155", "RL", P::K155, 1, 2, K::ButtonRleft155, 0, L::LedRleft155},
        {"ButtonRRight155", "RR", P::K155, 1, 3, K::ButtonRRight155, 0, L::LedRright155},
        {"ButtonEnt155", "ENT", P::K155, 2, 0, K::ButtonEnt155, 0, {}},
        {"ButtonNoEnt155", "NO\nENT", P::K155, 2, 1, K::ButtonNoEnt155, 0, {}},
        {"ButtonCe155", "CE", P::K155, 2, 2, K::ButtonCe155, 0, {}},
        {"ButtonStop155", "STOP", P::K155, 2, 3, K::ButtonStop155, 0, {}},
        {"ButtonDel155", "DEL", P::K155, 3, 0, K::ButtonDel155, 0, {}},
        {"ButtonInsert155", "INS", P::K155, 3, 1, K::ButtonInsert155, 0, {}},
        {"ButtonGoto155", "GOTO", P::K155, 3, 2, K::ButtonGoto155, 0, {}},
        {"ButtonExt155", "EXT", P::K155, 3, 3, K::ButtonExt155, 0, {}},
        {"ButtonClPgm155", "CL\nPGM", P::K155, 4, 0, K::ButtonClPgm155, 0, {}},
        {"PgmNrButton", "PGM\nNR", P::K155, 4, 1, K::PgmNrButton, 0, {}},
        {"PgmCallbutton", "PGM\nCALL", P::K155, 4, 2, K::PgmCallbutton, 0, {}},
        {"StartButton", "START", P::K155, 4, 3, K::StartButton, 0, {}},
        {"ButtonUpArrow155", UP, P::K155, 5, 1, K::ButtonUpArrow155, 0, {}},
        {"ButtonLeftArrow155", LEFT, P::K155, 6, 0, K::ButtonLeftArrow155, 0, {}},
        {"ButtonDownArrow155", DOWN, P::K155, 6, 1, K::ButtonDownArrow155, 0, {}},
        {"ButtonRightArrow155", RIGHT, P::K155, 6, 2, K::ButtonRightArrow155, 0, {}},
        // The 155 keypad's mode row along its bottom.
        {"ButtonManual155", "MAN", P::K155, 7, 0, K::ButtonManual155, 0, L::Ledmanual155},
        {"ButtonHandWheel155", "HAND\nWHEEL", P::K155, 7, 1, K::ButtonHandWheel155, 0, L::LedIncJog155},
        {"ButtonMdi155", "MDI", P::K155, 7, 2, K::ButtonMdi155, 0, L::LedMdi155},
        {"ButtonSingleBlock155", "SGL\nBLK", P::K155, 7, 3, K::ButtonSingleBlock155, 0, L::LedSingleBlock155},
        {"ButtonRun155", "AUTO", P::K155, 7, 4, K::ButtonRun155, 0, L::LedRun155},
        {"ButtonEdit155", "EDIT", P::K155, 7, 5, K::ButtonEdit155, 0, L::LedEdit155},
        {"ButtonInch155", "INCH", P::K155, 7, 6, K::ButtonInch155, 0, L::LedInch155},
        {"SpeedButton60", "REF", P::K155, 7, 7, K::SpeedButton60, 0, L::LedRef155},

        // The soft keys of the conversational dialects, with the numbers.
        {"ButtonToolDef155", "TOOL\nDEF", P::Softkeys, 0, 0, K::ButtonToolDef155, 0, {}},
        {"ButtonToolCall155", "TOOL\nCALL", P::Softkeys, 0, 1, K::ButtonToolCall155, 0, {}},
        {"ButtonCycleDef155", "CYCL\nDEF", P::Softkeys, 0, 2, K::ButtonCycleDef155, 0, {}},
        {"ButtonCycleCall155", "CYCL\nCALL", P::Softkeys, 0, 3, K::ButtonCycleCall155, 0, {}},
        {"ButtonLabelSet155", "LBL\nSET", P::Softkeys, 0, 4, K::ButtonLabelSet155, 0, {}},
        {"ButtonLabelCall155", "LBL\nCALL", P::Softkeys, 0, 5, K::ButtonLabelCall155, 0, {}},
        {"SpeedButton16", "BLK\nFORM", P::Softkeys, 0, 6, K::SpeedButton16, 0, {}},
        {"Cr", "CR", P::Softkeys, 1, 0, K::Cr, 0, {}},
        {"C1", "CT", P::Softkeys, 1, 1, K::C1, 0, {}},
        {"ButtonC155", "C", P::Softkeys, 1, 2, K::ButtonC155, 0, {}},
        {"ButtonCC155", "CC", P::Softkeys, 1, 3, K::ButtonCC155, 0, {}},
        {"Rnd155", "RND", P::Softkeys, 1, 4, K::Rnd155, 0, {}},
        {"SpeedButton17", "SECT", P::Softkeys, 1, 6, K::SpeedButton17, 0, {}},
        {"ButtonL155", "L", P::Softkeys, 2, 0, K::ButtonL155, 0, {}},
        {"button7_155", "7", P::Softkeys, 2, 4, K::Button1, '7', {}},
        {"button8_155", "8", P::Softkeys, 2, 5, K::Button1, '8', {}},
        {"button9_155", "9", P::Softkeys, 2, 6, K::Button1, '9', {}},
        {"button4_155", "4", P::Softkeys, 3, 4, K::Button1, '4', {}},
        {"button5_155", "5", P::Softkeys, 3, 5, K::Button1, '5', {}},
        {"button6_155", "6", P::Softkeys, 3, 6, K::Button1, '6', {}},
        {"button1_155", "1", P::Softkeys, 4, 4, K::Button1, '1', {}},
        {"button2_155", "2", P::Softkeys, 4, 5, K::Button1, '2', {}},
        {"button3_155", "3", P::Softkeys, 4, 6, K::Button1, '3', {}},
        {"EndButton155", "END", P::K155, 5, 3, K::EndButton, 0, {}},
        {"button0_155", "0", P::Softkeys, 5, 4, K::Button1, '0', {}},
        {"ButtonPoint155", ".", P::Softkeys, 5, 5, K::ButtonPoint, ',', {}},
        {"ButtonPlus_Minus155", "+/-", P::Softkeys, 5, 6, K::ButtonPlusMinus, 0, {}},

        // The ISO keypad in the soft keys' place.
        {"ISOPrgmNr", "PGM\nNR", P::Iso, 0, 0, K::ISOPrgmNr, 0, {}},
        {"ISOClPgm", "CL\nPGM", P::Iso, 0, 1, K::ISOClPgm, 0, {}},
        {"IsoPgmCall", "PGM\nCALL", P::Iso, 0, 2, K::IsoPgmCall, 0, {}},
        {"ISOExt", "EXT", P::Iso, 0, 3, K::ISOExt, 0, {}},
        {"ISOGoto", "GOTO", P::Iso, 0, 4, K::ISOGoto, 0, {}},
        {"ISODel", "DEL", P::Iso, 0, 5, K::ISODel, 0, {}},
        {"SpeedButton36", "INS", P::Iso, 0, 6, K::SpeedButton36, 0, {}},
        {"SpeedButton45", "G", P::Iso, 1, 0, K::SpeedButton45, 0, {}},
        {"SpeedButton47", "M", P::Iso, 1, 1, K::SpeedButton47, 0, {}},
        {"SpeedButton44", "N", P::Iso, 1, 2, K::SpeedButton44, 0, {}},
        {"SpeedButton46", "F", P::Iso, 1, 3, K::SpeedButton46, 0, {}},
        {"SpeedButton48", "S", P::Iso, 1, 4, K::SpeedButton48, 0, {}},
        {"SpeedButton43", "T", P::Iso, 1, 5, K::SpeedButton43, 0, {}},
        {"SpeedButton4", "D", P::Iso, 1, 6, K::SpeedButton4, 0, {}},
        {"SpeedButton34", "I", P::Iso, 2, 0, K::SpeedButton34, 0, {}},
        {"SpeedButton38", "J", P::Iso, 2, 1, K::SpeedButton38, 0, {}},
        {"SpeedButton42", "K", P::Iso, 2, 2, K::SpeedButton42, 0, {}},
        {"SpeedButton39", "R", P::Iso, 2, 3, K::SpeedButton39, 0, {}},
        {"Lbutton", "L", P::Iso, 2, 4, K::Lbutton, 0, {}},
        {"SpeedButton18", "H", P::Iso, 2, 5, K::SpeedButton18, 0, {}},
        {"ISOEnt", "ENT", P::Iso, 3, 0, K::ISOEnt, 0, {}},
        {"ISONoEnt", "NO\nENT", P::Iso, 3, 1, K::ISONoEnt, 0, {}},
        {"SpeedButton19", "7", P::Iso, 3, 4, K::Button1, '7', {}},
        {"SpeedButton20", "8", P::Iso, 3, 5, K::Button1, '8', {}},
        {"SpeedButton21", "9", P::Iso, 3, 6, K::Button1, '9', {}},
        {"ISOUpArrow", UP, P::Iso, 4, 1, K::ISOUpArrow, 0, {}},
        {"SpeedButton22", "4", P::Iso, 4, 4, K::Button1, '4', {}},
        {"SpeedButton23", "5", P::Iso, 4, 5, K::Button1, '5', {}},
        {"SpeedButton24", "6", P::Iso, 4, 6, K::Button1, '6', {}},
        {"ISOLeftArrow", LEFT, P::Iso, 5, 0, K::ISOLeftArrow, 0, {}},
        {"ISODownArrow", DOWN, P::Iso, 5, 1, K::ISODownArrow, 0, {}},
        {"ISORightArrow", RIGHT, P::Iso, 5, 2, K::ISORightArrow, 0, {}},
        {"SpeedButton25", "1", P::Iso, 5, 4, K::Button1, '1', {}},
        {"SpeedButton26", "2", P::Iso, 5, 5, K::Button1, '2', {}},
        {"SpeedButton27", "3", P::Iso, 5, 6, K::Button1, '3', {}},
        {"SpeedButton28", "0", P::Iso, 6, 4, K::Button1, '0', {}},
        {"SpeedButton29", ".", P::Iso, 6, 5, K::ButtonPoint, ',', {}},
        {"SpeedButton30", "+/-", P::Iso, 6, 6, K::ButtonPlusMinus, 0, {}},
    };
    // The ten digits of the standard, soft-key and ISO keypads are thirty caps that all press
    // Button1, so only the character tells them apart: "button7", "button7_155" and
    // "SpeedButton19" each carry '7'. The point is drawn as "." but types ','. The sign key types
    // nothing, its character being 0. The keypad field and not the place in the list decides where
    // a cap belongs: "EndButton155" stands among the soft keys but is on the 155 keypad, so END
    // remains when the ISO keypad, which has none, takes the soft keys' place.
    return caps;
}

#undef UP
#undef DOWN
#undef LEFT
#undef RIGHT

}  // namespace

// Searches the table from the front and returns the first match. The text is a string literal, so
// the caller need not copy or free it. The result names the key and not the cap that was pressed:
// the cap "button7" presses Button1, whose name is "button1", and "EndButton155" comes back as
// "EndButton". A digit therefore cannot be recovered from the name.
const char* PanelKeyName(PanelKey key) {
    for (const auto& [k, name] : kKeyNames)
        if (k == key) return name;
    // A key without a pair gives an empty string instead of null, so the result can go straight
    // into string code; a caller that needs to know tests for empty.
    return "";
}

// The one shared list, in the order written above. Callers get a reference to const, so they can
// walk it but not add or move caps.
const std::vector<KeyCap>& KeyCaps() {
    // A local static is built when this line is first reached, and the language makes other
    // threads wait until it is complete. Another file's static initialiser can thus call KeyCaps
    // without depending on the order in which files are initialised.
    static const std::vector<KeyCap> caps = BuildKeyCaps();
    return caps;
}

// Finds a cap by its exact name, upper and lower case included: "xbutton" is found, "Xbutton" is
// not. The first match wins, so a second cap given the same name could never be reached; new names
// must be unique across all keypads, as the _155 endings keep the soft keys' digits apart from the
// standard ones. Whoever presses the cap found has to pass on its character along with its key.
// For "SpeedButton19" the key is Button1, and only the '7' beside it says which digit was meant.
const KeyCap* KeyCapNamed(std::string_view name) {
    // The loop variable has to stay a reference: the address returned is that of the element in
    // the shared list. Taken by value, it would point to a copy that is gone once the function
    // returns.
    for (const KeyCap& cap : KeyCaps())
        if (name == cap.Name) return &cap;
    // Null for a name no cap has, so the caller must test before using the result. Names found
    // only in the key-name table are no help here, since this search looks at caps alone.
    return nullptr;
}

}  // namespace trunovo::heidenhain
