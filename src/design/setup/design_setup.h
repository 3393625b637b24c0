#pragma once
// The design window's set-up, driven from outside the window: start-up
// defaults (InitDesignForm), the folders, dialogs, unit defaults and CNC
// formats of the units and machine kind (InitDesignFolders on start-up and
// every machine-kind switch, SetupDesignFolders after every Control Type
// choice), the reset of the program-writing state, the drawing plane, the
// copy mode and Quit with the design configuration file "Draventa.cfg".
//
// The machine kind and units are read from the program's records, never
// kept: turning is the configuration's turning flag, punch and nibble the
// checked punch control, anything else milling.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/programs/post_list.h"
#include "design/autopath/auto_toolpath.h"
#include "design/autopath/row_generators.h"
#include "design/clearing/clear_rows.h"
#include "design/exchange/dxf_exchange.h"
#include "design/exchange/plot_import.h"
#include "design/corners/corner_commands.h"
#include "design/layers/layer_commands.h"
#include "design/leads/lead_commands.h"
#include "design/pockets/pocket_commands.h"
#include "design/shapes/shape_tags.h"
#include "design/files/design_folders.h"
#include "design/files/design_window_view.h"
#include "design/files/drawing_files.h"
#include "design/model/design_model.h"
#include "design/mouse/drawing_mouse.h"
#include "design/panels/attribute_commands.h"
#include "design/panels/entity_values.h"
#include "design/panels/entry_panel_layout.h"
#include "design/panels/panel_commands.h"
#include "design/setup/cnc_formats.h"
#include "design/templates/post_templates.h"
#include "design/toolpaths/toolpath_list.h"
#include "design/tooldesign/tool_design_files.h"
#include "design/trim/trim_commands.h"
#include "design/transform/transform_commands.h"
#include "design/view/drawing_redraw.h"
#include "design/window/window_commands.h"
#include "shared/machine/machine_type_context.h"

namespace trunovo::design {

// What the set-up sets outside the design subsystem, and what the mouse
// asks of the program. Each call does nothing here; the program forwards
// them, tests record them.
class DesignSetupNeighbours : public DrawingMouseNeighbours {
public:
    virtual ~DesignSetupNeighbours() = default;
    // The machine link's unit factor: 1 metric, 25.4 inch.
    virtual void SetUnitFactor(float /*factor*/) {}
    // The caption of the cutting-data window's feed label.
    virtual void SetFeedRateLabel(const std::string& /*text*/) {}
    // The cutting-data window shows its record again.
    virtual void ShowCuttingData() {}
    // The cutting-data window laid out for the chosen cycle's template,
    // centred over the drawing and shown, not modal.
    virtual void OpenCuttingDataWindow() {}
    // The simulator's 3D views are drawn anew.
    virtual void RequestGraphicsRedraw() {}
};

struct DesignSetupContext {
    DesignModel& Model;
    DrawingFiles& Files;
    // Units, turning flag, students' folder and the remembered formats; the
    // checked control; the installation folder; the tool picture folders;
    // the messages; the machine data folder the program writer rebuilds.
    shared::MachineTypeContext& Machine;
    // "Material", the material pictures' folder word.
    const std::string& MaterialFolder;
    // The main window's post-processor list, filled with the formats.
    services::PostListRecord& PostList;
    DesignSetupNeighbours& Neighbours;
    // The CNC screen's question before a template is deleted.
    platform::MessageBoxes& Boxes;
    // The pocket rings' timer: manual in tests.
    platform::TimerMode Timers = platform::TimerMode::Live;
};

// The check marks of the "Drawing Mode" menu: one plane item is checked.
struct PlaneMenuChecks {
    bool MillingXYPlane = true;
    bool MillingXZPlane = false;
    bool MillingYZPlane = false;
    bool Turning1 = false;

    void Check(int plane);
};

// Start values of the window's tools and of the program writer that the
// set-up puts in place.
struct DesignToolValues {
    // The tool path chosen last; -1 none.
    int LastToolpath = -1;
    // Radians: the angle of leads.
    float LeadAngle = 0.785398163f;
    // The scale input box's default answer.
    std::string ScaleAnswer = "1";
    // Pixels: half the side of an entity's handles.
    int HandleSize = 3;
    // The rubber band is restored at the next mouse move over the drawing.
    bool ZoomPending = false;
};

struct DesignSetupState {
    // Clear until the window has been shown once: its first show resets the
    // drawing and enables painting.
    int DesignReady = 0;
    DesignDialogDefaults Dialogs;
    CncFormatChoice Formats;
    // Shown by "Post Processor", hidden by its "OK".
    bool CncTypesPanelVisible = false;
    float UnitFactor = 1;
    // The snap edit's value: the pick distance of snapping.
    float SnapDistance = 5;
    // The lettering fonts: the sub-folders of InstallFolder\FONTSHP.
    ListChoice FontShpBox;
    // Copy mode of the transforms; the Copy button's caption.
    bool CopyMode = false;
    std::string CopyOnCaption;
    PlaneMenuChecks PlaneItems;
    // The cutting-data window's feed label, by plane (the entry panel's
    // centre labels follow the plane too).
    std::string FeedRateLabel;
    DesignToolValues Tools;
    // The switches of the area-clearing rows (tool paths or part model,
    // inside or outside group).
    AreaClearingState Clearing;
};

class DesignSetup {
public:
    explicit DesignSetup(const DesignSetupContext& context);

