#include "interpreter/siemens/siemens_contour_cycle.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "interpreter/cycles/cycle_passes.h"
#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/moves/contour_drawing.h"
#include "interpreter/moves/coordinate_transform.h"
#include "interpreter/siemens/siemens_block_words.h"
#include "interpreter/siemens/siemens_cycle_fields.h"
#include "interpreter/siemens/siemens_cycle_moves.h"
#include "interpreter/siemens/siemens_mill_decoder.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/text_clean.h"

namespace trunovo::interpreter {

namespace {

using shared::kPi;

// Approach and retract forms of P13 and P16.
enum PathForm { kNoPath = 0, kStraight = 1, kQuarterCircle = 2, kSemicircle = 3 };

// What a pass needs, worked out once before the first: the offset contour
// copied out of the drawing, and the codes of the call.
struct Cycle72Plan {
    int CallLine = 0;
    bool Inspecting = false;
    bool Roughing = false;
    int ApproachForm = kNoPath, ApproachKind = 0;
    int RetractForm = kNoPath, RetractKind = 0;
    // 0 rapid, 1 feed, any other the RapidMove in force.
    int ApproachSpeed = 0;
    float ApproachLength = 0, RetractLength = 0;  // p, q
    float Reference = 0;                          // P3
    float RetractHeight = 0;                      // s
    DepthPassPlan Passes;
    std::string PlaneFeed, DepthFeed, RetractFeed;  // P9, P10, P15
    // The direction sign t of the approach and retract arcs, the approach
    // direction u and the retract direction's base.
    float Sign = 1, ApproachAngle = 0, RetractBase = 0;
    std::vector<ContourEntity> Path;
};

// A digit of a code, or -1.
int Digit(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

// A text field written in quotes ("SQ1", "41") reads as its text.
std::string Unquoted(const std::string& text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

// One character: the form; two or more: the kind, then the form.
void ReadPathCode(const std::string& code, int& form, int& kind) {
    form = kNoPath;
    kind = 0;
    if (code.empty()) return;
    if (code.size() == 1) {
        form = Digit(code[0]);
        return;
    }
    kind = Digit(code[0]);
    form = Digit(code[1]);
}

bool IsArc(int type) { return type == kContourClockwiseArc || type == kContourAnticlockwiseArc; }
bool IsLine(int type) { return type == kContourLine || type == kContourRapidLine; }

// The moves of the cycle. Plane points are machine coordinates: the
// contour was captured with the frame and the datums in place, so its
// offset already lies where the tool goes, and resolving or transforming
// it again would shift, turn, scale or mirror it a second time. Z is
// programmed and resolved as the program's own. Every move leaves the
// previous point where it ended, so that an arc after a Z set without a
// move climbs or sinks along its way.
class Cycle72Moves {
public:
    explicit Cycle72Moves(InterpreterContext& c) : c_(c), s_(c.State) {}

    void Rapid(bool rapid) { s_.RapidMove = rapid ? 1 : 0; }
    void SetZ(float programmedZ) { s_.ToolPosition.Z = ResolveZ(s_, c_.Host.Tools(), true, programmedZ); }
    // The tool goes to the Z it was given, at its X and Y.
    void QueueZ() { Queue(); }
    void ZTo(float programmedZ) {
        SetZ(programmedZ);
        Queue();
    }
    void MoveTo(shared::Point2 p) {
        Target(p);
        Queue();
    }
    void Arc(shared::Point2 centre, float from, float to, float radius, shared::Point2 end) {
        // Centres are held to the nearest 0.0001 as every transformed one is.
        s_.LastPolePoint.X = centre.X - OffsetX();
        s_.LastPolePoint.Y = centre.Y - OffsetY();
        s_.ArcCentre.X = RoundToTenThousandth(centre.X);
        s_.ArcCentre.Y = RoundToTenThousandth(centre.Y);
        Target(end);
        c_.InterpolateArc(from >= to ? 1 : 0, 0, from, to, radius, radius, s_.ToolPosition.Z);
        s_.PreviousPosition = s_.ToolPosition;
    }

private:
    float OffsetX() const { return s_.DatumShift.X + s_.WorkDatum.X; }
    float OffsetY() const { return s_.DatumShift.Y + s_.WorkDatum.Y; }
    // The programmed position keeps the point less the datums, so that an
    // incremental block after the cycle goes on from where the cut ended.
    void Target(shared::Point2 p) {
        s_.ProgrammedPosition.X = p.X - OffsetX();
        s_.ProgrammedPosition.Y = p.Y - OffsetY();
        s_.ToolPosition.X = p.X;
        s_.ToolPosition.Y = p.Y;
    }
    void Queue() {
        c_.QueueLinearMove(true, s_.ToolPosition.X, s_.ToolPosition.Y, s_.ToolPosition.Z);
        s_.PreviousPosition = s_.ToolPosition;
    }

    InterpreterContext& c_;
    InterpreterState& s_;
};

// While the drawing takes the run's moves, the entity a move has just
// added takes the colour that tells the cycle's stages apart.
void Colour(InterpreterContext& c, const Cycle72Plan& p, int colour) {
    if (p.Inspecting && c.Drawing) c.Drawing->ColourLastEntity(colour);
}

// Onto the start point S of the first offset entity at the pass depth:
// along a straight line, a quarter circle or a semicircle from the side the
// sign t gives; without a path, a plunge at S. The plunge and the path are
// cut at feed: only the move to where the approach starts takes the
// approach speed.
void Approach(InterpreterContext& c, const Cycle72Plan& p, Cycle72Moves& m, float depth) {
    const shared::Point2 S = p.Path.front().Start;
    const float u = p.ApproachAngle, t = p.Sign, len = p.ApproachLength;
    const bool circle = p.ApproachForm == kQuarterCircle || p.ApproachForm == kSemicircle;
    const shared::Point2 M = Polar(S, len, u - t * kPi / 2);
    if (p.ApproachForm == kStraight) m.MoveTo(Polar(S, len, u + kPi));
    else if (p.ApproachForm == kQuarterCircle) m.MoveTo(Polar(M, len, u - t * kPi));
    else if (p.ApproachForm == kSemicircle) m.MoveTo(Polar(M, len, u - t * kPi / 2));
    else m.MoveTo(S);
    if (circle) Colour(c, p, kContourLime);
    m.Rapid(false);
    m.SetZ(p.Reference - depth);
    TakeFeed(c, p.DepthFeed);
    if (p.ApproachKind == 0 || !(circle || p.ApproachForm == kStraight)) m.QueueZ();
    TakeFeed(c, p.PlaneFeed);
    if (p.ApproachForm == kStraight) {
        m.MoveTo(S);
    } else if (circle) {
        const float from = p.ApproachForm == kQuarterCircle ? u - t * kPi : u - t * kPi / 2;
        m.Arc(M, from, u - t * 3 * kPi / 2, len, S);
        Colour(c, p, kContourGreen);
        TakeFeed(c, p.DepthFeed);
    }
}

// Along the offset contour; the retract direction is the way the last
// entity leaves its end.
float CutContour(InterpreterContext& c, const Cycle72Plan& p, Cycle72Moves& m) {
    InterpreterState& s = c.State;
    const int line = s.CurrentLine;
    s.CurrentLine = p.CallLine;
    float direction = p.RetractBase;
    for (const ContourEntity& e : p.Path) {
        if (IsLine(e.Type)) {
            m.MoveTo(e.End);
            direction = p.RetractBase;
        } else if (IsArc(e.Type)) {
            m.Arc(e.Centre, e.StartAngle, e.EndAngle, e.Radius, e.End);
            direction = p.RetractBase + (e.Type == kContourClockwiseArc ? kPi / 2 : -kPi / 2);
        } else {
            continue;
        }
        Colour(c, p, p.Roughing ? kContourBlue : kContourRed);
    }
    s.CurrentLine = line;
    return direction;
}

// Off the contour's end F along the retract direction C: straight, or on a
// quarter circle or semicircle; kind 1 climbs to the retract height on the
// way.
void Retract(InterpreterContext& c, const Cycle72Plan& p, Cycle72Moves& m, float C) {
    const shared::Point2 F = p.Path.back().End;
    const float t = p.Sign, len = p.RetractLength;
    TakeFeed(c, p.RetractFeed);
    if (p.RetractKind == 1 && p.RetractForm >= kStraight && p.RetractForm <= kSemicircle) m.SetZ(p.RetractHeight);
    const shared::Point2 N = Polar(F, len, C - t * kPi / 2);
    if (p.RetractForm == kStraight) {
        m.MoveTo(Polar(F, len, C));
    } else if (p.RetractForm == kQuarterCircle) {
        m.Arc(N, C + t * kPi / 2, C, len, Polar(N, len, C));
        Colour(c, p, kContourGreen);
    } else if (p.RetractForm == kSemicircle) {
        m.Arc(N, C + t * kPi / 2, C - t * kPi / 2, len, Polar(N, len, C - t * kPi / 2));
        Colour(c, p, kContourBlack);
    }
}

// A depth pass a runner call: approach, the contour, retract, and up to
// the retract height.
CyclePasses Cycle72Passes(InterpreterContext& c, Cycle72Plan p) {
    InterpreterState& s = c.State;
    Cycle72Moves m(c);
    for (int k = 1; k <= p.Passes.Count; ++k) {
        // Arcs of the approach and retract may change Z on their way.
        s.Cycle72Active = 1;
        if (p.ApproachSpeed == 0) m.Rapid(true);
        else if (p.ApproachSpeed == 1) m.Rapid(false);
        Approach(c, p, m, p.Passes.DepthOf(k));
        m.Rapid(false);
        const float C = CutContour(c, p, m);
        Retract(c, p, m, C);
        TakeFeed(c, p.DepthFeed);
        m.Rapid(true);
        m.ZTo(p.RetractHeight);
        s.BlockStartPoint.Z = s.ToolPosition.Z;
        s.Cycle72Active = 0;
        co_yield kPassQueued;
    }
}

// The codes of P11, P13 and P16, the planes, the depth and its passes.
// False when the passes would never reach the depth (message 126).
bool ReadCycle72Codes(InterpreterContext& c, Cycle72Plan& p) {
    const TSiemensCYCLE72& r = c.State.Cycle72;
    ReadPathCode(r.P[12], p.ApproachForm, p.ApproachKind);
    ReadPathCode(r.P[15], p.RetractForm, p.RetractKind);
    const float retractPlane = FieldValue(c, r.P[1]);
    p.Reference = FieldValue(c, r.P[2]);
    const float safety = FieldValue(c, r.P[3]);
    const std::string& code = r.P[10];
    p.RetractHeight = retractPlane;
    p.ApproachSpeed = 0;
    if (code.size() >= 3) {
        const int height = Digit(code[0]);
        if (height == 1) p.RetractHeight = p.Reference + safety;
        else if (height == 2) p.RetractHeight = safety;
        else if (height == 3) p.RetractHeight = 0;
        p.ApproachSpeed = Digit(code[1]);
    }
    // The machining is the last character, whatever the code's length.
    const int machining = code.empty() ? -1 : Digit(code.back());
    p.Roughing = machining == 1;
    const float fullDepth = std::fabs(p.Reference - FieldValue(c, r.P[4]));
    float depth = 0;
    if (machining == 1) depth = fullDepth - FieldValue(c, r.P[7]);
    else if (machining == 2) depth = fullDepth;
    const std::optional<DepthPassPlan> passes = PlanDepthPasses(depth, FieldValue(c, r.P[5]));
    if (!passes) {
        ShowCycleMessage(c, kMsgCycleOutOfRange);
        return false;
    }
    p.Passes = *passes;
    p.ApproachLength = FieldValue(c, r.P[13]);
    p.RetractLength = FieldValue(c, r.P[16]);
    p.PlaneFeed = r.P[8];
    p.DepthFeed = r.P[9];
    p.RetractFeed = r.P[14];
    return true;
}

// The label section's blocks drawn as entities of the drawing, up to a
// line that is exactly "M2" or "M02" or the program's end. The blocks are
// decoded with the datums and the frame (rotation, scale, mirror) in
// place, so the entities hold machine coordinates: the offset is then
// worked out where the tool cuts, by the tool radius unscaled, and the cut
// takes its points as they are.
void CaptureContour(InterpreterContext& c, int labelLine, shared::Point3 start) {
    InterpreterState& s = c.State;
    s.GeometryCaptureMode = 1;
    c.StartDrawingCapture({start.X, start.Y});
    s.CurrentLine = labelLine + 1;
    // A label call inside the section may lead back: no more blocks than
    // the program holds are drawn.
    for (int drawn = 0; drawn <= s.LastLineIndex && !s.RunAborted; ++drawn) {
        if (s.CurrentLine < 0 || s.CurrentLine > s.LastLineIndex) break;
        const std::string text = shared::UpperAscii(c.ProgramLine(s.CurrentLine));
        if (text == "M2" || text == "M02") break;
        s.RapidMove = 0;
        DecodeSiemensMillBlock(c);
        ++s.CurrentLine;
    }
    c.StopDrawingCapture();
}

// One mirrored axis turns the contour round in the machine: it runs the
// other way, and the material lies on its other side.
bool OneAxisMirrored(const InterpreterContext& c) { return c.Cycle.MirrorOnX != c.Cycle.MirrorOnY; }

// The compensation code of P12 as the program wrote it (left empty it
// reads "40" from now on).
std::string CompensationCode(InterpreterContext& c) {
    std::string& field = c.State.Cycle72.P[11];
    if (field.empty()) field = "40";
    return Unquoted(field);
}

// The side and distance of the offset from the compensation code: "41"
// left, "42" right, by the tool radius and, roughing, the wall allowance
// P7; anything else the side and distance the drawing has. The contour is
// offset as the machine sees it, so under one mirrored axis the two sides
// change places and the material side the program meant is kept.
ContourSide OffsetSide(InterpreterContext& c, const std::string& code, bool roughing,
                       std::optional<float>& distance) {
    InterpreterState& s = c.State;
    distance.reset();
    if (code != "41" && code != "42") return ContourSide::AsDrawn;
    distance = roughing ? s.ToolRadius + FieldValue(c, s.Cycle72.P[6]) : s.ToolRadius;
    return (code == "41") != OneAxisMirrored(c) ? ContourSide::Left : ContourSide::Right;
}

// A direction of the machine taken back through the frame (rotation, then
// mirror, then scale undone) to the program's own, in [0, 2π).
float ProgramDirection(const InterpreterContext& c, float angle) {
    const InterpreterState& s = c.State;
    const double turn = angle - static_cast<double>(s.RotationAngle) * std::numbers::pi / 180;
    double x = std::cos(turn), y = std::sin(turn);
    if (c.Cycle.MirrorOnX) x = -x;
    if (c.Cycle.MirrorOnY) y = -y;
    if (s.ScaleX != 0) x /= s.ScaleX;
    if (s.ScaleY != 0) y /= s.ScaleY;
    double direction = std::atan2(y, x);
    if (direction < 0) direction += 2 * std::numbers::pi;
    return static_cast<float>(direction);
}

// The direction sign t of the approach and retract arcs from the start
// angle a and end angle b of the first offset entity: -1 when a > b under
// "42" or "40", or a < b under "41". The angles are compared as the
// program drew the contour, before its frame, and a mirrored contour turns
// the sign round: so the approach and retract under a frame are the
// frame's image of those without, and never swing round to the material
// side because the frame turned a line past the angle 0.
float DirectionSign(const InterpreterContext& c, const std::string& code, const ContourEntity& e) {
    float a = e.StartAngle, b = e.EndAngle;
    if (IsLine(e.Type)) {
        // A line's angles are its direction and the reverse.
        a = ProgramDirection(c, a);
        b = ProgramDirection(c, b);
    } else if (OneAxisMirrored(c)) {
        // An arc's angles order its sweep, which a mirror reverses.
        std::swap(a, b);
    }
    const bool reversed = (a > b && (code == "42" || code == "40")) || (a < b && code == "41");
    const float t = reversed ? -1.0f : 1.0f;
    return OneAxisMirrored(c) ? -t : t;
}

// Steps before the passes, on the cycle's own drawing: the contour
// captured, the lead-in marked, the rest offset and the offset copied out.
// Nothing when there is nothing to machine.
std::optional<Cycle72Plan> PlanCycle72(InterpreterContext& c, ContourDrawing& d) {
    InterpreterState& s = c.State;
    Cycle72Plan p;
    p.CallLine = s.CurrentLine;
    p.Inspecting = d.Inspecting();
    if (!MatchLabelCall(c, Unquoted(s.Cycle72.P[0]))) return std::nullopt;
    const int labelLine = s.LabelLine;
    if (!ReadCycle72Codes(c, p)) return std::nullopt;

    Cycle72Moves m(c);
    m.Rapid(true);
    m.ZTo(FieldValue(c, s.Cycle72.P[3]) + p.Reference);
    m.ZTo(p.Reference);
    const shared::Point3 start = s.ToolPosition;
    const std::uint8_t captureBefore = s.GeometryCaptureMode;
    CaptureContour(c, labelLine, start);
    s.CurrentLine = p.CallLine;
    s.ToolPosition = s.PreviousPosition = s.BlockStartPoint = start;
    s.GeometryCaptureMode = captureBefore;
    c.QueueLinearMove(true, start.X, start.Y, start.Z);

    // The first entity leads in to the contour: it is drawn, not cut.
    const int captured = d.EntityCount();
    if (captured >= 1) {
        d.SetColour(1, kContourRed);
        d.SetFixed(1);
    }
    std::vector<int> contour;
    for (int n = 2; n <= captured; ++n) {
        const int type = d.Entity(n).Type;
        if (type == kContourLine || IsArc(type)) contour.push_back(n);
    }
    const std::string code = CompensationCode(c);
    std::optional<float> distance;
    const ContourSide side = OffsetSide(c, code, p.Roughing, distance);
    if (!d.OffsetContour(contour, side, distance)) return std::nullopt;
    const int first = captured + 1, last = d.EntityCount();
    if (last < first) return std::nullopt;
    d.SetColour(first, kContourYellow);
    d.SetColour(last, kContourRed);
    p.RetractBase = d.Entity(last).EndAngle + kPi;

    const ContourEntity e1 = d.Entity(first);
    p.Sign = DirectionSign(c, code, e1);
    p.ApproachAngle = e1.StartAngle;
    for (int n = first; n <= last; ++n) p.Path.push_back(d.Entity(n));
    return p;
}

}  // namespace

void GenerateCycle72(InterpreterContext& c) {
    InterpreterState& s = c.State;
    // Without a design window there is no offset to machine; a CYCLE72
    // inside the contour of another is not run while that one draws.
    if (!c.Drawing || c.DrawingCapture()) return;
    ContourDrawing& d = *c.Drawing;
    s.CycleAngle = 0;
    d.BeginContour();
    std::optional<Cycle72Plan> plan = PlanCycle72(c, d);
    d.EndContour();
    if (plan && !plan->Path.empty()) StartCycle(c, Cycle72Passes(c, std::move(*plan)));
}

}  // namespace trunovo::interpreter
