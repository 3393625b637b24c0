#include "interpreter/punch/punch_decoder.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/punch/punch_head.h"
#include "interpreter/punch/punch_pattern_repeat.h"
#include "interpreter/punch/punch_patterns.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/reader/command_words.h"
#include "interpreter/reader/program_labels.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/geometry/geometry_types.h"
#include "shared/text/number_text.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

namespace {

constexpr int kMaxToolNumber = 99;
// A block runs one motion, pattern or datum code (G90 and G91 beside it).
constexpr int kMsgSecondPunchCode = 787;
constexpr int kMsgNoSuchPunchCode = 788;
constexpr float kStationDegrees = 60.0f;

// The codes a punch block runs; any other G word runs nothing.
constexpr std::array<std::string_view, 19> kPunchCodes = {
    "G00", "G01", "G02", "G03", "G05", "G61", "G63", "G64", "G65", "G66",
    "G70", "G71", "G72", "G73", "G74", "G80", "G81", "G83", "G84",
};

bool IsPunchCode(std::string_view code) {
    for (const std::string_view known : kPunchCodes)
        if (code == known) return true;
    return false;
}

// The end of the program waits for the block's own moves.
void HoldProgramEnd(InterpreterContext& c) {
    InterpreterState& s = c.State;
    CommandWriter held([&s](const std::string& line) { s.BlockCommands.push_back(line); }, c.Numbers);
    held.AddStopAllMovement(true);
}

// "DATUMSHIFT" with the block's X and Y: the consumer makes them the datum
// shift of the moves that follow.
void QueuePunchDatumShift(InterpreterContext& c, std::string_view text, int line) {
    const float x = ReadWord(c.Words, 'X', text).value_or(0.0f);
    const float y = ReadWord(c.Words, 'Y', text).value_or(0.0f);
    c.Commands.AddDatumShift(x, y, line);
}

void ToolChange(InterpreterContext& c, int tool) {
    c.Commands.AddToolNumber(tool);
    c.Commands.AddToolChange(c.State.CurrentLine);
    c.State.LastPunchAngle = 0;
}

// The head over the Y words' distance from the far edge of the table, at
// X 0: the sheet is loaded from there.
void MoveToLoadingPosition(InterpreterContext& c, std::string_view text) {
    const std::optional<float> y = ReadWord(c.Words, 'Y', text);
    if (!y) return;
    InterpreterState& s = c.State;
    s.ToolPosition.X = 0;
    s.ToolPosition.Y = c.Host.Values().TravelLimits.MaxY - *y;
    MovePunchHead(c, s.ToolPosition.X, s.ToolPosition.Y);
}

using PatternGenerator = void (*)(InterpreterContext&, std::string_view);

struct PatternCode {
    std::string_view Code;
    PatternGenerator Generator;
};

constexpr std::array<PatternCode, 11> kPatternCodes = {{
    {"G71", PunchLinePattern},
    {"G72", PunchArcPattern},
    {"G73", PunchGridPatternX},
    {"G74", PunchGridPatternY},
    {"G80", PunchLineNibble},
    {"G81", PunchArcNibble},
    {"G61", PunchSlotRows},
    {"G65", PunchPatternG65},
    {"G66", PunchPatternG66},
    {"G63", PunchPatternG63},
    {"G64", PunchPatternG64},
}};

PatternGenerator GeneratorOf(std::string_view code) {
    for (const PatternCode& row : kPatternCodes)
        if (row.Code == code) return row.Generator;
    return nullptr;
}

// The codes of the block's G words, left to right; a one-digit code is
// its two-digit one ("G2" is "G02").
std::vector<std::string> PunchGCodes(InterpreterContext& c, std::string_view text) {
    std::vector<std::string> codes;
    for (std::size_t at = text.find('G'); at != std::string_view::npos; at = text.find('G', at + 1)) {
        const std::optional<std::string> word = ReadWordText(c.Words, 'G', text.substr(at));
        if (word && !word->empty()) codes.push_back((word->size() == 1 ? "G0" : "G") + *word);
    }
    return codes;
}

// A block with a G code the punch does not act on is not run at all, and
// says so with the code and the block. (Only the first G word used to
// count: "G91 G73 ..." set incremental mode and punched nothing, silently.)
bool RefuseBlock(InterpreterContext& c, int message, const std::string& code, std::string_view text) {
    c.Control.ShowMessagePaused(c.Messages.Text(message) + " " + code + "  " + std::string(text));
    return false;
}

}  // namespace

bool ApplyPunchGCode(InterpreterContext& c, std::string_view text) {
    const std::vector<std::string> codes = PunchGCodes(c, text);
    std::string action;
    for (const std::string& code : codes) {
        if (code == "G90" || code == "G91") continue;
        if (!IsPunchCode(code) && code != "G20" && code != "G21") return RefuseBlock(c, kMsgNoSuchPunchCode, code, text);
        if (!action.empty()) return RefuseBlock(c, kMsgSecondPunchCode, code, text);
        action = code;
    }
    InterpreterState& s = c.State;
    // The mode first, so that the block's own target is read in it.
    for (const std::string& code : codes) {
        if (code == "G90") s.AbsoluteMode = 1;
        if (code == "G91") s.AbsoluteMode = 0;
    }
    if (IsPunchCode(action)) s.ModalMotionCode = action;
    if (action == "G20") {
        QueuePunchDatumShift(c, text, s.CurrentLine);
        s.DatumUpdatePending = 1;
    }
    if (action == "G21") {
        s.DatumUpdatePending = 1;
        c.Commands.AddDatumShiftCancel(s.CurrentLine);
    }
    return true;
}

