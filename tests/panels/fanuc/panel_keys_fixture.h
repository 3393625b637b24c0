#pragma once
// The four panels' window operations with the program's key handlers
// (PanelKeys) between them, over one set of run controls: a key pressed
// here runs as it does in the program.
#include <array>
#include <memory>

#include "app/run/run_control_fixture.h"
#include "panels/fanuc/keys/panel_keys.h"
#include "panels/fanuc/panel_window_fixture.h"
#include "services/run/machine_mode.h"

namespace trunovo::fanuc::testing {

using app::testing::RunControlFixture;

// The four panels' window operations over one set of run controls, with
// the program's key handlers between them.
struct PanelKeysFixture {
    struct PanelParts {
        shared::PlainEditorLines Editor;
        std::uint8_t RapidMove = 0;
        bool Absolute = false;
        QImage Strip;
        RecordingNeighbours Around;
        RecordingWindow Window;
        std::unique_ptr<PanelWindowModel> Model;
    };

    PanelKeysFixture() {
        for (const Panel panel : kAllPanels) {
            PanelParts& p = Parts(panel);
            p.Model = std::make_unique<PanelWindowModel>(
                PanelWindowParts{VariantOf(panel), run.service.Panels()[panel], p.Editor, p.RapidMove, p.Absolute,
                                 p.Strip, keys, p.Around, [this] { ++ModalShows; }, platform::TimerMode::Manual});
            p.Window.Model = p.Model.get();
            p.Model->UseWindow(&p.Window);
            p.Model->FormCreate(kFixedCell, kFixedFrame);
        }
        keys.UseModels([this](Panel panel) { return Parts(panel).Model.get(); });
        run.host.Switches().MachineLink = true;
        run.app.MachineMode = services::kModeDatum;
    }

    PanelParts& Parts(Panel panel) { return parts[static_cast<std::size_t>(panel)]; }
    PanelWindowModel& Model(Panel panel) { return *Parts(panel).Model; }
    PanelWindowState& Screen(Panel panel) { return Model(panel).State(); }
    PanelRecord& Record(Panel panel) { return run.service.Panels()[panel]; }

    void SetRunning(bool running) {
        run.runControl.Running = running;
        for (PanelParts& p : parts) p.Around.Running = running;
    }
    std::vector<std::string> ControlModes() const {
        std::vector<std::string> modes;
        for (const std::string& call : run.link.Calls)
            if (call.rfind("SendControlMode", 0) == 0) modes.push_back(call);
        return modes;
    }

    // Types the text on a 21i panel key by key as a student would, with
    // SHIFT before a key's second character; false at a character no key
    // gives.
    bool TypeOn21i(Panel panel, const std::string& text) {
        for (const char c : text) {
            const AddressKey* found = nullptr;
            bool shifted = false;
            for (const AddressKey& key : VariantOf(panel).AddressKeys) {
                if (key.First == c) found = &key;
                if (found == nullptr && key.Second == c) {
                    found = &key;
                    shifted = true;
                }
                if (found != nullptr) break;
            }
            if (found == nullptr) return false;
            if (shifted && !Screen(panel).ShiftOn) keys.KeyClick(panel, "ButtonShift");
            keys.KeyClick(panel, found->Name);
        }
        return true;
    }

    RunControlFixture run;
    PanelKeys keys{run.service, run.live};
    std::array<PanelParts, kPanelCount> parts;
    int ModalShows = 0;
};

}  // namespace trunovo::fanuc::testing
