// Every mouse press on the drawing writes the undo snapshot, and undo reads
// it back, so writing and reading a large drawing must stay far below what
// a user notices: a 5,000-entity drawing should take under 200 ms each way.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "design_model_rig.h"
#include "design/entities/entity_constructors.h"
#include "design/files/drawing_files.h"
#include "platform/scripted_responder.h"

namespace {

using namespace trunovo;

constexpr int kEntities = 5000;

class NoDialogs final : public app::FileDialogs {
public:
    std::optional<app::FileDialogChoice> Run(const app::FileDialogRequest&) override { return std::nullopt; }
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

}  // namespace
