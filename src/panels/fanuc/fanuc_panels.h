#pragma once
// The four Fanuc panel windows' operations together, as the program builds
// them once: one model per panel on its variant, the modal-code display
// the panels show (which the interpreter fills), and the order in which
// the read-outs and the interpreter reach them.
#include <array>
#include <memory>

#include <QImage>

#include "app/panel_programs.h"
#include "interpreter/interpreter_host.h"
#include "interpreter/interpreter_state.h"
#include "interpreter/machine_displays.h"
#include "panels/fanuc/panel_records.h"
#include "panels/fanuc/panel_steps.h"
#include "panels/fanuc/panel_surroundings.h"
#include "panels/fanuc/panel_window_model.h"
#include "platform/timer.h"

namespace trunovo::fanuc {

struct FanucPanelsParts {
    // The keys' records of the machine actions.
    PanelRecords& Keys;
    app::PanelProgramRecords& Programs;
    interpreter::InterpreterState& State;
    // The selected control and "Show MdiPanel".
    interpreter::InterpreterHost& Host;
    const bool& AbsolutePositionDisplay;
    const QImage& ColourStrip;
    PanelSteps& Steps;
    PanelNeighbours& Around;
    platform::TimerMode TimerMode = platform::TimerMode::Live;
};

class FanucPanels {
public:
    explicit FanucPanels(const FanucPanelsParts& parts);
    FanucPanels(const FanucPanels&) = delete;
    FanucPanels& operator=(const FanucPanels&) = delete;

    PanelWindowModel& Model(Panel panel) { return *models_[static_cast<std::size_t>(panel)]; }
    const interpreter::ModalCodeDisplay& ModalCodes() const { return modal_; }

    // The active modal codes written into the display of the selected
    // control's panel while it is shown; the windows show them.
    void ShowModalCodes();

private:
    FanucPanelsParts p_;
    interpreter::ModalCodeDisplay modal_;
    std::array<std::unique_ptr<PanelWindowModel>, kPanelCount> models_;
};

// The program list of a panel.
app::FanucPanelRecord& ProgramRecordOf(app::PanelProgramRecords& records, Panel panel);

}  // namespace trunovo::fanuc