void ApplyPunchTWord(InterpreterContext& c, std::string_view text) {
    const std::optional<float> t = ReadWord(c.Words, 'T', text);
    if (!t) return;
    const int tool = shared::RoundHalfEven(*t);
    if (tool == 0) c.Commands.AddPauseProgram(c.State.CurrentLine);
    else if (tool >= 1 && tool <= kMaxToolNumber) ToolChange(c, tool);
}

void DecodePunchBlock(InterpreterContext& c) {
    InterpreterState& s = c.State;
    s.ModalMotionCode.clear();
    TakePunchSettings(c);
    const int line = s.CurrentLine;
    const std::string text = StripComment(c.ProgramLine(line), c.Host.Control());
    if (!ApplyPunchGCode(c, text)) return;
    ApplyPunchTWord(c, text);

    const std::string code = s.ModalMotionCode;
    if (code.empty()) return;
    if (code == "G03") {
        HoldProgramEnd(c);
    } else if (code == "G00") {
        s.BlockCommands.push_back(std::string(kPauseProgram.Text) + std::to_string(line));
    } else if (code == "G01") {
        ReadPunchTarget(c, line);
        MovePunchHead(c, s.ToolPosition.X, s.ToolPosition.Y);
    } else if (code == "G02") {
        ReadPunchTarget(c, line);
        StrikePunch(c, s.ToolPosition.X, s.ToolPosition.Y);
    } else if (code == "G05") {
        MoveToLoadingPosition(c, text);
    } else if (code == "G70") {
        StartPunchJumpBack(c, text);
    } else if (code == "G83") {
        StartPunchPattern(c, text, true);
    } else if (code == "G84") {
        StartPunchPattern(c, text, false);
    } else if (const PatternGenerator generator = GeneratorOf(code)) {
        ReadPunchTarget(c, line);
        generator(c, text);
    }
}

void ApplyEuromacToolWord(InterpreterContext& c, std::string_view text) {
    static constexpr std::string_view kToolWord = "TOOL6010";
    const std::string clean = shared::CleanText(text);
    const std::size_t at = clean.find(kToolWord);
    if (at == std::string::npos) return;
    const std::string_view number = std::string_view(clean).substr(at + kToolWord.size());
    if (number.empty() || !shared::IsDigit(number.front())) return;
    const int tool = WholeNumberOf(number);
    if (tool < 0 || tool > kMaxToolNumber) return;
    // Tool 0 puts the tool away: there is no change for the consumer to
    // wait for.
    if (tool == 0)
        c.Commands.AddToolNumber(0);
    else
        ToolChange(c, tool);
}

void DecodeEuromacBlock(InterpreterContext& c) {
    InterpreterState& s = c.State;
    s.ModalMotionCode.clear();
    TakePunchSettings(c);
    const int line = s.CurrentLine;
    const std::string& block = c.ProgramLine(line);
    ApplyEuromacToolWord(c, StripComment(block, c.Host.Control()));

    // The end is queued once, after the block's own lines.
    if (shared::CleanText(block) == "END") {
        HoldProgramEnd(c);
        s.ProgramEndQueued = 1;
    }
    if (shared::Contains(block, "OFFSET")) {
        s.DatumUpdatePending = 1;
        std::string x;
        if (!c.Words.WordText('X', block, x)) x = "0";
        const float y = ReadWord(c.Words, 'Y', block).value_or(0.0f);
        c.Commands.AddDatumShift(x, shared::NumberStyle{2}.Aligned(y), line);
    }
    if (shared::Contains(block, "COLPO")) {
        // The C of "COLPO" is no word: the angle is read after it.
        const std::string_view afterWord = std::string_view(block).substr(std::min<std::size_t>(5, block.size()));
        const std::optional<float> angle = ReadWord(c.Words, 'C', afterWord);
        if (angle && *angle != s.LastPunchAngle) {
            s.LastPunchAngle = *angle;
            c.Commands.AddToolChange(line);
        }
        // The tool's station sits on the turret at its row's angle; the
        // punch centre lies off the turret's centre by the punch datum
        // shift, turned by the station less the programmed angle.
        const float station = static_cast<float>(s.CurrentToolRow) * kStationDegrees - kStationDegrees;
        const float turn = (station - s.LastPunchAngle) * shared::kPi / 180.0f;
        const float reach = std::hypot(s.PunchDatumShift.X, s.PunchDatumShift.Y);
        s.DatumShift.X = std::cos(turn) * reach;
        s.DatumShift.Y = -std::sin(turn) * reach;
        ReadPunchTarget(c, line);
        StrikePunch(c, s.ToolPosition.X, s.ToolPosition.Y);
    }
    if (shared::Contains(block, "RIPOSIZIONA")) {
        ReadPunchTarget(c, line);
        MovePunchHead(c, s.ToolPosition.X, s.ToolPosition.Y);
    }
}

}  // namespace trunovo::interpreter
