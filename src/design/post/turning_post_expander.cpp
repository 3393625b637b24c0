#include "design/post/turning_post_expander.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "shared/text/text_clean.h"

namespace trunovo::design {

namespace {

// The keywords a lathe format shares with the milling formats, with the
// same effects. Everything else the milling expander knows is milling only.
constexpr auto kSharedKeywords = std::to_array<std::string_view>({
    "LP",           "CLW",            "CCLW",          "ADDNBLOCK",      "DONOTADDNBLOCK",  "NBLOCKINCREMENT",
    "NBLOCKSTARTNUMBER", "REAL",      "MICRONS",       "CHAR2",          "CHAR3",           "INTEGER",
    "NUMBERLENGTH", "DECPLACES",      "TRAILINGZEROES", "ADDSIGNS",      "DONOTADDSIGNS",   "NOTRAILINGZEROES",
    "USEG90",       "DONOTUSEG90",    "ADDSUBBEFOREEND", "ADDSUBAFTEREND", "DEPTHOFCUT?",    "DEPTHOFCUT",
    "NBLOCK",       "SUBDEPTH",       "SUBDEPTH?",     "REPEATNUMBER",   "SUBREPEATNUMBER", "EDIT2",
    "EDIT1",        "SUBNUMBER",      "ENDOFSUB",      "ADDXYPLANE",     "ADDXZPLANE",      "ADDYZPLANE",
    "PROGRAMNAME",  "DRAWINGNAME",    "SHOWFEEDPREFIX", "NOFEEDPREFIX",  "SAMETOOL",        "TOOL",
    "OFFSET",       "SPINDLESPEED",   "LASTHOLE",      "FIRSTHOLE",      "FEED",            "STEPOVERVALUE",
    "CUTDEPTH",     "CUTDEPTH?",      "RETRACT",       "RETRACT?",       "ZFINISHCUT",      "ENDDEPTH?",
    "XFINISHCUT",   "YFINISHCUT",     "STARTDEPTH?",   "INITIALDEPTH",   "INITIALDEPTH?",   "RADIUS",
    "DIAMETER/2"});

// Dialect words of the lathe formats: the writer keeps no dialect of its own.
constexpr std::array<std::string_view, 6> kDialectWords{"FANUC0T",         "EMCOTURN242", "SIEMENS802DTURN",
                                                        "SIEMENS802DMILL", "GRAVIK",      "FANUC21IT"};

// The fast traverses that are moves of the profile.
constexpr std::array<std::string_view, 4> kMoveTypeNames{"FAST TRAVERSE", "TOOLNOSE RADIUS LEFT",
                                                         "TOOLNOSE RADIUS RIGHT", "CANCEL TOOL NOSE RADIUS"};

// Turning cycle values, each written as it stands in the entity.
struct CycleValue {
    std::string_view Name;
    float TGeom::*Field;
};

constexpr std::array kCycleValues{
    CycleValue{"PITCH", &TGeom::Pitch},
    CycleValue{"THREADFINISHPASS", &TGeom::ThreadFinishPass},
    CycleValue{"THREADCHAMFER", &TGeom::ThreadChamfer},
    CycleValue{"THREADANGLE", &TGeom::ThreadAngle},
    CycleValue{"THREADMINCUTDEPTH", &TGeom::ThreadMinCutDepth},
    CycleValue{"THREADFINISHALLOWANCE", &TGeom::ThreadFinishAllowance},
    CycleValue{"THREADDEPTH", &TGeom::ThreadDepth},
    CycleValue{"THREADFIRSTPASSDEPTH", &TGeom::ThreadFirstPassDepth},
    CycleValue{"PECKINGDEPTH", &TGeom::PeckingDepth},
    CycleValue{"PERCENTAGECUT", &TGeom::PercentageCut},
    CycleValue{"DEPTHOFCUTONZ", &TGeom::DepthOfCutZ},
    CycleValue{"DEPTHOFCUTONX", &TGeom::DepthOfCutX},
    CycleValue{"DEPTHOFCUTONY", &TGeom::DepthOfCutY},
    CycleValue{"MAXSPINDLESPEED", &TGeom::MaxSpindle},
    CycleValue{"SURFACESPINDLESPEED", &TGeom::SurfaceSpeed},
};

template <std::size_t N>
bool IsOneOf(const std::array<std::string_view, N>& words, std::string_view k) {
    for (const std::string_view word : words)
        if (word == k) return true;
    return false;
}

std::int32_t Saturate(std::int64_t v) {
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

// What a composed keyword reads: the entity, the first entity of the tool
// path, the datum and the entity's ends as it is being written.
struct ComposedSource {
    const TGeom& E;
    const TGeom& First;
    shared::Point2 Datum, Start, End;
};

// A keyword named prefix + axis letter + suffix.
struct ComposedKeyword {
    std::string_view Prefix;
    int Axis;  // 0: first axis letter (Z), 1: second (X)
    std::string_view Suffix;
    double (*Value)(const ComposedSource&);
};

double Width(const TGeom& g) { return std::fabs(double(g.EndX) - double(g.StartX)); }
double Height(const TGeom& g) { return std::fabs(double(g.EndY) - double(g.StartY)); }

// Second-axis positions are diameters: twice the distance from the axis.
constexpr std::array kComposedKeywords{
    ComposedKeyword{"FIRST", 0, "STARTMOVE", [](const ComposedSource& v) { return double(v.First.StartX) - v.Datum.X; }},
    ComposedKeyword{"FIRST", 1, "STARTMOVE",
                    [](const ComposedSource& v) { return (double(v.First.StartY) - v.Datum.Y) * 2; }},
    ComposedKeyword{"FIRST", 0, "ENDMOVE", [](const ComposedSource& v) { return double(v.First.EndX) - v.Datum.X; }},
    ComposedKeyword{"FIRST", 1, "ENDMOVE",
                    [](const ComposedSource& v) { return (double(v.First.EndY) - v.Datum.Y) * 2; }},
    ComposedKeyword{"", 0, "LENGTH", [](const ComposedSource& v) { return Width(v.E); }},
    ComposedKeyword{"", 1, "LENGTH", [](const ComposedSource& v) { return Height(v.E); }},
    ComposedKeyword{"", 0, "LEFTCORNER", [](const ComposedSource& v) { return double(v.E.CentreX) - Width(v.E) / 2; }},
    ComposedKeyword{"", 1, "BOTTOMCORNER",
                    [](const ComposedSource& v) { return double(v.E.CentreY) - Height(v.E) / 2; }},
    ComposedKeyword{"", 0, "END", [](const ComposedSource& v) { return double(v.End.X) - v.Datum.X; }},
    ComposedKeyword{"", 1, "END", [](const ComposedSource& v) { return (double(v.End.Y) - v.Datum.Y) * 2; }},
    ComposedKeyword{"", 0, "START", [](const ComposedSource& v) { return double(v.Start.X) - v.Datum.X; }},
    ComposedKeyword{"", 1, "START", [](const ComposedSource& v) { return (double(v.Start.Y) - v.Datum.Y) * 2; }},
    ComposedKeyword{"INCCENTRE", 0, "", [](const ComposedSource& v) { return double(v.E.CentreX) - v.Start.X; }},
    ComposedKeyword{"INCCENTRE", 1, "", [](const ComposedSource& v) { return double(v.E.CentreY) - v.Start.Y; }},
    ComposedKeyword{"CENTRE", 0, "", [](const ComposedSource& v) { return double(v.E.CentreX) - v.Datum.X; }},
    ComposedKeyword{"CENTRE", 1, "", [](const ComposedSource& v) { return double(v.E.CentreY) - v.Datum.Y; }},
};

}  // namespace

int CountToolpathMoves(const DesignModel& m) {
    int moves = 0;
    for (int i = 0; i < m.ToolpathList.Count(); ++i) {
        const int n = m.ToolpathList.NumberAt(i);
        if (!m.Entities.IsEntity(n)) continue;
        const TGeom& g = m.Geom(n);
        const int type = g.GeomType;
        if (type == geom_type::LinearTraverse || type == geom_type::ClockwiseArc ||
            type == geom_type::AnticlockwiseArc ||
            (type == geom_type::FastTraverse && IsOneOf(kMoveTypeNames, shared::UpperAscii(g.TypeName.Text()))))
            ++moves;
    }
    return moves - 1;
}

std::string TurningPostExpander::ExpandTurningPostLine(std::string_view line, int e, int i) {
    return ScanLine(line, e, i, false, [this](const std::string& k, LineScan& s) { HandleTurningKeyword(k, s); });
}

void TurningPostExpander::HandleTurningKeyword(const std::string& k, LineScan& s) {
    const bool shared = IsOneOf(kSharedKeywords, k);
    bool handled = shared && (LineSelection(k, s) || Settings(k, s) || NumberingAndDepthSteps(k, s));
    if (s.Stopped) return;
    WritePendingG90(s);
    if (!handled) handled = TurningKeywords(k, s);
    if (s.Stopped) return;
    if (!handled && shared) handled = PassesAndSubroutines(k, s) || NamesToolsAndFeeds(k, s);
    if (!handled) ComposedKeywords(k, s);
    // An unknown keyword, milling-only ones included, writes nothing, and
    // its prefix goes with it.
}

bool TurningPostExpander::TurningKeywords(const std::string& k, LineScan& s) {
    DesignModel& m = c_.Model;
    PostWriterState& w = m.Writer;
    const TGeom& g = m.Geom(s.E);
    if (k == "ADDATEND") {
        // Held whole, unexpanded; while the held line itself is written
        // (or one is already held) the keyword does nothing.
        if (!w.HeldLinePending) {
            w.HeldLine = std::string(s.Line);
            w.HeldLinePending = true;
            s.Stopped = true;
        }
    } else if (k == "FIRSTNBLOCK") {
        // The profile's first block takes this number: it is not used up.
        s.O += s.P + std::to_string(w.BlockNumber);
        w.FirstBlockNumber = w.BlockNumber;
    } else if (k == "USEFIRSTNBLOCK") {
        s.O += s.P + std::to_string(w.FirstBlockNumber);
    } else if (k == "LASTNBLOCK") {
        const std::int64_t last = std::int64_t{w.BlockNumber} +
                                  (std::int64_t{CountToolpathMoves(m)} + 1) * std::int64_t{w.NBlockIncrement};
        w.LastBlockNumber = Saturate(last);
        s.O += s.P + std::to_string(w.LastBlockNumber);
    } else if (k == "USELASTNBLOCK") {
        s.O += s.P + std::to_string(w.LastBlockNumber);
    } else if (k == "G") {
        ModalGWord(s);
    } else if (IsOneOf(kDialectWords, k)) {
        // Accepted; the writer keeps no dialect.
    } else {
        for (const CycleValue& v : kCycleValues) {
            if (k == v.Name) {
                s.O += s.P + Num(g.*v.Field);
                return true;
            }
        }
        return false;
    }
    return true;
}

void TurningPostExpander::ModalGWord(LineScan& s) {
    PostWriterState& w = c_.Model.Writer;
    const TGeom& g = c_.Model.Geom(s.E);
    const TGeom& previous = c_.Model.Geom(w.PreviousEntity);
    // A command written once (i = -1) never compares type names: on a lathe
    // its motion word is written only when the writer forces it.
    const bool newKind = s.I > 0 && g.TypeName.Text() != previous.TypeName.Text();
    if (s.I == 0 || newKind || w.ForceGCode) {
        s.O += s.P;
        w.GCodeWritten = true;
        w.ForceGCode = false;
    }
}

bool TurningPostExpander::ComposedKeywords(const std::string& k, LineScan& s) {
    const DesignModel& m = c_.Model;
    const PostWriterState& w = m.Writer;
    const TGeom& g = m.Geom(s.E);
    // Backwards, the entity's end is where it was drawn to start.
    const shared::Point2 start = w.ReverseDirection ? g.End() : g.Start();
    const shared::Point2 end = w.ReverseDirection ? g.Start() : g.End();
    const ComposedSource src{g, m.Geom(m.ToolpathList.NumberAt(0)), m.ActiveDatumPoint, start, end};
    for (const ComposedKeyword& c : kComposedKeywords) {
        const std::string& letter = g.AxisLetters[static_cast<std::size_t>(c.Axis)].Text();
        // An entity without letters has none of these keywords.
        if (letter.empty()) continue;
        if (k.size() != c.Prefix.size() + letter.size() + c.Suffix.size()) continue;
        if (!k.starts_with(c.Prefix) || !k.ends_with(c.Suffix)) continue;
        if (k.compare(c.Prefix.size(), letter.size(), letter) != 0) continue;
        s.O += s.P + Num(c.Value(src));
        return true;
    }
    return false;
}

}  // namespace trunovo::design
