#include "services/programs/program_files.h"

#include "platform/memory_release.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "services/programs/program_file_names.h"
#include "services/run/app_messages.h"
#include "services/run/startup_steps.h"
#include "shared/messages/file_refusal_message.h"
#include "shared/messages/shared_messages.h"
#include "shared/run/run_state.h"
#include "shared/settings/setup_directives.h"
#include "shared/text/heidenhain_line_class.h"
#include "shared/text/word_reader.h"

namespace trunovo::services {

namespace {

constexpr int kMsgMemoryStored = 62;
constexpr int kMsgShowPanelFirst = 63;
constexpr int kMsgRunningPressResetFirst = 142;
constexpr int kMsgUnusableProgramName = 148;
constexpr int kMsgFileNotFound = 154;
// The Heidenhain grid's: a program cut at its last row is not stored.
constexpr int kMsgCutPanelProgramNotStored = 819;
constexpr int kMsgLoadedForFanucPanel = 192;
constexpr int kMsgLoadedForHeidenhainPanel = 193;
constexpr int kMsgNoPrinter = 438;
constexpr int kMsgOverwriteFile = 504;
constexpr int kMsgProgramLineTooLong = 823;

// The longest line a program file may hold for the editor. A block with a
// long comment fits many times over; a file with a line far longer is no
// part program (a log or a data dump whose line ends were lost), and the
// editor and the program list laying out that one line froze the window
// for a minute and took gigabytes.
constexpr std::size_t kLongestProgramLine = 4096;

// The number (from 1) of the first line longer than the limit; 0 when
// every line fits.
std::size_t FirstOverlongLine(std::string_view text) {
    std::size_t at = 0;
    std::string_view line;
    for (std::size_t number = 1; platform::NextTextLine(text, at, line); ++number)
        if (line.size() > kLongestProgramLine) return number;
    return 0;
}

constexpr int kEditMode = 0;

}  // namespace

void UseInterpreterFolders(interpreter::HostSwitches& switches, const std::string& installFolder,
                           const ProgramDialogSettings& settings) {
    switches.OpenDialogFolder = settings.ProgramFolder;
    switches.ControlMemoryFolder = platform::JoinPath(installFolder, settings.ControlFolder);
}

void ProgramFiles::UseDialogSettings(const ProgramDialogSettings& settings) {
    ProgramFileState& s = p_.State;
    s.Settings = settings;
    s.OpenFilterIndex = s.SaveFilterIndex = settings.FilterIndex;
    s.SaveFileName.clear();
    UseInterpreterFolders(p_.Switches, p_.App.InstallFolder, settings);
}

void ProgramFiles::ForgetProgramFileName() {
    p_.Switches.OpenProgramFile.clear();
    p_.State.SaveFileName.clear();
}

void ProgramFiles::UseProgramFolder(const std::string& folder, bool metric) {
    p_.State.Settings.ProgramFolder = folder;
    p_.Switches.OpenDialogFolder = folder;
    if (!metric) p_.Switches.OpenProgramFile.clear();
}

void ProgramFiles::ShowMessage(int number, const std::string& appended) {
    p_.Messenger.ShowMessagePaused(p_.Messages.Text(number) + appended);
}

void ProgramFiles::SetProgramFileName(const std::string& name) {
    p_.App.ProgramFileName = name;
    p_.State.EditorTitle = EditorTitleText(name);
    p_.Neighbours.ShowEditorTitle(p_.State.EditorTitle);
}

void ProgramFiles::SaveIfModified() {
    // The question is about the main editor's program, so a "yes" saves
    // that one, whichever editor has the focus.
    shared::SaveIfModified(p_.MainEditor, p_.Switches.ShowMdiPanel1, p_.Boxes, p_.Messages,
                           [this] { SaveMainProgramAs(); });
}

std::optional<std::string> ProgramFiles::ReadProgramText(const std::string& path) {
    const std::string real = platform::RealPath(path);
    auto bytes = platform::ReadTextBytes(real);
    if (!bytes) {
        // A refused file (too large, no regular file) has had its message
        // from the reader already.
        if (!platform::RefusalOf(real)) ShowMessage(shared::kMsgFileNotReadOrWritten, "  " + path);
        return std::nullopt;
    }
    return ProgramTextToLatin1(std::move(*bytes));
}

std::optional<std::vector<std::string>> ProgramFiles::ReadProgramFile(const std::string& path) {
    const std::optional<std::string> text = ReadProgramText(path);
    if (!text) return std::nullopt;
    return platform::SplitTextLines(*text);
}

bool ProgramFiles::WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    if (platform::WriteTextLines(platform::RealPath(path), lines)) return true;
    ShowMessage(shared::kMsgFileNotReadOrWritten, "  " + path);
    return false;
}

