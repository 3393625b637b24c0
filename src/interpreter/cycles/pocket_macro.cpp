#include "interpreter/cycles/pocket_macro.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "interpreter/cycles/cycle_form_readers.h"
#include "interpreter/cycles/cycle_kinds.h"
#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/cycles/pocket_cycles.h"
#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/moves/coordinate_transform.h"
#include "interpreter/reader/block_move_type.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

namespace {

constexpr int kMsgMacroWithoutParameters = 126;
constexpr float kDefaultStepOver = 50;
// The parameter line follows its macro within this many lines.
constexpr int kParameterLineReach = 5;
constexpr shared::NumberStyle kInfeedText{2};

// The G code of a line as the macros compare it ("G172"); nothing without
// a G word.
std::optional<std::string> GCodeOf(InterpreterContext& c, std::string_view line) {
    const std::optional<float> g = ReadWord(c.Words, 'G', line);
    if (!g) return std::nullopt;
    return GCodeText(shared::RoundHalfEven(*g));
}

// P0 chooses roughing and finishing, P1 a finishing pass alone.
void TakeVariant(InterpreterContext& c, std::string_view block, bool keepWithoutP) {
    InterpreterState& s = c.State;
    const std::optional<float> p = ReadWord(c.Words, 'P', block);
    if (!p) {
        if (!keepWithoutP) s.PocketFirstVariant = 1;
        return;
    }
    const int variant = shared::RoundHalfEven(*p);
    if (variant == 0) s.PocketFirstVariant = 1;
    if (variant == 1) s.PocketFirstVariant = 0;
}

// Step-over, spindle speeds and feeds of the parameter line. A word left
// out keeps the spindle speed and the feed in force.
void TakeParameterLine(InterpreterContext& c, std::string_view line, bool macroCall) {
    InterpreterState& s = c.State;
    shared::WordReader& w = c.Words;
    if (const std::optional<float> stepOver = ReadWord(w, macroCall ? 'T' : 'P', line)) s.PocketStepOver = *stepOver;
    const auto speed = [&](char letter) {
        const std::optional<float> value = ReadWord(w, letter, line);
        return value ? shared::RoundHalfEven(*value) : s.SpindleSpeed;
    };
    const auto feed = [&](char letter) { return ReadWord(w, letter, line).value_or(s.FeedRate); };
    const int roughingSpeed = speed('S');
    const int finishingSpeed = speed('B');
    // A macro call's R is its clearance level and its J a side: it plunges
    // and finishes at its F.
    s.PocketPlungeFeed = feed(macroCall ? 'F' : 'R');
    s.PocketFeed = feed(macroCall ? 'F' : 'J');
    s.PocketMillFeed = feed('F');
    s.PocketSpindleSpeed = s.PocketFirstVariant ? roughingSpeed : finishingSpeed;
}

// A side length into the form, and the sense of the rings from its sign.
void TakeSideLength(InterpreterContext& c, std::optional<float> value, std::string& side, bool keepSign) {
    if (!value) return;
    side = c.Numbers.Aligned(keepSign ? *value : std::fabs(*value));
}

int SenseOf(std::optional<float> value) { return value.value_or(0) >= 0 ? 0 : 1; }

// The rectangle and the slot: lengths I and J.
void TakeRectangleWords(InterpreterContext& c, std::string_view block, bool slot) {
    shared::CycleDefinition& form = c.Cycle;
    const std::optional<float> i = ReadWord(c.Words, 'I', block);
    const std::optional<float> j = ReadWord(c.Words, 'J', block);
    // A slot keeps its signs: they give the direction it runs in.
    TakeSideLength(c, i, form.FirstSideLength, slot);
    TakeSideLength(c, j, form.SecondSideLength, slot);
    form.Direction = SenseOf(i);
}

// The circle: radius K (H for P9023) and the allowances I and J (C).
void TakeCircleWords(InterpreterContext& c, std::string_view block, bool macroCall) {
    InterpreterState& s = c.State;
    shared::CycleDefinition& form = c.Cycle;
    shared::WordReader& w = c.Words;
    const std::optional<float> radius = ReadWord(w, macroCall ? 'H' : 'K', block);
    TakeSideLength(c, radius, form.FirstSideLength, false);
    form.Direction = SenseOf(radius);
    form.SecondSideLength = form.FirstSideLength;
    if (macroCall) {
        s.PocketSideAllowance = s.PocketFloorAllowance = ReadWord(w, 'C', block).value_or(0);
    } else {
        s.PocketSideAllowance = ReadWord(w, 'I', block).value_or(0);
        s.PocketFloorAllowance = ReadWord(w, 'J', block).value_or(0);
    }
}

// The levels every macro takes from its own block. A word left out is an
// empty edit, read as 0: a macro's values are its own, never those of an
// earlier cycle.
void TakeLevelWords(InterpreterContext& c, std::string_view block) {
    shared::CycleDefinition& form = c.Cycle;
    shared::WordReader& w = c.Words;
    form.SetUpClearance = ReadWordText(w, 'R', block).value_or(std::string());
    form.TotalHoleDepth = ReadWordText(w, 'Z', block).value_or(std::string());
    const std::optional<float> infeed = ReadWord(w, 'Q', block);
    form.PeckingDepth = infeed ? kInfeedText.Aligned(std::fabs(*infeed)) : std::string();
}

// The point the pocket is cut about, in machine coordinates before the
// transforms: the rectangle's centre half its sides from the corner X, Y;
// the circle's centre or the slot's start at X, Y. A word left out keeps
// the tool's coordinate (the rectangle's centre then lies half a side on).
Point2 MacroPosition(InterpreterContext& c, std::string_view block, bool corner) {
    InterpreterState& s = c.State;
    const float halfX = corner ? std::fabs(FormValue(c.Cycle.FirstSideLength)) / 2 : 0.0f;
    const float halfY = corner ? std::fabs(FormValue(c.Cycle.SecondSideLength)) / 2 : 0.0f;
    Point2 at{s.BlockStartPoint.X, s.BlockStartPoint.Y};
    if (const std::optional<float> x = ReadWord(c.Words, 'X', block))
        at.X = ResolveX(s, IsAbsoluteWord('X', block, s.AbsoluteMode) != 0, *x + halfX);
    else if (corner)
        at.X = ResolveX(s, true, s.ProgrammedPosition.X + halfX);
    if (const std::optional<float> y = ReadWord(c.Words, 'Y', block))
        at.Y = ResolveYStore(s, IsAbsoluteWord('Y', block, s.AbsoluteMode) != 0, *y + halfY);
    else if (corner)
        at.Y = ResolveYStore(s, true, s.ProgrammedPosition.Y + halfY);
    return at;
}

// To the pocket at rapid, as a G00 move of the block.
void MoveToPocket(InterpreterContext& c, const Point2& at) {
    InterpreterState& s = c.State;
    s.BlockMotionCode = "G00";
    s.RapidMove = 1;
    s.AxisWordSeen.X = 1;
    s.ToolPosition.Z = s.BlockStartPoint.Z;
    TransformTarget(s, c.Cycle, at.X, at.Y, s.BlockStartPoint.Z);
    // The block was read without its comment; a comment met on the
    // parameter line must not stop the move.
    c.Words.CommentSeen = false;
    ApplyBlockMoveType(c);
    s.PreviousPosition = s.ToolPosition;
}

void SkipParameterLine(InterpreterContext& c) {
    InterpreterState& s = c.State;
    for (int ahead = 1; ahead <= kParameterLineReach && s.CurrentLine <= INT_MAX - ahead; ++ahead) {
        const std::string& line = c.ProgramLine(s.CurrentLine + ahead);
        if (line.find("G173") != std::string::npos || line.find("G175") != std::string::npos ||
            line.find("G171") != std::string::npos) {
            s.CurrentLine += ahead;
            return;
        }
    }
}

}  // namespace

