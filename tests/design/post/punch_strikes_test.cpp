#include "design/post/punch_strikes.h"

#include <gtest/gtest.h>

#include "design/post/post_expander_fixture.h"

namespace trunovo::design {
namespace {

struct PunchStrikesTest : PostExpanderFixture {
    PunchStrikes& Strikes = Expander.Strikes();
    int tool = Add(geom_type::PunchTool);

    // The current tool item is a punch of the marker's shape.
    void UsePunch(const char* bitmapFile, float length = 0) {
        Model.Geom(tool).BitmapFile = bitmapFile;
        Model.Geom(tool).EndX = length;
        W.CurrentToolEntity = tool;
    }
    int AddArc(int type, float radius, float startAngle, float endAngle, float stepOver) {
        const int n = Add(type);
        TGeom& g = Model.Geom(n);
        g.Radius = radius;
        g.StartAngle = startAngle;
        g.EndAngle = endAngle;
        g.StepOver = stepOver;
        return n;
    }
};

// A step-over of 2π on a radius of 9 makes a step of 40 degrees. A
// rectangular punch writes drawing coordinates unchanged.
TEST_F(PunchStrikesTest, AClockwiseArcStepsDownPastItsEndAndThenStrikesTheEnd) {
    UsePunch("punch[20x10");
    const int arc = AddArc(geom_type::ClockwiseArc, 9, kHalfPi, 0, 6.2831855f);
    Strikes.StrikeClockwiseArc(arc);
    // 50, 10 and -30 degrees, then 0.
    EXPECT_EQ(W.MainProgramLines, (PostLines{"COLPO X5.785 Y6.894 C0.00", "COLPO X8.863 Y1.563 C0.00",
                                         "COLPO X7.794 Y-4.500 C0.00", "COLPO X9.000 Y0.000 C0.00"}));
}

TEST_F(PunchStrikesTest, AnAnticlockwiseArcStepsUp) {
    UsePunch("punch[20x10");
    const int arc = AddArc(geom_type::AnticlockwiseArc, 9, 0, kHalfPi, 6.2831855f);
    Strikes.StrikeAntiClockwiseArc(arc);
    // 40, 80 and 120 degrees, then 90.
    EXPECT_EQ(W.MainProgramLines, (PostLines{"COLPO X6.894 Y5.785 C0.00", "COLPO X1.563 Y8.863 C0.00",
                                         "COLPO X-4.500 Y7.794 C0.00", "COLPO X0.000 Y9.000 C0.00"}));
}

TEST_F(PunchStrikesTest, EqualAnglesStrikeTheWholeCircle) {
    UsePunch("punch[20x10");
    // The angles agree within the drawing tolerance; a step of about 40.1
    // degrees strikes nine times on the way round, then at the end.
    const int arc = AddArc(geom_type::ClockwiseArc, 9, 0, 1e-6f, 6.3f);
    Strikes.StrikeClockwiseArc(arc);
    ASSERT_EQ(W.MainProgramLines.size(), 10u);
    EXPECT_EQ(W.MainProgramLines[0], "COLPO X6.884 Y-5.798 C0.00");  // 319.89 degrees
    EXPECT_EQ(W.MainProgramLines[9], "COLPO X9.000 Y0.000 C0.00");
}

TEST_F(PunchStrikesTest, AnArcWithoutStepOverGetsHalfAUnitAndOneWithoutRadiusItsCentre) {
    UsePunch("round#10");
    W.Billet.Width = 100;
    const int arc = AddArc(geom_type::ClockwiseArc, 9, kHalfPi, 0, 0);
    Strikes.StrikeClockwiseArc(arc);
    EXPECT_EQ(Model.Geom(arc).StepOver, 0.5f);
    // Steps of 3.18 degrees over 90: 29 strikes and the end.
    EXPECT_EQ(W.MainProgramLines.size(), 30u);

    W.MainProgramLines.clear();
    const int point = AddArc(geom_type::ClockwiseArc, 0, 0, kHalfPi, -1);
    Model.Geom(point).CentreX = 10;
    Model.Geom(point).CentreY = 20;
    Strikes.StrikeClockwiseArc(point);
    EXPECT_EQ(W.MainProgramLines, PostLines{"COLPO X10.000 Y80.000 C0.00"});
}

// Strikes of other punches are measured from the punch station and from the
// far edge of the billet.
TEST_F(PunchStrikesTest, TheCentreStrikeIsTransformedUnlessThePunchIsRectangular) {
    UsePunch("round#10");
    W.PunchOffsetX = 1;
    W.PunchOffsetY = 2;
    W.Billet.Width = 100;
    const int hole = Add(geom_type::Point);
    Model.Geom(hole).CentreX = 10;
    Model.Geom(hole).CentreY = 20;
    Strikes.StrikeCentre(hole);
    UsePunch("both[and#");
    Strikes.StrikeCentre(hole);
    EXPECT_EQ(W.MainProgramLines, (PostLines{"COLPO X9.000 Y82.000 C0.00", "COLPO X10.000 Y20.000 C0.00"}));
}

TEST_F(PunchStrikesTest, ARoundPunchStrikesAlongALineAndOnItsEnd) {
    UsePunch("round#10");
    W.Billet.Width = 50;
    const int line = AddLine(0, 0, 10, 0);
    Model.Geom(line).StepOver = 4;
    Strikes.StrikeAlongLine(line);
    // 10 / 4 = 2.5 rounds to 2: strikes at 0, 4 and 8, then the end.
    EXPECT_EQ(W.MainProgramLines, (PostLines{"COLPO X0.000 Y50.000 C0.00", "COLPO X4.000 Y50.000 C0.00",
                                         "COLPO X8.000 Y50.000 C0.00", "COLPO X10.000 Y50.000 C0.00"}));

    // An end that is the last strike is not struck twice.
    W.MainProgramLines.clear();
    const int even = AddLine(0, 0, 8, 0);
    Model.Geom(even).StepOver = 4;
    Strikes.StrikeAlongLine(even);
    EXPECT_EQ(W.MainProgramLines.size(), 3u);

    // A step-over of 0 becomes 3: 0, 3, 6, 9, then 10.
    W.MainProgramLines.clear();
    Strikes.StrikeAlongLine(AddLine(0, 0, 10, 0));
    EXPECT_EQ(Model.Geom(Model.EntityCount()).StepOver, 3.0f);
    EXPECT_EQ(W.MainProgramLines.size(), 5u);
}

// A rectangular punch 4 long is placed by its middle and turned along the
// line: on a line of 20, 16 are left to step over.
TEST_F(PunchStrikesTest, ARectangularPunchIsPlacedByItsMiddleAndTurnedAlongTheLine) {
    UsePunch("slot[4x2", 4);
    const int line = AddLine(0, 0, 20, 0);
    Model.Geom(line).StepOver = 5;
    Strikes.StrikeAlongLine(line);
    // 16 / 5 rounds to 3: 2, 7, 12, 17, then 18.
    EXPECT_EQ(W.MainProgramLines,
              (PostLines{"COLPO X2.000 Y0.000 C0.00", "COLPO X7.000 Y0.000 C0.00", "COLPO X12.000 Y0.000 C0.00",
                     "COLPO X17.000 Y0.000 C0.00", "COLPO X18.000 Y0.000 C0.00"}));

    W.MainProgramLines.clear();
    const int up = AddLine(0, 0, 0, 20);
    Model.Geom(up).StepOver = 16;
    Strikes.StrikeAlongLine(up);
    EXPECT_EQ(W.MainProgramLines, (PostLines{"COLPO X0.000 Y2.000 C90.00", "COLPO X0.000 Y18.000 C90.00",
                                         "COLPO X0.000 Y18.000 C90.00"}));
}

TEST_F(PunchStrikesTest, AnEntityStopsAtItsMostStrikesWithAMessage) {
    UsePunch("round#10");
    W.Billet.Width = 100;
    const int line = AddLine(0, 0, 1e6f, 0);
    Model.Geom(line).StepOver = 0.001f;
    Strikes.StrikeAlongLine(line);
    EXPECT_EQ(W.MainProgramLines.size(), static_cast<std::size_t>(kMaxEntityStrikes));
    EXPECT_EQ(Messages.Texts.size(), 1u);

    // The next entity counts afresh.
    Strikes.StrikeCentre(line);
    EXPECT_EQ(W.MainProgramLines.size(), static_cast<std::size_t>(kMaxEntityStrikes) + 1);
}

TEST_F(PunchStrikesTest, TheToolBlockNamesThePunchShapeByItsMarker) {
    const int item = Add(geom_type::PunchTool);
    TGeom& g = Model.Geom(item);
    g.EndX = 20;
    g.EndY = 10;
    g.ToolNumber = "3";
    const std::pair<const char*, const char*> cases[] = {
        {"rect[20x10", "TOOL 60103 R  20.00 10.00 0.0"},
        {"square!20", "TOOL 60103 Q  20.00 0.0"},
        {"round#20", "TOOL 60103 T  20.00"},
        {"both[#", "TOOL 60103 R  20.00 10.00 0.0"},
        {"square!round#", "TOOL 60103 Q  20.00 0.0"},
        {"plain", "TOOL 60103"},
    };
    for (const auto& [file, expected] : cases) {
        g.BitmapFile = file;
        // The text before the keyword is replaced; the text after it stays.
        EXPECT_EQ(Expand("N10 [EUROMACTOOL] (PUNCH)", item), std::string(expected) + " (PUNCH)") << file;
    }
}

TEST_F(PunchStrikesTest, StrikeKeywordsPutTheirStrikesAheadOfTheirBlock) {
    UsePunch("punch[20x10");
    W.BlockNumbering = true;
    W.BlockNumber = 10;
    const int hole = Add(geom_type::Point);
    Model.Geom(hole).CentreX = 5;
    const int line = AddLine(0, 0, 10, 0);
    Model.Geom(line).StepOver = 10;
    const int cw = AddArc(geom_type::ClockwiseArc, 9, kHalfPi, 0, 100);
    const int ccw = AddArc(geom_type::AnticlockwiseArc, 9, 0, kHalfPi, 100);
    EXPECT_EQ(Expand("N[NBLOCK] X[EUROMACPOINTS]", hole), "N10");
    EXPECT_EQ(Expand("[CREATELINEARPOINTS]", line), "");
    EXPECT_EQ(Expand("[EUROMACCLOCKWISEARC]", cw), "");
    EXPECT_EQ(Expand("[EUROMACANTICLOCKWISEARC]", ccw), "");
    // The centre; the line's start, end and the end again (a punch of no
    // length); each arc one step past its end, then its end.
    ASSERT_EQ(W.MainProgramLines.size(), 8u);
    EXPECT_EQ(W.MainProgramLines[0], "COLPO X5.000 Y0.000 C0.00");
    EXPECT_EQ(W.MainProgramLines[1], "COLPO X0.000 Y0.000 C0.00");
    EXPECT_EQ(W.MainProgramLines[3], "COLPO X10.000 Y0.000 C0.00");
    EXPECT_EQ(W.MainProgramLines[5], "COLPO X9.000 Y0.000 C0.00");
    EXPECT_EQ(W.MainProgramLines[7], "COLPO X0.000 Y9.000 C0.00");
}

}  // namespace
}  // namespace trunovo::design
