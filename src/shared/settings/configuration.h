#pragma once
// The configuration file "Pellith.Cfg": the user's working state from one
// run to the next. A key line is followed by its value line; two flags stand
// alone. The reader tests every line as a key (value lines included) and
// later lines win; the writer writes all 55 items in a fixed order.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shared/machine/control_type.h"
#include "shared/text/read_fault.h"

namespace trunovo::shared {

class Messenger;
class MessageTable;

struct WindowPlace {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// The controls whose machine type is remembered, in file order.
inline constexpr int kControlMachineFileCount = 12;

struct ConfigurationState {
    std::uint8_t MetricUnits = 1;
    std::uint8_t TurningMode = 0;
    std::string MachineFileName;  // the settings dialog's active machine type
    std::string LastControl;
    int LastMillingPost = 1;
    int LastTurningPost = 1;
    std::string CncDir;    // the students' data folder
    std::string Language;  // language of the message files
    bool SelectFanucPanel = false;  // "Select Fanuc Panel": start with the control panel
    // Stored as a salted hash ("PBKDF2$..."); empty when no password is set.
    std::string SupervisorPassword;
    bool AutoStore = false;  // the Heidenhain panel's "Auto Store"
    std::array<std::string, kControlMachineFileCount> ControlMachineFiles;

    WindowPlace HelpWindow;
    WindowPlace PendantWindow;
    WindowPlace CalculatorWindow;
    WindowPlace ToolLibraryWindow;
    WindowPlace DesignWindow;
    WindowPlace LessonWindow;  // where the lesson window is now
    WindowPlace LessonOrdinary;
    WindowPlace LessonSupervisor;

    int MainWidth = 1024, MainHeight = 700;  // the main window's size
    int RememberedMainWidth = 0, RememberedMainHeight = 0;
    int SingleEditWidth = 0, SingleEditHeight = 0;  // normal size of the Single Edit layout
    int EditorDividerX = 0, EditorDividerY = 0;
    bool EditorBelow = true;  // editor pane below the graphics, else to their left

    std::string EditorFontName = "Courier New";
    int EditorFontColour = 0;
    int EditorFontSize = 10;
    bool EditorFontBold = false;

    bool MachineLinkMenuVisible = true;  // "Rs232 Comms/usb" and its "&Machine Link"
    bool ScreenChanged = false;

    bool SupervisorMode = false;  // set by the set-up window
    std::string StartFolder;      // the folder the program started in
};

// What the reader needs to know about the screen it runs on.
struct ScreenGeometry {
    int Width = 1024;
    int Height = 768;
    int MainFrameHeight = 0;  // the main window's height less its client height
};

// The keyword of a control and back ("FANUC21iM" keeps its lower-case i).
const char* ControlKeyword(ControlType type);
std::optional<ControlType> ControlOfKeyword(const std::string& keyword);

class ControlSwitch;
// Selects the control named by a keyword, as a selection by program; an
// unknown or empty keyword does nothing.
void SelectControlByKeyword(const std::string& keyword, ControlSwitch& controls);

// What is wrong with the lines of a configuration file, as the number of
// the message that says it; none when they are a configuration.
std::optional<int> ConfigurationFault(const std::vector<std::string>& lines);
// True when the file begins as every configuration the program writes
// (its units first) and lacks the line it always ends with (the machine
// link's): it was cut short. Its lines are still read; the settings it
// lacks keep their defaults.
bool ConfigurationCutShort(const std::vector<std::string>& lines);

// Applies the configuration lines to the state; the defaults come first.
// The CNC format last chosen for milling and for turning is an index into
// the design window's list of formats: one that is no whole number, or is
// below 0, is added to faults (when given) and the default 1 stands. An
// index beyond the list is no fault here: the list differs between units
// and installations, and the design window falls back to its first item.
void LoadSettings(const std::vector<std::string>& lines, const ScreenGeometry& screen, ConfigurationState& state,
                  std::vector<ReadFault>* faults = nullptr);
// The main window laid out from the screen, as on a first start or on a
// screen other than the one the file was written on: the whole screen, the
// editor and the graphics side by side, halves each.
void LayOutFromScreen(ConfigurationState& state, const ScreenGeometry& screen);

// Cuts the sizes read from the file to what the program can show: the
// editor's font to the largest a font is offered in, window sizes to twice
// the screen's, the editor dividers to the main window. Each cut is returned, so
// that it can be named.
std::vector<ReadFault> BoundConfigurationSizes(ConfigurationState& state, const ScreenGeometry& screen);

// LoadSettings and BoundConfigurationSizes for the lines of the file at
// path; every value not taken as read is named in one message.
void LoadConfigurationFile(const std::vector<std::string>& lines, const std::string& path,
                           const ScreenGeometry& screen, ConfigurationState& state, const MessageTable& messages,
                           Messenger& messenger);

// The 55 items in file order. Stores the lesson window's place into the
// supervisor or the ordinary slot first, as the writer must.
std::vector<std::string> BuildConfigurationLines(ConfigurationState& state, const ControlSelection& control,
                                                 const ScreenGeometry& screen);

// Writes "Pellith.Cfg" into the students' folder (and, in supervisor mode,
// into the start folder). Does nothing while a program runs. A missing
// students' folder or a failed write is reported; the old file stays whole.
void SavePellithTimerTimer(ConfigurationState& state, const ControlSelection& control, const ScreenGeometry& screen,
                           bool programRunning, const MessageTable& messages, Messenger& messenger);

// The supervisor password is never kept in the clear.
std::string HashPassword(const std::string& password);
bool PasswordMatches(const std::string& stored, const std::string& typed);

}  // namespace trunovo::shared