bool ProgramFiles::WriteEditor(const std::string& path, bool main) {
    if (shared::SaveEditorText(path, main, p_.MainEditor, p_.SecondEditor)) return true;
    ShowMessage(shared::kMsgFileNotReadOrWritten, "  " + path);
    return false;
}

bool ProgramFiles::MayOverwrite(const std::string& path) {
    if (!platform::FileExists(path)) return true;
    return p_.Boxes.AskYesNo(TextWithName(p_.Messages.Text(kMsgOverwriteFile), path));
}

bool ProgramFiles::MayReplaceProgram(const std::string& path) {
    // A conversational Heidenhain program names itself in its BEGIN PGM
    // line: a file that holds a program of another number is another
    // program, and is not written over without the question.
    const std::string own = shared::BeginPgmNumber(p_.MainEditor.Lines());
    const std::string real = platform::RealPath(path);
    if (own.empty() || !platform::FileExists(real)) return true;
    const auto lines = platform::ReadTextLines(real);
    const std::string other = lines ? shared::BeginPgmNumber(*lines) : std::string();
    if (other.empty() || other == own) return true;
    return p_.Boxes.AskYesNo(TextWithName(p_.Messages.Text(kMsgOverwriteFile), path));
}

std::optional<FileDialogChoice> ProgramFiles::RunProgramDialog(FileDialogKind kind, const std::string& fileName,
                                                               int filterIndex) {
    const bool open = kind == FileDialogKind::OpenProgram;
    FileDialogRequest request;
    request.Kind = kind;
    // The dialogs start in the control's program folder of the students'
    // tree, which is made when it is not there yet (as the set-up window's
    // tree makes it); only a folder that cannot be made is left to the
    // dialog.
    const std::string& folder = p_.State.Settings.ProgramFolder;
    if (!folder.empty() && (platform::FolderExists(folder) || platform::MakeFolders(folder)))
        request.InitialFolder = platform::RealPath(folder);
    request.FileName = fileName;
    for (const ProgramFilter& f : ProgramFilters()) request.Filters.push_back({open ? f.OpenLabel : f.SaveLabel, f.Mask});
    request.FilterIndex = filterIndex;
    request.DefaultExtension = p_.State.Settings.DefaultExtension;
    return p_.Dialogs.Run(request);
}

void ProgramFiles::BringPanelProgramsIn() {
    PanelPrograms& panels = p_.Panels;
    if (panels.Fanuc0MVisible()) panels.Fanuc0MOutputStart();
    if (panels.Fanuc0TVisible()) panels.Fanuc0TOutputStart();
    if (p_.Control.IsHeidenhainIso() && panels.HeidenhainVisible())
        p_.MainEditor.SetLines(panels.HeidenhainIsoList());
    else if (panels.HeidenhainVisible())
        panels.CopyGridToEditor();
}

