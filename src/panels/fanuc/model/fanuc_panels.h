#pragma once
// The four Fanuc panel windows' operations together, as the program builds
// them once: one model per panel on its variant, the modal-code display
// the panels show (which the interpreter fills), and the order in which
// the read-outs and the interpreter reach them. The panels' program lists
// are the program's Fanuc panel programs: Save, Save As and Store Memory
// take them from here, and a run shows its current block on their pages.
#include <array>
#include <memory>
#include <optional>

#include <QImage>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "interpreter/state/machine_displays.h"
#include "panels/fanuc/model/panel_records.h"
#include "panels/fanuc/model/panel_steps.h"
#include "panels/fanuc/model/panel_surroundings.h"
#include "panels/fanuc/model/panel_window_model.h"
#include "platform/timer.h"
#include "services/run/panel_programs.h"
#include "shared/run/run_controls.h"
#include "shared/text/editor_lines.h"

namespace trunovo::fanuc {

struct FanucPanelsParts {
    // The keys' records of the machine actions.
    PanelRecords& Keys;
    // The main editor the panels' programs are copied into and out of.
    shared::EditorLines& Editor;
    interpreter::InterpreterState& State;
    // The selected control and "Show MdiPanel"; the 0M's program name for
    // the sub-program calls.
    interpreter::InterpreterHost& Host;
    const bool& AbsolutePositionDisplay;
    const QImage& ColourStrip;
    PanelSteps& Steps;
    PanelNeighbours& Around;
    platform::TimerMode TimerMode = platform::TimerMode::Live;
};

class FanucPanels final : public services::FanucPanelPrograms {
public:
    explicit FanucPanels(const FanucPanelsParts& parts);
    FanucPanels(const FanucPanels&) = delete;
    FanucPanels& operator=(const FanucPanels&) = delete;

    PanelWindowModel& Model(Panel panel) { return *models_[static_cast<std::size_t>(panel)]; }
    const PanelWindowModel& Model(Panel panel) const { return *models_[static_cast<std::size_t>(panel)]; }
    const interpreter::ModalCodeDisplay& ModalCodes() const { return modal_; }
    // The keys' enabled states each panel shows: its run keys and its
    // spindle and coolant keys.
    void UseMachineKeys(const shared::CycleStartKeys* run, const interpreter::SpindleCoolantDisplay* machine);

    // The active modal codes written into the display of the selected
    // control's panel while it is shown; the windows show them.
    void ShowModalCodes();

    // --- the run ---
    bool Visible(shared::RunPanel panel) const;
    // A panel's Cycle Start takes the panel's program: its OUTPUT/START
    // with the key as the caller.
    void CopyPanelProgramToEditor(shared::RunPanel panel);
    // The current block on a panel's page, and the cursor back to the page
    // start at the end of a run.
    void ShowProgramPage(shared::RunPanel panel, int block);
    void PlaceEditCursor(shared::RunPanel panel, int block);
    void ShowBlockNumber(shared::RunPanel panel, int block);
    void ResetProgramCursor(shared::RunPanel panel);
    // A tick of the run repaints each panel once, however many blocks it
    // shows; Flush repaints now what the tick changed so far (before a box
    // pauses the run on it).
    void BeginRefreshBatch();
    void EndRefreshBatch();
    void FlushRefresh();
    // A program file the run entered (a call or a return): with a panel in
    // use, the selected control's panel takes its lines as they stand.
    void LoadProgramIntoPanel(const std::vector<std::string>& lines);

    // --- services::FanucPanelPrograms ---
    bool Fanuc0MVisible() const override { return Model(Panel::Fanuc0M).Visible(); }
    void Fanuc0MOutputStart() override { Model(Panel::Fanuc0M).OutPtStartClick(false); }
    bool Fanuc0TVisible() const override { return Model(Panel::Fanuc0T).Visible(); }
    void Fanuc0TOutputStart() override { Model(Panel::Fanuc0T).OutPtStartClick(false); }
    std::string FanucProgramName(shared::ControlType control) const override;
    void SetFanucProgramName(shared::ControlType control, const std::string& name) override;
    std::vector<std::string> FanucProgramList(shared::ControlType control) const override;

private:
    PanelWindowModel* ModelOf(shared::RunPanel panel);

    FanucPanelsParts p_;
    interpreter::ModalCodeDisplay modal_;
    std::array<std::unique_ptr<PanelWindowModel>, kPanelCount> models_;
};

// The Fanuc panel of a control, and of a run panel; nothing for others.
std::optional<Panel> PanelOfControl(shared::ControlType control);
std::optional<Panel> PanelOfRunPanel(shared::RunPanel panel);

}  // namespace trunovo::fanuc
