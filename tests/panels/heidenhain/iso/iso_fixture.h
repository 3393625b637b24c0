#pragma once
// The ISO editor on a program grid with recorded neighbours, the ISO
// control chosen and EDIT lit; the lines and the block are set by each
// test.
#include <string>
#include <vector>

#include "panels/heidenhain/grid_fixture.h"
#include "panels/heidenhain/iso/iso_editor.h"

namespace trunovo::heidenhain::testing {

using Lines = std::vector<std::string>;

struct IsoFixture : GridFixture {
    PanelLampState LampState;
    PanelLamps Lamps{LampState, Panel};
    IsoEditor Iso{{Panel, Grid, Lamps, Around}};

    IsoFixture() {
        Around.Control = shared::ControlType::HeidenHainISO1;
        Around.Texts[11] = "BLOCK COMPLETE";
        Around.Texts[138] = "NUMBER USED";
        Around.Texts[140] = "LETTER TWICE";
        Around.Texts[141] = "NO BLOCK NUMBER";
        Around.Texts[155] = "G70 OR G71";
        Mode(Lamp::LedEdit);
    }

    // Only the lamp of the mode lit.
    void Mode(Lamp lamp) {
        Lamps.ClearModeLeds();
        Lamps.Set(lamp, true);
    }
    Lines& List() { return Grid.State().IsoList; }
    IsoEditState& S() { return Grid.State().Iso; }
    IsoScreenState& Screen() { return Grid.State().IsoScreen; }
    Lines DisplayTexts() {
        Lines texts;
        for (const IsoDisplayLineState& line : Screen().Lines) texts.push_back(line.Text);
        return texts;
    }
    Lines EditLines() const { return Lines(Panel.IsoEditLines.begin(), Panel.IsoEditLines.end()); }
    // A block open on the edit lines, as a cursor key leaves it.
    void OpenBlock(const std::string& block, int wordIndex) {
        Panel.IsoBlock = block;
        Panel.DialogueOpen = true;
        S().IsoWordIndex = wordIndex;
        Iso.ClearIsoEditLines();
        Iso.ShowIsoLine(block);
        Iso.PlaceIsoEntryCursor();
    }
};

}  // namespace trunovo::heidenhain::testing
