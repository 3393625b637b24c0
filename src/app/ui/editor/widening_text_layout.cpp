#include "app/ui/editor/widening_text_layout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace trunovo::app {

WideningTextLayout::WideningTextLayout(QTextDocument* document)
    : QPlainTextDocumentLayout(document), blocks_(document->blockCount()) {}

QSizeF WideningTextLayout::documentSize() const { return {widest_, static_cast<qreal>(document()->lineCount())}; }

QRectF WideningTextLayout::frameBoundingRect(QTextFrame*) const {
    return {0, 0, widest_, static_cast<qreal>(INT_MAX)};
}

QRectF WideningTextLayout::blockBoundingRect(const QTextBlock& block) const {
    if (!block.isValid()) return {};
    QTextLayout* layout = block.layout();
    // A line is laid out when it is first shown or asked for, never before.
    if (layout->lineCount() == 0) const_cast<WideningTextLayout*>(this)->LayOut(block);
    if (!block.isVisible()) return {};
    QRectF rect(QPointF(0, 0), layout->boundingRect().bottomRight());
    if (layout->lineCount() == 1) rect.setWidth(std::max(rect.width(), layout->lineAt(0).naturalTextWidth()));
    const qreal margin = document()->documentMargin();
    rect.adjust(0, 0, margin, 0);
    // The document's margin below its last line belongs to that line.
    if (!block.next().isValid()) rect.adjust(0, 0, 0, margin);
    return rect;
}

void WideningTextLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
    QTextDocument* doc = document();
    // The whole text replaced (a program put in, the editor emptied): it is
    // measured afresh as its lines are shown.
    const bool wholeText = from == 0 && charsAdded >= doc->characterCount() - 1;
    if (wholeText) widest_ = 0;
    const QTextBlock first = doc->findBlock(from);
    const QTextBlock last = doc->findBlock(std::max(0, from + charsRemoved + charsAdded - 1));
    if (first == last && doc->blockCount() == blocks_ && first.isValid() && first.length() > 0 && !wholeText) {
        // A change within one line (a key typed, a character deleted): that
        // line alone is laid out anew. The base layout would look through
        // every line of the document for the widest where this one was the
        // widest and got shorter.
        const qreal before = blockBoundingRect(first).height();
        LayOut(first);
        if (blockBoundingRect(first).height() == before) {
            Q_EMIT updateBlock(first);
            return;
        }
        Q_EMIT update(QRectF(0., -doc->documentMargin(), 1000000000., 1000000000.));
        return;
    }
    // Lines put in or taken out: the base layout forgets the changed lines'
    // layouts (they are laid out here again when shown), counts the lines
    // and asks for the repaint; it lays out none itself.
    blocks_ = doc->blockCount();
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    if (wholeText) Q_EMIT documentSizeChanged(documentSize());
}

void WideningTextLayout::LayOut(const QTextBlock& block) {
    ++laidOut_;
    QTextDocument* doc = document();
    const qreal margin = doc->documentMargin();
    QTextLayout* layout = block.layout();
    layout->setTextOption(doc->defaultTextOption());
    // The program editor never wraps: a line is as long as it is.
    const qreal available = static_cast<qreal>(INT_MAX) - 2 * margin;
    qreal height = 0;
    qreal widest = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(available);
        line.setPosition(QPointF(margin, height));
        height += line.height();
        if (line.leading() < 0) height += std::ceil(line.leading());
        widest = std::max(widest, line.naturalTextWidth() + 2 * margin);
    }
    layout->endLayout();
    const int linesBefore = doc->lineCount();
    QTextBlock(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
    bool sizeChanged = doc->lineCount() != linesBefore;
    if (widest > widest_) {
        widest_ = widest;
        sizeChanged = true;
    }
    if (sizeChanged) Q_EMIT documentSizeChanged(documentSize());
}

}  // namespace trunovo::app
