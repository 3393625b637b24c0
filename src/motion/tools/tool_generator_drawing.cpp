// The drawings of the turning tool generators. The cutting point is the
// drawing's origin. The tip outline is drawn as lines and rounded by the
// design window's fillet; everything placed after it (pictures, shank,
// screw, billet square) is measured on what the fillet left, read back from
// the window.
#include <algorithm>
#include <cmath>

#include "motion/tools/tool_generators.h"

namespace trunovo::motion {

namespace {

using shared::Point2;

constexpr float kDegrees = 3.14159265358979f / 180.0f;

struct Box {
    float MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
    bool Empty = true;

    void Add(Point2 p) {
        if (Empty) {
            MinX = MaxX = p.X;
            MinY = MaxY = p.Y;
            Empty = false;
            return;
        }
        MinX = std::min(MinX, p.X);
        MaxX = std::max(MaxX, p.X);
        MinY = std::min(MinY, p.Y);
        MaxY = std::max(MaxY, p.Y);
    }
    Point2 Low() const { return {MinX, MinY}; }
    Point2 High() const { return {MaxX, MaxY}; }
};

Point2 Polar(float length, float degrees) {
    return {length * std::cos(degrees * kDegrees), length * std::sin(degrees * kDegrees)};
}

Point2 Plus(Point2 a, Point2 b) { return {a.X + b.X, a.Y + b.Y}; }

bool IsArc(const ToolDrawingEntity& e) {
    return e.Type == kToolClockwiseArcEntity || e.Type == kToolAnticlockwiseArcEntity;
}

// An arc's angles from its start to its end the way it runs: the start
// angle and the sweep (0 to 2π).
void ArcSweep(const ToolDrawingEntity& e, double& from, double& sweep) {
    const double twoPi = 2 * 3.14159265358979;
    const double a = std::atan2(e.Start.Y - e.Centre.Y, e.Start.X - e.Centre.X);
    const double b = std::atan2(e.End.Y - e.Centre.Y, e.End.X - e.Centre.X);
    const bool anticlockwise = e.Type == kToolAnticlockwiseArcEntity;
    from = anticlockwise ? a : b;
    sweep = std::fmod((anticlockwise ? b - a : a - b) + 2 * twoPi, twoPi);
}

Point2 OnArc(const ToolDrawingEntity& e, double angle) {
    return {e.Centre.X + e.Radius * static_cast<float>(std::cos(angle)),
            e.Centre.Y + e.Radius * static_cast<float>(std::sin(angle))};
}

void AddToBox(Box& box, const ToolDrawingEntity& e) {
    box.Add(e.Start);
    box.Add(e.End);
    if (!IsArc(e)) return;
    double from = 0, sweep = 0;
    ArcSweep(e, from, sweep);
    // The arc reaches further than its ends where it passes a quarter.
    const double quarter = 3.14159265358979 / 2;
    for (int k = -4; k <= 8; ++k) {
        const double at = k * quarter;
        if (at >= from && at <= from + sweep) box.Add(OnArc(e, at));
    }
}

Box BoxOf(const ToolDesignWindow& window, const std::vector<int>& entities) {
    Box box;
    for (int n : entities) AddToBox(box, window.Entity(n));
    return box;
}

// The middle of an arc's sweep.
Point2 ArcMiddle(const ToolDesignWindow& window, int n) {
    const ToolDrawingEntity e = window.Entity(n);
    double from = 0, sweep = 0;
    ArcSweep(e, from, sweep);
    return OnArc(e, from + sweep / 2);
}

// Where the line a1-a2 crosses the line b1-b2; the middle of the four
// points when they are parallel.
Point2 Crossing(Point2 a1, Point2 a2, Point2 b1, Point2 b2) {
    const double dx1 = a2.X - a1.X, dy1 = a2.Y - a1.Y;
    const double dx2 = b2.X - b1.X, dy2 = b2.Y - b1.Y;
    const double d = dx1 * dy2 - dy1 * dx2;
    if (std::fabs(d) < 1e-12)
        return {(a1.X + a2.X + b1.X + b2.X) / 4, (a1.Y + a2.Y + b1.Y + b2.Y) / 4};
    const double t = ((b1.X - a1.X) * dy2 - (b1.Y - a1.Y) * dx2) / d;
    return {static_cast<float>(a1.X + t * dx1), static_cast<float>(a1.Y + t * dy1)};
}

// The lines through the points, one after the other, in the chosen layer.
std::vector<int> AddPolyline(ToolDesignWindow& window, const std::vector<Point2>& points) {
    std::vector<int> added;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) added.push_back(window.AddTraverse(points[i], points[i + 1]));
    return added;
}

// The arcs the fillet appended after `before`.
std::vector<int> AppendedArcs(const ToolDesignWindow& window, int before) {
    std::vector<int> arcs;
    for (int n = before + 1; n <= window.EntityCount(); ++n)
        if (IsArc(window.Entity(n))) arcs.push_back(n);
    return arcs;
}

std::vector<int> Joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The rounded outline in the order it runs: each line followed by the
// rounding of its corner with the next, when every corner has one.
std::vector<int> OutlineChain(const std::vector<int>& lines, const std::vector<int>& arcs) {
    if (arcs.size() != lines.size()) return Joined(lines, arcs);
    std::vector<int> chain;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        chain.push_back(lines[i]);
        chain.push_back(arcs[i]);
    }
    return chain;
}

