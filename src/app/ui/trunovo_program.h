#pragma once
// The whole program put together: every service and window built once, in
// start-up order, and wired. main() runs it; tests build it on a scratch
// folder with scripted message boxes and manual timers.
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/run/app_motion_host.h"
#include "services/run/app_state.h"
#include "app/commands/control_menu.h"
#include "app/commands/machine_kind_parts.h"
#include "app/editor/program_machine_neighbours.h"
#include "services/programs/post_list.h"
#include "app/editor/program_settings_neighbours.h"
#include "app/commands/startup.h"
#include "app/ui/setup/billet_parts.h"
#include "app/ui/link/link_safe_boxes.h"
#include "app/ui/setup/control_menu_parts.h"
#include "app/ui/design/design_contour_drawing.h"
#include "app/ui/design/design_picker_window.h"
#include "app/ui/design/design_picture_library.h"
#include "app/ui/design/design_post_neighbours.h"
#include "app/ui/design/design_simulator_link.h"
#include "app/ui/design/design_window_parts.h"
#include "app/ui/design/design_writer_neighbours.h"
#include "app/ui/editor/editor_tools.h"
#include "app/ui/views/graphics_view_parts.h"
#include "app/ui/panels/heidenhain_graphics_parts.h"
#include "app/ui/panels/heidenhain_panel_parts.h"
#include "app/ui/main_window_parts.h"
#include "app/ui/editor/program_file_dialogs.h"
#include "app/ui/editor/program_file_parts.h"
#include "app/ui/program_lessons.h"
#include "app/ui/link/program_dnc_link.h"
#include "app/ui/link/program_machine_link.h"
#include "app/ui/link/program_morrel_link.h"
#include "app/ui/program_post_processor.h"
#include "app/ui/run/program_simulation.h"
#include "app/ui/run/program_slice_view.h"
#include "app/ui/run/run_control_parts.h"
#include "app/ui/setup/setup_window_parts.h"
#include "app/ui/setup/tooling_parts.h"
#include "design/files/drawing_files.h"
#include "design/model/design_model.h"
#include "design/simulator/imported_run_moves.h"
#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "interpreter/state/interpreter_run_timers.h"
#include "interpreter/ui/g_and_m_code_form.h"
#include "link/cim_cell.h"
#include "link/pendant_actions.h"
#include "link/ui/com_port_options.h"
#include "link/ui/pendant_form.h"
#include "motion/display/display_form.h"
#include "motion/display/graphics_state.h"
#include "motion/pictures/drawing_import.h"
#include "motion/queue/motion_host.h"
#include "motion/queue/motion_steps.h"
#include "motion/queue/move_queue.h"
#include "platform/message_boxes.h"
#include "platform/run_timers.h"
#include "shared/messages/caption_store.h"
#include "shared/settings/configuration.h"
#include "shared/tooling/cutting_data.h"
#include "shared/tooling/cycle_definition.h"
#include "shared/run/heidenhain_panel_state.h"
#include "shared/machine/link_alarm.h"
#include "shared/machine/machine_state.h"
#include "shared/machine/machine_type_context.h"
#include "shared/messages/message_table.h"
#include "shared/messages/paused_message.h"
#include "shared/run/run_controls.h"
#include "shared/run/run_state.h"
#include "shared/settings/settings_dialog.h"
#include "shared/ui/caption_applier.h"
#include "shared/ui/cutting_data_form.h"
#include "shared/ui/cycle_def_form.h"
#include "shared/ui/message_panel.h"
#include "shared/ui/option_tab_dlg.h"
#include "shared/ui/shared_dialogs.h"

namespace trunovo::app {

using services::AppState;
using services::PostListRecord;

class MainWindow;
class DesignToolWindow;

class TrunovoProgram {
public:
    TrunovoProgram(std::string startFolder, platform::MessageBoxes& boxes,
                   platform::TimerMode timerMode = platform::TimerMode::Live);
    ~TrunovoProgram();

    // Runs start-up up to the shown main window. False when the program
    // closed itself (no configuration file, or no message file); the event
    // loop is then not run and the program ends with ExitStatus().
    bool Start();
    int ExitStatus() const { return exitStatus_; }

