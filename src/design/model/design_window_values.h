#pragma once
// Values of the design window that live beside the drawing: the edits and
// switches the drawing file stores and the click states of the mouse tools,
// which resetting the drawing puts back.
#include <string>

#include "shared/geometry/line_geometry.h"

namespace trunovo::design {

// The edits the drawing file keeps in its settings lines, and the snap
// choice. The texts are the edits' own, numbers or not; whoever uses one
// reads it as a number then.
struct DrawingSettings {
    std::string GridValue = "10";
    std::string SnapValue = "5";
    // The program-name edit; an empty name writes no program start.
    std::string ProgramName = "O1000";
    // The Accuracy edit: DrawingTolerance follows it.
    std::string Accuracy = "0.0001";
    std::string GapCheck = "1";
    // The CNC format of the drawing.
    std::string CNCtype;
    // The Multiple Parts check box.
    bool MultiParts = false;
    // The drawing-name edit: the title of the file loaded last.
    std::string DrawingName = "New Part";
    // SnapGroup: 0 "Snap Point", 1 "All Points", 2 "User Point".
    int SnapGroup = 0;
};

// The design window's edits of its drawing tools, as typed; whoever uses
// one reads it as a number then.
struct DesignEdits {
    std::string TextSpacing = "5.0";
    // The pocket rings: first offset, step and centre value.
    std::string FirstOffsetEdit = "5";
    std::string StepOffsetEdit = "5";
    std::string CentreValueEdit = "5";
    std::string OffsetEdit = "5.0";
    std::string FilletText = "5.0";
    std::string ChamferText = "5.0";
    std::string LeadLengthEdit = "2.5";
    // The text the lettering tool letters.
    std::string Fontedit = "CNC";
};

// The drawing's extents in drawing units, which fitting the view uses.
struct DrawingExtents {
    float MinX = -50, MinY = -50, MaxX = 250, MaxY = 150;
};

// Items of PickGroup: what the last pick found under the mouse.
namespace pick_group {
inline constexpr int StartPoint = 0;
inline constexpr int EndPoint = 1;
inline constexpr int MidPoint = 2;
inline constexpr int CentrePoint = 3;
inline constexpr int UserPoint = 4;
}  // namespace pick_group

// Items of SnapGroup: how a mouse position becomes a point.
namespace snap_group {
inline constexpr int SnapPoint = 0;
inline constexpr int AllPoints = 1;
inline constexpr int UserPoint = 2;
}  // namespace snap_group

// A pixel of the drawing image.
struct ImagePixel {
    int X = 0, Y = 0;
    bool operator==(const ImagePixel&) const = default;
};

// Where the mouse tools stand between a press and the next.
struct MouseClickState {
    // Set when the design window's menu opens: the next release on the
    // drawing is swallowed.
    bool IgnoreNextClick = false;
    // Set by every press on the drawing, cleared by its release: a release
    // without a press is ignored.
    bool ButtonHeld = false;
    // Every press on the drawing sets it; the pocket rings clear it.
    int FirstJoin = 0;
    // The first point of the current drawing (after each line of a
    // multiple-line drawing the end of that line), the last point taken
    // after it, and the middle point of a three-point tool; drawing units.
    shared::Point2 LastPoint, SecondPoint, MiddlePoint;
    // The base point of Move mode.
    shared::Point2 MoveReference;
    // The entity of the last pick that found one; a pick that finds nothing
    // leaves it.
    int PickedEntity = 0;
    // What the last pick found (pick_group) and, for the Edit and Select
    // picks, the same as the hidden edit GeomPoint holds it.
    int PickGroup = pick_group::UserPoint;
    std::string GeomPoint = "USERPOINT";
    // The last snap produced a point.
    bool PointValid = false;
    // The snap choice a press replaced for its click only.
    int SavedSnapChoice = snap_group::SnapPoint;
    // The pixel the last snap ended on; the preview follows it.
    ImagePixel SnapScreenPoint;
    // The group the last group selection used.
    int CurrentGroup = 0;
    // The character of the lettering being imported, from 0.
    int CharIndex = 0;
};

}  // namespace trunovo::design
