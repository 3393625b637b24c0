#include "design/transform/point_transforms.h"

#include <cmath>

#include "design/model/design_text.h"
#include "shared/geometry/line_geometry.h"

namespace trunovo::design {

shared::Point2 RotatePointAbout(float angle, shared::Point2 centre, shared::Point2 point) {
    const float dx = point.X - centre.X;
    const float dy = point.Y - centre.Y;
    const float r = std::sqrt(std::fabs(dx * dx + dy * dy));
    // The polar angle of the offset, straight up or down when dx is 0.
    const float start = shared::VectorAngle(0, 0, dx, dy);
    const float turned = start + angle * shared::kPi / 180.0f;
    return {centre.X + r * std::cos(turned), centre.Y + r * std::sin(turned)};
}

shared::Point2 MirrorPoint(const DesignModel& model, shared::Point2 point) {
    const shared::Point2 centre = model.Clicks.LastPoint;
    float dx = point.X - centre.X;
    float dy = point.Y - centre.Y;
    if (model.Entry.MirrorXChecked) dx = -dx;
    if (model.Entry.MirrorYChecked) dy = -dy;
    return {centre.X + dx, centre.Y + dy};
}

shared::Point2 ScaleCentre(const DesignModel& model) {
    // A number that names no entity (0 when nothing is shown) scales about
    // the origin rather than about whatever record the number would reach.
    const int n = static_cast<int>(TextToFloatOrZero(model.Entry.GeomNumberEdit));
    return model.Entities.IsEntity(n) ? model.Geom(n).Start() : shared::Point2{};
}

shared::Point2 ScalePointAbout(const DesignModel& model, float factor, shared::Point2 point) {
    const shared::Point2 centre = ScaleCentre(model);
    return {centre.X + (point.X - centre.X) * factor, centre.Y + (point.Y - centre.Y) * factor};
}

}  // namespace trunovo::design
