// The ISO screen's lines: the block on the edit lines, the program on the
// eight display lines, and the page around the current line.
#include "panels/heidenhain/iso/iso_editor.h"

#include <algorithm>

#include "panels/heidenhain/iso/iso_line_wrap.h"

namespace trunovo::heidenhain {

namespace {

// Outside EDIT mode the block has edit lines A and B only.
constexpr std::size_t kEditLinesOutsideEdit = 2;
// Display lines 2 to 5 lie under the edit panel while it covers the
// current block; the lines after the block move this much lower.
constexpr int kFirstCoveredLine = 2, kLastCoveredLine = 5, kCoveredShift = 3;

}  // namespace

bool IsoEditor::IsoSelected() const { return p_.Around.Dialect() == shared::ControlType::HeidenHainISO1; }

void IsoEditor::SetIsoEditLine(const std::string& text, int n) {
    if (n < 1 || n > kIsoEditLines) return;
    if (n > static_cast<int>(kEditLinesOutsideEdit) && !InEdit()) return;
    p_.Panel.IsoEditLines[static_cast<std::size_t>(n) - 1] = text;
}

void IsoEditor::ClearIsoEditLines() { shared::ClearIsoEditLines(p_.Panel); }

void IsoEditor::ShowIsoLine(const std::string& text) {
    // On the start line the edit panel shows the one row of line 0.
    if (InEdit()) Screen().EditPanelRows = CurrentLine() == 0 ? 1 : kIsoEditLines;
    const IsoLinePieces wrapped = WrapIsoLine(text, IsoSelected());
    const std::size_t shown = InEdit() ? kIsoEditLines : kEditLinesOutsideEdit;
    for (std::size_t i = 0; i < wrapped.Pieces.size() && i < shown; ++i)
        SetIsoEditLine(wrapped.Pieces[i], static_cast<int>(i) + 1);
    if (wrapped.Uncuttable) p_.Around.ShowPlainMessage(kIsoUncuttableMessage);
}

void IsoEditor::ShowNextIsoLine(const std::string& text, bool highlight) {
    IsoEditState& s = State();
    const IsoScreenState& screen = Screen();
    const int k = s.IsoDisplayLine;
    const bool covered = screen.EditPanelVisible && CurrentLine() != 0;
    int target = 0;  // none
    if (k == 1)
        target = 1;
    else if (k >= kFirstCoveredLine && k <= kLastCoveredLine)
        target = s.IsoLinesBelowEdit && covered ? k + kCoveredShift : k;
    else if (k > kLastCoveredLine && k <= kIsoDisplayLines && !covered)
        // Otherwise these lines hold the ones moved below the edit panel.
        target = k;
    if (target != 0) {
        IsoDisplayLineState& line = Screen().Lines[static_cast<std::size_t>(target) - 1];
        line.Highlighted = highlight;
        line.Text = text;
        if (pageWritten_ != nullptr) (*pageWritten_)[static_cast<std::size_t>(target) - 1] = true;
    }
    s.IsoDisplayLine = k + 1;
}

void IsoEditor::ShowWrappedIsoLine(const std::string& text, bool highlight) {
    const IsoLinePieces wrapped = WrapIsoLine(text, IsoSelected());
    for (const std::string& piece : wrapped.Pieces) ShowNextIsoLine(piece, highlight);
    if (wrapped.Uncuttable) p_.Around.ShowPlainMessage(kIsoUncuttableMessage);
}

void IsoEditor::ShowIsoPage(int a) {
    IsoEditState& s = State();
    IsoScreenState& screen = Screen();
    const std::vector<std::string>& list = List();
    // No line lies before the start line.
    if (a < 0) a = 0;
    const auto current = static_cast<std::size_t>(a);
    std::array<bool, kIsoDisplayLines> written{};
    pageWritten_ = &written;
    s.IsoDisplayLine = 1;
    s.IsoLinesBelowEdit = false;
    if (a == 0) {
        screen.Lines[0].Text.clear();
        s.IsoDisplayLine = 2;
    }
    const std::size_t first = current == 0 ? 0 : current - 1;
    for (std::size_t i = first; i < list.size() && s.IsoDisplayLine <= kIsoDisplayLines; ++i) {
        if (i > current) s.IsoLinesBelowEdit = true;
        ShowWrappedIsoLine(list[i], i == current);
        if (i == first) {
            // Level with the display line on which the current block
            // begins (when the first line took one piece).
            screen.EditPanelTop = CurrentLine() == 0 ? s.IsoDisplayLine : s.IsoDisplayLine + 1;
            screen.EntryLine = 0;
            screen.EntryColumn = 1;
        }
    }
    pageWritten_ = nullptr;
    // Every display line this page did not write is emptied: the ones
    // after the last line shown and, while the edit panel covers the
    // block, the ones under it. The lines moved below the panel stay,
    // even when the program ends on this page.
    for (std::size_t n = 0; n < written.size(); ++n)
        if (!written[n]) screen.Lines[n].Text.clear();

    if (p_.Panel.DialogueStep != -1) return;
    ClearIsoEditLines();
    if (list.empty()) return;
    ShowIsoLine(list[std::min(current, list.size() - 1)]);
}

}  // namespace trunovo::heidenhain