    DesignSetupState& State() { return s_; }
    const DesignSetupState& State() const { return s_; }
    // The chosen format's templates and the CNC screen.
    PostTemplates& Templates() { return templates_; }
    // The drawing's repaint and view changes, with the display switches;
    // they paint only once the window has been set up.
    DrawingRedraw& Redraw() { return redraw_; }
    // The entry panel's layout for the mode and tool, an entity's values
    // shown in it and in the cutting-data window, and the mode buttons.
    EntryPanelLayout& EntryPanel() { return entry_; }
    EntityValues& Values() { return values_; }
    ModeButtons& Modes() { return modes_; }
    // The mouse on the drawing and the drawing tools.
    DrawingMouse& Mouse() { return mouse_; }
    // The Build CNC panel's list of named tool paths.
    ToolpathListCommands& Toolpaths() { return toolpaths_; }
    // Trim (with divide) and Extend of the lower button row.
    TrimCommands& Trims() { return trims_; }
    // Fillet, Chamfer, Tangent and Offset mode's "Do Offset".
    CornerCommands& Corners() { return corners_; }
    // DXF import and export; clip art and lettering from plot files.
    DxfExchange& Dxf() { return dxf_; }
    PlotImport& Plots() { return plots_; }
    // The GO buttons of Move, Rotate and Mirror mode and the Scale button.
    TransformCommands& Transforms() { return transforms_; }
    // The feed/fast switch, the colour strip, Hide Layer and Show Layer.
    AttributeCommands& Attributes() { return attributes_; }
    // Inside and outside shapes and the group buttons; leads; pockets.
    ShapeCommands& Shapes() { return shapes_; }
    LeadCommands& Leads() { return leads_; }
    PocketCommands& Pockets() { return pockets_; }
    // "Auto Toolpath".
    AutoToolpathCommands& AutoPaths() { return autopaths_; }
    // Tool designs and shape pictures: "Save Geometry", "Save Shape" and
    // the writers the tool designer drives.
    ToolDesignFiles& ToolDesigns() { return tooldesigns_; }
    // The Layer and Change panels and Undo.
    LayerCommands& Layers() { return layers_; }
    // The window's keys, point and picture groups, templates and the New
    // Drawing button.
    WindowCommands& Window() { return windowCommands_; }

    // The design window once it is built; nullptr: none.
    void UseWindow(DesignWindowView* window);

    // ---- Called from outside the window.
    // Start-up, once.
    void InitDesignForm();
    // Start-up and every machine-kind switch: everything follows the units
    // and the kind; the drawing holds no entity afterwards.
    void InitDesignFolders();
    // After every Control Type choice from the menu: folders, dialogs and
    // formats again; the drawing is not touched.
    void SetupDesignFolders();
    // The program writer starts again; the first time also resets the
    // drawing (and then repaints).
    void ResetProgramState();
    // The same at start-up: no drawing reset, no repaint.
    void ResetProgramStateQuiet();
    // The window is shown.
    void FormShow();

    // ---- Handlers of the window.
    // The format list's chosen item (also the main window's post list).
    void ListOfCnctypesClick();
    // The text of the edit CNCtype, typed or chosen. Another format's text
    // ends the punch-and-nibble mode a template switched on.
    void SetCncTypeText(const std::string& text);
    void XYButtonClick();
    void XZbuttonClick();
    void YZbuttonClick();
    void ZXbuttonClick();
    void CopyOnClick();
    // "Change" (and the cutting-data window's OK): an undo snapshot, the
    // cutting-data window shown when something is listed, then every value
    // of it written into the selection.
    void ChangeButtonClick();
    // Writes "Draventa.cfg" and the redo snapshot, then closes the window.
    void QuitClick();
    // "Post Processor" and its panel's "OK" and "Update".
    void PostButtonClick() { s_.CncTypesPanelVisible = !s_.CncTypesPanelVisible; }
    void SpeedButton1Click() { s_.CncTypesPanelVisible = false; }
    void UpDateButtonClick();
    // "NEW": the chosen format copied into a format named by CNCtype.
    void NewPostButtonClick();
    // The grid and snap edits as typed: a text that is no number is
    // reported and the previous value kept. True when taken.
    bool GridValueChange(const std::string& text);
    bool SnapValueChange(const std::string& text);

