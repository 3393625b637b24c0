// The words of Siemens 802D Mill blocks: the frames, the G and M words, the
// CIP rewrite, the corner words, blocks that take no effect, and what a
// block read ahead may and may not do. Blocks run through the runner into a
// plain list of moves and command lines (see fanuc_test_fixture.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/siemens/siemens_block_words.h"
#include "interpreter/siemens/siemens_moves.h"

namespace trunovo::interpreter {
namespace {

using Lines = std::vector<std::string>;

// Takes the moves and command lines of a Siemens run as text in sink.Lines. The tests match whole
// lines, so a changed number format in the sink breaks them as surely as a changed move.
struct SiemensFixture : testing::FanucFixture {
    SiemensFixture() : FanucFixture(shared::ControlType::Siemens802DMill) {}

    // The program from its first block to its end, as a run decodes it.
    void Run(const Lines& program) {
        // The program has to be loaded before the cycle start, which prepares the run from it, and
        // only then are the blocks decoded.
        Program(program);
        run.CycleStart();
        RunProgram();
    }
    long Count(const std::string& line) const { return std::count(sink.Lines.begin(), sink.Lines.end(), line); }
    // Gives the first match, or the size of the list when the line is absent. A caller that reads
    // the entry after it therefore needs the line to be there.
    std::size_t IndexOf(const std::string& line) const {
        return static_cast<std::size_t>(std::find(sink.Lines.begin(), sink.Lines.end(), line) - sink.Lines.begin());
    }
};

// Blocks to run and the frame they must leave behind. With no frame set the shift and rotation are
// 0, the scales 1 and both mirrors off; the rotation is in degrees.
struct FrameCase {
    const char* name;
    Lines blocks;
    float shiftX, scaleX, scaleY, rotation;
    bool mirrorX, mirrorY;
};

TEST(SiemensFrames, EachFrameWordReplacesOrAddsToItsFrameAndTheBareWordResetsThemAll) {
    // The order of the words matters. SCALE X2 before TRANS X10 gives a shift of 10 * 2 = 20, and
    // ASCALE X2 after SCALE X2 Y2 gives 2 * 2 = 4 on X while Y keeps 2. AMIRROR first clears the
    // shift of 7 and the Y mirror, then mirrors X. In the last row the Y mirror is still on after
    // M80.
    const FrameCase cases[] = {
        {"TRANS then ATRANS adds", {"TRANS X10", "ATRANS X5"}, 15, 1, 1, 0, false, false},
        {"TRANS replaces", {"TRANS X10", "TRANS X4"}, 4, 1, 1, 0, false, false},
        {"TRANS is scaled", {"SCALE X2 Y3", "TRANS X10"}, 20, 2, 3, 0, false, false},
        {"bare TRANS resets", {"SCALE X2", "TRANS X10", "ROT RPL=30", "TRANS"}, 0, 1, 1, 0, false, false},
        {"TRANS with a block number resets", {"TRANS X10", "N60 TRANS"}, 0, 1, 1, 0, false, false},
        {"MIRROR X0 twice toggles back", {"MIRROR X0", "MIRROR X0"}, 0, 1, 1, 0, false, false},
        {"AMIRROR starts from no frame", {"TRANS X7", "MIRROR Y0", "AMIRROR X0"}, 0, 1, 1, 0, true, false},
        {"bare MIRROR resets", {"MIRROR X0 Y0", "TRANS X5", "MIRROR"}, 0, 1, 1, 0, false, false},
        {"SCALE then ASCALE multiplies", {"SCALE X2 Y2", "ASCALE X2"}, 0, 4, 2, 0, false, false},
        {"ROT sets and AROT adds", {"ROT RPL=30", "AROT RPL=30"}, 0, 1, 1, 60, false, false},
        {"ROT replaces", {"ROT RPL=30", "ROT RPL=45"}, 0, 1, 1, 45, false, false},
        {"ROT without a value takes it off", {"ROT RPL=30", "ROT RPL="}, 0, 1, 1, 0, false, false},
        {"ROT without RPL changes nothing", {"ROT RPL=30", "ROT"}, 0, 1, 1, 30, false, false},
        {"M70 and M71 mirror, M80 unmirrors", {"M70", "M71", "M80"}, 0, 1, 1, 0, false, true},
    };
    for (const FrameCase& k : cases) {
        SiemensFixture f;
        Lines program = k.blocks;
        program.push_back("M30");
        f.Run(program);
        // The state is read after M30 has run, so these checks also depend on the program end
        // leaving the frame in place.
        const InterpreterState& s = f.run.State;
        EXPECT_FLOAT_EQ(s.DatumShift.X, k.shiftX) << k.name;
        EXPECT_FLOAT_EQ(s.ScaleX, k.scaleX) << k.name;
        EXPECT_FLOAT_EQ(s.ScaleY, k.scaleY) << k.name;
        EXPECT_FLOAT_EQ(s.RotationAngle, k.rotation) << k.name;
        EXPECT_EQ(f.run.Cycle.MirrorOnX, k.mirrorX) << k.name;
        EXPECT_EQ(f.run.Cycle.MirrorOnY, k.mirrorY) << k.name;
    }
}

TEST(SiemensFrames, ArcsTurnTheOtherWayUnderOneMirroredAxisOnly) {
    struct Case {
        Lines mirrors;
        const char* sense;
    };
    // One mirrored axis reverses the sense of a turn. Two together equal a half turn, which keeps
    // it, so G02 is clockwise again with both M70 and M71.
    const Case cases[] = {{{}, "ARC CW"}, {{"M70"}, "ARC CCW"}, {{"M70", "M71"}, "ARC CW"}};
    for (const Case& k : cases) {
        SiemensFixture f;
        Lines program = k.mirrors;
        program.push_back("G02 X10 Y0 CR=5");
        program.push_back("M30");
        f.Run(program);
        const auto arc = std::find_if(f.sink.Lines.begin(), f.sink.Lines.end(),
                                      [](const std::string& l) { return l.rfind("ARC", 0) == 0; });
        // Stops the test before the iterator is dereferenced. The number of mirror words, 0, 1 or
        // 2, tells which case failed.
        ASSERT_NE(arc, f.sink.Lines.end()) << k.mirrors.size();
        EXPECT_EQ(arc->rfind(std::string(k.sense) + " ", 0), 0u) << *arc;
    }
}

TEST(SiemensWords, TheCipBlockIsRewrittenAsTheArcThroughItsMiddlePoint) {
    struct Case {
        const char* block;
        float startX, startY;
        const char* rewritten;
    };
    // The sense follows from the order of start, middle and end round the circle. In the first
    // case they lie at about 180, 143 and 53 degrees seen from (5, 0), falling, hence G02. A
    // negative CR marks an arc longer than a half circle. In the last case the three points lie on
    // one line, so no circle exists and a straight G01 results. The third case also shows that F
    // and M words are left out of the rewritten block.
    const Case cases[] = {
        {"CIP X8 Y4 I1=1 J1=3", 0, 0, "G02 X8.000Y4.000CR=5.000"},
        {"CIP X8 Y4 I1=3 J1=-1", 0, 0, "G03 X8.000Y4.000CR=5.000"},
        // Three quarters of the circle about (10, 5): the longer arc.
        {"CIP X15 Y5 I1=5 J1=5 F300 M08", 10, 0, "G02 X15.000Y5.000CR=-5.000"},
        {"CIP X10 Y10 I1=5 J1=5", 0, 0, "G01 X10.000Y10.000"},
    };
    for (const Case& k : cases) {
        SiemensFixture f;
        InterpreterState& s = f.run.State;
        // The circle is built from the start point, so all three positions must agree before the
        // block is rewritten.
        s.BlockStartPoint = s.ToolPosition = {k.startX, k.startY, 0};
        s.ProgrammedPosition = s.BlockStartPoint;
        EXPECT_TRUE(IsCipBlock(f.c, k.block));
        EXPECT_EQ(RewriteCipBlock(f.c, k.block), k.rewritten) << k.block;
        EXPECT_EQ(s.CipMode, 1);
        EXPECT_EQ(s.CipBlock, 1);
        // The rewritten block resolves its words again from the start.
        EXPECT_FLOAT_EQ(s.ProgrammedPosition.X, k.startX) << k.block;
    }
}

TEST(SiemensWords, CipModeGoesOnWithTheNextMiddlePointUntilAMotionCode) {
    SiemensFixture f;
    // The second block has no CIP word but still makes an arc: from (8, 4) through (3, -1) to (0,
    // 0), clockwise about (3, 4). G01 ends the mode, so the I1 and J1 of the later X20 block no
    // longer bend its line.
    f.Run({"CIP X8 Y4 I1=1 J1=3 F300", "X0 Y0 I1=3 J1=-1", "M05", "G01 X10 Y0", "X20 Y0 I1=15 J1=5", "M30"});
    const Lines expected{"ARC CW C5.000 0.000 R5.000 TO 8.000 4.000", "ARC CW C3.000 4.000 R5.000 TO 0.000 0.000",
                         "FEED X10.000 Y0.000 Z0.000", "FEED X20.000 Y0.000 Z0.000"};
    Lines moves;
    for (const std::string& line : f.sink.Lines)
        if (line.rfind("ARC", 0) == 0 || line.rfind("FEED X", 0) == 0) moves.push_back(line);
    EXPECT_EQ(moves, expected);
    // The F word of a CIP block is dropped; the M05 of a block without a
    // middle point acts, and so does the M30.
    EXPECT_EQ(f.Count("FEED CHANGE"), 0);
    EXPECT_EQ(f.Count("SPINDLEOFF"), 2);
    EXPECT_EQ(f.Count("STOP ALL MOVEMENT"), 1);
}

TEST(SiemensWords, BlocksWithAMessageOrABlockDeleteDoNothing) {
    SiemensFixture f;
    f.Run({"G00 X5 Y5", "/G01 X10 Y0 M08", "MSG (\"TOOL 2\") M09", "M30"});
    EXPECT_EQ(f.Count("COOLANTON"), 0);
    EXPECT_EQ(f.Count("COOLANTOFF"), 0);
    EXPECT_EQ(f.Count("FEED X10.000 Y0.000 Z0.000"), 0);
    // G00 is still modal, which shows that the G01 behind the slash was not taken up either.
    EXPECT_EQ(f.run.State.ModalMotionCode, "G00");
}

TEST(SiemensWords, GAndMWordsActAsTheirTableSays) {
    SiemensFixture f;
    // Column 2 of the tool table holds the radius that G41 is expected to pick up below.
    f.run.Machine.Tools.SetCell(1, 2, "3");
    f.Run({"G1 X5 Y0 F200", "T0102 D1", "M3 S1200", "G81 X20 Z-5 R2", "G80", "M06", "G41", "M30"});
    const InterpreterState& s = f.run.State;
    EXPECT_EQ(f.Count("FEED X5.000 Y0.000 Z0.000"), 1);
    // A command's value is the line queued right after its name. T0102 splits into tool 1 and
    // length offset 2, while the diameter offset 1 comes from D1.
    EXPECT_EQ(f.sink.Lines[f.IndexOf("TOOL NUMBER") + 1], "1");
    EXPECT_EQ(f.sink.Lines[f.IndexOf("Z LENGTH OFFSET") + 1], "2");
    EXPECT_EQ(f.sink.Lines[f.IndexOf("TOOL DIAM OFFSET") + 1], "1");
    EXPECT_EQ(f.sink.Lines[f.IndexOf("NEW SPINDLE SPEED") + 1], "1200");
    EXPECT_EQ(f.Count("SPINDLEON"), 1);
    EXPECT_EQ(f.Count("TOOL CHANGE"), 1);
    // G41 reads no D word: the radius is the D1 row's.
    EXPECT_FLOAT_EQ(s.ToolRadius, 3);
    EXPECT_EQ(s.CutterCompLeft, 1);
    // G80 only ends the modal cycle; the drilling code moves as G00.
    EXPECT_EQ(s.ModalMotionCode, "G81");
    EXPECT_EQ(s.CycleModeActive, 0);
    EXPECT_EQ(f.Count("RAPID X20.000 Y0.000 Z0.000"), 1);
    EXPECT_EQ(f.sink.Lines[f.IndexOf("STOP ALL MOVEMENT") + 1], "REWIND TAPE");
}

TEST(SiemensWords, G04SetsADwellOfItsXOrItsPInMilliseconds) {
    HeadlessRun run(RecordingMoves(testing::FixtureOptions(shared::ControlType::Siemens802DMill)));
    run.LoadProgram({"G04 P1500", "G04 X2", "M30"});
    EXPECT_EQ(run.RunToEnd(), RunEnd::Normal);
    // P is divided by 1000 and written with three decimals, 1500 becoming 1.500, while the X value
    // passes through as its own text. Everything from MCODE on belongs to M30, and since the whole
    // output is compared, an extra line fails too.
    const Lines expected{"DWELL", "   1.500", "DWELL", "2", "MCODE", "SPINDLEOFF", "M05", "2", "STOP ALL MOVEMENT",
                         "REWIND TAPE"};
    EXPECT_EQ(run.Output, expected);
}

TEST(SiemensWords, M2AndM02EndTheProgramWhenNoLabelSectionIsOpen) {
    for (const char* end : {"M2", "M02", "M30"}) {
        SiemensFixture f;
        // The move after the end word must never run; it is there to show a program that goes on
        // too far.
        f.Run({"G01 X5 Y0", end, "G01 X9 Y9"});
        EXPECT_EQ(f.Count("STOP ALL MOVEMENT"), 1) << end;
        EXPECT_EQ(f.sink.Lines[f.IndexOf("STOP ALL MOVEMENT") + 1], "REWIND TAPE") << end;
        EXPECT_EQ(f.Count("FEED X9.000 Y9.000 Z0.000"), 0) << end;
    }
}

TEST(SiemensWords, PoleCodesStayModalAndTheirBlocksMakeNoMove) {
    SiemensFixture f;
    // AP=0 RP=2 about (5, 5) ends at (7, 5). G110 X1 Y0 then puts the pole at (8, 5), and AP=90
    // RP=1 ends at (8, 6).
    f.Run({"G111 X10 Y10", "X5 Y5", "G01 AP=0 RP=2", "G110 X1 Y0", "G01 AP=90 RP=1", "M30"});
    Lines moves;
    // RAPID is collected as well, so a pole block that moved in either way would show. An F word
    // in this program would add a FEED CHANGE line to the list.
    for (const std::string& line : f.sink.Lines)
        if (line.rfind("FEED", 0) == 0 || line.rfind("RAPID", 0) == 0) moves.push_back(line);
    // The second block sets the pole again: (5, 5). G110 measures from the
    // last point (7, 5).
    EXPECT_EQ(moves, (Lines{"FEED X7.000 Y5.000 Z0.000", "FEED X8.000 Y6.000 Z0.000"}));
}

TEST(SiemensWords, TheFOfChfHidesALaterFWord) {
    SiemensFixture f;
    // The search for F stops at the last letter of CHF, so F100 is not reached and the feed does
    // not become 100.
    f.Run({"G01 X10 Y0 CHF=2 F100", "X10 Y10", "M30"});
    EXPECT_EQ(f.Count("FEED CHANGE"), 0);
    EXPECT_FLOAT_EQ(f.run.State.FeedRate, 500);
}

TEST(SiemensWords, ModalRoundingRoundsEveryCornerUntilRndm0) {
    SiemensFixture f;
    // A corner of radius 3 is cut from 3 before it to 3 after it: at (20, 0) from (17, 0) to (20,
    // 3) about (17, 3). RNDM=0 already counts for the corner at the end of its own block.
    f.Run({"G01 X0 Y0 RNDM=3", "X20 Y0", "X20 Y20", "X0 Y20 RNDM=0", "X0 Y0", "M30"});
    Lines arcs;
    for (const std::string& line : f.sink.Lines)
        if (line.rfind("ARC", 0) == 0) arcs.push_back(line);
    // The corners at (20, 0) and (20, 20); the one at (0, 20) is left sharp.
    EXPECT_EQ(arcs, (Lines{"ARC CCW C17.000 3.000 R3.000 TO 20.000 3.000",
                           "ARC CCW C17.000 17.000 R3.000 TO 17.000 20.000"}));
    EXPECT_EQ(f.Count("FEED X0.000 Y20.000 Z0.000"), 1);
}

TEST(SiemensWords, WithCompensationTheRoundingIsAtLeastTheToolRadius) {
    SiemensFixture f;
    f.run.Machine.Tools.SetCell(1, 2, "4");
    f.run.State.ToolRadius = 4;
    f.run.State.CutterCompActive = 1;
    f.Program({"G01 X10 Y0 RND=1", "X10 Y10", "M30"});
    f.run.CycleStart();
    // Set again after the cycle start, so that compensation is on for the block whatever the start
    // does to the flag.
    f.run.State.CutterCompActive = 1;
    // Only the first block is run, so the value read next is the one its RND=1 led to, raised from
    // 1 to the tool radius 4.
    f.RunBlock(0);
    EXPECT_FLOAT_EQ(f.run.State.CornerRoundValue, 4);
}

TEST(SiemensWords, ABlockReadAheadQueuesNothingAndShowsNothing) {
    SiemensFixture f;
    // The second block is decoded twice, once ahead while the first is worked and once in its own
    // turn. Only the second time may its words act.
    f.Run({"G01 X10 Y0 RND=abc", "G01 X10 Y10 S1000 M08 M10 L77", "M30"});
    // Once each, after the move of the block before.
    EXPECT_EQ(f.Count("NEW SPINDLE SPEED"), 1);
    EXPECT_EQ(f.Count("COOLANTON"), 1);
    EXPECT_EQ(f.Count("DRAWBARACTIVE"), 1);
    // An absent line would also pass this comparison, because its index is the size of the list;
    // the counts above rule that out.
    EXPECT_GT(f.IndexOf("NEW SPINDLE SPEED"), f.IndexOf("FEED X10.000 Y0.000 Z0.000"));
    EXPECT_GT(f.IndexOf("DRAWBARACTIVE"), f.IndexOf("FEED X10.000 Y0.000 Z0.000"));
    // The missing L77 and the value that is no number, each shown once.
    ASSERT_EQ(f.run.Shown.size(), 2u);
}

TEST(SiemensWords, UnknownWordsAreIgnored) {
    SiemensFixture f;
    // The unknown words share the block with a known move, whose end point must come out
    // unchanged.
    f.Run({"G01 X10 Y0 Q5 FOO=2 B7", "M30"});
    EXPECT_EQ(f.Count("FEED X10.000 Y0.000 Z0.000"), 1);
}

}  // namespace
}  // namespace trunovo::interpreter
