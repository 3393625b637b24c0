/*
 * Derives a control's program folders, default extension and dialog filter from its row in the
 * control table. ProgramDialogSettingsFor takes its folder from ProgramFoldersFor, so the two
 * agree for the same control. For a control without a row, both return their record as first
 * constructed.
 */
#include "services/programs/program_dialog_settings.h"

#include "platform/paths.h"
#include "services/run/control_table.h"

namespace trunovo::services {

ProgramFolderSet ProgramFoldersFor(shared::ControlType type, const std::string& studentsFolder, bool euromac) {
    ProgramFolderSet set;
    const ControlRow* row = ControlRowOf(type);
    if (!row) return set;
    const ControlFileWords words = FileWordsOf(*row, euromac);
    set.MetricRelative = "\\cncfiles\\" + words.ProgramWordRelative + "\\";
    set.InchRelative = "\\cncfiles\\inches\\" + words.ProgramWordInch + "\\";
    // The metric full path has a folder word of its own, so it is not built from MetricRelative
    // the way the inch path is built from InchRelative.
    set.MetricFull = platform::JoinPath(studentsFolder, "\\cncfiles\\" + words.ProgramWordMetric + "\\");
    set.InchFull = platform::JoinPath(studentsFolder, set.InchRelative);
    return set;
}

ProgramDialogSettings ProgramDialogSettingsFor(shared::ControlType type, bool metric,
                                               const std::string& studentsFolder, bool euromac) {
    ProgramDialogSettings s;
    const ControlRow* row = ControlRowOf(type);
    if (!row) return s;
    const ControlFileWords words = FileWordsOf(*row, euromac);
    s.DefaultExtension = words.Extension;
    s.FilterIndex = words.FilterIndex;
    const ProgramFolderSet folders = ProgramFoldersFor(type, studentsFolder, euromac);
    s.ProgramFolder = metric ? folders.MetricFull : folders.InchFull;
    s.ControlFolder = metric ? row->MemoryMetric : row->MemoryInch;
    return s;
}

}  // namespace trunovo::services
