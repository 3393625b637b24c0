#include "motion/display/readouts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "shared/geometry/coordinate_resolution.h"
#include "shared/machine/surface_speed.h"
#include "shared/text/text_clean.h"

namespace trunovo::motion {

namespace {

using F = ReadoutField;

// The link window of this machine shows the spindle's state, not its speed.
constexpr const char* kStateSpindleMachine = "DIDAZIR";
// Side-view pace while the spindle runs at (or above) its maximum.
constexpr int kFastestSideViewMs = 10;
constexpr int kSideViewSpeedDivisor = 60;

// The fields of each axis, X, Y, Z.
constexpr std::array<F, 3> kFanucValue = {F::XLabel, F::Ylabel, F::Zlabel};
constexpr std::array<F, 3> kAxisLabel = {F::X_Axes, F::Y_AXes, F::Z_AXes};
constexpr std::array<F, 3> kHeidenhain145 = {F::x_axes, F::y_axes, F::z_axes};
constexpr std::array<F, 3> kHeidenhain155 = {F::X_axes155, F::Y_axes155, F::Z_Axes155};
constexpr std::array<F, 3> kSignLabel = {F::LabelXSign, F::LabelYSign, F::LabelZsign};
constexpr std::array<F, 3> kPositionEdit = {F::DatumZedit, F::YposEDit, F::ZposEdit};

bool Shows(const ReadoutSink* sink) { return sink != nullptr && sink->Visible(); }

}  // namespace

std::string PositionNumberText(const shared::NumberStyle& numbers, float value, bool decimalComma) {
    std::string text = numbers.Aligned(value);
    if (decimalComma)
        if (const std::size_t point = text.find('.'); point != std::string::npos) text[point] = ',';
    return text;
}

void Readouts::Show(ReadoutSink* sink, ReadoutField field, const std::string& text) {
    if (Shows(sink)) ShowAlways(sink, field, text);
}

void Readouts::ShowAlways(ReadoutSink* sink, ReadoutField field, const std::string& text) {
    if (sink != nullptr && sink->Text(field) != text) sink->SetText(field, text);
}

bool Readouts::SpindleOnKeyEnabled() const {
    return p_.Spindle != nullptr ? p_.Spindle->Link.SpindleOn : interpreter::SpindleKeys{}.SpindleOn;
}

bool Readouts::DecimalComma() const { return !Shows(p_.Sinks.Main); }

bool Readouts::MainFocused(ReadoutField field) const {
    return p_.Sinks.Main != nullptr && p_.Sinks.Main->Focused(field);
}

std::string Readouts::PositionText(float value) const { return PositionNumberText(p_.Numbers, value, false); }

std::string& Readouts::PositionTextOf(Axis axis) {
    ReadoutState::Texts& texts = p_.Shown.PositionText;
    return axis == kX ? texts.X : (axis == kY ? texts.Y : texts.Z);
}

void Readouts::ShowFeedRate(float feed) {
    if (MainFocused(F::FeedLabel)) return;
    const std::string t = p_.Numbers.Aligned(feed);
    const ReadoutSinks& s = p_.Sinks;
    Show(s.Heidenhain, F::FeedEdit, "F" + t);
    for (ReadoutSink* panel : s.FanucPanels()) Show(panel, F::FeedLabel, "F" + t);
    Show(s.Main, F::FeedLabel, t);
    Show(s.Link, F::FeedLabel, "F" + t);
}

void Readouts::ShowToolNumber() {
    const int tool = p_.State.CurrentToolRow;
    const std::string n = std::to_string(tool);
    const ReadoutSinks& s = p_.Sinks;
    Show(s.Heidenhain, F::ToolEdit, "T" + n);
    for (ReadoutSink* panel : s.FanucPanels()) Show(panel, F::ToolLabel, "T" + n);
    // The main window's tool field is its own entry and always follows.
    ShowAlways(s.Main, F::ToolLabel, n);
    Show(s.Link, F::ToolLabel, "T" + n);
    p_.Shown.LastShownTool = tool;
}

void Readouts::PaceSideView() {
    const int speed = p_.State.SpindleSpeed;
    const int maximum = p_.Host.Values().MaxSpindleSpeed;
    // Widened: a speed far below 0 must not overflow the difference.
    sideViewInterval_ =
        speed < maximum ? static_cast<int>((static_cast<long long>(maximum) - speed) / kSideViewSpeedDivisor)
                        : kFastestSideViewMs;
    platform::Timer* timer = p_.SideViewTimer;
    if (timer == nullptr) return;
    // A timer of no interval would fire without pause; it waits instead
    // until a speed gives it a pace again.
    if (sideViewInterval_ == 0) {
        if (timer->Enabled()) {
            sideViewHeld_ = true;
            timer->SetEnabled(false);
        }
        return;
    }
    timer->SetInterval(sideViewInterval_);
    if (sideViewHeld_) {
        sideViewHeld_ = false;
        timer->SetEnabled(true);
    }
}

void Readouts::ShowSpindleSpeed(int speed) {
    PaceSideView();
    if (MainFocused(F::Speedlabel)) return;
    speed = std::min(speed, p_.Host.Values().MaxSpindleSpeed);
    const std::string n = std::to_string(speed);
    const ReadoutSinks& s = p_.Sinks;
    Show(s.Heidenhain, F::SpeedEdit, "S" + n);
    for (ReadoutSink* panel : s.FanucPanels()) Show(panel, F::Speedlabel, "S" + n);
    Show(s.Main, F::Speedlabel, n);
    if (Shows(s.Link)) {
        if (shared::UpperAscii(p_.Host.Config().MachineFileName) != kStateSpindleMachine)
            ShowAlways(s.Link, F::Speedlabel, "S" + n);
        else
            ShowAlways(s.Link, F::Speedlabel, SpindleOnKeyEnabled() ? "Off" : "On");
    }
}

void Readouts::ShowPositionXYZ(float x, float y, float z) {
    const interpreter::HostSwitches& switches = p_.Host.Switches();
    if (switches.ParameterMode) return;
    const interpreter::InterpreterState& s = p_.State;
    const ReadoutValues& v = p_.Values;

    x -= s.DatumShift.X;
    y -= s.DatumShift.Y;
    if (v.SiemensDatumActive) {
        x -= v.SiemensDatumOffset.X;
        y -= v.SiemensDatumOffset.Y;
    }
    if (v.AbsolutePositionDisplay) {
        x -= s.WorkDatum.X;
        y -= s.WorkDatum.Y;
    }
    z -= s.DatumShift.Z;
    z -= shared::ToolLengthOffset(s, p_.Host.Tools());
    if (v.AbsolutePositionDisplay) z -= s.WorkDatum.Z;

    ShowAxis(kX, x);
    ShowAxis(kY, y);
    ShowAxis(kZ, z);
}

void Readouts::ShowAxis(Axis axis, float value) {
    const ReadoutSinks& s = p_.Sinks;
    const shared::ControlSelection& control = p_.Host.Control();
    const bool comma = DecimalComma();
    std::string& stored = PositionTextOf(axis);
    stored = PositionText(value);
    const std::string t = PositionNumberText(p_.Numbers, value, comma);

    for (ReadoutSink* panel : {s.Fanuc0M, s.Fanuc21iM}) {
        Show(panel, kFanucValue[axis], t);
        Show(panel, kAxisLabel[axis], t);
    }

    ReadoutSink* heidenhain = s.Heidenhain;
    const bool form155 = control.Is(shared::ControlType::HeidenHain155) || control.IsHeidenhainIso() ||
                         control.Is(shared::ControlType::HeidenHain355);
    if (control.Is(shared::ControlType::Heidenhain145)) {
        Show(heidenhain, kHeidenhain145[axis], t);
    } else if (form155 && p_.Host.Switches().ShowMdiPanel1 && Shows(heidenhain)) {
        // The 155 form shows the sign apart from the number. It is kept
        // current while the program layout hides it, so MANUAL shows the
        // tool where it stands; the program layout's own read-out shows the
        // position meanwhile. (Each used to be written only when the hidden
        // form's stale text differed from the new one, so a position equal
        // to it never reached the program layout, and MANUAL kept what the
        // form showed before the run.)
        const std::string magnitude = PositionNumberText(p_.Numbers, std::fabs(value), comma);
        const std::string sign = value >= 0 ? "+" : "-";
        ShowAlways(heidenhain, kSignLabel[axis], sign);
        ShowAlways(heidenhain, kHeidenhain155[axis], magnitude);
        if (!heidenhain->FieldShown(kHeidenhain155[axis])) ShowAlways(heidenhain, kPositionEdit[axis], sign + magnitude);
    }

    Show(s.Main, kAxisLabel[axis], t);
}

void Readouts::ShowPositionXZ(float x, float z) {
    const interpreter::InterpreterState& s = p_.State;
    const shared::ToolTable& tools = p_.Host.Tools();
    x -= s.DatumShift.X;
    z -= s.DatumShift.Z;
    float diameter = x * 2;
    if (p_.Values.AbsolutePositionDisplay) {
        diameter = (x - s.WorkDatum.X) * 2;
        z -= s.WorkDatum.Z;
    }
    if (s.ToolOffsetActive) {
        z -= tools.Number(s.OffsetRow, 3);
        diameter -= 2 * tools.Number(s.OffsetRow, 2);
    }
    // Constant surface speed: the spindle follows the diameter; near the
    // axis the speed would have no bound, so it stays as it is.
    if (s.ConstantSurfaceSpeedOn && !p_.Host.Switches().MachineLink && diameter > 1) {
        const double speed = shared::SurfaceSpindleSpeed(s.SurfaceSpeed, diameter, p_.Host.MetricUnits());
        ShowSpindleSpeed(shared::RoundHalfEven(speed));
    }
    ShowTurningAxis(kX, diameter);
    ShowTurningAxis(kZ, z);
}

void Readouts::ShowTurningAxis(Axis axis, float value) {
    const ReadoutSinks& s = p_.Sinks;
    PositionTextOf(axis) = PositionText(value);
    const std::string t = PositionNumberText(p_.Numbers, value, DecimalComma());
    for (ReadoutSink* panel : {s.Fanuc0T, s.Fanuc21iT}) {
        Show(panel, kFanucValue[axis], t);
        Show(panel, kAxisLabel[axis], t);
    }
    Show(s.Main, kAxisLabel[axis], t);
}

}  // namespace trunovo::motion
