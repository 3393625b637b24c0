#pragma once
// What the emulated control decides about program files: the folder the
// program dialogs open in, the extension and filter they default to, and
// the folder of the control's memory. Choosing a control fills this record;
// the file commands only read it.
#include <string>

#include "shared/machine/control_type.h"

namespace trunovo::services {

struct ProgramDialogSettings {
    // The control's program folder ("\"-joined below the students' folder):
    // the initial folder of the open and the save dialog.
    std::string ProgramFolder;
    // The extension a saved program gets, with its ".", and the index
    // (1-based) of the filter both program dialogs start with.
    std::string DefaultExtension = ".fnm";
    int FilterIndex = 2;
    // The memory folder word, such as "\Fanuc0M\" ("\Fanuc0M\Inches\" in
    // inch work), below the students' folder.
    std::string ControlFolder;
};

// A control's program folder four ways: below the students' folder (full)
// and as the part after it (relative), for metric and for inch work.
struct ProgramFolderSet {
    std::string MetricFull, InchFull, MetricRelative, InchRelative;
    bool operator==(const ProgramFolderSet&) const = default;
};
ProgramFolderSet ProgramFoldersFor(shared::ControlType type, const std::string& studentsFolder, bool euromac);

// The settings of a control as its menu item sets them: studentsFolder +
// "\cncfiles\" (metric) or "\cncfiles\inches\" (inch) + the control's
// program folder word. Punch and nibble writes Euromac programs when the
// machine is a Euromac one. Controls that are never chosen keep the
// defaults.
ProgramDialogSettings ProgramDialogSettingsFor(shared::ControlType type, bool metric,
                                               const std::string& studentsFolder, bool euromac);

}  // namespace trunovo::services
