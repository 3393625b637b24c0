#pragma once
// A Heidenhain program run headless from cycle start to its end, as the
// program runs it, with the motion steps' own step lines read back: where
// each block went, what was queued and what was said.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"
#include "shared/text/word_reader.h"

namespace trunovo::interpreter::testing {

// One step line of the move queue: "*" feed, "!" rapid, doubled on the
// step that ends its block.
struct ShopStep {
    Point3 At;
    float Feed = 0;
    int Line = 0;
    bool BlockEnd = false;
};

struct ShopRun {
    // Installed: the shipped installation as the program's start-up takes
    // it (machine file, billet, tools); otherwise the run's defaults.
    // The main window's program list is shown: ListAtMessage keeps the line
    // it showed when the last message came up.
    ShopRun(shared::ControlType control, const std::vector<std::string>& program, bool installed = false)
        : run(Options(control)) {
        if (installed) EXPECT_EQ(run.LoadInstallation({TRUNOVO_DATA, "", false}), "");
        run.View.ProgramListVisible = true;
        run.OnMessage = [this](const std::string&) {
            ListAtMessage = run.ProgramLists.empty() ? -1 : run.ProgramLists.back().LineNo;
        };
        // The milling M codes of the shipped machine types.
        run.Machine.McodeList = {"SPINDLEON=M03", "SPINDLEREVERSE=M04", "SPINDLEOFF=M05", "COOLANTON=M08",
                                 "COOLANTOFF=M09"};
        run.LoadProgram(program);
        end = run.RunToEnd();
        shared::WordReader w;
        for (const std::string& line : run.Output) {
            if (line.empty() || (line[0] != '*' && line[0] != '!')) continue;
            ShopStep step;
            step.At = {w.WordValue('X', line), w.WordValue('Y', line), w.WordValue('Z', line)};
            step.Feed = w.WordValue('F', line);
            step.Line = static_cast<int>(std::lround(w.WordValue('L', line)));
            step.BlockEnd = line.size() > 1 && line[1] == line[0];
            steps.push_back(step);
        }
    }
    static HeadlessRunOptions Options(shared::ControlType control) {
        HeadlessRunOptions options;
        options.Control = control;
        options.DataFolder = TRUNOVO_DATA;
        return options;
    }
    std::vector<ShopStep> StepsOfLine(int line) const {
        std::vector<ShopStep> of;
        for (const ShopStep& s : steps)
            if (s.Line == line) of.push_back(s);
        return of;
    }
    // Where the block on the line ended (its last step).
    Point3 EndOfLine(int line) const {
        const std::vector<ShopStep> of = StepsOfLine(line);
        return of.empty() ? Point3{-999, -999, -999} : of.back().At;
    }
    bool Queued(const std::string& text) const {
        return std::find(run.Output.begin(), run.Output.end(), text) != run.Output.end();
    }
    std::string Text() const { return ::testing::PrintToString(run.Shown) + "\n" + run.OutputText(); }

    // The line the program list showed last, -1 before it showed any.
    int ListShown() const { return run.ProgramLists.empty() ? -1 : run.ProgramLists.back().LineNo; }

    HeadlessRun run;
    int ListAtMessage = -1;
    RunEnd end = RunEnd::Running;
    std::vector<ShopStep> steps;
};

}  // namespace trunovo::interpreter::testing
