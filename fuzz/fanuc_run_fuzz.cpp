// A whole headless run of a Fanuc 0M mill program: any text loaded as the
// editor loads a program and run from cycle start by the simulation
// consumer until it ends, RESET ends it, or it has run a few thousand
// blocks, on a mill of 500 x 400 x 300 travel with a 10 mm cutter and the
// shipped messages and M codes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "interpreter/driver/headless_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trunovo;
    interpreter::HeadlessRunOptions options;
    options.Control = shared::ControlType::FanucMill1;
    options.DataFolder = TRUNOVO_DATA;
    options.RecordMoves = true;
    options.KeepRecords = false;
    options.MaxRunnerCalls = 5'000;
    options.MaxCycleStarts = 50;
    interpreter::HeadlessRun run(options);
    run.Machine.Values.CutterRadius = 5;
    run.Machine.Values.TravelRanges = {500, 400, 300};
    run.Machine.McodeList = {"SPINDLEON=M03", "SPINDLEREVERSE=M04", "SPINDLEOFF=M05", "TOOLCHANGE=M06",
                             "COOLANTON=M08", "COOLANTOFF=M09",     "DRAWBARCLAMP=M10", "DRAWBARUNCLAMP=M11"};
    run.LoadProgram(fuzz::InputLines(data, size, 400));
    run.RunToEnd();
    return 0;
}
