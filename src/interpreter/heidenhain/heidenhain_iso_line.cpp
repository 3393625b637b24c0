#include "interpreter/heidenhain/heidenhain_iso_line.h"

#include <optional>

#include "interpreter/heidenhain/heidenhain_iso_definitions.h"
#include "interpreter/heidenhain/heidenhain_iso_labels.h"
#include "interpreter/heidenhain/heidenhain_iso_moves.h"
#include "interpreter/heidenhain/heidenhain_machine_positions.h"
#include "interpreter/heidenhain/heidenhain_m_codes.h"
#include "interpreter/heidenhain/heidenhain_refusals.h"
#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/reader/dwell.h"
#include "interpreter/reader/program_labels.h"
#include "interpreter/reader/spindle_coolant.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/machine/machine_settings.h"
#include "shared/text/number_text.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

namespace {

using shared::Contains;
using shared::IsOneOf;

constexpr int kIsoToolRadiusColumn = 2;
constexpr int kIsoLastTool = 99;

void SetIsoPlane(InterpreterState& s, bool xy, bool xz, bool yz) {
    s.PlaneXY = xy;
    s.PlaneXZ = xz;
    s.PlaneYZ = yz;
}

// G17 to G20 call the tool of the T word: number, radius offset, length
// offset and, for a real tool, the change at this line; S sets the speed.
void CallIsoTool(InterpreterContext& c, const std::string& line) {
    InterpreterState& s = c.State;
    if (const std::optional<float> t = ReadWord(c.Words, 'T', line)) {
        const int tool = shared::RoundHalfEven(*t);
        if (tool >= 0 && tool <= kIsoLastTool) {
            c.Commands.AddToolNumber(tool);
            c.Commands.AddToolDiamOffset(tool);
            s.ToolRadius = c.Host.Tools().Number(tool, kIsoToolRadiusColumn);
            c.Commands.AddZLengthOffset(tool);
            if (tool > 0) c.Commands.AddToolChange(s.CurrentLine);
        }
    }
    if (const std::optional<float> speed = ReadWord(c.Words, 'S', line))
        c.Commands.AddNewSpindleSpeed(shared::RoundHalfEven(*speed));
}

void SetIsoMotionCode(InterpreterState& s, const std::string& code) {
    s.ModalMotionCode = code;
    if (code == "G00" || code == "G10") s.RapidMove = 1;
    if (IsOneOf(code, {"G01", "G02", "G03", "G05", "G11", "G12", "G13"})) s.RapidMove = 0;
}

void ApplyIsoCompensationCode(InterpreterState& s, const std::string& code) {
    if (code == "G41" || code == "G42") {
        s.CutterCompLeft = code == "G41" ? 1 : 0;
        s.CutterCompRight = code == "G42" ? 1 : 0;
        s.CutterCompActive = 1;
        s.CompStartBlock = 1;
    }
    if (code == "G43" || code == "G44") {
        s.ParaxialPlus = code == "G43" ? 1 : 0;
        s.ParaxialMinus = code == "G44" ? 1 : 0;
    }
    if (code == "G40") {
        s.CutterCompLeft = s.CutterCompRight = s.CutterCompActive = 0;
        s.ParaxialMinus = s.ParaxialPlus = 0;
        s.CompCancelBlock = 1;
    }
}

// M25 lifts the tool: the spindle stops and the tool goes up to
// the top of its travel above the billet (to the linked machine's home Z).
void LiftIsoTool(InterpreterContext& c) {
    InterpreterState& s = c.State;
    EmitMCode(c, "SPINDLEOFF", "M05");
    if (c.Host.Switches().MachineLink) {
        s.ToolPosition.Z = c.Host.Settings().EditHomeOnZ.Number();
    } else {
        const float top = c.Host.Values().TravelRanges.Z - c.Host.Switches().BilletZSize - s.WorkDatum.Z;
        s.ToolPosition.Z = ResolveZ(s, c.Host.Tools(), true, top);
    }
    s.ModalMotionCode = "G00";
    s.MoveWordSeen = 1;
    // The lift is a move of its own: without the flag the block would record
    // nothing and the next block would start from the raised point unseen.
    s.AxisWordSeen.Z = 1;
}

}  // namespace

