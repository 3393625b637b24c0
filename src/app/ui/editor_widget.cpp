#include "app/ui/editor_widget.h"

#include <algorithm>

#include <QTextCursor>
#include <QTextBlock>

#include "platform/memory_release.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/declared_fonts.h"
#include "platform/ui/qt_message_boxes.h"

namespace trunovo::app {

EditorWidget::EditorWidget(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("CncEDit1"));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Whenever the text area's width changes, Qt lays out every line of the
    // document anew (a second or more and a hundred megabytes for a CAM
    // program of half a million lines); a scroll bar that came and went with
    // the program's length would do that after every long program put in.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFont(platform::FixedPitchFont());
    connect(document(), &QTextDocument::contentsChange, this, [this] { Q_EMIT LinesChanged(); });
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

void EditorWidget::ForEachLine(int first, const std::function<bool(std::string_view line)>& visit) const {
    const int count = LineCount();
    if (first >= count) return;
    std::string line;
    QTextBlock b = document()->findBlockByNumber(std::max(first, 0));
    for (int i = std::max(first, 0); i < count && b.isValid(); ++i, b = b.next()) {
        line = platform::FromQt(b.text());
        if (!visit(line)) return;
    }
}

void EditorWidget::SetLines(const std::vector<std::string>& lines) {
    const bool longProgram = std::max(lines.size(), static_cast<std::size_t>(LineCount())) >
                             static_cast<std::size_t>(kLongProgramLines);
    if (longProgram) platform::ShowBusyUntilIdle();
    // One text of the whole program, without a string of each line beside
    // it, written character by character into its place (the lines are
    // Latin-1: each byte is its character's code).
    qsizetype length = 0;
    for (const std::string& line : lines) length += static_cast<qsizetype>(line.size()) + 1;
    QString text(std::max<qsizetype>(length - 1, 0), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) *out++ = u'\n';
        for (const char c : lines[i]) *out++ = static_cast<unsigned char>(c);
    }
    setPlainText(text);
    // The program it replaced leaves memory the process can give back.
    if (longProgram) platform::ReturnFreedMemory();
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
