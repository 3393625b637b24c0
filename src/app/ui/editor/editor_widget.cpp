#include "app/ui/editor/editor_widget.h"

#include <algorithm>
#include <chrono>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "app/ui/editor/widening_text_layout.h"
#include "platform/memory_release.h"
#include "platform/text_file.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/declared_fonts.h"
#include "platform/ui/qt_message_boxes.h"

namespace trunovo::app {

EditorWidget::EditorWidget(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("CncEDit1"));
    // A long program's widest line edited must not lay out every line.
    auto* text = new QTextDocument(this);
    text->setDocumentLayout(new WideningTextLayout(text));
    setDocument(text);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Whenever the text area's width changes, Qt lays out every line of the
    // document anew (a second or more and a hundred megabytes for a CAM
    // program of half a million lines); a scroll bar that came and went with
    // the program's length would do that after every long program put in.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFont(platform::FixedPitchFont());
    connect(document(), &QTextDocument::contentsChange, this, [this] {
        readIndex_ = -1;
        readBlock_ = QTextBlock();
        if (!filling_) Q_EMIT LinesChanged();
    });
}

int EditorWidget::LineCount() const {
    // An empty document still has one block; it holds no line.
    if (document()->isEmpty()) return 0;
    return document()->blockCount();
}

std::string EditorWidget::Line(int index) const {
    if (index < 0 || index >= LineCount()) return {};
    if (index != readIndex_) {
        readBlock_ = index == readIndex_ + 1 && readBlock_.isValid() ? readBlock_.next()
                                                                     : document()->findBlockByNumber(index);
        readLine_ = platform::FromQt(readBlock_.text());
        readIndex_ = index;
    }
    return readLine_;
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

namespace {

// Lines [first, end) as one text, without a string of each line beside it,
// written character by character into its place (the lines are Latin-1:
// each byte is its character's code).
QString TextOfLines(const std::vector<std::string>& lines, std::size_t first, std::size_t end) {
    qsizetype length = 0;
    for (std::size_t i = first; i < end; ++i) length += static_cast<qsizetype>(lines[i].size()) + 1;
    QString text(std::max<qsizetype>(length - 1, 0), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (std::size_t i = first; i < end; ++i) {
        if (i > first) *out++ = u'\n';
        for (const char c : lines[i]) *out++ = static_cast<unsigned char>(c);
    }
    return text;
}

// At most `most` lines of a file's text from `at` on, one '\n' between
// each two (the editor's text ends no line with CR); false where none is
// left.
bool TextOfFileLines(std::string_view text, std::size_t& at, std::size_t most, QString& out) {
    out.clear();
    std::string_view line;
    std::size_t taken = 0;
    while (taken < most && platform::NextTextLine(text, at, line)) {
        if (taken++ > 0) out += u'\n';
        out += QLatin1String(line.data(), static_cast<qsizetype>(line.size()));
    }
    return taken > 0;
}

// More lines than this in a text from a file at most (a line of its own
// for each CR and each LF).
std::size_t MostLinesOf(std::string_view text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') +
                                    std::count(text.begin(), text.end(), '\r')) + 1;
}

}  // namespace

bool EditorWidget::LongProgram(std::size_t lines) const {
    return std::max(lines, static_cast<std::size_t>(LineCount())) > static_cast<std::size_t>(kLongProgramLines);
}

void EditorWidget::SetLines(const std::vector<std::string>& lines) {
    if (!LongProgram(lines.size())) {
        PutInWhole(TextOfLines(lines, 0, lines.size()));
        return;
    }
    std::size_t next = 0;
    FillInSlices([&lines, &next](QString& slice) {
        if (next > 0 && next >= lines.size()) return false;
        const std::size_t end = std::min(lines.size(), next + kFillSliceLines);
        slice = TextOfLines(lines, next, end);
        next = std::max<std::size_t>(end, 1);
        return true;
    });
}

void EditorWidget::SetText(std::string_view text) {
    std::size_t at = 0;
    QString slice;
    if (!LongProgram(MostLinesOf(text))) {
        TextOfFileLines(text, at, text.size() + 1, slice);
        PutInWhole(slice);
        return;
    }
    bool first = true;
    FillInSlices([&](QString& next) {
        // The first slice is given even for an empty text: it replaces the
        // program there.
        const bool some = TextOfFileLines(text, at, kFillSliceLines, next);
        const bool given = some || first;
        first = false;
        return given;
    });
}

void EditorWidget::PutInWhole(const QString& text) {
    // A long fill under way (this comes from a timer it served) ends here:
    // this program came after it.
    ++fills_;
    filling_ = false;
    document()->setUndoRedoEnabled(true);
    setPlainText(text);
}

void EditorWidget::FillInSlices(const std::function<bool(QString& slice)>& nextSlice) {
    // A long program goes in a slice at a time, the window painted and its
    // timers served between slices (a machine link keeps being answered),
    // so that half a million lines never hold the event loop for seconds.
    // Clicks and keys wait until the program is in whole: nothing may act on
    // half a program.
    const platform::BusyCursor busy;
    const std::uint64_t fill = ++fills_;
    filling_ = true;
    // As a program put in at once, the new one starts a new undo history,
    // and neither the old one's removal nor the slices go into it.
    document()->setUndoRedoEnabled(false);
    // The program it replaces goes first, in slices of its own.
    ClearInSlices(fill);
    if (fills_ != fill) return;
    QString slice;
    nextSlice(slice);
    setPlainText(slice);
    auto answered = std::chrono::steady_clock::now();
    while (nextSlice(slice)) {
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(u'\n' + slice);
        if (std::chrono::steady_clock::now() - answered >= fillSliceTime_) {
            platform::KeepWindowsAnswering();
            answered = std::chrono::steady_clock::now();
            // A program put in meanwhile (a lesson's step, a link's
            // transfer) came after this one: it is the one shown.
            if (fills_ != fill) return;
        }
    }
    document()->setUndoRedoEnabled(true);
    document()->setModified(false);
    filling_ = false;
    Q_EMIT LinesChanged();
    // The program it replaced leaves memory the process can give back.
    platform::ReturnFreedMemory();
}

void EditorWidget::ClearInSlices(std::uint64_t fill) {
    auto answered = std::chrono::steady_clock::now();
    while (document()->blockCount() > static_cast<int>(kFillSliceLines)) {
        // The last lines go, so that no line ahead of them moves.
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        cursor.setPosition(document()->findBlockByNumber(document()->blockCount() - static_cast<int>(kFillSliceLines)).position() - 1,
                           QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        if (std::chrono::steady_clock::now() - answered >= fillSliceTime_) {
            platform::KeepWindowsAnswering();
            answered = std::chrono::steady_clock::now();
            if (fills_ != fill) return;
        }
    }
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
