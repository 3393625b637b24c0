// What the mode keys, RESET and the 21i soft keys change of a panel's
// screen: PanelWindowModel's operations for them. The keys' machine side
// (the machine mode, the link, the refusals) is PanelKeys'.
#include "panels/fanuc/model/panel_window_model.h"
#include "shared/machine/fanuc_program_file.h"

namespace trunovo::fanuc {

void PanelWindowModel::LeaveForModeKey(ModeKey key) {
    if (!p_.Variant.Series21i) return;
    const Panel id = p_.Variant.Id;
    const bool running = p_.Around.ProgramRunning();
    // The main program's cursor; not the MDI program's, which the list may
    // still hold when the window is shown again in MDI.
    if (key == ModeKey::Mdi && !s_.MdiProgramInList) {
        s_.SavedScreenRow = s_.ScreenRow;
        s_.SavedWordColumn = s_.WordColumn;
        s_.SavedPageTop = s_.PageTop;
        s_.SavedCurrentLine = p_.Around.CurrentLine();
    }
    // AUTO and EDIT store the MDI program and show the main one again,
    // where the MDI key found it; PRGR does that while MDI stands selected.
    // A run's line is the run's: its end puts the cursor back.
    if ((key == ModeKey::Auto || key == ModeKey::Edit) && p_.Keys.SelectedModeKey == ModeKey::Mdi &&
        p_.Keys.MdiProgramShown) {
        p_.Steps.PrgrButtonClick(id);
        if (!running) {
            s_.ScreenRow = s_.SavedScreenRow;
            s_.WordColumn = s_.SavedWordColumn;
            s_.PageTop = s_.SavedPageTop;
            p_.Around.SetCurrentLine(s_.SavedCurrentLine);
        }
    }
    // Every other mode leaves the MDI program too: it must never stand in
    // the list under the main program's name, where Cycle Start in AUTO
    // would run it and a store would write it over the main program.
    if (key != ModeKey::Mdi) LeaveMdiProgram();
    // The directory is left by PRGR while EDIT still stands selected, as
    // PRGR only switches the page in EDIT. EDIT itself unlists it below.
    if (key != ModeKey::Edit && s_.DirectoryListed) p_.Steps.PrgrButtonClick(id);
}

void PanelWindowModel::EnableModeKeys() {
    if (!p_.Variant.Series21i) s_.MdiPageShown = false;
    Refresh();
}

void PanelWindowModel::ShowModeScreen(ModeKey key) {
    const PanelVariant& v = p_.Variant;
    const bool prog = s_.Page == ScreenPage::Prog;
    const int line = p_.Around.CurrentLine();
    switch (key) {
        case ModeKey::Auto:
            s_.LinesPerPage = kLinesPerPage21i;
            // AUTO shows the program the run follows, not the directory
            // (the 0T too, whose own steps leave the flag as it was).
            if (!v.Series21i && prog) {
                s_.EditCursorShown = true;
                s_.GmPanelShown = false;
                s_.DirectoryListed = false;
            }
            ShowSoftKeyLabels();
            if (v.Series21i || prog) ShowProgramPage(line);
            break;
        case ModeKey::Edit:
            s_.LinesPerPage = v.Series21i ? kLinesPerPage21i : kLinesPerPage0;
            if (prog) {
                s_.EditCursorShown = true;
                s_.DirectoryListed = false;
                PlaceEditCursor(line);
                ShowProgramPage(line);
            }
            ShowSoftKeyLabels();
            break;
        case ModeKey::Mdi:
            if (!v.Series21i && prog) {
                s_.GmPanelShown = false;
                s_.EditCursorShown = false;
                s_.MdiPageShown = true;
                // The directory never stands over the page the typed words
                // go into.
                s_.DirectoryListed = false;
            }
            // The 0M fills its modal list on the MDI page only; the others
            // wherever they stand.
            if ((v.Id != Panel::Fanuc0M || prog) && p_.ShowModalCodes) p_.ShowModalCodes();
            ShowSoftKeyLabels();
            break;
        case ModeKey::Home:
        case ModeKey::Jog:
        case ModeKey::IncJog: break;
    }
    Refresh();
}

bool PanelWindowModel::ResetEditCursor() {
    if (p_.Keys.SelectedModeKey != ModeKey::Edit || s_.DirectoryListed) return false;
    SetAddress("");
    CursorToProgramStart();
    return true;
}

bool PanelWindowModel::ClearMdiProgram() {
    if (!p_.Variant.Series21i || p_.Around.ProgramRunning() || !p_.Keys.MdiProgramShown ||
        p_.Keys.SelectedModeKey != ModeKey::Mdi)
        return false;
    p_.Around.SetCurrentLine(0);
    EmptyMdiProgram();
    return true;
}

void PanelWindowModel::EmptyMdiProgram() {
    PutMdiProgramInList(shared::EmptyMdiProgram());
    s_.PageTop = 0;
    s_.ScreenRow = 1;
    s_.WordColumn = 1;
    ShowProgramPage(0);
    PlaceEditCursor(0);
}

void PanelWindowModel::CursorToProgramStart() {
    p_.Around.SetCurrentLine(0);
    s_.ScreenRow = 1;
    s_.WordColumn = 1;
    s_.PageTop = 0;
    PlaceEditCursor(0);
    ShowProgramPage(0);
    // The N label names the block the cursor is on, not one of the
    // program before.
    ShowBlockNumber(0);
}

void PanelWindowModel::FastKeyClick(int key) {
    if (!p_.Variant.Series21i || (key != 1 && key != 2)) return;
    const Panel id = p_.Variant.Id;
    const ModeKey mode = p_.Keys.SelectedModeKey;
    const bool programScreens = s_.Page != ScreenPage::Offset && s_.Page != ScreenPage::Pos;
    // Soft key 1 ends on the program page, soft key 2 on the directory:
    // the flag is set against the target and PRGR turns it over. A panel
    // without a PRGR action keeps its page.
    if (mode == ModeKey::Edit && programScreens) {
        const bool listed = s_.DirectoryListed;
        s_.DirectoryListed = key == 1;
        if (!p_.Steps.PrgrButtonClick(id)) s_.DirectoryListed = listed;
    }
    // In MDI soft key 2 shows the MDI program (loaded again from its file
    // by PRGR); soft key 1 stores it and shows the main program, and does
    // nothing while the main program is shown.
    if (mode == ModeKey::Mdi && programScreens) {
        if (key == 2) {
            const bool shown = p_.Keys.MdiProgramShown;
            p_.Keys.MdiProgramShown = false;
            if (!p_.Steps.PrgrButtonClick(id)) p_.Keys.MdiProgramShown = shown;
        } else if (p_.Keys.MdiProgramShown) {
            p_.Steps.PrgrButtonClick(id);
        }
    }
    if (s_.Page == ScreenPage::Pos) {
        p_.Around.SetAbsolutePositionDisplay(key == 1);
        p_.Steps.PosButtonClick(id);
        ShowSoftKeyLabels();
    }
    Refresh();
}

}  // namespace trunovo::fanuc
