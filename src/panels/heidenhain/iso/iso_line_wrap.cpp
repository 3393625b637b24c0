#include "panels/heidenhain/iso/iso_line_wrap.h"

#include "panels/heidenhain/iso/iso_edit_state.h"
#include "shared/text/text_clean.h"

namespace trunovo::heidenhain {

namespace {

// The highest 1-based position from 36 down to 2 that holds a capital; 0
// when there is none.
int CutPosition(std::string_view text) {
    for (int p = kIsoPieceWidth; p >= 2; --p)
        if (IsIsoCapital(text[static_cast<std::size_t>(p) - 1])) return p;
    return 0;
}

}  // namespace

IsoLinePieces WrapIsoLine(std::string_view line, bool isoSelected) {
    IsoLinePieces out;
    std::string text = shared::CleanProgramLine(line, isoSelected);
    const auto emit = [&out](std::string_view piece) {
        out.Pieces.push_back(out.Pieces.empty() ? std::string(piece) : " " + std::string(piece));
    };
    while (text.size() > static_cast<std::size_t>(kIsoPieceWidth)) {
        int p = CutPosition(text);
        if (p == 0) {
            // Cut at 36 so that every round shortens the text and the loop
            // ends, however long the comment.
            out.Uncuttable = true;
            p = kIsoPieceWidth + 1;
        }
        emit(std::string_view(text).substr(0, static_cast<std::size_t>(p) - 1));
        text.erase(0, static_cast<std::size_t>(p) - 1);
    }
    emit(text);
    return out;
}

}  // namespace trunovo::heidenhain