int AddBilletSquare(ToolDesignWindow& window, Point2 low, Point2 high) {
    window.SelectLayerByName(kBilletRectLayer);
    return window.AddBilletSquare(low, high);
}

// ---- Profile and hand tools: a parallelogram insert held by a screw.

BuiltTool BuildInsertTool(TurningToolKind kind, const ToolAnswers& a, const ToolPartPictures& pictures,
                          ToolDesignWindow& w) {
    const Point2 origin;
    const Point2 e1 = Polar(a.FirstLength, a.FirstAngle);
    const Point2 e2 = Polar(a.SecondLength, a.SecondAngle);
    const Point2 far = Plus(e1, e2);
    const float r = a.NoseRadius;

    w.SelectLayerByName(kTipLayer);
    // The chain runs from E2 in to the cutting point and out along E1, so
    // that the nose is the first corner rounded.
    const std::vector<int> lines = AddPolyline(w, {e2, origin, e1, far, e2});
    const int before = w.EntityCount();
    w.FilletCorners(lines, true, r);
    const std::vector<int> arcs = AppendedArcs(w, before);
    const std::vector<int> tip = OutlineChain(lines, arcs);

    // The nose rounding is moved to touch the cutting point: up to it in Y,
    // and across to it in X unless the first edge leans back over it.
    Point2 centre{0, r};
    if (!arcs.empty()) centre = w.Entity(arcs.front()).Centre;
    const Point2 shift{a.FirstAngle > 90 ? 0.0f : -(centre.X - r), -(centre.Y - r)};
    w.MoveEntities(tip, shift);
    if (IsInternalTool(kind)) w.MirrorEntities(tip, ToolMirror::Y);
    if (kind == TurningToolKind::ExternalRighthand) w.MirrorEntities(tip, ToolMirror::X);

    const Box tipBox = BoxOf(w, tip);
    w.AddMiscPicture(pictures.Tip, tipBox.Low(), tipBox.High());

    // The shank takes the insert's nose (the line from E2, the rounding, the
    // line towards E1) and closes round the holder from F to G.
    w.SelectLayerByName(kShankLayer);
    std::vector<int> shank;
    shank.push_back(w.CopyEntity(lines[0]));
    if (!arcs.empty()) shank.push_back(w.CopyEntity(arcs.front()));
    shank.push_back(w.CopyEntity(lines[1]));
    const Point2 f = w.Entity(lines[0]).Start;
    const Point2 g = w.Entity(lines[1]).End;
    const float width = a.ShankWidth;
    const float length = a.ShankLength;
    std::vector<Point2> closing;
    switch (kind) {
        case TurningToolKind::ExternalLefthand:
            closing = {f, {g.X + width, f.Y}, {g.X + width, length}, {g.X, length}, g};
            break;
        case TurningToolKind::ExternalRighthand:
            closing = {f, {g.X - width, f.Y}, {g.X - width, length}, {g.X, length}, g};
            break;
        case TurningToolKind::ExternalProfile:
            closing = {f, {width / 2, f.Y}, {width / 2, length}, {-width / 2, length}, {-width / 2, g.Y}, g};
            break;
        default:  // the internal tools: a bar along +X
            closing = {f, {length, f.Y}, {length, f.Y - width}, {g.X, f.Y - width}, g};
            break;
    }
    shank = Joined(shank, AddPolyline(w, closing));
    const Box shankBox = BoxOf(w, shank);
    w.AddMiscPicture(IsInternalTool(kind) ? pictures.InternalShank : pictures.ExternalShank, shankBox.Low(),
                     shankBox.High());

    // The screw sits where the lines joining opposite roundings cross.
    Point2 screw = Crossing(tipBox.Low(), tipBox.High(), {tipBox.MinX, tipBox.MaxY}, {tipBox.MaxX, tipBox.MinY});
    if (arcs.size() == 4)
        screw = Crossing(ArcMiddle(w, arcs[0]), ArcMiddle(w, arcs[2]), ArcMiddle(w, arcs[1]), ArcMiddle(w, arcs[3]));
    const float s = a.ScrewSize;
    w.SelectLayerByName(kScrewLayer);
    w.AddMiscPicture(pictures.Screw, {screw.X - s, screw.Y - s}, {screw.X + s, screw.Y + s});
    w.AddCircularPocket(screw, s);

    // The frame: the shank's box, as wide as the tip picture where it
    // reaches further.
    const int square = AddBilletSquare(w, {std::min(shankBox.MinX, tipBox.MinX), shankBox.MinY},
                                       {std::max(shankBox.MaxX, tipBox.MaxX), shankBox.MaxY});
    return {tip, shank, square};
}

