// Fanuc sub-program calls (M98) and returns (M99): the call stack's
// entries, the order in which whole runs decode their blocks through calls,
// repeats and returns, program files, and the messages of calls that cannot
// be made.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "interpreter/reader/subprogram_calls.h"
#include "interpreter/reader/subprogram_test_fixture.h"
#include "platform/paths.h"

namespace trunovo::interpreter {
namespace {

using testing::FanucFixture;
using testing::SubprogramRun;
using Lines = std::vector<std::string>;

// A program of `count` numbered filler blocks with the given blocks placed
// at their lines.
Lines ProgramWith(int count, const std::vector<std::pair<int, std::string>>& blocks) {
    // Fillers are numbered from N1000, so with the counts used here none can be taken for an O
    // line or for the N5 or N50 that a P word looks for.
    Lines lines;
    for (int i = 0; i < count; ++i) lines.push_back("N" + std::to_string(1000 + i));
    // A placed block replaces the filler at its line, and a later pair for the same line wins. The
    // index is not checked, so the line must be below count.
    for (const auto& [line, text] : blocks) lines[static_cast<std::size_t>(line)] = text;
    return lines;
}

bool Holds(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(SubprogramCall, ACallIntoTheTextPushesItsTripleAndAReturnRemovesIt) {
    FanucFixture f;
    f.Program(ProgramWith(50, {{10, "M98 P1234"}, {40, "O1234"}, {41, "G01 X5."}, {42, "M99"}}));
    f.RunBlock(10);
    // The triple holds, as text, the call's own line behind '&', the O line less 2 (40 - 2 = 38)
    // and the repeats still to run. The three entries belong together and are pushed and removed
    // as one.
    EXPECT_EQ(f.run.State.SubprogramStack, (Lines{"&10", "38", "0"}));
    // Decoding goes on behind the O line, at 40 + 1, while LabelLine keeps the O line itself.
    EXPECT_EQ(f.run.State.CurrentLine, 41);
    EXPECT_EQ(f.run.State.LabelLine, 40);
    EXPECT_TRUE(Holds(f.sink.Lines, "PGM CALL"));

    // With no repeat left, the M99 takes the run to the block after the call, 10 + 1, and removes
    // the three entries.
    f.RunBlock(42);
    EXPECT_EQ(f.run.State.CurrentLine, 11);
    EXPECT_TRUE(f.run.State.SubprogramStack.empty());
    EXPECT_TRUE(Holds(f.sink.Lines, "END OF SUB"));
}

TEST(SubprogramCall, TheTextIsSearchedFromTheEndForTheWholeProgramNumber) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> blocks;
        int entered;  // -1: not in the text
    };
    // The highest matching line wins whatever its marker: with :1234 at 5 and o1234 at 8 the call
    // enters 8. O12345 must not match 1234 by its first digits, and N is no marker of a program.
    const Case cases[] = {
        {"longer number first", {{5, "O12345"}, {20, "O1234"}}, 20},
        {"longer number only", {{5, "O12345"}}, -1},
        {"the later of two", {{5, "O1234"}, {20, "O1234 (AGAIN)"}}, 20},
        {"colon and lower case", {{5, ":1234"}, {8, "o1234"}}, 8},
        {"digits without a marker", {{5, "N1234"}}, -1},
        {"line 0 is never taken", {{0, "O1234"}}, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        FanucFixture f;
        std::vector<std::pair<int, std::string>> blocks = k.blocks;
        blocks.push_back({2, "M98 P1234"});
        f.Program(ProgramWith(30, blocks));
        f.RunBlock(2);
        if (k.entered < 0) {
            EXPECT_TRUE(f.run.State.SubprogramStack.empty());
            EXPECT_EQ(f.run.State.CurrentLine, 3);
        } else {
            // For an O line at 20 the second entry is 18 and decoding goes on at 21.
            EXPECT_EQ(f.run.State.SubprogramStack, (Lines{"&2", std::to_string(k.entered - 2), "0"}));
            EXPECT_EQ(f.run.State.CurrentLine, k.entered + 1);
        }
    }
}

TEST(SubprogramCall, TheProgramWordGivesTheNumberAndTheRuns) {
    struct Case {
        const char* block;
        bool read;
        int number;
        int repeats;
        std::string shown;  // after the message, when it is not read
    };
    // The last four digits are the program number and a digit before them the number of runs;
    // RepeatCount is the runs after the first. P21234 gives program 1234 and 2 - 1 = 1 repeat, L3
    // gives 2, and L0 or L-2 gives 0, which still leaves one run. With a prefix L is not counted:
    // P01234 L5 gives 0. The overlong number is read as -1, while P123, with fewer than four
    // digits, gets the same message as a missing P word.
    const Case cases[] = {
        {"M98 P1234", true, 1234, 0, ""},          {"M98 P1234 L3", true, 1234, 2, ""},
        {"M98 P1234 L0", true, 1234, 0, ""},       {"M98 P1234 L-2", true, 1234, 0, ""},
        {"M98 P21234", true, 1234, 1, ""},         {"M98 P01234 L5", true, 1234, 0, ""},
        {"M98 P0012", true, 12, 0, ""},            {"M98 P99999999999991234", true, -1, 0, ""},
        // Not a program number: said with the word, no program is looked for.
        {"M98 P12.34", false, 0, 0, "815 P12.34"}, {"M98 P1234.5", false, 0, 0, "815 P1234.5"},
        {"M98 P-1234", false, 0, 0, "815 P-1234"},
        {"M98 P123", false, 0, 0, "145"},          {"M98", false, 0, 0, "145"},
        {"M98 (P1234)", false, 0, 0, "145"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.block);
        FanucFixture f;
        const std::optional<ProgramWord> word = ReadProgramWord(f.c, k.block);
        ASSERT_EQ(word.has_value(), k.read);
        if (!k.read) {
            // The shown field is a message number, followed by a blank and the word where the
            // message names it. For "815 P12.34" the blank is at 3, so text 815 is taken and the
            // rest added with its blank. "145" has no blank, so substr takes the whole field.
            const std::size_t blank = k.shown.find(' ');
            const std::string text = f.run.Messages.Text(std::stoi(k.shown.substr(0, blank))) +
                                     (blank == std::string::npos ? "" : k.shown.substr(blank));
            EXPECT_EQ(f.run.Shown, Lines{text});
            continue;
        }
        EXPECT_EQ(word->Number, k.number);
        EXPECT_EQ(word->RepeatCount, k.repeats);
        // A word that was read shows no message, not even the one whose number came out as -1.
        EXPECT_TRUE(f.run.Shown.empty());
    }
}

TEST(SubprogramRuns, LAndAPrefixBothGiveTheNumberOfRuns) {
    struct Case {
        const char* call;
        long runs;
    };
    // These are runs, not repeats: L2 and the prefix 2 both decode the body twice, and 0 in either
    // place still gives one run.
    const Case cases[] = {{"M98 P1234", 1},    {"M98 P1234 L0", 1}, {"M98 P1234 L1", 1}, {"M98 P1234 L2", 2},
                          {"M98 P1234 L3", 3}, {"M98 P01234", 1},   {"M98 P11234", 1},   {"M98 P21234", 2},
                          {"M98 P31234", 3}};
    for (const bool inFile : {false, true}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.call) + (inFile ? " from a file" : " in the text"));
            SubprogramRun f;
            Lines program = {"O0001", "G00 X0. Y0.", k.call, "G00 X1.", "M30"};
            // The called program lies either in a file of its own or behind the M30, where the
            // main run cannot fall into it without a call.
            const Lines called = {"O1234", "G01 X5.", "M99"};
            if (inFile) f.WriteProgram("O1234.FNM", called);
            else program.insert(program.end(), called.begin(), called.end());
            EXPECT_EQ(f.Run(program, "MAIN.FNM"), RunEnd::Normal);
            EXPECT_EQ(f.Count("G01 X5."), k.runs);
            EXPECT_EQ(f.Count("G00 X1."), 1);
            // A repeat is not a new call: PGM CALL is put out once, END OF SUB at the end of each
            // run, so P31234 gives one and three.
            EXPECT_EQ(f.OutputCount("PGM CALL"), 1);
            EXPECT_EQ(f.OutputCount("END OF SUB"), k.runs);
            EXPECT_TRUE(f.run.State.SubprogramStack.empty());
            EXPECT_TRUE(f.run.Shown.empty());
        }
    }
}