    // InstallFolder\Draventa.cfg.
    std::string DesignConfigFile() const;
    // "Turning", "Milling" or "Punch and Nibble".
    std::string KindWord() const;

private:
    bool Metric() const { return c_.Machine.Config.MetricUnits != 0; }
    bool Turning() const { return c_.Machine.Config.TurningMode != 0; }
    DesignFolderInputs FolderInputs() const;
    // The dialogs of the table; the drawing files' and the picture items'
    // dialogs take their part.
    void SetDialogs(PunchToolFolder punch);
    void MakeStudentsFolders();
    void FillCncFormats();
    // The format list's item index, or item 0 when it names no item.
    void ChooseFormat(int index);
    void FillPostList();
    void SetPlane(std::int16_t plane);
    // The common end of a plane switch.
    void FinishPlaneSwitch(std::int16_t plane);
    void ResetWriterState();
    // A number typed into an edit; nothing when it is no number (reported).
    std::optional<float> EditNumber(const std::string& text);

    DesignSetupContext c_;
    DesignSetupState s_;
    PostTemplates templates_;
    DrawingRedraw redraw_{{c_.Model, c_.Machine.Messages, s_.DesignReady, s_.SnapDistance}};
    EntryPanelLayout entry_{{c_.Model, c_.Machine.Messages}};
    EntityValues values_{{c_.Model, c_.Machine.Numbers, templates_}};
    ModeButtons modes_{{c_.Model, entry_, s_.Tools.ZoomPending}};
    DxfExchange dxf_{{c_.Model, c_.Machine.Numbers, c_.Machine.Messages, c_.Files.FileDialogs(), s_.Dialogs}};
    PlotImport plots_{{c_.Model, c_.Machine.Messages, c_.Boxes, c_.Files.FileDialogs(), s_.Dialogs}};
    DrawingMouse mouse_{{c_.Model, redraw_, c_.Files, entry_, values_, templates_, modes_, c_.Machine.Messages,
                         s_.DesignReady, s_.SnapDistance, s_.Tools.ZoomPending, c_.Machine.InstallFolder,
                         s_.FontShpBox, s_.Dialogs.OpenFontDialog, plots_, c_.Neighbours}};
    ToolpathListCommands toolpaths_{{c_.Model, c_.Machine.Messages, modes_, values_, templates_}};
    TrimCommands trims_{{c_.Model, c_.Machine.Messages, c_.Boxes, values_, modes_}};
    TransformCommands transforms_{
        {c_.Model, entry_, values_, redraw_, c_.Machine.Messages, c_.Boxes, s_.CopyMode, s_.Tools.ScaleAnswer,
         templates_.State().ListOfCycles.Text}};
    AttributeCommands attributes_{{c_.Model, modes_, values_, templates_, c_.Boxes}};
    CornerCommands corners_{{c_.Model, c_.Machine.Messages, c_.Boxes, modes_}};
    ShapeCommands shapes_{{c_.Model, c_.Machine.Messages, modes_}};
    LeadCommands leads_{{c_.Model, c_.Machine.Messages, s_.Tools.LeadAngle}};
    PocketCommands pockets_{{c_.Model, c_.Machine.Messages, modes_, shapes_, c_.Timers, [this] { window_->Redraw(); }}};
    RowGenerators rows_{{c_.Model, c_.Machine.Messages, s_.Clearing, nullptr, [this] { window_->Redraw(); }}};
    AutoToolpathCommands autopaths_{{c_.Model, c_.Machine.Messages, c_.Machine.Numbers, c_.Boxes, modes_, pockets_,
                                     toolpaths_, redraw_.Display(), s_.Clearing, rows_, [this] { window_->Redraw(); },
                                     [this] { c_.Neighbours.RequestGraphicsRedraw(); }}};
    ToolDesignFiles tooldesigns_{{c_.Model, c_.Machine.Numbers, c_.Machine.Messages, c_.Files.FileDialogs(), redraw_,
                                   dxf_.DesignWorkList, c_.Machine.InstallFolder,
                                   c_.Machine.Machine.Values.ToolFolders[0]}};
    LayerCommands layers_{{c_.Model, c_.Files, modes_, pockets_, [this] { window_->Redraw(); }}};
    WindowCommands windowCommands_{
        {c_.Model, c_.Files, mouse_, modes_, redraw_, c_.Machine.Messages, c_.Boxes, s_.Dialogs}};
    NoDesignWindow noWindow_;
    DesignWindowView* window_ = &noWindow_;
    // The kind the formats were last set up for by a Control Type choice
    // or a kind switch, and the kind before it.
    std::string kindOfFormats_;
    std::string kindBeforeSwitch_;
    // A students' folder that cannot be made is reported once.
    std::vector<std::string> reportedFolders_;
};

}  // namespace trunovo::design
