#pragma once
// What the interpreter reads of the program around it: the selected control
// and machine kind, the active machine type's settings, values, tool table
// and M codes, and the switches of the windows (panels, main window, machine
// link, lessons). The program, the headless run and tests all use
// RecordInterpreterHost, whose switches are the program's records and whose
// hooks the composition root sets.
#include <functional>
#include <string>
#include <vector>

#include "shared/geometry/geometry_types.h"
#include "shared/machine/control_type.h"
#include "shared/machine/machine_settings.h"
#include "shared/machine/machine_type_context.h"
#include "shared/settings/configuration.h"
#include "shared/settings/setup_directives.h"
#include "shared/tooling/tool_table.h"

namespace trunovo::interpreter {

// Check boxes, menu items and lamps of other windows that the decoders test.
struct HostSwitches {
    // --- main window ---
    bool ShowMdiPanel1 = false;  // a control panel is shown beside the main window
    bool ToolPath = false;       // the hidden tool-path box: no pauses, no new billet
    bool PartZoom = false;       // Heidenhain ISO blank corners leave the billet alone
    bool View3d = true;
    int LevelGroup = 0;  // training level: 0 free, 1 teach lessons, 2 wizards, 3 post-process
    // --- control panels ---
    bool BlockDelet1Visible = false;  // the mill panels' block-delete key is shown
    bool OptStop1Visible = false;     // ... and the optional-stop key
    bool BlockDeleteLampLit = false;  // the turning panels' block-delete lamp
    bool ParameterMode = false;       // the Heidenhain panel's parameter mode
    // --- machine link ---
    bool MachineLink = false;   // the link window drives a real machine
    bool PostProcess = false;   // the run goes to the post-processor
    bool MachineLink1 = false;  // the text-command link menu item
    bool Vuzu328Link = false;   // the motion-controller link menu item is ticked
    // The hidden NextMove box: a NextMove controller type is chosen (NextStep
    // is the only one the link window drives).
    bool NextMove = true;
    // --- billet ---
    float BilletZSize = 0;        // the billet's extent along Z (length on a lathe)
    shared::Point3 BilletShift;   // the settings' billet shift; the coded turning dialect writes Z
    // --- program files ("\"-joined paths) ---
    // InstallFolder followed by the selected control's memory folder: called
    // programs lie there while a panel is shown.
    std::string ControlMemoryFolder;
    std::string OpenDialogFolder;  // the open dialog's folder: called programs without a panel
    // The open dialog's file name: the file of the program that runs. A
    // sub-program call or return that switches files writes it.
    std::string OpenProgramFile;
    std::string PanelProgramName = "O0000";  // the 0M panel's program name (NameLabel)
    // The Heidenhain panel's program name: the program held in its memory
    // ("<name>.hei" in the control's memory folder). Empty until the panel
    // has a program.
    std::string HeidenhainProgramName;
};

class InterpreterHost {
public:
    virtual ~InterpreterHost() = default;

    virtual const shared::ControlSelection& Control() const = 0;
    // Units, machine kind and supervisor mode.
    virtual const shared::ConfigurationState& Config() const = 0;
    virtual const shared::MachineSettings& Settings() const = 0;
    // The one way a program changes a setting (a lathe's G50 writes the axis
    // shifts): the edit is made on the settings the dialog shows and the
    // files are written from.
    virtual void EditSettings(const std::function<void(shared::MachineSettings&)>& edit) = 0;
    virtual const shared::MachineValues& Values() const = 0;
    // The tool table: decoders read offsets and write tool definitions.
    virtual shared::ToolTable& Tools() = 0;
    // Whether the lathe's tool cuts outside (its retracts go to larger X).
    virtual bool ExternalTurningTool() const { return true; }
    virtual const std::vector<std::string>& McodeList() const = 0;
    virtual HostSwitches& Switches() = 0;
    virtual const HostSwitches& Switches() const = 0;
    // Lesson lines kept line for line with the program.
    virtual std::vector<std::string>& LessonScript() = 0;
    // A Heidenhain BLK FORM line: the blank's corners, the billet shift and
    // the settings' billet edits, which the program's billet owns; other
    // lines change nothing.
    virtual void ReadBlkForm(const std::string& line) = 0;
    // A Heidenhain ISO blank corner (G30 the minimum, G31 the maximum),
    // through the same records as BLK FORM.
    virtual void SetBlankCorner(shared::BlankCorner corner, const shared::BlankCornerWords& words) = 0;
    // A tool the program defined (its row already written in Tools()) joins
    // the tool library: the row becomes the selected tool row, shown in the
    // main window's tool field.
    virtual void AddProgramTool(int row) = 0;

    bool TurningMode() const { return Config().TurningMode != 0; }
    bool MetricUnits() const { return Config().MetricUnits != 0; }
    bool SupervisorMode() const { return Config().SupervisorMode; }
};

// A host over the program's own records; it keeps the switches and the
// lesson script, which the windows and the lesson player set and read.
class RecordInterpreterHost final : public InterpreterHost {
public:
    RecordInterpreterHost(const shared::ControlSelection& control, const shared::ConfigurationState& config,
                          shared::MachineTypeState& machine)
        : control_(control), config_(config), machine_(machine) {}

    const shared::ControlSelection& Control() const override { return control_; }
    const shared::ConfigurationState& Config() const override { return config_; }
    const shared::MachineSettings& Settings() const override { return machine_.Settings; }
    void EditSettings(const std::function<void(shared::MachineSettings&)>& edit) override {
        if (edit) edit(machine_.Settings);
    }
    const shared::MachineValues& Values() const override { return machine_.Values; }
    shared::ToolTable& Tools() override { return machine_.Tools; }
    const std::vector<std::string>& McodeList() const override { return machine_.McodeList; }
    HostSwitches& Switches() override { return switches_; }
    const HostSwitches& Switches() const override { return switches_; }
    std::vector<std::string>& LessonScript() override { return lessonScript_; }
    void ReadBlkForm(const std::string& line) override {
        if (OnReadBlkForm) OnReadBlkForm(line);
    }
    void SetBlankCorner(shared::BlankCorner corner, const shared::BlankCornerWords& words) override {
        if (OnSetBlankCorner) OnSetBlankCorner(corner, words);
    }
    void AddProgramTool(int row) override {
        if (OnAddProgramTool) OnAddProgramTool(row);
    }
    bool ExternalTurningTool() const override { return OnExternalTurningTool ? OnExternalTurningTool() : true; }

    // Who takes BLK FORM lines: the program's billet, or a headless run's
    // records. Without one there is no billet to set.
    std::function<void(const std::string&)> OnReadBlkForm;
    std::function<void(shared::BlankCorner, const shared::BlankCornerWords&)> OnSetBlankCorner;
    // Who keeps the tool library; a headless run has none.
    std::function<void(int)> OnAddProgramTool;
    // The tooling's current tool; without tooling a tool cuts outside.
    std::function<bool()> OnExternalTurningTool;

private:
    const shared::ControlSelection& control_;
    const shared::ConfigurationState& config_;
    shared::MachineTypeState& machine_;
    HostSwitches switches_;
    std::vector<std::string> lessonScript_;
};

}  // namespace trunovo::interpreter
