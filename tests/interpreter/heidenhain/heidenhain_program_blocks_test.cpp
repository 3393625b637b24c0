// The Heidenhain conversational blocks that move nothing: tool definitions
// and calls, cycle definitions and the cycle a call runs, label sections,
// program calls and the blank form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "interpreter/heidenhain/heidenhain_cycle_call.h"
#include "interpreter/heidenhain/heidenhain_runner.h"
#include "interpreter/heidenhain/heidenhain_test_fixture.h"
#include "interpreter/state/billet_from_program.h"
#include "platform/text_file.h"
#include "shared/machine/machine_settings.h"
#include "shared/text/word_reader.h"
#include "support/temp_folder.h"

namespace trunovo::interpreter {
namespace {

using testing::HeidenhainFixture;
using Lines = std::vector<std::string>;

std::size_t Count(const Lines& lines, const std::string& line) {
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

// --- TOOL DEF and TOOL CALL ---

TEST(HeidenhainToolBlocks, ADefinitionWritesLengthAndRadiusIntoTheToolsRow) {
    HeidenhainFixture f;
    shared::ToolTable& tools = f.run.Machine.Tools;
    f.Execute("3 TOOL DEF 3 L+10 R+5");
    // 8 wide with 3 decimals; the L of TOOL is no length.
    EXPECT_EQ(tools.Cell(3, 4), "  10.000");
    EXPECT_EQ(tools.Cell(3, 2), "   5.000");
    // An absent word leaves its cell.
    f.Execute("TOOL DEF 3 R+2.5");
    EXPECT_EQ(tools.Cell(3, 4), "  10.000");
    EXPECT_EQ(tools.Cell(3, 2), "   2.500");

    // Tools outside 1 to 99, and a definition read ahead, write nothing.
    const shared::ToolTable before = tools;
    for (const char* line : {"TOOL DEF 100 L+10 R+5", "TOOL DEF 0 L+10 R+5", "TOOL DEF L+10 R+5"}) {
        SCOPED_TRACE(line);
        f.Execute(line);
        EXPECT_EQ(tools, before);
    }
    f.ReadAhead("TOOL DEF 4 L+10 R+5");
    EXPECT_EQ(tools, before);
}

TEST(HeidenhainToolBlocks, ACallQueuesTheToolItsOffsetTheChangeAndTheSpeed) {
    HeidenhainFixture f;
    f.run.Machine.Tools.SetCell(3, 2, "   4.000");
    f.run.State.CurrentLine = 7;
    f.Execute("7 TOOL CALL 3 Z S1500");
    EXPECT_EQ(f.sink.Lines, (Lines{"TOOL NUMBER", "3", "TOOL DIAM OFFSET", "3", "TOOL CHANGE", "7",
                                   "NEW SPINDLE SPEED", "1500"}));
    EXPECT_FLOAT_EQ(f.run.State.ToolRadius, 4.0f);

    struct Case {
        const char* Line;
        Lines Queued;
    };
    const Case cases[] = {
        // Tool 0 takes the tool out: no change to wait for.
        {"TOOL CALL 0 Z", {"TOOL NUMBER", "0", "TOOL DIAM OFFSET", "0"}},
        // Beyond the table the tool words are ignored; S still acts.
        {"TOOL CALL 100 Z S800", {"NEW SPINDLE SPEED", "800"}},
        {"TOOL CALL 2 Z S799.6", {"TOOL NUMBER", "2", "TOOL DIAM OFFSET", "2", "TOOL CHANGE", "7",
                                  "NEW SPINDLE SPEED", "800"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Line);
        f.sink.Lines.clear();
        f.Execute(k.Line);
        EXPECT_EQ(f.sink.Lines, k.Queued);
    }
    f.sink.Lines.clear();
    f.ReadAhead("TOOL CALL 3 Z S1500");
    EXPECT_TRUE(f.sink.Lines.empty());
}

// --- CYCL DEF ---

TEST(HeidenhainCycleDefinition, EachCycleNumberNamesItsCycle) {
    struct Case {
        const char* Line;
        const char* Name;
    };
    const Case cases[] = {
        {"CYCL DEF 0.0 SPATIAL LINE", "SPATIAL LINE"}, {"CYCL DEF 1.0 PECKING", "PECKING"},
        {"CYCL DEF 2.0 TAPPING", "TAPPING"},           {"CYCL DEF 3.0 SLOT MILLING", "SLOT MILLING"},
        {"CYCL DEF 4.0 POCKET MILLING", "POCKET MILLING"},
        {"CYCL DEF 5.0 CIRCULAR POCKET", "CIRCULAR POCKET"},
        {"CYCL DEF 7.0 DATUM SHIFT", "DATUM SHIFT"},   {"CYCL DEF 8.0 MIRROR IMAGE", "MIRROR IMAGE"},
        {"CYCL DEF 9.0 DWELL", "DWELL"},               {"CYCL DEF 10.0 ROTATION", "ROTATION"},
        {"CYCL DEF 11.0 SCALING", "SCALING"},
        // Cycle 6 names nothing; the last name stays.
        {"CYCL DEF 6.0", "SCALING"},
    };
    HeidenhainFixture f;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Line);
        f.Execute(k.Line);
        EXPECT_EQ(f.run.Cycle.SelectedCycle, k.Name);
    }
    f.ReadAhead("CYCL DEF 1.0 PECKING");
    EXPECT_EQ(f.run.Cycle.SelectedCycle, "SCALING");
}

TEST(HeidenhainCycleDefinition, ParameterRowsPutTheirTextsIntoTheForm) {
    using Form = shared::CycleDefinition;
    struct Case {
        const char* Line;
        std::string Form::*Edit;
        const char* Text;
    };
    const Case cases[] = {
        {"CYCL DEF 0.1 X+10", &Form::ThreeDimLineX, "+10"},
        {"CYCL DEF 0.2 Y-7.5", &Form::ThreeDimLineY, "-7.5"},
        {"CYCL DEF 0.3 Z-5", &Form::ThreeDimLineZ, "-5"},
        {"CYCL DEF 0.4 F200 M3", &Form::FeedRate, "200"},
        {"CYCL DEF 0.4 F200 M3", &Form::CycleDefMcode, "3"},
        {"CYCL DEF 1.1 SET UP 2", &Form::SetUpClearance, "2"},
        {"CYCL DEF 1.2 DEPTH -20", &Form::TotalHoleDepth, "-20"},
        {"CYCL DEF 1.3 PECKG -5", &Form::PeckingDepth, "-5"},
        {"CYCL DEF 1.4 DWELL 0.5", &Form::DwellTimeinSecs, "0.5"},
        {"CYCL DEF 1.5 F 100", &Form::FeedrateforPecking, "100"},
        {"CYCL DEF 2.3 DWELL 1", &Form::DwellTimeinSecs, "1"},
        {"CYCL DEF 2.4 F 80", &Form::FeedrateforPecking, "80"},
        {"CYCL DEF 3.3 PECKG -4 F 60", &Form::PeckingDepth, "-4"},
        {"CYCL DEF 3.3 PECKG -4 F 60", &Form::FeedrateforPecking, "60"},
        {"CYCL DEF 4.4 X+80", &Form::FirstSideLength, "+80"},
        {"CYCL DEF 4.5 Y+40", &Form::SecondSideLength, "+40"},
        // A side row without its own axis word gives the other side.
        {"CYCL DEF 3.4 Y+30", &Form::SecondSideLength, "+30"},
        {"CYCL DEF 3.5 X+90", &Form::FirstSideLength, "+90"},
        {"CYCL DEF 4.6 F 120 DR-", &Form::FeedRate, "120"},
        {"CYCL DEF 5.1 SET UP 3", &Form::SetUpClearance, "3"},
        {"CYCL DEF 5.2 DEPTH -12.5", &Form::TotalHoleDepth, "-12.5"},
        {"CYCL DEF 5.4 RADIUS 15", &Form::FirstSideLength, "15"},
        {"CYCL DEF 5.4 RADIUS 15", &Form::SecondSideLength, "15"},
        {"CYCL DEF 5.5 F 150 DR+", &Form::FeedRate, "150"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Line);
        HeidenhainFixture f;
        f.Execute(k.Line);
        EXPECT_EQ(f.run.Cycle.*k.Edit, k.Text);
    }
}

TEST(HeidenhainCycleDefinition, TheDirectionRowChoosesTheSenseOfTheRings) {
    HeidenhainFixture f;
    f.Execute("CYCL DEF 4.6 F 120 DR-");
    EXPECT_EQ(f.run.Cycle.Direction, 0);
    f.Execute("CYCL DEF 5.5 F 150 DR+");
    EXPECT_EQ(f.run.Cycle.Direction, 1);
}

TEST(HeidenhainCycleDefinition, MirrorRotationAndScaleActWhenDefined) {
    HeidenhainFixture f;
    shared::CycleDefinition& form = f.run.Cycle;
    form.MirrorOnX = form.MirrorOnY = form.MirrorOnZ = true;
    f.Execute("CYCL DEF 8.1 X");
    EXPECT_TRUE(form.MirrorOnX);
    EXPECT_FALSE(form.MirrorOnY);
    EXPECT_FALSE(form.MirrorOnZ);
    f.Execute("CYCL DEF 8.1 Y Z");
    EXPECT_FALSE(form.MirrorOnX);
    EXPECT_TRUE(form.MirrorOnY);
    EXPECT_TRUE(form.MirrorOnZ);
    // An empty row cancels the mirror image.
    f.Execute("CYCL DEF 8.1");
    EXPECT_FALSE(form.MirrorOnY || form.MirrorOnZ);

    InterpreterState& s = f.run.State;
    f.Execute("CYCL DEF 10.1 ROT+45");
    EXPECT_FLOAT_EQ(s.RotationAngle, 45.0f);
    // Without its key word the row leaves the angle.
    f.Execute("CYCL DEF 10.1 +30");
    EXPECT_FLOAT_EQ(s.RotationAngle, 45.0f);
    f.Execute("CYCL DEF 11.1 SCL 0.5");
    EXPECT_FLOAT_EQ(s.ScaleX, 0.5f);
    EXPECT_FLOAT_EQ(s.ScaleY, 0.5f);
}

TEST(HeidenhainCycleDefinition, ADatumShiftActsAtOnceAndKeepsTheToolWhereItStands) {
    HeidenhainFixture f;
    InterpreterState& s = f.run.State;
    s.DatumShift.X = 10;
    s.ProgrammedPosition = {30, 40, 5};
    f.Execute("CYCL DEF 7.1 IX+5");
    EXPECT_EQ(f.run.Cycle.DatumShiftX, "  15.000");
    EXPECT_FLOAT_EQ(s.DatumShift.X, 15.0f);
    // The tool stands where it stood, now 5 nearer the shifted zero.
    EXPECT_FLOAT_EQ(s.ProgrammedPosition.X, 25.0f);

    // Y and Z rows; the Y of CYCL is no Y word.
    f.Execute("CYCL DEF 7.2 Y+20");
    EXPECT_EQ(f.run.Cycle.DatumShiftY, "  20.000");
    EXPECT_FLOAT_EQ(s.DatumShift.Y, 20.0f);
    EXPECT_FLOAT_EQ(s.ProgrammedPosition.Y, 20.0f);
    f.Execute("CYCL DEF 7.3 Z-2.5");
    EXPECT_EQ(f.run.Cycle.DatumShiftZ, "  -2.500");
    EXPECT_FLOAT_EQ(s.DatumShift.Z, -2.5f);
    EXPECT_FLOAT_EQ(s.DatumShift.X, 15.0f);

    // The next incremental move starts from where the tool stood.
    s.BlockStartPoint = s.ToolPosition = {40, 40, 5};
    s.AxisWordSeen = {};
    f.Execute("L IX+10 R0 F200");
    EXPECT_FLOAT_EQ(s.ToolPosition.X, 50.0f);
}

TEST(HeidenhainCycleDefinition, ADwellRowDwellsAtOnce) {
    HeidenhainFixture f;
    f.Execute("CYCL DEF 9.1 DWELL 1.5");
    EXPECT_EQ(f.run.Cycle.DwellTimeinSecs, "1.5");
    EXPECT_EQ(f.sink.Lines, (Lines{"DWELL", "1.5"}));
    EXPECT_EQ(f.run.State.DwellBlock, 1);
}

// --- the cycle a call runs ---

TEST(HeidenhainCycleCall, TheFormsCycleRunsWithItsValues) {
    HeidenhainFixture f;
    shared::CycleDefinition& form = f.run.Cycle;
    InterpreterState& s = f.run.State;

    form.SelectedCycle = "SPATIAL LINE";
    form.ThreeDimLineX = "10";
    form.ThreeDimLineY = "20";
    form.ThreeDimLineZ = "-5";
    form.FeedRate = "150";
    f.run.Panel.DialogueKind = 6;
    RunHeidenhainCycleCall(f.c);
    f.RunOutCycle();
    EXPECT_EQ(f.sink.Lines, (Lines{"FEED X10.000 Y20.000 Z-5.000"}));
    EXPECT_FLOAT_EQ(s.FeedRate, 150.0f);
    EXPECT_EQ(f.run.Panel.DialogueKind, -1);

    f.sink.Lines.clear();
    form.SelectedCycle = "DATUM SHIFT";
    form.DatumShiftX = "4";
    form.DatumShiftY = "-3";
    form.DatumShiftZ = "";
    RunHeidenhainCycleCall(f.c);
    f.RunOutCycle();
    EXPECT_FLOAT_EQ(s.DatumShift.X, 4.0f);
    EXPECT_FLOAT_EQ(s.DatumShift.Y, -3.0f);
    EXPECT_TRUE(f.sink.Lines.empty());

    form.SelectedCycle = "DWELL CYCLE";
    form.DwellTimeinSecs = "2";
    RunHeidenhainCycleCall(f.c);
    f.RunOutCycle();
    EXPECT_EQ(f.sink.Lines, (Lines{"DWELL", "2"}));

    // Cycles that acted when they were defined run nothing; nor does a form
    // that names no cycle.
    for (const char* name : {"MIRROR IMAGE", "DWELL", "ROTATION", "SCALING", ""}) {
        SCOPED_TRACE(name);
        f.sink.Lines.clear();
        form.SelectedCycle = name;
        RunHeidenhainCycleCall(f.c);
        f.RunOutCycle();
        EXPECT_TRUE(f.sink.Lines.empty());
    }
}

TEST(HeidenhainCycleCall, PeckingDrillsOverThePointTheToolStandsAt) {
    HeidenhainFixture f;
    InterpreterState& s = f.run.State;
    f.Program({"L X+20 Y+30 Z+10 R0 F999", "CYCL DEF 1.0 PECKING", "CYCL DEF 1.1 SET UP 2",
               "CYCL DEF 1.2 DEPTH -10", "CYCL DEF 1.3 PECKG -10", "CYCL DEF 1.4 DWELL 0",
               "CYCL DEF 1.5 F 100", "CYCL CALL"});
    f.RunProgram();
    // One peck to the full depth, measured from the surface the set-up
    // clearance lies above: down from 10 to 10 - 2 - 10 = -2 at the
    // pecking feed, the dwell of the form, and back to where the block left
    // the tool.
    EXPECT_EQ(f.sink.Lines, (Lines{"FEED CHANGE", "999", "RAPID X20.000 Y30.000 Z10.000",
                                   "FEED X20.000 Y30.000 Z-2.000", "DWELL", "0", "RAPID X20.000 Y30.000 Z10.000",
                                   "STOP ALL MOVEMENT", "LEAVE TAPE"}));
    EXPECT_FLOAT_EQ(s.FeedRate, 100.0f);
    EXPECT_FLOAT_EQ(s.ToolPosition.Z, 10.0f);
}

// Through the simulation's motion steps: the rings of a circular pocket are
// cut at the pass's depth all the way round.
TEST(HeidenhainCycleCall, ACircularPocketCutsFlatRings) {
    HeadlessRun run(testing::FixtureOptions(shared::ControlType::HeidenHain155));
    run.Machine.Values.CutterRadius = 5;
    run.LoadProgram({"L X+30 Y+40 Z+2 R0 F MAX", "CYCL DEF 5.0 CIRCULAR POCKET", "CYCL DEF 5.1 SET UP 2",
                     "CYCL DEF 5.2 DEPTH -6", "CYCL DEF 5.3 PECKG -6 F 80", "CYCL DEF 5.4 RADIUS 15",
                     "CYCL DEF 5.5 F 200 DR+", "CYCL CALL"});
    ASSERT_EQ(run.RunToEnd(), RunEnd::Normal);
    // One pass from the clearance level 2 + 2 down by 6: the milling feed's
    // steps all lie at Z -2, the tool's centre on rings about (30, 40) out to
    // the wall's 15 less the cutter's 5.
    shared::WordReader words;
    int milled = 0;
    for (const std::string& line : run.Output) {
        if (line.empty() || line[0] != '*' || words.WordValue('F', line) != 200.0f) continue;
        ++milled;
        SCOPED_TRACE(line);
        EXPECT_NEAR(words.WordValue('Z', line), -2.0f, 1e-3);
        const float dx = words.WordValue('X', line) - 30;
        const float dy = words.WordValue('Y', line) - 40;
        EXPECT_LE(std::hypot(dx, dy), 10.0f + 1e-2f);
    }
    EXPECT_GT(milled, 20);
}

// --- labels ---

// A run of the program through the runner, with the text of every block
// each runner call started on, in order.
struct FlowRun {
    FlowRun() : run(RecordingMoves(testing::FixtureOptions(shared::ControlType::HeidenHain155)), Noting()) {
        run.Machine.McodeList = testing::MillingMcodes();
        run.Host.Switches().OpenDialogFolder = folder.Path();
    }
    DecoderTable Noting() {
        DecoderTable table = BuiltInDecoders();
        table.HeidenhainConversational = [this](InterpreterContext& c) {
            Blocks.push_back(c.ProgramLine(c.State.CurrentLine));
            DecodeHeidenhainBlock(c);
        };
        return table;
    }
    std::string Write(const std::string& name, const Lines& lines) {
        folder.WriteBytes(name, platform::JoinTextLines(lines));
        return folder.File(name);
    }
    RunEnd Run(const Lines& program, const std::string& file = {}) {
        run.LoadProgram(program);
        if (!file.empty()) run.Host.Switches().OpenProgramFile = Write(file, program);
        return run.RunToEnd();
    }

