#include "interpreter/lathe/fanuc_turn_decoder.h"

#include <optional>

#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/fanuc/fanuc_block_words.h"
#include "interpreter/lathe/fanuc_turn_g_words.h"
#include "interpreter/lathe/lathe_box_cycles.h"
#include "interpreter/lathe/lathe_corners.h"
#include "interpreter/lathe/lathe_moves.h"
#include "interpreter/lathe/lathe_thread_cycles.h"
#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/reader/ignored_codes.h"
#include "interpreter/reader/m_code_words.h"
#include "interpreter/reader/program_labels.h"
#include "interpreter/state/block_runner.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/machine/machine_settings.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

namespace {

// The smallest lead a G92 thread box cuts.
constexpr float kSmallestThreadLead = 0.01f;

bool IsG28Variant(TurnVariant variant) { return variant == TurnVariant::G28Reference; }

const char* ReferenceCodeOf(TurnVariant variant) { return IsG28Variant(variant) ? "G28" : "G92"; }

// Block delete: "/" blocks are skipped without a panel, and with one while
// the turning panel's block-delete lamp is lit.
bool SkippedByTurnBlockDelete(const InterpreterContext& c, const std::string& block) {
    if (!shared::Contains(block, '/')) return false;
    const HostSwitches& switches = c.Host.Switches();
    return !switches.ShowMdiPanel1 || switches.BlockDeleteLampLit;
}


// R or C with a straight motion code rounds the corner at the block's end.
bool HandedToCorner(InterpreterContext& c, const std::string& block, int line, TurnVariant variant) {
    const InterpreterState& s = c.State;
    if (IsG28Variant(variant) && !block.empty() && block.front() == ',') return false;
    if (s.ModalMotionCode != "G00" && s.ModalMotionCode != "G01") return false;
    if (!ReadWord(c.Words, 'R', block) && !ReadWord(c.Words, 'C', block)) return false;
    RoundLatheCorner(c, line);
    return true;
}

void ApplyDiameterOffsetWord(InterpreterContext& c, const std::string& block) {
    const std::optional<float> d = ReadWord(c.Words, 'D', block);
    if (!d) return;
    const int row = shared::RoundHalfEven(*d);
    c.Commands.AddToolDiamOffset(row);
    c.State.ToolRadius = c.Host.Tools().Number(row, 2);
}

// The values of the cycles a block starts: the G74 and G75 retracts, the
// box taper and the G92 thread lead.
void ApplyCycleValues(InterpreterContext& c, const std::string& block, TurnVariant variant) {
    InterpreterState& s = c.State;
    LatheCycleRecord& cycle = s.LatheCycleState;
    const std::optional<float> r = ReadWord(c.Words, 'R', block);
    if (s.BlockCycleCode == "G75") cycle.G75Retract = r.value_or(0.0f);
    if (s.BlockCycleCode == "G74") cycle.G74Retract = r.value_or(0.0f);
    const bool threadBoxBlock = IsG28Variant(variant) && s.BlockCycleCode == "G92";
    if ((s.ModalMotionCode == "G90" || s.ModalMotionCode == "G94" || threadBoxBlock) && r) cycle.BoxTaper = *r;
    if (threadBoxBlock) {
        if (const std::optional<float> f = ReadWord(c.Words, 'F', block))
            s.ThreadLead = *f < kSmallestThreadLead ? kSmallestThreadLead : *f;
    }
}

void ApplyMoveWords(InterpreterContext& c, const std::string& block, TurnVariant variant) {
    InterpreterState& s = c.State;
    const shared::ToolTable& tools = c.Host.Tools();
    if (s.ModalMotionCode == "G81") {
        if (const std::optional<float> w = ReadWord(c.Words, 'W', block))
            s.LatheCycleState.G81DepthZ = ResolveLatheW(s, *w);
        if (const std::optional<float> z = ReadWord(c.Words, 'Z', block))
            s.LatheCycleState.G81DepthZ = ResolveLatheZ(s, tools, *z);
        return;
    }
    if (IsBoxCycleCode(s.ModalMotionCode, IsG28Variant(variant))) {
        ResolveTurnAxisWords(c, block, s.LatheCycleState.BoxTargetX, s.LatheCycleState.BoxTargetZ, LatheLetters{});
        return;
    }
    ResolveTurnAxisWords(c, block, s.ToolPosition.X, s.ToolPosition.Z, LatheLetters{});
    if (const std::optional<float> r = ReadWord(c.Words, 'R', block)) {
        s.ArcRadius = *r;
        s.ArcByCentre = 0;
    }
    const std::optional<float> i = ReadWord(c.Words, 'I', block);
    const std::optional<float> k = ReadWord(c.Words, 'K', block);
    if (i) s.ArcCentre.X = *i;
    if (k) s.ArcCentre.Z = *k;
    if (i || k) {
        s.ArcByCentre = 1;
        s.MoveWordSeen = 1;
    }
    if (s.ModalMotionCode == ReferenceCodeOf(variant)) ReturnToReference(c, block, LatheLetters{});
}

}  // namespace

