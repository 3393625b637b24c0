// AddMoveCommand and the keyword blocks: the flags a line sets, the
// tool-change moves of a linked mill, the contour capture, and the feed
// bookkeeping of the post-processor's linear blocks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "motion_steps_fixture.h"
#include "shared/text/word_reader.h"

namespace trunovo::motion {
namespace {

using Lines = std::vector<std::string>;
using testing::MotionStepsFixture;

TEST(AddMoveCommand, OnlyTheExactStopLineEndsProductionAndAnyToolChangeLineHoldsIt) {
    struct Case {
        const char* line;
        std::uint8_t stop, toolChange;
    };
    const Case cases[] = {
        {"STOP ALL MOVEMENT", 1, 0},
        {"STOP ALL MOVEMENT NOW", 0, 0},
        {" STOP ALL MOVEMENT", 0, 0},
        {"TOOL CHANGE", 0, 1},
        {"MANUAL TOOL CHANGE 3", 0, 1},
        {"TOOL NUMBER", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        MotionStepsFixture f;
        f.steps.AddMoveCommand(c.line);
        EXPECT_EQ(f.state.StopAllQueued, c.stop);
        EXPECT_EQ(f.state.ToolChangePending, c.toolChange);
        EXPECT_EQ(f.Lines(), Lines{c.line});
    }
}

TEST(AddMoveCommand, ALinkedMillWithTheAutomaticChangerGoesToTheChangePositionFirst) {
    MotionStepsFixture f;
    f.Switches().MachineLink = true;
    f.state.ToolPosition = {10, 20, 30};
    f.state.CurrentLine = 7;
    f.steps.AddMoveCommand("TOOL CHANGE");
    EXPECT_EQ(f.Lines(), (Lines{"FAST TRAVERSE", "FASTLINEAR", "  10.000", "  20.000", " 180.000", "5000", "7",
                                "FAST TRAVERSE", "FASTLINEAR", " 450.000", " 450.000", " 180.000", "5000", "7",
                                "TOOL CHANGE"}));
    EXPECT_EQ(f.state.RapidMove, 1);
    EXPECT_FLOAT_EQ(f.steps.LastQueuedPosition().X, 450);
    EXPECT_FLOAT_EQ(f.steps.LastQueuedPosition().Z, 180);

    // Without the link, on a lathe, or with manual tooling the word goes in alone.
    const std::function<void(MotionStepsFixture&)> others[] = {
        [](MotionStepsFixture& g) { g.Switches().MachineLink = false; },
        [](MotionStepsFixture& g) { g.Lathe(); },
        [](MotionStepsFixture& g) { g.machine.Settings.ToolChangeOptions1 = 1; },
    };
    for (const auto& change : others) {
        MotionStepsFixture g;
        g.Switches().MachineLink = true;
        change(g);
        g.steps.AddMoveCommand("TOOL CHANGE");
        EXPECT_EQ(g.Lines(), Lines{"TOOL CHANGE"});
    }
}

// A lathe cycle's contour replay: steps go to ProfileList when they move
// more than the tolerance (Z) or half of it (X) from the last kept one;
// nothing reaches the queue.
struct CaptureFixture : MotionStepsFixture {
    CaptureFixture() {
        Lathe();
        // One step per move at each end: the step length exceeds any move.
        graphics.GraphicsScale = 0.001f;
        state.ContourCaptureMode = 1;
        state.StockRemoval.DepthOfCut = 0.5f;
        state.CycleStartPoint = {20, 0};
        state.RapidMove = 1;
        steps.SetLastQueuedPosition({20, 0, 0});
    }
    std::vector<float> Kept(char axis) const {
        std::vector<float> values;
        shared::WordReader words;
        for (const std::string& line : state.ProfileList) values.push_back(words.WordValue(axis, line));
        return values;
    }
};

TEST(AddMoveCommand, CaptureKeepsStepsBeyondTheToleranceAlongZ) {
    CaptureFixture f;
    f.state.StockRemovalState[interpreter::kG72] = 1;
    // Each move makes a step at its start and one at its end.
    f.steps.LinearMove(true, 20, 0, -0.5f);       // exactly the tolerance: dropped
    f.steps.LinearMove(true, 20.2f, 0, -0.501f);  // just beyond: kept
    f.steps.LinearMove(true, 20.4f, 0, -0.9f);    // 0.399 from the kept one: dropped
    f.steps.LinearMove(true, 20.6f, 0, -1.2f);
    EXPECT_EQ(f.Kept('Z'), (std::vector<float>{-0.501f, -1.2f}));
    EXPECT_EQ(f.queue.Count(), 0u);
    EXPECT_EQ(f.state.RapidMove, 0);
    EXPECT_EQ(f.state.ProfileList.front(), "*X  20.200Y   0.000Z  -0.501L0F 100.000");
}

TEST(AddMoveCommand, CaptureAlongXUsesHalfTheTolerance) {
    CaptureFixture f;
    f.state.StockRemovalState[interpreter::kG71] = 1;
    f.steps.LinearMove(true, 19.75f, 0, -1);   // 0.25 in X: dropped
    f.steps.LinearMove(true, 19.749f, 0, -2);  // 0.251: kept
    EXPECT_EQ(f.Kept('X'), (std::vector<float>{19.749f}));
}

TEST(AddMoveCommand, CaptureDropsEveryTextLine) {
    CaptureFixture f;
    f.state.StockRemovalState[interpreter::kG72] = 1;
    f.steps.Commands().AddFeedChange(250);
    f.steps.AddMoveCommand("*X  20.000Y   0.000Z  -5.000L0F 500.000");  // a text line, not a step
    f.steps.Commands().AddLorvaneDwell(1, "Step * ! here", 3);
    EXPECT_EQ(f.queue.Count(), 0u);
    EXPECT_TRUE(f.state.ProfileList.empty());

    f.state.StockRemoval.CaptureFirstMove = 1;  // the cycle's own block adds nothing
    f.steps.LinearMove(true, 20, 0, -3);
    EXPECT_TRUE(f.state.ProfileList.empty());
}

TEST(KeywordBlocks, ARapidThenTwoFeedsAtOneRateSendTheFeedOnce) {
    MotionStepsFixture f;
    f.Switches().PostProcess = true;
    f.state.RapidMove = 1;
    f.steps.LinearMove(true, 1, 2, 3);
    f.state.RapidMove = 0;
    f.state.FeedRate = 200;
    f.state.CurrentLine = 1;
    f.steps.LinearMove(true, 4, 5, 6);
    f.state.CurrentLine = 2;
    f.steps.LinearMove(true, 7, 8, 9);
    f.steps.LinearMove(false, 70, 80, 90);  // not interpolated: nothing is sent
    EXPECT_EQ(f.Lines(), (Lines{"FAST TRAVERSE", "FASTLINEAR", "   1.000", "   2.000", "   3.000", "5000", "0",
                                "FEED CHANGE", " 200.000", "FEEDLINEAR", "   4.000", "   5.000", "   6.000",
                                " 200.000", "1", "FEEDLINEAR", "   7.000", "   8.000", "   9.000", " 200.000", "2"}));
    EXPECT_FLOAT_EQ(f.steps.LastFeedSent(), 200);
    EXPECT_FLOAT_EQ(f.steps.LastQueuedPosition().Z, 90);
    EXPECT_TRUE(f.drawing.Milling.empty());
}

TEST(KeywordBlocks, TheFirstFeedIsSentOnlyWhenItDiffersFromTheStartFeed) {
    for (const float feed : {500.0f, 300.0f}) {
        MotionStepsFixture f;
        f.Switches().MachineLink = true;
        f.state.FeedRate = feed;
        f.steps.LinearMove(true, 1, 0, 0);
        EXPECT_EQ(f.Lines().front(), feed == 500 ? "FEEDLINEAR" : "FEED CHANGE");
    }
    MotionStepsFixture inch;
    inch.config.MetricUnits = 0;
    inch.steps.ResetLinkBookkeeping();
    EXPECT_FLOAT_EQ(inch.steps.LastFeedSent(), 5);
}

TEST(InspectionImport, MovesBecomeTraversesOnTheToolsLayer) {
    MotionStepsFixture f;
    f.import.Active = true;
    f.state.GeometryCaptureMode = 1;
    f.state.CurrentToolRow = 3;
    f.programLines = {"G00 X10 Y5", "G01 X20", "M02"};
    f.state.RapidMove = 1;
    f.steps.LinearMove(true, 10, 5, 0);
    f.state.RapidMove = 0;
    f.state.CurrentLine = 1;
    f.steps.LinearMove(true, 20, 5, -1);
    f.state.CurrentLine = 2;
    f.steps.LinearMove(true, 0, 0, 50);  // the end block draws nothing
    EXPECT_EQ(f.queue.Count(), 0u);
    ASSERT_EQ(f.import.Traverses.size(), 2u);
    const TraverseEntity& rapid = f.import.Traverses[0];
    const TraverseEntity& feed = f.import.Traverses[1];
    EXPECT_EQ(rapid.Type, kFastTraverseEntity);
    EXPECT_EQ(rapid.Colour, EntityColour::Red);
    EXPECT_FLOAT_EQ(rapid.End.X, 10);
    EXPECT_EQ(feed.Type, kLinearTraverseEntity);
    EXPECT_EQ(feed.Colour, EntityColour::Blue);
    EXPECT_FLOAT_EQ(feed.Start.X, 10);
    EXPECT_FLOAT_EQ(feed.Start.Y, 5);
    EXPECT_EQ(feed.Layer, "Tool 3");
    EXPECT_EQ(feed.ProgramLine, 1);
    EXPECT_EQ(f.import.Layers, (Lines{"Tool 3", "Tool 3"}));
    EXPECT_FLOAT_EQ(f.steps.LastQueuedPosition().Z, 50);

    // A punch run is never imported.
    MotionStepsFixture punch;
    punch.import.Active = true;
    punch.state.GeometryCaptureMode = 1;
    punch.control.Checked = shared::ControlType::CNCGravik;
    punch.steps.LinearMove(true, 10, 0, 0);
    EXPECT_TRUE(punch.import.Traverses.empty());
    EXPECT_GT(punch.queue.Count(), 0u);
}

// Punch runs reach the drawing only through their head moves: each is a
// fast traverse on the tool's layer from the last one, while the design
// window inspects; the move itself is still queued by the caller.
TEST(InspectionImport, PunchHeadMovesBecomeFastTraversesOnTheToolsLayer) {
    MotionStepsFixture f;
    f.control.Checked = shared::ControlType::CNCGravik;
    f.state.CurrentToolRow = 2;
    f.state.CurrentLine = 4;
    f.steps.RecordPunchHeadMove(10, 5, 190);
    EXPECT_TRUE(f.import.Traverses.empty());  // nobody inspects

    f.import.Active = true;
    f.steps.RecordPunchHeadMove(10, 5, 190);
    f.steps.RecordPunchHeadMove(30, 5, 190);
    ASSERT_EQ(f.import.Traverses.size(), 2u);
    const TraverseEntity& second = f.import.Traverses[1];
    EXPECT_EQ(second.Type, kFastTraverseEntity);
    EXPECT_FLOAT_EQ(second.Start.X, 10);
    EXPECT_FLOAT_EQ(second.End.X, 30);
    EXPECT_EQ(second.Layer, "Tool 2");
    EXPECT_EQ(second.ProgramLine, 4);
    EXPECT_EQ(f.import.Layers, (Lines{"Tool 2", "Tool 2"}));
    EXPECT_EQ(f.queue.Count(), 0u);
}

TEST(InspectionImport, ArcsTakeTheToolsColour) {
    const EntityColour colours[] = {EntityColour::Unchanged, EntityColour::Red, EntityColour::Blue,
                                    EntityColour::Green, EntityColour::Fuchsia, EntityColour::Unchanged};
    for (int tool = 0; tool <= 5; ++tool) {
        MotionStepsFixture f;
        f.import.Active = true;
        f.state.GeometryCaptureMode = 1;
        f.state.CurrentToolRow = tool;
        f.state.ArcCentre = {10, 0, 0};
        f.state.ToolPosition = {10, 5, -1};
        f.steps.ArcMove(0, 1.5707964f, 5, 5, -1);
        ASSERT_EQ(f.import.Arcs.size(), 1u);
        const ArcEntity& arc = f.import.Arcs[0];
        EXPECT_EQ(arc.Colour, colours[tool]) << tool;
        EXPECT_EQ(arc.Type, kAnticlockwiseArcEntity);
        EXPECT_NEAR(arc.Start.X, 15, 1e-5);
        EXPECT_NEAR(arc.End.Y, 5, 1e-5);
        EXPECT_FLOAT_EQ(arc.Radius, 5);
        EXPECT_EQ(arc.Layer, "Tool " + std::to_string(tool));
        EXPECT_NEAR(f.steps.LastQueuedPosition().X, 10, 1e-5);
        EXPECT_FLOAT_EQ(f.steps.LastQueuedPosition().Z, -1);
        EXPECT_EQ(f.queue.Count(), 0u);
    }
}

}  // namespace
}  // namespace trunovo::motion
