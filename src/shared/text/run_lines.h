#pragma once
// The lines a run decodes, one block a line. A run of its own (the headless
// runner, the tests) holds them here; the window's run reads them from the
// main editor itself, so that a long program's text is held once, in the
// editor's document, and a change of the text is what the run reads.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "shared/text/editor_lines.h"

namespace trunovo::shared {

class RunLines {
public:
    RunLines() = default;
    explicit RunLines(std::vector<std::string> lines) : own_(std::move(lines)) {}

    // Lines given to lines read from an editor go into the editor.
    RunLines& operator=(std::vector<std::string> lines);
    RunLines& operator=(std::initializer_list<std::string> lines) { return *this = std::vector<std::string>(lines); }

    // From now on the lines are the editor's (nullptr: held here again,
    // none to start with). The editor outlives its use here.
    void ReadFrom(EditorLines* editor);
    bool ReadsFrom(const EditorLines& editor) const { return editor_ == &editor; }

    // The editor was just given `lines`: they are the run's lines now
    // (nothing to do where these are the editor's already).
    void TakeEditorLines(const EditorLines& editor, std::vector<std::string> lines);
    // The run's lines become the editor's as they stand; where they are
    // read from the editor, nothing is copied.
    void FollowEditor(const EditorLines& editor);

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    // The line at an index below size(). A line read from an editor is
    // found there without a walk from the top: the main editor keeps the
    // line it read last and finds the next from it, and searches its
    // document (a cost growing with the logarithm of the length) only for
    // a line elsewhere.
    std::string operator[](std::size_t index) const;
    // Replaces one line; nothing for an index outside the lines.
    void SetLine(std::size_t index, std::string text);
    void assign(std::size_t count, const std::string& line) { *this = std::vector<std::string>(count, line); }
    void clear() { *this = std::vector<std::string>(); }
    // Hands the lines from `first` on to `visit` until it returns false or
    // the lines end; read from an editor, they are walked there in turn.
    void ForEachLine(std::size_t first, const std::function<bool(std::string_view line)>& visit) const;
    // A copy of every line.
    std::vector<std::string> Lines() const;

    friend bool operator==(const RunLines& run, const std::vector<std::string>& lines);

private:
    std::vector<std::string> own_;
    EditorLines* editor_ = nullptr;
};

// Lines as the searches through a program read them: the run's lines, or a
// list of lines (a program file read on the way), without a copy of either.
// The lines outlive the view.
class LinesView {
public:
    LinesView(const std::vector<std::string>& lines) : list_(&lines) {}  // NOLINT: either kind reads the same
    LinesView(const RunLines& lines) : run_(&lines) {}                   // NOLINT
    std::size_t size() const { return run_ != nullptr ? run_->size() : list_->size(); }
    bool empty() const { return size() == 0; }
    std::string operator[](std::size_t index) const {
        if (run_ != nullptr) return (*run_)[index];
        return index < list_->size() ? (*list_)[index] : std::string();
    }
    void ForEachLine(std::size_t first, const std::function<bool(std::string_view line)>& visit) const;
    bool IsOf(const RunLines& lines) const { return run_ == &lines; }

private:
    const std::vector<std::string>* list_ = nullptr;
    const RunLines* run_ = nullptr;
};

}  // namespace trunovo::shared
