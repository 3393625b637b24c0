#pragma once
// A headless run's installation: what the program's start-up loads and
// sets, taken by the program's own routines in the program's order. The
// message files and the configuration are read (LoadMessagesAndConfiguration),
// the control is chosen through the Control Type menu's switch as start-up
// chooses the one it was left on (SelectLastControl), the control's machine
// type is loaded with its M codes, billet settings and tooling
// (LoadMachineTypeAtStartup), and then start-up's own steps run
// (RunStartupSteps): the start feed, tool 1 in the tool field, the billet
// built and the tool parked above it.
//
// The windows those routines reach do not exist here. Their neighbours
// below do what the program's do before its main window is shown (a
// control switch notes the machine kind and leaves the machine type to
// start-up), build what the interpreter reads (the billet's extent and
// shift, the graphics scale, the current tool's radius and offsets, the
// program folders), and otherwise nothing.
#include <memory>
#include <string>
#include <vector>

#include "services/run/app_state.h"
#include "app/commands/control_menu.h"
#include "app/commands/machine_kind_parts.h"
#include "app/editor/program_machine_neighbours.h"
#include "app/commands/new_billet.h"
#include "services/run/run_control_context.h"
#include "services/run/run_control_state.h"
#include "app/commands/startup.h"
#include "app/ui/design/design_contour_drawing.h"
#include "design/model/design_model.h"
#include "interpreter/driver/headless_run.h"
#include "motion/billet/height_grid.h"
#include "motion/turning/lathe_profile.h"
#include "platform/scripted_responder.h"
#include "platform/timer.h"
#include "shared/run/jog_request.h"
#include "shared/settings/settings_neighbours.h"
#include "shared/tooling/tool_pages.h"
#include "shared/tooling/tooling_state.h"

namespace trunovo::interpreter {

// The settings dialog's neighbours of the headless run: no window shows a
// panel or the tool, and the run keeps the interpreter's own unit values
// and tool position.
class HeadlessSettingsNeighbours final : public shared::SettingsNeighbours {
public:
    bool MdiPanelShown() const override { return false; }
    void ShowToolNumber() override {}
    void SetThreadLead(float) override {}
    void SetArcRadiusTolerance(float) override {}
    void UpdateToolPosition() override {}
};

class HeadlessRun::Installation {
public:
    explicit Installation(HeadlessRun& run);
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    // See HeadlessRun::LoadInstallation.
    std::string Load(const InstallationChoice& choice);

    // The current tool's pictures and values, as the program takes them at
    // a tool change: its radius is the compensation radius from then on.
    void ShowSelectedToolImages();
    void ShowToolPictures();

    const std::string& MachineLabel() const { return machineLabel_; }

private:
    class Messenger;
    class ControlNeighbours;
    class Panels;
    class ToolingNeighbours;
    class Views;
    class BilletHost;
    class RunNeighbours;
    class Actions;
    class Steps;

    // The machine types of the installation for the units and kind now set,
    // as the settings dialog lists them (names without extension).
    std::vector<std::string> MachineTypesOfKind() const;
    // The tool field's T button with the field's text.
    void TbuttonClick();
    void NewBillet(app::NewBilletSender sender);

    HeadlessRun& run_;
    services::AppState app_;
    std::string machineLabel_;
    std::unique_ptr<Messenger> messenger_;
    platform::ScriptedResponder boxes_;
    app::ProgramMachineNeighbours machineNeighbours_;
    shared::MachineTypeContext machine_;
    std::unique_ptr<ToolingNeighbours> toolingNeighbours_;
    std::unique_ptr<Views> views_;
    shared::ToolingState tooling_;
    shared::ToolPages pages_;
    HeadlessSettingsNeighbours settingsNeighbours_;
    motion::HeightGrid grid_;
    motion::LatheProfile lathe_;
    app::MachineKindParts kinds_;
    std::unique_ptr<BilletHost> billetHost_;
    app::NewBilletContext newBillet_;
    std::unique_ptr<ControlNeighbours> controlNeighbours_;
    std::unique_ptr<Panels> panels_;
    app::ControlSwitchState switchState_;
    app::ControlMenu menu_;
    app::StartupContext startup_;
    services::RunButtons buttons_;
    shared::JogRequest jog_;
    platform::Timer jogTimer_;
    std::unique_ptr<RunNeighbours> runNeighbours_;
    std::unique_ptr<Actions> actions_;
    services::RunControlContext runControls_;
    // The design window's drawing model as the contour cycle's geometry
    // engine, as in the program (CYCLE72 draws, offsets and machines its
    // contour through it).
    // Only the control whose contour cycle draws has one: the model's
    // stores are large.
    shared::CuttingData cutting_;
    std::unique_ptr<design::DesignModel> design_;
    std::unique_ptr<app::DesignContourDrawing> contourDrawing_;
};

}  // namespace trunovo::interpreter
