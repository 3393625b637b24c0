#pragma once
// A Fanuc 0M run through the headless run (recording sink) that notes every
// block the runner decoded, as its text, and the moves each block recorded
// (its own, then the one the look-ahead found), so that a test reads the
// order in which calls and returns ran the program and where a look-ahead
// went.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"
#include "interpreter/fanuc/fanuc_mill_decoder.h"
#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/moves/recorded_moves.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

namespace trunovo::testing {}

namespace trunovo::interpreter::testing {

// The shared test support (temporary folders, installation copies) answers
// to testing:: here too, whichever of the two a file sees first.
using namespace ::trunovo::testing;

struct NotedBlock {
    std::string Text;
    std::vector<std::string> Recorded;
};

inline DecoderTable NotingBlocks(std::vector<NotedBlock>& noted) {
    DecoderTable table = BuiltInDecoders();
    table.FanucMillFamily = [&noted](InterpreterContext& c) {
        noted.push_back({c.ProgramLine(c.State.CurrentLine), {}});
        if (!RecordFanucMillBlock(c)) return;
        noted.back().Recorded = RecordedMoveLines(c.State.RecordedMoves);
        ReplayFanucMillBlock(c);
    };
    return table;
}

struct SubprogramRun {
    SubprogramRun() : run(RecordingMoves(FixtureOptions(shared::ControlType::FanucMill1)), NotingBlocks(Noted)) {
        run.Machine.McodeList = MillingMcodes();
        // Called program files lie in the open dialog's folder.
        run.Host.Switches().OpenDialogFolder = folder.Path();
    }

    // A program file in the folder; its path.
    std::string WriteProgram(const std::string& name, const std::vector<std::string>& lines) {
        const std::string path = folder.File(name);
        EXPECT_TRUE(platform::WriteTextLines(path, lines)) << path;
        return path;
    }
    // Runs the program from its first block; as loaded from `file` when a
    // file is named (the open dialog's file is then that file).
    RunEnd Run(const std::vector<std::string>& program, const std::string& file = {}) {
        run.LoadProgram(program);
        if (!file.empty()) run.Host.Switches().OpenProgramFile = WriteProgram(file, program);
        return run.RunToEnd();
    }

    std::vector<std::string> Blocks() const {
        std::vector<std::string> texts;
        for (const NotedBlock& block : Noted) texts.push_back(block.Text);
        return texts;
    }
    long Count(const std::string& block) const {
        return std::count_if(Noted.begin(), Noted.end(), [&](const NotedBlock& b) { return b.Text == block; });
    }
    long OutputCount(const std::string& line) const { return std::count(run.Output.begin(), run.Output.end(), line); }

    ::trunovo::testing::TempFolder folder;
    std::vector<NotedBlock> Noted;
    HeadlessRun run;
};

}  // namespace trunovo::interpreter::testing
