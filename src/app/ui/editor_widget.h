#pragma once
// The main program editor CncEDit1: plain text, no wrapping, 8-bit lines.
#include <QPlainTextEdit>

#include <cstddef>
#include <string>
#include <vector>

#include "app/program_editor.h"
#include "shared/kept_lines.h"

namespace trunovo::app {

class EditorWidget final : public QPlainTextEdit, public ProgramEditor, public shared::LinesKeeper {
    Q_OBJECT
public:
    explicit EditorWidget(QWidget* parent = nullptr);

    int LineCount() const override;
    std::string Line(int index) const override;
    std::vector<std::string> Lines() const override;
    void SetLines(const std::vector<std::string>& lines) override;
    // The one block is replaced in place; the rest of the document stays.
    void SetLine(int index, const std::string& text) override;
    // From now on `lines` holds this editor's lines, line for line: a change
    // of the text changes the lines it touched (a key typed, one line; a
    // program put in, all of them). The run decodes them, so the text of a
    // long program is held here once beside the document.
    void KeepLinesIn(std::vector<std::string>* lines);
    bool KeepsLinesIn(const std::vector<std::string>& lines) const override { return kept_ == &lines; }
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
    // The kept lines were changed with the text.
    void KeptLinesChanged();

private:
    void KeepChange(int position, int added);
    void KeepAllLines();

    std::vector<std::string>* kept_ = nullptr;
    // How many lines the kept lines held after the last change seen: lines
    // replaced from outside (another length) are taken again whole.
    std::size_t keptCount_ = 0;
};

}  // namespace trunovo::app
