#pragma once
// A drawing surface on a QImage in place of the original bitmaps and their
// canvases. The drawing code was written against that interface, so it keeps
// its habits: colours are 0x00BBGGRR integers (255 red, 65280 lime,
// 16711680 blue), negative colours name system colours, and rectangles and
// ellipses take two corners with the right and bottom edge left out.
// Shapes are drawn without antialiasing, so pixels can be probed in tests.
#include <memory>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>

class QPainter;

namespace trunovo::platform {

// Named colours of the drawing code, in the integer form.
inline constexpr int kBlack = 0;
inline constexpr int kRed = 255;
inline constexpr int kGreen = 32768;
inline constexpr int kLime = 65280;
inline constexpr int kYellow = 65535;
inline constexpr int kBlue = 16711680;
inline constexpr int kFuchsia = 16711935;
inline constexpr int kWhite = 16777215;
// System colours: 0xFF000000 plus the system colour index.
inline constexpr int kBtnFace = -16777201;
inline constexpr int kWindow = -16777211;
inline constexpr int kWindowText = -16777208;
inline constexpr int kHighlight = -16777203;
inline constexpr int kHighlightText = -16777202;
inline constexpr int kBtnShadow = -16777200;
inline constexpr int kBtnText = -16777198;
inline constexpr int kBtnHighlight = -16777196;

// An integer colour as a QColor. System colours come from the application's
// palette (Qt's default palette without an application); system colours
// without a counterpart there are grey.
QColor ToQColor(int colour);
// A QColor as 0x00BBGGRR (alpha is dropped).
int FromQColor(const QColor& colour);

struct CanvasPoint {
    int X = 0, Y = 0;
};

enum class BrushStyle { Solid, Clear };
// Solid, dashed (18 pixels on, 6 off), dotted (3 on, 3 off) or dash-dotted
// (9 on, 6 off, 3 on, 6 off), as the drawing code's one-pixel pens were;
// wider pens are always solid.
enum class PenStyle { Solid, Dash, Dot, DashDot };
// Copy puts the pen colour down. NotXor turns every pixel the pen covers
// into ~(pen ^ pixel), so drawing the same figure a second time gives the
// picture back exactly: the rubber band of the drawing tools moves that way.
// Lines and single pixels follow the mode; other shapes are always copied.
enum class PenMode { Copy, NotXor };

class Canvas {
public:
    // Owns a width × height RGB32 image filled with colour. Sizes are kept
    // within 0 .. kMaxSide.
    Canvas(int width, int height, int colour = kWhite);
    // Draws into image, which must outlive the canvas.
    explicit Canvas(QImage* image);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    static constexpr int kMaxSide = 16384;
    // A side kept within 0 .. kMaxSide.
    static constexpr int ClampSide(int pixels) { return pixels < 0 ? 0 : pixels > kMaxSide ? kMaxSide : pixels; }

    QImage& Image() {
        EndPainter();
        return *image_;
    }
    const QImage& Image() const {
        EndPainter();
        return *image_;
    }
    int Width() const { return image_->width(); }
    int Height() const { return image_->height(); }
    // New size, filled with colour; the old picture is dropped.
    void SetSize(int width, int height, int colour = kWhite);
    void Clear(int colour);

    void SetPenColour(int colour) { penColour_ = colour; }
    int PenColour() const { return penColour_; }
    // Width 0 draws one pixel wide, as width 1.
    void SetPenWidth(int width) { penWidth_ = width < 0 ? 0 : (width > 1000 ? 1000 : width); }
    int PenWidth() const { return penWidth_; }
    void SetPenStyle(PenStyle style) { penStyle_ = style; }
    PenStyle GetPenStyle() const { return penStyle_; }
    void SetPenMode(PenMode mode) { penMode_ = mode; }
    PenMode GetPenMode() const { return penMode_; }
    void SetBrushColour(int colour) { brushColour_ = colour; }
    int BrushColour() const { return brushColour_; }
    void SetBrushStyle(BrushStyle style) { brushStyle_ = style; }
    BrushStyle GetBrushStyle() const { return brushStyle_; }
    // Size in points.
    void SetFont(const std::string& name, int size, int colour, bool bold = false);
    void SetFontColour(int colour) { fontColour_ = colour; }

    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    // A line from the pen position to (x, y), which becomes the pen position.
    void LineTo(int x, int y);
    void Line(int x1, int y1, int x2, int y2);
    CanvasPoint PenPosition() const { return penPos_; }
    // A redraw of tens of thousands of entities is mostly short lines, and
    // opening a painter costs more than drawing one: between these two calls
    // the lines drawn in Copy mode share one painter, which any other canvas
    // call ends first (and the next line opens again), so the picture is the
    // same. Whoever paints the image other than through this canvas ends the
    // run before.
    void BeginLineRun() { lineRun_ = true; }
    void EndLineRun() {
        EndPainter();
        lineRun_ = false;
    }

    // Outlined with the pen and filled with the brush.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    // The part of the ellipse in (x1, y1, x2, y2) that runs anticlockwise
    // (as seen on the picture) from where the ray from its centre through
    // (x3, y3) meets it to where the ray through (x4, y4) does; the whole
    // ellipse when the two rays coincide. Pen only.
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Polygon(const std::vector<CanvasPoint>& points);
    // Filled with the brush colour, no outline.
    void FillRect(int x1, int y1, int x2, int y2);

    // Text with its top left corner at (x, y), on a background of the brush
    // colour unless the brush is clear. 8-bit Latin-1 text.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;

    // Fills with the brush colour the area around (x, y) that is bounded by
    // pixels of the border colour (or the image's edge); nothing when (x, y)
    // is itself of the border colour or outside. Scanline by scanline with
    // its own stack, so a large area takes memory in proportion to the
    // image, never the depth of a recursion.
    void FloodFill(int x, int y, int borderColour);

    // -1 outside the image.
    int Pixel(int x, int y) const;
    // In NotXor mode the pixel becomes ~(colour ^ pixel).
    void SetPixel(int x, int y, int colour);

    void Draw(int x, int y, const QImage& picture);
    // The picture scaled into the rectangle (right and bottom edge left out).
    void StretchDraw(int x1, int y1, int x2, int y2, const QImage& picture);
    // Copies every pixel of the picture except white ones (and fully
    // transparent ones), so the picture's white background shows what lies
    // beneath.
    void DrawTransparent(int x, int y, const QImage& picture);

private:
    void SetUpPainter(QPainter& painter, bool pen, bool brush) const;
    void EndPainter() const;
    void DrawOutlined(int x1, int y1, int x2, int y2, bool ellipse);
    // The line drawn into a mask, then every covered pixel not-XORed.
    void NotXorLine(int x1, int y1, int x2, int y2);

    QImage owned_;
    QImage* image_;
    int penColour_ = kBlack;
    int penWidth_ = 1;
    int brushColour_ = kWhite;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    PenStyle penStyle_ = PenStyle::Solid;
    PenMode penMode_ = PenMode::Copy;
    std::string fontName_ = "Arial";
    int fontSize_ = 8;
    int fontColour_ = kBlack;
    bool fontBold_ = false;
    CanvasPoint penPos_;
    // The painter a line run keeps open, and the pen it was set up with.
    mutable std::unique_ptr<QPainter> runPainter_;
    bool lineRun_ = false;
    int runPenColour_ = 0, runPenWidth_ = 0;
    PenStyle runPenStyle_ = PenStyle::Solid;
};

}  // namespace trunovo::platform
