#pragma once
// The end of a program run (by RESET, by the consumers when the end of the
// program comes off the queue, by the Heidenhain panel and the design
// window) and the single-block stop, which pauses a run without ending it.
#include <array>
#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "shared/geometry/coordinate_resolution.h"
#include "shared/geometry/geometry_types.h"
#include "shared/machine/control_type.h"
#include "shared/machine/machine_state.h"
#include "shared/run/run_controls.h"
#include "shared/run/run_end_hooks.h"
#include "shared/run/run_state.h"
#include "shared/run/run_timer_control.h"
#include "shared/text/editor_lines.h"

namespace trunovo::shared {

// Run values that the end of a run resets. The interpreter's state record
// derives from this and from CoordinateState, so the end of a run works on
// the interpreter's own fields (the datum shift is a coordinate value).
struct RunEndValues {
    std::uint8_t DwellBlock = 0;
    std::uint8_t FeedPerRevolution = 0;
    // The lathe stock-removal cycles' G71, G72, G73 and G70 flags.
    std::array<std::uint8_t, 4> StockRemovalState{};
    // Contour capture of the stock-removal cycles, and capture of a run's
    // moves as drawing entities for the design window.
    std::uint8_t ContourCaptureMode = 0;
    std::uint8_t GeometryCaptureMode = 0;
    // Shown at the end of a run on the training levels.
    std::string RunStatusText;
    int CurrentLine = 0;
};

// Switches of the windows around the run, read when the run ends.
struct RunEndSwitches {
    bool PanelShown = false;     // a control panel is shown ("Show MdiPanel" checked)
    bool ParameterMode = false;  // the Heidenhain panel's parameter mode
    int GraphicsMode = 0;        // the 3-D window's view: 5 plan view, 6 shaded plan view
    bool ToolPath = false;       // the main window's tool-path box
    int LevelGroup = 0;          // training level: 0 free, 1 teach lessons, 2 wizards, 3 post-process
    bool TurningMode = false;
    bool MachineLink = false;    // the link window's "Machine Link" box
    bool Vuzu328Link = false;    // the main window's machine-link menu item
    bool LessonWindowVisible = false;
    bool View3d = true;
    // RESET ended the run: its status is shown without a wait, so that the
    // run is over when RESET returns and a second RESET soon after finds
    // nothing running (the rewind), never the same run still ending.
    bool EndedByReset = false;
};

struct RunEndContext {
    CoordinateState& Machine;
    RunState& Run;
    EditorLines& Editor;
    const ControlSelection& Control;
    MainControls& Controls;
    CycleStartKeys& Keys;
    RunEndValues& Values;
    RunTimerControl& Timers;
    platform::Clock& Clock;
    RunEndHooks& Hooks;
};

inline constexpr int kEndOfOperationMs = 1000;
inline constexpr int kRunStatusMs = 2000;
inline constexpr const char* kEndOfOperationText = "End of operation";

// Shows the text in the dwell panel for the time, waiting on the monotonic
// clock (events go on being handled), then hides the panel.
void WaitWithDwellPanel(RunEndContext& run, int ms, const std::string& text);

// Ends the run: leaves ProgramRunning clear, the run timers stopped, Cycle
// Start enabled, the XY plane selected, no datum shift and no dwell, the
// feed and the editor's modified flag as they were at cycle start.
void FinishRun(RunEndContext& run, const RunEndSwitches& switches);

// The single-block stop at a line.
void StopAllControlPanels(RunEndContext& run, const RunEndSwitches& switches, int line);

}  // namespace trunovo::shared
