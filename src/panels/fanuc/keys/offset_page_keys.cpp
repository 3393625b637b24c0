#include "panels/fanuc/keys/offset_page_keys.h"

#include <algorithm>
#include <array>

#include "panels/fanuc/screen/help_contexts.h"
#include "panels/fanuc/screen/offset_pages.h"
#include "shared/text/word_reader.h"
#include "shared/tooling/current_tool.h"

namespace trunovo::fanuc {

namespace {

bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// The work shifts in the order INPUT tries them: the axis letter, the
// measured word, the datum's axis, the settings dialog's shift field and
// the machine's home.
constexpr std::array<OffsetPageKeys::AxisShift, 3> kAxisShifts = {{
    {'Z', "MZ", &shared::Point3::Z, &shared::MachineSettings::EditZaxisShift, &shared::MachineSettings::EditHomeOnZ},
    {'X', "MX", &shared::Point3::X, &shared::MachineSettings::EditXaxisShift, &shared::MachineSettings::EditHomeOnX},
    {'Y', "MY", &shared::Point3::Y, &shared::MachineSettings::EditYaxisShift, &shared::MachineSettings::EditHomeOnY},
}};

// Row 0 of the tool table holds its captions: an offset number a program
// left outside 1 ... 99 stores nothing.
bool IsOffsetRow(int row) { return row >= 1 && row <= shared::kLastToolRow; }

}  // namespace

// --- POS ---------------------------------------------------------------------------

void OffsetPageKeys::PosButtonClick() {
    const PanelVariant& v = m_.Variant();
    PanelWindowState& s = m_.State();
    PressHelp(v.Id, "PosButton", m_.Keys());
    s.Page = ScreenPage::Pos;
    // The large digits take the whole program area.
    s.EditCursorShown = false;
    s.GmPanelShown = false;
    if (v.Series21i) {
        s.AddressLineShown = false;
        s.AddressPrompt = "ACT.";
    }
    s.Title = m_.AbsolutePositionDisplay() ? "ACTUAL POSITION (ABSOLUTE)" : "ACTUAL POSITION (RELATIVE)";
    if (!m_.Around().ProgramRunning()) {
        // The 21i-T names any line of its list; the others not the last,
        // which is the program's end.
        const int line = m_.Around().CurrentLine();
        const std::int64_t count = static_cast<std::int64_t>(m_.ProgramList().size());
        const std::int64_t last = v.Id == Panel::Fanuc21iT ? count - 1 : count - 2;
        if (line >= 0 && line <= last) m_.ShowBlockNumber(line);
        actions_.ShowPositions();
    }
    m_.ShowSoftKeyLabels();
    m_.Refresh();
}

// --- OFFSET ------------------------------------------------------------------------

void OffsetPageKeys::OfsetButtonClick(OffsetSender sender) {
    const PanelVariant& v = m_.Variant();
    PanelWindowState& s = m_.State();
    PressHelp(v.Id, "OfsetButton", m_.Keys());
    const bool offsetShowing = s.Page == ScreenPage::Offset && !s.WorkShiftPageShown;
    const bool workShiftShowing = s.Page == ScreenPage::Offset && s.WorkShiftPageShown;
    s.Page = ScreenPage::Offset;
    if (v.Series21i) {
        // The offsets are no place for the MDI program: it is stored and
        // the main program put back before the page changes.
        m_.LeaveMdiProgram();
        s.AddressLineShown = true;
        s.AddressPrompt = v.AddressPrompt;
    }
    s.EditCursorShown = false;
    s.GmPanelShown = false;
    s.Title = "PROGRAM";
    // OFFSET toggles the 0 panels between their two pages, INPUT keeps the
    // page it was pressed on, every other key shows the offsets.
    s.WorkShiftPageShown = ZeroSeries() && ((offsetShowing && sender == OffsetSender::OffsetKey) ||
                                            (workShiftShowing && sender == OffsetSender::InputKey));
    if (s.WorkShiftPageShown)
        FillWorkShiftPage();
    else
        FillOffsetPage();
    if (v.Id != Panel::Fanuc21iM) actions_.ShowPositions();
    m_.ShowSoftKeyLabels();
    m_.Refresh();
}

void OffsetPageKeys::FillOffsetPage() {
    PanelWindowState& s = m_.State();
    const PanelVariant& v = m_.Variant();
    // A number a program's T word left outside the table shows the page
    // nearest to it.
    const int number = std::clamp(m_.Around().OffsetNumber(), 1, shared::kLastToolRow);
    if (v.Lathe)
        s.LatheOffsets = LatheOffsetColumns(v, Tools(), number, run_.Numbers);
    else
        s.MillOffsets = MillOffsetColumns(Tools(), number, run_.Numbers);
    s.OffsetCursor = PlaceOffsetCursor(v, s.Screen, s.Cell, number);
}

void OffsetPageKeys::FillWorkShiftPage() {
    m_.State().WorkShifts = WorkShiftColumns(m_.Variant(), Settings(), run_.State.WorkDatum,
                                             actions_.Panels().Measurement.WorkShiftMeasurement, run_.Numbers);
}

// --- MESUR -------------------------------------------------------------------------

void OffsetPageKeys::OfsetMesurMouseDown() {
    if (!ZeroSeries()) return;
    PressHelp(m_.Id(), "OfsetMesur", m_.Keys());
    m_.Keys().MesurHeld = true;
    m_.Refresh();
}

void OffsetPageKeys::OfsetMesurMouseUp() {
    if (!ZeroSeries()) return;
    m_.Keys().MesurHeld = false;
    CaptureMeasuredPosition();
    m_.Refresh();
}

void OffsetPageKeys::MesurButtonMouseUp() {
    if (!ZeroSeries()) return;
    m_.Keys().MesurHeld = false;
    m_.Refresh();
}

void OffsetPageKeys::MesurButtonClick() {
    if (!ZeroSeries()) return;
    CaptureMeasuredPosition();
}

void OffsetPageKeys::CaptureMeasuredPosition() {
    actions_.Panels().Measurement.MeasuredPosition = run_.State.ToolPosition;
}

// --- INPUT -------------------------------------------------------------------------

void OffsetPageKeys::OffsetInputClick() {
    const PanelWindowState& s = m_.State();
    if (m_.Variant().Series21i) {
        if (s.Page != ScreenPage::Offset) return;
        if (m_.Variant().Lathe)
            LatheOffsetEntry21i();
        else
            MillOffsetEntry21i();
        return;
    }
    const std::string& address = s.Address;
    const bool offsetScreen = s.Page == ScreenPage::Offset;
    const bool measured =
        offsetScreen && (Contains(address, "MZ") || Contains(address, "MX") || Contains(address, "MY"));
    if (!offsetScreen) return;
    if (s.WorkShiftPageShown) {
        if (measured)
            MeasuredWorkShiftEntry();
        else
            TypedWorkShiftEntry();
    } else if (measured) {
        MeasuredOffsetEntry();
    } else {
        TypedOffsetEntry();
    }
}

void OffsetPageKeys::MeasuredOffsetEntry() {
    if (RefusedWhileAutomatic(kMsgOffsetsAreAutomatic)) return;
    const std::string address = m_.State().Address;
    const bool lathe = m_.Variant().Lathe;
    const int row = m_.Around().OffsetNumber();
    const shared::Point3& measured = actions_.Panels().Measurement.MeasuredPosition;
    const shared::Point3& datum = run_.State.WorkDatum;
    shared::WordReader words;
    if (IsOffsetRow(row) && Contains(address, "MZ")) {
        const float z = words.WordValue('Z', address);
        if (words.WordFound) {
            const float offset = measured.Z - datum.Z + z;
            Tools().SetCell(row, lathe ? kLatheZColumn : kMillLengthColumn, run_.Numbers.Aligned(offset));
            if (lathe) m_.Around().ToolTableFromGrid();
        }
    }
    // The lathe's X is a diameter: the offset takes half of it.
    if (IsOffsetRow(row) && lathe && Contains(address, "MX")) {
        const float x = words.WordValue('X', address);
        if (words.WordFound) {
            const float offset = measured.X - datum.X - x / 2;
            Tools().SetCell(row, kLatheXColumn, run_.Numbers.Aligned(offset));
            m_.Around().ToolTableFromGrid();
        }
    }
    FinishEntry(true);
}

void OffsetPageKeys::MeasuredWorkShiftEntry() {
    if (RefusedWhileAutomatic(kMsgShiftsAreAutomatic)) return;
    const std::string address = m_.State().Address;
    OffsetMeasurement& m = actions_.Panels().Measurement;
    shared::WordReader words;
    // The three words are read from the one line, so they can be entered
    // together.
    for (const AxisShift& axis : kAxisShifts) {
        if (!Contains(address, axis.MeasuredWord)) continue;
        const float value = words.WordValue(axis.Letter, address);
        if (!words.WordFound) continue;
        m.WorkShiftMeasurement.*axis.Axis = value;
        // The lathe's X is a diameter.
        const bool diameter = axis.Letter == 'X' && m_.Variant().Lathe;
        SetWorkDatum(axis, m.MeasuredPosition.*axis.Axis - (diameter ? value / 2 : value));
        // A Z datum measured with the tool makes its length offset count.
        if (axis.Letter == 'Z') run_.State.ToolOffsetActive = shared::ManualToolOffsets(Settings()) ? 1 : 0;
    }
    FinishEntry(true);
}

void OffsetPageKeys::TypedOffsetEntry() {
    static constexpr std::array<int, 3> kLatheColumns = {kLatheZColumn, kLatheXColumn, kLatheRColumn};
    static constexpr std::array<int, 1> kMillColumns = {kMillLengthColumn};
    const bool stored = m_.Variant().Lathe ? StoreFirstWordTyped("ZXR", kLatheColumns.data())
                                           : StoreFirstWordTyped("Z", kMillColumns.data());
    if (stored) FinishEntry(false);
}

void OffsetPageKeys::TypedWorkShiftEntry() {
    const std::string address = m_.State().Address;
    shared::WordReader words;
    // The shift typed is the distance from home to the work datum; only
    // the first axis found is taken.
    for (const AxisShift& axis : kAxisShifts) {
        const float value = words.WordValue(axis.Letter, address);
        if (!words.WordFound) continue;
        SetWorkDatum(axis, (Settings().*axis.Home).Number() - value);
        FinishEntry(false);
        return;
    }
}

void OffsetPageKeys::SetWorkDatum(const AxisShift& axis, float datum) {
    run_.State.WorkDatum.*axis.Axis = datum;
    // The axis-shift field holds the datum itself, as wherever else a
    // datum is taken, so a new billet keeps it where the page shows it.
    const std::string text = run_.Numbers.Aligned(datum);
    run_.Host.EditSettings([&](shared::MachineSettings& s) { s.*axis.Field = text; });
}

bool OffsetPageKeys::RefusedWhileAutomatic(int message) {
    if (!Settings().AutoToolOffsets) return false;
    run_.ShowMessage(message);
    return true;
}

void OffsetPageKeys::LatheOffsetEntry21i() {
    if (RefusedWhileAutomatic(kMsgOffsetsAreAutomatic)) return;
    static constexpr std::array<int, 3> kColumns = {kLatheZColumn, kLatheXColumn, kLatheRColumn};
    if (StoreFirstWordTyped("ZXR", kColumns.data())) FinishEntry(false);
}

void OffsetPageKeys::MillOffsetEntry21i() {
    if (RefusedWhileAutomatic(kMsgOffsetsAreAutomatic)) return;
    static constexpr std::array<int, 1> kColumns = {kMillLengthColumn};
    StoreFirstWordTyped("Z", kColumns.data());
    // Found or not, the page and the read-outs are shown anew and the line
    // emptied.
    FinishEntry(true);
}

bool OffsetPageKeys::StoreFirstWordTyped(const char* letters, const int* columns) {
    const std::string address = m_.State().Address;
    const int row = m_.Around().OffsetNumber();
    shared::WordReader words;
    for (int k = 0; letters[k] != '\0'; ++k) {
        std::string text;
        if (!words.WordText(letters[k], address, text)) continue;
        if (IsOffsetRow(row)) Tools().SetCell(row, columns[k], text);
        return true;
    }
    return false;
}

void OffsetPageKeys::FinishEntry(bool positions) {
    OfsetButtonClick(OffsetSender::InputKey);
    if (positions) actions_.ShowPositions();
    m_.SetAddress("");
    m_.Refresh();
}

}  // namespace trunovo::fanuc
