#pragma once
// The cursor and PAGE keys of a Fanuc panel: they move the edit cursor
// over the panel's program word by word, line by line and page by page,
// search the program for the text of the address line, step the offset
// number on the OFFSET page and, on the 0 panels, page the G/M code lists.
// The 0 panels have cursor-down and cursor-up only, which step by word;
// the 21i panels step by line with down and up and by word with right and
// left.
//
// The editing keys press the cursor keys as steps of their own: what a key
// does then depends on who pressed it (CursorSender). A key pressed by
// another key only moves the cursor: its help context, the O-number step,
// the offset step and the search belong to the key pressed by the user.
#include <cstdint>
#include <optional>

#include "panels/fanuc/model/panel_records.h"
#include "panels/fanuc/model/panel_window_model.h"

namespace trunovo::fanuc {

// Who pressed a cursor key: the key itself (the user, the keypad), DELETE
// or INSERT as a step of their own, or a PAGE key of a 0 panel, which
// walks the page line by line.
enum class CursorSender { Key, Delete, Insert, Page };

// Help contexts: the 0 panels' cursor keys, the PAGE keys of the 0T and
// the 0M, and all of the 21i-T's up, down and PAGE keys. The 21i-M's keys
// and the 21i cursor-left and cursor-right set none.
inline constexpr int kHelpCursorKeys0 = 6760;
inline constexpr int kHelpPageKeys0T = 6260;
inline constexpr int kHelpPageKeys0M = 6710;
inline constexpr int kHelpCursorKeys21iT = 10033;
// The offset number's range, and how far a PAGE key moves it.
inline constexpr int kFirstOffsetNumber = 1;
inline constexpr int kLastOffsetNumber = 99;
inline constexpr int kOffsetPageStep = 16;
inline constexpr int kOffsetPageStep0T = 8;
// The G/M code lists page by this many lines.
inline constexpr int kGmPageLines = 4;

class CursorKeys {
public:
    explicit CursorKeys(PanelWindowModel& model) : m_(model) {}

    // ArrowDownClick, ArrowUpClick, ArrowRightClick, ArrowLeftClick. The
    // 0 panels have no right and left keys: those do nothing there.
    void CursorKeyClick(CursorKey key, CursorSender sender = CursorSender::Key);
    void PageDownClick();
    void PageUpClick();

private:
    bool ZeroSeries() const;
    void SetHelpContext(int context);
    // The offset number stepped while the OFFSET page is shown.
    void StepOffsetNumber(int step);
    // A PAGE key's help context, the offset step and the gate: false
    // when the program's cursor stays.
    bool PageKeyMayMove(int offsetStep);
    int PageOffsetStep() const;
    // The 21i page keys: the page from a line, the cursor on its top.
    void ShowPageFrom(std::int64_t top);
    // Whether the cursor may move for a cursor key / a PAGE key.
    bool CursorGateOpen() const;
    bool PageGateOpen() const;
    bool ProgramPageShown() const;
    // The cursor step a key makes, chosen by key and sender.
    void CursorStep(CursorKey key, CursorSender sender);
    void WordStepForward(CursorKey key, CursorSender sender);
    void WordStepBack(CursorSender sender);
    void LineStepDown(CursorKey key, CursorSender sender);
    void LineStepDown21i(bool emptyLineStops);
    void LineStepDown0(CursorSender sender);
    void LineStepUp();
    // The cursor onto the next line, a row down or the page scrolled.
    void MoveDownTo(int next);
    // The cursor onto the line before, a row up or the page scrolled;
    // none at the top of the program's first page. Then the bar placed,
    // and the page redrawn when it scrolled.
    std::optional<int> MoveUp();
    void ShowMovedUp(int line);
    // The G/M code lists a page further, round to their start.
    void PageGmLists();

    // The page state the steps read and change.
    int Count() const;
    int Line() const;
    void SetLine(int line);
    // The text of a display line; empty outside the list.
    const std::string& LineText(int index) const;
    bool IsLastLine(int index) const;

    PanelWindowModel& m_;
    bool scrolledUp_ = false;
};

}  // namespace trunovo::fanuc
