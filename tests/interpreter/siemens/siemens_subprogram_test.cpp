// Siemens 802D Mill program files (L words, ended by M17) and label
// sections (a block naming a label line, ended by M2) through the headless
// run, whose simulation consumer makes the switch of program files: the
// order in which the blocks ran, the look-ahead through calls and returns,
// and the messages of calls that cannot be made.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"
#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/moves/recorded_moves.h"
#include "interpreter/reader/subprogram_calls.h"
#include "interpreter/siemens/siemens_block_words.h"
#include "interpreter/siemens/siemens_mill_decoder.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

namespace trunovo::interpreter {
namespace {

using Lines = std::vector<std::string>;

struct SiemensBlock {
    std::string Text;
    Lines Recorded;  // the block's own move, then the one found ahead
};

DecoderTable NotingSiemensBlocks(std::vector<SiemensBlock>& noted) {
    DecoderTable table = BuiltInDecoders();
    table.SiemensMill = [&noted](InterpreterContext& c) {
        noted.push_back({c.ProgramLine(c.State.CurrentLine), {}});
        if (!RecordSiemensMillBlock(c)) return;
        noted.back().Recorded = RecordedMoveLines(c.State.RecordedMoves);
        ReplaySiemensMillBlock(c);
    };
    return table;
}

struct SiemensProgramRun {
    SiemensProgramRun()
        : run(RecordingMoves(testing::FixtureOptions(shared::ControlType::Siemens802DMill)),
              NotingSiemensBlocks(Noted)) {
        run.Machine.McodeList = testing::MillingMcodes();
        // Program files lie in the open dialog's folder, the control's
        // program folder.
        run.Host.Switches().OpenDialogFolder = folder.Path();
    }

    void WriteProgram(const std::string& name, const Lines& lines) {
        ASSERT_TRUE(platform::WriteTextLines(folder.File(name), lines));
    }
    RunEnd Run(const Lines& program) {
        run.LoadProgram(program);
        return run.RunToEnd();
    }

    Lines Blocks() const {
        Lines texts;
        for (const SiemensBlock& block : Noted) texts.push_back(block.Text);
        return texts;
    }
    const SiemensBlock* Block(const std::string& text, int occurrence = 0) const {
        for (const SiemensBlock& block : Noted)
            if (block.Text == text && occurrence-- == 0) return &block;
        return nullptr;
    }
    long OutputCount(const std::string& line) const { return std::count(run.Output.begin(), run.Output.end(), line); }
    bool OutputHolds(const std::string& line) const { return OutputCount(line) != 0; }

