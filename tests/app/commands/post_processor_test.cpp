// The post-processor on hand-built keyword queues: whole runs against
// golden files, the lines each word writes, the start, the end of a run
// with its file, bad input and the design trace.
#include <gtest/gtest.h>

#include "app/commands/post_output_file.h"
#include "app/commands/post_processor_fixture.h"
#include "interpreter/state/golden_file.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

namespace trunovo::app {

using services::DesignEntity;
using services::DesignEntityKind;
using services::kDesignBilletBitmap;
using services::kDesignExternalTurnTool;
using services::kDesignFeedTraverse;
using services::kDesignInternalTurnTool;
using services::kDesignMillTool;
using services::kDesignRapidTraverse;
namespace {

using testing::PostFixture;

// One rapid as seven queue lines. Tests that expect a count of 7 rely on this, so a changed layout
// has to be carried over to them. The coordinates stay text, and their padding comes back
// unchanged in the keyword output.
std::vector<std::string> Rapid(const std::string& x, const std::string& y, const std::string& z, int line) {
    return {"FAST TRAVERSE", "FASTLINEAR", x, y, z, "5000", std::to_string(line)};
}

// A feed move is six lines: the word, three coordinates, the feed and the program line. The feed
// is repeated in each move, which lets the cases show when a feed is written again and when it is
// left out.
std::vector<std::string> Feed(const std::string& x, const std::string& y, const std::string& z,
                              const std::string& feed, int line) {
    return {"FEEDLINEAR", x, y, z, feed, std::to_string(line)};
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// --- whole runs -----------------------------------------------------------------

struct GoldenCase {
    // Name is both the folder below the test data and the trace label. Extension is what the run
    // must put after "Part12" for this style and machine.
    const char* Name;
    PostStyle Style;
    bool Lathe;
    const char* Extension;
};

TEST(PostProcessorGolden, HandBuiltQueuesWriteTheirPrograms) {
    const GoldenCase cases[] = {
        {"post_keyword_mill", PostStyle::Keyword, false, ".mnc"},
        {"post_isel_mill", PostStyle::Isel, false, ".ncp"},
        {"post_keyword_turn", PostStyle::Keyword, true, ".tnc"},
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string folder = std::string(TRUNOVO_TEST_DATA) + "/app/cases/" + c.Name;
        const auto queue = platform::ReadTextLines(folder + "/queue.txt");
        ASSERT_TRUE(queue.has_value());
        trunovo::testing::TempFolder dir;
        PostFixture f;
        if (c.Lathe) f.Lathe();
        // The path is set before the start because the run takes its names from it: the output
        // goes beside this file, under its title and with the extension of the style.
        f.host.Switches().OpenProgramFile = platform::JoinPath(dir.Path(), "Part12.fnm");
        f.Start(c.Style, *queue);
        f.RunToEnd();
        EXPECT_TRUE(f.out.Log.empty());
        const std::string written = platform::JoinPath(dir.Path(), std::string("Part12") + c.Extension);
        ASSERT_EQ(f.post.State().OutputPath, written);
        // The file is read back as bytes rather than as split lines, and those bytes are what the
        // golden comparison gets.
        const auto bytes = platform::ReadTextBytes(written);
        ASSERT_TRUE(bytes.has_value());
        interpreter::testing::ExpectGoldenFile(folder + "/expected.txt", *bytes);
    }
}

// --- the lines of the words -----------------------------------------------------

struct PostWordCase {
    // Queue is what the tick reads. Written is compared with the text after the header, so a case
    // need not repeat the header lines of its style.
    const char* Name;
    PostStyle Style;
    std::vector<std::string> Queue;
    std::vector<std::string> Written;
};

TEST(PostProcessorWords, EachWordWritesItsLines) {
    const std::vector<std::string> cwArc = {"ARC",    "FEED",     "XYPLANE CW", "   0.000", "1.5707963",
                                            "  40.000", "  20.000", " 300.000",  "3",        "  -3.000",
                                            "  20.000"};
    // Isel numbers are rounded to thousandths, so 12.3456 becomes 12346 and a dwell of 1.5 becomes
    // 1500, while keywords pass the text through, even "1,5". A rapid makes the keyword style
    // write its feed again, though the value is the same. In Isel the ZX arc and the coolant words
    // add no line. The anticlockwise half turn of radius 5 about the origin ends at X-5000 Y0.
    // Tool 2 takes its diameter 12.000 and length 75.000 from the fixture's tool table.
    const PostWordCase cases[] = {
        {"a rapid, two feeds at one feed and a feed after a rapid",
         PostStyle::Keyword,
         Join({Rapid("  10.000", "  20.000", "   2.000", 0), {"FEED CHANGE", " 300.000"},
               Feed("  10.000", "  20.000", "  -3.000", " 300.000", 1),
               Feed("  60.000", "  20.000", "  -3.000", " 300.000", 2), Rapid("  60.000", "  20.000", "   5.000", 3),
               Feed("  60.000", "  20.000", "  -1.000", " 300.000", 4)}),
         {"x=  10.000", "y=  20.000", "z=   2.000", "fast_trav",                                   //
          "x=  10.000", "y=  20.000", "z=  -3.000", "feed= 300.000", "linear_trav",               //
          "x=  60.000", "y=  20.000", "z=  -3.000", "linear_trav",                                //
          "x=  60.000", "y=  20.000", "z=   5.000", "fast_trav",                                  //
          "x=  60.000", "y=  20.000", "z=  -1.000", "feed= 300.000", "linear_trav"}},
        {"the same in Isel: thousandths, VEL only when the feed changes",
         PostStyle::Isel,
         Join({Rapid("12.3456", "  20.000", "   2.000", 0), Feed("  10.000", "  20.000", "  -3.000", " 300.000", 1),
               Feed("  60.000", "  20.000", "  -3.000", " 300.000", 2)}),
         {"FASTABS X12346 Y20000 Z2000", "VEL 18000", "ABSMOVE X10000 Y20000 Z-3000", "ABSMOVE X60000 Y20000 Z-3000"}},
        {"a clockwise XY arc from 0 to a quarter turn", PostStyle::Keyword, cwArc,
         {"cx=  40.000", "cy=  20.000", "angle= -90.000", "feed= 300.000", "circ_trav"}},
        {"the Isel arc: centre and end in thousandths, no velocity", PostStyle::Isel, cwArc,
         {"CWABS I40000 J20000 X40000 Y40000"}},
        {"an anticlockwise arc and a ZX arc in Isel",
         PostStyle::Isel,
         {"ARC", "FEED", "XYPLANE ANTI_CW", "   0.000", "   3.1415927", "   0.000", "   0.000", " 300.000", "1",
          "   0.000", "   5.000", "ARC", "FEED", "ZXPLANE CW", "   0.000", "   1.000", "   0.000", "   0.000",
          " 300.000", "2", "   0.000", "   5.000"},
         {"CCWABS I0 J0 X-5000 Y0"}},
        {"a dwell", PostStyle::Isel, {"DWELL", "1.5"}, {"WAIT 1500"}},
        {"a dwell as keywords", PostStyle::Keyword, {"DWELL", "1,5"}, {"dwelltime=1,5"}},
        {"spindle and coolant in Isel",
         PostStyle::Isel,
         {"NEW SPINDLE SPEED", "1200", "MCODE", "SPINDLEON", "M03", "4", "MCODE", "COOLANTON", "M08", "5", "MCODE",
          "SPINDLEOFF", "M05", "6"},
         {"SPINDLE CW RPM1200 TIME1000", "SPINDLE CW RPM0"}},
        {"spindle and coolant as keywords",
         PostStyle::Keyword,
         {"NEW SPINDLE SPEED", "1200", "MCODE", "SPINDLEON", "M03", "4", "MCODE", "COOLANTON", "M08", "5", "MCODE",
          "COOLANTOFF", "M09", "6", "MCODE", "SPINDLEOFF", "M05", "7", "MCODE", "TAILSTOCKIN", "M10", "8"},
         {"spindle=1200", "change_spindle", "open=true", "op_coolant", "open=false", "op_coolant", "spindle=0",
          "change_spindle"}},
        {"a tool change in Isel", PostStyle::Isel, {"TOOL NUMBER", "2", "TOOL CHANGE", "7"}, {"GETTOOL 2"}},
        {"a tool change as keywords",
         PostStyle::Keyword,
         {"TOOL NUMBER", "2", "TOOL CHANGE", "7"},
         {"tool=2", "tool_diam=12.000", "tool_length=75.000", "change_tool"}},
        {"a program pause", PostStyle::Isel, {"PAUSE PROGRAM L9"}, {"HALT"}},
        {"words that write nothing",
         PostStyle::Keyword,
         {"PGM CALL", "END OF SUB", "CSS ON", "CSS OFF", "TOOL DIAM OFFSET", "3", "Z LENGTH OFFSET", "2",
          "MAX SPINDLE SPEED", "3000", "END OF THREADING", "THREADING", "1", "2", "3", "4", "5", "6", "DATUMX UPDATE",
          "4", "DATUMSHIFT", "1", "2", "3", "FEED CHANGE", "250"},
         {}},
        {"an unknown line and a word of no use here are dropped, the rest is written",
         PostStyle::Keyword,
         Join({{"NO SUCH WORD", "MORREL MACHINE MOVE", "G02X100Y0I0K0R100F300"},
               Rapid("   1.000", "   2.000", "   3.000", 0)}),
         {"x=   1.000", "y=   2.000", "z=   3.000", "fast_trav"}},
    };
    // Each case gets its own fixture because the post-processor remembers things between words,
    // such as the last feed written. One tick must drain the whole queue, so the count of 0 also
    // shows that operands were taken along with their words.
    for (const PostWordCase& c : cases) {
        SCOPED_TRACE(c.Name);
        PostFixture f;
        f.Start(c.Style, c.Queue);
        f.post.Tick();
        EXPECT_EQ(f.queue.Count(), 0u);
        EXPECT_EQ(f.Body(), c.Written);
    }
}

TEST(PostProcessorWords, WordsSetTheRunsState) {
    PostFixture f;
    // This goes in before the start, so the whole run sees automatic tool offsets switched off.
    f.machine.Settings.AutoToolOffsets = false;
    f.Start(PostStyle::Keyword,
            {"FEED CHANGE", "9000", "NEW SPINDLE SPEED", "800", "CSS ON", "NEW SPINDLE SPEED", "1600",
             "MAX SPINDLE SPEED", "2500", "TOOL NUMBER", "120", "TOOL NUMBER", "2", "Z LENGTH OFFSET", "0",
             "DATUMX UPDATE", "4", "DATUMSHIFT", "7", "8", "11", "TOOL CHANGE", "12"});
    // Both flags are raised after the start, so it is the words in the tick that must clear them:
    // they are still 1 when the tick begins.
    f.state.DatumUpdatePending = 1;
    f.state.ToolChangePending = 1;
    f.post.Tick();
    // The feed is the programmed one, above the machine's rapid rate too.
    EXPECT_EQ(f.state.FeedRate, 9000.0f);
    EXPECT_EQ(f.state.SpindleSpeed, 800);
    // The limit is stored with the machine's values, not in the run's state like the speed itself.
    EXPECT_EQ(f.machine.Values.MaxSpindleSpeed, 2500);
    // A tool outside the table keeps the current one.
    EXPECT_EQ(f.state.CurrentToolRow, 2);
    EXPECT_EQ(f.state.OffsetRow, 2);
    EXPECT_EQ(f.state.ToolOffsetActive, 0);
    EXPECT_EQ(f.state.DatumShift.X, 7.0f);
    EXPECT_EQ(f.state.DatumShift.Y, 8.0f);
    // 11 is the last operand of DATUMSHIFT, after the shifts 7 and 8. The 12 that came later with
    // TOOL CHANGE does not replace it.
    EXPECT_EQ(f.sim.StepLine, 11);
    EXPECT_EQ(f.state.DatumUpdatePending, 0);
    EXPECT_EQ(f.state.ToolChangePending, 0);
    EXPECT_TRUE(f.sim.ToolOffsetChanged);
    EXPECT_TRUE(f.out.Has("ShowToolLine " + f.messages.Text(124) + " 2"));
    for (const char* call : {"LibraryIndex", "ShowSelectedToolImages", "SetupToolProfile", "ShowToolNumber"})
        EXPECT_TRUE(f.out.Has(call)) << call;
    EXPECT_FALSE(f.out.Has("ShowToolPictures"));
}

TEST(PostProcessorWords, ABarPullGrowsTheBilletAndEndsTheTick) {
    PostFixture f;
    f.Lathe();
    f.Start(PostStyle::Keyword, Join({{"DRAWBARACTIVE", "  12.500"}, Rapid("   1.000", "   0.000", "   3.000", 0)}));
    f.post.Tick();
    // The fixture's billet is 120 long and the pull adds 12.5. The sum goes back into the edit
    // text with three decimals.
    EXPECT_EQ(f.machine.Settings.EditBilletLength, "132.500");
    EXPECT_TRUE(f.sim.DwellWait);
    EXPECT_EQ(f.sim.DwellLength, 1000);
    EXPECT_TRUE(f.out.Has("NewBillet1Click"));
    EXPECT_TRUE(f.out.Has("RedrawTurningView"));
    // All seven lines of the rapid are still queued, so the tick stopped right behind the bar
    // pull. As the queue was not empty, no runner was asked for a block either.
    EXPECT_EQ(f.queue.Count(), 7u);
    EXPECT_EQ(f.runners.Calls(), 0);
    f.post.Tick();
    // Turning writes no Y.
    EXPECT_EQ(f.Body(), (std::vector<std::string>{"x=   1.000", "z=   3.000", "fast_trav"}));
}

TEST(PostProcessorWords, SingleBlockStopsAtTheLineBeforeTheCurrentOne) {
    PostFixture f;
    f.controls.SingleBlock = true;
    f.Start(PostStyle::Keyword, Feed("   1.000", "   2.000", "   3.000", " 100.000", 4));
    f.state.CurrentLine = 5;
    f.post.Tick();
    EXPECT_TRUE(f.out.Has("StopAllControlPanels 4"));
    EXPECT_EQ(f.post.State().ShownLine, 4);
}

// --- the tick -------------------------------------------------------------------

TEST(PostProcessorTick, AnEmptyQueueRunsOneBlockOfTheMachinesRunner) {
    // The last three numbers are the calls expected of each runner, so a row also checks that the
    // other two were left alone. Coded is tried just on the lathe, where it decides between the
    // two turning runners.
    struct RunnerCase {
        bool Lathe, Coded;
        int Mill, FanucTurn, CodedTurn;
    };
    for (const RunnerCase& c : {RunnerCase{false, false, 1, 0, 0}, RunnerCase{true, false, 0, 1, 0},
                                RunnerCase{true, true, 0, 0, 1}}) {
        PostFixture f;
        if (c.Lathe) f.Lathe();
        f.postRun.Coded = c.Coded;
        f.post.Tick();
        EXPECT_EQ(f.runners.Mill, c.Mill);
        EXPECT_EQ(f.runners.FanucTurn, c.FanucTurn);
        EXPECT_EQ(f.runners.CodedTurn, c.CodedTurn);
    }
    // The block's words are all written in the tick after; an ended program
    // asks for no more blocks.
    PostFixture f;
    // The fake runner queues a rapid as its block, standing in for the interpreter. The first tick
    // finds an empty queue and calls it; the seven lines then wait for the second tick.
    f.runners.OnBlock = [&f] { f.queue.AddLines(Rapid("   1.000", "   2.000", "   3.000", 0)); };
    f.post.Tick();
    EXPECT_EQ(f.queue.Count(), 7u);
    // With the stop already queued, the second tick writes the waiting words but asks for no
    // further block, which keeps the number of runner calls at 1.
    f.state.StopAllQueued = 1;
    f.post.Tick();
    EXPECT_EQ(f.queue.Count(), 0u);
    EXPECT_EQ(f.runners.Calls(), 1);
}

TEST(PostProcessorTick, TruncatedAndBrokenBlocksEndTheLoop) {
    PostFixture f;
    // The block ends after two of its five operands. "abc" gives X0, "2.000" gives Y2000, and the
    // missing Z reads as 0. The tick must still come to an end with an empty queue.
    f.Start(PostStyle::Isel, {"FEEDLINEAR", "abc", "  2.000"});
    f.post.Tick();
    EXPECT_EQ(f.queue.Count(), 0u);
    // The value that is no number was reported and read as 0.
    EXPECT_FALSE(f.runControl.Shown.empty());
    // An empty feed text is no new feed.
    EXPECT_EQ(f.Body().back(), "FASTABS X0 Y2000 Z0");
    // A step at the head (a jog left behind) is dropped too.
    f.queue.AddStep(1, 2, 3, 0, 100);
    // A step is no text line and matches no word. If the tick left it at the head, it would block
    // whatever is queued behind it.
    f.post.Tick();
    EXPECT_EQ(f.queue.Count(), 0u);
    EXPECT_EQ(f.out.Log.size(), 1u);
}

// --- starting a run ---------------------------------------------------------------

TEST(PostProcessorStart, AKeywordRunWritesItsHeaderAndPressesCycleStart) {
    PostFixture f;
    // Lines left from an earlier run would otherwise be written into the new program. The start
    // has to empty the queue and also set the current line back from 6 to 0.
    f.queue.AddLines({"left", "over"});
    f.state.CurrentLine = 6;
    f.post.PostProcessbuttonClick(PostSender::MainWindow);
    EXPECT_EQ(f.postRun.Calls, (std::vector<std::string>{"AutoButtonClick", "CycleStartClick"}));
    EXPECT_TRUE(f.host.Switches().PostProcess);
    EXPECT_EQ(f.queue.Count(), 0u);
    EXPECT_EQ(f.state.CurrentLine, 0);
    EXPECT_FALSE(f.post.State().IselOutput);
    EXPECT_FALSE(f.post.State().PostToDesignWindow);
    // Without an open file the program's own name titles the run.
    EXPECT_EQ(f.text.Lines().at(2), "project=\"Untitled.FNC\"");

    // The design window's inspection mode leaves the tools undefined.
    PostFixture inspecting;
    // The switch is set before the start because the header is written during it. The fixture's
    // two tools are then still counted, but no line describes them between the count and the
    // closing "tools_defined".
    inspecting.design.Inspection = true;
    inspecting.post.StartPostProcess(PostStyle::Keyword);
    const std::vector<std::string> lines = inspecting.text.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "no_of_tools=2");
    EXPECT_EQ(lines.back(), "tools_defined");
}

TEST(PostProcessorStart, RefusedStartsWriteNothing) {
    // Message is the number of the one text the refusal must show. Each row sets a single
    // obstacle, so the text tells which check refused the start.
    struct RefusalCase {
        const char* Name;
        bool Lathe, Linked, Running;
        PostStyle Style;
        int Message;
    };
    const RefusalCase cases[] = {
        {"Isel on a lathe", true, false, false, PostStyle::Isel, 423},
        {"with the machine link on", false, true, false, PostStyle::Keyword, 161},
        {"Isel with the machine link on", false, true, false, PostStyle::Isel, 161},
        {"while a program runs", false, false, true, PostStyle::Isel, 160},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.Name);
        PostFixture f;
        if (c.Lathe) f.Lathe();
        f.host.Switches().MachineLink = c.Linked;
        f.runControl.Running = c.Running;
        f.post.StartPostProcess(c.Style);
        // The comparison is with a list of exactly one text, so a refusal must return at its first
        // message and not go on to a second check.
        EXPECT_EQ(f.runControl.Shown, std::vector<std::string>{f.messages.Text(c.Message)});
        // Not even AutoButtonClick was recorded: the checks come before the run touches the
        // machine's mode, the text or the PostProcess switch.
        EXPECT_TRUE(f.postRun.Calls.empty());
        EXPECT_TRUE(f.text.Lines().empty());
        EXPECT_FALSE(f.host.Switches().PostProcess);
    }
}

TEST(PostProcessorStart, AnImportOfTheDesignWindowStartsNoRun) {
    PostFixture f;
    f.design.Import = true;
    f.post.PostProcessbuttonClick(PostSender::DesignWindowItem);
    EXPECT_TRUE(f.post.State().PostToDesignWindow);
    // The click gets as far as the automatic mode and the header, then stops short of
    // CycleStartClick. That is why the PostProcess switch stays off.
    EXPECT_EQ(f.postRun.Calls, std::vector<std::string>{"AutoButtonClick"});
    EXPECT_FALSE(f.host.Switches().PostProcess);
    // The trace's header is drawn, not written.
    EXPECT_TRUE(f.text.Lines().empty());
    EXPECT_FALSE(f.design.Entities.empty());

    // The design window's flag stays set after its export: the main
    // window's own post-process still starts its run.
    PostFixture own;
    // The same flag as above but another sender: it holds back the run just for the design
    // window's item.
    own.design.Import = true;
    EXPECT_TRUE(own.post.PostProcessbuttonClick(PostSender::MainWindow));
    EXPECT_TRUE(own.host.Switches().PostProcess);
    EXPECT_EQ(own.postRun.Calls.back(), "CycleStartClick");
}

// --- the end of a run -------------------------------------------------------------

TEST(PostProcessorEnd, TheRunEndsInEditModeWithItsFileBesideTheProgram) {
    // An empty OpenFile leaves the switch unset, and the run then falls back on the dialog folder
    // and ProgramFile. Tape is the word that closes the queue, and CurrentLine is the line
    // expected after it.
    struct EndCase {
        const char* Name;
        PostStyle Style;
        bool Lathe;
        const char* OpenFile;    // below the test folder; "" for none
        const char* ProgramFile;
        const char* Tape;
        const char* Expected;    // below the test folder
        int CurrentLine;
    };
    // REWIND TAPE puts the current line back to 0, while LEAVE TAPE keeps the 9 set below. Just
    // the last extension is exchanged, so Shaft.v2.fnl becomes Shaft.v2.tnc, and the blanks behind
    // "Untitled.fnm" do not reach the file name.
    const EndCase cases[] = {
        {"keyword milling", PostStyle::Keyword, false, "progs/Slot.fnm", "", "REWIND TAPE", "progs/Slot.mnc", 0},
        {"keyword turning", PostStyle::Keyword, true, "progs/Shaft.v2.fnl", "", "LEAVE TAPE", "progs/Shaft.v2.tnc", 9},
        {"Isel", PostStyle::Isel, false, "progs/Slot.fnm", "", "REWIND TAPE", "progs/Slot.ncp", 0},
        // Without an open file: the dialog's folder and the program's name,
        // never a bare extension.
        {"no open file", PostStyle::Keyword, false, "", "Untitled.fnm  ", "REWIND TAPE", "dialog/Untitled.mnc", 0},
        {"no name at all", PostStyle::Isel, false, "", "", "REWIND TAPE", "dialog/Untitled.ncp", 0},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.Name);
        trunovo::testing::TempFolder dir;
        ASSERT_TRUE(platform::MakeFolders(platform::JoinPath(dir.Path(), "progs")));
        // Both folders are made for every case, since the older file is written to the expected
        // place before the run and needs its folder.
        ASSERT_TRUE(platform::MakeFolders(platform::JoinPath(dir.Path(), "dialog")));
        const std::string expected = platform::JoinPath(dir.Path(), c.Expected);
        // An older file is replaced without a question.
        ASSERT_TRUE(platform::WriteTextLines(expected, {"old"}));
        PostFixture f;
        if (c.Lathe) f.Lathe();
        if (*c.OpenFile) f.host.Switches().OpenProgramFile = platform::JoinPath(dir.Path(), c.OpenFile);
        f.host.Switches().OpenDialogFolder = platform::JoinPath(dir.Path(), "dialog");
        f.app.ProgramFileName = c.ProgramFile;
        // Mode 2 and tool row 4 differ from the 0 and 1 expected afterwards, so the checks can
        // pass just if the end of the run resets both.
        f.app.MachineMode = 2;
        f.state.CurrentToolRow = 4;
        f.Start(c.Style, {"STOP ALL MOVEMENT", c.Tape});
        // This must follow Start, which sets the line to 0. Given earlier, the 9 would be lost and
        // the two tape words could not be told apart.
        f.state.CurrentLine = 9;
        f.post.Tick();

        EXPECT_EQ(f.post.State().OutputPath, expected);
        const auto lines = platform::ReadTextLines(expected);
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(*lines, f.text.Lines());
        EXPECT_EQ(lines->back(), c.Style == PostStyle::Isel ? "PROGEND" : "until last_pass");
        EXPECT_EQ(f.state.CurrentLine, c.CurrentLine);
        EXPECT_EQ(f.state.RunStatusText, f.messages.Text(58));
        EXPECT_EQ(f.state.CurrentToolRow, 1);
        EXPECT_EQ(f.app.MachineMode, 0);
        EXPECT_FALSE(f.host.Switches().PostProcess);
        EXPECT_TRUE(f.out.Has("FinishRun"));
        // The first two calls belong to the start, the other four to the end of the run. The order
        // is part of the check: the simulation timer is restored before the edit mode is entered,
        // and the machine mode is applied last.
        EXPECT_EQ(f.postRun.Calls,
                  (std::vector<std::string>{"AutoButtonClick", "CycleStartClick", "RestoreSimulationTimer",
                                            "EditButtonClick", "SelectMainEditor", "ApplyMachineMode"}));
        EXPECT_TRUE(f.runControl.Shown.empty());
    }
}

