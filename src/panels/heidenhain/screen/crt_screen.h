#pragma once
// The panel window's screen as the keys drive it: the two prompt lines,
// the entry field, the program line panels, the edit lines, the ISO entry
// panel, the program directory and the arrangement of the rows. The window
// implements it; tests record the calls. What the screen shows of the
// shared panel record (edit lines' visibility, the ISO entry field) is set
// on the record and drawn with the next refresh.
#include <array>
#include <string>
#include <vector>

namespace trunovo::heidenhain {

class CrtScreen {
public:
    virtual ~CrtScreen() = default;

    // The first prompt line (remembered as the prompt an error covers) and
    // the second one, shown highlighted.
    virtual void ShowPrompt1(const std::string& text) = 0;
    virtual void ShowPrompt(const std::string& text) = 0;
    virtual void ClearPrompt() = 0;
    // The standard keypad's entry field LcdPanel.
    virtual void SetEntryText(const std::string& text) = 0;
    // The program line panels: shown or hidden for the 145 only, or emptied.
    virtual void ShowCrtLinePanels145() = 0;
    virtual void HideCrtLinePanels145() = 0;
    virtual void ClearCrtLinePanels() = 0;
    // The program line panels shown again in place of the edit lines,
    // which a cancelled block leaves.
    virtual void ShowCrtLinePanels() {}
    // The block buffer's field of the column marked (0 marks none).
    virtual void HighlightEntryField(int column) = 0;
    // The letter of the lit axis inverted.
    virtual void HighlightSelectedAxis() = 0;
    // The rows arranged for the dialect and the mode the lamps show.
    virtual void SetCrtForm() = 0;
    // The program directory (Heid155ListBox) and its bar hidden.
    virtual void HideProgramDirectory() = 0;
    // The directory shown where the program lines stand: sixteen entries
    // in two columns of eight (0 to 7 on the left), the bar on the entry
    // selected with its text.
    virtual void ShowProgramDirectory(const std::array<std::string, 16>& /*entries*/, int /*selected*/) {}
    // The hidden file list of the control's programs pointed at a folder
    // (which reads it afresh), and the names its mask lets through there,
    // sorted without regard to case.
    virtual void SetFileListFolder(const std::string& /*folder*/) {}
    virtual std::vector<std::string> FileListItems() const { return {}; }
    // The edit lines shown in place of the program line panels, for a
    // block entered on its own (BEGIN PGM of a new program).
    virtual void SwitchCrtToEditLines() {}
    // The line numbers of the program lines below the 145's edit lines,
    // numbered from first on: the rows they move to once the row being
    // entered is inserted above them.
    virtual void NumberLinesBelowEntry(int first) = 0;
    // The 145's program lines around a new block entered into row, which
    // stands empty until the block is stored: the two rows above it on the
    // first two line pairs, the two below it on the last two, so that only
    // the edit lines between them carry the row's number.
    virtual void ShowRowsAroundEntry(int row) = 0;
    // The ISO entry panel placed with its top at row top, rows high
    // (rows of CrtCharHeight), and hidden.
    virtual void PlaceIsoEditPanel(int top, int rows) = 0;
    virtual void HideIsoEditPanel() = 0;
    // The check box "Inc Jog Table": the increment jog shows its step.
    virtual bool IncJogTableChecked() const = 0;
};

}  // namespace trunovo::heidenhain
