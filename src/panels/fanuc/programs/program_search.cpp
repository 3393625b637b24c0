#include "panels/fanuc/programs/program_search.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>

namespace trunovo::fanuc {

namespace {

struct Match {
    int Line = -1;
    // The 1-based column of the text's first occurrence in that line.
    int Column = 0;
};

int ListCount(const PanelWindowState& s) {
    return static_cast<int>(std::min<std::size_t>(s.ProgramList.size(), INT_MAX));
}

std::optional<Match> MatchIn(const PanelWindowState& s, int line, const std::string& text) {
    const std::size_t at = s.ProgramList[static_cast<std::size_t>(line)].find(text);
    if (at == std::string::npos) return std::nullopt;
    return Match{line, static_cast<int>(std::min<std::size_t>(at, INT_MAX - 1)) + 1};
}

}  // namespace

bool SearchAddressForward(PanelWindowModel& model) {
    PanelWindowState& s = model.State();
    PanelNeighbours& around = model.Around();
    const std::string text = s.Address;
    const int start = around.CurrentLine();
    // One before the match, so the word step forward starts on it; also
    // when nothing is found, so that step finds the cursor's own word.
    s.WordColumn = std::max(s.WordColumn, 1) - 1;
    if (text.empty()) return false;
    std::optional<Match> found;
    for (int line = std::max(start, -1) + 1; line < ListCount(s) && !found; ++line) found = MatchIn(s, line, text);
    if (!found) return false;
    // The page follows line by line: the cursor's row goes down until the
    // last row, then the page scrolls; the screen shows the end of the
    // walk once.
    RefreshBatch oneRepaint(model);
    for (int line = std::max(start, -1) + 1; line <= found->Line; ++line) {
        around.SetCurrentLine(line);
        if (s.ScreenRow < s.LinesPerPage) {
            ++s.ScreenRow;
        } else {
            ++s.PageTop;
            model.ShowProgramPage(line);
        }
    }
    // Set after the walk: in AUTO the page redraw puts the column back to
    // the line's start.
    s.WordColumn = found->Column - 1;
    return true;
}

bool SearchAddressBackward(PanelWindowModel& model) {
    PanelWindowState& s = model.State();
    PanelNeighbours& around = model.Around();
    const std::string text = s.Address;
    const int start = around.CurrentLine();
    s.WordColumn = std::min(s.WordColumn, INT_MAX - 1) + 1;
    if (text.empty()) return false;
    // A cursor beyond the list searches from the list's last line.
    const int first = std::min(start, ListCount(s)) - 1;
    std::optional<Match> found;
    for (int line = first; line >= 0 && !found; --line) found = MatchIn(s, line, text);
    if (!found) return false;
    RefreshBatch oneRepaint(model);
    for (int line = first; line >= found->Line; --line) {
        around.SetCurrentLine(line);
        if (s.ScreenRow > 1) {
            --s.ScreenRow;
        } else {
            s.PageTop = std::max(s.PageTop - 1, 0);
            model.ShowProgramPage(line);
        }
    }
    s.WordColumn = found->Column + 1;
    return true;
}

}  // namespace trunovo::fanuc
