/*
 * Expands single template lines and compares the text that comes out, along with the state each
 * line leaves behind. A line is cut at its bracketed keywords: the literal text before a keyword
 * is its prefix, which the keyword may keep, drop or read as a value. Values come from the entity
 * passed in, from the tool or from W. W and the other fixture members live through a whole test,
 * so many expectations rest on the lines expanded before them.
 */
#include "design/post/mill_post_expander.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "design/post/post_expander_fixture.h"

namespace trunovo::design {
namespace {

// Two lines of the same kind; the second ends at X 12.5.
struct BlockNumberLine : PostExpanderFixture {
    int first = AddLine(0, 0, 5, 0);
    int second = AddLine(5, 0, 12.5f, 0);
    void SetUp() override {
        W.BlockNumbering = true;
        W.NBlockIncrement = 10;
        W.BlockNumber = 20;
        // The kind of second is compared with this entity. Expand does not move it on: it still
        // stands for first after several expanded lines.
        W.PreviousEntity = first;
    }
    // The text G01 is the prefix of [G], so dropping the motion word takes it out and leaves the N
    // group and the X word.
    static constexpr std::string_view kLine = "N[NBLOCK]G01[G]X[AXIS1ENDNOPREFIX]";
};

TEST_F(BlockNumberLine, AnUnchangedKindOfMoveDropsItsMotionWord) {
    // The last argument is the item's place in the tool path. 1 is not the first item, and both
    // entities are lines, so G01 goes.
    EXPECT_EQ(Expand(kLine, second, 1), "N20X12.5");
    EXPECT_EQ(W.BlockNumber, 30);
    EXPECT_FALSE(W.GCodeWritten);
}

TEST_F(BlockNumberLine, TheMotionWordIsWrittenWhenForcedAtTheFirstItemOrForANewKind) {
    W.ForceGCode = true;
    EXPECT_EQ(Expand(kLine, second, 1), "N20G01X12.5");
    // The force lasts for one motion word: writing G01 uses it up.
    EXPECT_FALSE(W.ForceGCode);
    EXPECT_TRUE(W.GCodeWritten);

    EXPECT_EQ(Expand(kLine, second, 0), "N30G01X12.5");
    // Renaming the type of first is enough to make second a new kind of move.
    Model.Geom(first).TypeName = "Clockwise Arc";
    EXPECT_EQ(Expand(kLine, second, 1), "N40G01X12.5");
    // Numbering off: the N and its prefix go.
    W.BlockNumbering = false;
    EXPECT_EQ(Expand(kLine, second, 0), "G01X12.5");
    // Three numbered lines took it from 20 to 50; the line without numbering leaves it there.
    EXPECT_EQ(W.BlockNumber, 50);
}

// The value keywords of one entity: a line from (10, 20) to (40, 60) about
// the centre (25, 40), the datum at (2, 3), 3 decimals, REAL.
struct ValueKeywords : PostExpanderFixture {
    int e = AddLine(10, 20, 40, 60);
    void SetUp() override {
        TGeom& g = Model.Geom(e);
        g.CentreX = 25;
        g.CentreY = 40;
        g.Radius = 7;
        // Angles are held in radians and written in degrees: half pi gives A90.
        g.StartAngle = kHalfPi;
        g.EndAngle = 2 * kHalfPi;
        g.CutDepth = -2;
        g.Retract = 2.5f;
        g.EndDepth = -10;
        g.StartDepth = 0;
        g.InitialDepth = 5;
        g.XFinishCut = 0.5f;
        g.YFinishCut = 0.25f;
        g.ZFinishCut = 0.125f;
        g.StepOver = 1.5f;
        // The datum is taken off absolute positions but not off lengths or distances to the
        // centre: the end X is 40 - 2 = 38, while [AXIS1INCCENTRE] is 25 - 10 = 15.
        Model.ActiveDatumPoint = {2, 3};
    }
};

TEST_F(ValueKeywords, WriteTheEntitysValuesWithTheirLetters) {
    // A question mark in the keyword adds the axis letter, and a leading minus turns the sign.
    // [HYP] is the root of 30 squared plus 40 squared, 50. [DIAMETER/2] gives 15 here, not the
    // Radius of 7. [AXIS1CIRCLECENTRE] writes both axes and repeats its prefix G before the
    // second.
    const std::pair<const char*, const char*> cases[] = {
        {"[CUTDEPTH]", "-2."},          {"[CUTDEPTH?]", "Z-2."},      {"R[RETRACT]", "R2.5"},
        {"[RETRACT?]", "Z2.5"},         {"[-RETRACT]", "-2.5"},       {"[-RETRACT?]", "Z-2.5"},
        {"[ENDDEPTH?]", "Z-10."},       {"[ENDDEPTH]", "-10."},       {"[STARTDEPTH]", "0."},
        {"[STARTDEPTH?]", "Z0."},       {"[INITIALDEPTH?]", "Z5."},   {"[INITIALDEPTH]", "5."},
        {"[XFINISHCUT]", "0.5"},        {"[YFINISHCUT]", "0.25"},     {"[ZFINISHCUT]", "0.125"},
        {"R[RADIUS]", "R7."},           {"A[STARTANGLE]", "A90."},    {"B[ENDANGLE]", "B180."},
        {"[STEPOVERVALUE]", "1.5"},     {"[HYP]", "50."},             {"[DIAMETER/2]", "15."},
        {"[XLENGTH]", "30."},           {"[YLENGTH]", "40."},         {"[XLEFTCORNER]", "8."},
        {"[YBOTTOMCORNER]", "17."},     {"[AXIS1END]", "X38."},       {"[AXIS2END]", "Y57."},
        {"[AXIS1ENDNOPREFIX]", "38."},  {"[AXIS2ENDNOPREFIX]", "57."}, {"[AXIS1START]", "X8."},
        {"[AXIS2START]", "Y17."},       {"[AXIS1INCCENTRE]", "I15."}, {"[AXIS2INCCENTRE]", "J20."},
        {"[AXIS1CENTRE]", "I23."},      {"[AXIS2CENTRE]", "J37."},    {"[CENTREX]", "23."},
        {"[CENTREY]", "37."},           {"G[AXIS1CIRCLECENTRE]", "GX23.GY37."},
        // The shape keywords are named by the entity's letters.
        {"[ZLENGTH]", ""},
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(Expand(line, e), expected) << line;
}

TEST_F(ValueKeywords, ABackwardProfileSwapsStartAndEnd) {
    W.ReverseDirection = true;
    EXPECT_EQ(Expand("G01 [AXIS1END] [AXIS2END]", e), "G01 X8. Y17.");
    EXPECT_EQ(Expand("[AXIS1START][AXIS2START]", e), "X38.Y57.");
    // The distance is now measured from the old end: 25 - 40 = -15 and 40 - 60 = -20.
    EXPECT_EQ(Expand("[AXIS1INCCENTRE][AXIS2INCCENTRE]", e), "I-15.J-20.");
    // Sizes do not depend on the direction.
    EXPECT_EQ(Expand("[XLENGTH]", e), "30.");
}

TEST_F(ValueKeywords, BilletSizesLoseTheirBlanksAndToolSizesHaveThreeDecimals) {
    W.Billet = {300, 150, 20};
    Numbers.DecimalPlaces = 0;
    EXPECT_EQ(Expand("(BILLET X[BILLETLENGTH] Y[BILLETWIDTH] Z[BILLETDEPTH])", e), "(BILLET X300 Y150 Z20)");
    // Other numbers without a point keep their blanks.
    EXPECT_EQ(Expand("X[HYP]", e), "X      50");

    // The tool's sizes are the spans of its entity: 12.3456 long, rounded to 12.346, and 5 - 1 = 4
    // wide. They keep their decimals although DecimalPlaces is 0.
    const int tool = AddLine(0, 5, 12.3456f, 1);
    W.CurrentToolEntity = tool;
    EXPECT_EQ(Expand("L[TOOLLENGTH] D[TOOLWIDTH]", e), "L12.346 D4.000");
}

TEST_F(ValueKeywords, FirstMovesComeFromTheProfileStartAndTheFirstItem) {
    const int other = AddLine(100, 200, 110, 220);
    // The start move is read from this entity, not from the one being expanded: 10 - 2 = 8 and 20
    // - 3 = 17.
    W.ProfileStartEntity = e;
    EXPECT_EQ(Expand("G00 [AXIS1FIRSTSTARTMOVE] [AXIS2FIRSTSTARTMOVE]", other), "G00 X8. Y17.");

    // The entity listed first gives the end move, 110 - 2 = 108 and 220 - 3 = 217, although e is
    // the one expanded.
    Model.ToolpathList.Add(other);
    Model.ToolpathList.Add(e);
    Model.Geom(e).ChainNumber = 7;
    EXPECT_EQ(Expand("G01 [AXIS1FIRSTENDMOVE] [AXIS2FIRSTENDMOVE]", e), "G01 X108. Y217.");
    // With chain number 1 in place of 7 the keywords write nothing and take the text before them
    // away; the F1 after the last keyword stays.
    Model.Geom(e).ChainNumber = 1;
    EXPECT_EQ(Expand("G01 [AXIS1FIRSTENDMOVE] [AXIS2FIRSTENDMOVE] F1", e), " F1");
}

struct Feeds : PostExpanderFixture {
    int a = AddLine(0, 0, 10, 0);
    int b = AddLine(10, 0, 20, 0);
    int tool = AddLine(0, 0, 6, 6);
    void SetUp() override {
        Model.Geom(a).FeedXY = 200;
        Model.Geom(b).FeedXY = 200;
        Model.Geom(a).FeedZ = 50;
        // The tool's 80 differs from the entity's 50, so the result tells which of the two a
        // keyword read.
        Model.Geom(tool).FeedZ = 80;
        W.CurrentToolEntity = tool;
    }
};

// The prefix of [FEED] is the literal text since the keyword before it.
TEST_F(Feeds, AFeedIsWrittenOnceAndThenOnlyItsPrefixWhenAskedFor) {
    EXPECT_EQ(Expand("[AXIS1END] F[FEED]", a), "X10. F200.");
    // 200 equals the last feed, so the value goes together with its prefix, the blank and the F.
    EXPECT_EQ(Expand("[AXIS1END] F[FEED]", b), "X20.");
    EXPECT_EQ(Expand("[SHOWFEEDPREFIX]", b), "");
    // The switch set by the line before still holds: the value is left out, but the blank and the
    // F stay.
    EXPECT_EQ(Expand("[AXIS1END] F[FEED]", b), "X20. F");
    EXPECT_EQ(Expand("[NOFEEDPREFIX][AXIS1END] F[FEED]", b), "X20.");
    // ADDFEED always writes it.
    EXPECT_EQ(Expand("F[ADDFEED]", b), "F200.");
    EXPECT_EQ(W.LastFeed, 200);
}

TEST_F(Feeds, ThePlungeFeedIsTheToolsAndAddFeedZTheEntitys) {
    EXPECT_EQ(Expand("[AXIS1END] F[FEEDZ]", a), "X10. F80.");
    EXPECT_EQ(Expand("[AXIS1END] F[FEEDZ]", a), "X10.");
    // Writing 50 also records it as the last plunge feed, which makes the tool's 80 a change again
    // two lines below.
    EXPECT_EQ(Expand("F[ADDFEEDZ]", a), "F50.");
    EXPECT_EQ(W.LastFeedZ, 50);
    EXPECT_EQ(Expand("F[FEEDZ]", a), "F80.");
}

TEST_F(Feeds, ARapidBlockMakesTheNextFeedsBeWrittenAgain) {
    W.LastFeedZ = 80;
    EXPECT_EQ(Expand("G00[G] [AXIS1END]", a, 0), "G00 X10.");
    EXPECT_EQ(Neighbours.FeedClears, 2);  // after [G] and after [AXIS1END]
    EXPECT_EQ(W.LastFeedZ, 0);
    // G01 is no rapid, so the count of clears stays at 2.
    EXPECT_EQ(Expand("G01[G] [AXIS1END]", a, 0), "G01 X10.");
    EXPECT_EQ(Neighbours.FeedClears, 2);
}

struct LineSelection : PostExpanderFixture {
    int e = AddLine(0, 0, 10, 0);
};

TEST_F(LineSelection, LastItemHolesAndArcDirectionsDecideWhetherALineIsWritten) {
    // With no items the last index is 0 - 1 = -1, so item -1 counts as the last. Once three items
    // are listed the last index is 2 and -1 no longer matches.
    EXPECT_EQ(Expand("[LP]M30", e, -1), "M30");  // an empty tool path
    for (int n = 0; n < 3; ++n) Model.ToolpathList.Add(e);
    EXPECT_EQ(Expand("[LP]M30", e, 1), "");
    EXPECT_EQ(Expand("[LP]M30", e, -1), "");
    EXPECT_EQ(Expand("[LP]M30", e, 2), "M30");

    TGeom& g = Model.Geom(e);
    // Chain number 1 passes neither hole keyword, and the whole line goes, with the text on both
    // sides. 7 passes [FIRSTHOLE] and 2 passes [LASTHOLE].
    g.ChainNumber = 1;
    EXPECT_EQ(Expand("N[NBLOCK] G81 X[AXIS1ENDNOPREFIX][FIRSTHOLE] R2", e), "");
    EXPECT_EQ(Expand("G80[LASTHOLE]", e), "");
    g.ChainNumber = 7;
    EXPECT_EQ(Expand("G81[FIRSTHOLE] R2", e), "G81 R2");
    g.ChainNumber = 2;
    EXPECT_EQ(Expand("G80[LASTHOLE]", e), "G80");

    // Each direction keyword judges its own prefix, so one line can carry both words and keep the
    // fitting one. A kept word sets ForceGCode, which makes the next [G] write its motion word.
    g.GeomType = geom_type::ClockwiseLeadArc2;
    EXPECT_EQ(Expand("G02[CLW]G03[CCLW]", e), "G02");
    EXPECT_TRUE(W.ForceGCode);
    W.ForceGCode = false;
    g.GeomType = geom_type::AnticlockwiseLeadArc;
    EXPECT_EQ(Expand("G02[CLW]G03[CCLW]", e), "G03");
    EXPECT_TRUE(W.ForceGCode);
    W.ForceGCode = false;
    // A plain arc is not a lead arc: both words go and nothing is forced.
    g.GeomType = geom_type::ClockwiseArc;
    EXPECT_EQ(Expand("G02[CLW]G03[CCLW]", e), "");
    EXPECT_FALSE(W.ForceGCode);

    // The turns are the full depth over the cut: 10 / 3 = 3.33, written as 3. A cut depth of 0
    // gives 0 turns instead of a division by zero.
    g.StartDepth = 0;
    g.EndDepth = -10;
    g.CutDepth = -3;
    EXPECT_EQ(Expand("L[HELIXTURNS]", e), "L3.");
    g.CutDepth = 0;
    EXPECT_EQ(Expand("L[HELIXTURNS]", e), "L0.");
}

TEST_F(LineSelection, TheSameToolWritesNoToolChange) {
    // The entity's tool number is text and is compared as a number with this one; a match empties
    // the whole line, M06 included.
    W.CurrentToolNumber = 3;
    TGeom& g = Model.Geom(e);
    g.ToolNumber = "3";
    g.SpindleText = "1200";
    EXPECT_EQ(Expand("[SAMETOOL]T[TOOL] M06", e), "");
    g.ToolNumber = "4";
    EXPECT_EQ(Expand("[SAMETOOL]T[TOOL] M06", e), "T4 M06");
    EXPECT_EQ(Expand("S[SPINDLESPEED] M03", e), "S1200 M03");
    W.NumberKind = number_kind::Char2;
    EXPECT_EQ(Expand("T[TOOL]", e), "T04");
    EXPECT_TRUE(Messages.Texts.empty());

    // A tool number that is no whole number is not the same tool, and is
    // reported once for the template.
    g.ToolNumber = "A";
    EXPECT_EQ(Expand("[SAMETOOL]T[TOOL]", e), "TA");
    EXPECT_EQ(Expand("[SAMETOOL]T[TOOL]", e), "TA");
    EXPECT_EQ(Messages.Texts.size(), 1u);
}

TEST_F(LineSelection, NamesPlanesAndTheProgramListSwitch) {
    EXPECT_EQ(Expand("[PROGRAMNAME]", 0), "O1000");
    EXPECT_EQ(Expand("(DRAWING [DRAWINGNAME])", 0), "(DRAWING New Part)");
    Model.Settings.ProgramName = "O42";
    EXPECT_EQ(Expand("[PROGRAMNAME]", 0), "O42");

    // The three plane words share one line, and each keyword drops its own prefix unless the
    // entity's plane fits.
    EXPECT_EQ(Expand("G17[ADDXYPLANE]G18[ADDXZPLANE]G19[ADDYZPLANE]", e), "G17");
    Model.Geom(e).Plane = 1;
    EXPECT_EQ(Expand("G17[ADDXYPLANE]G18[ADDXZPLANE]G19[ADDYZPLANE]", e), "G18");

    EXPECT_EQ(Expand("x[EDIT1]", e), "");
    EXPECT_TRUE(W.ToMainProgram);
    EXPECT_EQ(Expand("[EDIT2]", e), "");
    EXPECT_FALSE(W.ToMainProgram);
    EXPECT_EQ(Expand("M99[ENDOFSUB]", e), "M99");
    EXPECT_EQ(Expand("[OFFSET] G40", e), " G40");
}

TEST_F(LineSelection, SubroutineNumbersAndRepeatCounts) {
    W.SubroutineNumber = 7;
    EXPECT_EQ(Expand("O[SUBNUMBER]", e), "O7");
    // [ADDZEROES] pads the subroutine number 7 to four digits and leaves the padded text in
    // SubroutineText.
    EXPECT_EQ(Expand("O[SUBNUMBER][ADDZEROES]", e), "O0007");
    EXPECT_EQ(W.SubroutineText, "0007");

    // No reversing profile: the call has no repeat count, and a repeat
    // number empties the text before it.
    EXPECT_EQ(Expand("M98 P[SUBREPEATNUMBER][ADDZEROES]", e), "M98 P0007");
    EXPECT_EQ(Expand("M98 P[SUBREPEATNUMBER]", e), "M98 P");
    EXPECT_EQ(Expand("N10 M98 L[REPEATNUMBER] X1", e), " X1");

    W.RepeatActive = true;
    // With 4 passes [SUBREPEATNUMBER] gives 4 - 1 = 3, and [ADDZEROES] puts the padded 0007
    // straight after it: 30007. [REPEATNUMBER] gives 2.
    W.PassCount = 4;
    EXPECT_EQ(Expand("M98 P[SUBREPEATNUMBER][ADDZEROES]", e), "M98 P30007");
    EXPECT_EQ(Expand("M98 P[SUBREPEATNUMBER]", e), "M98 P3");
    EXPECT_EQ(Expand("M98 L[REPEATNUMBER]", e), "M98 L2");

    W.SubDepth = -4;
    W.IncrementalDepth = -1.5f;
    EXPECT_EQ(Expand("G01 [SUBDEPTH?] F1", e), "G01 Z-4. F1");
    EXPECT_EQ(Expand("Z[SUBDEPTH]", e), "Z-4.");
    EXPECT_EQ(Expand("G91 G01 [DEPTHOFCUT?]", e), "G91 G01 Z-1.5");
    EXPECT_EQ(Expand("W[DEPTHOFCUT]", e), "W-1.5");
}

TEST_F(LineSelection, APendingG90FollowsTheNumberingGroup) {
    W.BlockNumbering = true;
    W.BlockNumber = 10;
    // A pending G90 waits until UseG90 is on, so the first line leaves the flag set. Once written,
    // after the N group, it clears the flag and is not repeated.
    W.G90Pending = true;
    EXPECT_EQ(Expand("N[NBLOCK] X[AXIS1ENDNOPREFIX]", e), "N10 X10.");
    EXPECT_TRUE(W.G90Pending);
    W.UseG90 = true;
    EXPECT_EQ(Expand("N[NBLOCK] X[AXIS1ENDNOPREFIX]", e), "N11 G90 X10.");
    EXPECT_FALSE(W.G90Pending);
}

TEST_F(LineSelection, SettingsKeywordsWriteNothingAndHoldUntilSwitchedAgain) {
    struct Case {
        const char* Line;
        std::function<bool(const PostWriterState&)> Holds;
    };
    // The rows share W, and each switch-off row comes right after its switch-on row, so it starts
    // from the opposite setting. The last row has no setting to check: its keywords must be
    // accepted without text or message.
    const Case cases[] = {
        {"abc[ADDNBLOCK]", [](const PostWriterState& w) { return w.BlockNumbering; }},
        {"[DONOTADDNBLOCK]", [](const PostWriterState& w) { return !w.BlockNumbering; }},
        {"[TRAILINGZEROES]", [](const PostWriterState& w) { return w.TrailingZeroes; }},
        {"[NOTRAILINGZEROES]", [](const PostWriterState& w) { return !w.TrailingZeroes; }},
        {"[ADDSIGNS]", [](const PostWriterState& w) { return w.AddSigns; }},
        {"[DONOTADDSIGNS]", [](const PostWriterState& w) { return !w.AddSigns; }},
        {"[USEG90]", [](const PostWriterState& w) { return w.UseG90; }},
        {"[DONOTUSEG90]", [](const PostWriterState& w) { return !w.UseG90; }},
        {"[DEFINETOOLS]", [](const PostWriterState& w) { return w.DefineTools; }},
        {"[DONOTDEFINETOOLS]", [](const PostWriterState& w) { return !w.DefineTools; }},
        {"[DEFINEBILLET]", [](const PostWriterState& w) { return w.DefineBillet; }},
        {"[DONOTDEFINEBILLET]", [](const PostWriterState& w) { return !w.DefineBillet; }},
        {"[INTEGER]", [](const PostWriterState& w) { return w.NumberKind == number_kind::Integer; }},
        {"[MICRONS]", [](const PostWriterState& w) { return w.NumberKind == number_kind::Microns; }},
        {"[CHAR2]", [](const PostWriterState& w) { return w.NumberKind == number_kind::Char2; }},
        {"[CHAR3]", [](const PostWriterState& w) { return w.NumberKind == number_kind::Char3; }},
        {"[REAL]", [](const PostWriterState& w) { return w.NumberKind == number_kind::Real; }},
        {"[PUNCHANDNIBBLE]", [](const PostWriterState& w) { return w.PunchAndNibbleFormat; }},
        {"[FANUC0M][FANUC21IM][HEIDENHAIN355][HEIDENHAINISO][CNCGRAVIK][NUMBERLENGTH][ADDSUBBEFOREEND]"
         "[ADDSUBAFTEREND]",
         [](const PostWriterState&) { return true; }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Expand(c.Line, e), "") << c.Line;
        EXPECT_TRUE(c.Holds(W)) << c.Line;
    }
    EXPECT_TRUE(Messages.Texts.empty());
}

TEST_F(LineSelection, BlockNumberingAndDecimalsTakeWholeNumbersAndKeepTheSettingsTextsInStep) {
    // The text before the keyword is its value and is not written. The start number also sets the
    // running BlockNumber, from which the [NBLOCK] lines below count on.
    EXPECT_EQ(Expand("10[NBLOCKSTARTNUMBER]", 0), "");
    EXPECT_EQ(Expand("10[NBLOCKINCREMENT][ADDNBLOCK]", 0), "");
    EXPECT_EQ(W.NBlockStartNumber, 10);
    EXPECT_EQ(W.BlockNumber, 10);
    EXPECT_EQ(W.NBlockIncrement, 10);
    EXPECT_EQ(Machine.NblockStartEdit, "10");
    EXPECT_EQ(Machine.NblockIncrementEdit, "10");
    EXPECT_EQ(Expand("N[NBLOCK]", 0), "N10");
    EXPECT_EQ(Expand("N[NBLOCK]", 0), "N20");
    EXPECT_EQ(Expand("4[DECPLACES]", 0), "");
    EXPECT_EQ(Numbers.DecimalPlaces, 4);

    // Values that are no whole number, or decimals out of 0 to 9, keep the
    // setting; the template's first such value is reported, once.
    Expander.StartTemplate();
    EXPECT_EQ(Expand("2.5[NBLOCKINCREMENT]", 0), "");
    EXPECT_EQ(Expand("x[NBLOCKSTARTNUMBER]", 0), "");
    EXPECT_EQ(Expand("12[DECPLACES]", 0), "");
    EXPECT_EQ(W.NBlockIncrement, 10);
    EXPECT_EQ(W.NBlockStartNumber, 10);
    EXPECT_EQ(Machine.NblockIncrementEdit, "10");
    EXPECT_EQ(Numbers.DecimalPlaces, 4);
    ASSERT_EQ(Messages.Texts.size(), 1u);
    EXPECT_NE(Messages.Texts[0].find("[NBLOCKINCREMENT] 2.5"), std::string::npos) << Messages.Texts[0];
    // A new template allows one more report, so the -1 adds a second message.
    Expander.StartTemplate();
    EXPECT_EQ(Expand("-1[DECPLACES]", 0), "");
    EXPECT_EQ(Messages.Texts.size(), 2u);
}

TEST_F(LineSelection, ScanningRules) {
    W.BlockNumbering = true;
    W.BlockNumber = 10;
    // The second row takes block number 10. In the row with two opening brackets the name read is
    // [NBLOCK with its bracket, which is unknown, so no number is written.
    const std::pair<const char*, const char*> cases[] = {
        {"?FEED", ""},
        // An unknown keyword writes nothing and loses its prefix.
        {"N[NBLOCK] G00[FOO] X1", "N10 X1"},
        // An unclosed keyword is never handled: only the text before it.
        {"G01 [AXIS1END", "G01 "},
        // A stray "]" closes an empty keyword.
        {"abc]def", "def"},
        // A "[" inside a keyword is part of its name.
        {"[[NBLOCK]x", "x"},
        {"no keywords at all", "no keywords at all"},
        {"", ""},
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(Expand(line, e), expected) << line;
}

TEST_F(LineSelection, WhileCapturingTheBlockBecomesTheCapturedCommand) {
    EXPECT_EQ(Expand("[GCODECOMMAND]", e), "");
    EXPECT_TRUE(W.CommandCapture);
    // The block built from keywords is captured; the text after the last
    // keyword is not part of it.
    EXPECT_EQ(Expand("G65[AXIS1END][AXIS2END] I10", e), "");
    // G65 is the prefix of [AXIS1END], so it belongs to the built block; I10 comes after the last
    // keyword and is left out.
    EXPECT_EQ(W.CapturedCommand, "G65X10.Y0.");
    // A line that builds nothing (or a single blank) is not captured.
    EXPECT_EQ(Expand("(NOTE)", e), "(NOTE)");
    // [OFFSET] leaves just its blank prefix, so the line goes out as usual and the command
    // captured earlier stays.
    EXPECT_EQ(Expand(" [OFFSET]x", e), " x");
    EXPECT_EQ(W.CapturedCommand, "G65X10.Y0.");
}

// The punch station offset of [PCD]: stations 60 degrees apart, the radius
// after "=".
TEST_F(LineSelection, PunchStationOffsets) {
    struct Case {
        const char* Tool;
        const char* Expected;
        float X, Y;
    };
    // Station n sits at (n - 1) * 60 degrees: tool 2 with radius 50 gives 50 * cos 60 = 25 and 50
    // * sin 60 = 43.30. Tool 7 comes to 360 degrees, back at station 1.
    const Case cases[] = {
        {"1", "OFFSET X50.00 Y0.00", 50, 0},
        {"2", "OFFSET X25.00 Y43.30", 25, 43.30127f},
        {"4", "OFFSET X-50.00 Y0.00", -50, 0},
        {"5", "OFFSET X-25.00 Y-43.30", -25, -43.30127f},
        // A whole turn: no "-0.00".
        {"7", "OFFSET X50.00 Y0.00", 50, 0},
    };
    TGeom& g = Model.Geom(e);
    for (const Case& c : cases) {
        g.ToolNumber = c.Tool;
        // The offset text replaces the whole line: neither N10 nor the words around the equals
        // sign are written.
        EXPECT_EQ(Expand("N10[PCD] ignored=50", e), c.Expected) << c.Tool;
        EXPECT_NEAR(W.PunchOffsetX, c.X, 1e-4) << c.Tool;
        EXPECT_NEAR(W.PunchOffsetY, c.Y, 1e-4) << c.Tool;
    }
    // A rectangular punch is placed by its own offset.
    const int tool = AddLine(0, 0, 1, 1);
    Model.Geom(tool).BitmapFile = "rect[20x10.bmp";
    W.CurrentToolEntity = tool;
    g.ToolNumber = "2";
    EXPECT_EQ(Expand("[PCD]=50", e), "OFFSET X0 Y0");
    // The last table row left 50 here, so 25 shows that the state still gets the offset of station
    // 2 although the line says 0.
    EXPECT_NEAR(W.PunchOffsetX, 25, 1e-4);

    // Without "=" or a whole tool number the line writes nothing and the
    // offset stays.
    EXPECT_EQ(Expand("[PCD]50", e), "");
    g.ToolNumber = "T";
    EXPECT_EQ(Expand("[PCD]=50", e), "");
    EXPECT_NEAR(W.PunchOffsetX, 25, 1e-4);
    EXPECT_EQ(Messages.Texts.size(), 1u);
}

TEST_F(LineSelection, ACapturedPatternRunsThroughTheInterpreterAndItsStrikesBecomeColpoLines) {
    // A strike has the punch offset taken off, and its Y is then measured from the other edge of
    // the billet: 10 - 1 = 9 and 100 - (20 - 2) = 82.
    W.PunchOffsetX = 1;
    W.PunchOffsetY = 2;
    W.Billet.Width = 100;
    // One strike is handed back for each pattern run. The command holds both G65 and G64, so two
    // patterns run, G65 first, and two equal lines come out.
    Neighbours.StrikesPerPattern = {{10, 20}};
    W.CommandCapture = true;
    // Set by hand in place of captured lines. Its X and Y become the position handed on, and both
    // patterns receive the full text.
    W.CapturedCommand = "G64 X12.5 Y7 I10 J10 L50 R40 G65";
    EXPECT_EQ(Expand("N10[DOGCODECOMMAND]", e), "");
    ASSERT_EQ(Neighbours.Positions.size(), 1u);
    EXPECT_EQ(Neighbours.Positions[0].X, 12.5f);
    EXPECT_EQ(Neighbours.Positions[0].Y, 7.0f);
    EXPECT_EQ(Neighbours.Patterns, (PostLines{"G65:G64 X12.5 Y7 I10 J10 L50 R40 G65", "G64:G64 X12.5 Y7 I10 J10 L50 R40 G65"}));
    EXPECT_EQ(W.MainProgramLines, (PostLines{"COLPO X9.000 Y82.000 C0.00", "COLPO X9.000 Y82.000 C0.00"}));
    EXPECT_FALSE(W.CommandCapture);
}

}  // namespace
}  // namespace trunovo::design
