// Where a picture item's picture goes on the image, and which file it
// shows: the item's own file in plan and turning, its "_front" and
// "_Leftside" views in the XZ and YZ planes, spanning the item's depths.
#include "design/model/design_text.h"
#include "design/view/drawing_redraw.h"
#include "platform/picture.h"
#include "design/view/screen_pixel.h"

namespace trunovo::design {
// The model's picture size changes only when a picture really loads; a refused or failed load
// returns nothing and leaves the last size standing.
std::optional<QImage> DrawingRedraw::LoadPictureOf(const std::string& file, bool load) {
    if (!load || file.empty()) return std::nullopt;
    std::optional<QImage> picture = platform::LoadPicture(file);
    if (!picture || picture->isNull()) return std::nullopt;
    c_.Model.Picture.Width = picture->width();
    c_.Model.Picture.Height = picture->height();
    return picture;
}

// Sets pictureRect_ before the load is tried, so the rectangle is there even when load is false or
// the file gives no picture. The edges come from the stored ends, unsorted.
std::optional<QImage> DrawingRedraw::DrawGeomBitmap(int n, int width, int height, bool load) {
    const TGeom& g = c_.Model.Geom(n);
    const ViewTransform& v = c_.Model.View;
    pictureRect_.Left = ScreenPixel(FlipX(width, static_cast<float>(v.WorldToScreenX(g.StartX))));
    pictureRect_.Top = ScreenPixel(FlipViewY(height, static_cast<float>(v.WorldToScreenY(g.EndY))));
    pictureRect_.Right = ScreenPixel(FlipX(width, static_cast<float>(v.WorldToScreenX(g.EndX))));
    pictureRect_.Bottom = ScreenPixel(FlipViewY(height, static_cast<float>(v.WorldToScreenY(g.StartY))));
    return LoadPictureOf(g.BitmapFile, load);
}

std::optional<QImage> DrawingRedraw::LoadItemPictureForView(int n, int width, int height, bool load) {
    TGeom& g = c_.Model.Geom(n);
    const ViewTransform& v = c_.Model.View;
    const int plane = ButtonPlane();
    if (plane != drawing_plane::XZ && plane != drawing_plane::YZ) {
        std::optional<QImage> picture = DrawGeomBitmap(n, width, height, load);
        // DrawGeomBitmap hands its rectangle over through pictureRect_, so this copy has to follow
        // the call.
        g.BitmapRect = pictureRect_;
        return picture;
    }
    const std::string& file = g.BitmapFile;
    const bool front = plane == drawing_plane::XZ;
    // The ending is .bmp whatever kind of file the item names: the title part gives part_front.bmp
    // in XZ and part_Leftside.bmp in YZ.
    const std::string view = ExtractFolderPart(file) + ExtractFileTitle(file) + (front ? "_front.bmp" : "_Leftside.bmp");
    const float from = front ? g.StartX : g.StartY;
    const float to = front ? g.EndX : g.EndY;
    pictureRect_.Left = ScreenPixel(FlipX(width, static_cast<float>(v.WorldToScreenX(from))));
    pictureRect_.Right = ScreenPixel(FlipX(width, static_cast<float>(v.WorldToScreenX(to))));
    // Depth stands in for Y, and the start depth gives the top edge, where the plan takes EndY.
    pictureRect_.Top = ScreenPixel(FlipViewY(height, static_cast<float>(v.WorldToScreenY(g.StartDepth))));
    pictureRect_.Bottom = ScreenPixel(FlipViewY(height, static_cast<float>(v.WorldToScreenY(g.EndDepth))));
    g.BitmapRect = pictureRect_;
    // Without a file the built name would still hold its suffix and pass the empty check in
    // LoadPictureOf.
    return LoadPictureOf(file.empty() ? std::string() : view, load);
}

}  // namespace trunovo::design
