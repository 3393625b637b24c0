// Arcs and helices: cut into chords of about half a pixel of arc, written
// as one ARC block for the link and the post-processor, or imported into
// the design window as an arc entity.
#include <cmath>

#include "interpreter/reader/command_words.h"
#include "motion/queue/motion_steps.h"

namespace trunovo::motion {

using namespace interpreter;

namespace {

using shared::Point3;

constexpr float kSmallestRadius = 0.002f;
// The Morrel controller is sent arcs from this radius on.
constexpr float kSmallestMorrelRadius = 0.01f;
// About half a pixel of arc per angle increment.
constexpr float kHalfPixelArc = 3.142f;
constexpr float kChordPixels = 0.2f;
constexpr float kShortestChord = 0.001f;
// Increments one chord may take; one under contour capture, so that a
// captured arc keeps its shape in ProfileList.
constexpr int kChordIncrements = 1000;
constexpr int kCapturedChordIncrements = 1;
// However large the radius or the number of turns, an arc stops making
// chords after this many angle increments or chords and goes to its end.
constexpr long kMostArcIncrements = 20'000'000;
constexpr long kMostArcChords = 500'000;

}  // namespace

// One plane of an arc: its kind, the centre on its two axes, and the axis
// across it with its end value and its change over the arc.
struct MotionSteps::ArcPlane {
    enum Kind { XY, ZX, YZ } Plane = XY;
    float CentreA = 0, CentreB = 0;
    float AcrossEnd = 0;
    float AcrossChange = 0;

