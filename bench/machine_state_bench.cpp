// The look-ahead saves and restores the machine state once per block, so the
// pair bounds how fast the Fanuc, Siemens and Heidenhain runners can go.
#include <benchmark/benchmark.h>

#include "shared/machine/machine_state.h"

namespace {

using namespace trunovo::shared;

void BM_SaveAndRestoreMachineState(benchmark::State& bench) {
    MachineState state;
    CycleDefinition cycle;
    MachineStateSnapshot snapshot;
    state.BlockMotionCode = "G02";
    state.BlockCycleCode = "G81";
    float x = 0;
    for (auto _ : bench) {
        SaveMachineState(state, cycle, snapshot);
        state.ToolPosition.X = x += 0.5f;
        state.ModalMotionCode = "G01";
        RestoreMachineState(snapshot, state, cycle);
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(BM_SaveAndRestoreMachineState);

}  // namespace