TEST(PostProcessorEnd, AFailedWriteShowsTheFileMessageWithThePath) {
    trunovo::testing::TempFolder dir;
    PostFixture f;
    const std::string blocker = platform::JoinPath(dir.Path(), "file");
    ASSERT_TRUE(platform::WriteTextLines(blocker, {"x"}));
    // The program's "folder" is a file: nothing can be written below it.
    f.host.Switches().OpenProgramFile = platform::JoinPath(blocker, "Part.fnm");
    // The queue holds nothing but the end, so the single tick below goes straight to writing the
    // file.
    f.Start(PostStyle::Keyword, {"STOP ALL MOVEMENT", "REWIND TAPE"});
    f.post.Tick();
    const std::string path = platform::JoinPath(blocker, "Part.mnc");
    EXPECT_EQ(f.runControl.Shown, std::vector<std::string>{f.messages.Text(732) + "  " + path});
    // The failed write is reported but does not hold up the end of the run: the mode is 0, as
    // after a file that was written.
    EXPECT_EQ(f.app.MachineMode, 0);
}

TEST(PostOutputFile, TitlesFallBackToTheProgramsName) {
    // Just the last extension is cut, so "Part.7" keeps its dot, and both kinds of slash end the
    // folder part.
    EXPECT_EQ(ExtractFileTitle("C:\\cnc\\Part.7.fnm"), "Part.7");
    EXPECT_EQ(ExtractFileTitle("/tmp/Slot"), "Slot");
    EXPECT_EQ(PostProgramTitle("", "Untitled.fnm  "), "Untitled");
    // A path that ends in its folder has no title, and neither has a name that is all extension.
    // With nothing left to take, the title is "Untitled", so the output file still gets a name.
    EXPECT_EQ(PostProgramTitle("\\progs\\", ""), "Untitled");
    EXPECT_EQ(PostProgramTitle("", "\\progs\\.fnm"), "Untitled");
    EXPECT_EQ(PostProgramTitle("\\a\\Open.fnm", "Other.fnm"), "Open");
    // Without an open file the dialog's folder is returned as given. An empty folder adds no
    // separator either, so the path is the bare file name.
    EXPECT_EQ(PostOutputFolder("", "\\cncfiles\\Fanuc0M\\"), "\\cncfiles\\Fanuc0M\\");
    EXPECT_EQ(PostOutputPath("", "Untitled", ".ncp"), "Untitled.ncp");
}

