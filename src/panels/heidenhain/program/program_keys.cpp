/*
 * Answers the three program keys by moving the shared panel record into the matching DialogueKind
 * and drawing its prompt. PGM NR, and CL PGM on every dialect but the 145, meet in
 * PgmNrButtonClick: it takes the file names, has ListDirectory turn them into entries and a
 * selection, and passes both to the screen. DirectoryDeleteMode tells the two openings apart, so
 * it must be set before that call. PGM NR and EXT answer a press that does not fit the open
 * dialogue with message 131, while CL PGM ignores it.
 */
#include "panels/heidenhain/program/program_keys.h"

#include "panels/heidenhain/program/program_directory_files.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::heidenhain {

namespace {

using K = PanelKey;
using namespace shared;

constexpr PanelKey kPgmNrKeys[] = {K::PgmNrButton, K::ISOPrgmNr};
constexpr PanelKey kClPgmKeys[] = {K::ButtonClPgm, K::ButtonClPgm155, K::ISOClPgm};
constexpr PanelKey kExtKeys[] = {K::ButtonExt, K::ButtonExt155, K::ISOExt};

constexpr int kDirectoryRows = 8;

// Names the same keys as kClPgmKeys; a CL PGM key added to one and not the other would open the
// directory without delete mode.
bool IsClPgm(PanelKey key) { return key == K::ButtonClPgm || key == K::ButtonClPgm155 || key == K::ISOClPgm; }

}  // namespace

void ProgramKeys::ShowPrompt(int message) { p_.Screen.ShowPrompt(p_.Around.MessageText(message)); }

// --- PGM NR -------------------------------------------------------------------------------------

void ProgramKeys::PgmNrButtonClick(PanelKey sender) {
    HeidenhainPanelState& panel = p_.Panel;
    DialogueState& s = p_.State;
    // The directory leaves DialogueOpen alone here, so a second press while it is shown passes
    // this test and lists it again.
    if (panel.DialogueOpen || panel.DialogueKind == kDialogueGoto || panel.DialogueKind == kDialogueExtTransfer)
        return p_.Grid.ShowCrtError(kMsgKeyNonFunctional);
    const auto dialect = p_.Around.Dialect();
    const bool rereads = dialect == ControlType::HeidenHain155 || dialect == ControlType::HeidenHain355 ||
                         dialect == ControlType::HeidenHainISO1;
    const std::vector<std::string> files =
        rereads ? ReadProgramFolder(p_.Screen, p_.Around) : p_.Screen.FileListItems();
    // With none of the three mode lamps lit, just the LCD panel is shown; dialogue, prompt and
    // delete mode stay as they were.
    if (!Lit(Lamp::LedEdit) && !Lit(Lamp::LedRun) && !Lit(Lamp::LedSingleBlock)) {
        panel.LcdPanel155Visible = true;
        return;
    }
    // Must be taken before DialogueKind is overwritten below. It is false when the directory is
    // listed again, which keeps delete mode and the prompt saved at the first opening.
    const bool opening = panel.DialogueKind != kDialogueProgramDirectory;
    // Delete mode belongs to the opening by CL PGM: a directory a mode key
    // closed in delete mode must not delete when PGM NR opens it again.
    if (opening && !IsClPgm(sender)) s.DirectoryDeleteMode = false;
    panel.DialogueStep = 0;
    dialogue_.LcdPanelChange("");
    if (opening) s.DirectorySavedPrompt = panel.Prompt1;
    panel.DialogueKind = kDialogueProgramDirectory;
    ShowPrompt(s.DirectoryDeleteMode ? kMsgDeleteProgram : kMsgProgramNumber);
    p_.Screen.ShowPrompt1(p_.Around.MessageText(kMsgProgramDirectory));
    ListDirectory(files);
    p_.Screen.ShowProgramDirectory(s.DirectoryEntries, s.DirectorySelected);
    panel.LcdPanel155Visible = true;
}

