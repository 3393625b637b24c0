#pragma once
// The program editor's text layout: Qt's plain-text layout, whose width
// only grows while a program is edited. Qt's own finds the new widest line
// whenever the widest one gets shorter (a BackSpace on it, a Return in it)
// by giving every line of the document a layout of its own: at half a
// million lines that froze the window for a second and kept a hundred and
// more megabytes until the next program was loaded. Here each line is laid
// out only when it is shown or changed, and the text area stays as wide as
// the widest line laid out since the program was put in, as a text editor
// leaves its horizontal scroll bar where it is while a line is shortened.
// For an editor that does not wrap its lines.
#include <QPlainTextDocumentLayout>

namespace trunovo::app {

class WideningTextLayout final : public QPlainTextDocumentLayout {
public:
    explicit WideningTextLayout(QTextDocument* document);

    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

    // How many lines were laid out since the layout was made: a change of
    // one line lays out that line, however long the program.
    long LaidOutLines() const { return laidOut_; }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    void LayOut(const QTextBlock& block);

    qreal widest_ = 0;
    int blocks_ = 1;
    long laidOut_ = 0;
};

}  // namespace trunovo::app
