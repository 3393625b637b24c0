#pragma once
// The read-outs: feed, tool, spindle speed and axis positions, pushed to
// every window that shows them. Every producer of a new value calls these
// instead of writing a window's fields, so the main window, the open
// panels and the link window stay in step.
//
// Numbers are written as the move queue writes them (width 8, DecimalPlaces
// decimals); tool numbers and speeds as plain integers. Position texts on
// the windows take a decimal comma while the main window's switch panel is
// hidden; PositionText keeps the point, since the Heidenhain panel's insert
// key and the machine link read it back as a number.
#include <string>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "interpreter/state/machine_displays.h"
#include "motion/display/readout_sinks.h"
#include "platform/timer.h"
#include "shared/geometry/geometry_types.h"
#include "shared/text/number_text.h"

namespace trunovo::motion {

// What the read-outs keep of their own.
struct ReadoutState {
    struct Texts {
        std::string X, Y, Z;
    };
    // The last position texts, always with a decimal point.
    Texts PositionText;
    // The tool number last shown; the design and program-writing windows
    // take it as their default tool.
    int LastShownTool = 0;
};

// Values the read-outs are shaped by: the panels' position page (absolute
// display), the Siemens cycles' datum (set by the simulation as it takes the
// datum words, with the cycle's centre). The constant surface speed is the
// run's own (InterpreterState::SurfaceSpeed).
struct ReadoutValues {
    bool AbsolutePositionDisplay = false;
    bool SiemensDatumActive = false;
    shared::Point2 SiemensDatumOffset;
};

struct ReadoutParts {
    ReadoutState& Shown;
    const interpreter::InterpreterState& State;
    // The control, the machine file name, MaxSpindleSpeed, the tool table
    // and the windows' switches (panel shown, parameter mode, link).
    interpreter::InterpreterHost& Host;
    const shared::NumberStyle& Numbers;
    const ReadoutValues& Values;
    const ReadoutSinks& Sinks;
    // The link window's spindle key, which a "DIDAZIR" machine shows; until
    // the run's displays exist the key is taken as at start-up.
    const interpreter::SpindleCoolantDisplay* Spindle = nullptr;
    // The side view's timer, paced by the spindle speed; none until the
    // main window's views exist.
    platform::Timer* SideViewTimer = nullptr;
};

// The position text of a value: N(v) with a decimal comma in place of the
// first point when asked.
std::string PositionNumberText(const shared::NumberStyle& numbers, float value, bool decimalComma);

class Readouts {
public:
    explicit Readouts(const ReadoutParts& parts) : p_(parts) {}
    Readouts(const Readouts&) = delete;
    Readouts& operator=(const Readouts&) = delete;

    void ShowFeedRate(float feed);
    // Shows CurrentToolRow and remembers it as LastShownTool.
    void ShowToolNumber();
    // Paces the side view by the current SpindleSpeed, then shows the speed
    // (at most MaxSpindleSpeed).
    void ShowSpindleSpeed(int speed);
    // Milling and punching positions in machine coordinates; nothing while
    // the Heidenhain parameter mode is on.
    void ShowPositionXYZ(float x, float y, float z);
    // Turning positions: X is a radius and is shown as a diameter.
    void ShowPositionXZ(float x, float z);

    const ReadoutState& Shown() const { return p_.Shown; }
    // The neighbours built after the read-outs.
    void SetSpindleKeys(const interpreter::SpindleCoolantDisplay* spindle) { p_.Spindle = spindle; }
    void SetSideViewTimer(platform::Timer* timer) { p_.SideViewTimer = timer; }
    // The side-view timer's pace of the last speed shown (0: stopped).
    int SideViewInterval() const { return sideViewInterval_; }

private:
    enum Axis { kX, kY, kZ };
    void ShowAxis(Axis axis, float value);
    void ShowTurningAxis(Axis axis, float value);
    // The side view is stopped while the speed gives no pace, and runs
    // again when a later speed gives one.
    void PaceSideView();
    std::string PositionText(float value) const;
    bool DecimalComma() const;
    bool SpindleOnKeyEnabled() const;
    bool MainFocused(ReadoutField field) const;
    // Writes a visible window's field when its text differs.
    static void Show(ReadoutSink* sink, ReadoutField field, const std::string& text);
    static void ShowAlways(ReadoutSink* sink, ReadoutField field, const std::string& text);
    std::string& PositionTextOf(Axis axis);

    ReadoutParts p_;
    int sideViewInterval_ = 10;
    bool sideViewHeld_ = false;
};

}  // namespace trunovo::motion