TEST(SubprogramRuns, RepeatsStartAgainAtTheOLineAndReturnAfterTheCall) {
    SubprogramRun f;
    f.Run({"O0001", "M98 P1234 L2", "G00 X1.", "M30", "O1234", "G01 X5.", "M99"});
    EXPECT_EQ(f.Blocks(), (Lines{"O0001", "M98 P1234 L2", "G01 X5.", "M99", "O1234", "G01 X5.", "M99", "G00 X1.",
                                 "M30"}));
}

TEST(SubprogramRuns, CallsNestAndEachReturnGoesToItsOwnCaller) {
    // O2000 and O3000 are files while O1000 lies in the main text, so the editor's text changes on
    // the way in and on the way back. The M99 of O3000 has to bring back O2000, not the main
    // program. The return from O1000 uses a line of the main text, which must be in place again by
    // then.
    SubprogramRun f;
    f.WriteProgram("O2000.FNM", {"O2000", "G01 Y2.", "M98 P3000", "G01 Y3.", "M99"});
    f.WriteProgram("O3000.FNM", {"O3000", "G01 Z-1.", "M99"});
    f.Run({"O0001", "M98 P1000", "G00 X9.", "M30", "O1000", "G01 X1.", "M98 P2000", "G01 X2.", "M99"}, "MAIN.FNM");
    EXPECT_EQ(f.Blocks(), (Lines{"O0001", "M98 P1000", "G01 X1.", "M98 P2000", "G01 Y2.", "M98 P3000", "G01 Z-1.",
                                 "M99", "G01 Y3.", "M99", "G01 X2.", "M99", "G00 X9.", "M30"}));
    EXPECT_TRUE(f.run.State.SubprogramStack.empty());
    EXPECT_EQ(f.run.Editor.Lines().front(), "O0001");
}