std::int16_t ClassifyIsoLine(InterpreterContext& c, const std::string& line) {
    std::string g;
    c.Words.WordText('G', line, g);
    g = "G" + g;
    if (IsOneOf(g, {"G74", "G75", "G76", "G54", "G77", "G78", "G83", "G84"})) return kIsoDefinitionLine;
    if (Contains(line, "G30") || Contains(line, "G31") || g == "G99" || line.empty()) return kIsoDefinitionLine;
    if (g == "G98") return kIsoLabelMarkLine;
    if (!Contains(line, 'L')) return kIsoOrdinaryLine;
    return kIsoLabelCallLine;
}

void ApplyIsoGWord(InterpreterContext& c, std::string_view text, const std::string& line, bool lookAhead) {
    InterpreterState& s = c.State;
    s.ToolCallSeen = 0;
    c.Words.CommentSeen = false;
    const std::optional<float> number = ReadWord(c.Words, 'G', text);
    if (!number) return;
    const std::string code = GCodeText(shared::RoundHalfEven(*number));
    s.GandMCodes.CurrentGcode = code;

    if (code == "G79") {
        // A call of its own ends a modal M89 call.
        s.CycleCallPending = 1;
        s.ModalCycleCall = 0;
    }
    if (code == "G29") {
        s.PolePoint.X = ResolveXStore(s, true, s.ProgrammedPosition.X);
        s.PolePoint.Y = ResolveY(s, true, s.ProgrammedPosition.Y);
        s.PolePoint.Z = ResolveZAlt(s, c.Host.Tools(), true, s.ProgrammedPosition.Z);
        if (!lookAhead) s.PoleSetInRun = 1;
    }
    if (code == "G73") {
        if (const std::optional<float> h = ReadWord(c.Words, 'H', line)) {
            s.AbsoluteMode = IsAbsoluteWord('H', line, s.AbsoluteMode);
            s.RotationAngle = s.AbsoluteMode ? *h : s.RotationAngle + *h;
        }
    }
    if (code == "G72") {
        if (const std::optional<float> f = ReadWord(c.Words, 'F', line)) s.ScaleX = s.ScaleY = *f;
    }
    if (code == "G28") {
        c.Cycle.MirrorOnX = Contains(line, 'X');
        c.Cycle.MirrorOnY = Contains(line, 'Y');
        c.Cycle.MirrorOnZ = Contains(line, 'Z');
    }
    if (IsOneOf(code, {"G00", "G01", "G02", "G03", "G05", "G06", "G10", "G11", "G12", "G13", "G15", "G16"}))
        SetIsoMotionCode(s, code);
    if (IsOneOf(code, {"G17", "G18", "G19", "G20"})) {
        s.ToolCallSeen = 1;
        if (!lookAhead) CallIsoTool(c, line);
    }
    s.DwellBlock = 0;
    if (code == "G04" && !lookAhead) {
        if (const std::optional<std::string> seconds = ReadWordText(c.Words, 'F', line)) {
            c.Cycle.DwellTimeinSecs = *seconds;
            EmitDwell(c);
            s.DwellBlock = 1;
        }
    }
    if (code == "G17") SetIsoPlane(s, true, false, false);
    if (code == "G18") SetIsoPlane(s, false, true, false);
    if (code == "G19") SetIsoPlane(s, false, false, true);
    ApplyIsoCompensationCode(s, code);
    if (code == "G07") {
        s.SingleAxisBlock = 1;
        s.BlockMotionCode = s.ModalMotionCode = s.BlockCycleCode = "G01";
        s.RapidMove = 0;
    }
    if (code == "G90") s.AbsoluteMode = 1;
    if (code == "G91") s.AbsoluteMode = 0;
}

