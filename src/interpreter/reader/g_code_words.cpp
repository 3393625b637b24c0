#include "interpreter/reader/g_code_words.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "interpreter/reader/block_words.h"
#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/state/current_line_display.h"
#include "interpreter/cycles/drill_cycle_words.h"
#include "interpreter/reader/ignored_codes.h"
#include "interpreter/reader/dwell.h"
#include "interpreter/state/interpreter_context.h"
#include "interpreter/reader/look_ahead_commands.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

namespace {

constexpr int kMsgNewCycleWhileModal = 255;
constexpr int kMsgUnknownDecimalCode = 782;
// A G value this far from a whole number has a decimal part.
constexpr float kLeastCodeDecimal = 0.05f;

// A code with a decimal part that the mill does not know: an alarm, the
// run ends where it stands. The look-ahead leaves it to the block's own
// decoding.
void RefuseDecimalCode(InterpreterContext& c, const std::string& code) {
    InterpreterState& s = c.State;
    if (s.LookAheadRunning || s.RunAborted) return;
    c.Control.ShowMessagePaused(c.Messages.Text(kMsgUnknownDecimalCode) + " " + code);
    ShowCurrentLine(c, s.CurrentLine);
    c.Control.ResetButtonClick(false);
}

// A word that is absolute or adds to what it sets, by the G90/G91 in front
// of it; the flag becomes the block's mode.
void SetFromWord(InterpreterContext& c, std::string_view text, char letter, float& target) {
    const std::optional<float> value = ReadWord(c.Words, letter, text);
    if (!value) return;
    InterpreterState& s = c.State;
    s.AbsoluteMode = IsAbsoluteWord(letter, text, s.AbsoluteMode);
    target = s.AbsoluteMode ? *value : target + *value;
}

void ApplyRotation(InterpreterContext& c, std::string_view text) {
    InterpreterState& s = c.State;
    SetFromWord(c, text, 'I', s.RotationCentre.X);
    SetFromWord(c, text, 'J', s.RotationCentre.Y);
    SetFromWord(c, text, 'X', s.RotationCentre.X);
    SetFromWord(c, text, 'Y', s.RotationCentre.Y);
    SetFromWord(c, text, 'K', s.RotationCentre.Z);
    s.FrameWordsBlock = 1;
    if (!ReadWord(c.Words, 'R', text)) return;
    SetFromWord(c, text, 'R', s.RotationAngle);
    s.RotationActive = 1;
    // The block moves nothing. (The R word used to count as an axis word,
    // so the unmoved point was turned about the centre and the tool sent
    // there: G68 X10 Y0 R90 from (0,0) made a rapid to (10,-10).)
}

// G51: X and Y name the point the scaling keeps in place (the work zero
// when the block names none), an incremental word counted from where the
// tool stands; the block moves nothing. (The centre used to be read and
// dropped, so that the part grew about the work zero.)
void ApplyScaling(InterpreterContext& c, std::string_view text) {
    InterpreterState& s = c.State;
    if (const auto p = ReadWord(c.Words, 'P', text)) s.ScaleX = s.ScaleY = *p;
    s.ScalingActive = 1;
    s.FrameWordsBlock = 1;
    const auto centre = [&](char letter, float from) {
        const std::optional<float> value = ReadWord(c.Words, letter, text);
        if (!value) return 0.0f;
        return IsAbsoluteWord(letter, text, s.AbsoluteMode) ? *value : from + *value;
    };
    s.ScaleCentre = {centre('X', s.ProgrammedPosition.X), centre('Y', s.ProgrammedPosition.Y)};
}

// The Auto Tool Offsets box unchecked: the length offset is added.
std::uint8_t ManualToolOffsets(const InterpreterContext& c) { return c.Host.Settings().AutoToolOffsets ? 0 : 1; }

void SetPlane(InterpreterState& s, bool xy, bool xz, bool yz) {
    s.PlaneXY = xy;
    s.PlaneXZ = xz;
    s.PlaneYZ = yz;
}

}  // namespace