TEST(SubprogramFile, AFileStoredInUpperCaseIsCalledAndTheCallerReloaded) {
    SubprogramRun f;
    const Lines called = {"O1234", "G01 X5.", "M99"};
    const std::string calledPath = f.WriteProgram("O1234.FNM", called);
    // P21234 asks for two runs, so the first M99 has to stay in the called file and the second one
    // brings the caller back.
    const Lines main = {"O0001", "G00 X0. Y0.", "M98 P21234", "G00 X1.", "M30"};
    ASSERT_EQ(f.Run(main, "MAIN.FNM"), RunEnd::Normal);
    // Line 0 of the file is not run; the repeat starts again at line 1.
    EXPECT_EQ(f.Blocks(), (Lines{"O0001", "G00 X0. Y0.", "M98 P21234", "G01 X5.", "M99", "G01 X5.", "M99",
                                 "G00 X1.", "M30"}));
    // The caller's file came back into the editor and the open dialog.
    EXPECT_EQ(f.run.Editor.Lines(), main);
    EXPECT_EQ(f.run.Run.ProgramLines, main);
    EXPECT_EQ(f.run.Host.Switches().OpenProgramFile, f.folder.File("MAIN.FNM"));
    EXPECT_NE(calledPath, f.run.Host.Switches().OpenProgramFile);
}

TEST(SubprogramFile, ARunThatEndsInACalledFileGivesTheMainProgramBack) {
    SubprogramRun f;
    const Lines called = {"O4321", "G01 X5.", "G01 Y5.", "M30"};
    f.WriteProgram("O4321.FNM", called);
    const Lines main = {"O0001", "M98 P4321", "M30"};
    ASSERT_EQ(f.Run(main, "MAIN.FNM"), RunEnd::Normal);
    EXPECT_EQ(f.Blocks(), (Lines{"O0001", "M98 P4321", "G01 X5.", "G01 Y5.", "M30"}));
    EXPECT_EQ(f.run.Editor.Lines(), main);
    EXPECT_EQ(f.run.Run.ProgramLines, main);
    // The main program has three lines, so its last index is 2. The called file has four, so an
    // index left over from it would be 3.
    EXPECT_EQ(f.run.State.LastLineIndex, 2);
    // A save goes on writing the main program's own file.
    EXPECT_EQ(f.run.Host.Switches().OpenProgramFile, f.folder.File("MAIN.FNM"));
    // The call stays open until the next start.
    EXPECT_EQ(f.run.State.SubprogramStack, (Lines{f.folder.File("MAIN.FNM"), "1", "0"}));
    // The text kept for the caller has been handed back, so none is held any more although the
    // triple of the call is still on the stack.
    EXPECT_TRUE(f.run.State.CallerTexts.empty());
}

