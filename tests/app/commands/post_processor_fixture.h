#pragma once
// The post-processor on records: the simulation fixture's queue, windows,
// run control and runners, with recording fakes of the run's neighbours and
// of the design window.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/commands/post_processor.h"
#include "app/run/simulation_fixture.h"
#include "services/programs/design_trace.h"

namespace trunovo::testing {}

namespace trunovo::app::testing {

using services::AppState;
using services::DesignEntity;
using services::DesignWindowTrace;

// The shared test support (temporary folders, installation copies) answers
// to testing:: here too, whichever of the two a file sees first.
using namespace ::trunovo::testing;

class RecordingPostRun final : public PostRunHost {
public:
    std::vector<std::string> Calls;
    bool Coded = false;
    // Tool picture names found in the tool folder.
    std::set<std::string> Pictures;

    void AutoButtonClick() override { Calls.push_back("AutoButtonClick"); }
    void CycleStartClick() override { Calls.push_back("CycleStartClick"); }
    void EditButtonClick() override { Calls.push_back("EditButtonClick"); }
    void ApplyMachineMode() override { Calls.push_back("ApplyMachineMode"); }
    void SelectMainEditor() override { Calls.push_back("SelectMainEditor"); }
    void RestoreSimulationTimer() override { Calls.push_back("RestoreSimulationTimer"); }
    bool CodedTurningDialect() const override { return Coded; }
    void CallSubprogram() override { Calls.push_back("CallSubprogram"); }
    void ReturnToMainProgram() override { Calls.push_back("ReturnToMainProgram"); }
    std::string DateTimeText() const override { return "14/12/2026 19:36"; }
    std::optional<std::string> FindToolPicture(const std::string& name) const override {
        if (!Pictures.count(name)) return std::nullopt;
        return "\\Tools\\" + name;
    }
};

class RecordingDesignWindow final : public DesignWindowTrace {
public:
    bool Inspection = false;
    bool Import = false;
    std::vector<DesignEntity> Entities;
    std::vector<std::string> Layers;
    std::vector<std::string> Calls;

    bool InspectionMode() const override { return Inspection; }
    bool ImportMode() const override { return Import; }
    int EntityCount() const override { return static_cast<int>(Entities.size()); }
    void EnsureLayer(const std::string& name) override {
        if (std::find(Layers.begin(), Layers.end(), name) == Layers.end()) Layers.push_back(name);
    }
    void AddEntity(const DesignEntity& entity) override { Entities.push_back(entity); }
    std::vector<std::string> LayerNames() const override { return Layers; }
    void SelectLayer(const std::string& name) override { Calls.push_back("SelectLayer " + name); }
    void SelectToolItemsByNumber(const std::string& layer) override {
        Calls.push_back("SelectToolItemsByNumber " + layer);
    }
    void CreateToolPath(const std::string& name) override { Calls.push_back("CreateToolPath " + name); }
    void TrunovoButtonClick() override { Calls.push_back("TrunovoButtonClick"); }
};

struct PostFixture : SimulationFixture {
    PostFixture() {
        runControl.Running = false;
        machine.Values.RapidRate = 5000;
        machine.Settings.EditBilletLength = "120";
        machine.Settings.EditBilletWidth = "80";
        machine.Settings.EditBilletDepth = "25";
        machine.Settings.EditBilletX = "5";
        machine.Settings.EditBilletY = "10";
        machine.Settings.EditBilletZ = "0";
        machine.ToolLibraryList = {"1  SLOTDRILL 10", "2  ENDMILL 12"};
        machine.Tools.SetCell(1, 1, "STDRILL");
        machine.Tools.SetCell(1, 2, "5.000");
        machine.Tools.SetCell(1, 3, "10.000");
        machine.Tools.SetCell(1, 4, "2.000");
        machine.Tools.SetCell(1, 5, "60.000");
        machine.Tools.SetCell(2, 1, "ENDMILL");
        machine.Tools.SetCell(2, 2, "6.000");
        machine.Tools.SetCell(2, 3, "12.000");
        machine.Tools.SetCell(2, 4, "3.000");
        machine.Tools.SetCell(2, 5, "75.000");
        app.ProgramFileName = "Untitled.fnm  ";
    }

    // Starts a run of the style and queues the lines as the interpreter
    // would once the run has started.
    void Start(PostStyle style, const std::vector<std::string>& lines) {
        post.StartPostProcess(style);
        queue.AddLines(lines);
    }
    // Ticks until the run has written its end, at most a bound of ticks.
    void RunToEnd() {
        for (int tick = 0; tick < 100 && host.Switches().PostProcess; ++tick) post.Tick();
    }
    // The text after the header (which ends "tools_defined" or with
    // "FASTVEL").
    std::vector<std::string> Body() const {
        const std::vector<std::string> all = text.Lines();
        auto end = std::find_if(all.begin(), all.end(), [](const std::string& line) {
            return line == "tools_defined" || line.rfind("FASTVEL", 0) == 0;
        });
        if (end == all.end()) return all;
        return {end + 1, all.end()};
    }

    AppState app;
    PostTextLines text;
    RecordingPostRun postRun;
    RecordingDesignWindow design;
    PostProcessor post{{queue, state, machine, host, app, sim, controls, messages, numbers, clock, runControl, runners,
                        out, postRun, text, design}};
};

}  // namespace trunovo::app::testing
