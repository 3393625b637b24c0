#include "interpreter/heidenhain/heidenhain_block_executor.h"

#include <optional>

#include "interpreter/moves/arc_centre_from_radius.h"
#include "interpreter/reader/block_move_type.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/moves/compensate_corner.h"
#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/heidenhain/heidenhain_helix_turns.h"
#include "interpreter/heidenhain/heidenhain_machine_positions.h"
#include "interpreter/heidenhain/heidenhain_move_words.h"
#include "interpreter/heidenhain/heidenhain_polar_moves.h"
#include "interpreter/heidenhain/heidenhain_program_blocks.h"
#include "interpreter/heidenhain/heidenhain_pole_check.h"
#include "interpreter/heidenhain/heidenhain_refusals.h"
#include "interpreter/heidenhain/heidenhain_tangent_check.h"
#include "interpreter/state/interpreter_context.h"
#include "interpreter/moves/move_tangent_angle.h"
#include "interpreter/reader/program_labels.h"
#include "shared/text/heidenhain_line_class.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

namespace {

using shared::Contains;

// The feeds that are the rapid traverse: a conversational program has no
// rapid word of its own. In metric work F999, the panel's highest feed,
// and any feed at or above the machine's rapid rate; in inch work any feed
// above 40.
constexpr float kMetricRapidFeed = 999;
constexpr float kInchRapidFeedAbove = 40;

// R+ carries a single-axis move on by the cutter's radius, R- stops it
// short by as much; the sense of the move is judged once, from the end
// point as programmed.
void ApplyParaxialCompensation(InterpreterContext& c, float& end, float start) {
    const InterpreterState& s = c.State;
    if (!s.ParaxialPlus && !s.ParaxialMinus) return;
    const float r = c.Host.Values().CutterRadius;
    const bool forward = end >= start;
    if (s.ParaxialMinus) end = forward ? end - r : end + r;
    else end = forward ? end + r : end - r;
}

void LightCompensationLamps(InterpreterContext& c, bool left, bool right) {
    c.Panel.LedRLeft = left;
    c.Panel.LedRright = right;
}

// "F MAX", as the programs in the controls' memories write it, is the
// rapid traverse for its own block; the feed stays for the blocks after it.
bool HasMaximumFeed(const InterpreterContext& c, const std::string& line) {
    return Contains(shared::RemoveBlanks(StripComment(line, c.Host.Control())), "FMAX");
}

void ChooseRapidOrFeed(InterpreterContext& c, const std::string& line) {
    InterpreterState& s = c.State;
    const bool metric = c.Host.Settings().UnitsOfMeasure1 == 1;
    // Feeds between F999 and the rapid rate, as CAM programs write them
    // (F1500), are feeds. (Every metric feed from 999 on was the rapid
    // traverse, so a raster at F1500 was cut, and timed, at the rapid rate.)
    const bool metricRapid = s.FeedRate == kMetricRapidFeed || (s.RapidRate > 0 && s.FeedRate >= s.RapidRate);
    const bool rapid = (metric ? metricRapid : s.FeedRate > kInchRapidFeedAbove) || HasMaximumFeed(c, line);
    s.RapidMove = rapid ? 1 : 0;
    s.ModalMotionCode = rapid ? "G00" : "G01";
}

// L with axis words, and the single-axis lines the panel's axis keys write.
void ExecuteStraightMove(InterpreterContext& c, const std::string& line, int lineClass, bool lookAhead) {
    InterpreterState& s = c.State;
    ResolveHeidenhainAxisWord(c, line, 'X');
    ResolveHeidenhainAxisWord(c, line, 'Y');
    ResolveHeidenhainAxisWord(c, line, 'Z');
    PlaceOnMachinePositions(c, line, MachineDatumOf(StripComment(line, c.Host.Control())));
    if (lineClass == shared::kLineSingleAxisX) s.SingleAxisXBlock = 1;
    if (lineClass == shared::kLineSingleAxisY) s.SingleAxisYBlock = 1;

    if (Contains(line, "R0")) {
        s.CutterCompActive = 0;
        LightCompensationLamps(c, false, false);
        // R0 on a single-axis line asks for no paraxial compensation. (The
        // last R+ or R- used to stay in force through it.)
        s.ParaxialPlus = s.ParaxialMinus = 0;
    }
    if (Contains(line, "R-")) {
        s.ParaxialPlus = 0;
        s.ParaxialMinus = 1;
    }
    if (Contains(line, "R+")) {
        s.ParaxialPlus = 1;
        s.ParaxialMinus = 0;
    }
    if (lineClass == shared::kLineSingleAxisX || lineClass == shared::kLineSingleAxisY) s.SingleAxisBlock = 1;
    if (lineClass == shared::kLineSingleAxisX && s.AxisWordSeen.X)
        ApplyParaxialCompensation(c, s.ToolPosition.X, s.BlockStartPoint.X);
    if (lineClass == shared::kLineSingleAxisY && s.AxisWordSeen.Y)
        ApplyParaxialCompensation(c, s.ToolPosition.Y, s.BlockStartPoint.Y);

    if (Contains(line, "RL")) {
        s.CutterCompActive = s.CutterCompLeft = 1;
        s.CutterCompRight = 0;
        LightCompensationLamps(c, true, false);
    }
    if (Contains(line, "RR")) {
        s.CutterCompActive = s.CutterCompRight = 1;
        s.CutterCompLeft = 0;
        LightCompensationLamps(c, false, true);
    }
    ApplyHeidenhainFeedWord(c, line, lookAhead);
    ShowHeidenhainMWord(c, line);
    ChooseRapidOrFeed(c, line);
    c.Panel.DialogueKind = shared::kLineStraight;
    s.BlockMotionCode = s.ModalMotionCode;
}

// CC: the pole. An absent word puts the pole at the last programmed
// coordinate of its axis; "IX" makes the X word add to it.
void SetPole(InterpreterContext& c, const std::string& line, bool lookAhead) {
    InterpreterState& s = c.State;
    if (!lookAhead) s.PoleSetInRun = 1;
    const auto coordinate = [&](char letter, const char* incremental, float programmed) {
        const std::optional<float> value = ReadWord(c.Words, letter, line);
        if (!value) return programmed;
        return Contains(line, incremental) ? programmed + *value : *value;
    };
    const float x = coordinate('X', "IX", s.ProgrammedPosition.X);
    const float y = coordinate('Y', "IY", s.ProgrammedPosition.Y);
    const float z = coordinate('Z', "IZ", s.ProgrammedPosition.Z);
    s.PolePoint.X = ResolveXStore(s, true, x);
    s.PolePoint.Y = ResolveY(s, true, y);
    s.PolePoint.Z = ResolveZAlt(s, c.Host.Tools(), true, z);
}

void ResolvePlaneEnd(InterpreterContext& c, const std::string& line) {
    ResolveHeidenhainAxisWord(c, line, 'X');
    ResolveHeidenhainAxisWord(c, line, 'Y');
}

// C: an arc about the pole; with a Z word, a helix.
void ExecuteCircle(InterpreterContext& c, const std::string& line, bool lookAhead) {
    InterpreterState& s = c.State;
    ResolvePlaneEnd(c, line);
    ResolveHelixDepth(c, line);
    ApplyDirectionWord(c, line);
    s.BlockMotionCode = s.ModalMotionCode;
    ApplyCompensationWords(c, line);
    ApplyHeidenhainFeedWord(c, line, lookAhead);
    ShowHeidenhainMWord(c, line);
    s.ArcCentre = s.PolePoint;
}

// CR: an arc by its radius, the R that stands alone (not that of CR, DR,
// RL or RR); a negative radius takes the longer way round.
void ExecuteCircleByRadius(InterpreterContext& c, const std::string& line, bool lookAhead) {
    InterpreterState& s = c.State;
    ResolvePlaneEnd(c, line);
    ApplyDirectionWord(c, line);
    ApplyCompensationWords(c, line);
    ApplyHeidenhainFeedWord(c, line, lookAhead);
    ShowHeidenhainMWord(c, line);
    // The centre lies on the side the block's own direction gives. (It used
    // to be placed by the motion code of the block before.)
    s.BlockMotionCode = s.ModalMotionCode;
    if (const int at = shared::FindAddressLetter('R', line); at > 0)
        SetArcCentreFromRadius(c, std::string_view(line).substr(static_cast<std::size_t>(at - 1)));
}

// CT: an arc that leaves the start point along the direction in which the
// last move ended.
void ExecuteTangentArc(InterpreterContext& c, const std::string& line, bool lookAhead) {
    InterpreterState& s = c.State;
    SetMoveTangentAngle(s);
    ResolvePlaneEnd(c, line);
    ApplyDirectionWord(c, line);
    ApplyCompensationWords(c, line);
    ApplyHeidenhainFeedWord(c, line, lookAhead);
    if (!lookAhead && RefuseTangentArcAlongTangent(c, line)) return;
    ComputeTangentArc(s, s.BlockStartPoint.X, s.BlockStartPoint.Y, s.ToolPosition.X, s.ToolPosition.Y);
}

// The blocks whose path is set by a pole or a centre, not by their end
// point alone.
bool MovesAboutAPoint(int lineClass) {
    switch (lineClass) {
        case shared::kLinePole:
        case shared::kLineCircle:
        case shared::kLineCircleRadius:
        case shared::kLineTangentArc:
        case shared::kLinePolarLine:
        case shared::kLinePolarCircle:
        case shared::kLinePolarTangent: return true;
        default: return false;
    }
}

bool IsProgramBlock(int lineClass) {
    switch (lineClass) {
        case shared::kLineToolDef:
        case shared::kLineToolCall:
        case shared::kLineCyclDef:
        case shared::kLineLabel:
        case shared::kLineCallLabel:
        case shared::kLineEndPgm:
        case shared::kLineBlkForm:
        case shared::kLineCallPgm: return true;
        default: return false;
    }
}

}  // namespace