// The block after a rounded corner counts its increments from the corner.
void TakeCornerBase(InterpreterState& s, int line) {
    if (s.CornerBasePending && line == s.CornerBaseLine) SetLathePoint(s.ToolPosition, s.CornerBase);
    s.CornerBasePending = 0;
}

// G50: the work datum from X and Z (also written as the settings' axis
// shifts), the datum shift from U and W, and the highest spindle speed.
// The block moves nothing of its own; the motion goes on with the block's
// own motion code or, when it set none, with the one in force before it.
// (It used to be the block's code alone, which is empty unless the block
// gave one, so that after a G50 block nothing moved until the next G00 or
// G01.)
void ApplyWorkDatumBlock(InterpreterContext& c, const std::string& block, const std::string& modalBefore,
                         const LatheLetters& letters) {
    InterpreterState& s = c.State;
    const std::optional<std::string> xText = ReadWordText(c.Words, letters.G50X, block);
    const std::optional<float> x = xText ? ReadWord(c.Words, letters.G50X, block) : std::nullopt;
    const std::optional<std::string> zText = ReadWordText(c.Words, letters.G50Z, block);
    const std::optional<float> z = zText ? ReadWord(c.Words, letters.G50Z, block) : std::nullopt;
    if (xText || zText) {
        c.Host.EditSettings([&](shared::MachineSettings& settings) {
            if (xText) settings.EditXaxisShift = *xText;
            if (zText) settings.EditZaxisShift = *zText;
        });
    }
    if (x) s.WorkDatum.X = *x;
    if (z) s.WorkDatum.Z = *z;
    if (const std::optional<float> u = ReadWord(c.Words, letters.G50U, block)) s.DatumShift.X = *u / 2;
    if (const std::optional<float> w = ReadWord(c.Words, letters.G50W, block)) s.DatumShift.Z = *w;
    if (const std::optional<float> speed = ReadWord(c.Words, letters.G50Speed, block))
        c.Commands.AddMaxSpindleSpeed(shared::RoundHalfEven(*speed));
    const bool ownMotion = !s.BlockCycleCode.empty();
    s.ModalMotionCode = ownMotion ? s.BlockCycleCode : modalBefore;
    if (ownMotion) s.MoveWordSeen = 1;
}

// T: the tool, whose offsets count from now on unless the table's offsets
// are applied by the machine, and the offset row, whose X offset is the
// tool's radius.
void ApplyTurnToolWord(InterpreterContext& c, const std::string& block, bool changeOnEveryWord, char letter) {
    const std::optional<std::string> text = ReadWordText(c.Words, letter, block);
    if (!text) return;
    InterpreterState& s = c.State;
    const shared::MachineSettings& settings = c.Host.Settings();
    const ToolWordParts word = SplitToolWord(*text);
    const int tool = WholeNumberOf(word.Tool);
    const int offset = WholeNumberOf(word.Offset);
    s.ToolNumberText = word.Tool;
    s.ToolOffsetActive = tool != 0 && !settings.AutoToolOffsets ? 1 : 0;
    c.Commands.AddToolNumber(tool);
    c.Commands.AddToolDiamOffset(offset);
    s.ToolRadius = c.Host.Tools().Number(offset, 2);
    if (changeOnEveryWord || !settings.M06Active) c.Commands.AddToolChange(s.CurrentLine);
}

// X (a diameter; no position in a dwell block), then U, W and Z, into the
// point given: the tool's own (each word then counts from where the one
// before put it) or the box target (whose increments count from the tool).
void ResolveTurnAxisWords(InterpreterContext& c, const std::string& block, float& x, float& z,
                          const LatheLetters& letters) {
    InterpreterState& s = c.State;
    const shared::ToolTable& tools = c.Host.Tools();
    // A dwell's X and U are its seconds. (Its U used to be taken for a move
    // nonetheless.)
    if (!s.DwellBlock) {
        if (const std::optional<float> value = ReadWord(c.Words, letters.X, block)) x = ResolveLatheX(s, tools, *value);
        if (const std::optional<float> u = ReadWord(c.Words, letters.U, block)) x = ResolveLatheU(s, *u);
    }
    if (const std::optional<float> w = ReadWord(c.Words, letters.W, block)) z = ResolveLatheW(s, *w);
    if (const std::optional<float> value = ReadWord(c.Words, letters.Z, block)) z = ResolveLatheZ(s, tools, *value);
}

