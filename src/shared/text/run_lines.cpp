/*
 * Gives a run's lines one interface over two sources: the editor when editor_ is set, otherwise
 * the own_ list. Each read or write picks the source at the moment of the call, so changes in the
 * editor show at once. LinesView does the same for reading, over either a RunLines or a plain
 * list.
 */
#include "shared/text/run_lines.h"

#include <utility>

namespace trunovo::shared {

// Assigning replaces the text but not the source: a run attached to an editor stays attached.
RunLines& RunLines::operator=(std::vector<std::string> lines) {
    if (editor_ != nullptr)
        editor_->SetLines(lines);
    else
        own_ = std::move(lines);
    return *this;
}

void RunLines::ReadFrom(EditorLines* editor) {
    editor_ = editor;
    // Lines held here before are given up: the editor holds the program.
    own_ = {};
}

void RunLines::TakeEditorLines(const EditorLines& editor, std::vector<std::string> lines) {
    // Without this test a run attached to this editor would write the same lines back into it.
    if (!ReadsFrom(editor)) *this = std::move(lines);
}

void RunLines::FollowEditor(const EditorLines& editor) {
    if (!ReadsFrom(editor)) *this = editor.Lines();
}

std::size_t RunLines::size() const {
    return editor_ != nullptr ? static_cast<std::size_t>(editor_->LineCount()) : own_.size();
}

std::string RunLines::operator[](std::size_t index) const {
    if (editor_ != nullptr) return editor_->Line(static_cast<int>(index));
    return index < own_.size() ? own_[index] : std::string();
}

void RunLines::SetLine(std::size_t index, std::string text) {
    if (editor_ != nullptr)
        editor_->SetLine(static_cast<int>(index), text);
    else if (index < own_.size())
        own_[index] = std::move(text);
}

void RunLines::ForEachLine(std::size_t first, const std::function<bool(std::string_view line)>& visit) const {
    if (editor_ != nullptr) {
        // A start at or past the end is dropped here, before the index is narrowed to int for the
        // editor.
        if (first < size()) editor_->ForEachLine(static_cast<int>(first), visit);
        return;
    }
    ForEachListedLine(own_, static_cast<int>(first), visit);
}

std::vector<std::string> RunLines::Lines() const { return editor_ != nullptr ? editor_->Lines() : own_; }

bool operator==(const RunLines& run, const std::vector<std::string>& lines) {
    // Comparing the counts first spares the full copy of the editor's text that Lines() makes
    // below.
    if (run.size() != lines.size()) return false;
    return run.editor_ == nullptr ? run.own_ == lines : run.editor_->Lines() == lines;
}

void LinesView::ForEachLine(std::size_t first, const std::function<bool(std::string_view line)>& visit) const {
    if (run_ != nullptr) {
        run_->ForEachLine(first, visit);
        return;
    }
    // Each constructor sets exactly one of the two pointers, so list_ is not null here.
    ForEachListedLine(*list_, static_cast<int>(first), visit);
}

}  // namespace trunovo::shared
