#include "shared/settings/settings_dialog.h"


#include "platform/paths.h"
#include "shared/machine/billet_settings_file.h"
#include "shared/machine/machine_file.h"
#include "shared/machine/machine_type.h"
#include "shared/machine/mcode_list.h"
#include "shared/messages/shared_messages.h"
#include "shared/run/run_state.h"
#include "shared/tooling/tooling_file.h"

namespace trunovo::shared {

namespace {

constexpr int kMsgUnitsWhilePanelShown = 150;
constexpr int kMsgMachineSwitchWhileLinked = 209;

// The machine type's files that deleting it removes. Its billet settings
// stay: a control memory or a program may still name them.
constexpr const char* kDeletedExtensions[] = {".mch", ".dnc", ".dnf", ".tlg"};

std::string DeleteQuestion(const std::string& name) { return "Delete the machine type " + name + " ?"; }

}  // namespace

UnitDefaults UnitDefaultsFor(bool metric) {
    if (metric) return {250.0f, 1.0f, 0.1f, 2};
    return {5.0f, 0.0625f, 0.01f, 2};
}

void SettingsDialog::TakeSnapshot() {
    const MachineTypeState& m = c_.Machine.Machine;
    opened_ = {m.Settings, c_.Machine.Config.MachineFileName, m.Values.RapidRate, m.Values.MotionDirection,
               c_.LinkBuffer};
}

void SettingsDialog::FormShow() {
    c_.Machine.Machine.Folder.SettingsDialogShown = true;
    TakeSnapshot();
}

void SettingsDialog::CloseDialog() { c_.Machine.Machine.Folder.SettingsDialogShown = false; }

void SettingsDialog::ShowMachineLabel() {
    c_.Machine.Neighbours.ShowMachineLabel(c_.Machine.Messages.Text(kMsgActiveMachine) + "  " +
                                           c_.Machine.Config.MachineFileName);
}

void SettingsDialog::OKBtnClick() {
    MachineTypeContext& m = c_.Machine;
    StoreMachineFileName(m.Config, m.Control);
    SetMachineDataFolder(m.Machine.Folder, m.Config, m.Control, m.InstallFolder);
    // A running program keeps the machine as it started with it.
    if (!c_.Neighbours.ProgramRunning()) {
        SaveAndReloadSettings();
        c_.Neighbours.ShowToolNumber();
        ApplyTravelValues(m.Machine.Settings, m.Machine.Values);
        if (!m.Config.MachineFileName.empty()) c_.Neighbours.LoadToolingClick();
        c_.Neighbours.NewBillet1Click();
    }
    ShowMachineLabel();
    CloseDialog();
}

void SettingsDialog::CancelBtnClick() {
    MachineTypeState& m = c_.Machine.Machine;
    const bool bufferChanged = c_.LinkBuffer.Size != opened_.LinkBuffer.Size;
    m.Settings = opened_.Settings;
    c_.Machine.Config.MachineFileName = opened_.MachineName;
    m.Values.RapidRate = opened_.RapidRate;
    m.Values.MotionDirection = opened_.MotionDirection;
    c_.LinkBuffer = opened_.LinkBuffer;
    // The controller was told the typed size; it gets the old one back.
    if (bufferChanged && c_.Machine.Neighbours.MachineLinkOn() && !c_.Neighbours.ProgramRunning())
        c_.Neighbours.SendBufferSize();
    CloseDialog();
}

void SettingsDialog::SaveAndReloadSettings() {
    const auto base = ActiveMachineBase(c_.Machine);
    if (!base) return;
    SaveMachineSettings(*base, c_.Machine);
    LoadBilletSettings(*base, c_.Machine);
}

void SettingsDialog::LoadNamedMachine() {
    MachineTypeContext& m = c_.Machine;
    LoadMachineType(m.Config.MachineFileName, m);
    // A missing machine file falls back to another machine type; the rest
    // follows the machine type actually loaded.
    LoadMcodeList(m.Config.MachineFileName, m);
    c_.Neighbours.LoadProgramErrorList(m.Config.MachineFileName);
}

void SettingsDialog::RereadMachineFileList() {
    MachineDataFolder& folder = c_.Machine.Machine.Folder;
    folder.MachineFileList =
        platform::ListFolder(platform::JoinPath(c_.Machine.InstallFolder, folder.MachineDataPath), "*.mch");
}

void SettingsDialog::FileListBox1Click(const std::string& item) {
    MachineTypeContext& m = c_.Machine;
    if (m.Neighbours.MachineLinkOn()) {
        m.Messenger.ShowMessagePaused(m.Messages.Text(kMsgMachineSwitchWhileLinked));
        return;
    }
    SaveActiveMachineSettings(m);
    m.Config.MachineFileName = item;
    EditMachineFileNameChange();

    const std::string& name = m.Config.MachineFileName;
    if (platform::IsPlainName(name))
        LoadBilletSettings(platform::JoinPath(m.InstallFolder, m.Machine.Folder.MachineDataPath + name), m);
    ShowMachineLabel();
    LoadNamedMachine();
    c_.Neighbours.LoadToolingClick();
    TakeSnapshot();
}

void SettingsDialog::DeleteMachineFiles(const std::string& name) {
    if (!platform::IsPlainName(name)) return;
    const std::string base =
        platform::JoinPath(c_.Machine.InstallFolder, c_.Machine.Machine.Folder.MachineDataPath + name);
    for (const char* extension : kDeletedExtensions) {
        const std::string path = platform::RealPath(base + extension);
        if (platform::FileExists(path)) platform::DeleteFile(path);
    }
}

void SettingsDialog::FileListBox1KeyUp(int key, int selected) {
    MachineTypeContext& m = c_.Machine;
    SetMachineDataFolder(m.Machine.Folder, m.Config, m.Control, m.InstallFolder);
    const std::vector<std::string>& list = m.Machine.Folder.MachineFileList;
    if (key != kDeleteKey || list.size() <= 1) return;
    if (selected < 0 || static_cast<std::size_t>(selected) >= list.size()) return;

    const std::string name = CutAtFirstDot(list[static_cast<std::size_t>(selected)]);
    if (!c_.Boxes.AskYesNo(DeleteQuestion(name))) return;
    DeleteMachineFiles(name);
    RereadMachineFileList();
    if (list.empty()) return;

    // The active machine type stays active while it is still listed;
    // otherwise the first remaining one takes its place.
    if (!IsMachineFileListed(m)) m.Config.MachineFileName = CutAtFirstDot(list.front());
    ShowMachineLabel();
    LoadNamedMachine();
    c_.Neighbours.LoadToolingClick();
    TakeSnapshot();
}

void SettingsDialog::EditMachineFileNameChange() {
    std::string& name = c_.Machine.Config.MachineFileName;
    if (name.find('.') != std::string::npos) name = CutAtFirstDot(name);
}

void SettingsDialog::EditMaxFastTraverseChange() {
    const std::string& text = Settings().EditMaxFastTraverse;
    if (!text.empty()) c_.Machine.Machine.Values.RapidRate = SettingNumber(text);
}

std::optional<int> SettingsDialog::WholeNumberOrReport(const std::string& text) {
    const auto value = SettingInteger(text);
    if (!value) c_.Machine.Messenger.ShowMessagePaused(NotAValidInteger(text));
    return value;
}

void SettingsDialog::MotionOnChange(const std::string& text, int& direction) {
    if (text.empty()) return;
    if (const auto value = WholeNumberOrReport(text)) direction = *value;
}

void SettingsDialog::BufferSizeChange() {
    const std::string& text = Settings().BufferSize;
    if (text.empty()) return;
    const auto value = WholeNumberOrReport(text);
    if (!value) return;
    c_.LinkBuffer = {*value, std::to_string(*value), std::to_string(*value / 2)};
    if (c_.Machine.Neighbours.MachineLinkOn() && !c_.Neighbours.ProgramRunning()) c_.Neighbours.SendBufferSize();
}

void SettingsDialog::SetUnitsOfMeasure(int item) {
    if (Settings().UnitsOfMeasure1 == item) return;
    Settings().UnitsOfMeasure1 = item;
    UnitsOfMeasure1Click();
}

void SettingsDialog::UnitsOfMeasure1Click() {
    // Units are chosen while the program starts; later the billet settings
    // file carries them.
    if (!c_.Neighbours.SetupWindowVisible()) return;
    if (c_.Neighbours.MdiPanelShown()) {
        c_.Machine.Messenger.ShowMessagePaused(c_.Machine.Messages.Text(kMsgUnitsWhilePanelShown));
        // Refused: the choice goes back to the units in force, so that
        // nothing later takes the refused item for a made switch.
        Settings().UnitsOfMeasure1 = c_.Machine.Config.MetricUnits ? 1 : 0;
        return;
    }
    ApplyUnitsOfMeasure();
    ResetUnitDefaults();
    c_.Neighbours.FillMachineFileList();
    LoadNamedMachine();
    // The park stands clear of the billet of the units switched to, which
    // the billet settings above have just given.
    c_.Neighbours.NewBillet1Click();
    c_.Neighbours.UpdateToolPosition();
    TakeSnapshot();
}

void SettingsDialog::ApplyUnitsOfMeasure() {
    MachineTypeContext& m = c_.Machine;
    const bool metric = m.Machine.Settings.UnitsOfMeasure1 == 1;
    c_.Neighbours.UseProgramFolders(metric);
    m.Config.MetricUnits = metric ? 1 : 0;
    c_.Neighbours.SetArcRadiusTolerance(UnitDefaultsFor(metric).ArcRadiusTolerance);
    SetMachineDataFolder(m.Machine.Folder, m.Config, m.Control, m.InstallFolder);
    RereadMachineFileList();
}

void SettingsDialog::LoadUnitBilletAndTooling() {
    MachineTypeContext& m = c_.Machine;
    const auto students = ActiveMachineBase(m);
    if (!students) return;
    const std::string installation = platform::JoinPath(
        m.InstallFolder, m.Machine.Folder.MachineDataPath + CutAtFirstDot(m.Config.MachineFileName));
    auto studentsHave = [&](const char* extension) {
        return platform::FileExists(platform::RealPath(CutBaseAtFirstDot(*students) + extension));
    };
    // The students' copy is the one the operator saved; the installation's
    // copy stands in until there is one.
    LoadBilletSettings(studentsHave(".set") ? *students : installation, m);
    // The tools are measured in the units too: a lathe's chuck length
    // kept in the other units would size the view for a billet many
    // times the new one. The tooling load below writes the students' copy
    // from the tools in hand where there is none, so those are the
    // installation's of the new units.
    if (!studentsHave(".tlg")) ReadToolingFile(installation, m);
    c_.Neighbours.LoadToolingClick();
}

void SettingsDialog::ResetUnitDefaults() {
    MachineTypeContext& m = c_.Machine;
    LoadUnitBilletAndTooling();
    const bool metric = m.Config.MetricUnits != 0;
    const UnitDefaults defaults = UnitDefaultsFor(metric);
    c_.Neighbours.SetFeedDefaults(defaults.Feed);
    c_.Neighbours.SetThreadLead(defaults.ThreadLead);
    c_.Neighbours.SetArcRadiusTolerance(defaults.ArcRadiusTolerance);
    c_.Neighbours.SelectJogStep(metric, defaults.JogItem);
    c_.Neighbours.ShowFeedRate(defaults.Feed);

    // A program written in the other units is no use any more, but the
    // operator may keep it first.
    SaveIfModified(c_.Editor, c_.Neighbours.MdiPanelShown(), c_.Boxes, m.Messages,
                   [this] { c_.Neighbours.SaveProgramAs(); });
    c_.Editor.SetLines({});
    c_.Editor.SetModified(false);
    c_.Neighbours.ForgetProgramFileName();
    LoadNamedMachine();
}

void SettingsDialog::ReplaceEditorLines(const ProgramText& lines) {
    if (lines == c_.Editor.Lines()) return;
    c_.Editor.SetLines(lines);
    c_.Editor.SetModified(true);
}

void SettingsDialog::Remove_Spaces_ButtonClick() { ReplaceEditorLines(RemoveSpaces(c_.Editor.Lines())); }

void SettingsDialog::Add_Spaces_ButtonClick() {
    ReplaceEditorLines(AddSpaces(c_.Editor.Lines(), c_.Machine.Control.IsHeidenhainIso()));
}

void SettingsDialog::Add_Decimal_Points_ButtonClick() {
    ReplaceEditorLines(AddDecimalPointsToProgram(c_.Editor.Lines(), Settings().Decimal_Letters));
}

void SettingsDialog::SpeedButton2Click() {
    ReplaceEditorLines(AddLineEndCharacter(c_.Editor.Lines(), Settings().Add_Line_End_Character));
}

void SettingsDialog::Remove_Line_End_Character_buttonClick() {
    ReplaceEditorLines(RemoveLineEndCharacter(c_.Editor.Lines(), Settings().Remove_Line_End_Character));
}

void SettingsDialog::Remove_Empty_Lines_ButtonClick() {
    const ProgramText lines = RemoveEmptyLines(c_.Editor.Lines());
    ReplaceEditorLines(lines);
    c_.Neighbours.SetLastLineIndex(static_cast<int>(lines.size()) - 1);
}

}  // namespace trunovo::shared