void StartDrillingCycle(InterpreterContext& c, const std::string& code, std::string_view text) {
    InterpreterState& s = c.State;
    if (s.CycleModeActive && !s.LookAheadRunning && s.ModalMotionCode != code)
        ShowMessage(c, c.Messages.Text(kMsgNewCycleWhileModal));
    s.BlockMotionCode = "G00";
    // The cycle positions over its holes at rapid, whatever feed move came
    // before it.
    s.RapidMove = 1;
    s.BlockCycleCode = s.ModalMotionCode = code;
    // The cycle form is a window's record: a block read ahead leaves it to
    // the block's own decoding.
    if (!s.LookAheadRunning) ReadDrillCycleWords(c, text, true);
    s.DrillInitialLevel = s.ToolPosition.Z;
}

// G41 and G42 take the tool's radius from the offset row a D or H word names.
void TakeToolRadius(InterpreterContext& c, std::string_view text, char letter) {
    const std::optional<float> row = ReadWord(c.Words, letter, text);
    if (!row) return;
    QueuedCommands(c).AddToolDiamOffset(shared::RoundHalfEven(*row));
    c.State.ToolRadius = c.Host.Tools().Number(shared::RoundHalfEven(*row), 2);
}

void StartCutterComp(InterpreterState& s, bool left) {
    s.CutterCompLeft = left ? 1 : 0;
    s.CutterCompRight = left ? 0 : 1;
    s.CutterCompActive = 1;
    s.CompStartBlock = 1;
}

void ApplyCommonGCode(InterpreterContext& c, std::string_view code, std::string_view text) {
    InterpreterState& s = c.State;
    if (code == "G95" || code == "G94") {
        const bool perRevolution = code == "G95";
        if (c.Host.Switches().MachineLink) {
            CommandWriter commands = QueuedCommands(c);
            if (perRevolution) commands.AddFeedPerRev();
            else commands.AddFeedPerMm();
        } else {
            s.FeedPerRevolution = perRevolution ? 1 : 0;
        }
    }
    if (code == "G43") {
        if (const auto h = ReadWord(c.Words, 'H', text)) {
            QueuedCommands(c).AddZLengthOffset(shared::RoundHalfEven(*h));
            s.ToolOffsetActive = shared::RoundHalfEven(*h) == 0 ? 0 : ManualToolOffsets(c);
        }
    }
    s.DwellBlock = 0;
    if (code == "G04") ApplyDwellWords(c, text);
    // As G43 with an offset: with offsets from the tool table the length
    // offset stays.
    if (code == "G49") s.ToolOffsetActive = ManualToolOffsets(c);
    if (code == "G90") s.AbsoluteMode = 1;
    if (code == "G91") s.AbsoluteMode = 0;
    if (code == "G17") SetPlane(s, true, false, false);
    if (code == "G18") SetPlane(s, false, true, false);
    if (code == "G19") SetPlane(s, false, false, true);
    if (code == "G40") {
        s.CutterCompLeft = s.CutterCompRight = s.CutterCompActive = 0;
        s.CompCancelBlock = 1;
    }
    if (code == "G98") s.ReturnToInitialLevel = 1;
    if (code == "G99") s.ReturnToInitialLevel = 0;
}

bool IsDrillingCode(std::string_view code) {
    return shared::IsOneOf(code, {"G73", "G74", "G76", "G81", "G82", "G83", "G84", "G85", "G86", "G87"});
}

std::optional<std::string> TakeGCode(InterpreterContext& c, std::string_view text) {
    const std::optional<float> number = ReadWord(c.Words, 'G', text);
    if (!number) return std::nullopt;
    std::string code = GCodeText(shared::RoundHalfEven(*number));
    // A code with a decimal part is a code of its own: G91.1 is not G91.
    // (The value used to be rounded, so G91.1 switched to incremental.)
    const float whole = std::trunc(*number);
    if (std::fabs(*number - whole) >= kLeastCodeDecimal) {
        const std::string word = ReadWordText(c.Words, 'G', text).value_or("");
        std::string decimals = word.substr(std::min(word.find('.'), word.size()));
        while (decimals.size() > 1 && decimals.back() == '0') decimals.pop_back();
        code = GCodeText(static_cast<int>(whole)) + decimals;
    }
    if (!c.State.LookAheadRunning) c.State.GandMCodes.CurrentGcode = code;
    return code;
}

