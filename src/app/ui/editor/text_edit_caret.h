#pragma once
// A text widget as editor navigation moves in it.
#include <QPlainTextEdit>

#include "app/editor/editor_navigation.h"

namespace trunovo::app {

class TextEditCaret final : public EditorCaret {
public:
    explicit TextEditCaret(QPlainTextEdit& edit) : edit_(edit) {}

    std::string Text() const override;
    bool Empty() const override;
    std::size_t CaretPosition() const override;
    void SetCaretPosition(std::size_t position) override;
    void Select(std::size_t start, std::size_t length) override;
    // The block the caret stands in, which the text layout knows whatever
    // the length of the lines before it.
    int CaretLine() const override;

private:
    int Clamped(std::size_t position) const;

    QPlainTextEdit& edit_;
};

}  // namespace trunovo::app
