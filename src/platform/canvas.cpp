/*
 * Draws lines, shapes, text and pictures into a QImage, either the canvas's own or one the caller
 * supplies. Integer colours are turned into Qt colours when something is painted, and SetUpPainter
 * turns the current pen and brush fields into painter settings. Most drawing opens a painter for
 * one call, while a line run keeps one open between LineTo calls. Since that painter holds the
 * image, other code that touches the pixels calls EndPainter first. NotXor lines, single pixels,
 * flood fills and transparent copies work on the pixels directly.
 */
#include "platform/canvas.h"

#include "platform/arc_angles.h"

#include <algorithm>
#include <cstdint>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPolygon>

namespace trunovo::platform {

namespace {

// Two corners to a rectangle whose right and bottom edge are left out.
QRect CornerRect(int x1, int y1, int x2, int y2) {
    // The corners may come in any order: (10, 5) and (4, 9) give left 4, top 5 and a size of 6 by
    // 4, so columns 4 to 9 and rows 5 to 8. Equal x or y values give an empty rectangle, which the
    // callers check for.
    const auto [left, right] = std::minmax(x1, x2);
    const auto [top, bottom] = std::minmax(y1, y2);
    return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

QPalette SystemPalette() {
    // Without an application there is no theme; a light palette built from
    // the usual button grey stands in.
    return qGuiApp ? QGuiApplication::palette() : QPalette(QColor(240, 240, 240));
}

QColor SystemColour(int index) {
    const QPalette p = SystemPalette();
    switch (index) {
        case 4: return p.color(QPalette::Window);            // menu
        case 5: return p.color(QPalette::Base);              // window
        case 7: return p.color(QPalette::WindowText);        // menu text
        case 8: return p.color(QPalette::Text);              // window text
        case 13: return p.color(QPalette::Highlight);
        case 14: return p.color(QPalette::HighlightedText);
        case 15: return p.color(QPalette::Button);           // button face
        case 16: return p.color(QPalette::Dark);             // button shadow
        case 17: return p.color(QPalette::Disabled, QPalette::Text);  // grey text
        case 18: return p.color(QPalette::ButtonText);
        case 20: return p.color(QPalette::Light);            // button highlight
        case 21: return p.color(QPalette::Shadow);           // dark 3D shadow
        case 22: return p.color(QPalette::Midlight);         // 3D light
        case 23: return p.color(QPalette::ToolTipText);      // info text
        case 24: return p.color(QPalette::ToolTipBase);      // info background
        default: return QColor(128, 128, 128);
    }
}

// The length is passed along, so a zero byte inside the text does not end it.
QString Latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The white test ignores alpha, so a half-transparent white pixel is skipped too, while 0xFFFFFFFE
// is copied.
bool IsKey(QRgb pixel) { return qAlpha(pixel) == 0 || (pixel & 0xFFFFFFu) == 0xFFFFFFu; }

}  // namespace

QColor ToQColor(int colour) {
    if (colour < 0) {
        const auto bits = static_cast<std::uint32_t>(colour);
        // The low byte is the index: -16777201 is 0xFF00000F, index 15, the button face. Negative
        // values with any other upper bytes become grey.
        if ((bits & 0xFFFFFF00u) == 0xFF000000u) return SystemColour(static_cast<int>(bits & 0xFFu));
        return QColor(128, 128, 128);
    }
    // Red sits in the lowest byte, so 16711680 (0xFF0000) gives blue 255. Bits above the lowest 24
    // are ignored.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

int FromQColor(const QColor& colour) {
    const QRgb rgb = colour.rgb();
    // Red 200, green 100 and blue 50 give 200 + 25600 + 3276800 = 3302600. The result is never
    // negative, so a system colour comes back as the plain colour it stood for, not as its index.
    return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
}

Canvas::Canvas(int width, int height, int colour) : image_(&owned_) { SetSize(width, height, colour); }

// A null pointer falls back to the canvas's own image, which is still null; drawing does nothing
// until SetSize gives it a size.
Canvas::Canvas(QImage* image) : image_(image ? image : &owned_) {}

// Defined here because the header only forward-declares QPainter, and unique_ptr needs the full
// type to delete it. runPainter_ is declared after owned_, so it is destroyed first and never
// outlives that image.
Canvas::~Canvas() = default;

// Destroying the painter ends its painting. lineRun_ is left alone, so a run goes on with a fresh
// painter at its next line.
void Canvas::EndPainter() const { runPainter_.reset(); }

void Canvas::SetSize(int width, int height, int colour) {
    EndPainter();
    *image_ = QImage(ClampSide(width), ClampSide(height), QImage::Format_RGB32);
    // A side of 0 makes a null image, which Clear leaves alone. On a caller's image, it is the
    // caller's QImage that has just been replaced.
    Clear(colour);
}

void Canvas::Clear(int colour) {
    EndPainter();
    if (!image_->isNull()) image_->fill(ToQColor(colour));
}

void Canvas::SetFont(const std::string& name, int size, int colour, bool bold) {
    fontName_ = name;
    fontSize_ = std::clamp(size, 1, 500);
    fontColour_ = colour;
    fontBold_ = bold;
}

void Canvas::SetUpPainter(QPainter& painter, bool pen, bool brush) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (pen) {
        // A one-pixel flat-capped line leaves out its last point, as the
        // drawing code expects of LineTo; wider pens are round like the
        // original's geometric pens.
        QPen p(ToQColor(penColour_));
        if (penWidth_ <= 1) {
            p.setWidth(1);
            p.setCapStyle(Qt::FlatCap);
            p.setJoinStyle(Qt::MiterJoin);
            // Dash lengths count in pen widths, so at width 1 they are pixels. PenStyle::Solid
            // matches none of these and keeps the unbroken line.
            if (penStyle_ == PenStyle::Dash) p.setDashPattern({18, 6});
            if (penStyle_ == PenStyle::Dot) p.setDashPattern({3, 3});
            if (penStyle_ == PenStyle::DashDot) p.setDashPattern({9, 6, 3, 6});
        } else {
            p.setWidth(penWidth_);
            p.setCapStyle(Qt::RoundCap);
            p.setJoinStyle(Qt::RoundJoin);
        }
        painter.setPen(p);
    } else {
        painter.setPen(Qt::NoPen);
    }
    if (brush && brushStyle_ == BrushStyle::Solid) {
        painter.setBrush(ToQColor(brushColour_));
    } else {
        painter.setBrush(Qt::NoBrush);
    }
}

void Canvas::LineTo(int x, int y) {
    const CanvasPoint from = penPos_;
    // The pen moves before any early return, so a chain of LineTo calls stays connected even when
    // some of its lines are skipped.
    penPos_ = {x, y};
    if (image_->isNull()) return;
    if (penMode_ == PenMode::NotXor) {
        EndPainter();
        NotXorLine(from.X, from.Y, x, y);
        return;
    }
    // A line whose box lies off the image leaves no pixel: a zoomed-in
    // drawing is mostly such lines.
    const std::int64_t reach = penWidth_ + 1;
    // Worked in 64 bits so that coordinates near the int limits do not overflow. With pen width 1
    // the reach is 2: a line whose largest x is -3 is skipped, one reaching -2 is drawn.
    if (std::max<std::int64_t>(from.X, x) + reach < 0 || std::max<std::int64_t>(from.Y, y) + reach < 0 ||
        std::min<std::int64_t>(from.X, x) - reach >= Width() || std::min<std::int64_t>(from.Y, y) - reach >= Height()) {
        return;
    }
    if (!lineRun_) {
        QPainter painter(image_);
        SetUpPainter(painter, true, false);
        painter.drawLine(from.X, from.Y, x, y);
        return;
    }
    // Settings are applied again only for a new painter or a changed pen. The brush is not
    // compared because lines are set up without one. Any further pen setting that SetUpPainter
    // reads must be added to this test and to the saved values.
    if (!runPainter_ || runPenColour_ != penColour_ || runPenWidth_ != penWidth_ || runPenStyle_ != penStyle_) {
        if (!runPainter_) runPainter_ = std::make_unique<QPainter>(image_);
        SetUpPainter(*runPainter_, true, false);
        runPenColour_ = penColour_;
        runPenWidth_ = penWidth_;
        runPenStyle_ = penStyle_;
    }
    runPainter_->drawLine(from.X, from.Y, x, y);
}

namespace {
// ~(pen ^ pixel) on the colour bits; the alpha byte stays opaque.
QRgb NotXorPixel(QRgb pixel, QRgb pen) { return (~(pen ^ pixel) & 0x00FFFFFFu) | 0xFF000000u; }
}  // namespace

void Canvas::NotXorLine(int x1, int y1, int x2, int y2) {
    // Only the part of the line's box that lies on the image: a line far
    // off the picture costs nothing.
    const std::int64_t reach = penWidth_ + 1;
    const std::int64_t left = std::max<std::int64_t>(0, std::min<std::int64_t>(x1, x2) - reach);
    const std::int64_t top = std::max<std::int64_t>(0, std::min<std::int64_t>(y1, y2) - reach);
    // right and bottom are exclusive, hence the extra 1. With width 1, a line from x 5 to 10 takes
    // columns 3 to 12, cut to the image.
    const std::int64_t right = std::min<std::int64_t>(Width(), std::max<std::int64_t>(x1, x2) + reach + 1);
    const std::int64_t bottom = std::min<std::int64_t>(Height(), std::max<std::int64_t>(y1, y2) + reach + 1);
    if (left >= right || top >= bottom) return;
    QImage mask(static_cast<int>(right - left), static_cast<int>(bottom - top), QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    {
        // The inner block ends this painter before the mask is read. The translation lets the line
        // keep its image coordinates while landing in the smaller mask.
        QPainter painter(&mask);
        SetUpPainter(painter, true, false);
        painter.translate(-static_cast<double>(left), -static_cast<double>(top));
        painter.drawLine(x1, y1, x2, y2);
    }
    const QRgb pen = ToQColor(penColour_).rgb();
    for (int my = 0; my < mask.height(); ++my) {
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(my));
        const int ty = static_cast<int>(top) + my;
        for (int mx = 0; mx < mask.width(); ++mx) {
            if (qAlpha(m[mx]) == 0) continue;
            const int tx = static_cast<int>(left) + mx;
            // Each covered pixel changes once, however often the stroke passed over it. A black
            // pen turns white into black and, the second time, black into white; a white pen
            // changes nothing.
            image_->setPixel(tx, ty, NotXorPixel(image_->pixel(tx, ty), pen));
        }
    }
}

void Canvas::Line(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) { DrawOutlined(x1, y1, x2, y2, false); }

void Canvas::Ellipse(int x1, int y1, int x2, int y2) { DrawOutlined(x1, y1, x2, y2, true); }

void Canvas::DrawOutlined(int x1, int y1, int x2, int y2, bool ellipse) {
    EndPainter();
    const QRect r = CornerRect(x1, y1, x2, y2);
    if (image_->isNull() || r.isEmpty()) return;
    QPainter painter(image_);
    SetUpPainter(painter, true, true);
    // A stroked QRect covers one pixel more than its size each way.
    const QRect outline = r.adjusted(0, 0, -1, -1);
    // For corners (0, 0) and (10, 10) the outline is 9 by 9, and a one-pixel pen then covers 0 to
    // 9 each way.
    if (ellipse) {
        painter.drawEllipse(outline);
    } else {
        painter.drawRect(outline);
    }
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    EndPainter();
    const QRect r = CornerRect(x1, y1, x2, y2);
    if (image_->isNull() || r.isEmpty()) return;
    const ArcAngles a = ArcAnglesOf(x1, y1, x2, y2, x3, y3, x4, y4);
    QPainter painter(image_);
    SetUpPainter(painter, true, false);
    // drawArc reads the start and span in sixteenths of a degree, with positive values running
    // anticlockwise.
    painter.drawArc(r.adjusted(0, 0, -1, -1), a.Start, a.Span);
}

void Canvas::Polygon(const std::vector<CanvasPoint>& points) {
    EndPainter();
    if (image_->isNull() || points.empty()) return;
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& p : points) polygon << QPoint(p.X, p.Y);
    QPainter painter(image_);
    SetUpPainter(painter, true, true);
    // The outline is closed from the last point to the first. With the odd-even rule, an area the
    // outline encloses twice stays unfilled.
    painter.drawPolygon(polygon, Qt::OddEvenFill);
}

void Canvas::FillRect(int x1, int y1, int x2, int y2) {
    EndPainter();
    const QRect r = CornerRect(x1, y1, x2, y2);
    if (image_->isNull() || r.isEmpty()) return;
    QPainter painter(image_);
    // Uses the brush colour even when the brush style is Clear. Without an outline, the rectangle
    // needs no one-pixel correction.
    painter.fillRect(r, ToQColor(brushColour_));
}

namespace {
// Point sizes are meant at 96 dots an inch, whatever the image says.
QFont MakeFont(const std::string& name, int size, bool bold) {
    QFont font(Latin1(name));
    // Adding 36, half of 72, rounds to the nearest pixel: 8 points give 804 / 72 = 11.
    font.setPixelSize(std::max(1, (size * 96 + 36) / 72));
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}
}  // namespace

void Canvas::TextOut(int x, int y, const std::string& text) {
    EndPainter();
    if (image_->isNull() || text.empty() || !qGuiApp) return;
    const QFont font = MakeFont(fontName_, fontSize_, fontBold_);
    const QFontMetrics metrics(font);
    const QString qtext = Latin1(text);
    QPainter painter(image_);
    SetUpPainter(painter, false, false);
    if (brushStyle_ == BrushStyle::Solid) {
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(qtext), metrics.height()), ToQColor(brushColour_));
    }
    painter.setFont(font);
    painter.setPen(ToQColor(fontColour_));
    // drawText takes the baseline, so the ascent is added to make y the top. The pen set just
    // before is needed, since SetUpPainter left none.
    painter.drawText(x, y + metrics.ascent(), qtext);
}

