/*
 * Expands one template line into program text for one entity, replacing keywords in square
 * brackets by values. ScanLine splits the line into prefixes and keywords and passes each pair to
 * a handler, which decides whether the prefix is written; HandleKeyword tries the keyword groups
 * in a fixed order until one knows the word. Output gathers in the LineScan. The number style,
 * block number, last feeds, pending G90 and captured command live in the model's Writer, so what a
 * line gives depends on the lines expanded before it. Punch strikes are handed to strikes_.
 */
#include "design/post/mill_post_expander.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "design/post/cnc_number_format.h"
#include "design/post/post_messages.h"
#include "design/post/post_text.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"
#include "shared/text/word_reader.h"

namespace trunovo::design {

namespace {

constexpr double kRadiansToDegrees = 180.0 / 3.14159265358979323846;
// Sixty degrees in radians: tool 1 stands at angle 0, tool 2 at 60 degrees, and tool 7 would be
// back at the place of tool 1.
constexpr double kStationStepRadians = 60.0 / kRadiansToDegrees;
constexpr std::string_view kZeroPadMarker = "ADDZEROES";
constexpr std::size_t kSubroutineDigits = 4;
constexpr int kMaxDecimalPlaces = 9;
// ChainNumber of an item after Make Toolpath: first and last of the path.
constexpr int kFirstItem = 7;
constexpr int kLastItem = 2;

// Which letter a value keyword writes before its value.
enum class Letter { None, Axis1, Axis2, Axis3, Centre1, Centre2 };

// What a value keyword reads its value from.
struct ValueSource {
    // Entity and writer are held by reference, so a source is built for a single lookup and not
    // kept.
    const TGeom& E;
    const PostWriterState& W;
    // Left at its default, like the ends, for the depth-step and pass tables, whose rows do not
    // read it.
    shared::Point2 Datum;
    // The entity's ends as it is being written: swapped when the profile
    // runs backwards.
    shared::Point2 Start, End;
};

// One row of a keyword table: the name, the letter written between prefix and value, and the
// function that reads the value. The lambdas capture nothing, so they convert to plain function
// pointers and the tables can be constexpr. A name ending in "?" is a row of its own that writes
// the third axis letter.
struct ValueKeyword {
    std::string_view Name;
    Letter Before;
    double (*Value)(const ValueSource&);
};

double Degrees(float radians) { return radians * kRadiansToDegrees; }

// The keywords of the numbering group, ahead of the pending " G90".
constexpr std::array kDepthStepValues{
    ValueKeyword{"DEPTHOFCUT?", Letter::Axis3, [](const ValueSource& v) -> double { return v.W.IncrementalDepth; }},
    ValueKeyword{"DEPTHOFCUT", Letter::None, [](const ValueSource& v) -> double { return v.W.IncrementalDepth; }},
};

// Searched after the pending " G90" has been written. DIAMETER/2 is half the X distance between
// the entity's ends: ends at X 10 and X 30 give 10.
constexpr std::array kPassValues{
    ValueKeyword{"SUBDEPTH", Letter::None, [](const ValueSource& v) -> double { return v.W.SubDepth; }},
    ValueKeyword{"SUBDEPTH?", Letter::Axis3, [](const ValueSource& v) -> double { return v.W.SubDepth; }},
    ValueKeyword{"DIAMETER/2", Letter::None,
                 [](const ValueSource& v) -> double { return std::fabs(v.E.EndX - v.E.StartX) / 2; }},
};

// Values read straight from the entity, with no datum taken off. Angles are stored in radians and
// written in degrees. HYP is the straight distance between the ends: 30 apart in X and 40 in Y
// gives 50.
constexpr std::array kCuttingValues{
    ValueKeyword{"CUTDEPTH", Letter::None, [](const ValueSource& v) -> double { return v.E.CutDepth; }},
    ValueKeyword{"CUTDEPTH?", Letter::Axis3, [](const ValueSource& v) -> double { return v.E.CutDepth; }},
    ValueKeyword{"RETRACT", Letter::None, [](const ValueSource& v) -> double { return v.E.Retract; }},
    ValueKeyword{"RETRACT?", Letter::Axis3, [](const ValueSource& v) -> double { return v.E.Retract; }},
    ValueKeyword{"-RETRACT", Letter::None, [](const ValueSource& v) -> double { return -v.E.Retract; }},
    ValueKeyword{"-RETRACT?", Letter::Axis3, [](const ValueSource& v) -> double { return -v.E.Retract; }},
    ValueKeyword{"ENDDEPTH", Letter::None, [](const ValueSource& v) -> double { return v.E.EndDepth; }},
    ValueKeyword{"ENDDEPTH?", Letter::Axis3, [](const ValueSource& v) -> double { return v.E.EndDepth; }},
    ValueKeyword{"STARTDEPTH", Letter::None, [](const ValueSource& v) -> double { return v.E.StartDepth; }},
    ValueKeyword{"STARTDEPTH?", Letter::Axis3, [](const ValueSource& v) -> double { return v.E.StartDepth; }},
    ValueKeyword{"XFINISHCUT", Letter::None, [](const ValueSource& v) -> double { return v.E.XFinishCut; }},
    ValueKeyword{"YFINISHCUT", Letter::None, [](const ValueSource& v) -> double { return v.E.YFinishCut; }},
    ValueKeyword{"ZFINISHCUT", Letter::None, [](const ValueSource& v) -> double { return v.E.ZFinishCut; }},
    ValueKeyword{"INITIALDEPTH", Letter::None, [](const ValueSource& v) -> double { return v.E.InitialDepth; }},
    ValueKeyword{"INITIALDEPTH?", Letter::Axis3, [](const ValueSource& v) -> double { return v.E.InitialDepth; }},
    ValueKeyword{"RADIUS", Letter::None, [](const ValueSource& v) -> double { return v.E.Radius; }},
    ValueKeyword{"STARTANGLE", Letter::None, [](const ValueSource& v) { return Degrees(v.E.StartAngle); }},
    ValueKeyword{"ENDANGLE", Letter::None, [](const ValueSource& v) { return Degrees(v.E.EndAngle); }},
    ValueKeyword{"STEPOVERVALUE", Letter::None, [](const ValueSource& v) -> double { return v.E.StepOver; }},
    ValueKeyword{"HYP", Letter::None,
                 [](const ValueSource& v) -> double { return std::hypot(v.E.EndX - v.E.StartX, v.E.EndY - v.E.StartY); }},
};

// Positions are measured from the datum, except the INCCENTRE pair, which is measured from the
// start of the move. With the centre at X 50, the datum at X 10 and the start at X 40, AXIS1CENTRE
// gives 40 and AXIS1INCCENTRE gives 10. The source must have its start and end filled in, as
// Coordinates does.
constexpr std::array kCoordinateValues{
    ValueKeyword{"AXIS1END", Letter::Axis1, [](const ValueSource& v) -> double { return v.End.X - v.Datum.X; }},
    ValueKeyword{"AXIS2END", Letter::Axis2, [](const ValueSource& v) -> double { return v.End.Y - v.Datum.Y; }},
    ValueKeyword{"AXIS1ENDNOPREFIX", Letter::None, [](const ValueSource& v) -> double { return v.End.X - v.Datum.X; }},
    ValueKeyword{"AXIS2ENDNOPREFIX", Letter::None, [](const ValueSource& v) -> double { return v.End.Y - v.Datum.Y; }},
    ValueKeyword{"AXIS1START", Letter::Axis1, [](const ValueSource& v) -> double { return v.Start.X - v.Datum.X; }},
    ValueKeyword{"AXIS2START", Letter::Axis2, [](const ValueSource& v) -> double { return v.Start.Y - v.Datum.Y; }},
    ValueKeyword{"AXIS1INCCENTRE", Letter::Centre1,
                 [](const ValueSource& v) -> double { return v.E.CentreX - v.Start.X; }},
    ValueKeyword{"AXIS2INCCENTRE", Letter::Centre2,
                 [](const ValueSource& v) -> double { return v.E.CentreY - v.Start.Y; }},
    ValueKeyword{"AXIS1CENTRE", Letter::Centre1, [](const ValueSource& v) -> double { return v.E.CentreX - v.Datum.X; }},
    ValueKeyword{"AXIS2CENTRE", Letter::Centre2, [](const ValueSource& v) -> double { return v.E.CentreY - v.Datum.Y; }},
    ValueKeyword{"CENTREX", Letter::None, [](const ValueSource& v) -> double { return v.E.CentreX - v.Datum.X; }},
    ValueKeyword{"CENTREY", Letter::None, [](const ValueSource& v) -> double { return v.E.CentreY - v.Datum.Y; }},
};

// Settings switched on and off by a pair of keywords.
struct SwitchKeyword {
    std::string_view On, Off;
    // A pointer to member lets one loop in Settings set whichever flag the matched pair stands
    // for.
    bool PostWriterState::*Field;
};

constexpr std::array kSwitchKeywords{
    SwitchKeyword{"ADDNBLOCK", "DONOTADDNBLOCK", &PostWriterState::BlockNumbering},
    SwitchKeyword{"TRAILINGZEROES", "NOTRAILINGZEROES", &PostWriterState::TrailingZeroes},
    SwitchKeyword{"ADDSIGNS", "DONOTADDSIGNS", &PostWriterState::AddSigns},
    SwitchKeyword{"USEG90", "DONOTUSEG90", &PostWriterState::UseG90},
    SwitchKeyword{"DEFINETOOLS", "DONOTDEFINETOOLS", &PostWriterState::DefineTools},
    SwitchKeyword{"DEFINEBILLET", "DONOTDEFINEBILLET", &PostWriterState::DefineBillet},
    SwitchKeyword{"SHOWFEEDPREFIX", "NOFEEDPREFIX", &PostWriterState::ShowFeedPrefix},
};

// Settings stores the index of the matched word as NumberKind, so this order must agree with the
// number_kind constants; CHAR2, for instance, is stored as 3.
constexpr std::array<std::string_view, 5> kNumberKinds{"REAL", "INTEGER", "MICRONS", "CHAR2", "CHAR3"};

// Dialect words of the formats: the writer keeps no dialect of its own.
constexpr std::array<std::string_view, 8> kAcceptedWords{
    "HEIDENHAIN355", "HEIDENHAINISO", "FANUC0M", "FANUC21IM", "CNCGRAVIK", "NUMBERLENGTH", "ADDSUBBEFOREEND",
    "ADDSUBAFTEREND"};

// The punch patterns a captured command may hold, in the order they run.
constexpr std::array<std::string_view, 4> kPatternCodes{"G65", "G66", "G63", "G64"};

// Adds in 64 bits and clamps to the 32-bit range, since a template may set any start number and
// increment: 2147483640 plus 10 gives 2147483647 instead of overflowing.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

}  // namespace

MillPostExpander::MillPostExpander(const PostExpanderContext& context) : c_(context), strikes_(context) {}

// Allows one bad value to be reported again; without this call, a report made for an earlier
// template would keep later ones silent.
void MillPostExpander::StartTemplate() { badValueReported_ = false; }

std::string MillPostExpander::FormatCncNumber(std::string_view t) const {
    return design::FormatCncNumber(t, c_.Model.Writer);
}

// The value goes through the same styling as tool and spindle texts, so the number kind, signs and
// trailing zeros in force apply to it too.
std::string MillPostExpander::Num(double v) const { return FormatCncNumber(c_.Numbers.Aligned(v)); }

// Shows the first bad value since StartTemplate and drops the later ones, so a line expanded for
// many items does not raise a message for each. The callers go on without the value whether or not
// a message appears.
void MillPostExpander::ReportBadValue(const std::string& k, const std::string& value) {
    if (badValueReported_) return;
    badValueReported_ = true;
    c_.Messenger.ShowMessagePaused(c_.Messages.Text(kMsgTemplateValueNotWhole) + " [" + k + "] " + value);
}

// Scans with the full keyword set and lets the finished text be captured as a command instead of
// returned.
std::string MillPostExpander::ExpandMillPostLine(std::string_view line, int e, int i) {
    return ScanLine(line, e, i, true, [this](const std::string& k, LineScan& s) { HandleKeyword(k, s); });
}

// Walks the line once, collecting characters into the prefix outside brackets and into the keyword
// inside them. With block number 10, numbering on and no G90 pending, "N[NBLOCK] G01" gives "N10
// G01": "N" is the prefix of the keyword and " G01" is the tail added at the end. A line that
// starts with "?" gives nothing.
std::string MillPostExpander::ScanLine(std::string_view line, int e, int i, bool captureCommands,
                                       const KeywordHandler& handle) {
    if (!line.empty() && line.front() == '?') return {};
    LineScan s;
    s.Line = line;
    s.E = e;
    s.I = i;
    std::string k;
    bool inKeyword = false;
    for (std::size_t at = 0; at < line.size() && !s.Stopped && !s.Cut; ++at) {
        const char ch = line[at];
        // A second "[" before the closing bracket is taken as part of the keyword's name.
        if (ch == '[' && !inKeyword) {
            inKeyword = true;
        } else if (ch == ']') {
            // Outside a keyword this closes an empty one: its prefix is lost.
            handle(k, s);
            s.P.clear();
            k.clear();
            inKeyword = false;
        } else {
            (inKeyword ? k : s.P) += ch;
        }
    }
    // A stopped line gives nothing, even if text was already gathered. Changes made to the writer
    // on the way, such as an advanced block number, remain.
    if (s.Stopped) return {};
    // A keyword never closed is never handled: the text before it stands.
    if (s.Cut) s.P.clear();
    PostWriterState& w = c_.Model.Writer;
    // Tested at the end of the line, so GCODECOMMAND already takes effect on the line that holds
    // it. A captured text replaces the one before it; it is what the keywords wrote, without the
    // tail after the last keyword. An output that is empty or a single blank is returned as usual.
    if (captureCommands && w.CommandCapture && !s.O.empty() && s.O != " ") {
        w.CapturedCommand = s.O;
        return {};
    }
    return s.O + s.P;
}

// The group order fixes where " G90" lands: after a block number, ahead of the motion word. With
// G90 pending and wanted, "N[NBLOCK] G01[G]" on the first item gives "N10 G90 G01".
void MillPostExpander::HandleKeyword(const std::string& k, LineScan& s) {
    PostWriterState& w = c_.Model.Writer;
    bool handled = LineSelection(k, s) || Settings(k, s) || NumberingAndDepthSteps(k, s);
    // Leaving before WritePendingG90 keeps the G90 pending for a later line; otherwise it would be
    // marked as written in text that is thrown away.
    if (s.Stopped) return;
    WritePendingG90(s);
    if (!handled) handled = PassesAndSubroutines(k, s);
    if (s.Stopped) return;
    // A rapid move ends the feed in force: the next feed is written again.
    if (shared::Contains(s.O, "G00")) {
        // Any feed other than 0 now differs from the stored one, so the next FEEDZ writes its
        // value. The test repeats at later keywords of this line, as the output still holds the
        // G00.
        w.LastFeedZ = 0;
        c_.Neighbours.ClearLastEmittedFeed();
    }
    if (!handled) handled = NamesToolsAndFeeds(k, s) || ShapesAndBillet(k, s) || Coordinates(k, s);
    // An unknown keyword writes nothing, and its prefix goes with it.
}

// Needs both flags. While UseG90 is off the pending flag stays set, so a later USEG90 keyword
// brings the G90 out at once.
void MillPostExpander::WritePendingG90(LineScan& s) {
    PostWriterState& w = c_.Model.Writer;
    if (w.G90Pending && w.UseG90) {
        s.O += " G90";
        w.G90Pending = false;
    }
}

namespace {

// The letters belong to the entity, so two entities can write different ones. None gives an empty
// text, which lets rows without a letter share the same output expression.
std::string LetterText(const TGeom& g, Letter letter) {
    switch (letter) {
    case Letter::Axis1: return g.AxisLetters[0];
    case Letter::Axis2: return g.AxisLetters[1];
    case Letter::Axis3: return g.AxisLetters[2];
    case Letter::Centre1: return g.CentreLetters[0];
    case Letter::Centre2: return g.CentreLetters[1];
    case Letter::None: break;
    }
    return {};
}

// Compares whole names, so "DEPTHOFCUT" and "DEPTHOFCUT?" cannot be mistaken for each other
// whatever their order. The pointer returned leads into the table, or is null for an unknown name.
template <std::size_t N>
const ValueKeyword* FindValueKeyword(const std::array<ValueKeyword, N>& table, const std::string& k) {
    for (const ValueKeyword& v : table)
        if (v.Name == k) return &v;
    return nullptr;
}

}  // namespace

// First group asked, because LP can drop the line before a block number or G90 further along is
// used up.
bool MillPostExpander::LineSelection(const std::string& k, LineScan& s) {
    PostWriterState& w = c_.Model.Writer;
    const TGeom& g = c_.Model.Geom(s.E);
    if (k == "LP") {
        // Only the last item of the tool path writes it.
        if (s.I < c_.Model.ToolpathList.Count() - 1) s.Stopped = true;
    } else if (k == "CLW" || k == "CCLW") {
        const bool clockwise = g.GeomType == geom_type::ClockwiseLeadArc || g.GeomType == geom_type::ClockwiseLeadArc2;
        const bool anticlockwise =
            g.GeomType == geom_type::AnticlockwiseLeadArc || g.GeomType == geom_type::AnticlockwiseLeadArc2;
        if (k == "CLW" ? clockwise : anticlockwise) {
            s.O += s.P;
            // Makes the next G keyword write its motion word even if the type name is the same as
            // that of the previous entity.
            w.ForceGCode = true;
        }
    } else if (k == "HELIXTURNS") {
        // Without a cut depth there is no turn to count.
        const double turns = g.CutDepth == 0 ? 0.0 : std::fabs((g.StartDepth - g.EndDepth) / g.CutDepth);
        // From depth 0 to -5 with a cut of 2 there are 2.5 turns, rounded half to even to 2; Num
        // then applies the number style.
        s.O += s.P + Num(shared::RoundHalfEven(turns));
    } else {
        return false;
    }
    return true;
}

// Apart from PCD, these words change state and write nothing. For the numeric settings the prefix
// is the value itself: "5[NBLOCKINCREMENT]" sets the increment to 5.
bool MillPostExpander::Settings(const std::string& k, LineScan& s) {
    PostWriterState& w = c_.Model.Writer;
    for (const SwitchKeyword& sw : kSwitchKeywords) {
        if (k == sw.On || k == sw.Off) {
            // For the Off word the comparison is false, which is the value to store.
            w.*sw.Field = k == sw.On;
            return true;
        }
    }
    for (std::size_t kind = 0; kind < kNumberKinds.size(); ++kind) {
        if (k == kNumberKinds[kind]) {
            w.NumberKind = static_cast<int>(kind);
            return true;
        }
    }
    for (const std::string_view word : kAcceptedWords)
        if (k == word) return true;

    if (k == "NBLOCKINCREMENT" || k == "NBLOCKSTARTNUMBER" || k == "DECPLACES") {
        // A value that is no whole number keeps the setting as it was.
        const std::optional<std::int32_t> value = WholeNumber(s.P);
        // DECPLACES also has a range, 0 to 9: a 12 is reported and dropped like a text that is no
        // number.
        if (!value || (k == "DECPLACES" && (*value < 0 || *value > kMaxDecimalPlaces))) {
            ReportBadValue(k, s.P);
        } else if (k == "NBLOCKINCREMENT") {
            w.NBlockIncrement = *value;
            c_.Machine.NblockIncrementEdit = std::to_string(*value);
        } else if (k == "NBLOCKSTARTNUMBER") {
            w.NBlockStartNumber = *value;
            // The running counter restarts too, so the next numbered block carries this number.
            w.BlockNumber = *value;
            c_.Machine.NblockStartEdit = std::to_string(*value);
        } else {
            c_.Numbers.DecimalPlaces = *value;
        }
        return true;
    }
    if (k == "PUNCHANDNIBBLE") {
        w.PunchAndNibbleFormat = true;
        return true;
    }
    if (k == "PCD") {
        PunchStationOffset(s);
        return true;
    }
    return false;
}

// Places a punch station on a circle from the radius after "=" and the entity's tool number. Tool
// 2 at radius 100 stands at 60 degrees, which gives X 50.00 and Y 86.60. A missing "=" or a tool
// that is no whole number drops the line and leaves the stored offsets alone.
void MillPostExpander::PunchStationOffset(LineScan& s) {
    PostWriterState& w = c_.Model.Writer;
    const TGeom& g = c_.Model.Geom(s.E);
    // Without "=" there is no radius to place the station by.
    if (!shared::Contains(s.Line, '=')) {
        s.Stopped = true;
        return;
    }
    const std::optional<std::int32_t> tool = WholeNumber(g.ToolNumber.Text());
    if (!tool) {
        ReportBadValue("PCD", g.ToolNumber.Text());
        s.Stopped = true;
        return;
    }
    // Read from the whole line, since the "=" may stand after the keyword, where the scan has not
    // been yet.
    const float radius = shared::TextToFloat(shared::ValueAfterEquals(s.Line), c_.Messenger);
    const double angle = (static_cast<double>(*tool) - 1) * kStationStepRadians;
    const double x = std::cos(angle) * radius;
    const double y = std::sin(angle) * radius;
    w.PunchOffsetX = static_cast<float>(x);
    w.PunchOffsetY = static_cast<float>(y);
    const TGeom& t = c_.Model.Geom(w.CurrentToolEntity);
    // This choice affects the text alone: PunchOffsetX and PunchOffsetY keep the computed
    // position. Either text replaces what the line had written so far.
    if (shared::Contains(t.BitmapFile.Text(), '['))
        s.O = "OFFSET X0 Y0";
    else
        s.O = "OFFSET X" + FixedDecimals(x, 2) + " Y" + FixedDecimals(y, 2);
    // Ends the scan but keeps the output, so a radius text after the keyword does not reach the
    // program.
    s.Cut = true;
}

bool MillPostExpander::NumberingAndDepthSteps(const std::string& k, LineScan& s) {
    PostWriterState& w = c_.Model.Writer;
    if (k == "NBLOCK") {
        if (w.BlockNumbering) {
            // The number is written first and advanced afterwards: start 10 and increment 5 give
            // 10, then 15. With numbering off the prefix is dropped as well and the counter stands
            // still.
            s.O += s.P + std::to_string(w.BlockNumber);
            w.BlockNumber = SaturatingAdd(w.BlockNumber, w.NBlockIncrement);
        }
        return true;
    }
    if (const ValueKeyword* v = FindValueKeyword(kDepthStepValues, k)) {
        const TGeom& g = c_.Model.Geom(s.E);
        const ValueSource src{g, w, {}, {}, {}};
        s.O += s.P + LetterText(g, v->Before) + Num(v->Value(src));
        return true;
    }
    return false;
}

bool MillPostExpander::PassesAndSubroutines(const std::string& k, LineScan& s) {
    PostWriterState& w = c_.Model.Writer;
    const TGeom& g = c_.Model.Geom(s.E);
    // A single pass is no repeat, so the counts below need at least two passes.
    const bool repeating = w.RepeatActive && w.PassCount > 1;
    // Looked for in the raw line, so the marker counts wherever it stands, even after the keyword
    // it affects.
    const bool zeroPadded = shared::Contains(s.Line, kZeroPadMarker);
    if (const ValueKeyword* v = FindValueKeyword(kPassValues, k)) {
        const ValueSource src{g, w, {}, {}, {}};
        s.O += s.P + LetterText(g, v->Before) + Num(v->Value(src));
    } else if (k == "REPEATNUMBER") {
        // Five passes write 3. Without a repeat, everything gathered on the line so far is
        // cleared, not just this prefix.
        if (repeating)
            s.O += s.P + std::to_string(w.PassCount - 2);
        else
            s.O.clear();
    } else if (k == "SUBREPEATNUMBER") {
        s.O += s.P;
        if (repeating) s.O += std::to_string(w.PassCount - 1);
        // Uses the text left by the last SUBNUMBER, so that keyword has to come first: with five
        // passes and "0012" stored, the result is "40012".
        if (zeroPadded) s.O += w.SubroutineText;
    } else if (k == "EDIT2" || k == "EDIT1") {
        w.ToMainProgram = k == "EDIT1";
    } else if (k == "SUBNUMBER") {
        std::string number = std::to_string(w.SubroutineNumber);
        // Pads to four digits: 12 becomes "0012", while 12345 is left as it is.
        if (zeroPadded && number.size() < kSubroutineDigits) number.insert(0, kSubroutineDigits - number.size(), '0');
        w.SubroutineText = number;
        s.O += s.P + number;
    } else if (k == "ENDOFSUB") {
        s.O += s.P;
    } else if (k == "ADDXYPLANE" || k == "ADDXZPLANE" || k == "ADDYZPLANE") {
        const int plane = k == "ADDXYPLANE" ? 0 : (k == "ADDXZPLANE" ? 1 : 2);
        // A line can offer all three planes and keep the one that fits:
        // "G17[ADDXYPLANE]G18[ADDXZPLANE]G19[ADDYZPLANE]" leaves G18 for an entity whose Plane is
        // 1.
        if (g.Plane == plane) s.O += s.P;
    } else if (k == "G") {
        // The motion word is written when the kind of move changes (by type
        // name), at the first item, or when the writer asks for it.
        const TGeom& previous = c_.Model.Geom(w.PreviousEntity);
        if (s.I == 0 || g.TypeName.Text() != previous.TypeName.Text() || w.ForceGCode) {
            s.O += s.P;
            w.GCodeWritten = true;
            // The force lasts for one motion word; after that, the type names decide again.
            w.ForceGCode = false;
        }
    } else {
        return false;
    }
    return true;
}

// Asked after the G00 test in HandleKeyword, because FEEDZ compares with the value which that test
// may have reset.
bool MillPostExpander::NamesToolsAndFeeds(const std::string& k, LineScan& s) {
    PostWriterState& w = c_.Model.Writer;
    DesignModel& m = c_.Model;
    TGeom& g = m.Geom(s.E);
    const shared::Point2 datum = m.ActiveDatumPoint;
    if (k == "PROGRAMNAME") {
        s.O += s.P + m.Settings.ProgramName;
    } else if (k == "DRAWINGNAME") {
        s.O += s.P + m.Settings.DrawingName;
    } else if (k == "AXIS1FIRSTSTARTMOVE" || k == "AXIS2FIRSTSTARTMOVE") {
        // The position comes from the entity that starts the profile, but the axis letters are
        // those of the entity being written.
        const TGeom& first = m.Geom(w.ProfileStartEntity);
        s.O += s.P + (k == "AXIS1FIRSTSTARTMOVE" ? g.AxisLetters[0].Text() + Num(first.StartX - datum.X)
                                                 : g.AxisLetters[1].Text() + Num(first.StartY - datum.Y));
    } else if (k == "AXIS1FIRSTENDMOVE" || k == "AXIS2FIRSTENDMOVE") {
        // On other items the keyword writes nothing and its prefix is dropped, but the rest of the
        // line goes on.
        if (g.ChainNumber == kFirstItem) {
            const TGeom& first = m.Geom(m.ToolpathList.NumberAt(0));
            s.O += s.P + (k == "AXIS1FIRSTENDMOVE" ? g.AxisLetters[0].Text() + Num(first.EndX - datum.X)
                                                   : g.AxisLetters[1].Text() + Num(first.EndY - datum.Y));
        }
    } else if (k == "SAMETOOL") {
        // Drops the line when the tool is already the current one. A tool text that is no whole
        // number is reported and the line continues, as for a different tool.
        const std::optional<std::int32_t> tool = WholeNumber(g.ToolNumber.Text());
        if (!tool)
            ReportBadValue(k, g.ToolNumber.Text());
        else if (*tool == w.CurrentToolNumber)
            s.Stopped = true;
    } else if (k == "TOOL") {
        s.O += s.P + FormatCncNumber(g.ToolNumber.Text());
    } else if (k == "EUROMACTOOL") {
        // Assigned, not appended: the tool block replaces what the line had written, and the
        // prefix is dropped.
        s.O = strikes_.PunchToolBlock(s.E);
    } else if (k == "OFFSET") {
        s.O += s.P;
    } else if (k == "GCODECOMMAND") {
        w.CommandCapture = true;
    } else if (k == "DOGCODECOMMAND") {
        RunCapturedCommand();
    } else if (k == "SPINDLESPEED") {
        s.O += s.P + FormatCncNumber(g.SpindleText.Text());
    } else if (k == "LASTHOLE" || k == "FIRSTHOLE") {
        // On any other item the whole line is dropped, not just the prefix.
        if (g.ChainNumber == (k == "LASTHOLE" ? kLastItem : kFirstItem))
            s.O += s.P;
        else
            s.Stopped = true;
    } else if (k == "FEED") {
        // A feed equal to the last one is not repeated: "F[FEED]" writes the value at first, and
        // after that a bare "F" if ShowFeedPrefix is on, or nothing.
        if (g.FeedXY != w.LastFeed) {
            s.O += s.P + Num(g.FeedXY);
            w.LastFeed = g.FeedXY;
        } else if (w.ShowFeedPrefix) {
            s.O += s.P;
        }
    } else if (k == "ADDFEED") {
        // Written even if unchanged, and remembered, so a FEED that follows with the same value
        // does not repeat it.
        s.O += s.P + Num(g.FeedXY);
        w.LastFeed = g.FeedXY;
    } else if (k == "FEEDZ") {
        // Taken from the current tool's entity, whereas ADDFEEDZ takes the feed of the entity
        // being written.
        const float feed = m.Geom(w.CurrentToolEntity).FeedZ;
        if (feed != w.LastFeedZ) {
            s.O += s.P + Num(feed);
            w.LastFeedZ = feed;
        } else if (w.ShowFeedPrefix) {
            s.O += s.P;
        }
    } else if (k == "ADDFEEDZ") {
        s.O += s.P + Num(g.FeedZ);
        w.LastFeedZ = g.FeedZ;
    } else if (const ValueKeyword* v = FindValueKeyword(kCuttingValues, k)) {
        const ValueSource src{g, w, datum, {}, {}};
        s.O += s.P + LetterText(g, v->Before) + Num(v->Value(src));
    } else if (k == "TOOLLENGTH" || k == "TOOLWIDTH") {
        const TGeom& t = m.Geom(w.CurrentToolEntity);
        // The size is the extent of the current tool's own entity, so its drawing direction does
        // not matter. It bypasses Num, and with it the number kind and signs.
        const double size = k == "TOOLLENGTH" ? std::fabs(t.StartX - t.EndX) : std::fabs(t.StartY - t.EndY);
        s.O += s.P + FixedDecimals(size, 3);
    } else if (k == "EUROMACCLOCKWISEARC") {
        // The strike keywords hand the entity over and add neither their prefix nor a value to
        // this line.
        strikes_.StrikeClockwiseArc(s.E);
    } else if (k == "EUROMACANTICLOCKWISEARC") {
        strikes_.StrikeAntiClockwiseArc(s.E);
    } else if (k == "EUROMACPOINTS") {
        strikes_.StrikeCentre(s.E);
    } else if (k == "CREATELINEARPOINTS") {
        strikes_.StrikeAlongLine(s.E);
    } else {
        return false;
    }
    return true;
}

// Sets the tool position from the X and Y words of the captured command, then runs the patterns it
// names. The order is that of kPatternCodes, not of the text: a command holding both G63 and G65
// runs G65 first.
void MillPostExpander::RunCapturedCommand() {
    PostWriterState& w = c_.Model.Writer;
    shared::WordReader words;
    // A copy, so the text being worked on stays the same even if the writer's captured command is
    // replaced meanwhile.
    const std::string command = w.CapturedCommand;
    c_.Neighbours.SetToolPositionXY(words.WordValue('X', command), words.WordValue('Y', command));
    for (const std::string_view code : kPatternCodes)
        if (shared::Contains(command, code)) c_.Neighbours.RunPunchPattern(code, command, strikes_);
    // Capture ends after the patterns have run; from here on, lines with output are returned to
    // the caller again.
    w.CommandCapture = false;
}

// Sizes come from the distance between the entity's ends, and corners from its centre, so it does
// not matter which end was drawn first.
bool MillPostExpander::ShapesAndBillet(const std::string& k, LineScan& s) {
    const DesignModel& m = c_.Model;
    const TGeom& g = m.Geom(s.E);
    const std::string& l1 = g.AxisLetters[0].Text();
    const std::string& l2 = g.AxisLetters[1].Text();
    const float width = std::fabs(g.EndX - g.StartX);
    const float height = std::fabs(g.EndY - g.StartY);
    // The shape keywords are named by the entity's own axis letters; an
    // entity without letters has none of them.
    const auto named = [&k](const std::string& letter, std::string_view word) {
        // Letter and word must fill the keyword exactly: with the letter "X", "XLENGTH" matches
        // but "XXLENGTH" does not.
        return !letter.empty() && k.size() == letter.size() + word.size() && k.starts_with(letter) &&
               k.ends_with(word);
    };
    const DesignBilletExtents& billet = m.Writer.Billet;
    if (named(l1, "LENGTH")) {
        s.O += s.P + Num(width);
    } else if (named(l2, "LENGTH")) {
        s.O += s.P + Num(height);
    } else if (named(l1, "LEFTCORNER")) {
        // With the centre at 50, the datum at 10 and a width of 30, the left corner is 25.
        s.O += s.P + Num(g.CentreX - m.ActiveDatumPoint.X - width / 2);
    } else if (named(l2, "BOTTOMCORNER")) {
        s.O += s.P + Num(g.CentreY - m.ActiveDatumPoint.Y - height / 2);
    } else if (k == "BILLETLENGTH" || k == "BILLETWIDTH" || k == "BILLETDEPTH") {
        const float value = k == "BILLETLENGTH" ? billet.Length : (k == "BILLETWIDTH" ? billet.Width : billet.Depth);
        // A text without a "." can keep its alignment blanks through Num, so they are removed
        // here.
        s.O += s.P + shared::RemoveBlanks(Num(value));
    } else {
        return false;
    }
    return true;
}

// Last group asked; the tables speak of start and end as the tool meets them, not as the entity
// was drawn.
bool MillPostExpander::Coordinates(const std::string& k, LineScan& s) {
    const DesignModel& m = c_.Model;
    const PostWriterState& w = m.Writer;
    const TGeom& g = m.Geom(s.E);
    const shared::Point2 datum = m.ActiveDatumPoint;
    // Backwards, the entity's end is where it was drawn to start.
    const shared::Point2 start = w.ReverseDirection ? g.End() : g.Start();
    // Both ends must be swapped together, or a reversed arc would measure its incremental centre
    // from the wrong end.
    const shared::Point2 end = w.ReverseDirection ? g.Start() : g.End();
    if (k == "AXIS1CIRCLECENTRE") {
        // Writes both axes despite its name, with the prefix ahead of each, so a blank as prefix
        // also separates the two values.
        s.O += s.P + g.AxisLetters[0].Text() + Num(g.CentreX - datum.X);
        s.O += s.P + g.AxisLetters[1].Text() + Num(g.CentreY - datum.Y);
        return true;
    }
    const ValueKeyword* v = FindValueKeyword(kCoordinateValues, k);
    if (!v) return false;
    const ValueSource src{g, w, datum, start, end};
    s.O += s.P + LetterText(g, v->Before) + Num(v->Value(src));
    return true;
}

}  // namespace trunovo::design
