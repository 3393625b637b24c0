// The menu-text file: named sections whose value lines lie at fixed
// distances below the header line. The scan keeps its odd rules on purpose
// (jumps taken at once, substring headers, the last line never tested):
// translated files in the field were written against them.
#include <string>
#include <vector>

#include "shared/messages/message_table.h"
#include "shared/text/text_clean.h"

namespace trunovo::shared {

namespace {

// One value line and the caption key it fills. The offset counts down from the header line, so 1
// is the line right below it. Targets may share an offset, which gives one line's text to controls
// in several windows.
struct Target {
    int offset;
    std::string key;
};

// Marks the two sections that hand the mode list's selection from one to the other: ComboBoxMode
// notes it and Messages26June99 puts it back.
enum class Special { None, ComboBoxMode, Messages26June99 };

// BuildSections fills this by position, so the order of the fields matters: a number after the
// targets is the jump, and a bool after that is turningOnly.
struct Section {
    // Searched for in the upper-cased line, so it has to be written in capitals or it can never
    // match.
    const char* header;
    std::vector<Target> targets;
    // Lines to move on from the header once the targets are set. With 11 the ten lines below the
    // header are never tested; with 0 the value lines are tested as headers too.
    int jump = 0;
    bool turningOnly = false;
    Special special = Special::None;
};

std::string C(const char* window, const char* control) { return CaptionStore::Caption(window, control); }
std::string H(const char* window, const char* control) { return CaptionStore::Hint(window, control); }
std::string I(const char* window, const char* control, int e) { return CaptionStore::Item(window, control, e); }
std::string Col(int c) { return CaptionStore::Column("TOptionTabDlg", "ToolGRid", c); }

// Odd offsets from +1 for a list of controls of one window.
std::vector<Target> OddOffsets(const char* window, std::initializer_list<const char*> controls) {
    std::vector<Target> out;
    // Values stand on every other line, so three controls take offsets 1, 3 and 5. A name put into
    // the middle of a list moves all names after it two lines down.
    int offset = 1;
    for (const char* c : controls) {
        out.push_back({offset, C(window, c)});
        offset += 2;
    }
    return out;
}

// The table is built for each call because one offset depends on turningMode. Its order counts:
// the line a jump lands on is tested only against the sections that follow the one that jumped.
std::vector<Section> BuildSections(bool turningMode) {
    const char* M = "TmainForm";
    const char* O = "TOptionTabDlg";
    const char* B = "TBitmapForm";
    std::vector<Section> s;

    // Twelve controls take the offsets 1 to 23, and the jump lands on the last of these value
    // lines.
    Section file{"FILE MENU",
                 OddOffsets(M, {"File1", "NewCncProgram1", "LoadCncProgram1", "SaveCncProgram1", "SaveAs1", "EditFile1",
                                "SaveFile1", "CncEditorRS2321", "Rs232CncEditor1", "PrinterSetUp1", "Print1", "Quit1"}),
                 23};
    file.targets.push_back({23, C("TPrintForm", "Quit1")});
    s.push_back(file);
    s.push_back({"EDIT MENU", OddOffsets(M, {"Edit1", "Undo1", "Cut1", "Copy1", "Paste1", "Font1"}), 11});
    s.push_back({"SELECT MODE MENU", {}, 0});
    s.push_back({"TOOLPATH MENU", {}, 0});
    s.push_back({"SCALE MENU",
                 OddOffsets(M, {"Scale1", "ZoomAll1", "ZoomUp1", "ZoomDown1", "Scale111", "MaxTraverse1"}), 11});
    Section options{"OPTIONS MENU",
                    OddOffsets(M, {"Options1", "SingleEdit1", "DualEdit1", "FullScreen1", "CycleDefInfo1",
                                   "GMCodeInfo1"}),
                    11};
    options.targets.push_back({1, C("TPrintForm", "Print1")});
    s.push_back(options);
    s.push_back({"TOOLING MENU", {{1, C(M, "Tooling1")}}, 1});
    s.push_back({"CONTROL TYPE MENU",
                 OddOffsets(M, {"ControlType1", "ShowMdiPanel1", "Heidenhain145", "HeidenHain155", "FanucMill1",
                                "FanucTurn1"}),
                 11});
    s.push_back({"RS232 COMMS MENU", OddOffsets(M, {"Rs232Comms1", "Setparameters1", "receivefile1", "Sendfile1"}), 7});
    // The values are at 1 and 3, but the jump goes to 5, so the line at 4 is never tested as a
    // header.
    s.push_back({"MORREL MACHINE MENU", OddOffsets(M, {"MorrelMachine1", "MachineLink1"}), 5});
    s.push_back({"TOOLING OPTIONS1 MENU",
                 {{11, C(O, "ToolChangeOptions1")},
                  {13, I(O, "ToolChangeOptions1", 0)},
                  {15, I(O, "ToolChangeOptions1", 1)},
                  {19, C(O, "NoofTools")},
                  {21, C(O, "MachineFileName")}},
                 21});
    s.push_back({"MACHINE SETTINGS MENU",
                 {{1, C(O, "MachineSettings1")}, {3, C(O, "MinimumGroup1")}, {5, C(O, "MinimumX")},
                  {7, C(O, "MinimumY")}, {9, C(O, "MinimumZ")}, {11, C(O, "MaximumGroup1")},
                  {13, C(O, "MaximumX")}, {15, C(O, "MaximumY")}, {17, C(O, "MaximumZ")},
                  {19, C(O, "Homepositions1")}, {21, C(O, "HomeOnX")}, {23, C(O, "HomeOnY")},
                  {25, C(O, "HomeOnZ")}, {29, C(O, "HomeSwitches")}, {31, C(O, "HomingSpeed")}},
                 31});
    // The lines at 25 to 31 fill the billet sizes of both TOptionTabDlg and TBitmapForm. The jump
    // goes on to 37, past the last value.
    s.push_back({"BILLET SETTINGS MENU",
                 {{1, C(O, "BilletSettings1")}, {3, C(O, "MiscOptions1")}, {5, C(O, "MaximumFastTraverse")},
                  {7, C(O, "MaximumContourAngle")}, {9, C(O, "ChordTolerance")}, {11, C(O, "UnitsOfMeasure1")},
                  {13, I(O, "UnitsOfMeasure1", 0)}, {15, I(O, "UnitsOfMeasure1", 1)}, {17, C(O, "WorkShiftXYZ1")},
                  {19, C(O, "XAxisShift")}, {21, C(O, "YAxisShift")}, {23, C(O, "ZaxisShift")},
                  {25, C(O, "BilletSizes1")}, {27, C(O, "BilletLength")}, {29, C(O, "BilletWidth")},
                  {31, C(O, "BilletDepth")}, {25, C(B, "BilletSizes1")}, {27, C(B, "BilletLength")},
                  {29, C(B, "BilletWidth")}, {31, C(B, "BilletDepth")}},
                 37});
    // Offset 9 belongs to column 4, not 3. Column 3 gets its text only from the turning section
    // further down.
    s.push_back({"TOOL OFFSETS MENU",
                 {{1, C(O, "ToolOffsets1")}, {3, Col(0)}, {5, Col(1)}, {7, Col(2)}, {9, Col(4)}, {11, Col(5)}},
                 15});
    // From this section on the values lie at even offsets, and all but the last section leave the
    // jump at 0.
    s.push_back({"NEW MESSAGES 14/02/98",
                 {{2, C(M, "StoreMemory1")}, {2, C("TPOsForm", "StoreMemory1")}, {4, C(M, "Info2")},
                  {6, C(M, "HeidenHainISO1")}, {8, C(M, "NewBillet1")}, {14, C(M, "MachineSettings1")},
                  {16, C(M, "BilletSettings1")}, {18, C(M, "ToolOffsets1")}, {20, C(M, "SelectTooling1")}}});
    Section mode{"COMBOBOX MODE 5/4/98", {}};
    // Entry e lies at 2 + 2e: entry 0 at 2, and entry 4 at 10, the line that also gives JogButton
    // its text.
    for (int e = 0; e <= 6; ++e) mode.targets.push_back({2 + 2 * e, I("TCncDisplay", "ComboBox1", e)});
    // Only the first element names std::pair, and the others take their type from it, so whichever
    // element comes first must keep that name. The lists of pairs below work the same way.
    for (auto [offset, control] : {std::pair{2, "EditButton"}, {4, "ManualButton"}, {6, "AutoButton"},
                                   {10, "JogButton"}, {12, "HomeButton"}, {14, "DatumButton"}, {16, "RapidButton"}})
        mode.targets.push_back({offset, C(M, control)});
    mode.special = Special::ComboBoxMode;
    s.push_back(mode);
    s.push_back({"HINT MESSAGES 5/4/98",
                 {{2, H(M, "MinusX3d")}, {4, H(M, "PlusY3d")}, {6, H(M, "PlusX3d")}, {8, H(M, "MinusY3d")},
                  {10, H(M, "Button3dView")}, {12, H(M, "ButtonPlanView")}, {14, H(M, "ButtonSideView")},
                  {16, H(M, "ButtonToolPath")}, {18, H(M, "ExtraScaleUp")}, {20, H(M, "ExtraScaleDown")}}});
    // A key without a control name is the window's title.
    s.push_back({"FORM TITLES 5/4/98", {{2, "TCncDisplay"}, {4, "TPendantForm"}, {6, "TZoomForm"}}});
    Section port{"COM PORT MENU 5/4/98",
                 {{2, "TComPortOptions"},
                  {4, C("TComPortOptions", "Comports")},
                  {6, C("TComPortOptions", "Bauds")},
                  {8, C("TComPortOptions", "Paritys")}}};
    for (int e = 0; e <= 4; ++e) port.targets.push_back({10 + 2 * e, I("TComPortOptions", "Paritys", e)});
    for (auto [offset, control] : {std::pair{20, "Databits"}, {22, "Stopbits"}, {24, "FlowControlBox"},
                                   {26, "SoftwareXmit"}, {28, "SoftwareRcv"}, {30, "Label1"}, {32, "Label2"},
                                   {34, "OK"}, {36, "Cancel"}})
        port.targets.push_back({offset, C("TComPortOptions", control)});
    s.push_back(port);
    Section cycle{"CYCLE DEF MENU 5/4/98", {{2, "TCycleDefForm"}}};
    for (auto [offset, control] :
         {std::pair{4, "ThreeDimLine"}, {6, "DatumShift"}, {8, "SetUpClearancePanel"}, {10, "TotalHoleDepthPanel"},
          {12, "PeckingDepthPanel"}, {14, "DwellTimeInSecsPanel"}, {16, "FeedRatePanel"}, {18, "MillingDepthPanel"},
          {20, "FeedrateForPeckingPanel"}, {22, "FirstSideLengthpanel"}, {24, "SecondSideLengthPanel"},
          {26, "Direction"}, {32, "MirrorOnX"}, {34, "MirrorOnY"}, {36, "MirrorOnZ"}, {38, "CentreOnXPanel"},
          {40, "CentreOnYPanel"}, {42, "SelectedCycle"}, {44, "NoofHolesPanel"}, {46, "CycleDefMcodePanel"}})
        cycle.targets.push_back({offset, C("TCycleDefForm", control)});
    // The two entries of Direction fill the gap at 28 and 30 that the list above leaves between 26
    // and 32.
    cycle.targets.push_back({28, I("TCycleDefForm", "Direction", 0)});
    cycle.targets.push_back({30, I("TCycleDefForm", "Direction", 1)});
    s.push_back(cycle);
    Section menuOptions{"MENU OPTIONS 6/4/98", {{2, C(M, "Help1")}, {4, C(M, "Info2")}}};
    for (const char* panel : {"TPOsForm", "TFanuc21iForm", "TFanuc21iTForm", "TFanucTurnForm", "TCrtForm"})
        menuOptions.targets.push_back({2, C(panel, "Help1")});
    s.push_back(menuOptions);
    // In turning mode column 8 reads offset 24, the same line as column 6, and ApplyMenuTexts
    // afterwards gives column 6 a text of its own from the message table. Otherwise column 8 has
    // its own line at 28.
    s.push_back({"NEW MESSAGES 7/4/98",
                 {{2, "TOptionTabDlg"}, {4, C(O, "Tooling")}, {6, C(O, "Label1")}, {8, I(O, "SpindleGroup", 0)},
                  {10, I(O, "SpindleGroup", 1)}, {14, C(M, "CancelComms1")}, {16, "TAboutBox"},
                  {18, C("TCncDisplay", "Label2")}, {20, C(O, "AutoToolOffsets")}, {22, C("TCrtForm", "IncJogtable")},
                  {24, Col(6)}, {26, Col(7)}, {turningMode ? 24 : 28, Col(8)}, {30, C(O, "BilletX")},
                  {32, C(O, "BilletY")}, {34, C(O, "Billetz")}, {30, C(B, "BilletX")}, {32, C(B, "BilletY")},
                  {34, C(B, "Billetz")}, {36, C(M, "PartZoom")}, {40, H(M, "SpeedPos")}, {42, H(B, "ToolColor")},
                  {44, H(B, "SideColor")}, {46, H(B, "DepthColor")}}});
    // Apart from column 3, these keys are also set by sections above. Whichever section stands
    // later in the file wins, since a later Set replaces the earlier text.
    s.push_back({"NEW TURNING MESSAGES 7/5/99",
                 {{2, I(O, "ToolChangeOptions1", 0)}, {4, C(O, "BilletWidth")}, {4, C(B, "BilletWidth")},
                  {6, Col(2)}, {8, Col(3)}, {10, Col(4)}, {18, C(M, "PartZoom")}},
                 0,
                 true});
    Section june{"NEW MESSAGES 26/06/99", {}};
    for (const char* panel : {"TPOsForm", "TFanucTurnForm"}) {
        june.targets.push_back({2, C(panel, "ShowAll1")});
        june.targets.push_back({4, C(panel, "PellithLink")});
        june.targets.push_back({8, C(panel, "Print1")});
        june.targets.push_back({10, C(panel, "ClosePanel1")});
    }
    // TCrtForm shares the lines at 4, 8 and 10 with the two panels above, but its line at 2 goes
    // to Utils1 instead of ShowAll1.
    for (auto [offset, control] :
         {std::pair{2, "Utils1"}, {4, "PellithLink"}, {8, "Print1"}, {10, "ClosePanel1"}, {44, "DatumX"},
          {46, "DatumY"}, {42, "DatumZ"}})
        june.targets.push_back({offset, C("TCrtForm", control)});
    june.targets.push_back({12, C(M, "FindButton")});
    june.targets.push_back({14, C(M, "LineNoButton")});
    // Replaces entry 0 of the mode list when the mode section has already set it; this is the
    // entry the remembered selection is kept for.
    june.targets.push_back({16, I("TCncDisplay", "ComboBox1", 0)});
    for (auto [offset, control] :
         {std::pair{20, "SaveTooling"}, {22, "LoadTooling"}, {24, "AddAtool"}, {26, "DeleteTool"}})
        june.targets.push_back({offset, C("TCncDisplay", control)});
    june.targets.push_back({30, C(O, "SetAllValues")});
    june.targets.push_back({36, C(M, "ResetButton")});
    june.targets.push_back({38, C(M, "SetMachineComms1")});
    for (const char* w : {"TPOsForm", "TFanucTurnForm", "TCrtForm", "TFanuc21iForm", "TFanuc21iTForm"})
        june.targets.push_back({40, C(w, "Vuzu328Link")});
    june.special = Special::Messages26June99;
    s.push_back(june);
    // The G and M code window: its title, then its captions, list entries
    // and groups.
    const char* G = "TGandMCodeForm";
    Section codes{"G AND M CODE INFO FORM", {{2, G}}, 46};
    // Thirteen controls run from 4 to 28, which leaves 30 and 32 for the two ProgrammingMode
    // entries. The groups go on from 34 to 46, where the jump lands.
    int offset = 4;
    for (const char* control :
         {"CurrentGcodeLabel", "CurrentMcodeLabel", "ToolNumberLabel", "TooloffsetLabel", "Feedrate1Label", "JogIncLabel",
          "SpindleSpeedLabel", "DiamOffsetLabel", "ArcCentreXLabel", "ArcCentreYLabel", "ArcCenterZLabel",
          "ArcRadiusLabel", "ProgrammingMode"}) {
        codes.targets.push_back({offset, C(G, control)});
        offset += 2;
    }
    codes.targets.push_back({30, I(G, "ProgrammingMode", 0)});
    codes.targets.push_back({32, I(G, "ProgrammingMode", 1)});
    offset = 34;
    for (const char* control : {"PlaneGroup", "Xyplane", "Zxplane", "Zyplane", "MoveGroup", "LinearMove", "RadialMove"}) {
        codes.targets.push_back({offset, C(G, control)});
        offset += 2;
    }
    s.push_back(codes);
    return s;
}

}  // namespace

// Goes through the lines once from the top. Keys whose section or line is not found keep the text
// they had. No listener is told here, so open windows see the new texts only after
// captions.Changed().
void ApplyMenuTexts(const std::vector<std::string>& lines, bool turningMode, const MessageTable& messages,
                    CaptionStore& captions, int& modeListSelection) {
    const std::vector<Section> sections = BuildSections(turningMode);
    const std::size_t count = lines.size();
    int remembered = 0;  // the mode list's selection, kept across setting its first entry

    // The last line is never tested as a header; a section whose value lines
    // run past the end applies the lines it has.
    std::size_t i = 0;
    // The test for an empty file comes first because count is unsigned: count - 1 would wrap round
    // to a huge number and lines[0] would be read.
    while (count > 0 && i < count - 1) {
        for (const Section& section : sections) {
            if (i >= count - 1) break;
            if (section.turningOnly && !turningMode) continue;
            if (UpperAscii(lines[i]).find(section.header) == std::string::npos) continue;

            if (section.special == Special::ComboBoxMode) remembered = modeListSelection;
            for (const Target& t : section.targets) {
                const std::size_t k = i + static_cast<std::size_t>(t.offset);
                if (k < count) captions.Set(t.key, lines[k]);
            }
            // When no mode section came earlier in the file, remembered is still 0 and the
            // selection becomes 0.
            if (section.special == Special::Messages26June99) modeListSelection = remembered;
            i += static_cast<std::size_t>(section.jump);
        }
        ++i;
    }

    if (turningMode) captions.Set(Col(6), messages.Text(620));
}

}  // namespace trunovo::shared