int Canvas::TextWidth(const std::string& text) const {
    if (!qGuiApp) return 0;
    return QFontMetrics(MakeFont(fontName_, fontSize_, fontBold_)).horizontalAdvance(Latin1(text));
}

// The height depends on the font alone, so the text is not looked at. The font is built as in
// TextOut, so measurements agree with what is drawn.
int Canvas::TextHeight(const std::string&) const {
    if (!qGuiApp) return 0;
    return QFontMetrics(MakeFont(fontName_, fontSize_, fontBold_)).height();
}

int Canvas::Pixel(int x, int y) const {
    EndPainter();
    // No colour from FromQColor is negative, so -1 cannot be mistaken for one.
    if (!image_->valid(x, y)) return -1;
    return FromQColor(image_->pixelColor(x, y));
}

void Canvas::SetPixel(int x, int y, int colour) {
    EndPainter();
    if (!image_->valid(x, y)) return;
    if (penMode_ == PenMode::NotXor) {
        image_->setPixel(x, y, NotXorPixel(image_->pixel(x, y), ToQColor(colour).rgb()));
        return;
    }
    image_->setPixelColor(x, y, ToQColor(colour));
}

void Canvas::FloodFill(int x, int y, int borderColour) {
    EndPainter();
    if (!image_->valid(x, y)) return;
    // Alpha is masked off so that border pixels match by colour alone.
    const QRgb border = ToQColor(borderColour).rgb() & 0x00FFFFFFu;
    const QRgb fill = ToQColor(brushColour_).rgb() | 0xFF000000u;
    const int width = Width();
    const int height = Height();
    auto isBorder = [&](int px, int py) { return (image_->pixel(px, py) & 0x00FFFFFFu) == border; };
    if (isBorder(x, y)) return;
    // Every pixel is filled once: a fill colour that is also found inside
    // the area must not stop the fill, nor make it run forever.
    std::vector<std::uint8_t> done(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    auto seen = [&](int px, int py) -> std::uint8_t& {
        return done[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px)];
    };
    std::vector<CanvasPoint> seeds{{x, y}};
    while (!seeds.empty()) {
        const CanvasPoint seed = seeds.back();
        seeds.pop_back();
        // Several spans can seed the same stretch, so a seed may already be filled when its turn
        // comes.
        if (seen(seed.X, seed.Y) || isBorder(seed.X, seed.Y)) continue;
        // Widens the seed to the whole open stretch of its row, stopping at a border, a filled
        // pixel or the image edge.
        int from = seed.X;
        while (from > 0 && !seen(from - 1, seed.Y) && !isBorder(from - 1, seed.Y)) --from;
        int to = seed.X;
        while (to + 1 < width && !seen(to + 1, seed.Y) && !isBorder(to + 1, seed.Y)) ++to;
        for (int px = from; px <= to; ++px) {
            seen(px, seed.Y) = 1;
            image_->setPixel(px, seed.Y, fill);
        }
        // One seed per run of open pixels above and below: the stack never
        // holds more than a few seeds per pixel row of the area.
        for (const int ny : {seed.Y - 1, seed.Y + 1}) {
            if (ny < 0 || ny >= height) continue;
            bool inRun = false;
            for (int px = from; px <= to; ++px) {
                const bool open = !seen(px, ny) && !isBorder(px, ny);
                // Open columns 2, 3 and 5 give seeds at 2 and 5. Only columns directly above or
                // below the span are looked at, so the fill does not slip diagonally through a
                // border.
                if (open && !inRun) seeds.push_back({px, ny});
                inRun = open;
            }
        }
    }
}