    // The point of the arc at an angle, the across axis at the value given.
    Point3 PointAt(float angle, float radiusA, float radiusB, float across) const {
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        switch (Plane) {
            case ZX: return {CentreA + radiusA * c, across, CentreB + radiusA * s};
            case YZ: return {across, CentreA + radiusB * c, CentreB + radiusA * s};
            case XY: break;
        }
        return {CentreA + radiusA * c, CentreB + radiusB * s, across};
    }
    std::string_view Name() const { return Plane == XY ? kPlaneXY : (Plane == ZX ? kPlaneZX : kPlaneYZ); }
};

void MotionSteps::InterpolateArc(std::uint8_t /*direction*/, int /*unused*/, float startAngle, float endAngle,
                                 float radius, float secondRadius, float endZ) {
    lastStatus_ = ArcMove(startAngle, endAngle, radius, secondRadius, endZ);
}

MoveStatus MotionSteps::ArcMove(float startAngle, float endAngle, float radiusA, float radiusB, float acrossEnd) {
    if (!AllFinite({startAngle, endAngle, radiusA, radiusB, acrossEnd})) return MoveStatus::NotFinite;
    interpreter::InterpreterState& s = state_;
    const interpreter::HostSwitches& switches = host_.Switches();
    const bool lathe = Lathe();
    const bool clockwise = startAngle >= endAngle;

    ArcPlane planes[3];
    const int planeCount = CollectArcPlanes(planes, acrossEnd);
    if (planeCount == 0) return MoveStatus::Done;
    // The keyword block names one plane: ZX on a lathe, else the first.
    const ArcPlane& blockPlane = lathe ? planes[planeCount - 1] : planes[0];

    bool helix = IsHelix(blockPlane);
    float sweep = std::fabs(startAngle - endAngle);
    if (sweep == 0) sweep = shared::kTwoPi;
    const bool fullTurns = s.HelixMode && s.HelixTurns > 0;
    if (fullTurns) {
        sweep = static_cast<float>(s.HelixTurns) * shared::kTwoPi;
        helix = true;
    }
    if (!(radiusA >= kSmallestRadius)) return MoveStatus::Done;
    if (switches.PostProcess || s.GeometryCaptureMode) helix = true;

    if (InspectionImportRun()) {
        Point3 start = blockPlane.PointAt(startAngle, radiusA, radiusB, blockPlane.AcrossEnd);
        Point3 end = blockPlane.PointAt(endAngle, radiusA, radiusB, blockPlane.AcrossEnd);
        if (blockPlane.Plane == ArcPlane::XY) end.Z = start.Z = s.ToolPosition.Z;
        StoreArcElement(clockwise, start, end, radiusA);
        lastStep_ = end;
        lastInspected_ = end;
        return MoveStatus::Done;
    }

    // On the machine link an arc in one plane goes as the controller's own
    // arc, which it interpolates at the programmed feed: sent as chords, a
    // frame exchange of half a second each, it crawled at a fraction of its
    // feed. A helix goes as chords there, since the controller's arc moves
    // no third axis.
    const bool linkArc = switches.MachineLink && !switches.PostProcess;
    const bool planar = blockPlane.AcrossChange == 0 && !fullTurns;
    const bool arcBlock = linkArc ? (planar || lathe) : (helix || lathe);
    if (KeywordBlocks() && arcBlock) {
        WriteArcBlock(blockPlane, clockwise, startAngle, endAngle, sweep, radiusA);
        const Point3 end = blockPlane.PointAt(endAngle, radiusA, radiusB, blockPlane.AcrossEnd);
        if (blockPlane.Plane != ArcPlane::YZ) lastStep_.X = end.X;
        if (blockPlane.Plane != ArcPlane::ZX) lastStep_.Y = end.Y;
        if (blockPlane.Plane != ArcPlane::XY) lastStep_.Z = end.Z;
        return MoveStatus::Done;
    }

    // Turns, and equal angles, which the interpreters send for a full
    // circle, are stepped over the whole sweep.
    if (fullTurns || startAngle == endAngle) endAngle = clockwise ? startAngle - sweep : startAngle + sweep;
    MoveStatus status = MoveStatus::Done;
    if (switches.ToolPath && !switches.ParameterMode && !lathe) {
        // The 2D tool-path view draws the path itself: only LastStep moves.
        const Point3 end = planes[0].PointAt(endAngle, radiusA, radiusB, planes[0].AcrossEnd);
        lastStep_ = end;
    } else if (ScaleUsable()) {
        InterpolateChords(planes, planeCount, clockwise, startAngle, endAngle, sweep, radiusA, radiusB);
    } else {
        status = MoveStatus::BadScale;
    }
    if (switches.MachineLink1 && radiusA >= kSmallestMorrelRadius) WriteMorrelLine(clockwise, radiusA);
    return status;
}

int MotionSteps::CollectArcPlanes(ArcPlane* planes, float acrossEnd) const {
    const interpreter::InterpreterState& s = state_;
    const Point3& c = s.ArcCentre;
    const Point3& end = s.ToolPosition;
    const Point3& start = s.PreviousPosition;
    const bool lathe = Lathe();
    int count = 0;
    if (s.PlaneXY) planes[count++] = {ArcPlane::XY, c.X, c.Y, acrossEnd, end.Z - start.Z};
    if (s.PlaneXZ || lathe) planes[count++] = {ArcPlane::ZX, c.X, c.Z, end.Y, end.Y - start.Y};
    if (s.PlaneYZ && !lathe) planes[count++] = {ArcPlane::YZ, c.Y, c.Z, end.X, end.X - start.X};
    return count;
}

bool MotionSteps::IsHelix(const ArcPlane& plane) const {
    const interpreter::InterpreterState& s = state_;
    bool helix = false;
    if (s.ModalMotionCode == "G02" || s.ModalMotionCode == "G03" || s.Cycle72Active || s.HelixMode)
        helix = plane.AcrossChange != 0;
    if (!host_.Settings().XYZarcs && plane.Plane != ArcPlane::XY) helix = true;
    if (host_.Settings().XYZarcs) helix = false;
    return helix;
}

void MotionSteps::InterpolateChords(const ArcPlane* planes, int planeCount, bool clockwise, float startAngle,
                                    float endAngle, float sweep, float radiusA, float radiusB) {
    const float scale = graphics_.GraphicsScale;
    const float increment = kHalfPixelArc / (radiusA * scale * shared::kTwoPi);
    float chord = static_cast<float>(graphics_.StampStep) * kChordPixels / scale;
    if (!(chord >= kShortestChord)) chord = kShortestChord;
    const int incrementsPerChord = state_.ContourCaptureMode ? kCapturedChordIncrements : kChordIncrements;
    const float signedIncrement = clockwise ? -increment : increment;
    const auto passed = [&](float angle) { return clockwise ? angle < endAngle : angle > endAngle; };

    float angle = startAngle;
    long increments = 0;
    for (long chords = 0; !passed(angle) && increments < kMostArcIncrements && chords < kMostArcChords; ++chords) {
        // The first step stands where the arc starts, where the tool
        // already is: the link is sent no move of no length.
        const bool atStart = chords == 0 && KeywordBlocks();
        for (int i = 0; i < planeCount && !atStart; ++i)
            EmitChordStep(planes[i], angle, endAngle, sweep, clockwise, radiusA, radiusB);
        const float from = angle;
        const float cosFrom = std::cos(from);
        const float sinFrom = std::sin(from);
        for (int taken = 0; taken <= incrementsPerChord; ++taken) {
            angle += signedIncrement;
            ++increments;
            const float along = std::fabs(radiusA * (std::cos(angle) - cosFrom)) +
                                std::fabs(radiusA * (std::sin(angle) - sinFrom));
            if (along > chord) break;
        }
        // An increment lost in the angle's precision would never end the arc.
        if (angle == from) break;
    }
    arcLastSegment_ = true;
    const ArcPlane& first = planes[0];
    const Point3 end = first.PointAt(endAngle, radiusA, radiusB, first.AcrossEnd);
    EmitLinearStep(end.X, end.Y, end.Z);
}

void MotionSteps::EmitChordStep(const ArcPlane& plane, float angle, float endAngle, float sweep, bool clockwise,
                                float radiusA, float radiusB) {
    // The axis across the plane moves in proportion to the angle turned
    // whenever it changes over the arc. Earlier the "XYZ arcs" setting kept
    // it at the end depth for every chord, which plunged a helix to its full
    // depth at the arc's start; the setting now only chooses between ARC
    // blocks and chords for the link and the post-processor.
    float across = plane.AcrossEnd;
    if (plane.AcrossChange != 0) {
        const float remaining = clockwise ? angle - endAngle : endAngle - angle;
        across = plane.AcrossEnd - plane.AcrossChange * remaining / sweep;
    }
    const Point3 at = plane.PointAt(angle, radiusA, radiusB, across);
    EmitLinearStep(at.X, at.Y, at.Z);
}

void MotionSteps::EmitLinearStep(float x, float y, float z) {
    const interpreter::InterpreterState& s = state_;
    if (KeywordBlocks()) {
        AddMoveCommand(std::string(kFeedLinear.Text));
        EmitLinearValues(s.CurrentLine, x, y, z, s.FeedRate);
    } else if (IsOverBillet(x, y, z)) {
        StepEntry step = MakeStep(arcLastSegment_, {x, y, z}, MoveLine());
        if (step.Rapid) step.RawFeed = queue_.KeepRawFeed(host_.Settings().EditMaxFastTraverse.Text());
        AddStep(step);
    }
    lastStep_ = {x, y, z};
    arcLastSegment_ = false;
}

void MotionSteps::WriteArcBlock(const ArcPlane& plane, bool clockwise, float startAngle, float endAngle, float sweep,
                                float radius) {
    const interpreter::InterpreterState& s = state_;
    AddMoveCommand(std::string(kArc));
    AddMoveCommand(std::string(s.RapidMove ? kArcFast : kArcFeed));
    AddMoveCommand(std::string(plane.Name()) + std::string(clockwise ? kClockwise : kAnticlockwise));
    float writtenEnd = endAngle;
    if (plane.Plane == ArcPlane::XY) writtenEnd = endAngle > startAngle ? startAngle + sweep : startAngle - sweep;
    EmitArcValues(s.CurrentLine, startAngle, writtenEnd, plane.CentreA, plane.CentreB, s.FeedRate, plane.AcrossEnd,
                  radius);
}

void MotionSteps::StoreArcElement(bool clockwise, const Point3& start, const Point3& end, float radius) {
    ArcEntity entity;
    entity.Type = clockwise ? kClockwiseArcEntity : kAnticlockwiseArcEntity;
    entity.Start = DrawingPoint(start);
    entity.End = DrawingPoint(end);
    entity.Centre = DrawingPoint(state_.ArcCentre);
    entity.Radius = radius;
    entity.ProgramLine = state_.CurrentLine;
    switch (state_.CurrentToolRow) {
        case 1: entity.Colour = EntityColour::Red; break;
        case 2: entity.Colour = EntityColour::Blue; break;
        case 3: entity.Colour = EntityColour::Green; break;
        case 4: entity.Colour = EntityColour::Fuchsia; break;
        default: break;
    }
    entity.Layer = ToolLayer();
    inspection_.EnsureLayer(entity.Layer);
    inspection_.StoreArc(entity);
}

}  // namespace trunovo::motion