// --- the design trace -------------------------------------------------------------

std::vector<std::string> NamesOn(const testing::RecordingDesignWindow& design, DesignEntityKind kind) {
    // Each entry joins name and layer in the order the entities were added, so one comparison
    // checks the names, the layers and the order together.
    std::vector<std::string> names;
    for (const DesignEntity& e : design.Entities)
        if (e.Kind == kind) names.push_back(e.Name + " @" + e.Layer);
    return names;
}

TEST(PostProcessorDesignTrace, AProgramWithTwoToolsBecomesLayersOfEntities) {
    PostFixture f;
    // Only the slot drill's picture is there.
    f.postRun.Pictures = {"Slot Drill1.bmp"};
    f.post.PostProcessbuttonClick(PostSender::DesignWindowItem);
    // The lines are queued after the click because the start empties the queue. The header
    // entities are already drawn by then, which matters for the layer names: they count the
    // entities present.
    f.queue.AddLines(Join({{"TOOL NUMBER", "1", "TOOL CHANGE", "3", "NEW SPINDLE SPEED", "1000"},
                           Rapid("  10.000", "  20.000", "   2.000", 4), {"FEED CHANGE", " 200.000"},
                           Feed("  10.000", "  20.000", "  -3.000", " 200.000", 5),
                           Feed("  50.000", "  20.000", "  -3.000", " 200.000", 6),
                           {"ARC", "FEED", "XYPLANE ANTI_CW", "   0.000", "1.5707963", "  40.000", "  20.000",
                            " 200.000", "7", "  -3.000", "  10.000"},
                           Rapid("  40.000", "  30.000", "   5.000", 8),
                           {"TOOL NUMBER", "2", "TOOL CHANGE", "9", "PAUSE PROGRAM L10"},
                           Feed("  40.000", "  30.000", "  -1.000", " 200.000", 11),
                           {"STOP ALL MOVEMENT", "REWIND TAPE"}}));
    f.post.Tick();

    const auto& e = f.design.Entities;
    ASSERT_GE(e.size(), 3u);
    EXPECT_EQ(e[0].Kind, DesignEntityKind::Datum);
    EXPECT_EQ(e[1].Type, kDesignBilletBitmap);
    EXPECT_EQ(e[1].Layer, f.messages.Text(367));
    // The billet is placed by its offsets 5 and 10: it starts at X -5 and ends at Y 80 - 10 = 70.
    // Its depth of 25 is taken over as it is.
    EXPECT_EQ(e[1].Start.X, -5.0f);
    EXPECT_EQ(e[1].End.Y, 70.0f);
    EXPECT_EQ(e[1].EndDepth, 25.0f);
    // The end mill's picture is missing: one tool item, the first entry's.
    EXPECT_EQ(NamesOn(f.design, DesignEntityKind::Bitmap),
              (std::vector<std::string>{" @" + f.messages.Text(367), "Tool Change @TOOLS"}));
    EXPECT_EQ(e[2].Type, kDesignMillTool);
    EXPECT_EQ(e[2].Picture, "\\Tools\\Slot Drill1.bmp");
    EXPECT_EQ(e[2].Start.X, 25.0f);
    EXPECT_EQ(e[2].End.X, 35.0f);
    EXPECT_EQ(e[2].Start.Y, 75.0f);

    // The number behind the underscore is the entity count when the layer is named. Datum, billet
    // and one tool item make 3. Two moves, a traverse, the arc and the last rapid bring it to 8
    // before tool 2 is called.
    EXPECT_EQ(f.design.Layers,
              (std::vector<std::string>{f.messages.Text(367), "TOOLS", "Tool 1_3", "Tool 2_8"}));
    // The arc is missing here because it is of another kind. A feed that changes just Z is named
    // "Move To Start Depth", one that moves in X "Linear Traverse", and the pause is recorded as a
    // traverse on the new tool's layer.
    EXPECT_EQ(NamesOn(f.design, DesignEntityKind::Traverse),
              (std::vector<std::string>{"Move Tool Up @Tool 1_3", "Move To Start Depth @Tool 1_3",
                                        "Linear Traverse @Tool 1_3", "Move Tool Up @Tool 1_3", "Pause @Tool 2_8",
                                        "Move To Start Depth @Tool 2_8"}));
    const DesignEntity& arc = e[6];
    EXPECT_EQ(arc.Kind, DesignEntityKind::Arc);
    EXPECT_FALSE(arc.Clockwise);
    // The radius is the last operand of the arc. With the centre (40, 20) the start at angle 0 is
    // X 40 + 10 = 50 and the end at a quarter turn is Y 20 + 10 = 30, compared loosely because the
    // queued angle is a rounded text.
    EXPECT_EQ(arc.Radius, 10.0f);
    EXPECT_EQ(arc.Start.X, 50.0f);
    EXPECT_NEAR(arc.End.Y, 30.0f, 1e-4);
    EXPECT_EQ(arc.ProgramLine, 7);
    EXPECT_EQ(arc.Spindle, "1000");
    EXPECT_EQ(arc.Tool, 1);
    EXPECT_EQ(e[4].Type, kDesignFeedTraverse);
    EXPECT_EQ(e[3].Type, kDesignRapidTraverse);

    // No text, no file; the tool layers become tool paths and the design
    // window writes the program.
    EXPECT_TRUE(f.text.Lines().empty());
    EXPECT_TRUE(f.post.State().OutputPath.empty());
    // Each tool layer is selected, its items are picked and a tool path is made from them, in that
    // order. The billet and TOOLS layers are passed over, and the button click comes once, after
    // the last path.
    EXPECT_EQ(f.design.Calls,
              (std::vector<std::string>{"SelectLayer Tool 1_3", "SelectToolItemsByNumber Tool 1_3",
                                        "CreateToolPath Tool 1_3", "SelectLayer Tool 2_8",
                                        "SelectToolItemsByNumber Tool 2_8", "CreateToolPath Tool 2_8",
                                        "TrunovoButtonClick"}));
}

