#pragma once
// The settings dialog's operations on the active machine type's record:
// OK and Cancel, choosing and deleting a machine type, the change handlers
// of the edits that feed derived values, the units switch and the six
// program-text buttons. The dialog's window shows the record and calls
// these; the record is the only store, so every part of the program sees a
// typed value at once, and Cancel puts back what the record held when the
// dialog opened.
#include <optional>
#include <string>
#include <vector>

#include "platform/message_boxes.h"
#include "shared/machine/machine_type_context.h"
#include "shared/settings/program_text_transforms.h"
#include "shared/settings/settings_neighbours.h"
#include "shared/text/editor_lines.h"

namespace trunovo::shared {

// The dialog's pages in tab order.
enum class SettingsPage { MachineSettings, BilletSettings, ToolOffsets, SelectTooling, MachineControl, RS232Options };
inline constexpr int kSettingsPageCount = 6;

// The depth of the machine link's move buffer, with the two texts the link
// shows: the size and half the size.
struct LinkBufferSize {
    int Size = 2;
    std::string SizeText = "2";
    std::string HalfText = "1";
};

// What a units switch resets: the feeds, the thread lead, the arc radius
// tolerance and the jog box item.
struct UnitDefaults {
    float Feed = 0;
    float ThreadLead = 0;
    float ArcRadiusTolerance = 0;
    int JogItem = 0;
};
UnitDefaults UnitDefaultsFor(bool metric);

// The key code of the Delete key in the machine list.
inline constexpr int kDeleteKey = 46;

struct SettingsDialogContext {
    MachineTypeContext& Machine;
    SettingsNeighbours& Neighbours;
    EditorLines& Editor;            // the main program editor
    platform::MessageBoxes& Boxes;  // the confirmation box
    LinkBufferSize& LinkBuffer;
};

class SettingsDialog {
public:
    explicit SettingsDialog(SettingsDialogContext context) : c_(context) {}

    MachineSettings& Settings() { return c_.Machine.Machine.Settings; }
    // The active machine type's name, as the "Active Machine Type" edit shows it.
    std::string& MachineName() { return c_.Machine.Config.MachineFileName; }
    // The machine files of the installation for the current units and kind.
    const std::vector<std::string>& MachineFiles() const { return c_.Machine.Machine.Folder.MachineFileList; }
    const LinkBufferSize& LinkBuffer() const { return c_.LinkBuffer; }

    // The dialog opens: the machine list holds still while it is shown, and
    // what the record holds now is what Cancel goes back to.
    void FormShow();
    // Applies the settings (only the machine label while a program runs)
    // and closes.
    void OKBtnClick();
    // Puts back the values held when the dialog opened (or when a machine
    // type was last chosen, deleted or switched to other units in it) and
    // closes.
    void CancelBtnClick();

    // Saves the active machine type into the students' tree and reads its
    // billet settings back from there.
    void SaveAndReloadSettings();

    // A machine file of the list was clicked: the machine type it leaves is
    // saved and the clicked one becomes the active machine type. Refused
    // (message 209) while the machine link is on.
    void FileListBox1Click(const std::string& item);
    // A key was released in the machine list; the Delete key deletes the
    // selected machine type after the operator confirms, as long as
    // another one remains.
    void FileListBox1KeyUp(int key, int selected);

    // Change handlers: the window runs each after writing its edit's text
    // into the record.
    void EditMachineFileNameChange();
    void EditMaxFastTraverseChange();
    void MotionOnXChange() { MotionOnChange(Settings().MotionOnX, Directions().X); }
    void MotionOnYChange() { MotionOnChange(Settings().MotionOnY, Directions().Y); }
    void MotionOnZChange() { MotionOnChange(Settings().MotionOnZ, Directions().Z); }
    void BufferSizeChange();

    // The units radio group was clicked (its item is in the record).
    void UnitsOfMeasure1Click();
    // Sets the units item as code does, running the click handler when the
    // item changes.
    void SetUnitsOfMeasure(int item);
    void ApplyUnitsOfMeasure();
    void ResetUnitDefaults();

    // The RS232 page's buttons.
    void Remove_Spaces_ButtonClick();
    void Add_Spaces_ButtonClick();
    void Add_Decimal_Points_ButtonClick();
    void SpeedButton2Click();  // "Add Line End Character"
    void Remove_Line_End_Character_buttonClick();
    void Remove_Empty_Lines_ButtonClick();

private:
    struct OpenedValues {
        MachineSettings Settings;
        std::string MachineName;
        float RapidRate = 0;
        AxisDirections MotionDirection;
        LinkBufferSize LinkBuffer;
    };

    AxisDirections& Directions() { return c_.Machine.Machine.Values.MotionDirection; }
    void MotionOnChange(const std::string& text, int& direction);
    void TakeSnapshot();
    void CloseDialog();
    void ShowMachineLabel();
    // The machine type, its M codes and its program error list by the
    // active name.
    void LoadNamedMachine();
    void RereadMachineFileList();
    void LoadUnitBilletAndTooling();
    void DeleteMachineFiles(const std::string& name);
    std::optional<int> WholeNumberOrReport(const std::string& text);
    void ReplaceEditorLines(const ProgramText& lines);

    SettingsDialogContext c_;
    OpenedValues opened_;
};

}  // namespace trunovo::shared
