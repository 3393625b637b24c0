// The word readers run for every address word of every block, so their speed
// over a whole program bounds how fast a program can be interpreted.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "shared/text/word_reader.h"

namespace {

using trunovo::shared::WordReader;

// A milling program of the usual shape: moves, arcs, comments and tool calls.
std::vector<std::string> MakeProgram(int lines) {
    std::vector<std::string> program;
    program.reserve(lines);
    // The buffer is reused for each line. With the line numbers the benchmarks ask for, up to
    // 9999, the longest text stays well under 128 characters, so snprintf cuts nothing off.
    char buf[128];
    for (int n = 0; n < lines; ++n) {
        switch (n % 8) {
            case 0: std::snprintf(buf, sizeof buf, "N%d G01 X%d.%03d Y-%d.5 F250", n, n % 400, n % 1000, n % 90); break;
            case 1: std::snprintf(buf, sizeof buf, "N%d G02 X%d Y%d I%d.25 J-%d,5", n, n % 300, n % 200, n % 17, n % 13); break;
            case 2: std::snprintf(buf, sizeof buf, "N%d G00 Z 5 (RETRACT X%d)", n, n); break;
            case 3: std::snprintf(buf, sizeof buf, "N%d T%d M06 ; TOOL CHANGE", n, n % 12 + 1); break;
            case 4: std::snprintf(buf, sizeof buf, "n%d g01 z-%d.2 f120", n, n % 9); break;
            case 5: std::snprintf(buf, sizeof buf, "N%d G81 X%d Y%d Z-10 R2 F100", n, n % 250, n % 150); break;
            case 6: std::snprintf(buf, sizeof buf, "(PROFILE PASS %d)", n); break;
            default: std::snprintf(buf, sizeof buf, "N%d G01 X%d Y%d", n, n % 500, n % 350); break;
        }
        program.emplace_back(buf);
    }
    return program;
}

const std::vector<std::string>& Program() {
    // Built on the first call and then shared read-only, so the benchmarks read the same lines.
    // Each fetches it before its timed loop, which keeps the building out of the measurement.
    static const std::vector<std::string> program = MakeProgram(10000);
    return program;
}

// One iteration makes 60,000 reads: six letters on each of 10,000 lines, whether or not the line
// has that word.
void BM_WordValueOverProgram(benchmark::State& state) {
    WordReader reader;
    const auto& program = Program();
    for (auto _ : state) {
        float sum = 0;
        for (const std::string& line : program)
            for (char letter : {'X', 'Y', 'Z', 'I', 'J', 'F'}) sum += reader.WordValue(letter, line);
        // Without a use of the sum the compiler could drop the reads being timed.
        benchmark::DoNotOptimize(sum);
    }
    // Items are program lines, not word reads, so the reported rate is lines per second.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(program.size()));
}
BENCHMARK(BM_WordValueOverProgram);

void BM_WordTextOverProgram(benchmark::State& state) {
    WordReader reader;
    const auto& program = Program();
    // Kept outside the loop so that one string serves all the reads.
    std::string text;
    for (auto _ : state) {
        std::size_t length = 0;
        for (const std::string& line : program)
            for (char letter : {'N', 'G', 'M', 'T'})
                if (reader.WordText(letter, line, text)) length += text.size();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(program.size()));
}
BENCHMARK(BM_WordTextOverProgram);

void BM_AddDecimalPointsOverProgram(benchmark::State& state) {
    WordReader reader;
    const auto& program = Program();
    for (auto _ : state) {
        std::size_t length = 0;
        // One call a line here, so this rate is also calls per second.
        for (const std::string& line : program) length += reader.AddDecimalPoints(line, true).size();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(program.size()));
}
BENCHMARK(BM_AddDecimalPointsOverProgram);

}  // namespace
