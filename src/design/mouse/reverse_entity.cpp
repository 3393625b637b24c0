/*
 * Turns one entity round in place: ends, end handles and line or arc angles trade places, and arcs
 * and circles take their counterpart type, while bitmap items change only their offset side. The
 * mouse press calls it after the pick, whose PickGroup decides which axis of a rectangle flips.
 * Nothing here repaints.
 */
#include "design/mouse/reverse_entity.h"

#include <string_view>
#include <utility>

namespace trunovo::design {
namespace {

struct ArcSwap {
    int From;
    int To;
    std::string_view Name;
};

// The arc kinds of the other way and the names they take.
constexpr ArcSwap kArcSwaps[] = {
    {geom_type::ClockwiseArc, geom_type::AnticlockwiseArc, "Anti Clockwise Arc"},
    {geom_type::AnticlockwiseArc, geom_type::ClockwiseArc, "Clockwise Arc"},
    {geom_type::ClockwiseLeadArc, geom_type::AnticlockwiseLeadArc, "Leadin Toolcompleft"},
    {geom_type::AnticlockwiseLeadArc, geom_type::ClockwiseLeadArc, "Leadin Toolcompright"},
    {geom_type::ClockwiseLeadArc2, geom_type::AnticlockwiseLeadArc2, "Leadout Toolcompleft"},
    {geom_type::AnticlockwiseLeadArc2, geom_type::ClockwiseLeadArc2, "Leadout ToolCompright"},
};

}  // namespace

void ReverseEntity(DesignModel& model, int n) {
    // The press lets entity number 0 through, so the number is checked before the entity is
    // touched.
    if (!model.Entities.IsEntity(n)) return;
    TGeom& g = model.Geom(n);
    if (g.OffsetSide == 1) {
        g.OffsetSide = 2;
    } else if (g.OffsetSide == 2) {
        g.OffsetSide = 1;
    }
    if (IsBitmapItem(g.GeomType)) return;
    std::swap(g.HandleRects[0], g.HandleRects[1]);

    // One axis flips per call and the outline stays put: (10,20) to (50,60), picked at the start,
    // becomes (50,20) to (10,60).
    if (g.GeomType == geom_type::Rectangle) {
        if (model.Clicks.PickGroup == pick_group::StartPoint && g.StartX != g.EndX) {
            std::swap(g.StartX, g.EndX);
        } else if (g.StartY != g.EndY) {
            std::swap(g.StartY, g.EndY);
        }
    } else {
        std::swap(g.StartX, g.EndX);
        std::swap(g.StartY, g.EndY);
    }

    if (IsLineType(g.GeomType)) std::swap(g.StartAngle, g.EndAngle);
    for (const ArcSwap& arc : kArcSwaps) {
        if (g.GeomType != arc.From) continue;
        g.GeomType = static_cast<std::uint16_t>(arc.To);
        g.TypeName = arc.Name;
        std::swap(g.StartAngle, g.EndAngle);
        // Without this stop, a clockwise arc turned by the first row would match the second and
        // turn back.
        break;
    }
    if (g.GeomType == geom_type::CircularPocket) {
        g.GeomType = geom_type::Circle;
    } else if (g.GeomType == geom_type::Circle) {
        g.GeomType = geom_type::CircularPocket;
    }
}

}  // namespace trunovo::design
