#pragma once
// The main program editor CncEDit1: plain text, no wrapping, 8-bit lines.
#include <QPlainTextEdit>

#include <string>
#include <vector>

#include "app/program_editor.h"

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
    // The one block is replaced in place; the rest of the document stays.
    void SetLine(int index, const std::string& text) override;
    bool Modified() const override;
    void SetModified(bool modified) override;
    int Caret() const override;
    void SetCaret(int caret) override;
    // A program this long takes longer than a blink to copy or fill in:
    // the busy cursor shows meanwhile.
    static constexpr int kLongProgramLines = 20000;

    // The first line selected whole, as after a program is handed in.
    void SelectFirstLine();

Q_SIGNALS:
    // The text changed: a key typed, a line put in, a program put in.
    void LinesChanged();
};

}  // namespace trunovo::app
