// Long programs in the main window, as a teacher's CAM raster goes through
// it: the whole program started on a scratch installation (offscreen), the
// Fanuc 0M raster of bench/make_raster.py put into the main editor.
//
// BM_RunThroughTheWindow: AUTO, Cycle Start with the graphics speed bar at
// its fastest, and the machine timer's ticks until the run ends: the editor
// adaptor, the decimal-point repair, the program list and the simulation
// timer as the window runs them. Reported: blocks per second from the first
// tick to the end, and apart from it the Cycle Start click's own time (the
// run's start, once a run at any length); the 2 000 and 20 000 block
// figures should be alike (a cost per block that grows with the program's
// length shows as a falling figure).
//
// BM_LoadAndAuto: File > Load of the raster written to a file, then AUTO.
// Reported: the seconds of each, and the longest time the event loop went
// unserved during them, seen by a timer of no interval: it runs whenever
// the loop is served, so the largest gap between its runs (and from the
// click to its first run, from its last run to the end) is the longest the
// window could not paint or serve a timer. Also reported: the file's size
// and the resident memory the load added, in MB, and what a second load of
// the file over the first added.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QScrollBar>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/editor/editor_widget.h"
#include "app/ui/editor/program_file_parts.h"
#include "app/ui/main_window.h"
#include "app/ui/run/program_simulation.h"
#include "app/ui/trunovo_program.h"
#include "platform/memory_release.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "services/programs/program_files.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace {

using namespace trunovo;
using Clock = std::chrono::steady_clock;

// The raster of bench/make_raster.py, line for line.
std::vector<std::string> Raster(int blocks) {
    std::vector<std::string> lines = {"O0149",       "G21 G90 G17", "T1 M06",
                                      "S2000 M03",   "G00 X0.500 Y1.000 Z5.000", "G01 Z-2.000 F1500."};
    constexpr int kPerRow = 200;
    const int rows = std::max(1, (blocks + kPerRow - 1) / kPerRow);
    const double stepY = 198.0 / rows;
    int written = 0;
    for (int row = 0; row < rows; ++row) {
        const double y = 1 + row * stepY;
        for (int k = 0; k < kPerRow && written < blocks; ++k, ++written) {
            const double x = 0.5 + (row % 2 == 0 ? k : kPerRow - 1 - k) * 0.995;
            const double z = -2 - 1.5 * std::sin(x / 20) * std::cos(y / 25);
            char line[64];
            std::snprintf(line, sizeof line, "G01 X%.3f Y%.3f Z%.3f", x, y, z);
            lines.emplace_back(line);
        }
    }
    lines.insert(lines.end(), {"G00 Z5.000", "M05", "M30"});
    return lines;
}

class FileAnswer final : public services::FileDialogs {
public:
    explicit FileAnswer(std::string path) : path_(std::move(path)) {}
    std::optional<services::FileDialogChoice> Run(const services::FileDialogRequest&) override {
        return services::FileDialogChoice{path_, 1};
    }

private:
    std::string path_;
};

struct StartedProgram {
    StartedProgram() {
        testing::CopyInstallation(TRUNOVO_DATA, dir.Path());
        program = std::make_unique<app::TrunovoProgram>(dir.Path(), boxes, platform::TimerMode::Manual);
        program->Start();
        boxes.Clear();
    }
    void Click(const char* name) {
        if (auto* button = program->Window().findChild<QAbstractButton*>(QString::fromLatin1(name))) button->click();
    }
    bool Running() { return program->App().ProgramRunning; }

    testing::TempFolder dir;
    platform::ScriptedResponder boxes;
    std::unique_ptr<app::TrunovoProgram> program;
};

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// The longest the event loop went unserved while it watched.
class StallWatch {
public:
    StallWatch() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Served(); });
    }
    void Start() {
        last_ = Clock::now();
        timer_.start();
    }
    double Stop() {
        timer_.stop();
        Served();
        return longest_;
    }

private:
    void Served() {
        longest_ = std::max(longest_, Seconds(last_));
        last_ = Clock::now();
    }
    QTimer timer_;
    Clock::time_point last_;
    double longest_ = 0;
};

void BM_RunThroughTheWindow(benchmark::State& state) {
    const int blocks = static_cast<int>(state.range(0));
    const std::vector<std::string> raster = Raster(blocks);
    double seconds = 0, startSeconds = 0, firstTick = 0, lastTick = 0, endTicks = 0, longestTick = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StartedProgram p;
        if (auto* bar = p.program->Window().findChild<QScrollBar*>(QStringLiteral("SpeedPos")))
            bar->setValue(bar->minimum());
        p.program->Window().Editor()->SetLines(raster);
        p.Click("AutoButton");
        // The window's own work after the AUTO click (laying out and
        // polishing what it shows) is done before Cycle Start, as the event
        // loop does it between the two clicks of a user.
        QCoreApplication::processEvents();
        state.ResumeTiming();
        auto start = Clock::now();
        p.Click("go");
        startSeconds += Seconds(start);
        start = Clock::now();
        platform::Timer& timer = p.program->Simulation().MachineTimer();
        bool first = true;
        while (p.Running()) {
            const auto tickStart = Clock::now();
            if (!timer.Tick()) break;
            longestTick = std::max(longestTick, Seconds(tickStart));
            if (first) firstTick += Seconds(tickStart);
            first = false;
            lastTick = Seconds(tickStart);
        }
        endTicks += lastTick;
        seconds += Seconds(start);
        if (p.Running()) state.SkipWithError("the run did not end");
    }
    state.counters["blocks_per_s"] = blocks * static_cast<double>(state.iterations()) / seconds;
    state.counters["start_ms"] = startSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["first_tick_ms"] = firstTick * 1000 / static_cast<double>(state.iterations());
    state.counters["last_tick_ms"] = endTicks * 1000 / static_cast<double>(state.iterations());
    state.counters["longest_tick_ms"] = longestTick * 1000;
}
BENCHMARK(BM_RunThroughTheWindow)->Arg(2000)->Arg(20000)->Unit(benchmark::kSecond)->Iterations(1);

