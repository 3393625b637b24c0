#pragma once
// Values of the design window that live beside the drawing: the edits and
// switches the drawing file stores and the click states of the mouse tools,
// which resetting the drawing puts back.
#include <string>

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
};

// The drawing's extents in drawing units, which fitting the view uses.
struct DrawingExtents {
    float MinX = -50, MinY = -50, MaxX = 250, MaxY = 150;
};

// Where the mouse tools stand between a press and the next.
struct MouseClickState {
    // Set when the design window's menu opens: the next release on the
    // drawing is swallowed.
    bool IgnoreNextClick = false;
};

}  // namespace trunovo::design