void Canvas::Draw(int x, int y, const QImage& picture) {
    EndPainter();
    if (image_->isNull() || picture.isNull()) return;
    QPainter painter(image_);
    painter.drawImage(QPoint(x, y), picture);
}

void Canvas::StretchDraw(int x1, int y1, int x2, int y2, const QImage& picture) {
    EndPainter();
    const QRect r = CornerRect(x1, y1, x2, y2);
    if (image_->isNull() || picture.isNull() || r.isEmpty()) return;
    QPainter painter(image_);
    SetUpPainter(painter, false, false);
    // Smooth scaling is off, so no blended colours appear. Swapped corners are put in order by
    // CornerRect and do not mirror the picture.
    painter.drawImage(r, picture);
}

void Canvas::DrawTransparent(int x, int y, const QImage& picture) {
    EndPainter();
    if (image_->isNull() || picture.isNull()) return;
    const QImage source = picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_RGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_ARGB32);
    // Only the part of the picture that lands on the canvas.
    const std::int64_t left = std::max<std::int64_t>(0, -std::int64_t{x});
    const std::int64_t top = std::max<std::int64_t>(0, -std::int64_t{y});
    const std::int64_t right = std::min<std::int64_t>(source.width(), std::int64_t{Width()} - x);
    const std::int64_t bottom = std::min<std::int64_t>(source.height(), std::int64_t{Height()} - y);
    // Only these formats hold a QRgb per pixel and can be written row by row; others go through
    // setPixelColor, which converts.
    const bool direct = image_->format() == QImage::Format_RGB32 || image_->format() == QImage::Format_ARGB32;
    for (std::int64_t sy = top; sy < bottom; ++sy) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(static_cast<int>(sy)));
        const int ty = static_cast<int>(sy + y);
        auto* to = direct ? reinterpret_cast<QRgb*>(image_->scanLine(ty)) : nullptr;
        for (std::int64_t sx = left; sx < right; ++sx) {
            const QRgb pixel = from[sx];
            if (IsKey(pixel)) continue;
            const int tx = static_cast<int>(sx + x);
            if (to) {
                // Partly transparent pixels are copied at full strength, not blended.
                to[tx] = pixel | 0xFF000000u;
            } else {
                image_->setPixelColor(tx, ty, QColor(pixel | 0xFF000000u));
            }
        }
    }
}

}  // namespace trunovo::platform
