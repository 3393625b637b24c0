#pragma once
// The keys and menus a run switches: the Cycle Start and Cancel Cycle keys
// of every panel that can start a cycle, and the main window's entries,
// keys and menus that must not be used while a program runs. The windows
// show these records; they do not keep the state themselves.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "shared/machine/control_type.h"

namespace trunovo::shared {

// Panels with a Cycle Start key, in the order in which they are enabled.
enum class RunPanel { Fanuc0M, Fanuc0T, Fanuc21iT, Fanuc21iM, Pendant, MachineLink };
inline constexpr int kRunPanelCount = 6;
inline constexpr std::array<RunPanel, 4> kFanucPanels = {RunPanel::Fanuc0M, RunPanel::Fanuc0T, RunPanel::Fanuc21iM,
                                                          RunPanel::Fanuc21iT};

// The panel's window class name ("TPOsForm" for the 0M panel ...).
const char* RunPanelName(RunPanel panel);
// The Fanuc panel of the selected control; nothing for the other controls.
std::optional<RunPanel> FanucPanelOf(const ControlSelection& control);

struct RunPanelKeys {
    bool CycleStart = true;
    bool CancelCycle = false;
    bool ProgStop = true;  // program-stop key; the Fanuc panels only
};

struct CycleStartKeys {
    std::array<RunPanelKeys, kRunPanelCount> Panels;
    RunPanelKeys& operator[](RunPanel panel) { return Panels[static_cast<std::size_t>(panel)]; }
    const RunPanelKeys& operator[](RunPanel panel) const { return Panels[static_cast<std::size_t>(panel)]; }
};

// Enabled flags of the main window's controls by control name; a name not
// held is enabled. The window that shows the controls listens to every
// change, whoever makes it (a cycle start, the end of a run).
struct MainControls {
    std::map<std::string, bool> Enabled;
    std::function<void(const std::string& name, bool enabled)> OnChange;
    bool IsEnabled(const std::string& name) const;
    void SetEnabled(const std::string& name, bool enabled) {
        Enabled[name] = enabled;
        if (OnChange) OnChange(name, enabled);
    }
};

// The controls a cycle start disables, and those the end of a run enables
// again. The end enables the Control Type menu and New Billet too, although
// the start leaves them alone.
inline constexpr std::array<const char*, 23> kTmsfDisabledControls = {
    "ToolLabel", "McodeLabel", "Speedlabel", "FeedLabel",
    "Tbutton", "Mbutton", "Sbutton", "Fbutton", "X_AxisButton", "Y_AxisButton", "Z_Axisbutton",
    "EditButton", "HomeButton", "DatumButton", "ManualButton", "JogButton", "RapidButton",
    "File1", "Edit1", "Options1", "Tooling1", "Rs232Comms1", "Dnclink"};
inline constexpr std::array<const char*, 25> kTmsfEnabledControls = {
    "ToolLabel", "McodeLabel", "Speedlabel", "FeedLabel",
    "Tbutton", "Mbutton", "Sbutton", "Fbutton", "X_AxisButton", "Y_AxisButton", "Z_Axisbutton",
    "EditButton", "HomeButton", "DatumButton", "ManualButton", "JogButton", "RapidButton",
    "NewBillet1", "File1", "Edit1", "ControlType1", "Tooling1", "Rs232Comms1", "Dnclink", "Options1"};

// Cycle Start enabled and Cancel Cycle disabled on every panel.
void EnableCycleStart(CycleStartKeys& keys);
void DisableTmsfControls(MainControls& controls);
void EnableTmsfControls(MainControls& controls);

}  // namespace trunovo::shared
