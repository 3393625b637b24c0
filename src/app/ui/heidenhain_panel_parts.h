#pragma once
// The Heidenhain panel as the program builds it: the program grid on the
// shared panel record and the run's CurrentLine, the lamps, the key
// dispatcher and the window TCrtForm, and what they reach of the program
// (the main and second editors, the message boxes, the students' and
// control folders with the save routines, the run's displays and the
// checked dialect).
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/ui/main_window.h"
#include "app/ui/program_simulation.h"
#include "interpreter/interpreter_host.h"
#include "interpreter/interpreter_state.h"
#include "motion/display_form.h"
#include "panels/heidenhain/axis_shift.h"
#include "panels/heidenhain/crt_screen_state.h"
#include "panels/heidenhain/key_dispatcher.h"
#include "panels/heidenhain/panel_lamps.h"
#include "panels/heidenhain/program_grid.h"
#include "panels/heidenhain/ui/crt_form.h"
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
    heidenhain::CrtForm& Window() { return *window_; }
    heidenhain::PanelLamps& Lamps() { return lamps_; }

    // The datum of the lit axes from the entry field (the datum-set
    // dialogues end with it).
    void ShowAxisShift();
    // Asks for a text (the touched diameter of a lathe's X datum); nothing
    // when the operator cancels.
    std::function<std::optional<std::string>(const std::string& caption, const std::string& prompt)> OnAskText;
    // What the current-line display reads of the panel: whether it is
    // shown and its lamps besides EDIT.
    void FillPanelView(interpreter::PanelView& view) const;
    // The window at the screen's right edge, as the program starts.
    void PlaceAtRightEdge(int screenWidth);

private:
    class Around;

    std::unique_ptr<Around> around_;
    std::unique_ptr<heidenhain::ProgramGrid> grid_;
    HeidenhainPanelPartsContext c_;
    heidenhain::PanelLampState lampState_;
    heidenhain::PanelLamps lamps_;
    heidenhain::KeyDispatcher keys_;
    heidenhain::CrtScreenState screen_;
    // The window belongs to the main window, which may go first.
    QPointer<heidenhain::CrtForm> window_;
};

}  // namespace trunovo::app
