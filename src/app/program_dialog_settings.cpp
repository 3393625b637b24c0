/*
 * Looks up a control type in a fixed table and builds the file dialog's extension, filter and
 * folders from its row. The unit system selects the folder word and adds an inch subfolder, and
 * one control has a variant that overrides part of its row.
 */
#include "app/program_dialog_settings.h"

#include "platform/paths.h"

namespace trunovo::app {

namespace {

// One table row per control type. The metric and inch words are separate because their spelling
// can differ, as "Fanuc21iT" and "Fanuc21it" do.
struct ControlFiles {
    shared::ControlType Type;
    const char* Extension;
    int Filter;
    const char* MetricWord;
    const char* InchWord;
    // The memory folder word; in inch work "Inches\" follows it.
    const char* MemoryWord;
};

// Folder words are spelt as the data trees spell them; paths are matched
// without regard to case.
constexpr ControlFiles kControls[] = {
    {shared::ControlType::Heidenhain145, ".hei", 1, "Heid145", "Heid145", "\\Heid145\\"},
    {shared::ControlType::HeidenHain155, ".hei", 1, "Heid155", "Heid155", "\\Heid155\\"},
    {shared::ControlType::HeidenHain355, ".hei", 1, "Heid355", "Heid355", "\\Heid355\\"},
    {shared::ControlType::HeidenHainISO1, ".iso", 6, "HeidIS0", "HeidIS0", "\\Heidis0\\"},
    {shared::ControlType::FanucMill1, ".fnm", 2, "Fanuc0M", "Fanuc0M", "\\Fanuc0M\\"},
    {shared::ControlType::Fanuc21iM, ".fnm", 2, "Fanuc21iM", "Fanuc21iM", "\\Fanuc21iM\\"},
    {shared::ControlType::FanucTurn1, ".fnl", 3, "Fanuc0T", "Fanuc0T", "\\Fanuc0T\\"},
    {shared::ControlType::Fanuc21iT, ".fnl", 3, "Fanuc21iT", "Fanuc21it", "\\Fanuc21IT\\"},
    {shared::ControlType::EmcoTurn242, ".cnc", 7, "EmcoTurn 242", "EmcoTurn 242", "\\EmcoTurn 242\\"},
    {shared::ControlType::CNCGravik, ".cnc", 7, "Gravik", "Gravik", "\\Gravik\\"},
    {shared::ControlType::Siemens802DTurn, ".cnc", 7, "Siemens 802D Turn", "Siemens 802D Turn",
     "\\Siemens 802D Turn\\"},
    {shared::ControlType::Siemens802DMill, ".cnc", 7, "Siemens 802D Mill", "Siemens 802D Mill",
     "\\Siemens 802D Mill\\"},
};

}  // namespace

// For Fanuc21iT in inch work the program folder ends in "\cncfiles\inches\Fanuc21it\" and the
// control folder is "\Fanuc21IT\Inches\". A type without a row gets the settings as
// default-constructed.
ProgramDialogSettings ProgramDialogSettingsFor(shared::ControlType type, bool metric,
                                               const std::string& studentsFolder, bool euromac) {
    ProgramDialogSettings s;
    for (const ControlFiles& row : kControls) {
        if (row.Type != type) continue;
        // The flag counts only together with CNCGravik; for other types it changes nothing.
        const bool euromacPunch = type == shared::ControlType::CNCGravik && euromac;
        s.DefaultExtension = euromacPunch ? ".nc" : row.Extension;
        s.FilterIndex = euromacPunch ? 10 : row.Filter;
        const std::string word = euromacPunch ? "Euromac" : metric ? row.MetricWord : row.InchWord;
        s.ProgramFolder =
            platform::JoinPath(studentsFolder, std::string(metric ? "\\cncfiles\\" : "\\cncfiles\\inches\\") + word + "\\");
        // Taken from the row even for the Euromac variant, which therefore keeps "\Gravik\" here.
        s.ControlFolder = std::string(row.MemoryWord) + (metric ? "" : "Inches\\");
        break;
    }
    return s;
}

}  // namespace trunovo::app
