#pragma once
// The main program editor CncEDit1: plain text, no wrapping, 8-bit lines.
#include <QPlainTextEdit>
#include <QTextBlock>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/editor/program_editor.h"

namespace trunovo::app {

class EditorWidget final : public QPlainTextEdit, public ProgramEditor {
    Q_OBJECT
public:
    explicit EditorWidget(QWidget* parent = nullptr);

    int LineCount() const override;
    std::string Line(int index) const override;
    std::vector<std::string> Lines() const override;
    void ForEachLine(int first, const std::function<bool(std::string_view line)>& visit) const override;
    void SetLines(const std::vector<std::string>& lines) override;
    void SetText(std::string_view text) override;
    // The one block is replaced in place; the rest of the document stays.
    void SetLine(int index, const std::string& text) override;
    bool Modified() const override;
    void SetModified(bool modified) override;
    int Caret() const override;
    void SetCaret(int caret) override;
    // A program this long takes longer than a blink to copy or fill in:
    // the busy cursor shows meanwhile.
    static constexpr int kLongProgramLines = 20000;
    // A long program goes in this many lines at a time, and the window is
    // served whenever this much time has passed since it last was.
    static constexpr std::size_t kFillSliceLines = 2048;
    static constexpr std::chrono::milliseconds kFillSliceTime{20};
    // Tests serve the window after every slice.
    void SetFillSliceTime(std::chrono::milliseconds time) { fillSliceTime_ = time; }

    // The first line selected whole, as after a program is handed in.
    void SelectFirstLine();

Q_SIGNALS:
    // The text changed: a key typed, a line put in, a program put in.
    void LinesChanged();

private:
    bool LongProgram(std::size_t lines) const;
    // Puts a short program in at once.
    void PutInWhole(const QString& text);
    // Puts a long program in: `nextSlice` gives the text of the next lines
    // (at most kFillSliceLines; the first call always gives one, perhaps
    // empty) and false once they are all given.
    void FillInSlices(const std::function<bool(QString& slice)>& nextSlice);
    // Empties a long document from its end a slice at a time.
    void ClearInSlices(std::uint64_t fill);

    std::chrono::milliseconds fillSliceTime_ = kFillSliceTime;
    // The line read last: a run reads its block's line several times, and
    // the next block's line is the one after it, found without a search
    // from the top of the document. Any change of the text forgets it.
    mutable int readIndex_ = -1;
    mutable QTextBlock readBlock_;
    mutable std::string readLine_;
    // Counts the programs put in: a fill served the window between slices
    // and finds a later one put in meanwhile leaves the text to it.
    std::uint64_t fills_ = 0;
    // A fill in slices tells the list once, at its end, not at each slice.
    bool filling_ = false;
};

}  // namespace trunovo::app
