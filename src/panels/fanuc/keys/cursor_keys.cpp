#include "panels/fanuc/keys/cursor_keys.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "panels/fanuc/programs/program_directory.h"
#include "panels/fanuc/programs/program_search.h"

namespace trunovo::fanuc {

namespace {

const std::string kNoLine;

// The end line of a program stored by a 21i panel: the cursor goes no
// further down.
bool IsEndLine(const std::string& line) { return line == "%"; }

}  // namespace

// --- the keys ----------------------------------------------------------------------

void CursorKeys::CursorKeyClick(CursorKey key, CursorSender sender) {
    // However far the key walks, the screen is drawn once, where it stops.
    RefreshBatch oneRepaint(m_);
    const bool zero = ZeroSeries();
    if (zero && key != CursorKey::Down && key != CursorKey::Up) return;
    PanelWindowState& s = m_.State();
    const bool byKey = sender == CursorSender::Key;
    const bool upOrDown = key == CursorKey::Down || key == CursorKey::Up;
    const bool forward = key == CursorKey::Down || key == CursorKey::Right;
    if (byKey && upOrDown) {
        if (zero) SetHelpContext(kHelpCursorKeys0);
        if (m_.Id() == Panel::Fanuc21iT) SetHelpContext(kHelpCursorKeys21iT);
    }
    // A run's page follows its blocks on the 0 panels.
    if (zero && m_.Around().ProgramRunning()) return;
    if (byKey) {
        if (m_.ProgramNumberStep(key)) return;
        if (s.Page == ScreenPage::Offset) StepOffsetNumber(forward ? 1 : -1);
    }
    if (!CursorGateOpen()) return;
    if (byKey) {
        // The line after the current one always exists for the steps
        // below, an empty one at the program's end.
        const bool mdiWithoutText = m_.Keys().SelectedModeKey == ModeKey::Mdi && s.Address.empty();
        if (zero ? upOrDown : key == CursorKey::Up && !mdiWithoutText) m_.AppendBlankLine(Line());
    }
    // The 21i end on a found word whichever key found it: up and down too
    // step by word then, not by line.
    bool onFoundWord = false;
    if (byKey && !s.Address.empty()) {
        const int column = s.WordColumn;
        const bool found = forward ? SearchAddressForward(m_) : SearchAddressBackward(m_);
        // The 0 panels keep the text, so each press finds the next
        // occurrence, and step to the match (or stay on their word).
        if (!zero) {
            if (upOrDown) m_.SetAddress("");
            if (!found) {
                // The cursor stays: its column too, or the next key would
                // step from one beside its word.
                s.WordColumn = std::max(column, 1);
                m_.Refresh();
                m_.FlushRefresh();
                m_.Around().ShowMessagePaused(kMsgProgramNotFound);
                return;
            }
            onFoundWord = true;
        }
    }
    if (!onFoundWord) {
        CursorStep(key, sender);
    } else if (forward) {
        WordStepForward(key, sender);
    } else {
        WordStepBack(sender);
    }
    s.WordColumn = std::max(s.WordColumn, 1);
    m_.Refresh();
}

void CursorKeys::PageDownClick() {
    if (!PageKeyMayMove(PageOffsetStep())) return;
    PanelWindowState& s = m_.State();
    if (ZeroSeries() && s.GmPanelShown && s.Address == "G") {
        PageGmLists();
        return;
    }
    const int perPage = std::max(s.LinesPerPage, 1);
    if (!ZeroSeries()) {
        // The top line of the next page, or of the last page when there is
        // no next one.
        const std::int64_t last = static_cast<std::int64_t>(Count()) - 1;
        const std::int64_t top = (static_cast<std::int64_t>(Line()) + kLinesPerPage21i) / perPage * perPage;
        ShowPageFrom(top > last ? last / perPage * perPage : top);
        return;
    }
    // The 0 panels walk down line by line, scrolling as they go, and stop
    // before the first empty line; the screen shows where they stop.
    RefreshBatch oneRepaint(m_);
    m_.AppendBlankLine(Line());
    const std::int64_t line = Line();
    const std::int64_t count = Count();
    const std::int64_t steps = count > line + perPage ? perPage : std::min<std::int64_t>(count - line, perPage);
    for (std::int64_t k = 0; k < steps; ++k) {
        if (LineText(Line() + 1).empty()) break;
        CursorKeyClick(CursorKey::Down, CursorSender::Page);
    }
    m_.Refresh();
}

void CursorKeys::PageUpClick() {
    if (!PageKeyMayMove(-PageOffsetStep())) return;
    const int perPage = std::max(m_.State().LinesPerPage, 1);
    if (!ZeroSeries()) {
        // The top line of this page, or of the one before when the cursor
        // is on a top line already.
        ShowPageFrom((static_cast<std::int64_t>(Line()) - 1) / perPage * perPage);
        return;
    }
    RefreshBatch oneRepaint(m_);
    m_.AppendBlankLine(Line());
    const int steps = std::clamp(Line(), 0, perPage);
    for (int k = 0; k < steps; ++k) CursorKeyClick(CursorKey::Up, CursorSender::Page);
    m_.Refresh();
}

int CursorKeys::PageOffsetStep() const { return m_.Id() == Panel::Fanuc0T ? kOffsetPageStep0T : kOffsetPageStep; }

bool CursorKeys::PageKeyMayMove(int offsetStep) {
    if (m_.Id() == Panel::Fanuc0T) SetHelpContext(kHelpPageKeys0T);
    if (m_.Id() == Panel::Fanuc0M) SetHelpContext(kHelpPageKeys0M);
    if (m_.Id() == Panel::Fanuc21iT) SetHelpContext(kHelpCursorKeys21iT);
    if (ZeroSeries() && m_.Around().ProgramRunning()) return false;
    if (m_.State().Page == ScreenPage::Offset) StepOffsetNumber(offsetStep);
    return PageGateOpen();
}

void CursorKeys::ShowPageFrom(std::int64_t top) {
    PanelWindowState& s = m_.State();
    const int line = static_cast<int>(std::clamp<std::int64_t>(top, 0, INT_MAX));
    SetLine(line);
    s.WordColumn = 1;
    s.ScreenRow = 1;
    s.PageTop = line;
    m_.ShowProgramPage(line);
    m_.PlaceEditCursor(line);
}

// --- what a key may do -------------------------------------------------------------

bool CursorKeys::ZeroSeries() const { return !m_.Variant().Series21i; }

void CursorKeys::SetHelpContext(int context) { m_.Keys().HelpContext = context; }

void CursorKeys::StepOffsetNumber(int step) {
    PanelNeighbours& around = m_.Around();
    // A number a program's T word left outside the page comes back into
    // it.
    const std::int64_t number = static_cast<std::int64_t>(around.OffsetNumber()) + step;
    around.SetOffsetNumber(static_cast<int>(std::clamp<std::int64_t>(number, kFirstOffsetNumber, kLastOffsetNumber)));
    m_.Steps().OfsetButtonClick(m_.Id());
}

bool CursorKeys::ProgramPageShown() const {
    const PanelWindowState& s = m_.State();
    return s.Page == ScreenPage::Prog && !s.DirectoryListed && !s.MdiPageShown;
}

bool CursorKeys::CursorGateOpen() const {
    const ModeKey mode = m_.Keys().SelectedModeKey;
    // In AUTO the keys only search.
    if (mode == ModeKey::Edit) return ProgramPageShown();
    if (mode == ModeKey::Auto) return ProgramPageShown() && !m_.State().Address.empty();
    return mode == ModeKey::Mdi && !ZeroSeries() && m_.Keys().MdiProgramShown && m_.State().Page == ScreenPage::Prog;
}

bool CursorKeys::PageGateOpen() const {
    // The program screen too: on the OFFSET and POS pages a PAGE key
    // pages their number, not the program hidden behind them.
    const PanelWindowState& s = m_.State();
    return m_.Keys().SelectedModeKey == ModeKey::Edit && !s.DirectoryListed && s.Page == ScreenPage::Prog;
}

// --- the steps ---------------------------------------------------------------------

void CursorKeys::CursorStep(CursorKey key, CursorSender sender) {
    if (ZeroSeries()) {
        if (key == CursorKey::Down) {
            if (sender == CursorSender::Key || sender == CursorSender::Delete) {
                WordStepForward(key, sender);
            } else {
                LineStepDown(key, sender);
            }
        } else if (key == CursorKey::Up && (sender == CursorSender::Key || sender == CursorSender::Page)) {
            WordStepBack(sender);
        }
        return;
    }
    switch (key) {
        case CursorKey::Down:
            if (sender == CursorSender::Delete) WordStepForward(key, sender);
            if (sender == CursorSender::Key || sender == CursorSender::Insert) LineStepDown(key, sender);
            break;
        case CursorKey::Up:
            if (sender == CursorSender::Key) LineStepUp();
            break;
        case CursorKey::Right:
            if (sender == CursorSender::Key) WordStepForward(key, sender);
            break;
        case CursorKey::Left:
            if (sender == CursorSender::Key) WordStepBack(sender);
            break;
    }
}

void CursorKeys::WordStepForward(CursorKey key, CursorSender sender) {
    const int line = Line();
    if (!ZeroSeries() && (IsLastLine(line) || IsEndLine(LineText(line)))) return;
    const int column = m_.NextWordPosition(line);
    if (column == -1) {
        LineStepDown(key, sender);
        return;
    }
    m_.State().WordColumn = column;
    m_.PlaceEditCursor(line);
}

void CursorKeys::LineStepDown(CursorKey key, CursorSender sender) {
    if (ZeroSeries()) {
        LineStepDown0(sender);
    } else {
        // Cursor-right goes on to the next line whatever it holds.
        LineStepDown21i(key == CursorKey::Down);
    }
}

void CursorKeys::LineStepDown21i(bool emptyLineStops) {
    const PanelWindowState& s = m_.State();
    const int line = Line();
    if (IsLastLine(line) || IsEndLine(LineText(line))) return;
    const int next = std::max(line + 1, 0);
    if (s.ScreenRow < s.LinesPerPage && emptyLineStops && LineText(next).empty() && s.Address.empty()) return;
    MoveDownTo(next);
}

void CursorKeys::LineStepDown0(CursorSender sender) {
    const PanelWindowState& s = m_.State();
    const int line = Line();
    // Past the list's last line nothing follows to step to.
    if (line >= Count()) return;
    const int next = std::max(line + 1, 0);
    if (sender == CursorSender::Key && LineText(next).empty()) return;
    // A line always follows, so the cursor never leaves the list.
    if (IsLastLine(line)) m_.AppendBlankLine(line);
    if (s.ScreenRow < s.LinesPerPage && LineText(next).empty() && s.Address.empty()) return;
    MoveDownTo(next);
}

void CursorKeys::MoveDownTo(int next) {
    PanelWindowState& s = m_.State();
    SetLine(next);
    s.WordColumn = 1;
    // On the page's last row the page scrolls by one line.
    const bool scrolls = s.ScreenRow >= s.LinesPerPage;
    if (scrolls) {
        ++s.PageTop;
    } else {
        ++s.ScreenRow;
    }
    m_.PlaceEditCursor(next);
    if (scrolls) m_.ShowProgramPage(next);
}

void CursorKeys::WordStepBack(CursorSender sender) {
    PanelWindowState& s = m_.State();
    // PAGE up walks by whole lines, to their first column.
    const bool page = sender == CursorSender::Page;
    const int line = Line();
    const int column = page ? -1 : m_.PreviousWordPosition(line);
    if (column == -1 && line <= 0) return;
    if (column != -1) {
        s.WordColumn = column;
        m_.PlaceEditCursor(line);
        return;
    }
    const std::optional<int> previous = MoveUp();
    if (!previous) return;
    // The last word of the line before: the word before its end.
    const std::size_t length = LineText(*previous).size();
    s.WordColumn = static_cast<int>(std::min<std::size_t>(length, INT_MAX - 1)) + 1;
    const int last = m_.PreviousWordPosition(*previous);
    s.WordColumn = last == -1 || page ? 1 : last;
    ShowMovedUp(*previous);
}

void CursorKeys::LineStepUp() {
    if (Line() <= 0) return;
    const std::optional<int> previous = MoveUp();
    if (!previous) return;
    m_.State().WordColumn = 1;
    ShowMovedUp(*previous);
}

std::optional<int> CursorKeys::MoveUp() {
    PanelWindowState& s = m_.State();
    // On the page's first row the page scrolls by one line, unless it
    // stands at the program's start.
    scrolledUp_ = s.ScreenRow <= 1;
    if (scrolledUp_ && s.PageTop < 1) return std::nullopt;
    const int previous = std::min(Line(), Count()) - 1;
    if (scrolledUp_) {
        --s.PageTop;
    } else {
        --s.ScreenRow;
    }
    SetLine(previous);
    return previous;
}

void CursorKeys::ShowMovedUp(int line) {
    m_.PlaceEditCursor(line);
    if (scrolledUp_) m_.ShowProgramPage(line);
}

void CursorKeys::PageGmLists() {
    PanelWindowState& s = m_.State();
    const std::int64_t lastLine = static_cast<std::int64_t>(s.GmLists.Left.size()) - 1;
    const std::int64_t next = static_cast<std::int64_t>(s.GmScrollPosition) + kGmPageLines;
    s.GmScrollPosition = next < lastLine ? static_cast<int>(next) : 0;
    m_.Refresh();
}

// --- the page state ----------------------------------------------------------------

int CursorKeys::Count() const {
    return static_cast<int>(std::min<std::size_t>(m_.State().ProgramList.size(), INT_MAX - 1));
}

int CursorKeys::Line() const { return m_.Around().CurrentLine(); }

void CursorKeys::SetLine(int line) { m_.Around().SetCurrentLine(line); }

const std::string& CursorKeys::LineText(int index) const {
    const std::vector<std::string>& list = m_.State().ProgramList;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return kNoLine;
    return list[static_cast<std::size_t>(index)];
}

bool CursorKeys::IsLastLine(int index) const { return index >= Count() - 1; }

}  // namespace trunovo::fanuc