TEST(PostProcessorDesignTrace, AProgramThatNeverChangesToolsIsTracedOnItsToolsLayer) {
    PostFixture f;
    f.post.PostProcessbuttonClick(PostSender::DesignWindowItem);
    // No pictures: the header is the datum and the billet, so the tool's
    // layer is named after entity count 2.
    f.queue.AddLines(Join({Feed("  10.000", "  20.000", "   0.000", " 200.000", 3),
                           Feed("  30.000", "  20.000", "   0.000", " 200.000", 4),
                           {"STOP ALL MOVEMENT", "REWIND TAPE"}}));
    f.post.Tick();
    // No tool word was queued, yet the moves need a layer that can become a tool path. It is made
    // for tool 1 when the first move is traced.
    EXPECT_EQ(f.design.Layers, (std::vector<std::string>{f.messages.Text(367), "TOOLS", "Tool 1_2"}));
    EXPECT_EQ(NamesOn(f.design, DesignEntityKind::Traverse),
              (std::vector<std::string>{"Linear Traverse @Tool 1_2", "Linear Traverse @Tool 1_2"}));
    EXPECT_EQ(f.design.Calls,
              (std::vector<std::string>{"SelectLayer Tool 1_2", "SelectToolItemsByNumber Tool 1_2",
                                        "CreateToolPath Tool 1_2", "TrunovoButtonClick"}));
}

