/*
 * Turns the words of a move block into interpreter state: target coordinates, compensation side,
 * feed, displayed M code and arc direction. BlockStartPoint must be set before an axis is
 * resolved, since an absent word falls back on it. Only the feed word also writes a command.
 */
#include "interpreter/heidenhain/heidenhain_move_words.h"

#include <optional>

#include "interpreter/heidenhain/heidenhain_m_codes.h"
#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/number_parse.h"
#include "shared/text/number_text.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

using shared::Contains;

void ResolveHeidenhainAxisWord(InterpreterContext& c, const std::string& line, char letter) {
    InterpreterState& s = c.State;
    const std::optional<float> value = ReadWord(c.Words, letter, line);
    const char incremental[] = {'I', letter, '\0'};
    // Set afresh for each letter, so one line may mix both kinds: in "L IX+5 Y+10" X is
    // incremental and Y absolute. The flag keeps the kind of the axis resolved last.
    s.AbsoluteMode = Contains(line, incremental) ? 0 : 1;
    const bool absolute = s.AbsoluteMode != 0;
    switch (letter) {
        case 'X':
            s.ToolPosition.X = value ? ResolveX(s, absolute, *value) : s.BlockStartPoint.X;
            if (value) s.AxisWordSeen.X = 1;
            break;
        case 'Y':
            s.ToolPosition.Y = value ? ResolveYStore(s, absolute, *value) : s.BlockStartPoint.Y;
            if (value) s.AxisWordSeen.Y = 1;
            break;
        default:
            s.ToolPosition.Z = value ? ResolveZ(s, c.Host.Tools(), absolute, *value) : s.BlockStartPoint.Z;
            if (value) s.AxisWordSeen.Z = 1;
            break;
    }
}

void ResolveHelixDepth(InterpreterContext& c, const std::string& line) {
    if (c.State.PlaneXY) ResolveHeidenhainAxisWord(c, line, 'Z');
}

void ApplyCompensationWords(InterpreterContext& c, const std::string& line) {
    InterpreterState& s = c.State;
    // R0 leaves the side flags standing, so CutterCompActive alone tells whether compensation is
    // on.
    if (Contains(line, "R0")) s.CutterCompActive = 0;
    if (Contains(line, "RL")) {
        s.CutterCompActive = 1;
        s.CutterCompLeft = 1;
        s.CutterCompRight = 0;
    }
    if (Contains(line, "RR")) {
        s.CutterCompActive = 1;
        s.CutterCompLeft = 0;
        s.CutterCompRight = 1;
    }
}

void ApplyHeidenhainFeedWord(InterpreterContext& c, const std::string& line, bool lookAhead) {
    InterpreterState& s = c.State;
    const std::optional<std::string> text = ReadWordText(c.Words, 'F', line);
    if (!text) return;
    // Goes off before the feeds are compared, so an F equal to the current feed still ends rapid.
    s.RapidMove = 0;
    const float feed = shared::ToSingle(shared::ParseLeadingNumber(*text, false).Value);
    if (feed == s.FeedRate) return;
    s.FeedRate = feed;
    // Queuing at the block's own run relies on FeedRate having been put back after the read-ahead;
    // otherwise the equal-feed test would return first.
    if (!lookAhead) c.Commands.AddFeedChange(std::string_view(*text));
}

void ShowHeidenhainMWord(InterpreterContext& c, const std::string& line) {
    if (const std::optional<float> m = ReadWord(c.Words, 'M', line))
        c.State.GandMCodes.CurrentMcode = HeidenhainMCodeText(shared::RoundHalfEven(*m));
}

void ApplyDirectionWord(InterpreterContext& c, const std::string& line) {
    c.State.ModalMotionCode = Contains(line, "DR-") ? "G02" : "G03";
}

}  // namespace trunovo::interpreter
