#pragma once
// What the four Fanuc panels show of the machine actions, kept as plain
// records that the panel windows read when they show a panel: the hidden jog
// increment group, the face of the traverse key, the help context the keys
// set, the 21i mode label with its MDI program, the 0 panels' MDI key
// with the data list of the block typed in MDI, and what the machine link
// puts on a panel: its caption while linking and linked, and the tick of
// its "Machine &Link" item.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "panels/fanuc/machine/jog_group.h"
#include "services/run/machine_actions.h"
#include "shared/geometry/geometry_types.h"
#include "shared/run/run_controls.h"

namespace trunovo::fanuc {

enum class Panel { Fanuc0M, Fanuc0T, Fanuc21iM, Fanuc21iT };
inline constexpr int kPanelCount = 4;
inline constexpr std::array<Panel, kPanelCount> kAllPanels = {Panel::Fanuc0M, Panel::Fanuc0T, Panel::Fanuc21iM,
                                                              Panel::Fanuc21iT};

// The cursor keys: the 0 panels have down and up only.
enum class CursorKey { Down, Up, Right, Left };

// The six mode keys; the selected one stands disabled as its lamp.
enum class ModeKey { Auto, Edit, Mdi, Home, Jog, IncJog };

// The data list's title line; the lines after it are an address letter
// each, with the value typed after it.
inline constexpr const char* kMdiDataTitle = "   DATA";
inline constexpr std::array<const char*, 8> kMdiLetters0M = {"G", "X", "Y", "Z", "F", "S", "T", "M"};
inline constexpr std::array<const char*, 9> kMdiLetters0T = {"G", "X", "Z", "U", "W", "F", "S", "T", "M"};

struct PanelRecord {
    int JogGroupIndex = kJogGroupIndexAtStart;
    // The traverse key's "on" face (TrvrsOn) is shown while rapid traverse
    // is on; the "off" face otherwise.
    bool TrvrsOnShown = false;
    // The help context the panel's keys set last; 0 until one does.
    int HelpContext = 0;
    // 21i panels: the mode label ("AUTO", "MDI" ...) and whether the MDI
    // program is on the screen.
    std::string ModeLabel;
    bool MdiProgramShown = false;
    // The mode key standing selected; EDIT when the program starts.
    ModeKey SelectedModeKey = ModeKey::Edit;
    // 0 panels: the MDI key is enabled while MDI mode is not selected; the
    // data list of the block typed in MDI.
    bool MdiKeyEnabled = true;
    std::vector<std::string> MdiData;
    // The caption the machine link gives the panel ("GE FANUC 0M LINKED",
    // back to "FANUC 0M" at unlink); empty until the link first sets it, so
    // the panel keeps its own.
    std::string Caption;
    // The panel's "Machine &Link" item carries the main menu's tick.
    bool MachineLinkChecked = false;
    // The switches' lit faces: SINGLE BLOCK, BLOCK DELETE and OPTIONAL
    // STOP are on while lit.
    bool SingleBlockLit = false;
    bool BlockDeleteLit = false;
    bool OptStopLit = false;
    // 0 panels: the MESUR key stands disabled while held.
    bool MesurHeld = false;
};

// What the 0 panels' MESUR key and the measured work shifts leave, one for
// all panels: the tool position the last MESUR press captured, and the
// values last entered against it on the work-shift page.
struct OffsetMeasurement {
    shared::Point3 MeasuredPosition;
    shared::Point3 WorkShiftMeasurement;
};

struct PanelRecords {
    PanelRecords();
    std::array<PanelRecord, kPanelCount> Panels;
    OffsetMeasurement Measurement;
    PanelRecord& operator[](Panel panel) { return Panels[static_cast<std::size_t>(panel)]; }
    const PanelRecord& operator[](Panel panel) const { return Panels[static_cast<std::size_t>(panel)]; }
};

// The data list as a panel starts with it: the title and the bare letters.
std::vector<std::string> BareMdiData(Panel panel);

// The panel whose methods answer a caller: each panel its own; the main
// window, the pendant, the link window and the Pellith keypad are served by
// the 0M panel's.
Panel PanelOf(services::Sender sender);
// The panel's own keys as the caller of a shared action.
services::Sender SenderOf(Panel panel);
// The panel's Cycle Start and Cancel Cycle keys.
shared::RunPanel RunPanelOf(Panel panel);
// The control that puts the panel in use.
shared::ControlType ControlOf(Panel panel);

}  // namespace trunovo::fanuc