void ApplyGCodeWord(InterpreterContext& c, std::string_view text) {
    const std::optional<std::string> taken = TakeGCode(c, text);
    if (!taken) return;
    // Compared with a dozen codes in every block: as a view, each compare
    // is a length test first.
    const std::string_view code = *taken;
    InterpreterState& s = c.State;
    // G91.1, arc centres incremental, is how the mill reads them anyway.
    if (code.find('.') != std::string_view::npos) {
        if (code != "G91.1") RefuseDecimalCode(c, *taken);
        return;
    }
    const bool fanuc21iM = c.Host.Control().Is(shared::ControlType::Fanuc21iM);

    if (const std::optional<int> ignored = IgnoredCodeMessage(c.Host.Control(), c.Host.MetricUnits(), code))
        NoteIgnoredCode(c, *ignored, *taken);
    // A block that sets or shifts coordinates moves nothing, whether the
    // control acts on its code or only says it does not. (G92 on a machine
    // without its datum option, and G52 on the 0M, used to be read as the
    // motion in force: a rapid to the preset point.)
    if (const std::optional<int> coordinate =
            IgnoredCoordinateCode(c.Host.Control(), c.Host.Values().UseG54Datum != 0, code)) {
        NoteIgnoredCode(c, *coordinate, *taken);
        s.FrameWordsBlock = 1;
    }
    if (fanuc21iM && code == "G16") s.PolarMode = 1;
    if (fanuc21iM && code == "G15") s.PolarMode = 0;
    if (fanuc21iM && code == "G52") s.ModalMotionCode = "G52";
    if (code == "G51") ApplyScaling(c, text);
    if (code == "G50") {
        s.ScalingActive = 0;
        s.ScaleX = s.ScaleY = 1;
        s.ScaleCentre = {};
        s.FrameWordsBlock = 1;
    }
    if (code == "G69") {
        s.RotationActive = 0;
        s.RotationAngle = 0;
    }
    if (code == "G68") ApplyRotation(c, text);
    if (code == "G00") {
        s.BlockCycleCode = s.ModalMotionCode = "G00";
        s.RapidMove = 1;
    }
    ApplyCommonGCode(c, code, text);
    if (IsDrillingCode(code)) StartDrillingCycle(c, *taken, text);
    if (shared::IsOneOf(code, {"G01", "G02", "G03", "G28"})) {
        s.RapidMove = 0;
        s.ModalMotionCode = s.BlockCycleCode = code;
    }
    if ((code == "G54" || code == "G92") && c.Host.Values().UseG54Datum) s.ModalMotionCode = code;
    if (code == "G41") {
        TakeToolRadius(c, text, 'D');
        TakeToolRadius(c, text, 'H');
        StartCutterComp(s, true);
    }
    if (code == "G42") {
        // Read as G41 reads it: without the word, G42 D1 would compensate
        // with whatever radius an earlier block left (0 on a fresh run).
        TakeToolRadius(c, text, 'D');
        TakeToolRadius(c, text, 'H');
        StartCutterComp(s, false);
    }
    if (IsDrillingCode(code) || code == "G00" || code == "G05") s.ModalMotionCode = s.BlockCycleCode = code;
    if (code == "G80") {
        s.CycleModeActive = 0;
        // The cycle ends with its moves: the blocks after G80 position at
        // rapid instead of drilling at every X and Y they program. (The
        // motion code used to stay on the cycle, so that they went on
        // drilling.)
        s.ModalMotionCode = "G00";
        s.RapidMove = 1;
    }
}

}  // namespace trunovo::interpreter
