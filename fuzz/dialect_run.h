#pragma once
// What the dialect targets share: the input loaded as the editor loads a
// program and run headless as trunovo-run runs it, on the shipped
// installation with the control last chosen (its machine type, settings, M
// codes, billet and tooling as start-up loads them), from cycle start until
// it ends, RESET ends it, or it has run a few thousand blocks or the
// consumer has taken twenty thousand lines. Nothing is kept of what the
// consumer takes. A block that queues without bound or a
// run that never ends shows as libFuzzer's timeout or memory limit
// (scripts/fuzz.sh sets both), not only a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "interpreter/driver/headless_run.h"

namespace trunovo::fuzz {

// Far more blocks than any of the corpus's programs runs; each runner call
// queues at most a pass of a cycle or a strike of a pattern.
inline constexpr long kDialectRunBlocks = 5'000;
inline constexpr std::size_t kDialectRunLines = 400;
// A program that is merely long (thousands of passes of a rough cycle at
// its default depth of cut) is ended by RESET once the consumer has taken
// this many lines; a block that queues without bound still shows, as it
// queues before the consumer takes anything.
inline constexpr std::size_t kDialectRunSteps = 20'000;

inline void RunDialect(shared::ControlType control, const std::uint8_t* data, std::size_t size,
                       bool euromac = false) {
    interpreter::HeadlessRunOptions options;
    options.Control = control;
    options.DataFolder = TRUNOVO_DATA;
    options.KeepRecords = false;
    options.MaxRunnerCalls = kDialectRunBlocks;
    options.MaxCycleStarts = 50;
    interpreter::HeadlessRun run(options);
    if (!run.LoadInstallation({TRUNOVO_DATA, "", false}).empty()) __builtin_trap();
    std::size_t taken = 0;
    run.OnOutputLine = [&run, &taken](const std::string&) {
        if (++taken == kDialectRunSteps) run.ResetButtonClick(false);
    };
    if (euromac) run.State.PunchEuromacDialect = 1;
    run.LoadProgram(InputLines(data, size, kDialectRunLines));
    run.RunToEnd();
}

}  // namespace trunovo::fuzz
