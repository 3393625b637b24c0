#pragma once
// The motion steps: every target position the interpreters, the panels'
// jogs and the lessons produce becomes lines of the move queue here.
// Straight moves and arcs are cut into fine steps sized in screen pixels so
// that consecutive stamps of the tool leave no gaps; with the machine link
// or the post-processor on they become keyword blocks instead; in the
// design window's inspection import they become drawing entities; in
// MANUAL with no program running they are drawn at once.
//
// This is the interpreter's MotionSink in the program and in headless
// runs, and AddMoveCommand is the only way into MoveQueue and ProfileList.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "interpreter/state/motion_sink.h"
#include "interpreter/reader/command_writer.h"
#include "motion/display/graphics_state.h"
#include "motion/pictures/drawing_import.h"
#include "motion/queue/motion_host.h"
#include "motion/queue/move_queue.h"
#include "shared/text/run_lines.h"

namespace trunovo::motion {

// The command words and their builders belong to the interpreter, which
// writes most of them; the motion steps write the keyword blocks with them.
using interpreter::CommandWriter;

struct MotionParts {
    MoveQueue& Queue;
    interpreter::InterpreterState& State;
    const interpreter::InterpreterHost& Host;
    // The program a run interprets (the import skips program-end lines).
    const shared::RunLines& ProgramLines;
    const GraphicsState& Graphics;
    const BilletCulling& Culling;
    const MotionHost& Run;
    MoveDrawing& Drawing;
    InspectionImport& Inspection;
};

enum class MoveStatus {
    Done,
    // A coordinate, angle or radius is not a finite number: nothing was
    // made and LastStep did not move.
    NotFinite,
    // The graphics scale or the step length cannot size a step: no steps.
    BadScale,
};

class MotionSteps final : public interpreter::MotionSink {
public:
    explicit MotionSteps(const MotionParts& parts);
    MotionSteps(const MotionSteps&) = delete;
    MotionSteps& operator=(const MotionSteps&) = delete;

    // --- MotionSink ---
    void QueueLinearMove(bool queue, float x, float y, float z) override;
    void InterpolateArc(std::uint8_t direction, int unused, float startAngle, float endAngle, float radius,
                        float secondRadius, float endZ) override;
    // The line with its side effects, in this order: "STOP ALL MOVEMENT"
    // ends production; a "TOOL CHANGE" line holds it and, on a linked mill
    // with the automatic changer, first sends the tool to the change
    // position; under contour capture the line is dropped (only steps are
    // captured); otherwise it goes to the tail.
    void AddMoveCommand(const std::string& text) override;
    shared::Point3 LastQueuedPosition() const override { return lastStep_; }
    void SetLastQueuedPosition(const shared::Point3& position) override { lastStep_ = position; }
    void EmptyMoveQueue() override { queue_.Clear(); }
    // With the design window inspecting, a fast-traverse element on the
    // current tool's layer from the last inspected point.
    void RecordPunchHeadMove(float x, float y, float z) override;

    // The same moves with their outcome, which the overrides keep in
    // LastStatus for the interpreter to report.
    MoveStatus LinearMove(bool interpolate, float x, float y, float z);
    // Clockwise when the start angle is not below the end angle; equal
    // angles are a full circle. radiusA and radiusB are the radii along the
    // plane's first and second axis, acrossEnd the end of the axis across
    // the plane (the caller's ToolPosition Z).
    MoveStatus ArcMove(float startAngle, float endAngle, float radiusA, float radiusB, float acrossEnd);
    MoveStatus LastStatus() const { return lastStatus_; }

    // The step generators from one point to another.
    MoveStatus InterpolateMillingLine(const shared::Point3& from, const shared::Point3& to);
    MoveStatus InterpolateTurningLine(const shared::Point3& from, const shared::Point3& to);
    // Whether a step can touch the billet (always, without part zoom).
    bool IsOverBillet(float x, float y, float z) const;

    // The link's memory of the last linear block: the start feed of the
    // units, and no rapid block yet.
    void ResetLinkBookkeeping();
    float LastFeedSent() const { return lastFeedSent_; }
    // The design window wrote a rapid block: the next feed move emits its
    // feed again, whatever it is.
    void ClearLastEmittedFeed() { lastFeedSent_ = 0; }

    // The typed command builders, writing through AddMoveCommand.
    CommandWriter& Commands() { return commands_; }

private:
    // Plane of an arc with the centre, the across axis and its change.
    struct ArcPlane;

    // Entry of steps into the queue, or into ProfileList under capture.
    void AddStep(const StepEntry& step);
    StepEntry MakeStep(bool boundary, const shared::Point3& at, int line) const;

    // Keyword blocks.
    void WriteLinearBlock(const shared::Point3& target);
    void EmitLinearValues(int line, float x, float y, float z, float feed);
    void EmitArcValues(int line, float startAngle, float endAngle, float centreA, float centreB, float feed,
                       float acrossEnd, float radius);
    void WriteArcBlock(const ArcPlane& plane, bool clockwise, float startAngle, float endAngle, float sweep,
                       float radius);
    void WriteMorrelLine(bool clockwise, float radius);

    // The graphics scale can size a step (asserted in debug builds).
    bool ScaleUsable() const;
    static bool AllFinite(std::initializer_list<float> values);

    // Arcs.
    // The planes an arc is stepped in: every active one; a lathe turns in
    // ZX. At most three; their number is returned.
    int CollectArcPlanes(ArcPlane* planes, float acrossEnd) const;
    // Whether the arc counts as a helix before turns, the post-processor
    // and the import are looked at: a programmed arc whose across axis
    // moves, or with "XYZ arcs" unchecked an arc outside XY; never with
    // "XYZ arcs" checked.
    bool IsHelix(const ArcPlane& plane) const;
    void InterpolateChords(const ArcPlane* planes, int planeCount, bool clockwise, float startAngle, float endAngle,
                           float sweep, float radiusA, float radiusB);
    void EmitChordStep(const ArcPlane& plane, float angle, float endAngle, float sweep, bool clockwise,
                       float radiusA, float radiusB);
    void EmitLinearStep(float x, float y, float z);
    void StoreArcElement(bool clockwise, const shared::Point3& start, const shared::Point3& end, float radius);

    // Inspection import of a straight move.
    void ImportTraverse(const shared::Point3& target);
    // The traverse element from the last inspected point to the target.
    void AddInspectedTraverse(const shared::Point3& target, bool rapid);
    void MoveToToolChange();

    bool Lathe() const { return host_.TurningMode(); }
    bool Punch() const;
    bool KeywordBlocks() const;
    bool InspectionImportRun() const;
    bool DrawAtOnce() const;
    bool LatheCycleActive() const;
    int MoveLine() const;
    shared::Point2 DrawingPoint(const shared::Point3& p) const;
    std::string ToolLayer() const;

    MoveQueue& queue_;
    interpreter::InterpreterState& state_;
    const interpreter::InterpreterHost& host_;
    const shared::RunLines& programLines_;
    const GraphicsState& graphics_;
    const BilletCulling& culling_;
    const MotionHost& run_;
    MoveDrawing& drawing_;
    InspectionImport& inspection_;
    CommandWriter commands_;

    shared::Point3 lastStep_;
    shared::Point3 lastInspected_;
    float lastFeedSent_ = interpreter::kMetricStartFeed;
    bool rapidBlockSent_ = false;
    bool arcLastSegment_ = false;
    MoveStatus lastStatus_ = MoveStatus::Done;
};

}  // namespace trunovo::motion