// G28 (G92 in the G92 variant): a rapid to the intermediate point the axis
// words gave, then, for each axis given as U or W, on to the reference
// position, which the runner's move queues. X and Z alone stop at the
// intermediate point.
void ReturnToReference(InterpreterContext& c, const std::string& block, const LatheLetters& letters) {
    InterpreterState& s = c.State;
    const HostSwitches& switches = c.Host.Switches();
    const shared::MachineSettings& settings = c.Host.Settings();
    const shared::Point3& ranges = c.Host.Values().TravelRanges;
    const shared::ToolTable& tools = c.Host.Tools();
    QueueLatheMove(c, true, LathePoint(s.ToolPosition));
    SetLathePoint(s.PreviousPosition, LathePoint(s.ToolPosition));
    const bool u = ReadWord(c.Words, letters.U, block).has_value();
    const bool w = ReadWord(c.Words, letters.W, block).has_value();
    if (u) {
        s.MoveWordSeen = 1;
        s.ToolPosition.X = switches.MachineLink ? settings.EditHomeOnX.Number()
                                                : ResolveLatheX(s, tools, ranges.X) - s.DatumShift.X;
    }
    if (w) {
        s.MoveWordSeen = 1;
        if (switches.MachineLink)
            s.ToolPosition.Z = settings.EditHomeOnZ.Number();
        else if (settings.AutoToolOffsets)
            s.ToolPosition.Z = ResolveLatheZ(s, tools, ranges.Z - switches.BilletZSize) - s.DatumShift.Z;
        else
            s.ToolPosition.Z = ranges.Z;
    }
    // The intermediate move has been made.
    if (!u && !w) s.AxisWordSeen = {};
    s.ModalMotionCode = "G00";
}

TurnVariant TurnVariantOf(const InterpreterContext& c) {
    return c.Host.Settings().ReturnToRefEdit == "G92" ? TurnVariant::G92Reference : TurnVariant::G28Reference;
}

void DecodeTurnBlockIn(TurnVariant variant, InterpreterContext& c, const std::string& text, int line) {
    InterpreterState& s = c.State;
    TakeCornerBase(s, line);
    if (SkippedByTurnBlockDelete(c, text)) return;
    c.Words.CommentSeen = false;
    // Its letters in upper case: every word and code is read alike in
    // either case.
    const std::string block = shared::UpperAscii(StripComment(text, c.Host.Control()));
    // Data setting is not simulated: said, and the block passed over.
    if (IsG28Variant(variant) && shared::Contains(block, "G10")) {
        NoteIgnoredCode(c, kMsgCoordinateCodeIgnored, "G10");
        return;
    }

    const std::string modalBefore = s.ModalMotionCode;
    s.FrameWordsBlock = 0;
    ApplyGWords(c, block, IsG28Variant(variant) ? ApplyTurnGCode : ApplyTurnGCodeG92);
    // The thread cycle takes its second block too, after its last pass.
    if (s.ModalMotionCode == "G76") {
        RunThreadCycleG76(c, line);
        AfterCycle(c, [](InterpreterContext& after) {
            PassLine(after.State.CurrentLine);
            after.State.ModalMotionCode = "G01";
        });
        return;
    }
    // The stock-removal cycles read their blocks' words themselves.
    if (shared::IsOneOf(s.ModalMotionCode, {"G70", "G71", "G72", "G73"})) {
        s.ModalMotionCode = s.BlockCycleCode;
        return;
    }
    // A contour read for roughing keeps the cycle's feed, speed and tool.
    const bool finishingWords = !s.StockRemoval.RoughingContour;
    if (finishingWords) ApplyFeedWord(c, block);
    if (HandedToCorner(c, block, line, variant)) return;
    if (s.ModalMotionCode == "G50") {
        ApplyWorkDatumBlock(c, block, modalBefore, LatheLetters{});
        return;
    }
    if (finishingWords) {
        ApplySpindleWord(c, block);
        ApplyTurnToolWord(c, block, !IsG28Variant(variant), 'T');
    }
    ApplyMWords(c, block);
    // A code the lathe does not set coordinates with: its axis words are
    // no move. (G52 X10. Z5. used to be read as the motion in force.)
    if (s.StopAllQueued || s.FrameWordsBlock) return;
    ApplyDiameterOffsetWord(c, block);
    ApplyCycleValues(c, block, variant);
    ApplyMoveWords(c, block, variant);
}

void DecodeTurnBlock(InterpreterContext& c, const std::string& block, int line) {
    DecodeTurnBlockIn(TurnVariant::G28Reference, c, block, line);
}

void DecodeTurnBlockG92(InterpreterContext& c, const std::string& block, int line) {
    DecodeTurnBlockIn(TurnVariant::G92Reference, c, block, line);
}

}  // namespace trunovo::interpreter
