#pragma once
// The cycle form read back when a cycle runs. Its edits hold program text;
// they are read as plain numbers (a point is the decimal separator, the
// longest number at the start counts, anything else reads as 0), and an
// empty edit leaves the value it would set as it was.
#include <optional>
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

// An edit's text as a number; nothing for an empty edit. A text that is no
// number ("abc") reads as 0; only the dwell text reads "," as "." (EmitDwell).
std::optional<float> FormNumber(std::string_view text);
// As FormNumber, with 0 for an empty edit.
float FormValue(std::string_view text);

// FeedRate := the form's FeedrateforPecking.
void ReadPeckingFeed(InterpreterContext& c);
// A milling feed: RapidMove cleared, then FeedRate := the form's FeedRate.
void ReadCycleFeed(InterpreterContext& c);
// DatumShift X, Y, Z := the form's DatumShiftX, DatumShiftY, DatumShiftZ.
void ReadDatumShift(InterpreterContext& c);
// The three-dimensional line: ToolPosition and FeedRate from the form, then
// a straight move there (at the rapid or feed the block left).
void RunThreeDimLine(InterpreterContext& c);

}  // namespace trunovo::interpreter
