#pragma once
// Auto Store: every five seconds the ISO program list is saved under its
// program number (the number after "%" in its first line) as "<n>.ISO" and
// as the control's memory "Memory.Clt", with the settings files of both
// names, so a student's ISO program survives a crash. The panel menu's
// "Auto Store" item switches it; the setting is kept in the configuration
// file.
//
// The timer runs only while the ISO control is chosen with its panel shown:
// left running under another control it would write the ISO list into that
// control's folder over its memory program.
#include <functional>
#include <string>

#include "panels/heidenhain/program/program_grid.h"
#include "platform/timer.h"
#include "shared/settings/configuration.h"

namespace trunovo::heidenhain {

// Message of a file that could not be written.
inline constexpr int kMsgAutoStoreNotWritten = shared::kMsgFileNotReadOrWritten;
inline constexpr int kAutoStoreIntervalMs = 5000;

struct AutoStoreParts {
    // AutoStore (the item's check) and CncDir.
    shared::ConfigurationState& Config;
    shared::HeidenhainPanelState& Panel;
    // The ISO list and the panel's program number.
    ProgramGrid& Grid;
    // The dialect, the panel on screen, the control folder, the settings
    // files and the message box.
    PanelNeighbours& Around;
    // The students' folder as the panel window last came on screen.
    const std::string& PanelDataFolder;
    // A program or cycle runs.
    std::function<bool()> ProgramRunning;
    platform::TimerMode TimerMode = platform::TimerMode::Live;
};

class AutoStore {
public:
    explicit AutoStore(const AutoStoreParts& parts);

    platform::Timer& Timer() { return timer_; }
    bool Checked() const { return p_.Config.AutoStore; }

    // The menu item: the check mark toggled, the timer with it.
    void AutoStore1Click();
    // The panel came on screen, was hidden, or the control changed: the
    // timer runs exactly while the item is checked and the ISO panel shows.
    void ApplyTimer();
    // Stops the timer (Close Panel, the window hidden).
    void Stop() { timer_.SetEnabled(false); }
    // One turn of the timer.
    void AutoStoretimerTimer();

private:
    bool IsoPanelShown() const;

    AutoStoreParts p_;
    platform::Timer timer_;
};

}  // namespace trunovo::heidenhain
