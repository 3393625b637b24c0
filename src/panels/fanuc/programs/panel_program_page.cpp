// The panel's program list and its page: PanelWindowModel's copy in and
// out, word helpers, page redraw, edit cursor and the O and N labels.
#include <algorithm>
#include <cstdint>

#include "panels/fanuc/model/panel_window_model.h"
#include "panels/fanuc/programs/program_list.h"
#include "shared/text/word_reader.h"

namespace trunovo::fanuc {

namespace {

// The AUTO page always counts 11 rows a page, whatever the page shows.
constexpr int kAutoPageRows = 11;

bool IsWholeNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsZero(const std::string& digits) {
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
}

// The block label of a line without an N word: its index in four digits
// (more when it needs them).
std::string IndexBlockLabel(int line) {
    const std::string digits = std::to_string(line);
    return "N" + std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
}

}  // namespace

// --- program list ------------------------------------------------------------------

void PanelWindowModel::CopyEditorToPanel() {
    s_.ProgramList = CopyEditorIntoList(p_.Editor);
    s_.MdiProgramInList = false;
    ProgramFiledAs("");
    Refresh();
}

void PanelWindowModel::LoadProgramList(std::vector<std::string> lines) {
    s_.ProgramList = std::move(lines);
    s_.MdiProgramInList = false;
    s_.PageTop = 0;
    s_.ScreenRow = 1;
    s_.WordColumn = 1;
    ShowProgramPage(0);
    PlaceEditCursor(0);
    ShowBlockNumber(0);
}

void PanelWindowModel::JoinIntoEditor(bool blankBeforeJoined) {
    p_.Editor.SetLines(JoinProgramList(s_.ProgramList, blankBeforeJoined));
    p_.Editor.SetCaret(0);
}

void PanelWindowModel::OutPtStartClick(bool fromOwnKey) {
    const PanelVariant& v = p_.Variant;
    PanelNeighbours& a = p_.Around;
    if (!v.Series21i) p_.Keys.HelpContext = kHelpOutputStart;
    // The running program is the one copied at its start; a Cycle Start
    // that resumes it (on the 21i too) must not rewrite the editor, which
    // may hold a called program file the list took line for line.
    if (a.ProgramRunning()) return;
    if (v.Series21i) {
        JoinIntoEditor(false);
        return;
    }
    if (fromOwnKey) {
        if (!a.AskConfirm(kMsgOutputStartQuestion)) return;
        a.SingleEditLayout();
    }
    // The 0T's run follows its list by line index: its editor keeps one
    // line per display line.
    JoinIntoEditor(v.Id == Panel::Fanuc0T && !fromOwnKey);
    if (fromOwnKey) {
        a.ShowMessagePaused(kMsgOutputStartDone);
        a.FullScreenLayout();
    }
}

void PanelWindowModel::CopyPanelToEditor() {
    PanelNeighbours& a = p_.Around;
    a.SingleEditLayout();
    JoinIntoEditor(false);
    a.ShowMessagePaused(kMsgOutputStartDone);
    a.FullScreenLayout();
    p_.Editor.SetCaret(0);
    ShowProgramPage(a.CurrentLine());
}

int PanelWindowModel::NextWordPosition(int index) const {
    return fanuc::NextWordPosition(p_.Variant, s_.ProgramList, index, s_.WordColumn);
}

int PanelWindowModel::PreviousWordPosition(int index) const {
    return fanuc::PreviousWordPosition(p_.Variant, s_.ProgramList, index, s_.WordColumn);
}

void PanelWindowModel::AppendBlankLine(int index) { fanuc::AppendBlankLine(s_.ProgramList, index); }

bool PanelWindowModel::ProgramKeyClick(const std::string& name) {
    if (name == "InputButton") {
        InputButtonClick();
        return true;
    }
    // The 0 panels' OUTPUT/START ("OutPtStart" on the 0T, "OutptStart" on
    // the 0M); the 21i panels have none.
    if (p_.Variant.Series21i || (name != "OutPtStart" && name != "OutptStart")) return false;
    OutPtStartClick(true);
    return true;
}

// --- program page ------------------------------------------------------------------

void PanelWindowModel::ShowProgramPage(int block) {
    if (p_.Keys.SelectedModeKey == ModeKey::Auto) {
        const int b = std::max(block, 0);
        s_.PageTop = (b / kAutoPageRows) * kAutoPageRows;
        s_.WordColumn = 1;
        s_.ScreenRow = b % kAutoPageRows + 1;
        PlaceEditCursor(block);
    }
    // The screen shows the rows from the page top; the last O line among
    // them names the program.
    const std::int64_t count = static_cast<std::int64_t>(s_.ProgramList.size());
    const std::int64_t first = std::max(s_.PageTop, 0);
    const std::int64_t end = std::min<std::int64_t>(first + std::max(s_.LinesPerPage, 0), count);
    for (std::int64_t i = first; i < end; ++i) {
        const std::string& line = s_.ProgramList[static_cast<std::size_t>(i)];
        if (!line.empty() && line.front() == 'O') ShowProgramName(static_cast<int>(i));
    }
    Refresh();
}

void PanelWindowModel::PlaceEditCursor(int block) {
    if (block < 0 || static_cast<std::size_t>(block) >= s_.ProgramList.size()) return;
    const std::string& line = s_.ProgramList[static_cast<std::size_t>(block)];
    const int w = s_.Cell.Width;
    const ScreenRect& area = s_.Screen[ScreenPart::CncEdit];
    // A block longer than the program area is wide scrolls on its row so
    // that the cursor's word stays in sight.
    const int scrolled = ColumnsScrolledFor(line, s_.WordColumn, w > 0 ? area.Width / w : 0);
    s_.ScrolledLine = scrolled > 0 ? block : -1;
    s_.ScrolledColumns = scrolled;
    // The screen font is of fixed pitch: the first n characters are n
    // cells wide; the bar starts under the character at the word column.
    int offset = 1;
    if (s_.WordColumn > 1) {
        const int shown = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(s_.WordColumn), line.size()));
        offset = (shown - scrolled) * w - w;
    }
    s_.EditCursorLeft = area.Left + offset;
    // Under the current row's text: the 21i bar fills the row's last two
    // pixels, the 0 panels' straddles its bottom edge.
    s_.EditCursorTop = area.Top + s_.Cell.Height * s_.ScreenRow - (p_.Variant.Series21i ? 2 : 1);
    s_.EditCursorPlaced = true;
    // The 21i label names the block under the cursor, also after the MDI
    // program gave the list back; a run's block comes from the run itself.
    if (p_.Variant.Series21i && !p_.Around.ProgramRunning()) {
        ShowBlockNumber(block);
        return;
    }
    Refresh();
}