bool ProgramFiles::NewCncProgram1Click() {
    ProgramFileNeighbours& n = p_.Neighbours;
    n.ClearPartZoom();
    SaveIfModified();
    n.StopJogTimer();
    n.StopRunTimers();
    if (p_.App.MachineMode != kEditMode) n.EditButtonClick();
    shared::EditorLines& editor = ActiveEditorLines();
    editor.SetLines({});
    editor.SetModified(false);
    StartUntitledProgram();
    n.TopLineClick();
    return true;
}

void ProgramFiles::StartUntitledProgram() {
    SetProgramFileName(NewProgramFileName(p_.State.Settings.DefaultExtension));
    p_.State.SaveFileName.clear();
}

bool ProgramFiles::LoadCncProgram1Click() {
    if (p_.Switches.ParameterMode) {
        ShowMessage(kMsgGraphicsScreenOpen);
        return false;
    }
    if (p_.App.ProgramRunning) {
        ShowMessage(kMsgRunningPressResetFirst);
        return false;
    }
    ProgramFileNeighbours& n = p_.Neighbours;
    if (!n.WriteButtonDown()) n.WriteButtonClick();
    n.ResetViewsForLoad();
    const bool loaded = LoadChosenProgram();
    n.RestoreEditorFont();
    return loaded;
}

bool ProgramFiles::LoadChosenProgram() {
    ProgramFileState& s = p_.State;
    ProgramFileNeighbours& n = p_.Neighbours;
    const auto choice = RunProgramDialog(FileDialogKind::OpenProgram, p_.Switches.OpenProgramFile, s.OpenFilterIndex);
    if (!choice) return false;
    const std::string path = choice->FileName;
    p_.Switches.OpenProgramFile = path;
    s.OpenFilterIndex = choice->FilterIndex;
    if (!platform::FileExists(path)) {
        // A name typed into the dialog that names no file.
        ShowMessage(kMsgFileNotFound, " " + path);
        return false;
    }
    // A file too large to read is refused before the question about the
    // program in the editor, which stays.
    if (const std::optional<platform::FileRefusal> why = platform::RefusalOf(platform::RealPath(path))) {
        p_.Messenger.ShowMessagePaused(shared::FileRefusalText(p_.Messages, path, *why));
        return false;
    }
    // Read and looked at before the question about the program in the
    // editor: a file refused leaves that program as it is.
    std::optional<std::string> text = ReadProgramText(path);
    if (!text) return false;
    if (const std::size_t line = FirstOverlongLine(*text); line > 0) {
        ShowMessage(kMsgProgramLineTooLong, "  " + path + "  (line " + std::to_string(line) + ")");
        return false;
    }
    SaveIfModified();

    // With a panel shown the program is always the main editor's; the
    // second editor takes a file only when it is the one being worked in.
    const bool intoMain = s.ActiveEditor == 0 || p_.Switches.ShowMdiPanel1;
    shared::EditorLines& target = intoMain ? p_.MainEditor : p_.SecondEditor;
    // The text goes into the editor as it is, with no list of its lines
    // made first: a long program is held once, in the editor.
    target.SetText(*text);
    // The run may read the main editor's lines: then the program it took is
    // there already. Otherwise it takes the file's lines.
    if (!p_.ProgramLines.ReadsFrom(p_.MainEditor)) p_.ProgramLines = platform::SplitTextLines(*text);
    // The file's bytes are given back to the system, not kept by the
    // allocator beside the program they became (15 MB for a long CAM
    // program).
    text.reset();
    platform::ReturnFreedMemory();
    // The name stays with the main editor's text: Save writes the main
    // editor under it.
    if (intoMain) {
        SetProgramFileName(path);
        s.SaveFileName = path;
    }

    // The directives stand in the program's first lines: those alone are
    // handed on, not a copy of the whole program.
    std::vector<std::string> head;
    target.ForEachLine(0, [&head](std::string_view line) {
        head.emplace_back(line);
        return head.size() < static_cast<std::size_t>(shared::kHeaderDirectiveLines);
    });
    n.ReadHeaderDirectives(head);
    p_.CurrentLine = 0;
    n.SetCurrentToolRow(1);
    n.SelectLibraryItem(1);
    n.ShowCurrentLine(0);
    n.LoadBilletSettings(path);
    n.ReadToolingFile(path);
    n.SetDepthRise(DepthRiseFor(n.PlanBilletHeight()));
    if (!n.GraphicsFlipped()) n.NewBillet1Click();
    if (p_.Switches.ShowMdiPanel1) {
        n.SingleEditLayout();
        ShowMessage(p_.Panels.HeidenhainVisible() ? kMsgLoadedForHeidenhainPanel : kMsgLoadedForFanucPanel);
        n.FullScreenLayout();
    }
    target.SetModified(false);
    return true;
}

