// Heidenhain ISO label sections, definition blocks and the blank and tools
// a program gives at cycle start. Sections are counted by what they leave:
// each run of a section holds one incremental step of X+10, so the tool's
// final X tells how often it ran. Expected values are worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interpreter/heidenhain/heidenhain_iso_line.h"
#include "interpreter/heidenhain/heidenhain_iso_runner.h"
#include "interpreter/heidenhain/heidenhain_test_fixture.h"
#include "interpreter/moves/recorded_moves.h"
#include "interpreter/state/billet_from_program.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::interpreter {
namespace {

using testing::HeidenhainFixture;

struct IsoSectionFixture : HeidenhainFixture {
    IsoSectionFixture() : HeidenhainFixture(shared::ControlType::HeidenHainISO1) {}

    void Define(const std::string& line) { DecodeIsoLine(c, line, false); }
    // A program of the body lines between the header and the end line.
    void RunBody(const std::vector<std::string>& body) {
        std::vector<std::string> lines = {"%1 G71 *"};
        lines.insert(lines.end(), body.begin(), body.end());
        lines.push_back("N9999 %1 G71 *");
        Program(lines);
        RunProgram();
    }
    bool Shows(int message) const {
        const std::string text = run.Messages.Text(message);
        return std::any_of(run.Shown.begin(), run.Shown.end(),
                           [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
    }
    Point3 Tool() const { return run.State.ToolPosition; }
};

float EditNumber(const std::string& text) { return shared::SettingNumber(text); }

// --- label sections ---

TEST(HeidenhainIsoLabels, CallRunsTheSectionAsOftenAsItsRunCountSays) {
    const struct {
        const char* call;
        float x;  // 10 per run
    } cases[] = {{"N20 L5 *", 10}, {"N20 L5.1 *", 10}, {"N20 L5.2 *", 20}, {"N20 L5,3 *", 30}};
    for (const auto& k : cases) {
        IsoSectionFixture f;
        f.RunBody({"N10 G00 G90 X+0 Y+0 Z+10 *", k.call, "N30 G00 G90 Y+50 *", "N40 M30 *", "N50 G98 L5 *",
                   "N60 G01 G91 X+10 F100 *", "N70 G98 L0 *"});
        EXPECT_FLOAT_EQ(f.Tool().X, k.x) << k.call;
        // The run went on after the call, and closed it.
        EXPECT_FLOAT_EQ(f.Tool().Y, 50) << k.call;
        EXPECT_TRUE(f.run.State.LabelCallStack.empty()) << k.call;
        EXPECT_FALSE(f.run.State.RunAborted) << k.call;
    }
}

TEST(HeidenhainIsoLabels, SectionAboveItsCallRunsOnceOnTheWayDownAndThenForEachRun) {
    IsoSectionFixture f;
    f.RunBody({"N10 G00 G90 X+0 Y+0 Z+10 *", "N20 G98 L1 *", "N30 G01 G91 X+10 F100 *", "N40 L1.2 *",
               "N50 G00 G90 Y+50 *", "N60 M30 *"});
    EXPECT_FLOAT_EQ(f.Tool().X, 30);
    EXPECT_FLOAT_EQ(f.Tool().Y, 50);
    EXPECT_TRUE(f.run.State.LabelCallStack.empty());
}

TEST(HeidenhainIsoLabels, TheLastMarkOfALabelIsTheOneCalled) {
    IsoSectionFixture f;
    f.RunBody({"N10 G00 G90 X+0 Y+0 Z+10 *", "N20 L7 *", "N30 M30 *", "N40 G98 L7 *", "N50 G00 G90 Y+5 *",
               "N60 G98 L0 *", "N70 G98 L7 *", "N80 G00 G90 Y+9 *", "N90 G98 L0 *"});
    EXPECT_FLOAT_EQ(f.Tool().Y, 9);
}

TEST(HeidenhainIsoLabels, CallOfAMissingLabelIsNoJumpAndEndWithoutACallDoesNothing) {
    IsoSectionFixture f;
    f.RunBody({"N10 G00 G90 X+0 Y+0 Z+10 *", "N20 L8.2 *", "N30 G98 L0 *", "N40 G00 X+20 *", "N50 M30 *",
               "N60 G98 L5 *", "N70 G00 Y+90 *", "N80 G98 L0 *"});
    EXPECT_TRUE(f.Shows(226));
    EXPECT_FLOAT_EQ(f.Tool().X, 20);
    EXPECT_FLOAT_EQ(f.Tool().Y, 0);
    EXPECT_TRUE(f.run.State.LabelCallStack.empty());
    EXPECT_FALSE(f.run.State.RunAborted);
}

TEST(HeidenhainIsoLabels, SectionsThatCallEachOtherEndTheRun) {
    // Each call comes from another line than the open one, so none closes:
    // the calls pile up until the run is ended.
    IsoSectionFixture f;
    f.RunBody({"N10 G00 G90 X+0 Y+0 Z+10 *", "N20 L3 *", "N30 M30 *", "N40 G98 L3 *", "N50 G01 G91 X+1 F100 *",
               "N60 L4 *", "N70 G98 L0 *", "N80 G98 L4 *", "N90 L3 *", "N100 G98 L0 *"});
    EXPECT_TRUE(f.run.State.RunAborted);
    EXPECT_EQ(f.run.State.RunStatusText, f.run.Messages.Text(143));
}

TEST(HeidenhainIsoLabels, CompensatedLookAheadFollowsTheCallIntoTheSection) {
    IsoSectionFixture f;
    f.Program({"N10 G41 G01 X+10 Y+10 F100 *", "N20 L3 *", "N30 M30 *", "N40 G98 L3 *", "N50 G01 Z-5 *",
               "N60 G01 X+50 *", "N70 G98 L0 *"});
    f.run.State.CurrentLine = 0;
    RecordHeidenhainIsoBlock(f.c);
    const auto& moves = f.run.State.RecordedMoves;
    ASSERT_EQ(moves.size(), 2u);
    // The next contour move is N60, inside the section: X+50 from (10, 10).
    EXPECT_FLOAT_EQ(moves[1].End.X, 50);
    EXPECT_FLOAT_EQ(moves[1].End.Y, 10);
    // Reading ahead neither calls nor moves the run.
    EXPECT_EQ(f.run.State.CurrentLine, 0);
    EXPECT_TRUE(f.run.State.LabelCallStack.empty());
}

// --- definition blocks ---

TEST(HeidenhainIsoDefinitions, DatumShiftIsSetOrAddedWhenG91StandsBeforeItsLetter) {
    const struct {
        const char* line;
        float x;
    } cases[] = {{"N10 G54 X+5 *", 5}, {"N10 G54 G91 X+5 *", 15}, {"N10 G54 X+5 G91 *", 5}};
    for (const auto& k : cases) {
        IsoSectionFixture f;
        f.run.State.DatumShift.X = 10;
        f.run.Cycle.DatumShiftX = "10";
        f.run.State.ProgrammedPosition.X = 30;
        f.Define(k.line);
        EXPECT_FLOAT_EQ(EditNumber(f.run.Cycle.DatumShiftX), k.x) << k.line;
        EXPECT_EQ(f.run.Cycle.DatumShiftX.size(), 8u) << k.line;
        EXPECT_FLOAT_EQ(f.run.State.DatumShift.X, k.x) << k.line;
        // The tool stays where it stood: its programmed X follows the shift.
        EXPECT_FLOAT_EQ(f.run.State.ProgrammedPosition.X, 30 - (k.x - 10)) << k.line;
    }
}

TEST(HeidenhainIsoDefinitions, BlankCornersGiveTheBilletUnlessPartZoomIsOn) {
    IsoSectionFixture f;
    f.Define("N10 G30 X+0 Y+0 Z-40 *");
    f.Define("N20 G31 X+100 Y+80 Z+0 *");
    const shared::MachineSettings& settings = f.run.Machine.Settings;
    EXPECT_FLOAT_EQ(EditNumber(settings.EditBilletLength), 100);
    EXPECT_FLOAT_EQ(EditNumber(settings.EditBilletWidth), 80);
    EXPECT_FLOAT_EQ(EditNumber(settings.EditBilletDepth), 40);
    const shared::Point3& shift = f.run.Host.Switches().BilletShift;
    EXPECT_FLOAT_EQ(shift.X, 0);
    EXPECT_FLOAT_EQ(shift.Y, 0);
    EXPECT_FLOAT_EQ(shift.Z, 0);

    // A later corner without Y keeps the Y given before.
    f.Define("N30 G31 X+60 Z+0 *");
    EXPECT_FLOAT_EQ(EditNumber(settings.EditBilletLength), 60);
    EXPECT_FLOAT_EQ(EditNumber(settings.EditBilletWidth), 80);

    IsoSectionFixture zoom;
    zoom.run.Host.Switches().PartZoom = true;
    const std::string before = zoom.run.Machine.Settings.EditBilletLength;
    zoom.Define("N10 G30 X-10 Y-10 Z-40 *");
    zoom.Define("N20 G31 X+100 Y+80 Z+0 *");
    EXPECT_EQ(zoom.run.Machine.Settings.EditBilletLength, before);
    EXPECT_FLOAT_EQ(zoom.run.Host.Switches().BilletShift.X, 0);
}

TEST(HeidenhainIsoDefinitions, ToolRadiusGoesIntoItsRowWithinTheTable) {
    IsoSectionFixture f;
    shared::ToolTable& tools = f.run.Host.Tools();
    const std::string row0 = tools.Cell(0, 2);
    f.Define("N10 G99 T4 R+5 *");
    EXPECT_EQ(tools.Cell(4, 2).size(), 8u);
    EXPECT_FLOAT_EQ(tools.Number(4, 2), 5);
    f.Define("N20 G99 R+3 *");
    EXPECT_FLOAT_EQ(tools.Number(1, 2), 3);
    // Row 0 is the grid's captions; beyond 99 there is no row.
    f.Define("N30 G99 T0 R+7 *");
    f.Define("N40 G99 T100 R+7 *");
    EXPECT_EQ(tools.Cell(0, 2), row0);
    // Without R nothing is written.
    f.Define("N50 G99 T4 *");
    EXPECT_FLOAT_EQ(tools.Number(4, 2), 5);
}

TEST(HeidenhainIsoDefinitions, CycleBlocksFillTheFormFromTheirParameters) {
    IsoSectionFixture f;
    const shared::CycleDefinition& form = f.run.Cycle;
    f.Define("N10 G84 P01 +2 P02 -20 P04 +1 P05 +100 *");
    EXPECT_EQ(form.SelectedCycle, f.run.Messages.Text(84));
    EXPECT_EQ(form.SetUpClearance, "+2");
    EXPECT_EQ(form.TotalHoleDepth, "-20");
    EXPECT_EQ(form.PeckingDepth, "-20");
    EXPECT_EQ(form.DwellTimeinSecs, "+1");
    EXPECT_EQ(form.FeedrateforPecking, "+100");

    f.Define("N20 G76 P01 +2 P02 -10 P03 -5 X+40 Y+30 *");
    EXPECT_EQ(form.SelectedCycle, f.run.Messages.Text(86));
    EXPECT_EQ(form.Direction, 1);
    EXPECT_EQ(form.SetUpClearance, "+2");
    EXPECT_EQ(form.TotalHoleDepth, "-10");
    EXPECT_EQ(form.PeckingDepth, "-5");
    EXPECT_EQ(form.FirstSideLength, "+40");
    EXPECT_EQ(form.SecondSideLength, "+30");

    f.Define("N30 G77 P01 +1 P02 -6 P03 -3 P05 +15 *");
    EXPECT_EQ(form.SelectedCycle, f.run.Messages.Text(87));
    EXPECT_EQ(form.Direction, 0);
    EXPECT_EQ(form.FirstSideLength, "+15");
    EXPECT_EQ(form.SecondSideLength, "+15");

    // A parameter the block leaves out keeps the form's value, even where
    // its digit stands elsewhere in the block ("3" of N30, "8" of G83).
    f.Define("N30 G83 P01 +4 P02 -12 *");
    EXPECT_EQ(form.SelectedCycle, f.run.Messages.Text(83));
    EXPECT_EQ(form.SetUpClearance, "+4");
    EXPECT_EQ(form.TotalHoleDepth, "-12");
    EXPECT_EQ(form.PeckingDepth, "-3");

    f.Define("N40 G74 P01 +2 P02 -4 P03 -2 X+50 Y+8 *");
    EXPECT_EQ(form.SelectedCycle, f.run.Messages.Text(85));
    EXPECT_EQ(form.FirstSideLength, "+50");
    EXPECT_EQ(form.SecondSideLength, "+8");
}

TEST(HeidenhainIsoDefinitions, DefinedTappingRunsAtTheNextCycleCall) {
    IsoSectionFixture f;
    // From Z 2, the clearance of 2 above the surface: one feed to the depth
    // of -20, back up.
    f.RunBody({"N10 G00 G90 X+10 Y+10 Z+2 *", "N20 G84 P01 +2 P02 -20 P04 +1 P05 +100 *", "N30 G79 *",
               "N40 M30 *"});
    const std::vector<std::string> moves = f.sink.Moves();
    EXPECT_NE(std::find(moves.begin(), moves.end(), "FEED X10.000 Y10.000 Z-20.000"), moves.end());
    EXPECT_EQ(f.run.State.CycleCallPending, 0);
    EXPECT_FALSE(f.run.State.RunAborted);

    // A definition block that holds M99 runs its cycle at once.
    IsoSectionFixture at;
    at.RunBody({"N10 G00 G90 X+10 Y+10 Z+2 *", "N20 G84 P01 +2 P02 -20 P04 +1 P05 +100 M99 *", "N40 M30 *"});
    const std::vector<std::string> atMoves = at.sink.Moves();
    EXPECT_NE(std::find(atMoves.begin(), atMoves.end(), "FEED X10.000 Y10.000 Z-20.000"), atMoves.end());
}

// --- the blank and tools at cycle start ---

TEST(HeidenhainIsoBillet, CycleStartReadsTheBlankAndTheToolsOfTheProgram) {
    IsoSectionFixture f;
    std::vector<int> added;
    f.run.Host.OnAddProgramTool = [&](int row) { added.push_back(row); };
    f.run.LoadProgram({"%1 G71 *", "N10 G30 G17 X-10 Y-20 Z-40 *", "N20 G31 G90 X+90 Y+60 Z+0 *",
                       "N30 G99 T2 L+10 R+4 *", "N40 G99 R+2.5 *", "N50 G99 T0 R+9 *", "N60 M30 *",
                       "N9999 %1 G71 *"});
    ReadBilletFromProgram(f.c);
    const shared::MachineSettings& settings = f.run.Machine.Settings;
    EXPECT_FLOAT_EQ(EditNumber(settings.EditBilletLength), 100);
    EXPECT_FLOAT_EQ(EditNumber(settings.EditBilletWidth), 80);
    EXPECT_FLOAT_EQ(EditNumber(settings.EditBilletDepth), 40);
    EXPECT_FLOAT_EQ(EditNumber(settings.EditBilletX), 10);
    EXPECT_FLOAT_EQ(EditNumber(settings.EditBilletY), 20);
    EXPECT_FLOAT_EQ(EditNumber(settings.EditBilletZ), 0);
    const shared::ToolTable& tools = f.run.Host.Tools();
    EXPECT_FLOAT_EQ(tools.Number(2, 2), 4);
    EXPECT_FLOAT_EQ(tools.Number(2, 3), 8);
    EXPECT_FLOAT_EQ(tools.Number(2, 4), 10);
    EXPECT_FLOAT_EQ(tools.Number(1, 2), 2.5);
    EXPECT_FLOAT_EQ(tools.Number(1, 3), 5);
    EXPECT_EQ(added, (std::vector<int>{2, 1}));

    // With part zoom on the billet stays; the tools are still read.
    IsoSectionFixture zoom;
    zoom.run.Host.Switches().PartZoom = true;
    zoom.run.LoadProgram({"N10 G30 X-10 Y-20 Z-40 *", "N20 G31 X+90 Y+60 Z+0 *", "N30 G99 T3 R+6 *"});
    const std::string before = zoom.run.Machine.Settings.EditBilletLength;
    ReadBilletFromProgram(zoom.c);
    EXPECT_EQ(zoom.run.Machine.Settings.EditBilletLength, before);
    EXPECT_FLOAT_EQ(zoom.run.Host.Tools().Number(3, 2), 6);
}

}  // namespace
}  // namespace trunovo::interpreter
