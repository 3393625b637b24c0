/*
 * Paints rows of text over an optional filled background, asking for a repaint when its content or
 * look is set.
 */
#include "panels/fanuc/ui/screen_text.h"

#include <QPainter>

namespace trunovo::fanuc {

ScreenText::ScreenText(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ScreenText::SetLines(const QStringList& lines) {
    // Unchanged lines cost no repaint, so they can be set again freely.
    if (lines == lines_) return;
    lines_ = lines;
    update();
}

void ScreenText::SetColours(const QColor& text, const QColor& background, bool opaque) {
    if (text == text_ && background == background_ && opaque == opaque_) return;
    text_ = text;
    background_ = background;
    opaque_ = opaque;
    update();
}

void ScreenText::SetScreenFont(const QFont& font, int rowHeight) {
    setFont(font);
    // At least 1, since paintEvent steps down by this and 0 would draw all rows on top of each
    // other.
    rowHeight_ = std::max(1, rowHeight);
    update();
}

void ScreenText::SetRightAligned(bool right) {
    right_ = right;
    update();
}

void ScreenText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (opaque_) painter.fillRect(rect(), background_);
    if (lines_.isEmpty()) return;
    painter.setFont(font());
    painter.setPen(text_);
    const int flags = (right_ ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine;
    int top = 0;
    for (const QString& line : lines_) {
        // With a height of 30 and rows of 13, tops 0, 13 and 26 are drawn, the last cut by the
        // edge, and 39 ends the loop.
        if (top >= height()) break;
        painter.drawText(QRect(0, top, width(), rowHeight_), flags, line);
        top += rowHeight_;
    }
}

}  // namespace trunovo::fanuc
