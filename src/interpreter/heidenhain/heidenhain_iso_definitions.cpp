#include "interpreter/heidenhain/heidenhain_iso_definitions.h"

#include <optional>
#include <string_view>

#include "interpreter/cycles/cycle_form_readers.h"
#include "interpreter/cycles/cycle_kinds.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/number_text.h"

namespace trunovo::interpreter {

namespace {

constexpr int kIsoRadiusColumn = 2;
constexpr int kIsoFirstToolRow = 1;
constexpr int kIsoLastToolRow = 99;

// A parameter P01 to P05: the value after its digit, read from where "P0n"
// stands. A block without "P0n" leaves the edit as it was.
void SetIsoParameter(InterpreterContext& c, const std::string& line, int n, std::string& edit) {
    const std::string key = "P0" + std::to_string(n);
    const std::size_t at = line.find(key);
    if (at == std::string::npos) return;
    const char digit = static_cast<char>('0' + n);
    if (const auto value = ReadWordText(c.Words, digit, std::string_view(line).substr(at))) edit = *value;
}

void SetIsoWordText(InterpreterContext& c, const std::string& line, char letter, std::string& edit) {
    if (const auto value = ReadWordText(c.Words, letter, line)) edit = *value;
}

// Set-up clearance, depth and pecking depth: the first three parameters
// of every cycle but tapping.
void SetIsoDepthParameters(InterpreterContext& c, const std::string& line) {
    SetIsoParameter(c, line, 1, c.Cycle.SetUpClearance);
    SetIsoParameter(c, line, 2, c.Cycle.TotalHoleDepth);
    SetIsoParameter(c, line, 3, c.Cycle.PeckingDepth);
}

void ShiftIsoDatum(InterpreterContext& c, const std::string& line) {
    InterpreterState& s = c.State;
    const auto axis = [&](char letter, float datum, std::string& edit) {
        const std::optional<float> value = ReadWord(c.Words, letter, line);
        if (!value) return;
        const std::size_t g91 = line.find("G91");
        const bool added = g91 != std::string::npos && g91 < line.find(letter);
        edit = c.Numbers.Aligned(added ? datum + *value : *value);
    };
    axis('X', s.DatumShift.X, c.Cycle.DatumShiftX);
    axis('Y', s.DatumShift.Y, c.Cycle.DatumShiftY);
    axis('Z', s.DatumShift.Z, c.Cycle.DatumShiftZ);
    // The programmed position moves the other way, as with the
    // conversational datum shift: the tool stands where it stood, and the
    // next incremental word starts from there.
    const shared::Point3 before = s.DatumShift;
    ReadDatumShift(c);
    s.ProgrammedPosition.X -= s.DatumShift.X - before.X;
    s.ProgrammedPosition.Y -= s.DatumShift.Y - before.Y;
    s.ProgrammedPosition.Z -= s.DatumShift.Z - before.Z;
}

// G99: the radius into the tool's row.
void DefineIsoToolRadius(InterpreterContext& c, const std::string& line) {
    const std::optional<float> radius = ReadWord(c.Words, 'R', line);
    if (!radius) return;
    if (const std::optional<int> row = IsoToolRow(c, line))
        c.Host.Tools().SetCell(*row, kIsoRadiusColumn, c.Numbers.Aligned(*radius));
}

}  // namespace

std::optional<int> IsoToolRow(InterpreterContext& c, const std::string& line) {
    const std::optional<float> t = ReadWord(c.Words, 'T', line);
    const int row = t ? shared::RoundHalfEven(*t) : kIsoFirstToolRow;
    if (row < kIsoFirstToolRow || row > kIsoLastToolRow) return std::nullopt;
    return row;
}

void ApplyIsoBlankCorner(InterpreterContext& c, const std::string& code, const std::string& line) {
    if (code != "G30" && code != "G31") return;
    if (c.Host.Switches().PartZoom) return;
    const shared::BlankCornerWords words{ReadWord(c.Words, 'X', line), ReadWord(c.Words, 'Y', line),
                                         ReadWord(c.Words, 'Z', line)};
    c.Host.SetBlankCorner(code == "G30" ? shared::BlankCorner::Minimum : shared::BlankCorner::Maximum, words);
}

void ApplyIsoDefinitionBlock(InterpreterContext& c, const std::string& line) {
    const std::optional<std::string> g = ReadWordText(c.Words, 'G', line);
    if (!g) return;
    const std::string code = "G" + *g;
    shared::CycleDefinition& form = c.Cycle;
    if (code == "G54") ShiftIsoDatum(c, line);
    ApplyIsoBlankCorner(c, code, line);
    if (code == "G99") DefineIsoToolRadius(c, line);
    // P05 is the feed the cycle drills at, as the conversational cycle's F
    // row is. (It went into the pockets' feed, so the holes were drilled at
    // whatever feed was modal.)
    if (code == "G83") {
        SelectCycle(c, CycleKind::Pecking);
        SetIsoDepthParameters(c, line);
        SetIsoParameter(c, line, 4, form.DwellTimeinSecs);
        SetIsoParameter(c, line, 5, form.FeedrateforPecking);
    }
    if (code == "G84") {
        // One peck to the full depth.
        SelectCycle(c, CycleKind::Tapping);
        SetIsoParameter(c, line, 1, form.SetUpClearance);
        SetIsoParameter(c, line, 2, form.TotalHoleDepth);
        SetIsoParameter(c, line, 2, form.PeckingDepth);
        SetIsoParameter(c, line, 4, form.DwellTimeinSecs);
        SetIsoParameter(c, line, 5, form.FeedrateforPecking);
    }
    if (code == "G74" || code == "G75" || code == "G76") {
        SelectCycle(c, code == "G74" ? CycleKind::Slot : CycleKind::Pocket);
        if (code != "G74") form.Direction = code == "G75" ? 0 : 1;
        SetIsoDepthParameters(c, line);
        SetIsoWordText(c, line, 'X', form.FirstSideLength);
        SetIsoWordText(c, line, 'Y', form.SecondSideLength);
    }
    if (code == "G77" || code == "G78") {
        // The pocket's radius, on both axes.
        SelectCycle(c, CycleKind::CircularPocket);
        form.Direction = code == "G77" ? 0 : 1;
        SetIsoDepthParameters(c, line);
        SetIsoParameter(c, line, 5, form.FirstSideLength);
        SetIsoParameter(c, line, 5, form.SecondSideLength);
    }
}

}  // namespace trunovo::interpreter
