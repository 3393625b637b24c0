#include "interpreter/heidenhain/heidenhain_cycle_blocks.h"

#include <optional>
#include <string_view>

#include "interpreter/cycles/cycle_form_readers.h"
#include "interpreter/cycles/cycle_kinds.h"
#include "interpreter/heidenhain/heidenhain_refusals.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/reader/dwell.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/text_tests.h"
#include "shared/text/word_reader.h"

namespace trunovo::interpreter {

namespace {

constexpr int kMsgRotationKey = 252;  // "ROT": the text before the angle of row 10.1
constexpr int kMsgScaleKey = 253;     // "SCL": the text before the factor of row 11.1

// A row: the cycle number n and the step m of "CYCL DEF n.m", the sub-number
// as written, and the text after the F of DEF (where the rows' words are
// read, so that the F of DEF is none of them).
struct CycleRow {
    int Cycle = 0;
    int Step = 0;
    std::string SubNumber;
    std::string Words;
};

std::optional<CycleRow> ReadCycleRow(InterpreterContext& c, const std::string& line) {
    const std::optional<std::string> sub = ReadWordText(c.Words, 'F', line);
    if (!sub) return std::nullopt;
    const shared::FeedWordParts parts = shared::SplitFeedWord(line);
    const std::size_t f = line.find('F');
    return CycleRow{parts.CycleNumber, parts.DialogueStep, *sub, line.substr(f + 1)};
}

// The first signed number after the key in the row's words, as written
// (blanks dropped); nothing when the key is not there.
std::optional<std::string> ValueAfter(InterpreterContext& c, std::string_view key, const std::string& words) {
    if (key.empty() || words.find(key) == std::string::npos) return std::nullopt;
    std::string value;
    if (!c.Words.ValueAfterPrefixSigned(key, words, value)) return std::nullopt;
    return value;
}

void SetFromValueAfter(InterpreterContext& c, const CycleRow& row, std::string& edit) {
    if (const auto value = ValueAfter(c, row.SubNumber, row.Words)) edit = *value;
}

void SetEditFromWord(InterpreterContext& c, char letter, std::string_view text, std::string& edit) {
    if (const auto value = ReadWordText(c.Words, letter, text)) edit = *value;
}

// The words two characters into the sub-number on, as the feed rows read
// them.
std::string_view FromSubNumber(const CycleRow& row) {
    const std::size_t at = row.Words.find(row.SubNumber);
    const std::size_t from = at == std::string::npos ? 0 : at + 2;
    return from < row.Words.size() ? std::string_view(row.Words).substr(from) : std::string_view();
}

// A shift row: each axis word sets its shift, added to the present one when
// written incremental (IX). The words are read after the F of DEF: the Y of
// CYCL would otherwise hide every Y word. The programmed position moves the
// other way, so that the tool stands where it stood and the next
// incremental move starts from there.
void ShiftDatum(InterpreterContext& c, const CycleRow& row) {
    InterpreterState& s = c.State;
    const auto shift = [&](char letter, float& datum, float& programmed, std::string& edit) {
        const std::optional<float> value = ReadWord(c.Words, letter, row.Words);
        if (!value) return;
        const char incremental[] = {'I', letter, '\0'};
        const float wanted = shared::Contains(row.Words, incremental) ? datum + *value : *value;
        edit = c.Numbers.Aligned(wanted);
        const float shifted = FormValue(edit);
        programmed -= shifted - datum;
        datum = shifted;
    };
    shift('X', s.DatumShift.X, s.ProgrammedPosition.X, c.Cycle.DatumShiftX);
    shift('Y', s.DatumShift.Y, s.ProgrammedPosition.Y, c.Cycle.DatumShiftY);
    shift('Z', s.DatumShift.Z, s.ProgrammedPosition.Z, c.Cycle.DatumShiftZ);
}

void SetMirrorImage(InterpreterContext& c, const CycleRow& row) {
    c.Cycle.MirrorOnX = shared::Contains(row.Words, "X");
    c.Cycle.MirrorOnY = shared::Contains(row.Words, "Y");
    c.Cycle.MirrorOnZ = shared::Contains(row.Words, "Z");
}

void DwellNow(InterpreterContext& c, const CycleRow& row) {
    const auto seconds = ValueAfter(c, c.Messages.Text(CycleNameMessage(CycleKind::Dwell)), row.Words);
    if (!seconds) return;
    c.Cycle.DwellTimeinSecs = *seconds;
    EmitDwell(c);
    c.State.DwellBlock = 1;
}

// The number after the message's text; nothing without the text.
std::optional<float> NumberAfterKey(InterpreterContext& c, int message, const CycleRow& row) {
    const auto value = ValueAfter(c, c.Messages.Text(message), row.Words);
    if (!value) return std::nullopt;
    return FormValue(*value);
}

// Slot (3), pocket (4) and circular pocket (5) share their first three
// rows; the circular pocket has its radius where the others have their
// sides, and its feed one row earlier.
void ReadPocketRow(InterpreterContext& c, const CycleRow& row) {
    shared::CycleDefinition& form = c.Cycle;
    const bool circular = row.Cycle == 5;
    const int feedStep = circular ? 5 : 6;
    if (row.Step == 1) {
        SetFromValueAfter(c, row, form.SetUpClearance);
    } else if (row.Step == 2) {
        SetFromValueAfter(c, row, form.TotalHoleDepth);
    } else if (row.Step == 3) {
        SetFromValueAfter(c, row, form.PeckingDepth);
        SetEditFromWord(c, 'F', row.Words, form.FeedrateforPecking);
    } else if (row.Step == feedStep) {
        SetEditFromWord(c, 'F', FromSubNumber(row), form.FeedRate);
        form.Direction = shared::Contains(row.Words, "DR-") ? 0 : 1;
    } else if (circular && row.Step == 4) {
        // The pocket's radius, on both axes.
        SetFromValueAfter(c, row, form.FirstSideLength);
        SetFromValueAfter(c, row, form.SecondSideLength);
    } else if (row.Step == 4) {
        // One side per row; a row without its own axis word gives the
        // other side.
        if (const auto x = ReadWordText(c.Words, 'X', row.Words)) form.FirstSideLength = *x;
        else SetEditFromWord(c, 'Y', row.Words, form.SecondSideLength);
    } else if (row.Step == 5) {
        if (const auto y = ReadWordText(c.Words, 'Y', row.Words)) form.SecondSideLength = *y;
        else SetEditFromWord(c, 'X', row.Words, form.FirstSideLength);
    }
}

// Pecking (1) and tapping (2): tapping has no pecking depth, so its dwell
// and feed come one row earlier.
void ReadDrillRow(InterpreterContext& c, const CycleRow& row) {
    shared::CycleDefinition& form = c.Cycle;
    const bool pecking = row.Cycle == 1;
    const int dwellStep = pecking ? 4 : 3;
    const int feedStep = pecking ? 5 : 4;
    if (row.Step == 1) SetFromValueAfter(c, row, form.SetUpClearance);
    else if (row.Step == 2) SetFromValueAfter(c, row, form.TotalHoleDepth);
    else if (pecking && row.Step == 3) SetFromValueAfter(c, row, form.PeckingDepth);
    else if (row.Step == dwellStep) SetFromValueAfter(c, row, form.DwellTimeinSecs);
    else if (row.Step == feedStep) SetEditFromWord(c, 'F', FromSubNumber(row), form.FeedrateforPecking);
}

void ReadSpatialLineRow(InterpreterContext& c, const CycleRow& row) {
    shared::CycleDefinition& form = c.Cycle;
    if (row.Step >= 1 && row.Step <= 3) {
        SetEditFromWord(c, 'X', row.Words, form.ThreeDimLineX);
        SetEditFromWord(c, 'Y', row.Words, form.ThreeDimLineY);
        SetEditFromWord(c, 'Z', row.Words, form.ThreeDimLineZ);
    } else if (row.Step == 4) {
        SetEditFromWord(c, 'F', row.Words, form.FeedRate);
        SetEditFromWord(c, 'M', row.Words, form.CycleDefMcode);
    }
}

void ReadParameterRow(InterpreterContext& c, const CycleRow& row) {
    InterpreterState& s = c.State;
    switch (row.Cycle) {
        case 0: ReadSpatialLineRow(c, row); break;
        case 1:
        case 2: ReadDrillRow(c, row); break;
        case 3:
        case 4:
        case 5: ReadPocketRow(c, row); break;
        case 7:
            if (row.Step <= 3) ShiftDatum(c, row);
            break;
        case 8:
            if (row.Step == 1) SetMirrorImage(c, row);
            break;
        case 9:
            if (row.Step == 1) DwellNow(c, row);
            break;
        case 10:
            if (row.Step != 1) break;
            if (const auto angle = NumberAfterKey(c, kMsgRotationKey, row)) s.RotationAngle = *angle;
            break;
        case 11:
            if (row.Step != 1) break;
            if (const auto factor = NumberAfterKey(c, kMsgScaleKey, row)) s.ScaleX = s.ScaleY = *factor;
            break;
        default: break;
    }
}

// The cycles 0 to 11 (6 sets nothing); a number beyond them, such as the
// 200s of later controls, or none at all, names no cycle of this control.
bool IsKnownCycleNumber(int number) { return number >= 0 && number <= 11; }

}  // namespace

void DefineHeidenhainCycle(InterpreterContext& c, const std::string& line) {
    const std::optional<CycleRow> row = ReadCycleRow(c, line);
    // Passed over, such a definition would leave the last cycle to every
    // call that follows, or drill nothing where holes are written.
    if (!row || !IsKnownCycleNumber(row->Cycle)) {
        RefuseBlock(c, kMsgUnknownCycleRefused, line);
        return;
    }
    if (row->Step == 0) {
        if (const std::optional<CycleKind> kind = CycleOfNumber(row->Cycle)) SelectCycle(c, *kind);
        return;
    }
    ReadParameterRow(c, *row);
}

}  // namespace trunovo::interpreter
