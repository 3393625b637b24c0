/*
 * Paints the state held by a HeidenhainGraphicsScreen and turns key presses into calls on that
 * screen or on the window's own callbacks. The window keeps no copy of the picture: when the
 * screen calls OnChanged, an update is scheduled, and the paintEvent that follows reads the screen
 * afresh. The constructor installs that callback and the destructor takes it away, so the screen
 * must outlive the window.
 */
#include "motion/ui/form_3d_graphics.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPolygon>

namespace trunovo::motion {

namespace {

constexpr int kMenuTop = 20;
constexpr int kMenuLineHeight = 26;
constexpr int kMenuLeft = 20;
constexpr QRgb kCutLineColour = 0xFFFFFFFFu;

// An arrow filling its box, pointing the way named.
QPolygon ArrowIn(const QRect& box, Qt::ArrowType way) {
    const int l = box.left(), t = box.top(), r = box.right(), b = box.bottom();
    // QRect::right() and bottom() name the last pixel inside, so the corners stay within the box.
    // For a box at (10, 10) of 9 by 9 pixels the left arrow has its tip at (10, 14) and its base
    // from (18, 10) to (18, 18).
    const int cx = box.center().x(), cy = box.center().y();
    switch (way) {
        case Qt::LeftArrow: return QPolygon({QPoint(l, cy), QPoint(r, t), QPoint(r, b)});
        case Qt::RightArrow: return QPolygon({QPoint(r, cy), QPoint(l, t), QPoint(l, b)});
        case Qt::UpArrow: return QPolygon({QPoint(cx, t), QPoint(l, b), QPoint(r, b)});
        default: return QPolygon({QPoint(cx, b), QPoint(l, t), QPoint(r, t)});
    }
}

}  // namespace

TForm3dGraphics::TForm3dGraphics(HeidenhainGraphicsScreen& screen, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), screen_(screen) {
    setObjectName(QStringLiteral("TForm3dGraphics"));
    setWindowTitle(QStringLiteral("HEIDENHAIN 155 CNC CONTROL"));
    // Qt no longer clears the background before painting, so paintEvent must fill the whole window
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    resize(520, 460);
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(16);
    font.setBold(true);
    setFont(font);
    screen_.OnChanged = [this] { update(); };
}

// The callback captures this; left in place, the next change of the screen would call into a
// destroyed window.
TForm3dGraphics::~TForm3dGraphics() { screen_.OnChanged = nullptr; }

QRect TForm3dGraphics::MenuLineRect(int line) const {
    return {kMenuLeft, kMenuTop + (line - 1) * kMenuLineHeight, std::max(1, width() - 2 * kMenuLeft),
            kMenuLineHeight - 2};
}

void TForm3dGraphics::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const HeidenhainGraphicsScreen& s = screen_;
    const QColor edge = QColor::fromRgb(screen_.Ink().Edge());
    if (s.MenuOn) {
        // The menu panel covers the window: black lines in the edge
        // colour, the current one inverted.
        painter.setFont(font());
        // Choice counts from 1 like the lines here, while the text table starts at 0.
        for (int line = 1; line <= static_cast<int>(kGraphicsMenuLines.size()); ++line) {
            const QRect box = MenuLineRect(line);
            const bool current = line == s.Choice();
            painter.fillRect(box, current ? edge : QColor(Qt::black));
            painter.setPen(current ? QColor(Qt::black) : edge);
            painter.drawText(box.adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                             QString::fromLatin1(kGraphicsMenuLines[static_cast<std::size_t>(line - 1)]));
        }
        return;
    }
    if (s.Image3dShown && !s.Image3d.isNull()) painter.drawImage(s.ImagePlace, s.Image3d);
    // Drawn at the same place as Image3d, so it covers that picture when both are shown.
    if (s.ShowImageShown && !s.ShowImage.isNull()) painter.drawImage(s.ImagePlace, s.ShowImage);
    if (s.PlanShapeShown && !s.Image1.isNull()) painter.drawImage(s.PlanShape.topLeft(), s.Image1);
    if (!s.ThreePlanesShown) return;
    if (!s.Image3.isNull()) painter.drawImage(s.TopShape.topLeft(), s.Image3);
    if (!s.Image2.isNull()) painter.drawImage(s.SideShape.topLeft(), s.Image2);
    // The dividing lines, cuts and arrows come after the pictures, which would otherwise paint
    // over them.
    painter.fillRect(s.HorizontalLine, edge);
    painter.fillRect(s.VerticalLine, edge);
    const QColor cut = QColor::fromRgb(kCutLineColour);
    painter.fillRect(s.CutVerticalPlane, cut);
    painter.fillRect(s.CutHorizontalPlane, cut);
    painter.setPen(Qt::NoPen);
    painter.setBrush(cut);
    painter.drawPolygon(ArrowIn(s.LeftArrow, Qt::LeftArrow));
    painter.drawPolygon(ArrowIn(s.RightArrow, Qt::RightArrow));
    painter.drawPolygon(ArrowIn(s.UpArrow, Qt::UpArrow));
    painter.drawPolygon(ArrowIn(s.DownArrow, Qt::DownArrow));
}

void TForm3dGraphics::keyPressEvent(QKeyEvent* event) {
    const auto call = [](const std::function<void()>& f) {
        if (f) f();
    };
    switch (event->key()) {
        case Qt::Key_Down: screen_.DownKey(); break;
        case Qt::Key_Up: screen_.UpKey(); break;
        case Qt::Key_Left: screen_.LeftKey(); break;
        case Qt::Key_Right: screen_.RightKey(); break;
        case Qt::Key_Return:
        case Qt::Key_Enter: screen_.EntKey(); break;
        case Qt::Key_Escape: call(OnNoEntKey); break;
        case Qt::Key_M: call(OnModKey); break;
        case Qt::Key_S: call(OnStartKey); break;
        case Qt::Key_Space: call(OnStopKey); break;
        case Qt::Key_F1: call(OnHelp); break;
        // Returns before accept, so a key the window has no use for is left to Qt's default
        // handling.
        default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

// Closing the window by its frame leaves the screen as NO ENT does; the
// window itself is hidden by that, never destroyed.
void TForm3dGraphics::closeEvent(QCloseEvent* event) {
    // Refusing the close keeps Qt from hiding the window; with no OnNoEntKey set it simply stays
    // open.
    event->ignore();
    if (OnNoEntKey) OnNoEntKey();
}

}  // namespace trunovo::motion
