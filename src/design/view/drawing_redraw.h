#pragma once
// The repaint of the design drawing and the view changes that end in one.
// Nothing is drawn incrementally: every change of the model, the view or a
// display switch repaints the whole image, in a fixed order (layered
// pictures, tool pictures, the vector entities of the drawing plane, billet
// squares, handles and direction arrows, grid). The repaint reads the model
// and the view and writes only the screen rectangles of what it drew and
// the extents of tool pictures fitted to their pictures, so the tool
// designer, the contour cycle and the end of a run can repaint and fit a
// QImage with no window shown. The design window shows that image.
#include <QImage>

#include <optional>
#include <string>

#include "design/model/design_model.h"
#include "platform/canvas.h"
#include "shared/messages/message_table.h"

namespace trunovo::design {

// Who asked for a repaint. The "fill to black line" button (BilletShape)
// asks the tool-design writers' outline: no active-datum marks, billet
// squares, handles or arrows.
enum class RedrawSender { Other, BilletShape };

// The points of the rubber band, in screen pixels flipped into the image.
struct RubberBand {
    // The snapped point of the last accepted press, or, for the tangent-arc
    // tools, the end of the entity the arc continues.
    platform::CanvasPoint RubberStart;
    // The snapped mouse position.
    platform::CanvasPoint RubberEnd;
    // Start and end of the entity a tangent arc continues from.
    platform::CanvasPoint TangentStart, TangentEnd;
};

// The display switches and view state the design window owns.
struct DrawingDisplay {
    // "Show Bitmap": picture items show their pictures.
    bool ShowBitmap = true;
    // "Grid On".
    bool Gridon = true;
    // Set while the view is dragged in Pan mode; no grid then.
    bool Panning = false;
    // The last mouse position of a pan.
    int PanLastX = 0, PanLastY = 0;
    // Set by the part-picture writer while it renders: pictures only.
    bool PicturesOnly = false;
    // Set while an internal tool's shape picture is rendered: no picture
    // frames, no direction arrows.
    bool DesignPictureRendering = false;
    // Pixels: half the side of a handle.
    int HandleSize = 3;
    // The entity line panel's AngleDiff: "1" or "-1" from the last arrow
    // drawn with a side.
    std::string AngleDiff;
    RubberBand Rubber;
};

struct DrawingRedrawContext {
    DesignModel& Model;
    // Message 421 (grid too fine).
    const shared::MessageTable& Messages;
    // Nothing is painted until the design window has been set up.
    const int& DesignReady;
    // The snap edit's value, read again at every repaint.
    float& SnapDistance;
};

// What a fit leaves for the window: whether it repainted.
struct FitOutcome {
    bool Repainted = false;
};

class DrawingRedraw {
public:
    explicit DrawingRedraw(const DrawingRedrawContext& context) : c_(context) {}

    DrawingDisplay& Display() { return display_; }
    const DrawingDisplay& Display() const { return display_; }
    DesignModel& Model() { return c_.Model; }

    // The whole image repainted from the model (TForm1.DrawGeomButtonClick).
    void DrawGeomButtonClick(QImage& target, RedrawSender sender = RedrawSender::Other);
    // Grid pixels over what is on the image; a grid finer than 5 pixels is
    // refused with message 421 and Grid On unchecked.
    void DrawGrid(QImage& target);
    // Grid On clicked: checked draws the grid over the picture, unchecked
    // repaints.
    void GridonClick(QImage& target, bool checked);

    // Centre: the listed entities, or all visible ones, fitted to 70 % of
    // the image; with no entity the origin goes to the scroll box's middle
    // and nothing is repainted. The window then centres its scroll bars.
    FitOutcome CentreClick(QImage& target, int scrollBoxWidth, int scrollBoxHeight,
                           RedrawSender sender = RedrawSender::Other);
    // Zoom by the factor keeping the image's centre pixel; repaints.
    void ZoomAboutCentre(QImage& target, float factor);
    // The drawing point under a pixel of the image: the view's flips
    // undone, then the offsets and the zoom.
    shared::Point2 ScreenToDrawing(int x, int y, const QImage& target) const;
    // The pixel of a drawing point: the view transform, then the flips.
    platform::CanvasPoint DrawingToScreen(shared::Point2 p, const QImage& target) const;
    // Pan mode: the drawing follows the mouse from its last position. While
    // the view is dragged the picture drawn at the press is moved with it
    // (a large drawing cannot be drawn afresh at every motion of the
    // mouse); the release draws it afresh once.
    void BeginPan(int x, int y);
    void PanView(QImage& target, int x, int y);
    void EndPan(QImage& target);

    // The preview of the current drawing tool from (x0, y0) to (x1, y1);
    // not-XOR while the mouse moves (drawn twice, the image is as before),
    // copy for the final one.
    void DrawRubberBand(QImage& target, int x0, int y0, int x1, int y1, platform::PenMode mode);
    // Mirror mode's line from RubberStart to RubberEnd, dotted, not-XOR.
    void DrawMirrorLine(QImage& target);

    // The picture rectangle (PictureRect) of bitmap item n on an image of
    // the size, as the turning view (DrawGeomBitmap) and the milling
    // planes (LoadItemPictureForView) place it, and, when asked, its
    // picture; nothing when the file is missing. A picture read becomes the
    // size the items' aspect follows.
    std::optional<QImage> DrawGeomBitmap(int n, int width, int height, bool load);
    std::optional<QImage> LoadItemPictureForView(int n, int width, int height, bool load);
    const ScreenRect& PictureRect() const { return pictureRect_; }

private:
    int ButtonPlane() const;
    float FlipX(int width, float v) const;
    void DrawLayeredPictures(platform::Canvas& canvas);
    void DrawToolPictures(platform::Canvas& canvas);
    void DrawVectorEntities(platform::Canvas& canvas, bool outline);
    void DrawEntity(platform::Canvas& canvas, int n, bool outline);
    void ComputeScreenRects(int n, int width, int height);
    void DrawBilletSquare(platform::Canvas& canvas, int n);
    void DrawGeomHandles(platform::Canvas& canvas, int n);
    void DrawDirectionArrow(platform::Canvas& canvas, int n);
    void ReadSnapDistance();
    std::optional<QImage> LoadPictureOf(const std::string& file, bool load);

    DrawingRedrawContext c_;
    DrawingDisplay display_;
    ScreenRect pictureRect_;
    // The grid spacing in drawing units last read as a number.
    float gridStep_ = 10;
    // The picture as the pan found it, and the drawing point then under its
    // top-left pixel; empty while no view is dragged.
    QImage panPicture_;
    shared::Point2 panCorner_;
};

}  // namespace trunovo::design