long ResidentKb() {
    long kb = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status) != nullptr)
            if (std::sscanf(line, "VmRSS: %ld", &kb) == 1) break;
        std::fclose(status);
    }
    return kb;
}

void BM_LoadAndAuto(benchmark::State& state) {
    const int blocks = static_cast<int>(state.range(0));
    double load = 0, autoSwitch = 0, stall = 0, fileMb = 0, loadMb = 0, reloadMb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StartedProgram p;
        const std::string path = p.dir.File("raster.fnm");
        platform::WriteTextLines(path, Raster(blocks));
        fileMb = static_cast<double>(std::filesystem::file_size(path)) / (1024 * 1024);
        FileAnswer answer(path);
        QCoreApplication::processEvents();
        // The raster made here is no part of the window's memory.
        platform::ReturnFreedMemory();
        const long residentBefore = ResidentKb();
        p.program->Files().UseDialogs(&answer, nullptr);
        state.ResumeTiming();
        StallWatch watch;
        watch.Start();
        auto start = Clock::now();
        p.program->Window().MenuItem(QStringLiteral("LoadCncProgram1"))->trigger();
        load = Seconds(start);
        loadMb = static_cast<double>(ResidentKb() - residentBefore) / 1024;
        start = Clock::now();
        p.Click("AutoButton");
        autoSwitch = Seconds(start);
        stall = watch.Stop();
        state.PauseTiming();
        // The same file loaded again over it: what the second program
        // costs beyond the first's place.
        const long residentLoaded = ResidentKb();
        p.program->Window().MenuItem(QStringLiteral("LoadCncProgram1"))->trigger();
        reloadMb = static_cast<double>(ResidentKb() - residentLoaded) / 1024;
        const bool whole = p.program->Run().ProgramLines.size() == static_cast<std::size_t>(blocks) + 9;
        p.program->Files().UseDialogs(nullptr, nullptr);
        if (!whole) {
            std::string shown = "the program was not loaded whole:";
            for (const std::string& text : p.boxes.Texts()) shown += " " + text;
            state.SkipWithError(shown.c_str());
            break;
        }
        p.program.reset();
        state.ResumeTiming();
    }
    state.counters["load_s"] = load;
    state.counters["auto_s"] = autoSwitch;
    state.counters["largest_stall_s"] = stall;
    state.counters["file_mb"] = fileMb;
    state.counters["load_mb"] = loadMb;
    state.counters["reload_mb"] = reloadMb;
}
BENCHMARK(BM_LoadAndAuto)->Arg(100000)->Arg(500000)->Unit(benchmark::kSecond)->Iterations(1);

// BM_EditTheWidestLine: the main editor alone, shown, holding the raster
// with a comment added to one of its first lines (the widest line); the
// caret at that line's end. Timed: one key each, with the window's own
// work after it (laying out and painting what it shows): a character
// typed there, BackSpace, and Return inside the line. Reported: the
// milliseconds of each and the memory the three left behind.

void BM_EditTheWidestLine(benchmark::State& state) {
    const int blocks = static_cast<int>(state.range(0));
    std::vector<std::string> raster = Raster(blocks);
    raster[8] += " (THE WIDEST LINE OF THE PROGRAM, A COMMENT)";
    double typed = 0, backSpace = 0, newLine = 0;
    long keptKb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        app::EditorWidget editor;
        editor.resize(600, 400);
        editor.show();
        editor.SetLines(raster);
        const auto toWidestLine = [&editor] {
            QTextCursor cursor(editor.document()->findBlockByNumber(8));
            cursor.movePosition(QTextCursor::EndOfBlock);
            editor.setTextCursor(cursor);
            editor.ensureCursorVisible();
            QCoreApplication::processEvents();
        };
        toWidestLine();
        const long before = ResidentKb();
        const auto key = [&editor](int code, const QString& text) {
            const auto start = Clock::now();
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
            QCoreApplication::sendEvent(&editor, &press);
            QCoreApplication::processEvents();
            return Seconds(start);
        };
        state.ResumeTiming();
        typed += key(Qt::Key_X, QStringLiteral("X"));
        backSpace += key(Qt::Key_Backspace, {});
        backSpace += key(Qt::Key_Backspace, {});
        state.PauseTiming();
        toWidestLine();
        editor.moveCursor(QTextCursor::StartOfBlock);
        editor.moveCursor(QTextCursor::NextWord);
        state.ResumeTiming();
        newLine += key(Qt::Key_Return, QStringLiteral("\r"));
        state.PauseTiming();
        keptKb = ResidentKb() - before;
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["type_ms"] = typed * 1000 / n;
    state.counters["backspace_ms"] = backSpace * 1000 / (2 * n);
    state.counters["return_ms"] = newLine * 1000 / n;
    state.counters["kept_mb"] = static_cast<double>(keptKb) / 1024;
}
BENCHMARK(BM_EditTheWidestLine)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// The application lives in main, so that it is gone before the program's
// own globals (Qt's among them) are torn down at exit: one kept in a
// function's static outlived them and crashed the exit after the figures,
// and a script that reads the exit status saw a failure.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
