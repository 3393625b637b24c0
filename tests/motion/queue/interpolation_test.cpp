// The step generators and the arcs: step lengths and markers, chords and
// helices, immediate drawing in MANUAL, the billet test, and bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "motion_steps_fixture.h"

namespace trunovo::motion {
namespace {

using testing::MotionStepsFixture;

// The sum of the differences along the axes, not the straight distance. The two agree for a move
// along one axis; a move of 3 in X and 4 in Y gives 7, not 5.
float Distance(const StepEntry& a, const StepEntry& b) {
    return std::fabs(a.X - b.X) + std::fabs(a.Y - b.Y) + std::fabs(a.Z - b.Z);
}

TEST(InterpolateMillingLine, AFeedMoveStepsFromItsStartAndMarksItsEnd) {
    MotionStepsFixture f;
    f.graphics.GraphicsScale = 2;  // with StampStep 10: steps of 5 mm, a fifth of it at the default speed
    f.state.CurrentLine = 3;
    ASSERT_EQ(f.steps.LinearMove(true, 10, 0, 0), MoveStatus::Done);
    const std::vector<StepEntry> steps = f.Steps();
    // Steps of 1 mm stand at 0, 1 and so on to 9, which makes ten, and the end at 10 is the
    // eleventh.
    ASSERT_EQ(steps.size(), 11u);
    EXPECT_EQ(steps.front().X, 0);
    for (std::size_t k = 0; k + 1 < steps.size(); ++k) {
        EXPECT_FALSE(steps[k].Boundary) << k;
        EXPECT_LE(Distance(steps[k], steps[k + 1]), 1.0f) << k;
    }
    EXPECT_TRUE(steps.back().Boundary);
    EXPECT_EQ(steps.back().X, 10);
    // L3 is the CurrentLine set above. A step inside the move has one star and the end has two,
    // matching the Boundary flag.
    EXPECT_EQ(f.queue.Line(0), "*X   0.000Y   0.000Z   0.000L3F 100.000");
    EXPECT_EQ(f.queue.Line(10), "**X  10.000Y   0.000Z   0.000L3F 100.000");
}

TEST(InterpolateMillingLine, StepLengthFollowsTheMotionAndTheGraphicsSpeed) {
    struct Case {
        const char* name;
        shared::Point3 to;
        bool rapid;
        // A low position is fast: 10 leaves the step length whole, while 95 cuts it to a fifth.
        int speedPosition;
        int machineMode;
        float spacing;  // between the steps before the end
    };
    // Lengths given in pixels are divided by the scale of 2: a rapid's 8 pixels are 4 mm, and the
    // stamp step of 10 is 5 mm. The plunge's 0.5 mm becomes 0.1 mm at position 95.
    const Case cases[] = {
        {"plunge at the default speed: 0.5 mm a fifth", {0, 0, -2}, false, 95, kMachineModeAuto, 0.1f},
        {"plunge in the upper half of the speed bar", {0, 0, -2}, false, 10, kMachineModeAuto, 0.5f},
        {"rapid: 8 pixels", {40, 0, 0}, true, 10, kMachineModeAuto, 4.0f},
        {"HOME mode moves as rapid", {0, 0, -40}, false, 10, kMachineModeHome, 4.0f},
        {"feed without Z: the stamp step", {0, 20, 0}, false, 10, kMachineModeAuto, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MotionStepsFixture f;
        f.graphics.GraphicsScale = 2;
        f.state.RapidMove = c.rapid;
        f.run.SpeedBar.Position = c.speedPosition;
        f.run.Mode = c.machineMode;
        f.steps.LinearMove(true, c.to.X, c.to.Y, c.to.Z);
        const std::vector<StepEntry> steps = f.Steps();
        // With fewer than three steps the loop below would compare nothing and the case would pass
        // untested.
        ASSERT_GE(steps.size(), 3u);
        // The last gap is left out, because the end is queued at the target however much of a step
        // remains.
        for (std::size_t k = 0; k + 2 < steps.size(); ++k)
            EXPECT_NEAR(Distance(steps[k], steps[k + 1]), c.spacing, 1e-3);
        // HOME mode borrows only the step length of a rapid: its steps are still not flagged as
        // Rapid.
        EXPECT_EQ(steps.front().Rapid, c.rapid);
    }
}

TEST(InterpolateMillingLine, PunchingAndNullOrHugeMovesMakeFewOrNoSteps) {
    MotionStepsFixture punch;
    punch.control.Checked = shared::ControlType::CNCGravik;
    punch.steps.LinearMove(true, 0, 0, -5);  // a punch stroke: five steps and the end
    EXPECT_EQ(punch.Steps().size(), 6u);
    punch.queue.Clear();
    punch.run.SpeedBar.Position = 10;
    // The stroke above left the position at Z -5, so this move has no Z part and counts as travel
    // along the sheet.
    punch.steps.LinearMove(true, 30, 0, -5);  // along the sheet: one step at the start and the end
    EXPECT_EQ(punch.Steps().size(), 2u);

    // A move of no length and one of 5000.5 mm both queue nothing. The position must follow all
    // the same, since the next move starts from it.
    for (const float x : {0.0f, 5000.5f}) {
        MotionStepsFixture f;
        f.steps.LinearMove(true, x, 0, 0);
        EXPECT_EQ(f.queue.Count(), 0u);
        EXPECT_FLOAT_EQ(f.steps.LastQueuedPosition().X, x);  // the position still moves
    }
}

TEST(InterpolateTurningLine, TheBoundaryIsTheFirstStepAndTheEndIsAlwaysQueued) {
    MotionStepsFixture f;
    f.Lathe();
    f.graphics.GraphicsScale = 1;
    // Turns on the billet test, which otherwise lets every step through. At scale 1 the billet
    // width of 100 pixels is 100 mm, so the start at Z -50 lies well inside the bar.
    f.graphics.PartZoomActive = true;
    f.culling.BilletRectWidth = 100;
    // With the G73 state set below, the steps carry this cycle line instead of CurrentLine, hence
    // the 9 expected in Line.
    f.state.CycleLine = 9;
    f.state.StockRemovalState[interpreter::kG73] = 1;
    f.steps.SetLastQueuedPosition({10, 0, -50});
    f.steps.LinearMove(true, 10, 0, 5);  // ends 5 mm off the billet's end
    const std::vector<StepEntry> steps = f.Steps();
    ASSERT_FALSE(steps.empty());
    // The reverse of a milling line: the flag stands on the first step and not on the last.
    EXPECT_TRUE(steps.front().Boundary);
    EXPECT_EQ(steps.front().Z, -50);
    EXPECT_EQ(steps.front().Line, 9);
    for (std::size_t k = 1; k < steps.size(); ++k) EXPECT_FALSE(steps[k].Boundary);
    EXPECT_EQ(steps.back().Z, 5);
    // Off the billet only the end is queued.
    EXPECT_EQ(std::count_if(steps.begin(), steps.end(), [](const StepEntry& s) { return s.Z > 0.5f; }), 1);

}

// A move of a tenth of a millimetre or less makes no steps, in inch work
// too (0.1 / 25.4 = 0.0039 in); a longer one is queued to its end.
TEST(InterpolateTurningLine, OnlyAMoveOfATenthOfAMillimetreOrLessMakesNoSteps) {
    struct Case {
        const char* name;
        bool inch;
        float x, z;  // from (10, 0)
        bool queued;
    };
    // The inch rows show that the limit is converted: 0.003 in is 0.076 mm and is dropped, while
    // 0.02 in and 0.09 in would be dropped too if they were compared with a plain 0.1.
    const Case cases[] = {
        {"0.1 mm along Z", false, 10, -0.1f, false},
        {"0.09 mm, X and Z together", false, 10.04f, -0.05f, false},
        {"0.2 mm", false, 10, -0.2f, true},
        {"0.003 in", true, 10, -0.003f, false},
        {"a peck of 0.02 in (0.5 mm)", true, 10.02f, 0, true},
        {"0.09 in", true, 10, -0.09f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MotionStepsFixture f;
        f.Lathe();
        f.config.MetricUnits = c.inch ? 0 : 1;
        f.steps.SetLastQueuedPosition({10, 0, 0});
        f.steps.LinearMove(true, c.x, 0, c.z);
        // Checked before the split because a dropped move must shift the position as well.
        EXPECT_FLOAT_EQ(f.steps.LastQueuedPosition().Z, c.z);
        if (!c.queued) {
            EXPECT_EQ(f.queue.Count(), 0u);
            continue;
        }
        const std::vector<StepEntry> steps = f.Steps();
        ASSERT_FALSE(steps.empty());
        EXPECT_FLOAT_EQ(steps.back().X, c.x);
        EXPECT_FLOAT_EQ(steps.back().Z, c.z);
    }
}

TEST(InterpolateTurningLine, AThreadGoesALeadAStepAndEndsAtItsZ) {
    MotionStepsFixture f;
    f.Lathe();
    f.state.ThreadMoveActive = 1;
    f.state.ThreadLead = 1.5f;
    f.steps.SetLastQueuedPosition({10, 0, 0});
    f.steps.LinearMove(true, 10, 0, -10);
    const std::vector<StepEntry> steps = f.Steps();
    ASSERT_EQ(steps.size(), 8u);  // 0, -1.5 ... -9, then the half lead to -10
    // Seven steps stand at multiples of the lead, so index 6 is 6 * 1.5 = 9 deep, and the last
    // step covers the remaining 1 mm. Multiples of 1.5 are exact in a float, so plain equality
    // holds.
    EXPECT_EQ(steps[6].Z, -9);
    EXPECT_EQ(steps.back().Z, -10);
    // The move itself writes ThreadEndZ; the test sets only the active flag and the lead.
    EXPECT_FLOAT_EQ(f.state.ThreadEndZ, -10);
    EXPECT_FLOAT_EQ(f.steps.LastQueuedPosition().Z, -10);
    EXPECT_FLOAT_EQ(f.steps.LastQueuedPosition().X, 10);
}

TEST(QueueLinearMove, InManualWithNoProgramRunningTheMoveIsDrawnAndNothingQueued) {
    for (const bool lathe : {false, true}) {
        SCOPED_TRACE(lathe ? "lathe" : "mill");
        MotionStepsFixture f;
        if (lathe) f.Lathe();
        // The fixture starts as a running program, so both the flag and the mode have to be
        // changed to reach immediate drawing.
        f.run.Running = false;
        f.run.Mode = kMachineModeManual;
        f.steps.QueueLinearMove(true, 10, 0, -4);
        EXPECT_EQ(f.queue.Count(), 0u);
        // A lathe draws through ShowNewMoveTurn and a mill through ShowNewMove, and the recording
        // fake keeps the two apart.
        const std::vector<shared::Point3>& drawn = lathe ? f.drawing.Turning : f.drawing.Milling;
        // More than one point shows that the move is still cut into steps when it is drawn at
        // once.
        ASSERT_GT(drawn.size(), 1u);
        EXPECT_FLOAT_EQ(drawn.back().X, 10);
        EXPECT_FLOAT_EQ(drawn.back().Z, -4);
        EXPECT_FLOAT_EQ(f.steps.LastQueuedPosition().Z, -4);
    }
    // Not interpolated: drawn once wherever it comes from.
    MotionStepsFixture f;
    // This fixture is left running and not in MANUAL, so the missing interpolation alone sends the
    // move to the drawing.
    f.steps.QueueLinearMove(false, 1, 2, 3);
    EXPECT_EQ(f.queue.Count(), 0u);
    ASSERT_EQ(f.drawing.Milling.size(), 1u);
}

TEST(QueueLinearMove, TheTwoDimensionalToolPathMovesOnlyLastStep) {
    MotionStepsFixture f;
    f.Switches().ToolPath = true;
    f.steps.LinearMove(true, 10, 10, 0);
    f.state.ArcCentre = {10, 0, 0};
    // The end is worked out from centre, radius and end angle: 10 + 10 * cos 0 = 20 in X and 10 *
    // sin 0 = 0 in Y.
    f.steps.ArcMove(1.5707964f, 0, 10, 10, 0);
    EXPECT_EQ(f.queue.Count(), 0u);
    EXPECT_NEAR(f.steps.LastQueuedPosition().X, 20, 1e-5);
    EXPECT_NEAR(f.steps.LastQueuedPosition().Y, 0, 1e-5);
}

// Chord steps of an XY arc about (0, 0) of radius 10 at the default scale.
struct ArcFixture : MotionStepsFixture {
    ArcFixture() {
        state.ArcCentre = {0, 0, 0};
        state.ModalMotionCode = "G02";
    }
    // One angle per queued step, from -pi to pi. A point at half a turn can come out with either
    // sign, so callers compare absolute values.
    std::vector<float> Angles() const {
        std::vector<float> angles;
        for (const StepEntry& s : Steps()) angles.push_back(std::atan2(s.Y, s.X));
        return angles;
    }
};

TEST(InterpolateArc, EqualAnglesSweepAFullCircle) {
    ArcFixture f;
    // Start and end angle are both 0, which is taken as a whole turn and not as an arc of no
    // length.
    f.steps.InterpolateArc(0, 0, 0, 0, 10, 10, 0);
    const std::vector<StepEntry> steps = f.Steps();
    ASSERT_GT(steps.size(), 8u);
    // Clockwise all the way round: through every quadrant, back to the start.
    int quadrants[4] = {};
    // The index adds 1 for negative X and 2 for negative Y, so (-5, 3) counts in 1 and (-5, -3) in
    // 3.
    for (const StepEntry& s : steps) ++quadrants[(s.X >= 0 ? 0 : 1) + (s.Y >= 0 ? 0 : 2)];
    for (int q : quadrants) EXPECT_GT(q, 0);
    EXPECT_LT(steps[1].Y, 0);  // the first chord goes clockwise
    EXPECT_TRUE(steps.back().Boundary);
    EXPECT_NEAR(steps.back().X, 10, 1e-3);
    EXPECT_NEAR(steps.back().Y, 0, 1e-3);
    for (std::size_t k = 0; k + 1 < steps.size(); ++k) EXPECT_FALSE(steps[k].Boundary);
}

TEST(InterpolateArc, ChordsAreAboutAStampApartAndTheRadiusIsKept) {
    ArcFixture f;
    f.graphics.GraphicsScale = 2;  // chord 10 * 0.2 / 2 = 1 mm
    f.steps.ArcMove(3.1415927f, 0, 10, 10, 0);
    const std::vector<StepEntry> steps = f.Steps();
    // Half a circle of radius 10 is 31.4 mm long, so chords shorter than 1.4 mm need at least 22
    // of them.
    ASSERT_GT(steps.size(), 20u);
    for (std::size_t k = 0; k < steps.size(); ++k) {
        EXPECT_NEAR(std::hypot(steps[k].X, steps[k].Y), 10, 2e-3) << k;
        // A chord ends at the first angle increment that takes it past 1 mm.
        if (k + 2 < steps.size()) {
            EXPECT_GT(Distance(steps[k], steps[k + 1]), 0.999f) << k;
            EXPECT_LT(Distance(steps[k], steps[k + 1]), 1.4f) << k;
        }
    }
    EXPECT_GT(steps[1].Y, 0);  // clockwise from (-10, 0) over the top
}

TEST(InterpolateArc, AHelixMovesTheAcrossAxisInProportionToTheAngleTurned) {
    for (const bool xyzArcs : {true, false}) {
        SCOPED_TRACE(xyzArcs ? "XYZ arcs" : "no XYZ arcs");
        ArcFixture f;
        // The setting must make no difference to the steps: both values go through the same
        // checks.
        f.machine.Settings.XYZarcs = xyzArcs;
        // The arc call names only the final Z. The descent starts from the Z of PreviousPosition,
        // here 0, so the whole arc goes down 4 mm.
        f.state.PreviousPosition = {-10, 0, 0};
        f.state.ToolPosition = {10, 0, -4};
        f.steps.ArcMove(3.1415927f, 0, 10, 10, -4);
        const std::vector<StepEntry> steps = f.Steps();
        const std::vector<float> angles = f.Angles();
        ASSERT_GT(steps.size(), 10u);
        EXPECT_NEAR(steps.front().Z, 0, 1e-3);
        for (std::size_t k = 0; k + 1 < steps.size(); ++k) {
            // The arc runs clockwise from pi to 0. Over the top, at (0, 10), the angle is pi / 2,
            // so half is turned and Z should be -2.
            const float turned = 3.1415927f - std::fabs(angles[k]);
            EXPECT_NEAR(steps[k].Z, -4 * turned / 3.1415927f, 2e-3) << k;
        }
        EXPECT_EQ(steps.back().Z, -4);
    }
}

TEST(InterpolateArc, FullTurnsOfAHelixDescendOverEveryTurn) {
    ArcFixture f;
    f.state.HelixMode = 1;
    // Equal angles with three turns share the 6 mm of depth, which makes 2 mm a turn.
    f.state.HelixTurns = 3;
    f.state.PreviousPosition = {10, 0, 0};
    f.state.ToolPosition = {10, 0, -6};
    f.steps.ArcMove(0, 0, 10, 10, -6);
    const std::vector<StepEntry> steps = f.Steps();
    // Each time the tool passes its start (clockwise) it is 2 mm deeper,
    // within the descent of one chord.
    int passes = 0;
    // Going clockwise, the tool comes back to its start from positive Y on the positive X side.
    // The first step is no pass, since it has none before it.
    for (std::size_t k = 1; k < steps.size(); ++k)
        if (steps[k - 1].Y > 0 && steps[k].Y <= 0 && steps[k].X > 0) {
            ++passes;
            EXPECT_NEAR(steps[k].Z, -2.0f * static_cast<float>(passes), 0.1f);
        }
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(steps.back().Z, -6);
}

TEST(InterpolateArc, TinyArcsMakeNothingAndChordsForTheLinkAreLinearBlocks) {
    ArcFixture tiny;
    tiny.steps.ArcMove(1, 0, 0.0019f, 0.0019f, 0);
    EXPECT_EQ(tiny.queue.Count(), 0u);

    // The link takes an arc in one plane as the controller's own arc, its
    // angles in radians to a millionth (a quarter circle is 90.000 degrees,
    // not 90.012 as with three decimals).
    ArcFixture linked;
    linked.Switches().MachineLink = true;
    linked.steps.ArcMove(1.5707964f, 0, 10, 10, 0);
    ASSERT_EQ(linked.queue.Count(), 11u);
    EXPECT_EQ(linked.queue.Line(0), "ARC");
    EXPECT_EQ(linked.queue.Line(2), "XYPLANE CW");
    EXPECT_EQ(linked.queue.Line(3), "1.570796");
    EXPECT_EQ(linked.queue.Line(4), "0.000000");

    // A helix goes as chords, the controller's arc moving no third axis;
    // none of them stands at the arc's start (10 above the centre), where
    // the tool already is.
    ArcFixture helix;
    helix.Switches().MachineLink = true;
    helix.state.ModalMotionCode = "G02";
    helix.state.PreviousPosition = {0, 10, 0};
    helix.state.ToolPosition = {10, 0, -2};
    helix.steps.ArcMove(1.5707964f, 0, 10, 10, -2);
    ASSERT_GT(helix.queue.Count(), 12u);
    EXPECT_EQ(helix.queue.Line(0), "FEEDLINEAR");
    EXPECT_LT(std::stof(helix.queue.Line(2)), 10.0f);
    // A linear block is six lines: keyword, X, Y, Z, rate and program line. Counting back from the
    // end, 6 is the keyword, 5 is X and 3 is Z.
    EXPECT_EQ(helix.queue.Line(helix.queue.Count() - 6), "FEEDLINEAR");
    EXPECT_EQ(helix.queue.Line(helix.queue.Count() - 5), "  10.000");
    EXPECT_EQ(helix.queue.Line(helix.queue.Count() - 3), "  -2.000");

    ArcFixture lathe;  // a lathe's arcs are always ARC blocks for the link
    // Lathe() also selects the XZ plane, hence ZXPLANE below where the mill had XYPLANE. CW comes
    // from the G02 that ArcFixture sets.
    lathe.Lathe();
    lathe.Switches().MachineLink = true;
    lathe.steps.ArcMove(1.5707964f, 0, 10, 10, 0);
    EXPECT_EQ(lathe.queue.Line(0), "ARC");
    EXPECT_EQ(lathe.queue.Line(2), "ZXPLANE CW");
}

TEST(InterpolateArc, RapidChordsCarryTheRapidRateAsTyped) {
    ArcFixture f;
    f.state.RapidMove = 1;
    // The setting is text and goes into the line unformatted, leading blank included, so the line
    // reads "F 6000" and not "F6000.000". The step's Feed field holds it as the number 6000.
    f.machine.Settings.EditMaxFastTraverse = " 6000";
    f.steps.ArcMove(0, -1.5707964f, 10, 10, 0);
    EXPECT_EQ(f.queue.Line(0), "!X  10.000Y   0.000Z   0.000L0F 6000");
    EXPECT_EQ(f.Steps().front().Feed, 6000);
    EXPECT_EQ(f.queue.Line(f.queue.Count() - 1).substr(0, 2), "!!");
}

TEST(IsOverBillet, StepsThatCannotTouchTheBilletAreKeptOutOfTheQueue) {
    struct Case {
        const char* name;
        bool partZoom, singleBlock, lathe, punch;
        shared::Point3 at;
        bool over;
    };
    // Plan billet 100 x 50 pixels at scale 2 (50 x 25 mm), tool 10 pixels
    // wide; lathe billet 100 pixels long.
    const Case cases[] = {
        {"no part zoom: everything", false, false, false, false, {-100, -100, 50}, true},
        {"single block: everything", true, true, false, false, {-100, -100, 50}, true},
        {"inside", true, false, false, false, {25, 12, 0}, true},
        {"within the tool's half width", true, false, false, false, {-2.4f, 0, 0}, true},
        {"beyond it", true, false, false, false, {-2.5f, 0, 0}, false},
        {"beyond the far side", true, false, false, false, {52.5f, 0, 0}, false},
        {"too high to cut", true, false, false, false, {25, 12, 10}, false},
        {"punch margin is 2 pixels", true, false, false, true, {-0.9f, 0, 0}, true},
        {"beyond the punch margin", true, false, false, true, {-1.0f, 0, 0}, false},
        {"lathe: on the bar", true, false, true, false, {0, 0, -20}, true},
        {"lathe: past its end", true, false, true, false, {0, 0, 0}, false},
        {"lathe: past the chuck side", true, false, true, false, {0, 0, -50}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MotionStepsFixture f;
        if (c.lathe) f.Lathe();
        if (c.punch) f.control.Checked = shared::ControlType::CNCGravik;
        f.graphics.GraphicsScale = 2;
        f.graphics.PartZoomActive = c.partZoom;
        // Both billets are sized in every case; the control type decides which of them the test
        // uses.
        f.graphics.PlanBilletWidth = 100;
        f.graphics.PlanBilletHeight = 50;
        // Half the tool is 5 pixels, or 2.5 mm at scale 2, and the limit itself is outside: -2.4
        // passes and -2.5 does not. On the far side the limit is 50 + 2.5 = 52.5. A punch has 2
        // pixels, or 1 mm, instead.
        f.culling.ToolDiamWidth = 10;
        // On the lathe 100 pixels are 50 mm, so the bar lies between Z -50 and Z 0, and both
        // limits count as off it.
        f.culling.BilletRectWidth = 100;
        f.run.Single = c.singleBlock;
        EXPECT_EQ(f.steps.IsOverBillet(c.at.X, c.at.Y, c.at.Z), c.over);
    }
}

TEST(MotionSteps, BadInputQueuesNothingAndLeavesLastStep) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    MotionStepsFixture f;
    f.steps.SetLastQueuedPosition({1, 2, 3});
    f.steps.QueueLinearMove(true, nan, 0, 0);
    // QueueLinearMove and InterpolateArc are checked through LastStatus, while LinearMove and
    // ArcMove return the status themselves.
    EXPECT_EQ(f.steps.LastStatus(), MoveStatus::NotFinite);
    // Not interpolated, so the check has to come before the drawing as well as before the queue.
    EXPECT_EQ(f.steps.LinearMove(false, 0, inf, 0), MoveStatus::NotFinite);
    f.steps.InterpolateArc(0, 0, 0, 1, inf, 5, 0);
    EXPECT_EQ(f.steps.LastStatus(), MoveStatus::NotFinite);
    EXPECT_EQ(f.steps.ArcMove(nan, 0, 5, 5, 0), MoveStatus::NotFinite);
    EXPECT_EQ(f.queue.Count(), 0u);
    EXPECT_TRUE(f.drawing.Milling.empty());
    // Y began at 2 and neither bad linear target has that Y, so an unchanged 2 shows that no
    // rejected move shifted the position.
    EXPECT_FLOAT_EQ(f.steps.LastQueuedPosition().Y, 2);

    // Arcs too large or with too many turns to step still end.
    MotionStepsFixture huge;
    huge.state.HelixMode = 1;
    // A billion turns cannot be queued chord by chord, so the stepping has to be bounded, and the
    // last entry must still be the marked end of the move.
    huge.state.HelixTurns = 1'000'000'000;
    huge.state.ArcCentre = {0, 0, 0};
    EXPECT_EQ(huge.steps.ArcMove(0, 0, 1, 1, 0), MoveStatus::Done);
    EXPECT_TRUE(huge.queue.Entry(huge.queue.Count() - 1).Step.Boundary);
    MotionStepsFixture wide;
    // A radius of 1e30 is finite, so it passes the check for bad numbers and must end through the
    // stepping itself.
    EXPECT_EQ(wide.steps.ArcMove(1, 0, 1e30f, 1e30f, 0), MoveStatus::Done);
}

TEST(MotionStepsDeathTest, AScaleThatCannotSizeAStepMakesNoSteps) {
    // In this style the child process runs the test program afresh instead of going on from a bare
    // fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const float scale : {0.0f, -1.0f}) {
        MotionStepsFixture f;
        f.graphics.GraphicsScale = scale;
        // Starts as Done so that the BadScale expected below can only come from a call.
        MoveStatus status = MoveStatus::Done;
        // A debug build expects the call to die with this text, in a child process, so status here
        // keeps its value. With NDEBUG the statement simply runs and assigns it.
        EXPECT_DEBUG_DEATH(status = f.steps.LinearMove(true, 10, 0, 0), "graphics scale");
        EXPECT_DEBUG_DEATH(status = f.steps.ArcMove(1, 0, 5, 5, 0), "graphics scale");
#ifdef NDEBUG
        // Only meaningful where the calls ran in this process. The value is that of ArcMove, which
        // overwrote the one from LinearMove.
        EXPECT_EQ(status, MoveStatus::BadScale);
        EXPECT_EQ(f.queue.Count(), 0u);
#endif
        (void)status;
    }
}

}  // namespace
}  // namespace trunovo::motion
