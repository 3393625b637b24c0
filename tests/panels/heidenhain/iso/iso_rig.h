#pragma once
// The ISO dialect's keys on the dialogue rig: a program laid into the ISO
// list, the current line chosen, and keys typed by their captions.
#include <string>
#include <utility>
#include <vector>

#include "panels/heidenhain/dialogue_rig.h"

namespace trunovo::heidenhain::testing {

using Lines = std::vector<std::string>;

// A program whose line 2 (N30) is followed by the end block.
inline const Lines kProgram = {"%1 G71 *", "N10 G00 X+0 Y+0 *", "N30 G01 X+10 *", "N9999 %1 G71 *"};

struct IsoRig : DialogueRig {
    explicit IsoRig(Lamp mode = Lamp::LedEdit, Lines list = kProgram, int line = 2)
        : DialogueRig(mode, ControlType::HeidenHainISO1) {
        for (const auto& [n, text] : std::vector<std::pair<int, const char*>>{
                 {12, "TOOL LENGTH L ?"},   {13, "TOOL RADIUS R ?"},    {19, "DWELL TIME ?"},
                 {37, "TOOL NUMBER ?"},     {38, "LABEL NUMBER ?"},     {40, "ROUNDING RADIUS R ?"},
                 {137, "CHAMFER LENGTH R ?"}, {138, "NUMBER IN USE"},   {139, "G70 OR G71"},
                 {621, "LABEL IN USE"},     {727, "SCALING FACTOR F ?"}, {728, "ROTATION ANGLE H ?"}})
            Around.Texts[n] = text;
        // The ISO dialect keeps no rows in the grid.
        Grid.ClearCrtGrid();
        Around.OnShowCurrentLine = nullptr;
        List() = std::move(list);
        CurrentLine = line;
    }

    // Keys blank-separated: a capital letter is its address or axis key,
    // ENT, NOENT, END, CE, UP, DOWN, LEFT, RIGHT and DEL the ISO keypad's
    // keys, digits, "." and "+/-" as typed; anything else a control name.
    void Type(const std::string& keys) {
        ForEachKeyWord(keys, [this](const std::string& key) {
            if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z')
                Keys.Press(LetterKey(key[0]));
            else if (key == "ENT")
                Keys.Press(K::ISOEnt);
            else if (key == "NOENT")
                Keys.Press(K::ISONoEnt);
            else if (key == "END")
                Keys.Press(K::EndButton);
            else if (key == "CE")
                Keys.Press(K::CEbutton);
            else if (key == "UP")
                Keys.Press(K::ISOUpArrow);
            else if (key == "DOWN")
                Keys.Press(K::ISODownArrow);
            else if (key == "LEFT")
                Keys.Press(K::ISOLeftArrow);
            else if (key == "RIGHT")
                Keys.Press(K::ISORightArrow);
            else if (key == "DEL")
                Keys.Press(K::ISODel);
            else
                PressWord(key);
        });
    }
    static PanelKey LetterKey(char letter) {
        switch (letter) {
        case 'X': return K::ButtonX155;
        case 'Y': return K::ButtonY155;
        case 'Z': return K::ButtonZ155;
        case 'G': return K::SpeedButton45;
        case 'M': return K::SpeedButton47;
        case 'N': return K::SpeedButton44;
        case 'F': return K::SpeedButton46;
        case 'S': return K::SpeedButton48;
        case 'T': return K::SpeedButton43;
        case 'D': return K::SpeedButton4;
        case 'I': return K::SpeedButton34;
        case 'J': return K::SpeedButton38;
        case 'K': return K::SpeedButton42;
        case 'R': return K::SpeedButton39;
        case 'L': return K::Lbutton;
        case 'H': return K::SpeedButton18;
        default: ADD_FAILURE() << "no key " << letter; return K::ISOEnt;
        }
    }

    Lines& List() { return Grid.State().IsoList; }
    IsoEditState& S() { return Grid.State().Iso; }
    IsoScreenState& IsoScreen() { return Grid.State().IsoScreen; }
    std::string Entry() { return IsoScreen().EntryText; }
    // A stored block open for review with the cursor on word n, as the
    // ISO cursor keys leave it: the entry field shows the word, not open.
    void Review(int line, int word, int kind) {
        CurrentLine = line;
        IsoEditor editor({Panel, Grid, Lamps, Around});
        Panel.IsoBlock = List()[static_cast<std::size_t>(line)];
        Panel.DialogueOpen = true;
        S().IsoWordIndex = word;
        S().IsoBlockReview = true;
        editor.ClearIsoEditLines();
        editor.ShowIsoLine(Panel.IsoBlock);
        editor.PlaceIsoEntryCursor();
        Panel.EditingStoredBlock = false;
        Panel.DialogueKind = kind;
    }
    bool Shows(const std::string& error) const { return Around.Has("CrtError " + error); }
};

}  // namespace trunovo::heidenhain::testing