void ApplyIsoMCode(InterpreterContext& c, std::string_view text) {
    c.Words.CommentSeen = false;
    const std::optional<std::string> word = ReadWordText(c.Words, 'M', text);
    if (!word || word->empty()) return;
    InterpreterState& s = c.State;
    s.GandMCodes.CurrentMcode = MCodeText(*word);
    const std::string code = s.GandMCodes.CurrentMcode;
    if (code == "M25") LiftIsoTool(c);
    ActOnHeidenhainMCode(c, code);
}

void DecodeIsoLine(InterpreterContext& c, const std::string& line, bool lookAhead) {
    InterpreterState& s = c.State;
    s.CompStartNoX = s.CompStartNoY = s.CompStartBlock = 0;
    const std::string words = StripComment(line, c.Host.Control());
    // A structure line ("N40 * - ROUGH Q1 POCKET") is a heading, whatever
    // words its text holds.
    if (IsStructureLine(words)) {
        s.IsoLineKind = kIsoOrdinaryLine;
        return;
    }
    // This control runs no Q parameters: "D00 Q1 P01 +40" or "X+Q1" would
    // otherwise run as if the word were not there; nor the newer cycles
    // (G200) or blocks of other controls' words (APPR LT ... LEN10), which
    // moved as if their words were not there. Refused as the block runs;
    // read ahead it is only looked at.
    if (!lookAhead) {
        if (const int message = IsoRefusalMessage(words)) {
            RefuseBlock(c, message, line);
            return;
        }
    }
    s.IsoLineKind = ClassifyIsoLine(c, line);
    if (s.IsoLineKind == kIsoDefinitionLine) {
        // A definition block moves nothing: the look-ahead passes it by. A
        // cycle call in it runs the cycle it has just defined.
        if (lookAhead) return;
        ApplyIsoDefinitionBlock(c, line);
        if (Contains(line, "M99") || Contains(line, "M89")) s.CycleCallPending = 1;
        if (Contains(line, "M89")) s.ModalCycleCall = 1;
        if (Contains(line, "M99")) s.ModalCycleCall = 0;
        return;
    }
    c.Words.CommentSeen = false;
    // The program's header and end lines ("%1 G71 *") and comments.
    if (Contains(line, '(') || Contains(line, '%')) return;

    // Every G word of the block, left to right; one in the last character
    // has no value and ends the walk.
    std::size_t mFrom = 0;
    for (std::size_t from = 0; from < line.size();) {
        const std::size_t at = line.find('G', from);
        if (at == std::string::npos || at + 1 >= line.size()) break;
        c.Words.CommentSeen = false;
        c.Words.WordValue('G', std::string_view(line).substr(from));
        if (c.Words.CommentSeen) break;
        ApplyIsoGWord(c, std::string_view(line).substr(at), line, lookAhead);
        mFrom = at + 1;
        from = at + 1;
    }
    // A looked-ahead block that is, or follows, a G40 block shows no end.
    if (s.CompCancelBlock && lookAhead) return;
    if (!lookAhead && s.IsoLineKind == kIsoLabelCallLine) IsoLabelCall(c, line);
    if (!lookAhead && s.IsoLineKind == kIsoLabelMarkLine) IsoLabelEnd(c, line);
    if (s.IsoLineKind == kIsoOrdinaryLine) {
        const bool straight = IsOneOf(s.ModalMotionCode, {"G00", "G01"});
        if (!lookAhead && RefuseMachinePositionOffStraight(c, line, straight)) return;
        DecodeIsoOrdinaryBlock(c, line, lookAhead);
        if (straight) PlaceOnMachinePositions(c, line, MachineDatumOf(words));
    }

    if (!lookAhead) {
        for (std::size_t at = line.find('M', mFrom); at != std::string::npos; at = line.find('M', at + 1))
            ApplyIsoMCode(c, std::string_view(line).substr(at));
    }
    // One mirrored axis runs every arc the other way round.
    if (c.Cycle.MirrorOnX != c.Cycle.MirrorOnY) {
        if (s.BlockMotionCode == "G02") s.BlockMotionCode = "G03";
        else if (s.BlockMotionCode == "G03") s.BlockMotionCode = "G02";
    }
}

}  // namespace trunovo::interpreter
