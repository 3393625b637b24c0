// The window's keys, the point group and the picture groups.
#include "design/window/window_commands.h"

#include "design/model/model_operations.h"

namespace trunovo::design {

bool WindowCommands::FormKeyPress(QImage& image, char key) {
    DesignModel& m = c_.Model;
    if (key == ' ') {
        // Left to us: with no entity there is nothing to select or fit.
        if (m.EntityCount() < 1) return true;
        c_.Modes.ClearSelectedGeomClick();
        const int last = m.EntityCount();
        m.Geom(last).Selected = 1;
        m.ToolpathList.Add(last);
        // Centre fits the view to the listed entities: the last one.
        window_->CentreView();
        return true;
    }
    if (key == 'Z' || key == 'z') {
        if (m.Modes.FirstPointTaken)
            c_.Redraw.Display().Rubber.RubberStart = c_.Redraw.DrawingToScreen(m.Clicks.LastPoint, image);
        window_->Redraw();
        return true;
    }
    return false;
}

void WindowCommands::PointGroupClick(int item) {
    DesignModel& m = c_.Model;
    m.Modes.PointGroup = item;
    switch (m.Modes.DrawTool) {
        case draw_tool::CircleTwoPoint:
        case draw_tool::CircleThreePoint: c_.Mouse.CircleButtonClick(); break;
        case draw_tool::ClockwiseArc:
        case draw_tool::ClockwiseTangentArc:
        case draw_tool::ClockwiseThreePointArc: c_.Mouse.ClwArcButtonClick(); break;
        case draw_tool::AnticlockwiseArc:
        case draw_tool::AnticlockwiseTangentArc:
        case draw_tool::AnticlockwiseThreePointArc: c_.Mouse.AntiClwArcButtonClick(); break;
        default: break;
    }
}

int WindowCommands::BitMapGroupClick(int item) {
    DesignModel& m = c_.Model;
    const bool turningTool = item == bitmap_group::ExternalTurn || item == bitmap_group::InternalTurn;
    // A mill has no turning tools and a lathe no milling tools: the group
    // moves to the machine's own tool, which then runs as if clicked.
    if (turningTool && !m.TurningMode()) return BitMapGroupClick(bitmap_group::MillingTool);
    if (item == bitmap_group::MillingTool && m.TurningMode()) return BitMapGroupClick(bitmap_group::ExternalTurn);
    m.BitMapGroup = item;
    c_.Mouse.ToolDesignClick();
    return item;
}

}  // namespace trunovo::design
