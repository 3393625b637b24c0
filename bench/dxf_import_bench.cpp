// "&Import DXF File" on a large drawing: a DXF file of 20,000 LINEs read,
// scanned and appended must take well under a second, so that a student's
// imported site plan or a traced picture does not stall the window.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "design_model_rig.h"
#include "design/entities/entity_constructors.h"
#include "design/exchange/dxf_exchange.h"
#include "platform/text_file.h"

namespace {

using namespace trunovo;

constexpr int kLines = 20000;

class OneFile final : public services::FileDialogs {
public:
    std::string Path;
    std::optional<services::FileDialogChoice> Run(const services::FileDialogRequest&) override {
        return services::FileDialogChoice{Path, 1};
    }
};

struct Import : bench::DesignModelRig {
    shared::NumberStyle Numbers;
    shared::MessageTable Table;
    OneFile Dialogs;
    design::DesignDialogDefaults Defaults;
    design::DxfExchange Dxf{{Model, Numbers, Table, Dialogs, Defaults}};
    QTemporaryDir Dir;

    Import() {
        design::AddDatum(Model, 0, 0, 0, 0);
        std::vector<std::string> lines = {"  0", "SECTION", "  2", "ENTITIES", "  0"};
        for (int k = 0; k < kLines; ++k) {
            const double x = k % 200, y = k / 200;
            lines.insert(lines.end(), {"LINE", "  8", "WALLS", " 10", std::to_string(x), " 20", std::to_string(y),
                                       " 11", std::to_string(x + 0.5), " 21", std::to_string(y + 0.75), "  0"});
        }
        lines.insert(lines.end(), {"ENDSEC", "  0", "EOF"});
        Dialogs.Path = Dir.filePath(QStringLiteral("walls.dxf")).toStdString();
        platform::WriteTextLines(Dialogs.Path, lines);
    }
};

void BM_ImportDxfLines(benchmark::State& state) {
    Import d;
    for (auto _ : state) {
        d.Dxf.ImportDXFFileClick();
        state.PauseTiming();
        if (d.Model.EntityCount() != 1 + kLines) state.SkipWithError("not every line was imported");
        d.Model.Entities.DropEntitiesAfter(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportDxfLines)->Unit(benchmark::kMillisecond);

}  // namespace
