/*
 * Draws a tab ruler and carries three draggable markers, for the first line, left and right
 * indents. The markers are plain labels whose mouse events come through eventFilter, which moves
 * them and reports the release through OnReleased. The drag flag and offset live in the shared
 * LessonEditorState, not in the ruler. The owner sets positions with PlaceMarkers and can do so
 * again when OnResized is called.
 */
#include "lessons/ui/lesson_ruler.h"

#include <QMouseEvent>
#include <QPainter>

namespace trunovo::lessons {

namespace {
constexpr int kRulerHeight = 26;
constexpr int kMarkerWidth = 10;
constexpr int kLineLeft = 4;
}  // namespace

LessonRuler::LessonRuler(LessonEditorState& editor, QWidget* parent) : QFrame(parent), editor_(editor) {
    setObjectName(QStringLiteral("Ruler"));
    setFixedHeight(kRulerHeight);
    line_ = new QFrame(this);
    line_->setObjectName(QStringLiteral("RulerLine"));
    line_->setFrameShape(QFrame::HLine);
    // The width of 100 is provisional; resizeEvent fits the line to the ruler.
    line_->setGeometry(kLineLeft, kRulerHeight / 2, 100, 2);
    // The order matters: Marker and eventFilter convert between RulerMarker and these indexes, and
    // PlaceMarkers fills its array in the same order.
    const char* names[] = {"FirstInd", "LeftInd", "RightInd"};
    // The first line's marker points down from the top, the others up
    // from the bottom.
    const char16_t glyphs[] = {0x25BC, 0x25B2, 0x25B2};
    for (int k = 0; k < 3; ++k) {
        auto* marker = new QLabel(QString(QChar(glyphs[k])), this);
        marker->setObjectName(QString::fromLatin1(names[k]));
        marker->setAlignment(Qt::AlignCenter);
        QFont small = marker->font();
        small.setPixelSize(9);
        marker->setFont(small);
        // The first marker sits at y = 0 and the others at 26 - 11 = 15, so they can share an x
        // without covering each other.
        marker->setGeometry(2, k == 0 ? 0 : kRulerHeight - 11, kMarkerWidth, 11);
        marker->setCursor(Qt::SizeHorCursor);
        // Without the filter the labels would get the mouse events and the ruler would not see the
        // drag.
        marker->installEventFilter(this);
        markers_[k] = marker;
    }
}

// One hundred tab stops, each followed by a bar; paintEvent expands the tabs, so the bars fall on
// the stops.
QString LessonRuler::RulerText() {
    QString text;
    for (int k = 0; k < 100; ++k) text += QStringLiteral("\t|");
    return text;
}

QLabel* LessonRuler::Marker(RulerMarker which) const { return markers_[static_cast<int>(which)]; }

void LessonRuler::PlaceMarkers(const MarkerLefts& lefts) {
    const int at[] = {lefts.First, lefts.Left, lefts.Right};
    // Only x changes, which keeps each marker on its own edge.
    for (int k = 0; k < 3; ++k) markers_[k]->move(at[k], markers_[k]->y());
}

void LessonRuler::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // Leaves the same gap on the right as on the left: a client width of 200 gives a line of 200 -
    // 2 * 4 = 192.
    line_->resize(ClientWidth() - 2 * line_->x(), line_->height());
    // Called after the line is fitted, so the owner meets the new width.
    if (OnResized) OnResized();
}

void LessonRuler::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    QFont small = font();
    small.setPixelSize(8);
    painter.setFont(small);
    painter.drawText(contentsRect().adjusted(2, 3, 0, 0), Qt::TextExpandTabs | Qt::AlignLeft | Qt::AlignTop,
                     RulerText());
}

bool LessonRuler::eventFilter(QObject* watched, QEvent* event) {
    auto* marker = qobject_cast<QLabel*>(watched);
    // Any other watched object gives -1 and goes to the base class.
    const int which = marker == markers_[0] ? 0 : marker == markers_[1] ? 1 : marker == markers_[2] ? 2 : -1;
    if (which < 0) return QFrame::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Half the marker's width, 5 for a marker 10 wide, so the drag refers to its middle.
            // The offset is stored because the moves and the release use it too.
            editor_.DragOffset = marker->width() / 2;
            // The mouse position is relative to the marker, so the marker's own x is passed along
            // to get a place on the ruler.
            marker->move(DraggedMarkerLeft(mouse->position().toPoint().x(), marker->x(), editor_.DragOffset),
                         marker->y());
            editor_.Dragging = true;
            return true;
        }
        case QEvent::MouseMove: {
            // Without a drag under way the event is left to the label.
            if (!editor_.Dragging) return false;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            marker->move(DraggedMarkerLeft(mouse->position().toPoint().x(), marker->x(), editor_.DragOffset),
                         marker->y());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            // The flag is cleared before the callback, so the owner's handler already finds the
            // drag ended. A release without a drag is swallowed but not reported.
            const bool dragged = editor_.Dragging;
            editor_.Dragging = false;
            if (dragged && OnReleased) OnReleased(static_cast<RulerMarker>(which), editor_.DragOffset);
            return true;
        }
        default: return QFrame::eventFilter(watched, event);
    }
}

}  // namespace trunovo::lessons