    ::trunovo::testing::TempFolder folder;
    std::vector<SiemensBlock> Noted;
    HeadlessRun run;
};

// The end point of a recorded move ("G01X  10.0000000Y ...") as "X10 Y0".
std::string EndOf(const std::string& move) {
    shared::WordReader words;
    const auto number = [&](char letter) {
        const float value = words.WordValue(letter, move);
        return std::to_string(static_cast<int>(value + (value < 0 ? -0.5f : 0.5f)));
    };
    return "X" + number('X') + " Y" + number('Y');
}

TEST(SiemensProgramFile, AnLWordRunsTheFileAndItsM17ReturnsAfterTheCallingBlock) {
    SiemensProgramRun f;
    // Stored in another case than the call names it.
    f.WriteProgram("l10.CNC", {"G01 X10 Y10", "G01 X20 Y10", "M17"});
    const Lines main{"G01 X10 Y0 F100", "L10", "G01 X0 Y0", "M30"};
    EXPECT_EQ(f.Run(main), RunEnd::Normal);

    EXPECT_EQ(f.Blocks(), (Lines{"G01 X10 Y0 F100", "L10", "G01 X10 Y10", "G01 X20 Y10", "M17", "G01 X0 Y0", "M30"}));
    const auto call = std::find(f.run.Output.begin(), f.run.Output.end(), "CALLSUBPROGRAM");
    ASSERT_NE(call, f.run.Output.end());
    ASSERT_LT(call + 2, f.run.Output.end());
    EXPECT_EQ(*(call + 1), platform::JoinPath(f.folder.Path(), "L10.cnc"));
    EXPECT_EQ(*(call + 2), "1");
    EXPECT_TRUE(f.OutputHolds("RETURNTOMAINPROGRAM"));
    EXPECT_TRUE(f.OutputHolds("* X20.000 Y10.000 Z0.000 F100.000 L1"));
    EXPECT_TRUE(f.OutputHolds("* X0.000 Y0.000 Z0.000 F100.000 L2"));
    // The main program is back in the editor, and so is its bound.
    EXPECT_EQ(f.run.Editor.Lines(), main);
    EXPECT_EQ(f.run.State.LastLineIndex, 3);
    EXPECT_EQ(f.run.State.CalledProgramRunning, 0);
    EXPECT_TRUE(f.run.Shown.empty());
}

TEST(SiemensProgramFile, TheLookAheadInACalledFileReadsToTheFilesOwnLastLine) {
    SiemensProgramRun f;
    // The main program is shorter than the file: its bound would end the
    // look-ahead at the file's line 1, and the corner at line 2 would be
    // built toward no next move.
    f.WriteProgram("L20.cnc", {"G01 X0 Y0 F100", "G01 X10 Y0", "G01 X20 Y0 RND=2", "G01 X20 Y10", "M17"});
    EXPECT_EQ(f.Run({"L20", "M30"}), RunEnd::Normal);
    EXPECT_TRUE(f.OutputHolds("* X18.000 Y0.000 Z0.000 F100.000 L2"));
    EXPECT_TRUE(
        f.OutputHolds("ARC XYPLANE ANTI_CW CENTRE 18.000 2.000 ANGLES 4.712 6.283 RADIUS 2.000 2.000 END 0.000 "
                      "F100.000 L2"));
    EXPECT_TRUE(f.OutputHolds("* X20.000 Y10.000 Z0.000 F100.000 L3"));
    EXPECT_EQ(f.run.State.LastLineIndex, 1);
}

TEST(SiemensProgramFile, AProgramFileCalledFromACalledFileReturnsThroughBoth) {
    SiemensProgramRun f;
    f.WriteProgram("L1.cnc", {"G01 X1 Y0", "L2", "G01 X3 Y0", "M17"});
    f.WriteProgram("L2.cnc", {"G01 X2 Y0", "M17"});
    const Lines main{"L1", "G01 X4 Y0", "M30"};
    EXPECT_EQ(f.Run(main), RunEnd::Normal);
    EXPECT_EQ(f.Blocks(),
              (Lines{"L1", "G01 X1 Y0", "L2", "G01 X2 Y0", "M17", "G01 X3 Y0", "M17", "G01 X4 Y0", "M30"}));
    EXPECT_EQ(f.run.Editor.Lines(), main);
}

TEST(SiemensProgramFile, AMissingFileIsReportedAndTheBlocksOtherWordsStillAct) {
    SiemensProgramRun f;
    EXPECT_EQ(f.Run({"G01 X5 Y0", "L99 F200", "G01 X0 Y0", "M30"}), RunEnd::Normal);
    ASSERT_EQ(f.run.Shown.size(), 1u);
    EXPECT_EQ(f.run.Shown[0], f.run.Messages.Text(685) + "  " + platform::JoinPath(f.folder.Path(), "L99.cnc"));
    EXPECT_FALSE(f.OutputHolds("CALLSUBPROGRAM"));
    EXPECT_TRUE(f.OutputHolds("FEED CHANGE"));
    EXPECT_TRUE(f.OutputHolds("* X0.000 Y0.000 Z0.000 F200.000 L2"));
}

TEST(SiemensLabelSection, ARepeatCountOfOneRunsTheSectionTwiceThenReturnsAfterTheCall) {
    SiemensProgramRun f;
    const Lines program{"G01 X0 Y0 F100", "N20 LAB1 P1", "G01 X50 Y50", "M30",
                        "LAB1:",          "G01 X10 Y0",  "G01 X10 Y10", "M2"};
    EXPECT_EQ(f.Run(program), RunEnd::Normal);
    EXPECT_EQ(f.Blocks(), (Lines{"G01 X0 Y0 F100", "N20 LAB1 P1", "G01 X10 Y0", "G01 X10 Y10", "M2", "LAB1:",
                                 "G01 X10 Y0", "G01 X10 Y10", "M2", "G01 X50 Y50", "M30"}));
    EXPECT_EQ(f.OutputCount("PGM CALL"), 1);
    EXPECT_EQ(f.OutputCount("END OF SUB"), 2);
    EXPECT_TRUE(f.run.State.SubprogramStack.empty());
    EXPECT_TRUE(f.run.Shown.empty());

    // The look-ahead follows the call into the section, then out of it by
    // its M2: to the section's start while a repeat is due, after the call
    // at the last return.
    const SiemensBlock* before = f.Block("G01 X0 Y0 F100");
    const SiemensBlock* first = f.Block("G01 X10 Y10", 0);
    const SiemensBlock* second = f.Block("G01 X10 Y10", 1);
    ASSERT_TRUE(before && first && second);
    ASSERT_FALSE(before->Recorded.empty());
    ASSERT_FALSE(first->Recorded.empty());
    ASSERT_FALSE(second->Recorded.empty());
    EXPECT_EQ(EndOf(before->Recorded.back()), "X10 Y0");
    EXPECT_EQ(EndOf(first->Recorded.back()), "X10 Y0");
    EXPECT_EQ(EndOf(second->Recorded.back()), "X50 Y50");
}

TEST(SiemensLabelSection, ABlockCallsALabelOnlyWhenItEndsInTheLabelsName) {
    struct Case {
        const char* block;
        bool calls;
    };
    const Case cases[] = {
        {"N20 LAB1", true},   {"LAB1", true},   {"N20 LAB1 P2", true}, {"LAB1 ", false},
        {"N20 LAB1:", false}, {"N20 LAB2", false}, {"LAB1 X5", false},
    };
    for (const Case& k : cases) {
        SiemensProgramRun f;
        f.run.LoadProgram({"G01 X0 Y0", k.block, "M30", "LAB1:", "G01 X5 Y5", "M2"});
        f.run.CycleStart();
        f.run.State.LabelLine = -7;
        EXPECT_EQ(MatchLabelCall(f.run.Context, k.block), k.calls) << k.block;
        EXPECT_EQ(f.run.State.LabelLine, k.calls ? 3 : -7) << k.block;
        if (k.calls) EXPECT_EQ(f.run.State.FoundLabelText, "LAB1:") << k.block;
    }
}

TEST(SiemensLabelSection, ALabelThatTheTextNoLongerHoldsCallsNothing) {
    SiemensProgramRun f;
    // The index was made from the program at cycle start; the text the run
    // reads holds no such line any more, and the search stops at its end.
    f.run.LoadProgram({"G01 X0 Y0", "LAB1", "M30", "LAB1:", "G01 X5 Y5", "M2"});
    f.run.CycleStart();
    f.run.Run.ProgramLines = {"G01 X0 Y0", "LAB1", "M30"};
    f.run.State.CurrentLine = 1;
    ASSERT_TRUE(MatchLabelCall(f.run.Context, "LAB1"));
    EXPECT_FALSE(FindNamedProgramInEditor(f.run.Context, "LAB1"));
    EXPECT_EQ(f.run.State.CurrentLine, 1);
    EXPECT_TRUE(f.run.State.SubprogramStack.empty());
}

}  // namespace
}  // namespace trunovo::interpreter
