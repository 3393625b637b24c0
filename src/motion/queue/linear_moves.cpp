// Straight moves: the dispatcher and the milling and turning step
// generators, and the test that keeps steps off the queue that cannot touch
// the billet.
#include <cassert>
#include <cmath>

#include "motion/queue/motion_steps.h"

namespace trunovo::motion {

namespace {

using shared::Point3;
// Longer moves (Manhattan length) make no steps; the interpreter refuses
// them with a message before they come here.
using interpreter::kLongestMove;

// A turning move this short makes no steps: a tenth of a millimetre, in
// inch work as in metric. (Taken as 0.1 of the program's unit, an inch
// program's pecks and retracts of up to 2.5 mm were dropped: the tool
// jumped past them and the job clock timed them at the next move's rate.)
constexpr float kShortestTurningMove = 0.1f;
constexpr float kMillimetresPerInch = 25.4f;
// Step lengths in pixels of the plan view.
constexpr float kMillRapidPixels = 8.0f;
constexpr float kTurnRapidPixels = 5.0f;
constexpr float kTurnFeedPixels = 1.0f;
// The step of a turning move a contour capture keeps, in millimetres (in
// inch work too): the roughing cycles make their passes from the kept
// steps, so that the path cut, and the job's time, must not follow the
// view's zoom. (At a step of a pixel, zooming in on the shipped "Rough
// and finish" made it cut four more passes: 2 min 34 s in place of 1 min
// 56 s.)
constexpr float kCaptureStepMm = 1.0f;
// Milling steps with Z motion, in millimetres.
constexpr float kPlungeStep = 0.5f;
// At the default graphics speed the steps are a fifth as long.
constexpr float kSlowStepFactor = 0.2f;
// No move makes more than this many steps, however fine the scale: the
// fraction per step never drops below its inverse.
constexpr float kSmallestStepFraction = 1e-6f;
constexpr long kMostSteps = 1'000'000;
// Punch margin around the billet, pixels.
constexpr float kPunchMargin = 2.0f;
// Milling steps this high above the billet top cannot cut.
constexpr float kHighestCuttingZ = 10.0f;

Point3 Along(const Point3& from, const Point3& delta, float fraction) {
    return {from.X + fraction * delta.X, from.Y + fraction * delta.Y, from.Z + fraction * delta.Z};
}

}  // namespace

bool MotionSteps::AllFinite(std::initializer_list<float> values) {
    for (const float value : values)
        if (!std::isfinite(value)) return false;
    return true;
}

bool MotionSteps::ScaleUsable() const {
    const float scale = graphics_.GraphicsScale;
    assert(scale > 0 && "the graphics scale sizes every step");
    return scale > 0 && std::isfinite(scale);
}

void MotionSteps::QueueLinearMove(bool queue, float x, float y, float z) { lastStatus_ = LinearMove(queue, x, y, z); }

MoveStatus MotionSteps::LinearMove(bool interpolate, float x, float y, float z) {
    if (!AllFinite({x, y, z})) return MoveStatus::NotFinite;
    const Point3 target{x, y, z};
    if (InspectionImportRun()) {
        ImportTraverse(target);
        return MoveStatus::Done;
    }
    const bool lathe = Lathe();
    const interpreter::HostSwitches& switches = host_.Switches();
    MoveStatus status = MoveStatus::Done;
    if (KeywordBlocks()) {
        if (interpolate) WriteLinearBlock(target);
    } else if (interpolate) {
        if (lathe) status = InterpolateTurningLine(lastStep_, target);
        else if (!switches.ToolPath || switches.ParameterMode) status = InterpolateMillingLine(lastStep_, target);
    } else if (lathe) {
        drawing_.ShowNewMoveTurn(target);
    } else {
        drawing_.ShowNewMove(target);
    }
    lastStep_.X = x;
    lastStep_.Y = y;
    // A thread ends where its last whole pitch ended, which the turning
    // generator left in LastStep.
    const bool threadKeepsZ = lathe && state_.ThreadMoveActive && !switches.ToolPath;
    if (!threadKeepsZ) lastStep_.Z = z;
    return status;
}

MoveStatus MotionSteps::InterpolateMillingLine(const Point3& from, const Point3& to) {
    if (!ScaleUsable()) return MoveStatus::BadScale;
    const float scale = graphics_.GraphicsScale;
    const interpreter::InterpreterState& s = state_;
    const bool rapid = s.RapidMove != 0;
    const Point3 delta{to.X - from.X, to.Y - from.Y, to.Z - from.Z};
    const bool zMotion = delta.Z != 0;

    float stepLength = kPlungeStep;
    if (run_.MachineMode() == kMachineModeHome || (rapid && !s.ContourCaptureMode))
        stepLength = kMillRapidPixels / scale;
    else if (!zMotion)
        stepLength = static_cast<float>(graphics_.StampStep) / scale;

    const float distance = std::fabs(delta.X) + std::fabs(delta.Y) + std::fabs(delta.Z);
    if (distance == 0 || distance > kLongestMove) return MoveStatus::Done;

    const GraphicsSpeed speed = run_.Speed();
    const int half = speed.Max / 2;
    float fraction = speed.Position < half ? stepLength / distance : kSlowStepFactor * stepLength / distance;
    if (Punch() || s.GeometryCaptureMode) fraction = zMotion ? 0.2f : (speed.Position > half ? 1 / distance : 1.0f);
    if (culling_.ToolPathDrawing) fraction = 1;
    if (!(fraction > 0) || !std::isfinite(fraction)) return MoveStatus::BadScale;
    if (fraction < kSmallestStepFraction) fraction = kSmallestStepFraction;

    const bool drawAtOnce = DrawAtOnce();
    // The k-th step stands at k times the fraction while (k + 1) times it
    // is within the move. Counting steps, instead of adding the fraction up,
    // keeps float drift from losing the last step before the end.
    for (long k = 0; k < kMostSteps && static_cast<float>(k + 1) * fraction <= 1.0f; ++k) {
        const Point3 at = Along(from, delta, static_cast<float>(k) * fraction);
        if (drawAtOnce) drawing_.ShowNewMove(at);
        else if (IsOverBillet(at.X, at.Y, at.Z)) AddStep(MakeStep(false, at, s.CurrentLine));
    }
    lastStep_ = to;
    if (drawAtOnce) drawing_.ShowNewMove(to);
    else if (IsOverBillet(to.X, to.Y, to.Z)) AddStep(MakeStep(true, to, s.CurrentLine));
    return MoveStatus::Done;
}

MoveStatus MotionSteps::InterpolateTurningLine(const Point3& from, const Point3& to) {
    if (!ScaleUsable()) return MoveStatus::BadScale;
    const float scale = graphics_.GraphicsScale;
    interpreter::InterpreterState& s = state_;
    const bool thread = s.ThreadMoveActive != 0;
    float stepLength = kTurnFeedPixels / scale;
    if (run_.MachineMode() == kMachineModeHome || (s.RapidMove && !s.ContourCaptureMode))
        stepLength = kTurnRapidPixels / scale;
    if (thread) stepLength = s.ThreadLead;
    if (s.ContourCaptureMode)
        stepLength = host_.MetricUnits() ? kCaptureStepMm : kCaptureStepMm / kMillimetresPerInch;

    const Point3 delta{to.X - from.X, 0, to.Z - from.Z};
    const float distance = std::fabs(delta.X) + std::fabs(delta.Z);
    const float shortest = host_.MetricUnits() ? kShortestTurningMove : kShortestTurningMove / kMillimetresPerInch;
    if (distance <= shortest || distance > kLongestMove) return MoveStatus::Done;

    float fraction = stepLength / distance;
    if (host_.Switches().ToolPath && !s.ContourCaptureMode) fraction = 1;
    if (!(fraction > 0) || !std::isfinite(fraction)) return MoveStatus::BadScale;
    if (fraction < kSmallestStepFraction) fraction = kSmallestStepFraction;

    const bool drawAtOnce = DrawAtOnce();
    const int line = MoveLine();
    Point3 lastAt = from;
    // On a lathe the block boundary is marked on the first step.
    for (long k = 0; k < kMostSteps && static_cast<float>(k) * fraction <= 1.0f; ++k) {
        const Point3 at = Along(from, delta, static_cast<float>(k) * fraction);
        lastAt = at;
        if (drawAtOnce) drawing_.ShowNewMoveTurn(at);
        else if (IsOverBillet(at.X, at.Y, at.Z)) AddStep(MakeStep(k == 0, at, line));
    }
    if (drawAtOnce) {
        drawing_.ShowNewMoveTurn(to);
    } else if (thread) {
        // A thread goes a lead a step and ends at its programmed Z, the
        // last step shorter than a lead where the length is no whole number
        // of leads. (It used to stop at the last whole lead, a lead short of
        // the end for most threads.)
        if ((lastAt.X != to.X || lastAt.Z != to.Z) && IsOverBillet(to.X, to.Y, to.Z))
            AddStep(MakeStep(false, to, line));
        s.ThreadEndZ = to.Z;
        lastStep_.Z = to.Z;
    } else {
        // The end always goes in: it is where the tool must be seen to stop.
        AddStep(MakeStep(false, to, line));
    }
    return MoveStatus::Done;
}

bool MotionSteps::IsOverBillet(float x, float y, float z) const {
    if (!graphics_.PartZoomActive || run_.SingleBlock() || culling_.ToolPathDrawing) return true;
    const float scale = graphics_.GraphicsScale;
    const shared::Point3& shift = host_.Switches().BilletShift;
    if (Lathe()) {
        const float pz = (z + shift.Z) * scale;
        return -static_cast<float>(culling_.BilletRectWidth) < pz && pz < 0;
    }
    const float margin = Punch() ? kPunchMargin : static_cast<float>(culling_.ToolDiamWidth) / 2;
    const float px = (x + shift.X) * scale;
    const float py = (y + shift.Y) * scale;
    return -margin < px && px < static_cast<float>(graphics_.PlanBilletWidth) + margin && -margin < py &&
           py < static_cast<float>(graphics_.PlanBilletHeight) + margin && z < kHighestCuttingZ;
}

void MotionSteps::ImportTraverse(const Point3& target) {
    const interpreter::InterpreterState& s = state_;
    const int line = s.CurrentLine;
    const bool inProgram = line >= 0 && static_cast<std::size_t>(line) < programLines_.size();
    const std::string& text = inProgram ? programLines_[static_cast<std::size_t>(line)] : std::string();
    // The program's end block is no part of the drawing.
    if (text.find("M2") == std::string::npos && text.find("M02") == std::string::npos)
        AddInspectedTraverse(target, s.RapidMove != 0);
    lastInspected_ = target;
    lastStep_ = target;
}

void MotionSteps::AddInspectedTraverse(const Point3& target, bool rapid) {
    TraverseEntity entity;
    entity.Type = rapid ? kFastTraverseEntity : kLinearTraverseEntity;
    entity.Colour = rapid ? EntityColour::Red : EntityColour::Blue;
    entity.Start = DrawingPoint(lastInspected_);
    entity.End = DrawingPoint(target);
    entity.Layer = ToolLayer();
    entity.ProgramLine = state_.CurrentLine;
    inspection_.EnsureLayer(entity.Layer);
    inspection_.AddTraverse(entity);
}

void MotionSteps::RecordPunchHeadMove(float x, float y, float z) {
    if (!inspection_.VeskarActive()) return;
    const Point3 target{x, y, z};
    AddInspectedTraverse(target, true);
    lastInspected_ = target;
}

shared::Point2 MotionSteps::DrawingPoint(const Point3& p) const {
    // A lathe drawing lies in the ZX plane, Z across the page.
    return Lathe() ? shared::Point2{p.Z, p.X} : shared::Point2{p.X, p.Y};
}

std::string MotionSteps::ToolLayer() const { return ToolLayerName(state_.CurrentToolRow); }

}  // namespace trunovo::motion