void ProgramKeys::ListDirectory(const std::vector<std::string>& files) {
    DialogueState& s = p_.State;
    s.DirectoryEntries.fill(std::string());
    // Down the left column and the right one by turns: file 2k is entry k,
    // file 2k + 1 entry k + 8; the rest are not shown.
    for (std::size_t k = 0; k < kDirectoryRows; ++k) {
        // With five files the left column gets files 0, 2 and 4, the right one files 1 and 3. A
        // name without a point leaves its entry empty.
        if (2 * k < files.size()) s.DirectoryEntries[k] = ProgramNumberOfFile(files[2 * k]);
        if (2 * k + 1 < files.size()) s.DirectoryEntries[k + kDirectoryRows] = ProgramNumberOfFile(files[2 * k + 1]);
    }
    int& row = s.DirectoryRow;
    if (row < 0 || row >= kDirectoryRows) row = 0;
    const int column = s.DirectoryLeftColumn ? 0 : kDirectoryRows;
    // Row 3 of the right column is entry 11, file 7; with five files it is empty, so the cursor
    // goes to row 0 and entry 8 is selected. The row is a reference, so the correction stays in
    // the state. In an empty folder the selected entry is itself empty.
    if (s.DirectoryEntries[static_cast<std::size_t>(row + column)].empty()) row = 0;
    s.DirectorySelected = row + column;
}

// --- CL PGM -------------------------------------------------------------------------------------

void ProgramKeys::ButtonClPgmClick(PanelKey sender) {
    HeidenhainPanelState& panel = p_.Panel;
    if (!Lit(Lamp::LedEdit) || panel.DialogueOpen || panel.DialogueKind == kDialogueProgramDirectory) return;
    if (p_.Around.Dialect() != ControlType::Heidenhain145) {
        // The sender goes along because PgmNrButtonClick clears this flag on opening for a key
        // that is not a CL PGM key.
        p_.State.DirectoryDeleteMode = true;
        return PgmNrButtonClick(sender);
    }
    // The 145 keeps one program: CL PGM empties it and the block buffer.
    p_.Grid.ClearCrtGrid();
    ResetCrtScreen(panel);
    dialogue_.LcdPanelChange("");
    p_.Around.ShowCurrentLine(0);
}

// --- EXT ----------------------------------------------------------------------------------------

void ProgramKeys::ButtonExtClick(PanelKey) {
    HeidenhainPanelState& panel = p_.Panel;
    const bool free = Lit(Lamp::LedEdit) && panel.DialogueKind != kDialogueGoto &&
                      panel.DialogueKind != kDialogueProgramDirectory && !panel.DialogueOpen &&
                      !p_.GraphicsMenuShown;
    if (!free) return p_.Grid.ShowCrtError(kMsgKeyNonFunctional);
    // From here on PGM NR and a second EXT are refused, and CL PGM does nothing, until the
    // dialogue is closed.
    panel.DialogueOpen = true;
    panel.DialogueKind = kDialogueExtTransfer;
    panel.DialogueStep = 1;
    dialogue_.LcdPanelChange("");
    ShowPrompt(kMsgExtPrompt);
}

// --- binding ------------------------------------------------------------------------------------

void ProgramKeys::Bind() {
    KeyDispatcher& keys = p_.Keys;
    // The handlers capture this object, so Unbind has to run before it is destroyed.
    for (const K key : kPgmNrKeys) keys.Bind(key, [this](PanelKey sender) { PgmNrButtonClick(sender); });
    for (const K key : kClPgmKeys) keys.Bind(key, [this](PanelKey sender) { ButtonClPgmClick(sender); });
    for (const K key : kExtKeys) keys.Bind(key, [this](PanelKey sender) { ButtonExtClick(sender); });
}

void ProgramKeys::Unbind() {
    for (const K key : kPgmNrKeys) p_.Keys.Bind(key, nullptr);
    for (const K key : kClPgmKeys) p_.Keys.Bind(key, nullptr);
    for (const K key : kExtKeys) p_.Keys.Bind(key, nullptr);
}

}  // namespace trunovo::heidenhain