    MainWindow& Window() { return *window_; }
    AppState& App() { return app_; }
    shared::ConfigurationState& Config() { return config_; }
    shared::ControlSelection& Control() { return control_; }
    shared::MessageTable& Messages() { return messages_; }
    shared::CaptionStore& Captions() { return captions_; }
    shared::CycleDefinition& CycleDef() { return cycleDefinition_; }
    shared::CuttingData& CuttingValues() { return cuttingData_; }
    shared::LinkAlarmFlags& LinkAlarm() { return linkAlarm_; }
    shared::TCycleDefForm& CycleDefForm() { return *cycleDefForm_; }
    interpreter::TGandMCodeForm& GandMCodeForm() { return *gandMCodeForm_; }
    shared::TCuttingDataForm& CuttingDataForm() { return *cuttingDataForm_; }
    shared::TMessagePanel& MessagePanel() { return *messagePanel_; }
    // The run's records: the working copy of the program, the machine state
    // and its look-ahead snapshot, the Heidenhain panel's entry state, and
    // the keys and controls a run switches.
    shared::RunState& Run() { return run_; }
    shared::MachineState& Machine() { return machine_; }
    // The interpreter's whole state, of which the machine state is a part.
    interpreter::InterpreterState& Interpreter() { return machine_; }
    // The move queue and the motion steps that fill it, which are the
    // interpreter's motion sink; the graphics values the steps are sized
    // by.
    motion::MoveQueue& MoveQueue() { return moveQueue_; }
    motion::MotionSteps& Motion() { return motionSteps_; }
    motion::GraphicsState& Graphics() { return graphics_; }
    interpreter::InterpreterHost& Host() { return interpreterHost_; }
    shared::MachineStateSnapshot& Snapshot() { return snapshot_; }
    shared::HeidenhainPanelState& HeidenhainPanel() { return heidenhainPanel_; }
    shared::CycleStartKeys& CycleStart() { return cycleStartKeys_; }
    shared::MainControls& RunControls() { return runControls_; }
    // The active machine type: its settings, derived values, tool table,
    // ports, M codes and syntax checker, and the context its files are read
    // and written through.
    shared::MachineTypeState& MachineType() { return machineType_; }
    shared::MachineTypeContext& MachineTypeFiles() { return machineTypeContext_; }
    // The settings dialog: its operations on the machine type's record and
    // its window; the link buffer size its Machine Control page sets.
    shared::SettingsDialog& Settings() { return *settings_; }
    shared::TOptionTabDlg& OptionTabDlg() { return *optionTabDlg_; }
    shared::LinkBufferSize& LinkBuffer() { return linkBuffer_; }
    // The tooling: the tool pages' operations, the tool library window and
    // the tool view window.
    ToolingParts& Tooling() { return *tooling_; }
    // The machine-kind set-ups, New Billet and the set-up directives, with
    // the records they write; and the material model of the billet.
    MachineKindParts& MachineKinds() { return *kinds_; }
    motion::HeightGrid& Grid() { return heightGrid_; }
    motion::LatheProfile& Lathe() { return latheProfile_; }
    // The tool's drawing into the billet and the views' records, and the
    // read-outs of every window.
    motion::DisplayForm& Display() { return display_; }
    // The 3-D slice view with its shading pictures, which the simulation
    // view shows and its graphics timer updates.
    ProgramSliceView& SliceView() { return *sliceView_; }
    // The main window's layout, close and help, and the last start-up steps.
    MainWindowParts& WindowParts() { return *windowParts_; }
    // The simulation timer that the MachineTimer runs, with RESET and the
    // end of a run.
    ProgramSimulation& Simulation() { return *simulation_; }
    // The Heidenhain panel's program grid.
    HeidenhainPanelParts& HeidenhainParts() { return *heidenhainParts_; }
    // New Billet, the settings dialog's billet and tooling commands, the
    // material and the picture lists.
    BilletParts& Billets() { return *billets_; }
    // The File and Edit menus: the program's files, the editors' focus and
    // the edit commands.
    ProgramFileParts& Files() { return *programFiles_; }
    ProgramSettingsNeighbours& SettingsAround() { return settingsNeighbours_; }
    // The set-up window, which start-up shows once the main window is up
    // and the Options menu's "Set Up" shows again.
    SetupWindowParts& Setup() { return *setup_; }
    // The editor's navigation, find, syntax check, renumbering, calculator
    // and About window.
    EditorTools& Tools() { return *editorTools_; }
    // The machine modes, the cycle buttons, RESET, the read-out strip's keys
    // and fields, the jog pad and the two scroll bars.
    RunControlParts& ControlStrips() { return *controlStrips_; }
    // The Control Type menu: the switch between controls, "Show MdiPanel"
    // and the panel windows.
    ControlMenuParts& ControlMenus() { return *controlMenus_; }
    // The Heidenhain panel's graphics screen, built hidden.
    HeidenhainGraphicsParts& HeidenhainGraphics() { return *heidenhainGraphics_; }
    // The post-processor: "Isel Convertor", "Post &Process" and the
    // PostProcessTimer.
    ProgramPostProcessor& PostProcessing() { return *postProcessor_; }
    // The drawing of the design window: one for the whole run, stamped
    // with the cutting data of the Cutting Data Form.
    design::DesignModel& Design() { return design_; }
    // The drawing's files, its reset and the "&Design Files" commands; the
    // picture folders follow the Control Type switches.
    design::DrawingFiles& DrawingFiles() { return drawingFiles_; }
    // The drawing files' open and store dialogs.
    QtFileDialogs& DrawingDialogs() { return drawingDialogs_; }
    // The design window "Draventa" with its set-up; the main window's
    // post-processor list that the set-up fills with its CNC formats.
    DesignWindowParts& DesignWindow() { return *designWindow_; }
    DesignPostNeighbours& DesignPost() { return *designPost_; }
    // The design window's exchange with the simulator, from the
    // simulator's side, and the main window's commands through it.
    DesignSimulatorLink& DesignLink() { return *designLink_; }
    PostListRecord& PostList() { return postList_; }
    // The turning tool generators of the tool library window's "&Tool
    // Options", drawing in the design window.
    motion::TurningToolGenerators& ToolGenerators() { return *toolGenerators_; }

