#pragma once
// A program editor as the core sees it: a list of 8-bit text lines with a
// modified flag. The main window's editor implements it on a text widget;
// headless runs and tests use PlainEditorLines.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text_file.h"

namespace trunovo::shared {

class EditorLines {
public:
    virtual ~EditorLines() = default;
    virtual int LineCount() const = 0;
    // A line beyond the last (or before the first) reads as empty.
    virtual std::string Line(int index) const = 0;
    virtual std::vector<std::string> Lines() const = 0;
    // Hands the lines from `first` on to `visit`, one after the other, until
    // it returns false or the text ends, each found from the one before
    // (a search must not find every line anew from the top).
    virtual void ForEachLine(int first, const std::function<bool(std::string_view line)>& visit) const = 0;
    virtual void SetLines(const std::vector<std::string>& lines) = 0;
    // The lines of a text as a file holds it (each ended by CR LF, CR or LF,
    // the last perhaps by nothing), put in without a list of them made
    // first: a long program read from a file is held once, in the editor.
    virtual void SetText(std::string_view text) = 0;
    // Replaces one line (the runner's decimal-point repair); nothing for an
    // index outside the text. Editors that can change one line in place
    // override this.
    virtual void SetLine(int index, const std::string& text) {
        if (index < 0 || index >= LineCount()) return;
        std::vector<std::string> lines = Lines();
        lines[static_cast<std::size_t>(index)] = text;
        SetLines(lines);
    }
    virtual bool Modified() const = 0;
    virtual void SetModified(bool modified) = 0;
    // The caret as a character offset in the text; editors without one keep 0.
    virtual int Caret() const { return 0; }
    virtual void SetCaret(int) {}
};

// ForEachLine over lines held in a list.
inline void ForEachListedLine(const std::vector<std::string>& lines, int first,
                              const std::function<bool(std::string_view line)>& visit) {
    for (std::size_t i = static_cast<std::size_t>(std::max(first, 0)); i < lines.size(); ++i)
        if (!visit(lines[i])) return;
}

class PlainEditorLines final : public EditorLines {
public:
    int LineCount() const override { return static_cast<int>(lines_.size()); }
    std::string Line(int index) const override {
        return index >= 0 && index < LineCount() ? lines_[static_cast<std::size_t>(index)] : std::string();
    }
    std::vector<std::string> Lines() const override { return lines_; }
    void ForEachLine(int first, const std::function<bool(std::string_view line)>& visit) const override {
        ForEachListedLine(lines_, first, visit);
    }
    void SetLines(const std::vector<std::string>& lines) override { lines_ = lines; }
    // A program read from a file is handed over rather than copied.
    void SetLines(std::vector<std::string>&& lines) { lines_ = std::move(lines); }
    void SetText(std::string_view text) override { lines_ = platform::SplitTextLines(text); }
    void SetLine(int index, const std::string& text) override {
        if (index >= 0 && index < LineCount()) lines_[static_cast<std::size_t>(index)] = text;
    }
    bool Modified() const override { return modified_; }
    void SetModified(bool modified) override { modified_ = modified; }
    int Caret() const override { return caret_; }
    void SetCaret(int caret) override { caret_ = caret; }

private:
    std::vector<std::string> lines_;
    bool modified_ = false;
    int caret_ = 0;
};

}  // namespace trunovo::shared
