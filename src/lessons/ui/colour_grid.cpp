/*
 * Paints sixteen colours as a four by four grid and keeps the index of the chosen one. Cells are
 * numbered row by row, and painting and clicking use the same numbering, so the two must change
 * together. A click and SetForegroundIndex both end in a clamped index and a repaint.
 */
#include "lessons/ui/colour_grid.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace trunovo::lessons {

namespace {
constexpr int kColumns = 4;
constexpr int kRows = 4;
// The sixteen colours of the old text colour grid, row by row.
constexpr QRgb kColours[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
                               0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
}  // namespace

ColourGrid::ColourGrid(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ColorGrid1"));
    // Comes to 96 by 64 pixels.
    setMinimumSize(4 * kColumns * 6, 4 * kRows * 4);
}

// Clamping keeps an index from outside, such as -1 or 16, within the table.
QColor ColourGrid::ColourAt(int index) { return QColor(kColours[std::clamp(index, 0, 15)]); }

QColor ColourGrid::ForegroundColour() const { return ColourAt(foreground_); }

void ColourGrid::SetForegroundIndex(int index) {
    foreground_ = std::clamp(index, 0, 15);
    update();
}

void ColourGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width() / kColumns, h = height() / kRows;
    for (int k = 0; k < 16; ++k) {
        // Index 6 falls in column 2 of row 1. The cell is one pixel short each way, which leaves
        // room for its outline.
        const QRect cell((k % kColumns) * w, (k / kColumns) * h, w - 1, h - 1);
        painter.fillRect(cell, ColourAt(k));
        painter.setPen(Qt::gray);
        painter.drawRect(cell);
        if (k == foreground_) {
            // A black and a white frame are nested so that at least one stands out on a light or
            // dark cell.
            painter.setPen(QPen(Qt::black, 2));
            painter.drawRect(cell.adjusted(2, 2, -2, -2));
            painter.setPen(QPen(Qt::white, 1));
            painter.drawRect(cell.adjusted(4, 4, -4, -4));
        }
    }
}

void ColourGrid::mousePressEvent(QMouseEvent* event) {
    // At least 1, so a very small widget does not divide by zero.
    const int w = std::max(1, width() / kColumns), h = std::max(1, height() / kRows);
    const QPoint at = event->position().toPoint();
    // Integer cell sizes can leave spare pixels at the edge: at width 103 a cell is 25 wide and x
    // = 102 gives column 4, held to 3.
    const int column = std::clamp(at.x() / w, 0, kColumns - 1), row = std::clamp(at.y() / h, 0, kRows - 1);
    SetForegroundIndex(row * kColumns + column);
}

}  // namespace trunovo::lessons
