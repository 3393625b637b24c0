#pragma once
// An editor's lines that count what they are asked: the number of lines,
// and lines found one by one (each a search of the document in the main
// editor) apart from those handed on in turn. For tests of a cost that must
// not grow with the program's length.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/text/editor_lines.h"

namespace trunovo::testing {

class CountingEditorLines final : public shared::EditorLines {
public:
    int LineCount() const override {
        ++Counted;
        return lines_.LineCount();
    }
    std::string Line(int index) const override {
        ++Searched;
        return lines_.Line(index);
    }
    std::vector<std::string> Lines() const override { return lines_.Lines(); }
    void ForEachLine(int first, const std::function<bool(std::string_view line)>& visit) const override {
        lines_.ForEachLine(first, visit);
    }
    void SetLines(const std::vector<std::string>& lines) override { lines_.SetLines(lines); }
    void SetText(std::string_view text) override { lines_.SetText(text); }
    bool Modified() const override { return false; }
    void SetModified(bool) override {}

    mutable long Counted = 0;
    mutable long Searched = 0;

private:
    shared::PlainEditorLines lines_;
};

}  // namespace trunovo::testing
