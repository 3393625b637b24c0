#pragma once
// The POS and OFFSET screen keys of a Fanuc panel, the 0 panels' MESUR key
// and the offset part of INPUT. POS shows the tool position in large
// digits; OFFSET shows the tool offsets of the tool table around the
// selected offset number (and on the 0 panels, pressed again, the work
// shift page). Values reach the tables through the address line and
// INPUT, typed ("Z-10") or measured: MESUR captures the tool position, and
// "MX", "MY" or "MZ" with a value turns it into an offset or a work shift.
#include "panels/fanuc/machine/machine_action_service.h"
#include "panels/fanuc/model/panel_window_model.h"
#include "services/run/run_control_context.h"

namespace trunovo::fanuc {

// Who redraws the OFFSET screen: the OFFSET key itself, INPUT, or another
// key (the cursor and page keys stepping the offset number).
enum class OffsetSender { OffsetKey, InputKey, Other };

// Refusals of the entries while the settings dialog's Auto Tool Offsets
// is ticked: the measured offsets (and every 21i offset) and the measured
// work shifts.
inline constexpr int kMsgOffsetsAreAutomatic = kMsgToolOffsetsAutomatic;
inline constexpr int kMsgShiftsAreAutomatic = kMsgWorkShiftsAutomatic;

class OffsetPageKeys {
public:
    // One axis of the work shift page.
    struct AxisShift {
        char Letter;
        const char* MeasuredWord;
        float shared::Point3::*Axis;
        shared::NumberSetting shared::MachineSettings::*Field;
        shared::NumberSetting shared::MachineSettings::*Home;
    };

    OffsetPageKeys(PanelWindowModel& model, MachineActionService& actions, services::RunControlContext& run)
        : m_(model), actions_(actions), run_(run) {}

    void PosButtonClick();
    void OfsetButtonClick(OffsetSender sender);
    // MESUR (0 panels): the key and the compact button are held from the
    // press to the release; the jog panel's key captures on release, the
    // compact button on its click.
    void OfsetMesurMouseDown();
    void OfsetMesurMouseUp();
    void MesurButtonMouseUp();
    void MesurButtonClick();
    // INPUT where it neither stores a program nor enters an MDI word.
    void OffsetInputClick();

private:
    bool ZeroSeries() const { return !m_.Variant().Series21i; }
    shared::ToolTable& Tools() { return run_.Host.Tools(); }
    const shared::MachineSettings& Settings() const { return run_.Host.Settings(); }
    void CaptureMeasuredPosition();
    void FillOffsetPage();
    void FillWorkShiftPage();
    // The 0 panels' entries, measured and typed.
    void MeasuredOffsetEntry();
    void MeasuredWorkShiftEntry();
    void TypedOffsetEntry();
    void TypedWorkShiftEntry();
    // The 21i entries.
    void LatheOffsetEntry21i();
    void MillOffsetEntry21i();
    // The axis's work datum and the settings dialog's shift field.
    void SetWorkDatum(const AxisShift& axis, float datum);
    // Message and true while Auto Tool Offsets is ticked.
    bool RefusedWhileAutomatic(int message);
    // The first of the letters found in the address line stored as typed
    // in its column of the selected offset's row; false when none is.
    bool StoreFirstWordTyped(const char* letters, const int* columns);
    // The address line emptied, the page drawn again and the read-outs
    // refreshed.
    void FinishEntry(bool positions);

    PanelWindowModel& m_;
    MachineActionService& actions_;
    services::RunControlContext& run_;
};

}  // namespace trunovo::fanuc
