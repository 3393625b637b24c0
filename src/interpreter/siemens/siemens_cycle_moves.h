#pragma once
// The moves the Siemens 802D pocket, face, slot and spigot cycles are made
// of. Each of these cycles works in its own frame: local points are
// program coordinates about the cycle's centre, turned by the cycle's angle
// (CycleLocalMode, CycleCentre, CycleAngle; coordinate_transform.h). A
// cycle plans its sizes first, refuses what it cannot cut, and then queues
// its moves pass by pass (cycle_passes.h) through a CycleFrameMoves:
//
//   MoveTo        resolve the local point (X, Y absolute), turn it into the
//                 frame, queue a straight move at the current Z with the
//                 current RapidMove;
//   X(), Y()      the local point last moved to ("keep x", "keep y");
//   ZTo           a programmed Z, resolved as every Z of the program is,
//                 queued at the current X and Y;
//   Arc           about a local centre from one angle to another (radians,
//                 the frame's angle added), to a local end point: clockwise
//                 when the start angle is not below the end angle, a full
//                 circle when they are equal;
//   DepthPasses   how many passes a depth takes with a largest infeed.
//
// The frame is set again before every move: between two passes the block
// runner and the cycle call leave the frame as they like.
#include <optional>

#include "shared/geometry/geometry_types.h"

namespace trunovo::interpreter {

struct InterpreterContext;
struct InterpreterState;

using shared::Point2;

// The messages of these cycles besides the plane checks of
// siemens_cycle_fields.h and the refusals of cycle_limits.h.
inline constexpr int kMsgCycleToolDoesNotFit = 125;  // no cutter radius to cut with
inline constexpr int kMsgCycleOutOfRange = 126;      // an infeed or step of nothing
inline constexpr int kMsgCutterWiderThanStock = 684;

// Far more depth passes, rings or lines than any real cycle takes: a cycle
// that would need more is shown message 126 and cuts nothing.
inline constexpr int kMostSiemensCyclePasses = 10'000;

// The passes of a depth D with the largest infeed M: one of depth D when
// M >= D; else, with q = D / M, Round(q) passes when q is whole and
// Round(q) + 1 when it is not (halves to even), each D / count deep.
struct DepthPassPlan {
    int Count = 1;
    float PassDepth = 0;
    float Total = 0;
    // The depth cut by pass k (1 ... Count); the last reaches Total exactly.
    float DepthOf(int k) const { return k >= Count ? Total : static_cast<float>(k) * PassDepth; }
};
// Nothing when the infeed is no positive number while there is depth to
// cut, or when the passes would be more than kMostSiemensCyclePasses.
std::optional<DepthPassPlan> PlanDepthPasses(float depth, float largestInfeed);

// Degrees to radians, as every cycle angle is programmed in degrees.
float CycleRadians(float degrees);
// The unit vector at an angle in radians, scaled.
Point2 Polar(Point2 from, float distance, float radians);

// The cycle's frame: its centre (program coordinates, as TransformPointXY
// gives it) and its angle in degrees.
struct CycleFrame {
    Point2 Centre;
    float AngleDegrees = 0;
};

class CycleFrameMoves {
public:
    CycleFrameMoves(InterpreterContext& c, const CycleFrame& frame, Point2 start);

    float X() const { return local_.X; }
    float Y() const { return local_.Y; }

    void Rapid(bool rapid);
    void MoveTo(float x, float y);
    void MoveTo(Point2 p) { MoveTo(p.X, p.Y); }
    void ZTo(float programmedZ);
    // ToolPosition Z takes the programmed Z without a move: the next move
    // goes there.
    void SetZ(float programmedZ);
    // Back to a Z the tool stood at (a machine value), queued.
    void ZToMachine(float z);
    void Arc(Point2 centre, float fromRadians, float toRadians, float radius, Point2 end);
    // An arc after which the tool is taken to stand where it stood before
    // it: the next move is worked out from that point.
    void ArcLeavingPosition(Point2 centre, float fromRadians, float toRadians, float radius);
    // A helix of `turns` full turns about the centre down (or up) from
    // the Z the tool stands at to the programmed Z, ending at `end`.
    void Helix(Point2 centre, float fromRadians, float radius, int turns, float programmedZ, Point2 end);

    // The machine Z a programmed Z resolves to.
    float MachineZ(float programmedZ);
    // The move that ends the cycle: rapid to the programmed Z; the frame is
    // left and the next block starts where the tool stands.
    void FinishAt(float programmedZ);

private:
    void EnterFrame();
    void Queue();
    void ArcTo(float fromRadians, float toRadians, float radius);

    InterpreterContext& c_;
    CycleFrame frame_;
    Point2 local_;
};

}  // namespace trunovo::interpreter