// A file call keeps the caller's text in memory: the run returns into it,
// and every end of the run gives it back to the editor as the student left
// it (lines, caret, modified flag), whether it was typed and never saved or
// opened and edited since its last save.
TEST(SubprogramFile, TheCallerComesBackFromMemoryAtTheReturnAndAtEveryEnd) {
    // A row says what the editor and the disk hold before the run and how the run ends. The called
    // lines become O2000.FNM, and maxCalls limits the runner calls.
    struct KeptCase {
        const char* name;
        bool opened;  // opened from a file that holds an older text
        Lines called;
        long maxCalls;
        RunEnd end;
        Lines blocks;  // empty: not checked
    };
    const Lines typed = {"O0001", "G00 X0. Y0.", "M98 P2000", "G01 X7.", "M30"};
    const Lines older = {"O0001", "M98 P2000", "G01 X1.", "G01 X2.", "M30"};
    const Lines throughTheCall = {"O0001", "G00 X0. Y0.", "M98 P2000", "G01 Y2.", "M99", "G01 X7.", "M30"};
    // In the RESET row three main blocks and five moves stand before the M99, so a limit of 5
    // stops the run while the call is still open.
    const KeptCase cases[] = {
        {"typed, never saved", false, {"O2000", "G01 Y2.", "M99"}, kDefaultMaxBlocks, RunEnd::Normal, throughTheCall},
        {"opened and edited", true, {"O2000", "G01 Y2.", "M99"}, kDefaultMaxBlocks, RunEnd::Normal, throughTheCall},
        {"ends in the called file", false, {"O2000", "G01 Y2.", "M30"}, kDefaultMaxBlocks, RunEnd::Normal,
         {"O0001", "G00 X0. Y0.", "M98 P2000", "G01 Y2.", "M30"}},
        {"RESET in the called file", true, {"O2000", "G01 Y1.", "G01 Y2.", "G01 Y3.", "G01 Y4.", "G01 Y5.", "M99"}, 5,
         RunEnd::Reset, {}},
    };
    for (const KeptCase& c : cases) {
        SCOPED_TRACE(c.name);
        SubprogramRun f;
        f.WriteProgram("O2000.FNM", c.called);
        f.run.Options.MaxRunnerCalls = c.maxCalls;
        // The program is loaded first and the open file, modified flag and caret are set
        // afterwards, so the load cannot change the values compared at the end.
        f.run.LoadProgram(typed);
        const std::string mainFile = c.opened ? f.WriteProgram("MAIN.FNM", older) : std::string();
        f.run.Host.Switches().OpenProgramFile = mainFile;
        f.run.Editor.SetModified(true);
        f.run.Editor.SetCaret(17);
        EXPECT_EQ(f.run.RunToEnd(), c.end);
        if (!c.blocks.empty()) EXPECT_EQ(f.Blocks(), c.blocks);
        // The moves of both programs were made, in the typed text.
        if (c.end == RunEnd::Normal) EXPECT_EQ(f.Count("G01 Y2."), 1);
        // G01 X1. stands in the older file and not in the typed text, so one such block would mean
        // that the file had been decoded in place of the editor's program.
        EXPECT_EQ(f.Count("G01 X1."), 0);
        EXPECT_EQ(f.run.Editor.Lines(), typed);
        EXPECT_EQ(f.run.Run.ProgramLines, typed);
        EXPECT_TRUE(f.run.Editor.Modified());
        EXPECT_EQ(f.run.Editor.Caret(), 17);
        EXPECT_EQ(f.run.Host.Switches().OpenProgramFile, mainFile);
        if (c.end == RunEnd::Normal) EXPECT_TRUE(f.run.Shown.empty());
        // The file on disk is left as it was.
        if (c.opened) EXPECT_EQ(platform::ReadTextLines(mainFile), std::optional<Lines>(older));
    }
}

