#pragma once
// What every Siemens 802D cycle generator reads its parameter record with:
// a field's number, whether it was given, and the messages of the cycles'
// plane and depth checks.
#include <optional>
#include <string>
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

// The plane checks of the drilling and slot cycles.
inline constexpr int kMsgRetractEqualsReference = 682;  // relative depth with retract plane = reference plane
inline constexpr int kMsgNoFinalDepth = 683;            // neither an absolute nor a relative depth

// A parameter left out is an empty field.
inline bool FieldGiven(const std::string& field) { return !field.empty(); }

// The field as a number, 0 when it was left out. A text that is not a
// number is reported and reads as 0.
float FieldValue(InterpreterContext& c, const std::string& field);
// The field as a number; nothing when it was left out (a text that is not
// a number is reported and reads as 0).
std::optional<float> GivenValue(InterpreterContext& c, const std::string& field);

// A count field as a whole number: `ifEmpty` when left out; a value with a
// fraction is reported and rounded (halves to even).
int FieldCount(InterpreterContext& c, const std::string& field, int ifEmpty);

// FeedRate := the field. A feed left out, or one that is no positive
// number, keeps the feed in force: the tool never stands still at feed.
void TakeFeed(InterpreterContext& c, const std::string& field);

// A paused message of the message table.
void ShowCycleMessage(InterpreterContext& c, int message);

}  // namespace trunovo::interpreter
