/*
 * Checks how the lines of a lathe post template are expanded: a keyword in square brackets is
 * replaced by a value from the entity or the writer state, or disappears together with the text
 * before it. A test typically builds its entities with AddTurn, puts them in the tool path with
 * List when a keyword looks at the whole path, sets the writer state through W, and compares the
 * block that Turn returns. Block numbers, held lines, flags and number formats stay in the shared
 * state between calls, so within a test the order of the Turn calls matters. GoogleTest builds a
 * new fixture for each test, so nothing carries over from one to the next.
 */
#include "design/post/turning_post_expander.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/post/post_expander_fixture.h"

namespace trunovo::design {
namespace {

// Entities of the turning plane: the first axis is Z (along the bar, the
// drawing's x), the second X (the radius, the drawing's y). 3 decimals,
// REAL, no trailing zeros, the datum at 0.
struct TurningExpander : PostExpanderFixture {
    // Works on the same model, writer state and message list as the mill Expander of the base
    // fixture, so W and Messages show its effects too.
    TurningPostExpander Turning{{Model, Numbers, Machine, Table, Messages, Neighbours}};

    // The drawing's x fields take the Z values and its y fields the X values. The letters must
    // follow the same order, since keywords such as [ZEND] are matched by them.
    int AddTurn(int type, std::string_view typeName, float z1, float x1, float z2, float x2) {
        const int n = Add(type, 3);
        TGeom& g = Model.Geom(n);
        g.StartX = z1;
        g.StartY = x1;
        g.EndX = z2;
        g.EndY = x2;
        g.TypeName = typeName;
        g.AxisLetters = {FixedText<kLetterWidth>("Z"), FixedText<kLetterWidth>("X"), FixedText<kLetterWidth>("Y")};
        g.CentreLetters = {FixedText<kLetterWidth>("K"), FixedText<kLetterWidth>("I"), FixedText<kLetterWidth>("J")};
        return n;
    }
    int AddLine(float z1, float x1, float z2, float x2) {
        return AddTurn(geom_type::LinearTraverse, type_name::LinearTraverse, z1, x1, z2, x2);
    }
    // The type and the ends stay the same, so only the name can make a difference to the result.
    int AddFast(std::string_view typeName) { return AddTurn(geom_type::FastTraverse, typeName, 5, 30, 0, 10); }
    std::string Turn(std::string_view line, int e, int i = -1) { return Turning.ExpandTurningPostLine(line, e, i); }
    // Replaces the earlier list, so a test can call it again for every case.
    void List(const std::vector<int>& entities) {
        Model.ToolpathList.Clear();
        for (int n : entities) Model.ToolpathList.Add(n);
    }
};

TEST_F(TurningExpander, ACycleWritesTheBlockNumbersOfTheProfileAheadWithoutUsingThemUp) {
    // Three moves; the cycle line is numbered ahead of them.
    const int a = AddLine(0, 10, -20, 10);
    const int b = AddLine(-20, 10, -20, 15);
    const int c = AddLine(-20, 15, -40, 15);
    List({a, b, c});
    W.BlockNumbering = true;
    W.BlockNumber = 100;
    W.NBlockIncrement = 10;

    // The last number is the first plus one increment for each of the three moves: 100 + 3 * 10 =
    // 130. The counter itself must still stand at 100 afterwards, or the blocks that follow would
    // be numbered too high.
    EXPECT_EQ(Turn("G71P[FIRSTNBLOCK]Q[LASTNBLOCK]", a, 0), "G71P100Q130");
    EXPECT_EQ(W.BlockNumber, 100);
    EXPECT_EQ(W.FirstBlockNumber, 100);
    EXPECT_EQ(W.LastBlockNumber, 130);
    // Written again later, once the profile's blocks have used the numbers.
    W.BlockNumber = 130;
    // [NBLOCK] takes 130 from the counter and moves it on to 140, while the two USE keywords read
    // the stored 100 and 130 and leave the counter alone.
    EXPECT_EQ(Turn("N[NBLOCK]G70P[USEFIRSTNBLOCK]Q[USELASTNBLOCK]", a), "N130G70P100Q130");
    EXPECT_EQ(W.BlockNumber, 140);
}

TEST_F(TurningExpander, MovesAreLinesArcsAndTheRapidAndNoseRadiusTraversesInAnyCase) {
    struct Case {
        std::string_view FastName;
        bool Counts;
    };
    // Letter case is ignored, but the name has to be complete: a nose radius without its side does
    // not count.
    const Case cases[] = {{"Fast Traverse", true},          {"TOOLNOSE RADIUS LEFT", true},
                          {"Toolnose Radius Left", true},   {"toolnose radius right", true},
                          {"Cancel Tool Nose Radius", true}, {"Thread Cycle", false},
                          {"Toolnose Radius", false},       {"Rapid", false}};
    const int line = AddLine(0, 10, -20, 10);
    const int cw = AddTurn(geom_type::ClockwiseArc, type_name::ClockwiseArc, -20, 10, -25, 15);
    const int ccw = AddTurn(geom_type::AnticlockwiseArc, type_name::AnticlockwiseArc, -25, 15, -30, 20);
    const int rectangle = AddTurn(geom_type::Rectangle, "Rough Cycle", 0, 20, -40, 10);
    const int point = AddTurn(geom_type::Point, type_name::Point, 0, 0, 0, 0);
    for (const Case& c : cases) {
        // The rectangle and the point stand between the moves to show that they are passed over,
        // not that they end the count.
        List({AddFast(c.FastName), line, rectangle, cw, point, ccw});
        // Three moves besides the traverse, less one.
        EXPECT_EQ(CountToolpathMoves(Model), c.Counts ? 3 : 2) << c.FastName;
    }
    List({});
    // An empty path gives none less one, so a caller has to expect a negative count.
    EXPECT_EQ(CountToolpathMoves(Model), -1);
}

// A line from Z-10 X12 to Z-30 X20 about the centre Z-20 X16; the tool path
// starts with a traverse from Z0 X15 to Z-5 X15.
struct ComposedKeywords : TurningExpander {
    int first = AddLine(0, 15, -5, 15);
    int e = AddLine(-10, 12, -30, 20);
    // The first move must be listed ahead of e: the FIRST keywords are expected to give its ends
    // although e is the entity being expanded.
    void SetUp() override {
        Model.Geom(e).CentreX = -20;
        Model.Geom(e).CentreY = 16;
        List({first, e});
    }
};

TEST_F(ComposedKeywords, KeywordsAreNamedByTheAxisLettersAndXPositionsAreDiameters) {
    struct Case {
        std::string_view Line, Block;
    };
    // Only X positions are doubled: the end at 20 gives X40, while the length 20 - 12 = 8, the
    // lower corner 12 and the centre 16 are written as they are. Incremental centres are measured
    // from the start point: Z -20 - (-10) = -10 and X 16 - 12 = 4.
    const Case cases[] = {
        {"Z[ZEND]", "Z-30."},
        {"X[XEND]", "X40."},  // 20 above the axis
        {"Z[ZSTART]", "Z-10."},
        {"X[XSTART]", "X24."},
        {"[ZLENGTH]/[XLENGTH]", "20./8."},
        {"[ZLEFTCORNER]/[XBOTTOMCORNER]", "-30./12."},
        {"K[INCCENTREZ]I[INCCENTREX]", "K-10.I4."},
        // Centres are no diameters.
        {"K[CENTREZ]I[CENTREX]", "K-20.I16."},
        {"Z[FIRSTZSTARTMOVE]X[FIRSTXSTARTMOVE]", "Z0.X30."},
        {"Z[FIRSTZENDMOVE]X[FIRSTXENDMOVE]", "Z-5.X30."},
        {"D[DIAMETER/2]", "D10."},
        // The milling letters name nothing here.
        {"A[XLEFTCORNER]B[ZBOTTOMCORNER]C[CENTREY]D[YEND];", ";"},
    };
    for (const Case& c : cases) EXPECT_EQ(Turn(c.Line, e), c.Block) << c.Line;
}

TEST_F(ComposedKeywords, TheDatumMovesPositionsButNotTheCornersAndBackwardsTheEndsSwap) {
    Model.ActiveDatumPoint = {-5, 2};
    // The datum is taken off before the doubling: (20 - 2) * 2 = 36, where doubling first would
    // give 38. On Z, -30 - (-5) = -25.
    EXPECT_EQ(Turn("Z[ZEND]X[XEND]K[CENTREZ]I[CENTREX]", e), "Z-25.X36.K-15.I14.");
    EXPECT_EQ(Turn("Z[FIRSTZSTARTMOVE]X[FIRSTXSTARTMOVE]", e), "Z5.X26.");
    EXPECT_EQ(Turn("[ZLEFTCORNER]/[XBOTTOMCORNER]", e), "-30./12.");
    Model.ActiveDatumPoint = {0, 0};
    W.ReverseDirection = true;
    EXPECT_EQ(Turn("Z[ZEND]X[XEND]Z[ZSTART]X[XSTART]", e), "Z-10.X24.Z-30.X40.");
    // Running backwards, the centre is measured from the drawn end, which is now the start: -20 -
    // (-30) = 10 and 16 - 20 = -4.
    EXPECT_EQ(Turn("K[INCCENTREZ]I[INCCENTREX]", e), "K10.I-4.");
    // The first move is where it was drawn, whichever way the path runs.
    EXPECT_EQ(Turn("Z[FIRSTZSTARTMOVE]", e), "Z0.");
}

TEST_F(TurningExpander, CycleValuesAreWrittenFromTheEntity) {
    const int e = AddLine(0, 10, -20, 10);
    TGeom& g = Model.Geom(e);
    struct Case {
        std::string_view Keyword;
        float TGeom::*Field;
        float Value;
        std::string_view Text;
    };
    // The values all differ, so a keyword that reads the field of an earlier row shows up. Whole
    // numbers keep their decimal point, as in 10.
    const Case cases[] = {
        {"PITCH", &TGeom::Pitch, 1.5f, "1.5"},
        {"THREADFINISHPASS", &TGeom::ThreadFinishPass, 0.1f, "0.1"},
        {"THREADCHAMFER", &TGeom::ThreadChamfer, 10, "10."},
        {"THREADANGLE", &TGeom::ThreadAngle, 60, "60."},
        {"THREADMINCUTDEPTH", &TGeom::ThreadMinCutDepth, 0.05f, "0.05"},
        {"THREADFINISHALLOWANCE", &TGeom::ThreadFinishAllowance, 0.2f, "0.2"},
        {"THREADDEPTH", &TGeom::ThreadDepth, 0.92f, "0.92"},
        {"THREADFIRSTPASSDEPTH", &TGeom::ThreadFirstPassDepth, 0.3f, "0.3"},
        {"PECKINGDEPTH", &TGeom::PeckingDepth, 4, "4."},
        {"PERCENTAGECUT", &TGeom::PercentageCut, 50, "50."},
        {"DEPTHOFCUTONZ", &TGeom::DepthOfCutZ, 2.5f, "2.5"},
        {"DEPTHOFCUTONX", &TGeom::DepthOfCutX, 1.25f, "1.25"},
        {"DEPTHOFCUTONY", &TGeom::DepthOfCutY, 3, "3."},
        {"MAXSPINDLESPEED", &TGeom::MaxSpindle, 2200, "2200."},
        {"SURFACESPINDLESPEED", &TGeom::SurfaceSpeed, 180, "180."},
    };
    for (const Case& c : cases) {
        g.*c.Field = c.Value;
        EXPECT_EQ(Turn("V[" + std::string(c.Keyword) + "];", e), "V" + std::string(c.Text) + ";") << c.Keyword;
    }
}

TEST_F(TurningExpander, AnAddAtEndLineIsHeldWholeWhenFirstMetAndWrittenWhereItStandsWhileOneIsHeld) {
    const int e = AddLine(0, 10, -20, 10);
    W.FirstBlockNumber = 100;
    const std::string held = "[ADDATEND]G70P[USEFIRSTNBLOCK]";
    // The line is stored with its keywords unexpanded, so the block number is filled in only when
    // the line is finally written.
    EXPECT_EQ(Turn(held, e), "");
    EXPECT_TRUE(W.HeldLinePending);
    EXPECT_EQ(W.HeldLine, held);
    // A second one in the same tool path, and the held one when it is
    // written at the end: the keyword does nothing.
    EXPECT_EQ(Turn("M9[ADDATEND]G70P[USEFIRSTNBLOCK]", e), "G70P100");
    // The line passed in is the held text itself, still marked as pending. Storing it again here
    // would hold it back a second time and nothing would be written.
    EXPECT_EQ(Turn(W.HeldLine, e), "G70P100");
    EXPECT_EQ(W.HeldLine, held);
}

TEST_F(TurningExpander, TheMotionWordOfACommandWrittenOnceComesOnlyWhenForced) {
    const int line = AddLine(0, 10, -20, 10);
    const int arc = AddTurn(geom_type::ClockwiseArc, type_name::ClockwiseArc, -20, 10, -25, 15);
    struct Case {
        int I;
        bool Force;
        bool SameKind;
        bool Written;
    };
    // With i at 0 the word is written even after an entity of the same kind. With i at 1 it needs
    // a change of kind or the force flag, and with -1 only the flag helps.
    const Case cases[] = {
        {-1, false, false, false}, {-1, false, true, false}, {-1, true, true, true}, {0, false, true, true},
        {1, false, false, true},   {1, false, true, false},  {1, true, true, true},
    };
    for (const Case& c : cases) {
        // All three are set anew for every row, because an expansion changes the flags and they
        // outlive the call.
        W.PreviousEntity = c.SameKind ? line : arc;
        W.ForceGCode = c.Force;
        W.GCodeWritten = false;
        EXPECT_EQ(Turn("G01[G]Z[ZEND]", line, c.I), c.Written ? "G01Z-20." : "Z-20.")
            << "i " << c.I << " force " << c.Force << " same " << c.SameKind;
        EXPECT_EQ(W.GCodeWritten, c.Written);
        // Writing the word uses up the force flag, so it acts on one block only.
        EXPECT_FALSE(W.ForceGCode && c.Written);
    }
}

TEST_F(TurningExpander, MillingOnlyKeywordsWriteNothingAndLoseTheirPrefix) {
    const int e = AddLine(0, 10, -20, 10);
    TGeom& g = Model.Geom(e);
    // Values other than zero, so that a keyword which did write something would be seen in the
    // block.
    g.FeedZ = 100;
    g.Retract = 2;
    g.EndDepth = -5;
    g.StartDepth = 1;
    g.CutDepth = -1;
    g.ToolNumber = "1";
    const std::string_view lines[] = {
        "F[FEEDZ]", "F[ADDFEEDZ]", "F[ADDFEED]", "R[-RETRACT]", "Z[ENDDEPTH]", "Z[STARTDEPTH]", "L[HELIXTURNS]",
        "A[STARTANGLE]", "A[ENDANGLE]", "L[TOOLLENGTH]", "W[TOOLWIDTH]", "H[HYP]", "B[BILLETLENGTH]",
        "B[BILLETWIDTH]", "B[BILLETDEPTH]", "X[AXIS1END]", "X[AXIS2START]", "X[AXIS1CIRCLECENTRE]", "X[CENTREY]",
        "[EUROMACTOOL]", "[EUROMACPOINTS]", "[CREATELINEARPOINTS]", "P[PCD]", "[HEIDENHAIN355]", "Q[FANUC0M]",
        "[DEFINETOOLS]", "[DEFINEBILLET]", "[PUNCHANDNIBBLE]", "[GCODECOMMAND]", "[DOGCODECOMMAND]"};
    // The semicolon must survive: a dropped keyword takes the text before it, not the text after
    // it.
    for (const std::string_view line : lines) EXPECT_EQ(Turn(std::string(line) + ";", e), ";") << line;
    EXPECT_FALSE(W.DefineTools);
    EXPECT_FALSE(W.DefineBillet);
    EXPECT_FALSE(W.PunchAndNibbleFormat);
    EXPECT_FALSE(W.CommandCapture);
    EXPECT_TRUE(W.MainProgramLines.empty());
    EXPECT_TRUE(Neighbours.Patterns.empty());
    // The dialect words of the lathe formats are taken and change nothing.
    EXPECT_EQ(Turn("[FANUC0T][EMCOTURN242][SIEMENS802DTURN][SIEMENS802DMILL][GRAVIK][FANUC21IT]G0", e), "G0");
}

TEST_F(TurningExpander, ALatheFormatCapturesNoCommandAndMakesNoRapidFeedTest) {
    const int e = AddLine(0, 10, -20, 10);
    // Capture is switched on beforehand to show that the turning expander leaves the captured
    // command empty even then.
    W.CommandCapture = true;
    EXPECT_EQ(Turn("G00[G]X[XEND]", e, 0), "G00X20.");
    EXPECT_TRUE(W.CapturedCommand.empty());
    EXPECT_EQ(Neighbours.FeedClears, 0);
}

TEST_F(TurningExpander, SharedKeywordsKeepTheirMillingEffects) {
    const int e = AddLine(0, 10, -20, 10);
    TGeom& g = Model.Geom(e);
    g.FeedXY = 0.2f;
    g.ToolNumber = "3";
    g.SpindleText = "1200";
    g.CutDepth = -2;
    g.XFinishCut = 0.5f;
    g.ZFinishCut = 0.1f;
    List({e});
    Model.Settings.ProgramName = "O1000";
    W.BlockNumbering = true;
    W.BlockNumber = 10;
    W.NBlockIncrement = 10;
    EXPECT_EQ(Turn("N[NBLOCK]T[TOOL]S[SPINDLESPEED]F[FEED]", e), "N10T3S1200F0.2");
    // The motion word is not forced, and the feed is the 0.2 just written, so both go with their
    // prefixes and only the number is left.
    EXPECT_EQ(Turn("N[NBLOCK]G01[G]F[FEED]", e), "N20");
    // The X finishing allowance is not a position, so it stays 0.5 and is not doubled.
    EXPECT_EQ(Turn("U[XFINISHCUT]W[ZFINISHCUT]D[CUTDEPTH]", e), "U0.5W0.1D-2.");
    EXPECT_EQ(Turn("[PROGRAMNAME][LP]", e, 0), "O1000");
    // The number before a setting keyword is its value and is taken out of the block. The settings
    // act from left to right, so [ZEND] in the same line already has four decimals and its
    // trailing zeros.
    EXPECT_EQ(Turn("5[NBLOCKINCREMENT]100[NBLOCKSTARTNUMBER]4[DECPLACES][TRAILINGZEROES]Z[ZEND]", e), "Z-20.0000");
    EXPECT_EQ(W.NBlockIncrement, 5);
    EXPECT_EQ(W.BlockNumber, 100);
    EXPECT_EQ(Numbers.DecimalPlaces, 4);
    EXPECT_EQ(Machine.NblockIncrementEdit, "5");
    // A value that is no whole number keeps the setting, said once.
    Turning.StartTemplate();
    // Both x and 2.5 are refused, yet they lead to a single message between them.
    EXPECT_EQ(Turn("x[NBLOCKINCREMENT]2.5[DECPLACES]", e), "");
    EXPECT_EQ(W.NBlockIncrement, 5);
    EXPECT_EQ(Numbers.DecimalPlaces, 4);
    EXPECT_EQ(Messages.Texts.size(), 1u);
    EXPECT_EQ(Turn("[EDIT2]", e), "");
    EXPECT_FALSE(W.ToMainProgram);
}

}  // namespace
}  // namespace trunovo::design