TEST(SubprogramFile, WithAPanelShownFilesLieInTheControlMemory) {
    SubprogramRun f;
    HostSwitches& switches = f.run.Host.Switches();
    // With the panel shown, called programs come from the control memory folder. The two O1234
    // files differ in one move, X5. in the memory and X6. outside it, so the decoded blocks tell
    // which of them was taken.
    switches.ShowMdiPanel1 = true;
    switches.ControlMemoryFolder = f.folder.File("Memory");
    switches.PanelProgramName = "O0007";
    ASSERT_TRUE(platform::MakeFolders(switches.ControlMemoryFolder));
    // The panel's program is kept in the memory under its program name.
    const Lines main = {"O0007", "M98 P1234", "G00 X1.", "M30"};
    f.WriteProgram("Memory/O0007.FNM", main);
    f.WriteProgram("Memory/O1234.FNM", {"O1234", "G01 X5.", "M99"});
    f.WriteProgram("O1234.FNM", {"O1234", "G01 X6.", "M99"});
    ASSERT_EQ(f.Run(main), RunEnd::Normal);
    EXPECT_EQ(f.Blocks(), (Lines{"O0007", "M98 P1234", "G01 X5.", "M99", "G00 X1.", "M30"}));
}

TEST(SubprogramFile, ACallerWhoseFileIsGoneReturnsFromMemory) {
    SubprogramRun f;
    // The blocks behind the M99 are there to be noticed: if the return failed and the run went on
    // in this file, G01 X7. would turn up among the decoded blocks.
    f.WriteProgram("O1234.FNM", {"O1234", "G01 X5.", "M99", "G01 X7.", "M30"});
    // The main program was never saved under the name the open dialog holds.
    f.run.Host.Switches().OpenProgramFile = f.folder.File("GONE.FNM");
    ASSERT_EQ(f.Run({"O0001", "M98 P1234", "G00 X1.", "M30"}), RunEnd::Normal);
    EXPECT_TRUE(f.run.Shown.empty());
    EXPECT_EQ(f.Blocks(), (Lines{"O0001", "M98 P1234", "G01 X5.", "M99", "G00 X1.", "M30"}));
    EXPECT_TRUE(f.run.State.SubprogramStack.empty());
}

// Entries that no call wrote keep no text: the return reads the caller's
// file, and one that is gone is shown by its path while the run goes on.
TEST(SubprogramFile, ACallerFileThatIsGoneIsShownAndTheRunGoesOn) {
    FanucFixture f;
    f.Program({"O1234", "G01 X5.", "M99", "G01 X7.", "M30"});
    f.run.State.SubprogramStack = {"/nowhere/GONE.FNM", "1", "0"};
    f.run.State.CurrentLine = 2;
    ReturnFromSubprogram(f.c, "M99");
    EXPECT_EQ(f.run.Shown, Lines{"/nowhere/GONE.FNM"});
    // A return that finds no text for its caller leaves the state as it was: the line is still
    // that of the M99 and the triple stays whole.
    EXPECT_EQ(f.run.State.CurrentLine, 2);
    EXPECT_EQ(f.run.State.SubprogramStack.size(), 3u);
}

