// Every mouse press on the drawing writes the undo snapshot, and undo reads
// it back, so writing and reading a large drawing must stay far below what
// a user notices: a 5,000-entity drawing should take under 200 ms each way.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include <QFileInfo>
#include <QTemporaryDir>

#include "design_model_rig.h"
#include "design/entities/entity_constructors.h"
#include "design/files/drawing_files.h"
#include "platform/memory_release.h"
#include "platform/scripted_responder.h"

namespace {

using namespace trunovo;

constexpr int kEntities = 5000;

class NoDialogs final : public services::FileDialogs {
public:
    std::optional<services::FileDialogChoice> Run(const services::FileDialogRequest&) override { return std::nullopt; }
};

struct Drawing : bench::DesignModelRig {
    shared::NumberStyle Numbers;
    shared::MessageTable Table;
    platform::ScriptedResponder Boxes;
    NoDialogs Dialogs;
    std::string Install = "/nowhere";
    std::string Material = "Material";
    std::array<std::string, 4> Folders = {"\\Milling Tools\\", "\\Milling Tools", "\\Milling Chucks\\",
                                          "\\Milling Chucks"};
    design::DrawingFiles Files{{Model, Numbers, Table, Boxes, Dialogs, {Install, Material, Folders}}};

    Drawing() {
        for (int k = 0; k < kEntities; ++k) {
            const auto x = static_cast<float>(k % 100);
            const auto y = static_cast<float>(k / 100);
            if (k % 2 == 0)
                design::AddTraverse(Model, {x, y}, {x + 1, y + 0.5f});
            else
                design::AddCircle(Model, x, y, 0.25f);
        }
    }
};

void BM_WriteDrawing(benchmark::State& state) {
    QTemporaryDir dir;
    Drawing d;
    const std::string path = dir.filePath(QStringLiteral("Undo Drawing.drf")).toStdString();
    for (auto _ : state) benchmark::DoNotOptimize(d.Files.WriteDrawingFile(path, true));
}
BENCHMARK(BM_WriteDrawing)->Unit(benchmark::kMillisecond);

void BM_ReadDrawing(benchmark::State& state) {
    QTemporaryDir dir;
    Drawing d;
    const std::string path = dir.filePath(QStringLiteral("Undo Drawing.drf")).toStdString();
    d.Files.WriteDrawingFile(path, true);
    for (auto _ : state) benchmark::DoNotOptimize(d.Files.ReadDrawingFile(path, 0, false));
}
BENCHMARK(BM_ReadDrawing)->Unit(benchmark::kMillisecond);

// The peak resident memory since the mark, in bytes (Linux: VmHWM after
// clear_refs reset it).
void MarkPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
// A memory figure of /proc/self/status ("VmHWM:", "VmRSS:") in bytes.
double StatusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) * 1024;
    return 0;
}
double PeakMemory() { return StatusBytes("VmHWM:"); }
double ResidentMemory() { return StatusBytes("VmRSS:"); }

// A large imported drawing (61,000 lines and arcs, a file of about 40 MB):
// loading it must not take many times the file in memory, and the memory
// it took must not stay held once the drawing is stored. Reported as the
// peak growth over the file's size while reading, and what a store leaves
// held.
void BM_LoadAndStoreLargeDrawing(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("Large.drf")).toStdString();
    {
        Drawing large;
        for (int k = 0; k < 61000 - kEntities; ++k) {
            const auto x = static_cast<float>(k % 250) * 0.8f;
            const auto y = static_cast<float>(k / 250) * 0.6f;
            large.Model.Modes.DrawTool = 10;
            if (k % 4 == 3)
                design::AddArcBy2Points(large.Model, {x, y}, {x + 0.5f, y + 0.4f});
            else
                design::AddTraverse(large.Model, {x, y}, {x + 0.7f, y + 0.5f});
        }
        large.Files.WriteDrawingFile(path, true);
    }
    platform::ReturnFreedMemory();
    const double file = static_cast<double>(QFileInfo(QString::fromStdString(path)).size());
    double readPeak = 0, storeHeld = 0;
    for (auto _ : state) {
        Drawing d;
        d.Model.Entities.DropEntitiesAfter(0);
        platform::ReturnFreedMemory();
        const double before = ResidentMemory();
        MarkPeakMemory();
        d.Files.ReadDrawingFile(path, 0, true);
        readPeak = PeakMemory() - before;
        const double loaded = ResidentMemory();
        d.Files.WriteDrawingFile(path, true);
        d.Files.MarkDrawingKept();
        platform::ReturnFreedMemory();
        storeHeld = ResidentMemory() - loaded;
    }
    state.counters["file_MB"] = file / 1e6;
    state.counters["read_peak_MB"] = readPeak / 1e6;
    state.counters["peak_x_file"] = readPeak / file;
    state.counters["held_after_store_MB"] = storeHeld / 1e6;
}
BENCHMARK(BM_LoadAndStoreLargeDrawing)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