void RunPocketMacro(InterpreterContext& c, const std::string& block, const std::string& nextLine) {
    InterpreterState& s = c.State;
    s.CycleCallPending = 0;
    std::optional<std::string> code = GCodeOf(c, block);
    if (!code) return;
    std::string_view parameters = nextLine;
    std::optional<std::string> parameterCode;
    const bool macroCall = *code == "G65";
    if (macroCall) {
        // The macro call is its own parameter line.
        const int number = shared::RoundHalfEven(ReadWord(c.Words, 'P', block).value_or(0));
        if (number == 901) {
            s.PocketMacroP901 = 1;
            code = "G172";
            parameterCode = "G173";
        } else if (number == 9023) {
            s.PocketMacroP9023 = 1;
            code = "G170";
            parameterCode = "G171";
        } else {
            return;  // no other macro is built in
        }
        parameters = block;
    } else {
        parameterCode = GCodeOf(c, nextLine);
        if (!parameterCode) {
            c.Control.ShowMessagePaused(c.Messages.Text(kMsgMacroWithoutParameters));
            return;
        }
    }

    const bool rectangle = *code == "G172", circle = *code == "G170", slot = *code == "G174";
    s.CycleCallPending = 1;
    SelectCycle(c, slot ? CycleKind::Slot : rectangle ? CycleKind::Pocket : CycleKind::CircularPocket);
    if (rectangle || slot) {
        if (macroCall) s.PocketFirstVariant = 1;
        else TakeVariant(c, block, false);
        TakeRectangleWords(c, block, slot);
    }
    if (rectangle && parameterCode == "G173") {
        shared::WordReader& w = c.Words;
        // P901 carries its lengths in I and J, so its allowance is K alone.
        // (Without a K it used to take the I word, the pocket's own length,
        // as the allowance, and so cut nothing.)
        const std::optional<float> k = ReadWord(w, 'K', parameters);
        const std::optional<float> i = s.PocketMacroP901 ? k : ReadWord(w, 'I', parameters);
        s.PocketSideAllowance = i.value_or(0);
        s.PocketFloorAllowance = k.value_or(0);
        TakeParameterLine(c, parameters, macroCall);
    }
    if (circle) {
        if (macroCall) s.PocketFirstVariant = 1;
        else TakeVariant(c, block, true);
        TakeCircleWords(c, block, macroCall);
        s.PocketStepOver = kDefaultStepOver;
        if (parameterCode == "G171") TakeParameterLine(c, parameters, macroCall);
    }
    TakeLevelWords(c, block);

    const std::uint8_t modalRapid = s.RapidMove;
    const Point2 at = MacroPosition(c, block, rectangle);
    MoveToPocket(c, at);
    if (rectangle) s.PocketFirstVariant ? RunRectPocketMacro(c) : RunRectPocketMacro2(c);
    if (slot) RunSlotMacro(c);
    if (circle) s.PocketFirstVariant ? RunCircularPocketMacro(c) : RunCircularPocketMacro2(c);
    // The next block starts where the pocket left the tool, in the motion
    // it programmed before the macro; the parameter line is passed once the
    // pocket's last pass is queued.
    AfterCycle(c, [at, modalRapid](InterpreterContext& after) {
        InterpreterState& state = after.State;
        state.BlockStartPoint = {at.X, at.Y, state.ToolPosition.Z};
        state.PreviousPosition = state.ToolPosition;
        state.RapidMove = modalRapid;
        SkipParameterLine(after);
    });
}

}  // namespace trunovo::interpreter
