#pragma once
// The external Pellith keypad's key codes as the Fanuc panels read them.
//
// The 0M and 0T panels hold one code per key of their table: the built-in
// codes or those of the user's key-code file ("Fanuc0M.kcd",
// "Fanuc0T.kcd", one "NAME:=code" a line). A released key acts through
// every table entry of its code, in the table's order; the six axis keys
// act while held. The 21i panels have fixed codes: one release table and
// one axis table per panel.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "panels/fanuc/model/panel_records.h"

namespace trunovo::fanuc {

// What an entry of the 0 panels' table does on release.
enum class PellithRelease {
    Key,            // a click of the panel's key (KeyName0M / KeyName0T)
    View3d,         // the main window's view keys
    ViewPlan,
    ViewToolPath,
    ViewSide,
    ZoomIn,
    ZoomOut,
    LinkOff,        // CTRL F1: the keypad link switched off
    Traverse,       // the traverse key by the face it shows
    InputOrOutput,  // INPUT, or the INPUT/OUTPUT question on the program page in EDIT
    Axis,           // held only: the press part jogs or references
};

struct PellithKeyRow {
    // The key's name in the key-code file of each panel; nullptr where
    // the file cannot name it.
    const char* FileName0M;
    const char* FileName0T;
    // The built-in codes; 0 for none.
    int Code0M;
    int Code0T;
    PellithRelease Release;
    const char* KeyName0M = nullptr;
    const char* KeyName0T = nullptr;
    // Axis keys: 0 X, 1 Y, 2 Z and the direction.
    int Axis = 0;
    int Direction = 0;
};

inline constexpr std::size_t kPellithKeyCount = 57;
// One code per entry of the table, in its order; all 0 before the first
// load, so that no key acts.
using PellithKeyCodes = std::array<int, kPellithKeyCount>;

// The 0 panels' table, in the order a release compares it.
const std::array<PellithKeyRow, kPellithKeyCount>& PellithKeyTable();
const char* FileNameOf(const PellithKeyRow& row, Panel panel);
const char* KeyNameOf(const PellithKeyRow& row, Panel panel);

// SetDefaultPellithKeys: the built-in codes of the 0M or the 0T.
void SetDefaultPellithKeys(Panel panel, PellithKeyCodes& codes);

// The lines of a key-code file read into the codes. Each line loses its
// blanks; a line with "=" must carry a whole number after its first "=";
// a line beginning with a key's name and ":=" sets that key (names are
// case-sensitive, the last line wins). Reading stops at the first line
// whose number is bad: the codes read before it keep their new values and
// that value's text is given back.
struct PellithKeyFileRead {
    bool Complete = true;
    std::string BadValue;
};
PellithKeyFileRead ReadPellithKeyLines(Panel panel, const std::vector<std::string>& lines, PellithKeyCodes& codes);

// The key-code file of a 0 panel as the students' folder and the control's
// folder word name it ("\Fanuc0M.kcd" after the folder).
std::string PellithKeyCodeFile(Panel panel, const std::string& studentsFolder, const std::string& controlFolder);

// --- the 21i panels' fixed codes ---
// The key a released code clicks on a 21i panel; "TrvrsOff" stands for the
// traverse key, whichever face it shows. Nothing for a code without one.
std::optional<std::string> Pellith21iReleaseKey(Panel panel, int code);
struct PellithAxisKey {
    int Axis;
    int Direction;
};
std::optional<PellithAxisKey> Pellith21iAxisKey(Panel panel, int code);

}  // namespace trunovo::fanuc
