// The view changes that end in a repaint: fitting the drawing (Centre),
// the zoom step of Zoom mode and the pan of Pan mode, and the grid drawn
// over the picture.
#include <algorithm>
#include <cmath>
#include <limits>

#include "design/extremes/shape_extremes.h"
#include "design/model/model_operations.h"
#include "design/model/design_text.h"
#include "design/view/drawing_redraw.h"
#include "design/view/screen_pixel.h"
#include "design/view/view_messages.h"

namespace trunovo::design {
namespace {

std::int32_t ClampToInt32(std::int64_t v) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

FitOutcome DrawingRedraw::CentreClick(QImage& target, int scrollBoxWidth, int scrollBoxHeight, RedrawSender sender) {
    DesignModel& m = c_.Model;
    bool builtHere = false;
    if (m.ToolpathList.Empty()) {
        for (int n = 1; n <= m.EntityCount(); ++n) {
            const TGeom& g = m.Geom(n);
            if (g.Erased || g.Hidden || g.GeomType == geom_type::Datum || g.GeomType == geom_type::ActiveDatum)
                continue;
            m.ToolpathList.Add(n);
        }
        builtHere = !m.ToolpathList.Empty();
    }
    // The listed profile's extremes, as the area passes measure it; a
    // drawing whose numbers overflowed has no usable extent either.
    bool measured = !m.ToolpathList.Empty();
    if (measured) {
        MachineShapeInside3d(m);
        MachineShapeOutside3d(m, c_.Messages);
        const ProfileExtremes& e = m.Extremes;
        for (const float v : {e.ProfileMinX, e.ProfileMaxX, e.ProfileMinY, e.ProfileMaxY})
            measured = measured && std::isfinite(v);
    }
    if (!measured) {
        m.View.ViewOffsetX = scrollBoxWidth / 2;
        m.View.ViewOffsetY = scrollBoxHeight / 2;
        if (builtHere) m.ToolpathList.Clear();
        return {};
    }
    const float width = static_cast<float>(target.width());
    const float height = static_cast<float>(target.height());
    float x1 = m.Extremes.ProfileMinX, x2 = m.Extremes.ProfileMaxX;
    float y1 = m.Extremes.ProfileMinY, y2 = m.Extremes.ProfileMaxY;
    const float w = std::max(std::abs(x1 - x2), 5.0f);
    const float h = std::max(std::abs(y1 - y2), 5.0f);
    const float zoom = 0.7f * std::min(height / h, width / w);
    // An image with no size has nothing to fit to.
    if (std::isfinite(zoom) && zoom > 0) m.View.ViewZoom = zoom;
    x1 *= m.View.ViewZoom;
    x2 *= m.View.ViewZoom;
    y1 *= m.View.ViewZoom;
    y2 *= m.View.ViewZoom;
    const float l = std::abs(x1 - x2);
    const float k = std::abs(y1 - y2);
    const int plane = m.CurrentPlane;
    const std::int64_t left = ScreenPixel(x1);
    const std::int64_t bottom = ScreenPixel(y1);
    m.View.ViewOffsetX = ClampToInt32(
        (plane == drawing_plane::YZ ? ScreenPixel(l) / 2 : ScreenPixel(width - l) / 2) - left);
    const bool upright = plane == drawing_plane::XY || plane == drawing_plane::ZX;
    m.View.ViewOffsetY = ClampToInt32((upright ? ScreenPixel(height - k) / 2 : ScreenPixel(k) / 2) - bottom);
    if (builtHere) ClearSelectedGeom(m);
    DrawGeomButtonClick(target, sender);
    return {true};
}

void DrawingRedraw::ZoomAboutCentre(QImage& target, float factor) {
    ViewTransform& v = c_.Model.View;
    const float zoom = v.ViewZoom * factor;
    // No limit either way, but the zoom stays a usable number: a zoom that
    // overflowed or vanished would put every point at one place.
    if (!std::isfinite(zoom) || zoom <= 0) return;
    v.ViewZoom = zoom;
    const std::int64_t halfW = target.width() / 2;
    const std::int64_t halfH = target.height() / 2;
    v.ViewOffsetX = ClampToInt32(halfW + ScreenPixel(static_cast<double>(v.ViewOffsetX - halfW) * factor));
    v.ViewOffsetY = ClampToInt32(halfH + ScreenPixel(static_cast<double>(v.ViewOffsetY - halfH) * factor));
    DrawGeomButtonClick(target);
}

shared::Point2 DrawingRedraw::ScreenToDrawing(int x, int y, const QImage& target) const {
    const ViewTransform& v = c_.Model.View;
    const double sx = FlipX(target.width(), static_cast<float>(x));
    const double sy = FlipViewY(target.height(), static_cast<float>(y));
    return {static_cast<float>((sx - v.ViewOffsetX) / v.ViewZoom), static_cast<float>((sy - v.ViewOffsetY) / v.ViewZoom)};
}

platform::CanvasPoint DrawingRedraw::DrawingToScreen(shared::Point2 p, const QImage& target) const {
    const ViewTransform& v = c_.Model.View;
    const float sx = FlipX(target.width(), static_cast<float>(v.WorldToScreenX(p.X)));
    const float sy = FlipViewY(target.height(), static_cast<float>(v.WorldToScreenY(p.Y)));
    return {ScreenPixel(sx), ScreenPixel(sy)};
}

void DrawingRedraw::BeginPan(int x, int y) {
    display_.Panning = true;
    display_.PanLastX = x;
    display_.PanLastY = y;
    panPicture_ = QImage();
}

void DrawingRedraw::PanView(QImage& target, int x, int y) {
    if (x == display_.PanLastX && y == display_.PanLastY) return;
    if (panPicture_.isNull() && !target.isNull()) {
        // No grid while the view is dragged: a picture that shows one is
        // drawn once without it first.
        if (display_.Gridon) DrawGeomButtonClick(target);
        panPicture_ = target.copy();
        panCorner_ = ScreenToDrawing(0, 0, target);
    }
    ViewTransform& v = c_.Model.View;
    v.ViewOffsetX = ClampToInt32(std::int64_t{v.ViewOffsetX} +
                                 std::int64_t{v.PanSignX} * (std::int64_t{display_.PanLastX} - x));
    v.ViewOffsetY = ClampToInt32(std::int64_t{v.ViewOffsetY} + (std::int64_t{display_.PanLastY} - y));
    display_.PanLastX = x;
    display_.PanLastY = y;
    if (!c_.DesignReady || target.isNull() || panPicture_.isNull()) return;
    // The picture moves as far as the view did: to where the drawing point
    // of its corner now lies.
    const platform::CanvasPoint corner = DrawingToScreen(panCorner_, target);
    platform::Canvas canvas(&target);
    canvas.Clear(platform::kWhite);
    canvas.Draw(corner.X, corner.Y, panPicture_);
}

void DrawingRedraw::EndPan(QImage& target) {
    if (!display_.Panning) return;
    display_.Panning = false;
    panPicture_ = QImage();
    // The grid returns.
    DrawGeomButtonClick(target);
}

void DrawingRedraw::GridonClick(QImage& target, bool checked) {
    display_.Gridon = checked;
    if (checked) {
        DrawGrid(target);
    } else {
        DrawGeomButtonClick(target);
    }
}

void DrawingRedraw::DrawGrid(QImage& target) {
    if (!c_.DesignReady || target.isNull()) return;
    DesignModel& m = c_.Model;
    if (const auto step = TextToFloatChecked(m.Settings.GridValue, m.Messages())) gridStep_ = *step;
    const double g = static_cast<double>(gridStep_) * m.View.ViewZoom;
    if (!(g >= 5)) {
        m.Messages().ShowMessagePaused(c_.Messages.Text(kMsgGridTooFine));
        display_.Gridon = false;
        return;
    }
    const int width = target.width();
    const int height = target.height();
    const double ox = FlipX(width, static_cast<float>(m.View.WorldToScreenX(m.ActiveDatumPoint.X)));
    const double oy = FlipViewY(height, static_cast<float>(m.View.WorldToScreenY(m.ActiveDatumPoint.Y)));
    // The indices whose line falls on the image, one direction from the
    // datum: from the first on the image (at least 1) to the last. A datum
    // far off the image costs nothing.
    auto range = [g](double origin, int sign, int size) {
        // origin + sign·i·g in [0, size].
        const double lo = sign > 0 ? (0 - origin) / g : (origin - size) / g;
        const double hi = sign > 0 ? (size - origin) / g : origin / g;
        return std::pair<double, double>{std::max(1.0, std::ceil(lo)), std::floor(hi)};
    };
    const QRgb black = qRgb(0, 0, 0);
    for (const int sx : {1, -1}) {
        const auto [iFrom, iTo] = range(ox, sx, width);
        for (const int sy : {1, -1}) {
            const auto [jFrom, jTo] = range(oy, sy, height);
            for (double i = iFrom; i <= iTo; i += 1) {
                const int x = ScreenPixel(ox + sx * i * g);
                if (x < 0 || x >= width) continue;
                for (double j = jFrom; j <= jTo; j += 1) {
                    const int y = ScreenPixel(oy + sy * j * g);
                    if (y >= 0 && y < height) target.setPixel(x, y, black);
                }
            }
        }
    }
}

}  // namespace trunovo::design
