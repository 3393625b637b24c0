#include "interpreter/cycles/cycle_form_readers.h"

#include "interpreter/state/interpreter_context.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::interpreter {

namespace {

void ReadInto(std::string_view text, float& target) {
    if (const std::optional<float> value = FormNumber(text)) target = *value;
}

}  // namespace

std::optional<float> FormNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // The settings' reading is the plain one the form needs: blanks first,
    // then the longest number, an exponent included (a value written in
    // fixed notation turns scientific beyond eight digits).
    return shared::SettingNumber(text);
}

float FormValue(std::string_view text) { return FormNumber(text).value_or(0.0f); }

void ReadPeckingFeed(InterpreterContext& c) { ReadInto(c.Cycle.FeedrateforPecking, c.State.FeedRate); }

void ReadCycleFeed(InterpreterContext& c) {
    c.State.RapidMove = 0;
    ReadInto(c.Cycle.FeedRate, c.State.FeedRate);
}

void ReadDatumShift(InterpreterContext& c) {
    InterpreterState& s = c.State;
    ReadInto(c.Cycle.DatumShiftX, s.DatumShift.X);
    ReadInto(c.Cycle.DatumShiftY, s.DatumShift.Y);
    ReadInto(c.Cycle.DatumShiftZ, s.DatumShift.Z);
}

void RunThreeDimLine(InterpreterContext& c) {
    InterpreterState& s = c.State;
    ReadInto(c.Cycle.ThreeDimLineX, s.ToolPosition.X);
    ReadInto(c.Cycle.ThreeDimLineY, s.ToolPosition.Y);
    ReadInto(c.Cycle.ThreeDimLineZ, s.ToolPosition.Z);
    ReadInto(c.Cycle.FeedRate, s.FeedRate);
    c.QueueLinearMove(true, s.ToolPosition.X, s.ToolPosition.Y, s.ToolPosition.Z);
}

}  // namespace trunovo::interpreter