TEST(PostProcessorDesignTrace, TheToolLayersStartAfterTheToolsLayer) {
    PostFixture f;
    // As the design window's post-process entry lists them.
    f.design.Layers = {f.messages.Text(367), f.messages.Text(368)};
    // The layers are preset before the click, so the start finds two in place. Neither may turn up
    // in the calls below, where just the layer of tool 2 is made into a path.
    f.post.PostProcessbuttonClick(PostSender::DesignWindowItem);
    f.queue.AddLines(Join({{"TOOL NUMBER", "2", "TOOL CHANGE", "3"},
                           Feed("  10.000", "  20.000", "   0.000", " 200.000", 4),
                           {"STOP ALL MOVEMENT", "REWIND TAPE"}}));
    f.post.Tick();
    EXPECT_EQ(f.design.Calls,
              (std::vector<std::string>{"SelectLayer Tool 2_2", "SelectToolItemsByNumber Tool 2_2",
                                        "CreateToolPath Tool 2_2", "TrunovoButtonClick"}));
}

TEST(PostProcessorDesignTrace, TurningTracesInTheZxPlane) {
    PostFixture f;
    f.Lathe();
    // The list and the table are filled before the click, since the tool items are drawn with the
    // header. Datum, billet, two tools with pictures, one rapid, one feed and the thread give the
    // seven entities expected below.
    f.machine.ToolLibraryList = {"1 EXT", "2 INT", "3 GONE"};
    f.machine.Tools.SetCell(1, 1, "EXT");
    f.machine.Tools.SetCell(2, 1, "BORE!");
    f.machine.Tools.SetCell(3, 1, "GONE");
    f.postRun.Pictures = {"EXT.bmp", "BORE!.bmp"};
    f.post.PostProcessbuttonClick(PostSender::DesignWindowItem);
    // The queue has no end words, so the run is still open when the entities are checked and no
    // tool paths are made.
    f.queue.AddLines(Join({Rapid("  20.000", "   0.000", "   2.000", 1), Rapid("  20.000", "   0.000", "   2.000", 2),
                           Feed("  20.000", "   0.000", " -30.000", " 100.000", 3),
                           {"THREADING", "1", "  18.000", "   1.000", " -25.000", "   1.500", "800"}}));
    f.post.Tick();

    const auto& e = f.design.Entities;
    ASSERT_EQ(e.size(), 7u);
    EXPECT_EQ(e[1].Layer, "BILLET");
    // On the lathe the billet's length lies along the drawing's X, from -120, and its width is
    // halved about the axis: 80 gives a start at Y -40.
    EXPECT_EQ(e[1].Start.X, -120.0f);
    EXPECT_EQ(e[1].Start.Y, -40.0f);
    // External by its place in the library, internal by its row; the tool
    // without a picture is left out.
    EXPECT_EQ(e[2].Type, kDesignExternalTurnTool);
    EXPECT_EQ(e[2].Start.X, 25.0f);
    EXPECT_EQ(e[2].Start.Y, 80.0f);
    EXPECT_EQ(e[3].Type, kDesignInternalTurnTool);
    EXPECT_EQ(e[3].Start.X, 75.0f);
    // The second rapid to the same point adds nothing.
    EXPECT_EQ(e[4].Name, "Fast Traverse");
    EXPECT_EQ(e[4].Colour, "blue");
    // Z is drawn across and X upwards, so the rapid to X 20, Z 2 ends at (2, 20).
    EXPECT_EQ(e[4].End.X, 2.0f);
    EXPECT_EQ(e[4].End.Y, 20.0f);
    EXPECT_EQ(e[5].Name, "Linear Traverse");
    EXPECT_EQ(e[5].Colour, "red");
    EXPECT_EQ(e[6].Kind, DesignEntityKind::Rectangle);
    EXPECT_EQ(e[6].Name, "G76 Repeat Threading");
    // The thread follows the same exchange of axes: its Z of -25 becomes End.X and its X of 18
    // becomes End.Y. The 1.500 near the end of the block is the pitch.
    EXPECT_EQ(e[6].End.X, -25.0f);
    EXPECT_EQ(e[6].End.Y, 18.0f);
    EXPECT_EQ(e[6].Feed, 1.0f);
    EXPECT_EQ(e[6].Pitch, 1.5f);
}

}  // namespace
}  // namespace trunovo::app