void PanelWindowModel::ShowBlockNumber(int block) {
    // The 0M takes a line before the first for the first.
    const int b = p_.Variant.Id == Panel::Fanuc0M ? std::max(block, 0) : block;
    if (b < 0 || static_cast<std::size_t>(b) >= s_.ProgramList.size()) return;
    std::string value;
    shared::WordReader words;
    const bool numbered = words.WordText('N', s_.ProgramList[static_cast<std::size_t>(b)], value);
    s_.BlockNumber = numbered ? "N" + value : IndexBlockLabel(b);
    Refresh();
}

void PanelWindowModel::ShowProgramName(int line) {
    if (line < 0 || static_cast<std::size_t>(line) >= s_.ProgramList.size()) return;
    std::string value;
    shared::WordReader words;
    if (!words.WordText('O', s_.ProgramList[static_cast<std::size_t>(line)], value)) return;
    // The 21i keep their name over the MDI program "O0000" and over a
    // number that is not one.
    if (p_.Variant.Series21i && (!IsWholeNumber(value) || IsZero(value))) return;
    SetProgramName("O" + value);
}

void PanelWindowModel::SetProgramName(const std::string& name) {
    if (name == s_.ProgramName) return;
    s_.ProgramName = name;
    if (p_.OnProgramName) p_.OnProgramName(name);
    Refresh();
}

void PanelWindowModel::ResetProgramCursor() {
    PanelNeighbours& a = p_.Around;
    // A key left the MDI program while it ran: the main program comes back
    // now, with the cursor the MDI key found it at.
    if (p_.Variant.Series21i && MdiProgramLeft()) {
        BringMainProgramBack();
        PlaceEditCursor(a.CurrentLine());
        ShowProgramPage(a.CurrentLine());
        return;
    }
    const int count = static_cast<int>(std::min<std::size_t>(s_.ProgramList.size(), INT32_MAX));
    int line = a.CurrentLine();
    if (line < 0 || line >= count) line = std::max(count - 1, 0);
    if (p_.Variant.Series21i && p_.Keys.SelectedModeKey == ModeKey::Mdi) line = 0;
    a.SetCurrentLine(line);
    s_.WordColumn = 1;
    s_.ScreenRow = 1;
    s_.PageTop = 0;
    PlaceEditCursor(line);
    ShowProgramPage(line);
}

}  // namespace trunovo::fanuc
