/*
 * Turns the name of the control under the mouse into a help topic number by searching one fixed
 * table. A mouse move goes through PanelMouseMove to PanelHelpContext, which scans the groups from
 * PanelHelpContexts. Nothing is remembered here: the current topic lives in the caller's integer,
 * which changes only on a match.
 */
#include "panels/heidenhain/screen/help_contexts.h"

namespace trunovo::heidenhain {

// The table is built at the first call and kept until the program ends, so callers may hold the
// reference. Its names are pointers to string literals and need no owner.
const std::vector<HelpContextGroup>& PanelHelpContexts() {
    static const std::vector<HelpContextGroup> groups = {
        {1020, {"ISOPrgmNr", "PgmNrButton"}},
        {1030, {"ISOClPgm", "ButtonClPgm", "ButtonClPgm155"}},
        {1040, {"IsoPgmCall", "PgmCallbutton"}},
        {1050, {"ISOEnt", "ButtonEnt", "ButtonEnt155"}},
        {1060, {"ISONoEnt", "ButtonNoEnt", "ButtonNoEnt155"}},
        {1070, {"ISOGoto", "ButtonGoTo", "ButtonGoto155"}},
        {1080, {"ButtonDel", "ButtonDel155"}},
        {1090, {"SpeedButton36", "ButtonInsert", "ButtonInsert155"}},
        {2000, {"ButtonManual155", "ButtonManual"}},
        {2900, {"ButtonSingleBlock155", "ButtonSingleblock"}},
        {3000, {"ButtonRun155", "ButtonAutoRun"}},
        {4000, {"ButtonMdi155", "Buttonmdi"}},
        {5000, {"ButtonEdit155", "ButtonEdit"}},
        {5100, {"ButtonHandWheel155", "IncJogtable", "ButtonHandWheel"}},
        {5200, {"ButtonInch"}},
        {5300, {"SpeedButton45"}},
        {5400, {"SpeedButton47"}},
        // The ISO keypad's own background and its number keys.
        {5500,
         {"ISOPanel", "SpeedButton19", "SpeedButton20", "SpeedButton21", "SpeedButton22", "SpeedButton23",
          "SpeedButton24", "SpeedButton25", "SpeedButton26", "SpeedButton27", "SpeedButton28", "SpeedButton29",
          "SpeedButton30"}},
        // EndButton155 is END drawn a second time on the 155 keypad.
        {5600,
         {"ISODel", "EndButton155", "ButtonCe155", "EndButton", "ISODownArrow", "ISOUpArrow", "ISORightArrow",
          "ISOLeftArrow", "ButtonDownArrow", "ButtonUpArrow", "ButtonLeftArrow", "ButtonRightArrow", "CEbutton",
          "ButtonDownArrow155", "ButtonUpArrow155", "ButtonLeftArrow155", "ButtonRightArrow155"}},
        {6000, {"SpeedButton42", "SpeedButton38", "SpeedButton34"}},
        {6400, {"SpeedButton39", "Lbutton"}},
        {7500, {"SpeedButton43", "SpeedButton4", "SpeedButton18", "SpeedButton48", "SpeedButton46", "SpeedButton44"}},
        {8000, {"ButtonI", "ButtonIncr155"}},
        {8400, {"ButtonToolDef155", "ButtonToolDef"}},
        {8500, {"ButtonToolCall155", "ButtonToolCall"}},
        {8900, {"ButtonCC155", "ButtonP", "CCbutton", "ButtonPolar155"}},
        {9100, {"ButtonRleft155", "ButtonRRight155", "ButtonRleft", "ButtonRright"}},
        {9300, {"ButtonL155", "LinearButton"}},
        {9600, {"ButtonC155", "CButton"}},
        {9800, {"Cr"}},
        {9900, {"C1"}},
        {10100, {"Rnd155", "RndButton"}},
        {10200, {"ButtonLabelSet155", "ButtonLabelCall155", "ButtonLblSet", "ButtonLblCall"}},
        {10600, {"ButtonCycleDef155", "ButtonCycleCall155", "ButtonCyclDef", "ButtonCyclCall"}},
    };
    return groups;
}

// Names are compared exactly, case included: "Buttonmdi" gives 4000, but "ButtonMdi" gives 0. A
// name put in two groups would take the number of the earlier one.
int PanelHelpContext(std::string_view component) {
    for (const HelpContextGroup& group : PanelHelpContexts())
        for (const char* name : group.Components)
            if (component == name) return group.Context;
    // Since 0 means no match, no group may use it as its number.
    return 0;
}

void PanelMouseMove(std::string_view component, int& helpContext) {
    // Without the test for 0, crossing an unlisted control would wipe the topic. With 1080 set by
    // "ButtonDel", an unlisted name leaves 1080, and "EndButton" then makes it 5600.
    if (const int context = PanelHelpContext(component); context != 0) helpContext = context;
}

}  // namespace trunovo::heidenhain
