#pragma once
// What a click on the drawing means now: the mode button that is down, the
// drawing tool, and how far the tool or a selection window has got. The
// entry panel is laid out from this record; the mouse tools, the mode and
// tool buttons and the transforms drive it.
namespace trunovo::design {

// The mode buttons of the lower button row, one radio group: exactly one
// is down.
enum class ModeButton { DrawGeom, EditGeom, SelectGeom, OffsetGeom, Zoom, Pan, MoveGeom, RotateGeom, Mirror };

// Codes of the drawing tools the entry panel lays out by.
namespace draw_tool {
inline constexpr int Datum = 0;
inline constexpr int FastTraverse = 1;
inline constexpr int Line = 2;
inline constexpr int MultipleLines = 3;
inline constexpr int Fill = 4;
inline constexpr int Fonts = 5;
inline constexpr int BilletSection = 6;
inline constexpr int Rectangle = 7;
inline constexpr int CircleTwoPoint = 8;
inline constexpr int CircleTangent = 9;
inline constexpr int ClockwiseArc = 10;
inline constexpr int AnticlockwiseArc = 11;
inline constexpr int ClockwiseTangentArc = 12;
inline constexpr int AnticlockwiseTangentArc = 13;
inline constexpr int Point = 15;
inline constexpr int ClipArt = 18;
// 19 to 24: picture items, by the picture group.
inline constexpr int FirstPicture = 19;
inline constexpr int BilletPicture = 22;
inline constexpr int LastPicture = 24;
inline constexpr int CircleThreePoint = 25;
inline constexpr int ClockwiseThreePointArc = 26;
inline constexpr int AnticlockwiseThreePointArc = 27;
}  // namespace draw_tool

// Items of PointGroup, which chooses how the arc and circle buttons take
// their points.
namespace point_group {
inline constexpr int TwoPoint = 0;
inline constexpr int ThreePoint = 1;
inline constexpr int Tangent = 2;
}  // namespace point_group

// Items of TrimGroup, which says what dividing an entity leaves: its
// pieces, points at their ends, or straight lines between their ends.
namespace trim_group {
inline constexpr int Trim = 0;
inline constexpr int TrimPoints = 1;
inline constexpr int TrimLines = 2;
}  // namespace trim_group

struct DrawingModeState {
    ModeButton Down = ModeButton::DrawGeom;
    // The drawing tool of Draw mode (the tool-bar button down).
    int DrawTool = draw_tool::Line;
    // PointGroup: "2 Point", "3 Point" or "Tangent" for the arc and
    // circle buttons.
    int PointGroup = point_group::TwoPoint;
    // TrimGroup: "Trim", "Trim Points" or "Trim Lines" for Divide.
    int TrimGroup = trim_group::Trim;
    // 0 idle; 1, 2, 3 points taken. Also the stage of the first points of
    // Move, Rotate and Mirror.
    int ClickStage = 0;
    // A drawing (or a selection window) is in progress: the preview follows
    // the mouse.
    bool FirstPointTaken = false;
    // Select mode is dragging out a selection window.
    bool WindowSelecting = false;

    bool IsDown(ModeButton button) const { return Down == button; }
    // Ends a drawing in progress.
    void EndDrawing() {
        ClickStage = 0;
        FirstPointTaken = false;
    }
};

}  // namespace trunovo::design