bool ProgramFiles::LoadDemoCnc(const std::string& path) {
    std::string& dialogName = p_.Switches.OpenProgramFile;
    const std::string remembered = dialogName;
    dialogName = path;
    if (!platform::FileExists(path)) return false;
    const auto lines = ReadProgramFile(path);
    if (!lines) {
        dialogName = remembered;
        return false;
    }
    p_.MainEditor.SetLines(*lines);
    p_.MainEditor.SetModified(false);
    SetProgramFileName(path);
    p_.State.SaveFileName = path;
    ProgramFileNeighbours& n = p_.Neighbours;
    if (!p_.Switches.ShowMdiPanel1) {
        p_.CurrentLine = 0;
        n.ShowCurrentLine(0);
    }
    n.LoadBilletSettings(path);
    n.ReadToolingFile(path);
    n.NewBillet1Click();
    dialogName = remembered;
    return true;
}

void ProgramFiles::ProgramSavedAs(const std::string& path) {
    SetProgramFileName(path);
    p_.State.SaveFileName = path;
    p_.MainEditor.SetModified(false);
}

bool ProgramFiles::SaveCncProgram1Click() {
    ProgramFileState& s = p_.State;
    std::string name = s.SaveFileName;
    const bool chosen = name.empty();
    if (chosen) {
        // A program without a file asks for one rather than taking
        // "Untitled" in the program folder, which may hold another program.
        const auto choice = RunProgramDialog(FileDialogKind::SaveProgram, "Untitled", s.SaveFilterIndex);
        if (!choice || !MayOverwrite(WithDefaultExtension(choice->FileName, s.Settings.DefaultExtension)))
            return false;
        name = choice->FileName;
    }
    BringPanelProgramsIn();
    s.SaveFilterIndex = s.OpenFilterIndex;
    name = WithDefaultExtension(name, s.Settings.DefaultExtension);
    // The file chosen in the dialog was asked about already.
    if (!chosen && !MayReplaceProgram(name)) return false;
    if (!WriteEditor(name, true)) return false;
    s.SaveFileName = name;
    SetProgramFileName(name);
    p_.MainEditor.SetModified(false);
    p_.Neighbours.SaveMachineSettings(name);
    return true;
}

bool ProgramFiles::SaveAs1Click() { return SaveAs(p_.State.ActiveEditor == 0); }

bool ProgramFiles::SaveMainProgramAs() { return SaveAs(true); }

bool ProgramFiles::SaveAs(bool main) {
    ProgramFileState& s = p_.State;
    BringPanelProgramsIn();
    const auto choice = RunProgramDialog(FileDialogKind::SaveProgram, s.SaveFileName, s.SaveFilterIndex);
    if (!choice) return false;
    const std::string name = choice->FileName;
    if (!MayOverwrite(name) || !WriteEditor(name, main)) return false;
    if (main) {
        SetProgramFileName(name);
        p_.MainEditor.SetModified(false);
        s.SaveFileName = name;
        s.SaveFilterIndex = choice->FilterIndex;
        p_.Switches.OpenProgramFile = name;
        s.OpenFilterIndex = choice->FilterIndex;
    } else {
        // The second editor's file does not become the program's name, or
        // Save would write the main editor over it.
        p_.SecondEditor.SetModified(false);
    }
    p_.Neighbours.SaveMachineSettings(name);
    return true;
}

