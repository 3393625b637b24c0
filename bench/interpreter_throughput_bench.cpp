// A student's CAM output runs to tens of thousands of blocks, and the run
// must keep ahead of the graphics. This runs a generated 100 000-block
// Fanuc mill program of short lines and R and IJ arcs through the headless
// run on the shipped installation, as trunovo-run does (every line the
// consumer takes is written out, here to /dev/null), once with keyword
// blocks (interpret and queue only) and once with the fine steps, and
// reports blocks per second and the run's peak resident memory. Targets:
// 150 000 blocks/s for keywords, 50 000 for fine steps, under 64 MiB.
//
// Each run happens in a child process so that its peak memory is its own.
//
//   bench_interpreter_throughput_bench --write-program FILE
// writes the program instead, for profiling trunovo-run on it.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"
#include "shared/machine/control_type.h"

namespace {

using namespace trunovo;

constexpr int kBlocks = 100000;
constexpr double kMiB = 1024.0 * 1024.0;

// Rows of a small repeating contour: a line, a clockwise quarter arc by R,
// a line down, an anticlockwise quarter arc by I and J, each 1 to 2 mm
// long; after 20 of them the tool lifts and goes back to the row's start
// one row lower. Every arc closes on its radius, so nothing resets.
std::vector<std::string> MakeProgram() {
    std::vector<std::string> program = {"O1000", "N1 G21 G90 G17 G40 G49 G80", "N2 S1500 M03",
                                        "N3 G00 X10. Y90. Z5.", "N4 G01 Z-1. F600."};
    program.reserve(kBlocks);
    char text[96];
    int n = 5;
    const auto add = [&](const char* format, auto... values) {
        std::snprintf(text, sizeof text, format, n++, values...);
        program.emplace_back(text);
    };
    double x = 10, y = 90;
    int cycle = 0;
    while (program.size() + 3 < static_cast<std::size_t>(kBlocks)) {
        if (cycle == 20) {
            cycle = 0;
            x = 10;
            y = y < 30 ? 90 : y - 0.5;
            add("N%d G00 Z5.");
            if (program.size() + 3 >= static_cast<std::size_t>(kBlocks)) break;
            add("N%d X%.3f Y%.3f", x, y);
            add("N%d G01 Z-1. F600.");
            continue;
        }
        ++cycle;
        x += 1.25;
        add("N%d G01 X%.3f Y%.3f", x, y);
        add("N%d G02 X%.3f Y%.3f R1.", x + 1, y - 1);
        x += 1, y -= 1;
        add("N%d G01 X%.3f Y%.3f", x, y - 0.75);
        y -= 0.75;
        add("N%d G03 X%.3f Y%.3f I1. J0", x + 1, y - 1);
        x += 1, y -= 1;
        // Back up to the row's height for the next contour.
        add("N%d G01 Y%.3f", y + 2.75);
        y += 2.75;
    }
    program.emplace_back("N" + std::to_string(n++) + " G00 Z5.");
    program.emplace_back("N" + std::to_string(n++) + " M05");
    program.emplace_back("N" + std::to_string(n) + " M30");
    return program;
}

struct RunFigures {
    double Seconds = 0;
    // Processor time of the run alone: on a machine others load, the wall
    // time says more about them than about the run.
    double CpuSeconds = 0;
    long Blocks = 0;
    long Lines = 0;
    bool Normal = false;
};

double ThreadCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The run as trunovo-run makes it; in the child process.
RunFigures RunProgram(bool keywords, const std::vector<std::string>& program) {
    interpreter::HeadlessRunOptions options;
    options.Control = shared::ControlType::FanucMill1;
    options.Keywords = keywords;
    options.KeepRecords = false;
    interpreter::HeadlessRun run(options);
    RunFigures figures;
    std::FILE* out = std::fopen("/dev/null", "w");
    run.OnOutputLine = [&](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), out);
        std::fputc('\n', out);
        ++figures.Lines;
    };
    if (!run.LoadInstallation({TRUNOVO_DATA, {}, false}).empty()) return figures;
    run.LoadProgram(program);
    const double cpuStart = ThreadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    figures.Normal = run.RunToEnd() == interpreter::RunEnd::Normal;
    figures.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figures.CpuSeconds = ThreadCpuSeconds() - cpuStart;
    figures.Blocks = run.RunnerCalls;
    std::fclose(out);
    return figures;
}

// The child's figures and its peak resident memory in bytes; false when
// the run did not end normally.
bool RunInChild(bool keywords, RunFigures& figures, double& peak) {
    int pipe[2];
    if (::pipe(pipe) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::close(pipe[0]);
        const RunFigures f = RunProgram(keywords, MakeProgram());
        const ssize_t written = ::write(pipe[1], &f, sizeof f);
        ::_exit(written == sizeof f ? 0 : 1);
    }
    ::close(pipe[1]);
    const ssize_t got = ::read(pipe[0], &figures, sizeof figures);
    ::close(pipe[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    peak = usage.ru_maxrss * 1024.0;
    return got == sizeof figures && status == 0 && figures.Normal;
}

// The best of three runs: the machine is shared and timings are noisy.
void BM_HeadlessRun(benchmark::State& state) {
    constexpr int kRuns = 3;
    const bool keywords = state.range(0) != 0;
    state.SetLabel(keywords ? "keywords" : "fine steps");
    RunFigures best;
    double peak = 0;
    for (auto _ : state) {
        for (int k = 0; k < kRuns; ++k) {
            RunFigures figures;
            double runPeak = 0;
            if (!RunInChild(keywords, figures, runPeak)) {
                state.SkipWithError("the run did not end normally");
                return;
            }
            if (k == 0 || figures.Seconds < best.Seconds) best.Seconds = figures.Seconds;
            if (k == 0 || figures.CpuSeconds < best.CpuSeconds) best.CpuSeconds = figures.CpuSeconds;
            best.Blocks = figures.Blocks;
            best.Lines = figures.Lines;
            peak = std::max(peak, runPeak);
        }
        state.SetIterationTime(best.Seconds);
    }
    state.counters["blocks/s"] = best.Blocks / best.Seconds;
    state.counters["blocks/cpu_s"] = best.Blocks / best.CpuSeconds;
    state.counters["lines"] = static_cast<double>(best.Lines);
    state.counters["peak_MiB"] = peak / kMiB;
}
BENCHMARK(BM_HeadlessRun)
    ->ArgName("keywords")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--write-program") == 0) {
        std::FILE* file = std::fopen(argv[2], "w");
        if (!file) return 2;
        for (const std::string& line : MakeProgram()) std::fprintf(file, "%s\n", line.c_str());
        return std::fclose(file) == 0 ? 0 : 2;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
