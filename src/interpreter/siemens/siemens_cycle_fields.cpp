/*
 * Reads the text fields of a cycle record as numbers and shows the cycles' messages; GivenValue
 * alone tests for an empty field, and the other readers build on its result, so each of them
 * settles only what an absent value means.
 */
#include "interpreter/siemens/siemens_cycle_fields.h"

#include <cmath>

#include "interpreter/state/interpreter_context.h"
#include "shared/settings/number_setting.h"
#include "shared/text/number_parse.h"
#include "shared/text/number_text.h"

namespace trunovo::interpreter {

float FieldValue(InterpreterContext& c, const std::string& field) { return GivenValue(c, field).value_or(0.0f); }

std::optional<float> GivenValue(InterpreterContext& c, const std::string& field) {
    if (!FieldGiven(field)) return std::nullopt;
    return shared::TextToFloat(field, c.Control);
}

int FieldCount(InterpreterContext& c, const std::string& field, int ifEmpty) {
    const std::optional<float> value = GivenValue(c, field);
    if (!value) return ifEmpty;
    // The message does not end the read: 2.5 is reported and then returned as 2, 3.5 as 4.
    if (*value != std::trunc(*value))
        c.Control.ShowMessagePaused(shared::NotAValidInteger(field));
    return shared::RoundHalfEven(*value);
}

void TakeFeed(InterpreterContext& c, const std::string& field) {
    const std::optional<float> feed = GivenValue(c, field);
    if (feed && *feed > 0) c.State.FeedRate = *feed;
}

void ShowCycleMessage(InterpreterContext& c, int message) { c.Control.ShowMessagePaused(c.Messages.Text(message)); }

}  // namespace trunovo::interpreter