bool NamesAProgram(int lineClass) {
    return lineClass == shared::kLineBeginPgm || lineClass == shared::kLineEndPgm ||
           lineClass == shared::kLineCallPgm;
}

int ClassifyHeidenhainBlock(const InterpreterContext& c, const std::string& line) {
    const std::string words = StripComment(line, c.Host.Control());
    if (IsStructureLine(words)) return shared::kLineUnknown;
    const int lineClass = shared::ClassifyConversationalLine(line, c.Panel.LedEdit);
    // "M5 M9", "L M03": a straight block without an end point. (Refused as a
    // block of no known kind, such a line stopped programs that ran before.)
    if (lineClass == shared::kLineUnknown && IsMWordLine(words)) return shared::kLineStraight;
    return lineClass;
}

// Q parameters and blocks of no known kind used to run as nothing: "L X+Q1"
// moved as if the word were not there, APPR and DEP were dropped without a
// word. A program's name ("BEGIN PGM Q1 MM", "CALL PGM Q1") is no word of a
// block.
int HeidenhainRefusalOf(InterpreterContext& c, const std::string& line) {
    const std::string words = StripComment(line, c.Host.Control());
    if (IsStructureLine(words)) return 0;
    const int lineClass = ClassifyHeidenhainBlock(c, line);
    if (!NamesAProgram(lineClass) && HoldsQParameter(words)) return kMsgQParameterRefused;
    if (lineClass == shared::kLineUnknown && IsUnknownConversationalBlock(words)) return kMsgUnknownBlockRefused;
    if (UsesPole(lineClass) && !c.State.PoleSetInRun) return kMsgNoPoleInRun;
    if (MovesAboutAPoint(lineClass) && MachineDatumOf(words) != MachineDatum::None)
        return kMsgMachinePositionNotStraight;
    if (ExceedsHelixTurns(ConversationalPolarSweep(c, line, lineClass))) return kMsgTooManyHelixTurns;
    return 0;
}

