#pragma once
// The Heidenhain panel's program grid as the program builds it: the grid
// on the shared panel record and the run's CurrentLine, and what it
// reaches of the program (the main and second editors, the message boxes,
// the students' and control folders with the save routines, the run's
// displays and the checked dialect).
#include <functional>
#include <memory>
#include <string>

#include "app/ui/main_window.h"
#include "app/ui/program_simulation.h"
#include "interpreter/interpreter_host.h"
#include "interpreter/interpreter_state.h"
#include "motion/display_form.h"
#include "panels/heidenhain/program_grid.h"
#include "shared/configuration.h"
#include "shared/heidenhain_panel_state.h"
#include "shared/machine_type_context.h"
#include "shared/message_table.h"
#include "shared/messenger.h"

namespace trunovo::app {

struct HeidenhainPanelPartsContext {
    shared::HeidenhainPanelState& Panel;
    interpreter::InterpreterState& State;
    interpreter::InterpreterHost& Host;
    const shared::ControlSelection& Control;
    const shared::ConfigurationState& Config;
    const shared::NumberStyle& Numbers;
    const shared::MessageTable& Messages;
    shared::Messenger& Messenger;
    shared::MachineTypeContext& Machine;
    motion::DisplayForm& Display;
    // The checked control's folder word, as the file commands keep it.
    std::function<std::string()> ControlFolder;
    // ShowCurrentLine and the Fanuc 0M panel's page.
    ProgramSimulation& Run;
    MainWindow& Window;
};

class HeidenhainPanelParts {
public:
    explicit HeidenhainPanelParts(const HeidenhainPanelPartsContext& context);
    ~HeidenhainPanelParts();
    HeidenhainPanelParts(const HeidenhainPanelParts&) = delete;
    HeidenhainPanelParts& operator=(const HeidenhainPanelParts&) = delete;

    heidenhain::ProgramGrid& Grid() { return *grid_; }

private:
    class Around;

    std::unique_ptr<Around> around_;
    std::unique_ptr<heidenhain::ProgramGrid> grid_;
};

}  // namespace trunovo::app