    // The view, zoom, rotate, flip and part-zoom buttons, the side view,
    // the graphics tick and the main window's context help.
    GraphicsViewParts& ViewParts() { return *views_; }
    // The link to a Mint motion controller and its port.
    ProgramMachineLink& MachineLink() { return *machineLink_; }
    // The pendant "CNC CONTROL", whose Cycle Start is the program's.
    link::PendantActions& Pendant() { return *pendantActions_; }
    link::TPendantForm& PendantForm() { return *pendant_; }
    // The text-command link to the Morrel controllers and its window.
    ProgramMorrelLink& MorrelLink() { return *morrelLink_; }
    // DNC transfer and the Pellith keypad on the link window's second port.
    ProgramDncLink& DncLink() { return *dncLink_; }
    // The link ports' settings dialog of "Set DNC Comms" and "Set &Machine
    // Comms Link".
    link::TComPortOptions& PortOptions() { return *portOptions_; }
    // The CIM cell's hand-shake and its CimActiveTimer.
    link::CimCell& CimCell() { return *cimCell_; }
    platform::RunTimers& RunTimers() { return runTimers_; }
    // The lesson player: the wizard's controls and the teach-level hooks.
    ProgramLessons& Lessons() { return *lessons_; }
    platform::MessageBoxes& Boxes() { return boxes_; }
    const shared::NumberStyle& Numbers() const { return numbers_; }