bool ProgramFiles::SaveAsCimProgram1Click(const std::string& path) {
    if (!MayOverwrite(path) || !WriteEditor(path, p_.State.ActiveEditor == 0)) return false;
    p_.Neighbours.SaveMachineSettings(path);
    return true;
}

std::optional<FileDialogChoice> ProgramFiles::RunTextFileDialog(bool open, std::string& fileName, int& filterIndex) {
    FileDialogRequest request;
    request.Kind = open ? FileDialogKind::OpenTextFile : FileDialogKind::SaveTextFile;
    request.FileName = fileName;
    for (const std::string& mask : SettingsFileMasks(open)) request.Filters.push_back({mask, mask});
    request.FilterIndex = filterIndex;
    if (!open) request.DefaultExtension = ".set";
    auto choice = p_.Dialogs.Run(request);
    if (choice) {
        fileName = choice->FileName;
        filterIndex = choice->FilterIndex;
    }
    return choice;
}

bool ProgramFiles::EditFile1Click() {
    ProgramFileState& s = p_.State;
    const auto choice = RunTextFileDialog(true, s.EditFileName, s.EditFileFilterIndex);
    bool loaded = false;
    if (choice) {
        if (!platform::FileExists(choice->FileName)) {
            ShowMessage(kMsgFileNotFound, " " + choice->FileName);
            return false;
        }
        if (const auto lines = ReadProgramFile(choice->FileName)) {
            // Editing a settings file is not a change to the program.
            shared::EditorLines& editor = ActiveEditorLines();
            const bool modified = editor.Modified();
            editor.SetLines(*lines);
            editor.SetModified(modified);
            loaded = true;
        }
    }
    s.SaveTextFileName = s.EditFileName;
    s.SaveTextFilterIndex = s.EditFileFilterIndex;
    return loaded;
}

bool ProgramFiles::SaveFile1Click() {
    ProgramFileState& s = p_.State;
    const auto choice = RunTextFileDialog(false, s.SaveTextFileName, s.SaveTextFilterIndex);
    return choice && MayOverwrite(choice->FileName) && WriteEditor(choice->FileName, s.ActiveEditor == 0);
}

bool ProgramFiles::StoreProgram(const std::string& base, const std::string& name, const char* extension,
                                const std::vector<std::string>& lines) {
    if (!IsUsableProgramName(name)) {
        ShowMessage(kMsgUnusableProgramName, name);
        return false;
    }
    if (!WriteLines(platform::JoinPath(base, name + extension), lines) ||
        !WriteLines(platform::JoinPath(base, kMemoryFile), lines))
        return false;
    p_.Neighbours.SaveMachineSettings(platform::JoinPath(base, name));
    p_.Neighbours.SaveMachineSettings(platform::JoinPath(base, kMemoryBase));
    return true;
}

bool ProgramFiles::StoreHeidenhainMemory(const std::string& base, bool numbered) {
    PanelPrograms& panels = p_.Panels;
    // A program cut at the grid's last row is never written over its file.
    if (panels.HeidenhainLinesNotTaken() > 0) {
        ShowMessage(kMsgCutPanelProgramNotStored);
        return false;
    }
    panels.CopyGridToEditor();
    if (!numbered) {
        if (!WriteLines(platform::JoinPath(base, kMemoryFile), p_.MainEditor.Lines())) return false;
        p_.Neighbours.SaveMachineSettings(platform::JoinPath(base, kMemoryBase));
        return true;
    }
    if (panels.HeidenhainProgramNumber().empty()) panels.SetHeidenhainProgramNumber("00000");
    return StoreProgram(base, panels.HeidenhainProgramNumber(), ".HEI", p_.MainEditor.Lines());
}