void ExecuteHeidenhainBlock(InterpreterContext& c, const std::string& line, bool lookAhead) {
    InterpreterState& s = c.State;
    s.CompStartNoX = s.CompStartNoY = s.CompStartBlock = 0;
    const std::string words = StripComment(line, c.Host.Control());
    // A structure line is a heading, whatever words its text holds.
    if (IsStructureLine(words)) {
        c.Panel.DialogueKind = shared::kLineUnknown;
        return;
    }
    const int lineClass = ClassifyHeidenhainBlock(c, line);
    c.Panel.DialogueKind = lineClass;
    // Refused as its own line runs; read ahead it is only looked at (the
    // runner asks HeidenhainRefusalOf before it reads a block ahead).
    if (!lookAhead) {
        if (const int message = HeidenhainRefusalOf(c, line)) {
            RefuseBlock(c, message, line);
            return;
        }
    }

    if (IsProgramBlock(lineClass)) {
        if (lookAhead || !ExecuteHeidenhainProgramBlock(c, lineClass, line)) return;
    } else {
        switch (lineClass) {
            case shared::kLineCyclCall:
                // A call of its own ends a modal M89 call.
                s.CycleCallPending = 1;
                s.ModalCycleCall = 0;
                break;
            case shared::kLineStraight:
            case shared::kLineSingleAxisX:
            case shared::kLineSingleAxisY:
            case shared::kLineSingleAxisZ: ExecuteStraightMove(c, line, lineClass, lookAhead); break;
            case shared::kLinePole: SetPole(c, line, lookAhead); break;
            case shared::kLineCircle: ExecuteCircle(c, line, lookAhead); break;
            case shared::kLineCircleRadius: ExecuteCircleByRadius(c, line, lookAhead); break;
            case shared::kLineTangentArc: ExecuteTangentArc(c, line, lookAhead); break;
            case shared::kLinePolarLine: ExecutePolarLine(c, line, lookAhead); break;
            case shared::kLinePolarCircle: ExecutePolarCircle(c, line, lookAhead); break;
            case shared::kLinePolarTangent: ExecutePolarTangentArc(c, line, lookAhead); break;
            // RND, the chamfer's L, STOP (the runner builds the corners and
            // acts on the M words), BEGIN PGM and lines of no known kind.
            default: break;
        }
    }
    ReverseArcForOneMirror(s, c.Cycle);
}

}  // namespace trunovo::interpreter
