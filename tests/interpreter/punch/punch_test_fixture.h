#pragma once
// Punch programs run headless with the recording sink and the real
// consumer, and read back as what the head did: each strike (a rapid over
// the point, a feed down to the lower height and a rapid back up) as one
// point, every other rapid as a head move.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::interpreter::testing {

struct PunchMove {
    char Kind = '!';  // '!' rapid, '*' feed
    float X = 0, Y = 0, Z = 0;
};

struct PunchPoint {
    float X = 0, Y = 0;
};

inline HeadlessRunOptions PunchOptions(bool metric = true, bool postProcess = false) {
    HeadlessRunOptions options;
    options.Control = shared::ControlType::CNCGravik;
    options.DataFolder = TRUNOVO_DATA;
    options.Metric = metric;
    options.Keywords = postProcess;
    options.RecordMoves = true;
    return options;
}

class PunchRun {
public:
    explicit PunchRun(HeadlessRunOptions options = PunchOptions()) : run(options) {
        shared::ApplyTravelValues(run.Machine.Settings, run.Machine.Values);
    }

    RunEnd Run(const std::vector<std::string>& program) {
        run.LoadProgram(program);
        run.Run.ProgramLines = program;
        return run.RunToEnd();
    }

    // The moves the consumer took, in order.
    std::vector<PunchMove> Moves() const {
        std::vector<PunchMove> moves;
        for (const std::string& line : run.Output) {
            PunchMove m;
            if (std::sscanf(line.c_str(), "%c X%f Y%f Z%f", &m.Kind, &m.X, &m.Y, &m.Z) == 4 &&
                (m.Kind == '!' || m.Kind == '*'))
                moves.push_back(m);
        }
        return moves;
    }

    // Strikes and head moves, told apart as the head made them.
    void Split(std::vector<PunchPoint>& strikes, std::vector<PunchPoint>& headMoves) const {
        const std::vector<PunchMove> m = Moves();
        const float upper = run.State.PunchZ.Upper;
        const float lower = run.State.PunchZ.Lower;
        const auto same = [](const PunchMove& a, const PunchMove& b) { return a.X == b.X && a.Y == b.Y; };
        for (std::size_t k = 0; k < m.size(); ++k) {
            const bool strike = k + 2 < m.size() && m[k].Kind == '!' && m[k].Z == upper && m[k + 1].Kind == '*' &&
                                m[k + 1].Z == lower && m[k + 2].Kind == '!' && m[k + 2].Z == upper &&
                                same(m[k], m[k + 1]) && same(m[k], m[k + 2]);
            if (strike) {
                strikes.push_back({m[k].X, m[k].Y});
                k += 2;
            } else {
                headMoves.push_back({m[k].X, m[k].Y});
            }
        }
    }
    std::vector<PunchPoint> Strikes() const {
        std::vector<PunchPoint> strikes, moves;
        Split(strikes, moves);
        return strikes;
    }
    std::vector<PunchPoint> HeadMoves() const {
        std::vector<PunchPoint> strikes, moves;
        Split(strikes, moves);
        return moves;
    }

    // The consumer's lines from the first one that is the word on.
    std::vector<std::string> LinesFrom(const std::string& word, std::size_t count) const {
        for (std::size_t k = 0; k < run.Output.size(); ++k)
            if (run.Output[k] == word)
                return {run.Output.begin() + static_cast<long>(k),
                        run.Output.begin() + static_cast<long>(std::min(run.Output.size(), k + count))};
        return {};
    }
    // The lines that are one of the words, each with the value line after it.
    std::vector<std::string> WordsWithValues(const std::vector<std::string>& words) const {
        std::vector<std::string> found;
        for (std::size_t k = 0; k + 1 < run.Output.size(); ++k)
            for (const std::string& word : words)
                if (run.Output[k] == word) found.push_back(word + " " + run.Output[k + 1]);
        return found;
    }

    HeadlessRun run;
};

// The places, within a thousandth (the queue's three decimals).
inline void ExpectPoints(const std::vector<PunchPoint>& actual, const std::vector<PunchPoint>& expected,
                         const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(actual[k].X, expected[k].X, 1.5e-3) << what << ", point " << k;
        EXPECT_NEAR(actual[k].Y, expected[k].Y, 1.5e-3) << what << ", point " << k;
    }
}

}  // namespace trunovo::interpreter::testing