    // The program's own dialogs are its message boxes (the same object the
    // constructor was given): they follow the program's texts, and closing
    // the alarm window clears the link's alarm.
    void UseDialogs(shared::SharedDialogs& dialogs);

private:
    shared::ScreenGeometry Screen() const;
    // The drawing, the read-outs and the views wired to the simulation.
    void WireHeidenhainPanel();
    void WireDisplay(platform::TimerMode timerMode);
    // New Billet and the billet commands wired to the views and the menus.
    void WireBillets();
    // The program's files wired to the layout, the views and the editor's
    // navigation.
    void WireProgramFiles();
    // After a Control Type switch: what is shown is the new machine's.
    void ShowNewMachineState();
    // A new program or machine: no job time yet, and the line-number box
    // on the current line rather than the last run's.
    void ShowNothingRun();
    // The run controls wired to start-up, the layout, the tooling and the
    // machine type's files.
    void WireRunControls();
    // The Control Type menu wired to the layouts, the files and the views.
    void WireControlMenu(platform::TimerMode timerMode);
    // The Heidenhain graphics screen wired to the slice view, the stamp,
    // the end of a run, the panel windows and the help.
    void WireHeidenhainGraphics(platform::TimerMode timerMode);
    void WireHeidenhainModeKeys();
    // The design window wired to start-up, the machine kinds, the Control
    // Type menu, the set-up window, the link and the help.
    void WireDesignWindow(platform::TimerMode timerMode);
    // The graphics views wired to the billet, the slice view, the tooling
    // and the run controls.
    void WireViews(platform::TimerMode timerMode);
    // The machine link on the run's records, drawing on the views.
    void WireMachineLink(platform::TimerMode timerMode);
    // The link window's logic reaches the program's windows; the menu's
    // link, controller and window items.
    void WireLinkWindow();
    // The menu's link and controller items show their records.
    void ShowLinkItems();
    // The tool library window and the picture picker wired to the machine
    // kind's set-up, the machine mode, the turning view, the design window
    // and the help.
    void WireToolWindows();
    // Load Bitmap and the tool selection's picker folders.
    void WireDesignPictures();
    // The lesson player wired to the simulation's hooks and the panels'
    // Cycle Start.
    void WireLessons(platform::TimerMode timerMode);
    // The pendant on the run controls; the main window's Cycle Start, the
    // Options item, the design window and the panel layouts reach it.
    void WirePendant();
    // The tool library window's generator items draw their tools in the
    // design window; the new tools reach the tool lists.
    void WireToolGenerators();
    // The text-command link on the interpreter's command list, its window
    // among the panels, its menu item and its file.
    void WireMorrelLink(platform::TimerMode timerMode);
    // DNC transfer and the keypad on the text link, the editors, the
    // panels, the machine type's port settings and the settings dialog.
    void WireDncLink(platform::TimerMode timerMode);
    // The Heidenhain panel's menu and keypad, once everything they reach
    // stands.
    void WireHeidenhainMenu();
    // A main window view key pressed from the Pellith keypad.
    void PressMainViewKey(fanuc::MainViewKey key);
    // The two port-settings items on the machine type's port records, and
    // the CIM cell on the Control Type menu, the cycle start and the File
    // menu.
    void WireLinkPorts();
    void WireCimCell(platform::TimerMode timerMode);
    // The Z key of the link window: the tool length from where the tool
    // stands.
    void TakeToolLengthFromPosition();
    // The help of the main windows (the simulator's help file) at a context.
    void ShowMainHelp(int context);

