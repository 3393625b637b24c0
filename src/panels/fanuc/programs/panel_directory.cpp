// The stored programs of a panel: PanelWindowModel's PRGR key, the
// directory page, loading a program by its number, DELETE of a stored
// program and the 21i MDI program file.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "panels/fanuc/model/panel_window_model.h"
#include "panels/fanuc/programs/program_directory.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/machine/fanuc_program_file.h"
#include "shared/text/text_clean.h"

namespace trunovo::fanuc {

std::string PanelWindowModel::ProgramFolder() const {
    return platform::JoinPath(s_.DataFolder, p_.Around.ControlFolder());
}

std::string PanelWindowModel::ProgramPath(const std::string& name) const {
    return platform::JoinPath(ProgramFolder(), name + p_.Variant.ProgramExtension);
}

void PanelWindowModel::PointFanucList(const std::string& folder) { s_.FileListFolder = folder; }

// --- PRGR ---------------------------------------------------------------------------

void PanelWindowModel::PRGRButtonClick() {
    const PanelVariant& v = p_.Variant;
    PanelNeighbours& a = p_.Around;
    const ModeKey mode = p_.Keys.SelectedModeKey;
    const bool running = a.ProgramRunning();
    if (!v.Series21i) {
        // Coming from another screen in EDIT the flag is set so that the
        // toggle below shows the program page first; AUTO always shows
        // the program.
        if (s_.Page != ScreenPage::Prog && mode == ModeKey::Edit) s_.DirectoryListed = true;
        if (mode == ModeKey::Auto) s_.DirectoryListed = false;
    }
    s_.Page = ScreenPage::Prog;
    s_.Title = "PROGRAM";
    // The POS screen took the 21i address line away.
    s_.AddressLineShown = true;
    s_.AddressPrompt = v.AddressPrompt;
    s_.GmPanelShown = false;
    if (!v.Series21i && mode == ModeKey::Mdi) {
        // The 0 panels' MDI shows its data page in front; the directory
        // goes, or it would cover the page the typed words go into.
        s_.MdiPageShown = true;
        s_.DirectoryListed = false;
        s_.EditCursorShown = false;
        Refresh();
        return;
    }
    if (v.Series21i && mode == ModeKey::Mdi) {
        if (p_.Keys.MdiProgramShown) {
            StoreMdiProgram();
        } else {
            p_.Keys.MdiProgramShown = true;
            s_.ScreenRow = s_.MdiScreenRow;
            s_.WordColumn = s_.MdiWordColumn;
            s_.PageTop = s_.MdiPageTop;
            a.SetCurrentLine(s_.MdiCurrentLine);
        }
    }
    if (mode == ModeKey::Edit) s_.DirectoryListed = !s_.DirectoryListed;
    if (s_.DirectoryListed) {
        ShowDirectoryPage();
    } else {
        s_.EditCursorShown = true;
        // A run's page follows its block; the 0T redraws all the same.
        if (!running || v.Id == Panel::Fanuc0T) {
            ShowProgramPage(a.CurrentLine());
            PlaceEditCursor(a.CurrentLine());
        }
    }
    // The 21i soft keys; in MDI they also bring the MDI program or the
    // main program into the list.
    ShowSoftKeyLabels();
    Refresh();
}

void PanelWindowModel::ShowDirectoryPage() {
    // Re-read each time: programs stored or deleted since show at once.
    PointFanucList(ProgramFolder());
    // It lists, and counts against the free places, only what a number
    // can load: never the 21i's own MDI program.
    s_.DirectoryPage = BuildDirectoryPage(LoadableProgramFiles());
    s_.DirectoryListed = true;
    s_.EditCursorShown = false;
    Refresh();
}

void PanelWindowModel::LeaveDirectoryPage() {
    if (s_.DirectoryListed) PRGRButtonClick();
}

// --- loading by number -------------------------------------------------------------

bool PanelWindowModel::ProgramNumberStep(CursorKey key) {
    if (p_.Keys.SelectedModeKey != ModeKey::Edit) return false;
    const std::string& address = s_.Address;
    if (address.empty() || address.front() != 'O') return false;
    if (!p_.Variant.Series21i) {
        if (key != CursorKey::Down || (address != "O" && !s_.DirectoryListed)) return false;
        return LoadProgramByNumber();
    }
    // Up and left only load a number; a bare "O" is taken back.
    if ((key == CursorKey::Up || key == CursorKey::Left) && address == "O") {
        SetAddress("");
        Refresh();
        return true;
    }
    LoadProgramByNumber();
    return true;
}

std::vector<std::string> PanelWindowModel::LoadableProgramFiles() const {
    std::vector<std::string> files = ProgramFileList(s_.FileListFolder, ProgramFileMask(p_.Variant));
    // The 21i MDI program is no program to load: the name label would keep
    // the last program's name over it, and a store would write the MDI
    // program under that name.
    if (p_.Variant.Series21i)
        std::erase_if(files, [](const std::string& file) { return IsMdiProgramName(ProgramNameOf(file)); });
    return files;
}

bool PanelWindowModel::LoadProgramByNumber() {
    const PanelVariant& v = p_.Variant;
    PanelNeighbours& a = p_.Around;
    if (s_.Address == "O") {
        // The next stored program, from the last one stepped to, round.
        const std::vector<std::string> files = LoadableProgramFiles();
        if (!files.empty()) {
            const int count = static_cast<int>(std::min<std::size_t>(files.size(), INT32_MAX));
            s_.DirectoryIndex = s_.DirectoryIndex < 0 || s_.DirectoryIndex >= count - 1 ? 0 : s_.DirectoryIndex + 1;
            SetAddress(ProgramNameOf(files[static_cast<std::size_t>(s_.DirectoryIndex)]));
            Refresh();
        }
    }
    const bool number = IsProgramNumberText(s_.Address) && !(v.Series21i && IsMdiProgramName(s_.Address));
    const std::string path = number ? platform::RealPath(ProgramPath(s_.Address)) : std::string();
    if (!number || !platform::FileExists(path)) {
        if (v.Series21i) {
            a.ShowMessagePaused(kMsgProgramNotFound);
            SetAddress("");
            Refresh();
            return true;
        }
        // The 0T starts a new program under the number; the key goes on
        // with the address line as it is.
        if (v.Id == Panel::Fanuc0T && number) {
            if (!KeepChangedProgram()) return true;
            ShowLoadedProgram({s_.Address});
            ProgramFiledAs(FreeProgramFile(s_.Address));
        }
        LeaveDirectoryPage();
        return false;
    }
    // Kept before the file is read: loading the program's own number again
    // brings back what was typed, as the control's memory holds it.
    if (!KeepChangedProgram()) {
        Refresh();
        return true;
    }
    const std::optional<std::vector<std::string>> lines = platform::ReadTextLines(path);
    if (!lines) {
        a.ShowMessagePaused(shared::kMsgFileNotReadOrWritten, path);
        return true;
    }
    if (v.Id != Panel::Fanuc0T) {
        const std::vector<std::string> files = LoadableProgramFiles();
        for (std::size_t k = 0; k < files.size() && k < static_cast<std::size_t>(INT32_MAX); ++k)
            if (shared::UpperAscii(ProgramNameOf(files[k])) == shared::UpperAscii(s_.Address)) s_.DirectoryIndex = static_cast<int>(k);
    }
    s_.ProgramList = *lines;
    s_.MdiProgramInList = false;
    ProgramFiledAs(path);
    a.LoadBilletSettings(path);
    a.ReadToolingFile(path);
    if (!v.Series21i) a.UpdateToolPosition();
    a.NewBillet1Click();
    if (v.Series21i) p_.Steps.ResetButtonClick(v.Id);
    // The new program from its first line, from the directory page too.
    CursorToProgramStart();
    LeaveDirectoryPage();
    SetAddress("");
    Refresh();
    return true;
}

void PanelWindowModel::ShowLoadedProgram(std::vector<std::string> lines) {
    s_.ProgramList = std::move(lines);
    s_.MdiProgramInList = false;
    CursorToProgramStart();
}

namespace {

// A program without the empty lines at its end: the 0 panels' cursor keys
// keep an empty line after the current one, which is no change to keep.
std::vector<std::string> WithoutEmptyEnd(std::vector<std::string> lines) {
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace

bool PanelWindowModel::KeepChangedProgram() {
    const std::vector<std::string> program = WithoutEmptyEnd(MainProgramList());
    if (program == WithoutEmptyEnd(s_.FiledProgram)) return true;
    // A program without a file of its own gets its O number's file, never
    // one that holds another program.
    const std::string file = s_.FiledProgramFile.empty() ? FreeProgramFile(s_.ProgramName) : s_.FiledProgramFile;
    if (!file.empty() && shared::WriteProgramFile(file, program)) {
        ProgramFiledAs(file);
        return true;
    }
    const std::string about = !file.empty() ? file : !s_.ProgramName.empty() ? s_.ProgramName : std::string("O");
    return p_.Around.AskConfirm(kMsgChangedProgramNotKept, about);
}

std::string PanelWindowModel::FreeProgramFile(const std::string& name) const {
    if (!IsProgramNumberText(name) || (p_.Variant.Series21i && IsMdiProgramName(name))) return {};
    const std::string file = platform::RealPath(ProgramPath(name));
    return platform::FileExists(file) ? std::string() : file;
}

void PanelWindowModel::ProgramFiledAs(const std::string& file) {
    s_.FiledProgram = MainProgramList();
    s_.FiledProgramFile = file.empty() ? std::string() : platform::RealPath(file);
}

// --- DELETE -------------------------------------------------------------------------

bool PanelWindowModel::DelButtonClick() {
    const PanelVariant& v = p_.Variant;
    PanelNeighbours& a = p_.Around;
    const ModeKey mode = p_.Keys.SelectedModeKey;
    if (v.Series21i && mode == ModeKey::Mdi && p_.Keys.MdiProgramShown && s_.Address == "O") {
        a.SetCurrentLine(0);
        EmptyMdiProgram();
        SetAddress("");
        Refresh();
        return true;
    }
    if (mode != ModeKey::Edit || !s_.DirectoryListed) return false;
    if (!v.Series21i && a.ProgramRunning()) return true;
    const std::string folder = ProgramFolder();
    // The 21i MDI program is not in the directory: its number deletes
    // nothing, as it loads nothing.
    const bool number = IsProgramNumberText(s_.Address) && !(v.Series21i && IsMdiProgramName(s_.Address));
    const std::vector<std::string> programs =
        number ? FileSpellings(folder, s_.Address + v.ProgramExtension) : std::vector<std::string>{};
    if (programs.empty()) {
        // Say what was looked for: a number's program file, else the text
        // as typed.
        if (s_.Address.empty())
            a.ShowMessagePaused(kMsgFileNotFound);
        else
            a.ShowMessagePaused(kMsgFileNotFound, number ? s_.Address + v.ProgramExtension : s_.Address);
        return true;
    }
    // Every spelling goes, or the program would stay in the directory;
    // the settings go only once the program has.
    bool programGone = true;
    for (const std::string& path : programs) {
        if (platform::DeleteFile(path)) continue;
        a.ShowMessagePaused(shared::kMsgFileNotReadOrWritten, path);
        programGone = false;
    }
    if (programGone) {
        for (const char* extension : {".SET", ".TLG"})
            for (const std::string& path : FileSpellings(folder, s_.Address + extension))
                if (!platform::DeleteFile(path)) a.ShowMessagePaused(shared::kMsgFileNotReadOrWritten, path);
    }
    // PRGR sets the flag again and lists the folder as it now stands.
    s_.DirectoryListed = false;
    PRGRButtonClick();
    SetAddress("");
    Refresh();
    return true;
}

// --- the 21i MDI program --------------------------------------------------------------

void PanelWindowModel::WriteMdiProgramFile() {
    // Only the MDI program itself is ever written under its number.
    if (!s_.MdiProgramInList) return;
    const std::string path = ProgramPath(shared::kMdiProgramName);
    if (!shared::WriteProgramFile(path, s_.ProgramList))
        p_.Around.ShowMessagePaused(shared::kMsgFileNotReadOrWritten, platform::RealPath(path));
}

void PanelWindowModel::StoreMdiProgram() {
    s_.MdiScreenRow = s_.ScreenRow;
    s_.MdiWordColumn = s_.WordColumn;
    s_.MdiPageTop = s_.PageTop;
    s_.MdiCurrentLine = p_.Around.CurrentLine();
    p_.Keys.MdiProgramShown = false;
    WriteMdiProgramFile();
}

void PanelWindowModel::PutMdiProgramInList(std::vector<std::string> lines) {
    // The main program steps aside, kept whole: it comes back when the MDI
    // program is left, and a store meanwhile writes it, not the MDI program.
    if (!s_.MdiProgramInList) {
        s_.KeptMainProgram = std::move(s_.ProgramList);
        s_.MainProgramKept = true;
    }
    s_.ProgramList = std::move(lines);
    s_.MdiProgramInList = true;
}

void PanelWindowModel::BringMainProgramBack() {
    // The main program comes back as it was left; only when none was kept
    // is it read from the file the O label names.
    if (s_.MdiProgramInList && s_.MainProgramKept) {
        s_.ProgramList = std::move(s_.KeptMainProgram);
        s_.KeptMainProgram.clear();
        s_.MainProgramKept = false;
        s_.MdiProgramInList = false;
    } else if (s_.MdiProgramInList && IsProgramNumberText(s_.ProgramName)) {
        const std::string path = platform::RealPath(ProgramPath(s_.ProgramName));
        if (platform::FileExists(path)) {
            if (const auto lines = platform::ReadTextLines(path)) {
                s_.ProgramList = *lines;
                s_.MdiProgramInList = false;
            } else {
                p_.Around.ShowMessagePaused(shared::kMsgFileNotReadOrWritten, path);
            }
        }
    }
    s_.ScreenRow = s_.SavedScreenRow;
    s_.WordColumn = s_.SavedWordColumn;
    s_.PageTop = s_.SavedPageTop;
    p_.Around.SetCurrentLine(s_.SavedCurrentLine);
}

void PanelWindowModel::LeaveMdiProgram() {
    if (!p_.Variant.Series21i) return;
    if (p_.Keys.MdiProgramShown) StoreMdiProgram();
    // A run of the MDI program keeps the page it follows; its end brings
    // the main program back (ResetProgramCursor).
    if (!s_.MdiProgramInList || p_.Around.ProgramRunning()) return;
    BringMainProgramBack();
    ShowProgramPage(p_.Around.CurrentLine());
    PlaceEditCursor(p_.Around.CurrentLine());
}

bool PanelWindowModel::MdiProgramLeft() const {
    return s_.MdiProgramInList && !(p_.Keys.SelectedModeKey == ModeKey::Mdi && p_.Keys.MdiProgramShown);
}

const std::vector<std::string>& PanelWindowModel::MainProgramList() const {
    return s_.MdiProgramInList && s_.MainProgramKept ? s_.KeptMainProgram : s_.ProgramList;
}

void PanelWindowModel::LoadPageProgram(bool mdiProgram) {
    if (!p_.Variant.Series21i) return;
    PanelNeighbours& a = p_.Around;
    // A running program keeps the list its page follows.
    if (a.ProgramRunning()) return;
    if (mdiProgram) {
        const std::string path = platform::RealPath(ProgramPath(shared::kMdiProgramName));
        std::optional<std::vector<std::string>> lines;
        if (platform::FileExists(path)) {
            lines = platform::ReadTextLines(path);
            if (!lines) a.ShowMessagePaused(shared::kMsgFileNotReadOrWritten, path);
        }
        PutMdiProgramInList(shared::MdiProgramOf(lines));
        const int last = static_cast<int>(std::min<std::size_t>(s_.ProgramList.size(), INT32_MAX)) - 1;
        if (a.CurrentLine() > last || a.CurrentLine() < 0) a.SetCurrentLine(std::max(last, 0));
    } else {
        BringMainProgramBack();
    }
    ShowProgramPage(a.CurrentLine());
    PlaceEditCursor(a.CurrentLine());
}

}  // namespace trunovo::fanuc
