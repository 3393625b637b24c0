/*
 * Moves and reads the caret of a plain text edit in document positions. Setting the caret is a
 * selection of length 0, and both position and line are read from the selection's start, so a
 * caret inside a selection counts as standing at its lower end.
 */
#include "app/ui/editor/text_edit_caret.h"

#include <algorithm>

#include <QTextBlock>
#include <QTextCursor>

#include "platform/ui/qt_message_boxes.h"

namespace trunovo::app {

std::string TextEditCaret::Text() const { return platform::FromQt(edit_.toPlainText()); }

bool TextEditCaret::Empty() const { return edit_.document()->isEmpty(); }

std::size_t TextEditCaret::CaretPosition() const {
    return static_cast<std::size_t>(edit_.textCursor().selectionStart());
}

int TextEditCaret::Clamped(std::size_t position) const {
    // The document ends with one position after its last character.
    const auto last = static_cast<std::size_t>(std::max(edit_.document()->characterCount() - 1, 0));
    return static_cast<int>(std::min(position, last));
}

void TextEditCaret::SetCaretPosition(std::size_t position) { Select(position, 0); }

void TextEditCaret::Select(std::size_t start, std::size_t length) {
    QTextCursor cursor(edit_.document());
    const int from = Clamped(start);
    cursor.setPosition(from);
    // The end is counted from the clamped start and clamped again: in a text of 10 characters,
    // Select(8, 5) selects from 8 to 10.
    cursor.setPosition(Clamped(static_cast<std::size_t>(from) + length), QTextCursor::KeepAnchor);
    edit_.setTextCursor(cursor);
    edit_.ensureCursorVisible();
}

int TextEditCaret::CaretLine() const {
    return edit_.document()->findBlock(edit_.textCursor().selectionStart()).blockNumber();
}

}  // namespace trunovo::app