    std::string startFolder_;
    // Every part shows its boxes through this; none opens inside a frame
    // exchange of the machine link.
    LinkSafeBoxes linkSafeBoxes_;
    platform::MessageBoxes& boxes_;
    AppState app_;
    platform::RunTimers runTimers_;
    interpreter::RecordInterpreterHost interpreterHost_{control_, config_, machineType_};
    // Starting and stopping a run picks the consumer the run needs.
    interpreter::InterpreterRunTimers runControl_;
    shared::PausedMessageBox messenger_;
    // The boxes that waited for the end of a frame exchange of the link.
    std::unique_ptr<shared::PausedMessageBox> lateBoxes_;
    shared::MessageTable messages_;
    shared::CaptionStore captions_;
    shared::ConfigurationState config_;
    shared::ControlSelection control_;
    // Start-up and the set-up window select controls through this; it
    // hands them to the Control Type menu once that is built.
    ControlSwitchForward controlMenu_;
    StartupContext context_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<shared::CaptionBinding> windowTexts_;
    shared::CycleDefinition cycleDefinition_;
    shared::CuttingData cuttingData_;
    shared::LinkAlarmFlags linkAlarm_;
    std::unique_ptr<shared::TCycleDefForm> cycleDefForm_;
    std::unique_ptr<shared::TCuttingDataForm> cuttingDataForm_;
    std::unique_ptr<shared::TMessagePanel> messagePanel_;
    std::unique_ptr<interpreter::TGandMCodeForm> gandMCodeForm_;
    std::vector<std::unique_ptr<shared::CaptionBinding>> dialogTexts_;
    shared::SharedDialogs* dialogs_ = nullptr;
    shared::RunState run_;
    interpreter::InterpreterState machine_;
    design::DesignModel design_{{cuttingData_, messenger_, machine_, config_, control_}};
    shared::MachineStateSnapshot snapshot_;
    shared::HeidenhainPanelState heidenhainPanel_;
    shared::CycleStartKeys cycleStartKeys_;
    shared::MainControls runControls_;
    shared::MachineTypeState machineType_;
    shared::NumberStyle numbers_;
    motion::MoveQueue moveQueue_{numbers_};
    motion::GraphicsState graphics_;
    motion::HeightGrid heightGrid_;
    motion::LatheProfile latheProfile_;
    motion::BilletCulling billetCulling_;
    AppMotionHost motionHost_{app_};
    // A drawing-import run's moves drawn into the design window's drawing.
    design::ImportedRunMoves inspectionImport_{design_};
    // The milling tool drawing and the read-outs (TDisplayForm).
    motion::DisplayForm display_{{machine_, interpreterHost_, numbers_, graphics_, heightGrid_, billetCulling_,
                                  motionHost_, inspectionImport_}};
    motion::MotionSteps motionSteps_{{moveQueue_, machine_, interpreterHost_, run_.ProgramLines, graphics_,
                                      billetCulling_, motionHost_, display_, inspectionImport_}};
    ProgramMachineNeighbours machineNeighbours_{machine_, graphics_};
    shared::MachineTypeContext machineTypeContext_{machineType_, config_,  control_,  app_.InstallFolder,
                                                  numbers_,     messages_, messenger_, machineNeighbours_};
    shared::LinkBufferSize linkBuffer_;
    QtFileDialogs drawingDialogs_{nullptr};
    design::DrawingFiles drawingFiles_{{design_,
                                        numbers_,
                                        messages_,
                                        boxes_,
                                        drawingDialogs_,
                                        {app_.InstallFolder, app_.MaterialFolderName,
                                         machineType_.Values.ToolFolders}}};
    ProgramSettingsNeighbours settingsNeighbours_{app_, machine_, interpreterHost_, display_};
    std::unique_ptr<shared::SettingsDialog> settings_;
    std::unique_ptr<shared::TOptionTabDlg> optionTabDlg_;
    std::unique_ptr<ToolingParts> tooling_;
    std::unique_ptr<MachineKindParts> kinds_;
    std::unique_ptr<MainWindowParts> windowParts_;
    // Before the file commands and the simulation that reach it, so that
    // it outlives them.
    std::unique_ptr<HeidenhainPanelParts> heidenhainParts_;
    std::unique_ptr<ProgramFileParts> programFiles_;
    int exitStatus_ = 0;
    std::unique_ptr<ProgramSimulation> simulation_;
    std::unique_ptr<BilletParts> billets_;
    std::unique_ptr<ProgramSliceView> sliceView_;
    std::unique_ptr<SetupWindowParts> setup_;
    std::unique_ptr<EditorTools> editorTools_;
    std::unique_ptr<RunControlParts> controlStrips_;
    std::unique_ptr<ControlMenuParts> controlMenus_;
    std::unique_ptr<HeidenhainGraphicsParts> heidenhainGraphics_;
    std::unique_ptr<ProgramPostProcessor> postProcessor_;
    std::unique_ptr<GraphicsViewParts> views_;
    std::unique_ptr<ProgramMachineLink> machineLink_;
    PostListRecord postList_;
    std::unique_ptr<DesignPostNeighbours> designPost_;
    std::unique_ptr<DesignWriterNeighbours> designWriter_;
    std::unique_ptr<DesignSimulatorLink> designLink_;
    std::unique_ptr<DesignWindowParts> designWindow_;
    std::unique_ptr<DesignPickerWindow> designPicker_;
    std::unique_ptr<DesignPictureLibrary> designPictures_;
    // The design window's drawing as the contour cycle's geometry engine.
    std::unique_ptr<DesignContourDrawing> contourDrawing_;
    // The design window as the turning tool generators draw in it.
    std::unique_ptr<DesignToolWindow> toolDrawing_;
    std::unique_ptr<motion::TurningToolGenerators> toolGenerators_;
    std::unique_ptr<link::PendantActions> pendantActions_;
    // Parented to the main window, which may go first.
    QPointer<link::TPendantForm> pendant_;
    std::unique_ptr<ProgramMorrelLink> morrelLink_;
    std::unique_ptr<ProgramDncLink> dncLink_;
    // Parented to the main window, which may go first.
    QPointer<link::TComPortOptions> portOptions_;
    class CimCellHooks;
    std::unique_ptr<CimCellHooks> cimCellHooks_;
    std::unique_ptr<link::CimCell> cimCell_;
    std::function<void()> viewsChangedBefore_;
    std::unique_ptr<ProgramLessons> lessons_;
};

}  // namespace trunovo::app
