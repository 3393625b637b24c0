#pragma once
// The milling and punching machine at one tool position (TDisplayForm):
// the position read-outs, the cut into the billet, the tool's places in
// the plan and side views, the tool-path trace, the punch marks and, in
// the design window's inspection import, the punch hits as drawing
// entities. It draws into the display record and moves no window; the
// views repaint from that record, and the simulation and graphics timers
// decide when.
#include <optional>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "motion/billet/cut_state.h"
#include "motion/display/display_state.h"
#include "motion/display/graphics_state.h"
#include "motion/billet/height_grid.h"
#include "motion/pictures/drawing_import.h"
#include "motion/queue/motion_host.h"
#include "motion/display/readouts.h"
#include "motion/tools/tool_setup.h"

namespace trunovo::motion {

struct ToolDrawingParts {
    DisplayState& Display;
    const GraphicsState& Graphics;
    HeightGrid& Grid;
    CutState& Cut;
    const ToolShape& Tool;
    // The tool's radius in plan pixels, as SetupToolProfile left it.
    const int& ToolRadiusPx;
    // The Heidenhain graphics screen's choice and plan; whether its
    // parameter mode is on is the host's switch.
    const HeidenhainGraphics& Heidenhain;
    const interpreter::InterpreterState& State;
    // The control, the settings, the tool table and the windows' switches
    // (link, parameter mode, View3d, ToolPath, billet shift).
    interpreter::InterpreterHost& Host;
    const BilletCulling& Culling;  // ToolPathDrawing
    const MotionHost& Run;
    Readouts& Readout;
    InspectionImport& Inspection;
};

class ToolDrawing final : public MoveDrawing {
public:
    explicit ToolDrawing(const ToolDrawingParts& parts) : p_(parts) {}
    ToolDrawing(const ToolDrawing&) = delete;
    ToolDrawing& operator=(const ToolDrawing&) = delete;

    // A position in machine coordinates, as the interpreters make them.
    // With the machine link on (the link draws its own echo) or before the
    // main window is shown, only the shown position changes.
    void ShowNewMove(const shared::Point3& position) override;
    // A position as the machine link's controller reports it.
    void ShowNewMove328(const shared::Point3& position);
    // The lathe's drawing, once the turning view is attached; until then
    // the read-outs only.
    void ShowNewMoveTurn(const shared::Point3& position) override;
    void SetTurningDrawing(MoveDrawing* turning) { turning_ = turning; }
    // The program line the simulation timer showed last, which inspection
    // entities carry; 0 until the timer is there.
    void SetLastShownLine(const int* line) { lastShownLine_ = line; }
    // Whether the step the simulation timer draws is a rapid; the trace
    // takes its pen from it. Until it is set the interpreter's RapidMove
    // chooses, which runs ahead of the drawing by a few blocks.
    void SetStepRapid(const bool* rapid) { stepRapid_ = rapid; }

    // The tool colour of a tool row: 1 red, 2 blue, 3 green, 4 fuchsia;
    // none for the others.
    static bool ToolColour(int toolRow, int& colour);

private:
    enum class Source { Program, Link };

    // The position on the billet, in program units from its corner.
    shared::Point3 BilletPoint(const shared::Point3& p, Source source) const;
    void Draw(const shared::Point3& billet, Source source);
    void MoveSideViewTool(int px, int toolZpx);
    void DrawTrace(Source source);
    // The step's point into the run's path, which the tool-path view draws
    // whole when it is entered.
    void RecordRunTrace(const shared::Point3& billet);
    bool StepRapid() const;
    void PlaceToolShapes(Source source);
    void DrawPunchWork(const shared::Point3& billet, int toolZpx);
    void AddHitEntities(const shared::Point3& billet);
    bool RoundPunch() const;
    bool Punch() const;
    bool DrawingImportRun() const { return p_.State.GeometryCaptureMode != 0; }

    ToolDrawingParts p_;
    MoveDrawing* turning_ = nullptr;
    const int* lastShownLine_ = nullptr;
    const bool* stepRapid_ = nullptr;
    std::optional<shared::Point3> lastBillet_;
};

}  // namespace trunovo::motion