// ---- Grooving and threading tools: a tip in front of a straight shank.

// The shank rectangle from the tip picture's left edge: upward for an
// external tool, a bar along +X below the tip for an internal one; `reach`
// is how far the tip stands out from the cutting point.
BuiltTool AddStraightShank(TurningToolKind kind, const ToolAnswers& a, const ToolPartPictures& pictures,
                           ToolDesignWindow& w, const std::vector<int>& tip, float reach) {
    const Box tipBox = BoxOf(w, tip);
    w.SelectLayerByName(kTipLayer);
    w.AddMiscPicture(pictures.Tip, tipBox.Low(), tipBox.High());

    const bool internal = IsInternalTool(kind);
    const float x0 = tipBox.MinX;
    const Point2 from = internal ? Point2{x0, -reach} : Point2{x0, reach};
    const Point2 to = internal ? Point2{x0 + a.ShankLength, -(reach + a.ShankWidth)}
                               : Point2{x0 + a.ShankWidth, reach + a.ShankLength};
    w.SelectLayerByName(kShankLayer);
    const std::vector<int> shank = AddPolyline(w, {from, {to.X, from.Y}, to, {from.X, to.Y}, from});
    const Box shankBox = BoxOf(w, shank);
    w.AddMiscPicture(internal ? pictures.InternalShank : pictures.ExternalShank, shankBox.Low(), shankBox.High());

    // From the tip picture's edge at the cutting point to the shank's far
    // edge, as wide as the shank picture.
    const float nearY = internal ? tipBox.MaxY : tipBox.MinY;
    const float farY = internal ? shankBox.MinY : shankBox.MaxY;
    const int square =
        AddBilletSquare(w, {shankBox.MinX, std::min(nearY, farY)}, {shankBox.MaxX, std::max(nearY, farY)});
    return {tip, shank, square};
}

BuiltTool BuildGroovingTool(TurningToolKind kind, const ToolAnswers& a, const ToolPartPictures& pictures,
                            ToolDesignWindow& w) {
    const float width = a.SecondLength;
    const float length = a.FirstLength;
    const float left = a.MinusXSide ? -width : 0.0f;
    const float right = left + width;
    w.SelectLayerByName(kTipLayer);
    const std::vector<int> lines =
        AddPolyline(w, {{left, 0}, {right, 0}, {right, length}, {left, length}, {left, 0}});
    const int before = w.EntityCount();
    w.FilletCorners(lines, true, a.NoseRadius);
    const std::vector<int> tip = OutlineChain(lines, AppendedArcs(w, before));
    if (IsInternalTool(kind)) w.MirrorEntities(tip, ToolMirror::Y);
    return AddStraightShank(kind, a, pictures, w, tip, length);
}

BuiltTool BuildThreadingTool(TurningToolKind kind, const ToolAnswers& a, const ToolPartPictures& pictures,
                             ToolDesignWindow& w) {
    const float half = a.SecondLength / 2;
    const float length = a.FirstLength;
    // The flanks meet at the thread angle: h = (w/2)·cot(A/2).
    const float h = half / std::tan(a.ThreadAngle / 2 * kDegrees);
    w.SelectLayerByName(kTipLayer);
    const std::vector<int> lines =
        AddPolyline(w, {{0, 0}, {-half, h}, {-half, length}, {half, length}, {half, h}, {0, 0}});
    // Only the point is rounded: the corner from the last flank into the
    // first.
    const int before = w.EntityCount();
    w.FilletCorners({lines.back(), lines.front()}, false, a.NoseRadius);
    const std::vector<int> arcs = AppendedArcs(w, before);
    const std::vector<int> tip = Joined(lines, arcs);
    float lowest = 0;
    if (!arcs.empty()) {
        const ToolDrawingEntity point = w.Entity(arcs.front());
        lowest = point.Centre.Y - point.Radius;
    }
    w.MoveEntities(tip, {0, -lowest});
    if (IsInternalTool(kind)) w.MirrorEntities(tip, ToolMirror::Y);
    return AddStraightShank(kind, a, pictures, w, tip, length - lowest);
}

}  // namespace

BuiltTool BuildToolDrawing(TurningToolKind kind, const ToolAnswers& answers, const ToolPartPictures& pictures,
                           ToolDesignWindow& window) {
    for (const char* layer : {kShankLayer, kTipLayer, kScrewLayer, kBilletRectLayer}) window.EnsureLayer(layer);
    if (IsGroovingTool(kind)) return BuildGroovingTool(kind, answers, pictures, window);
    if (IsThreadingTool(kind)) return BuildThreadingTool(kind, answers, pictures, window);
    return BuildInsertTool(kind, answers, pictures, window);
}

}  // namespace trunovo::motion
