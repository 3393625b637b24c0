#pragma once
// The keys of the Heidenhain panel's three keypads: the standard keypad
// (HeidenPanel, the 145's), the 155 keypad (Heiden155) with its soft-key
// block (StkeyPanel), and the ISO keypad (ISOPanel) that takes the soft
// keys' place. A PanelKey is the key as the panel's routines receive it:
// ENT, NO ENT, the arrows, INSERT and I are told apart by keypad, while
// every number key arrives as Button1 with its character in DigitChar (the
// point key as ButtonPoint with ","). KeyCaps lists the keys as drawn:
// their control names, captions, keypad places and lamps.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "panels/heidenhain/keys/panel_lamps.h"

namespace trunovo::heidenhain {

enum class PanelKey : std::uint8_t {
    // Mode keys.
    ButtonEdit, ButtonEdit155, ButtonManual, ButtonManual155, Buttonmdi, ButtonMdi155,
    ButtonSingleblock, ButtonSingleBlock155, ButtonAutoRun, ButtonRun155, ButtonHandWheel, ButtonHandWheel155,
    ButtonInch, ButtonInch155, ButtonRef, SpeedButton60,
    // Axis keys.
    Xbutton, Ybutton, Zbutton, ButtonX155, ButtonY155, ButtonZ155,
    // Value entry.
    Button1, ButtonPoint, ButtonPlusMinus, CEbutton, ButtonCe155, EndButton,
    ButtonI, ButtonIncr155, ButtonP, ButtonPolar155,
    // Confirmation and cursor keys of the three keypads.
    ButtonEnt, ButtonEnt155, ISOEnt, ButtonNoEnt, ButtonNoEnt155, ISONoEnt,
    ButtonUpArrow, ButtonDownArrow, ButtonLeftArrow, ButtonRightArrow,
    ButtonUpArrow155, ButtonDownArrow155, ButtonLeftArrow155, ButtonRightArrow155,
    ISOUpArrow, ISODownArrow, ISOLeftArrow, ISORightArrow,
    // Editing and program keys.
    ButtonInsert, ButtonInsert155, SpeedButton36, ButtonDel, ButtonDel155, ISODel,
    ButtonGoTo, ButtonGoto155, ISOGoto, ButtonExt, ButtonExt155, ISOExt,
    ButtonClPgm, ButtonClPgm155, ISOClPgm, PgmNrButton, ISOPrgmNr, PgmCallbutton, IsoPgmCall,
    // Block keys.
    ButtonToolDef, ButtonToolDef155, ButtonToolCall, ButtonToolCall155, ButtonCyclDef, ButtonCycleDef155,
    ButtonCyclCall, ButtonCycleCall155, ButtonLblSet, ButtonLabelSet155, ButtonLblCall, ButtonLabelCall155,
    LinearButton, ButtonL155, CButton, ButtonC155, CCbutton, ButtonCC155, RndButton, Rnd155, Cr, C1,
    ButtonRleft, ButtonRleft155, ButtonRright, ButtonRRight155, SpeedButton16, SpeedButton17,
    // Run and graphics keys.
    ButtonStop, ButtonStop155, StartButton, ModButton,
    // ISO address keys: G, M, N, F, S, T, D, I, J, K, R, L, H.
    SpeedButton45, SpeedButton47, SpeedButton44, SpeedButton46, SpeedButton48, SpeedButton43, SpeedButton4,
    SpeedButton34, SpeedButton38, SpeedButton42, SpeedButton39, Lbutton, SpeedButton18,
};
inline constexpr std::size_t kPanelKeyCount = static_cast<std::size_t>(PanelKey::SpeedButton18) + 1;

// The control name of the key as a sender ("ButtonEnt155"; the number keys'
// "button1").
const char* PanelKeyName(PanelKey key);

enum class Keypad : std::uint8_t {
    Standard,  // HeidenPanel
    K155,      // Heiden155, outside its soft-key block
    Softkeys,  // StkeyPanel inside Heiden155
    Iso,       // ISOPanel inside Heiden155
};

// One key as drawn. Row and Column count cells of the keypad's key grid.
struct KeyCap {
    const char* Name;     // its control name ("button7", "SpeedButton21")
    const char* Caption;  // "\n" breaks the caption into two lines
    Keypad Pad;
    int Row, Column;
    PanelKey Sends;
    char DigitChar = 0;  // the number and point keys' character
    std::optional<Lamp> Led;
};

const std::vector<KeyCap>& KeyCaps();
const KeyCap* KeyCapNamed(std::string_view name);

}  // namespace trunovo::heidenhain