TEST(SubprogramCall, CallsThatCannotBeMadeAreShownOnceAndTheRunGoesOn) {
    struct Case {
        const char* call;
        std::string shown;  // empty: message 145; the P word alone: message 815 and the word
    };
    // The message names the program without its prefix: P21235 L4 looks for 1235 and reports that
    // number, once, although several runs were asked for.
    const Case cases[] = {{"M98 P12", ""},           {"M98", ""}, {"M98 P1234", "PGM 1234 "},
                          {"M98 P1234.5", "P1234.5"}, {"M98 P12.34", "P12.34"}, {"M98 P21235 L4", "PGM 1235 "}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.call);
        SubprogramRun f;
        ASSERT_EQ(f.Run({"O0001", k.call, "G00 X1.", "M30"}, "MAIN.FNM"), RunEnd::Normal);
        // Builds one of three messages: text 145 alone for an empty field, text 815 with a blank
        // and the word, or the PGM form followed by text 226. The PGM strings end in a blank, so
        // nothing is put between them and the text.
        const std::string expected = k.shown.empty()      ? f.run.Messages.Text(145)
                                     : k.shown.rfind("PGM", 0) != 0 ? f.run.Messages.Text(815) + " " + k.shown
                                                         : k.shown + f.run.Messages.Text(226);
        // Comparing with a list of one line also proves that the message was not shown a second
        // time.
        EXPECT_EQ(f.run.Shown, Lines{expected});
        EXPECT_EQ(f.Blocks(), (Lines{"O0001", k.call, "G00 X1.", "M30"}));
        EXPECT_TRUE(f.run.State.SubprogramStack.empty());
        EXPECT_EQ(f.OutputCount("PGM CALL"), 0);
    }
}

TEST(SubprogramCall, AProgramThatCallsItselfEndsTheRunAtTheLimit) {
    SubprogramRun f;
    // O1234 reaches its own M98 before its M99, so levels open and none closes. The limit on open
    // calls ends this with a RESET and text 143 as the status.
    EXPECT_EQ(f.Run({"O0001", "M98 P1234", "M30", "O1234", "G01 X1.", "M98 P1234", "M99"}), RunEnd::Reset);
    // Three entries are kept for a call, and the call beyond the limit adds none.
    EXPECT_EQ(f.run.State.SubprogramStack.size(), 3u * kMaxOpenCalls);
    EXPECT_EQ(f.run.State.RunStatusText, f.run.Messages.Text(143));
    // Every open call has decoded the body once, so the move count equals the number of levels.
    // The refused call does not enter the program again.
    EXPECT_EQ(f.Count("G01 X1."), kMaxOpenCalls);
}

// M99 with no call open: the program starts again, or goes on at the block
// whose own N word is P.
TEST(SubprogramReturn, WithNoCallOpenTheProgramStartsAgainOrJumps) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> blocks;
        int next;
    };
    const Case cases[] = {
        {"restart", {{8, "M99"}}, 0},
        {"jump", {{3, "N50 G00 X1."}, {8, "M99 P50"}}, 3},
        {"N with a blank", {{3, "N 50 G00 X1."}, {8, "M99 P50"}}, 3},
        {"the last such block", {{2, "N50"}, {5, "N50 G01 X2."}, {8, "M99 P50"}}, 5},
        {"P5 is not N50", {{2, "N5 G00 X1."}, {5, "N50 G01 X2."}, {8, "M99 P5"}}, 2},
        {"no N5 at all", {{5, "N50 G01 X2."}, {8, "M99 P5"}}, 0},
        {"not a block number", {{5, "N6 G01 X2."}, {8, "M99 P5.5"}}, 0},
        {"a block after the M99", {{8, "M99 P70"}, {9, "N70 G00 Y1."}}, 9},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        FanucFixture f;
        f.Program(ProgramWith(10, k.blocks));
        f.RunBlock(8);
        EXPECT_EQ(f.run.State.CurrentLine, k.next);
        // END OF SUB is put out once here too, although no call was open.
        EXPECT_EQ(f.sink.Lines, Lines{"END OF SUB"});
    }
}

TEST(SubprogramReturn, EntriesThatAreNotACallCountAsNoCallOpen) {
    for (const Lines& stack : {Lines{"&x", "3", "0"}, Lines{"&4", "y", "0"}, Lines{"&4", "3", "z"}, Lines{"&4", "3"}}) {
        FanucFixture f;
        f.Program(ProgramWith(10, {{8, "M99"}}));
        f.run.State.SubprogramStack = stack;
        f.RunBlock(8);
        EXPECT_EQ(f.run.State.CurrentLine, 0);
        EXPECT_EQ(f.run.State.SubprogramStack, stack);
    }
}

}  // namespace
}  // namespace trunovo::interpreter
