#include "app/ui/editor_widget.h"

#include <algorithm>

#include <QTextCursor>
#include <QTextBlock>

#include "platform/ui/busy_cursor.h"
#include "platform/ui/declared_fonts.h"
#include "platform/ui/qt_message_boxes.h"

namespace trunovo::app {

EditorWidget::EditorWidget(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("CncEDit1"));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(platform::FixedPitchFont());
}

int EditorWidget::LineCount() const {
    // An empty document still has one block; it holds no line.
    if (document()->isEmpty()) return 0;
    return document()->blockCount();
}

std::string EditorWidget::Line(int index) const {
    if (index < 0 || index >= LineCount()) return {};
    return platform::FromQt(document()->findBlockByNumber(index).text());
}

std::vector<std::string> EditorWidget::Lines() const {
    std::vector<std::string> out;
    const int count = LineCount();
    if (count > kLongProgramLines) platform::ShowBusyUntilIdle();
    out.reserve(static_cast<std::size_t>(count));
    for (QTextBlock b = document()->begin(); b.isValid() && static_cast<int>(out.size()) < count; b = b.next())
        out.push_back(platform::FromQt(b.text()));
    return out;
}

void EditorWidget::SetLines(const std::vector<std::string>& lines) {
    if (lines.size() > static_cast<std::size_t>(kLongProgramLines)) platform::ShowBusyUntilIdle();
    QStringList list;
    list.reserve(static_cast<qsizetype>(lines.size()));
    for (const auto& l : lines) list << platform::ToQt(l);
    setPlainText(list.join(QLatin1Char('\n')));
}

void EditorWidget::SetLine(int index, const std::string& text) {
    if (index < 0 || index >= LineCount()) return;
    QTextCursor cursor(document()->findBlockByNumber(index));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(platform::ToQt(text));
}

bool EditorWidget::Modified() const { return document()->isModified(); }

void EditorWidget::SetModified(bool modified) { document()->setModified(modified); }

int EditorWidget::Caret() const { return textCursor().position(); }

void EditorWidget::SetCaret(int caret) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::clamp(caret, 0, document()->characterCount() - 1));
    setTextCursor(cursor);
}

void EditorWidget::SelectFirstLine() {
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

}  // namespace trunovo::app