bool ProgramFiles::StoreFanucMemory(const std::string& base, shared::ControlType control, const char* extension) {
    PanelPrograms& panels = p_.Panels;
    if (panels.FanucProgramName(control).empty()) panels.SetFanucProgramName(control, "O0000");
    return StoreProgram(base, panels.FanucProgramName(control), extension, panels.FanucProgramList(control));
}

bool ProgramFiles::StoreIsoMemory(const std::string& base) {
    PanelPrograms& panels = p_.Panels;
    std::string number = panels.HeidenhainProgramNumber();
    // A number typed with its "%" is reported; the program's own "%" line
    // usually names the number anyway.
    if (number.find('%') != std::string::npos) ShowMessage(kMsgUnusableProgramName, number);
    const std::vector<std::string> list = panels.HeidenhainIsoList();
    std::string fromProgram;
    shared::WordReader words;
    if (!list.empty() && words.WordTextKeepPercent('%', list.front(), fromProgram) && !fromProgram.empty())
        number = fromProgram;
    if (number.empty()) number = "1111";
    panels.SetHeidenhainProgramNumber(number);
    // One spelling for new ISO files; an existing "12.iso" is written over
    // in its own spelling (StoreProgram finds it without regard to case).
    return StoreProgram(base, number, ".ISO", list);
}

bool ProgramFiles::StoreMemory1Click() {
    if (!p_.Switches.ShowMdiPanel1 || !p_.Control.Checked) {
        ShowMessage(kMsgShowPanelFirst);
        return false;
    }
    const std::string base = platform::JoinPath(p_.Config.CncDir, p_.State.Settings.ControlFolder);
    bool stored = false;
    switch (*p_.Control.Checked) {
        case shared::ControlType::Heidenhain145: stored = StoreHeidenhainMemory(base, false); break;
        case shared::ControlType::HeidenHain155:
        case shared::ControlType::HeidenHain355: stored = StoreHeidenhainMemory(base, true); break;
        case shared::ControlType::Fanuc21iM:
        case shared::ControlType::FanucMill1: stored = StoreFanucMemory(base, *p_.Control.Checked, ".FNM"); break;
        case shared::ControlType::Fanuc21iT:
        case shared::ControlType::FanucTurn1: stored = StoreFanucMemory(base, *p_.Control.Checked, ".FNL"); break;
        case shared::ControlType::HeidenHainISO1: stored = StoreIsoMemory(base); break;
        default:
            // A control without a panel has no memory to store; saying
            // "stored" would be untrue.
            ShowMessage(kMsgShowPanelFirst);
            return false;
    }
    if (stored) ShowMessage(kMsgMemoryStored);
    return stored;
}

bool ProgramFiles::Print1Click() {
    if (p_.App.ProgramRunning) {
        ShowMessage(kMsgRunningPressResetFirst);
        return false;
    }
    if (p_.Neighbours.LessonHelpVisible())
        p_.Neighbours.PrintLesson();
    else
        p_.Neighbours.ShowPrintWindow();
    return true;
}

bool ProgramFiles::PrinterSetUp1Click() {
    if (!p_.Neighbours.PrintersAvailable()) {
        ShowMessage(kMsgNoPrinter);
        return false;
    }
    p_.Neighbours.ShowPrinterSetup();
    return true;
}

void ProgramFiles::CncEDit1Enter() {
    p_.State.ActiveEditor = 0;
    p_.App.Layout.Panels.CncEDit1.Aqua = true;
    p_.App.Layout.Panels.CncEdit2.Aqua = false;
    p_.Neighbours.ShowActiveEditor();
}

void ProgramFiles::CncEdit2Enter() {
    p_.State.ActiveEditor = 1;
    p_.App.Layout.Panels.CncEDit1.Aqua = false;
    p_.App.Layout.Panels.CncEdit2.Aqua = true;
    p_.Neighbours.ShowActiveEditor();
}

}  // namespace trunovo::services