    ::trunovo::testing::TempFolder folder;
    Lines Blocks;
    HeadlessRun run;
};

TEST(HeidenhainLabels, ACallWithRepeatsRunsTheSectionThatManyTimesThenGoesOnAfterIt) {
    FlowRun f;
    EXPECT_EQ(f.Run({"0 BEGIN PGM 1 MM", "1 L X+0 Y+0 Z+0 R0 F200", "2 CALL LBL 1 REP 2/2", "3 L Y+30 M2",
                     "4 LBL 1", "5 L IX+10", "6 LBL 0", "7 END PGM 1 MM"}),
              RunEnd::Normal);
    EXPECT_EQ(f.Blocks, (Lines{"0 BEGIN PGM 1 MM", "1 L X+0 Y+0 Z+0 R0 F200", "2 CALL LBL 1 REP 2/2", "5 L IX+10",
                               "6 LBL 0", "5 L IX+10", "6 LBL 0", "3 L Y+30 M2"}));
    EXPECT_FLOAT_EQ(f.run.State.ToolPosition.X, 20.0f);
    EXPECT_FLOAT_EQ(f.run.State.ToolPosition.Y, 30.0f);
    EXPECT_TRUE(f.run.State.LabelCallStack.empty());
}

TEST(HeidenhainLabels, ACallBelowItsSectionRunsItOnceMore) {
    FlowRun f;
    EXPECT_EQ(f.Run({"0 BEGIN PGM 2 MM", "1 L X+0 Y+0 Z+0 R0 F200", "2 LBL 2", "3 L IX+10",
                     "4 CALL LBL 2 REP 1/1", "5 L Y+30 M2", "6 END PGM 2 MM"}),
              RunEnd::Normal);
    EXPECT_EQ(f.Blocks, (Lines{"0 BEGIN PGM 2 MM", "1 L X+0 Y+0 Z+0 R0 F200", "2 LBL 2", "3 L IX+10",
                               "4 CALL LBL 2 REP 1/1", "3 L IX+10", "4 CALL LBL 2 REP 1/1", "5 L Y+30 M2"}));
    EXPECT_FLOAT_EQ(f.run.State.ToolPosition.X, 20.0f);
    EXPECT_TRUE(f.run.State.LabelCallStack.empty());
}

TEST(HeidenhainLabels, NestedSectionsReturnEachToItsOwnCall) {
    FlowRun f;
    // Section 1 calls section 2 twice over its own two runs: four steps of
    // 10 in X, and two of 1 in Y from section 1 itself.
    EXPECT_EQ(f.Run({"0 BEGIN PGM 3 MM", "1 L X+0 Y+0 Z+0 R0 F200", "2 CALL LBL 1 REP 2/2", "3 L Z+50 M2",
                     "4 LBL 1", "5 L IY+1", "6 CALL LBL 2 REP 2/2", "7 LBL 0", "8 LBL 2", "9 L IX+10", "10 LBL 0",
                     "11 END PGM 3 MM"}),
              RunEnd::Normal);
    const InterpreterState& s = f.run.State;
    EXPECT_FLOAT_EQ(s.ToolPosition.X, 40.0f);
    EXPECT_FLOAT_EQ(s.ToolPosition.Y, 2.0f);
    EXPECT_FLOAT_EQ(s.ToolPosition.Z, 50.0f);
    EXPECT_EQ(Count(f.Blocks, "9 L IX+10"), 4u);
    EXPECT_TRUE(s.LabelCallStack.empty());
}

TEST(HeidenhainLabels, AMissingLabelAndAStrayEndOfSectionChangeNothing) {
    FlowRun f;
    EXPECT_EQ(f.Run({"0 BEGIN PGM 4 MM", "1 L X+0 Y+0 Z+0 R0 F200", "2 LBL 3", "3 CALL LBL 9", "4 LBL 0",
                     "5 L X+10 M2", "6 END PGM 4 MM"}),
              RunEnd::Normal);
    EXPECT_EQ(f.Blocks, (Lines{"0 BEGIN PGM 4 MM", "1 L X+0 Y+0 Z+0 R0 F200", "2 LBL 3", "3 CALL LBL 9", "4 LBL 0",
                               "5 L X+10 M2"}));
    EXPECT_EQ(f.run.Shown, (Lines{"LBL 9 NOT FOUND"}));
    EXPECT_TRUE(f.run.State.LabelCallStack.empty());
}

// --- program calls ---

TEST(HeidenhainProgramCalls, ACalledProgramRunsAndItsEndReturnsAfterTheCall) {
    FlowRun f;
    // Stored in upper case, called in lower.
    f.Write("12.HEI", {"0 BEGIN PGM 12 MM", "1 L IX+10", "2 END PGM 12 MM"});
    const Lines main = {"0 BEGIN PGM 1 MM", "1 L X+0 Y+0 Z+0 R0 F200", "2 CALL PGM 12", "3 L Y+30",
                        "4 END PGM 1 MM"};
    EXPECT_EQ(f.Run(main, "1.hei"), RunEnd::Normal);
    EXPECT_EQ(f.Blocks, (Lines{"0 BEGIN PGM 1 MM", "1 L X+0 Y+0 Z+0 R0 F200", "2 CALL PGM 12", "1 L IX+10",
                               "2 END PGM 12 MM", "3 L Y+30", "4 END PGM 1 MM"}));
    const InterpreterState& s = f.run.State;
    EXPECT_FLOAT_EQ(s.ToolPosition.X, 10.0f);
    EXPECT_FLOAT_EQ(s.ToolPosition.Y, 30.0f);
    EXPECT_TRUE(s.SubprogramStack.empty());
    EXPECT_EQ(f.run.Editor.Lines(), main);
    EXPECT_EQ(f.run.Host.Switches().OpenProgramFile, f.folder.File("1.hei"));
    EXPECT_EQ(Count(f.run.Output, "PGM CALL"), 1u);
    // The called program's end and the main program's.
    EXPECT_EQ(Count(f.run.Output, "END OF SUB"), 2u);
    EXPECT_TRUE(f.run.Shown.empty());
}

TEST(HeidenhainProgramCalls, ACallInsideACalledProgramReturnsIntoThatProgram) {
    FlowRun f;
    f.Write("12.hei", {"0 BEGIN PGM 12 MM", "1 L IX+10", "2 CALL PGM 13", "3 L IX+100", "4 END PGM 12 MM"});
    f.Write("13.hei", {"0 BEGIN PGM 13 MM", "1 L IY+5", "2 END PGM 13 MM"});
    EXPECT_EQ(f.Run({"0 BEGIN PGM 1 MM", "1 L X+0 Y+0 Z+0 R0 F200", "2 CALL PGM 12", "3 L Z+50",
                     "4 END PGM 1 MM"},
                    "1.hei"),
              RunEnd::Normal);
    EXPECT_EQ(f.Blocks, (Lines{"0 BEGIN PGM 1 MM", "1 L X+0 Y+0 Z+0 R0 F200", "2 CALL PGM 12", "1 L IX+10",
                               "2 CALL PGM 13", "1 L IY+5", "2 END PGM 13 MM", "3 L IX+100", "4 END PGM 12 MM",
                               "3 L Z+50", "4 END PGM 1 MM"}));
    const InterpreterState& s = f.run.State;
    EXPECT_FLOAT_EQ(s.ToolPosition.X, 110.0f);
    EXPECT_FLOAT_EQ(s.ToolPosition.Y, 5.0f);
    EXPECT_FLOAT_EQ(s.ToolPosition.Z, 50.0f);
    EXPECT_TRUE(s.SubprogramStack.empty());
}

TEST(HeidenhainProgramCalls, WithThePanelsMemoryTheCallerIsThePanelsProgram) {
    FlowRun f;
    HostSwitches& switches = f.run.Host.Switches();
    switches.ShowMdiPanel1 = true;
    switches.ControlMemoryFolder = f.folder.File("memory");
    switches.HeidenhainProgramName = "1";
    const Lines main = {"0 BEGIN PGM 1 MM", "1 L X+0 Y+0 Z+0 R0 F200", "2 CALL PGM 12", "3 L Y+30",
                        "4 END PGM 1 MM"};
    f.Write("memory/1.hei", main);
    f.Write("memory/12.hei", {"0 BEGIN PGM 12 MM", "1 L IX+10", "2 END PGM 12 MM"});
    // Not the open dialog's folder: the memory's.
    f.Write("12.hei", {"0 BEGIN PGM 12 MM", "1 L IX+99", "2 END PGM 12 MM"});
    EXPECT_EQ(f.Run(main), RunEnd::Normal);
    EXPECT_FLOAT_EQ(f.run.State.ToolPosition.X, 10.0f);
    EXPECT_FLOAT_EQ(f.run.State.ToolPosition.Y, 30.0f);
    EXPECT_EQ(switches.OpenProgramFile, f.folder.File("memory/1.hei"));
    EXPECT_TRUE(f.run.Shown.empty());
}

TEST(HeidenhainProgramCalls, AMissingProgramIsShownAndTheRunGoesOn) {
    FlowRun f;
    EXPECT_EQ(f.Run({"0 BEGIN PGM 1 MM", "1 L X+0 Y+0 Z+0 R0 F200", "2 CALL PGM 77", "3 L Y+30",
                     "4 END PGM 1 MM"},
                    "1.hei"),
              RunEnd::Normal);
    EXPECT_EQ(f.run.Shown, (Lines{"PGM 77 NOT FOUND"}));
    // Nothing was pushed, so the main program's end returns nowhere.
    EXPECT_TRUE(f.run.State.SubprogramStack.empty());
    EXPECT_FLOAT_EQ(f.run.State.ToolPosition.Y, 30.0f);
    EXPECT_EQ(Count(f.run.Output, "PGM CALL"), 0u);
}

// A program is called by its number from the program folder. A CALL PGM
// with a path or an absolute name is refused with message 785 and the
// block, and the run goes on after it as after a program that is not there
// (the tool goes on to Y+30 from X+0); so is a drive name ("TNC:\12.H").
// The program 12 that
// lies outside the program folder (one level up, moving X by 99) is never
// opened: no file is read at all.
TEST(HeidenhainProgramCalls, ACallByAPathOrAnAbsoluteNameIsRefusedAndOpensNothing) {
    const struct {
        const char* call;
        int message;
        RunEnd end;
    } cases[] = {
        {"2 CALL PGM ../12", 785, RunEnd::Normal},
        {"2 CALL PGM ..\\12", 785, RunEnd::Normal},
        {"2 CALL PGM 12/../../12", 785, RunEnd::Normal},
        {"2 CALL PGM @ABSOLUTE", 785, RunEnd::Normal},
        {"2 CALL PGM", 785, RunEnd::Normal},
        {"2 CALL PGM TNC:\\12.H", 785, RunEnd::Normal},
    };
    for (const auto& k : cases) {
        FlowRun f;
        const std::string outside = f.Write("12.hei", {"0 BEGIN PGM 12 MM", "1 L IX+99", "2 END PGM 12 MM"});
        f.Write("progs/12.hei", {"0 BEGIN PGM 12 MM", "1 L IX+5", "2 END PGM 12 MM"});
        f.run.Host.Switches().OpenDialogFolder = f.folder.File("progs");
        std::string call = k.call;
        // The absolute name of the program outside the folder, less ".hei".
        if (const std::size_t at = call.find("@ABSOLUTE"); at != std::string::npos)
            call.replace(at, 9, outside.substr(0, outside.size() - 4));
        SCOPED_TRACE(call);
        const Lines main = {"0 BEGIN PGM 1 MM", "1 L X+0 Y+0 Z+0 R0 F200", call, "3 L Y+30", "4 END PGM 1 MM"};
        EXPECT_EQ(f.Run(main, "progs/1.hei"), k.end);
        EXPECT_EQ(f.run.Shown, (Lines{f.run.Messages.Text(k.message) + " " + call}));
        EXPECT_EQ(f.run.ProgramFilesRead, Lines{});
        EXPECT_EQ(Count(f.run.Output, "PGM CALL"), 0u);
        EXPECT_TRUE(f.run.State.SubprogramStack.empty());
        EXPECT_NEAR(f.run.State.ToolPosition.X, 0.0f, 1e-4f);
        if (k.end == RunEnd::Normal) EXPECT_NEAR(f.run.State.ToolPosition.Y, 30.0f, 1e-4f);
    }
    // The program folder's own program 12 is called as before.
    FlowRun f;
    f.Write("progs/12.hei", {"0 BEGIN PGM 12 MM", "1 L IX+5", "2 END PGM 12 MM"});
    f.run.Host.Switches().OpenDialogFolder = f.folder.File("progs");
    EXPECT_EQ(f.Run({"0 BEGIN PGM 1 MM", "1 L X+0 Y+0 Z+0 R0 F200", "2 CALL PGM 12", "3 L Y+30", "4 END PGM 1 MM"},
                    "progs/1.hei"),
              RunEnd::Normal);
    EXPECT_EQ(f.run.ProgramFilesRead, Lines{f.folder.File("progs/12.hei")});
    EXPECT_FLOAT_EQ(f.run.State.ToolPosition.X, 5.0f);
    EXPECT_TRUE(f.run.Shown.empty());
}

// A lettered name is the program's name as written, "Q1" no Q parameter:
// CALL PGM Q1 runs the folder's Q1 (X moves by 5, then Y+30); a lettered
// program that is not there is said as a numbered one is, and the run
// goes on after the call. (A lettered name used to stop the run as a block
// of no known kind, and "Q1" as a Q parameter before that.)
TEST(HeidenhainProgramCalls, ALetteredNameCallsTheProgramOfThatName) {
    FlowRun f;
    f.Write("progs/Q1.hei", {"0 BEGIN PGM Q1 MM", "1 L IX+5", "2 END PGM Q1 MM"});
    f.run.Host.Switches().OpenDialogFolder = f.folder.File("progs");
    EXPECT_EQ(f.Run({"0 BEGIN PGM 1 MM", "1 L X+0 Y+0 Z+0 R0 F200", "2 CALL PGM Q1", "3 L Y+30", "4 END PGM 1 MM"},
                    "progs/1.hei"),
              RunEnd::Normal);
    EXPECT_EQ(f.run.ProgramFilesRead, Lines{f.folder.File("progs/Q1.hei")});
    EXPECT_TRUE(f.run.Shown.empty());
    EXPECT_NEAR(f.run.State.ToolPosition.X, 5.0f, 1e-4f);
    EXPECT_NEAR(f.run.State.ToolPosition.Y, 30.0f, 1e-4f);

    FlowRun missing;
    missing.run.Host.Switches().OpenDialogFolder = missing.folder.File("progs");
    EXPECT_EQ(missing.Run({"0 BEGIN PGM 1 MM", "1 L X+0 Y+0 Z+0 R0 F200", "2 CALL PGM ABC", "3 L Y+30",
                           "4 END PGM 1 MM"},
                          "progs/1.hei"),
              RunEnd::Normal);
    EXPECT_EQ(missing.run.Shown, Lines{"PGM ABC " + missing.run.Messages.Text(226)});
    EXPECT_NEAR(missing.run.State.ToolPosition.X, 0.0f, 1e-4f);
    EXPECT_NEAR(missing.run.State.ToolPosition.Y, 30.0f, 1e-4f);
}

TEST(HeidenhainProgramCalls, AnEndWhoseReturnFileIsGoneShowsItAndStays) {
    HeidenhainFixture f;
    const std::string gone = "/nonexistent-trunovo/1.hei";
    f.run.State.SubprogramStack = {gone, "4", "0"};
    f.run.State.CurrentLine = 9;
    f.Execute("9 END PGM 12 MM");
    EXPECT_EQ(f.run.Shown, (Lines{gone}));
    EXPECT_EQ(f.run.State.SubprogramStack, (Lines{gone, "4", "0"}));
    EXPECT_EQ(f.run.State.CurrentLine, 9);
    EXPECT_EQ(f.sink.Lines, (Lines{"END OF SUB"}));
}

TEST(HeidenhainProgramCalls, AProgramThatCallsItselfIsStopped) {
    FlowRun f;
    const Lines main = {"0 BEGIN PGM 1 MM", "1 L X+0 Y+0 Z+0 R0 F200", "2 CALL PGM 1", "3 END PGM 1 MM"};
    f.Write("1.hei", main);
    EXPECT_EQ(f.Run(main, "1.hei"), RunEnd::Reset);
    EXPECT_EQ(f.run.State.RunStatusText, f.run.Messages.Text(143));
}

// --- BLK FORM ---

// A billet edit's number; NaN for an empty edit.
float Edit(const std::string& text) { return text.empty() ? std::nanf("") : shared::SettingNumber(text); }

TEST(HeidenhainBlankForm, TheTwoCornersGiveTheBilletAndItsShift) {
    HeidenhainFixture f;
    f.Execute("BLK FORM 0.1 Z X-10 Y-20 Z-40");
    f.Execute("BLK FORM 0.2 X+100 Y+80 Z+0");
    const shared::Point3& shift = f.run.Host.Switches().BilletShift;
    EXPECT_FLOAT_EQ(shift.X, 10.0f);
    EXPECT_FLOAT_EQ(shift.Y, 20.0f);
    EXPECT_FLOAT_EQ(shift.Z, 0.0f);
    const shared::MachineSettings& settings = f.run.Machine.Settings;
    EXPECT_EQ(Edit(settings.EditBilletLength), 110.0f);
    EXPECT_EQ(Edit(settings.EditBilletWidth), 100.0f);
    EXPECT_EQ(Edit(settings.EditBilletDepth), 40.0f);
    EXPECT_EQ(Edit(settings.EditBilletX), 10.0f);
    EXPECT_EQ(Edit(settings.EditBilletY), 20.0f);
    EXPECT_EQ(Edit(settings.EditBilletZ), 0.0f);

    // Read ahead, a blank form changes nothing.
    f.ReadAhead("BLK FORM 0.2 X+50 Y+50 Z+0");
    EXPECT_EQ(Edit(settings.EditBilletLength), 110.0f);
}

TEST(HeidenhainBlankForm, CycleStartTakesTheBilletFromTheProgram) {
    HeidenhainFixture f;
    f.run.LoadProgram({"0 BEGIN PGM 1 MM", "1 BLK FORM 0.1 Z X+0 Y+0 Z-20", "2 BLK FORM 0.2 X+60 Y+50 Z+0",
                       "3 END PGM 1 MM"});
    ReadBilletFromProgram(f.c);
    const shared::MachineSettings& settings = f.run.Machine.Settings;
    EXPECT_EQ(Edit(settings.EditBilletLength), 60.0f);
    EXPECT_EQ(Edit(settings.EditBilletWidth), 50.0f);
    EXPECT_EQ(Edit(settings.EditBilletDepth), 20.0f);

    // The ISO dialect's blank is not written in BLK FORM lines.
    HeidenhainFixture iso;
    iso.run.Control.Checked = shared::ControlType::HeidenHainISO1;
    iso.run.LoadProgram({"BLK FORM 0.1 Z X+0 Y+0 Z-20", "BLK FORM 0.2 X+60 Y+50 Z+0"});
    const std::string before = iso.run.Machine.Settings.EditBilletLength;
    ReadBilletFromProgram(iso.c);
    EXPECT_EQ(iso.run.Machine.Settings.EditBilletLength, before);
}

}  // namespace
}  // namespace trunovo::interpreter
