/*
 * Turns one tool position, from the program or from the machine link, into a cut in the billet,
 * tool places in the plan and side views, and trace lines or punch marks. The entry points convert
 * the position with BilletPoint and hand it to Draw, which works out the plan pixel and the tip
 * depth once and passes them to each step. The steps share the display record, where ToolScreen is
 * the new place and TraceStart the previous one, so TraceStart may move on after the lines are
 * drawn, not before. Lathe positions go to the attached turning view instead.
 */
#include "motion/tools/tool_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "motion/billet/footprint_stamp.h"
#include "motion/display/graphics_scale.h"
#include "motion/pictures/run_trace.h"
#include "motion/pictures/trace_line.h"
#include "shared/text/number_text.h"

namespace trunovo::motion {

namespace {

using shared::Point2;
using shared::Point3;
using shared::RoundHalfEven;

// Tool table columns of a milling or punching tool.
constexpr int kTypeColumn = 1;
constexpr int kDiameterColumn = 3;
constexpr int kLengthOffsetColumn = 4;
constexpr int kHolderLengthColumn = 5;

// Pixel places are sums of rounded values; a position far off the billet
// saturates instead of overflowing.
int Sum(std::int64_t a, std::int64_t b) { return shared::ClampToInt(a + b); }

int Rounded(double value) { return RoundHalfEven(value); }

// Uses the same rows as ToolColour, so a hit's entity gets the colour its mark would have; a row
// outside 1 to 4 gives Unchanged.
EntityColour EntityColourOf(int toolRow) {
    switch (toolRow) {
        case 1: return EntityColour::Red;
        case 2: return EntityColour::Blue;
        case 3: return EntityColour::Green;
        case 4: return EntityColour::Fuchsia;
        default: return EntityColour::Unchanged;
    }
}

}  // namespace

// On false the colour is left as it was, and the callers count on that: for row 5 PlaceToolShapes
// keeps the last pen, and DrawPunchWork leaves the canvas pen alone.
bool ToolDrawing::ToolColour(int toolRow, int& colour) {
    switch (toolRow) {
        case 1: colour = platform::kRed; return true;
        case 2: colour = platform::kBlue; return true;
        case 3: colour = platform::kGreen; return true;
        case 4: colour = kFuchsia; return true;
        default: return false;
    }
}

bool ToolDrawing::Punch() const { return p_.Host.Control().Is(shared::ControlType::CNCGravik); }

// A cell without "#", an empty one included, makes the punch angular: its outline then comes from
// PunchCorners instead of a radius.
bool ToolDrawing::RoundPunch() const {
    return p_.Host.Tools().Cell(p_.State.CurrentToolRow, kTypeColumn).find('#') != std::string::npos;
}

void ToolDrawing::ShowNewMove(const Point3& position) {
    p_.Display.ShownPosition = position;
    if (p_.Host.Switches().MachineLink || !p_.Run.StartupFinished()) return;
    p_.Readout.ShowPositionXYZ(position.X, position.Y, position.Z);
    Draw(BilletPoint(position, Source::Program), Source::Program);
}

void ToolDrawing::ShowNewMove328(const Point3& position) {
    p_.Readout.ShowPositionXYZ(position.X, position.Y, position.Z);
    const Point3 billet = BilletPoint(position, Source::Link);
    // The link's shown position is the converted billet point, whereas ShowNewMove keeps the
    // machine position it was given.
    p_.Display.ShownPosition = billet;
    Draw(billet, Source::Link);
}

void ToolDrawing::ShowNewMoveTurn(const Point3& position) {
    // The views draw the tool here again when they switch.
    p_.Display.ShownPosition = position;
    if (turning_ != nullptr) {
        turning_->ShowNewMoveTurn(position);
        return;
    }
    p_.Readout.ShowPositionXZ(position.X, position.Z);
}

// Program positions pass unchanged when AutoToolOffsets is off; link positions are converted
// regardless. With datum, shift and length offset 0, holder length 50 and billet depth 10, Z -3
// becomes -3 + 50 + 10 = 57.
Point3 ToolDrawing::BilletPoint(const Point3& p, Source source) const {
    const shared::MachineSettings& settings = p_.Host.Settings();
    if (source == Source::Program && !settings.AutoToolOffsets) return p;
    const Point3& shift = p_.Host.Switches().BilletShift;
    const Point3& datum = p_.State.WorkDatum;
    const shared::ToolTable& tools = p_.Host.Tools();
    const int row = p_.State.CurrentToolRow;
    // The tool's length is taken off again with the tip's depth: what is
    // left puts program Z 0 at the billet's top.
    Point3 b;
    b.X = p.X - datum.X + shift.X;
    b.Y = p.Y - datum.Y + shift.Y;
    b.Z = p.Z + shift.Z - tools.Number(row, kLengthOffsetColumn) + tools.Number(row, kHolderLengthColumn) +
          static_cast<float>(BilletNumber(settings.EditBilletDepth));
    if (source == Source::Link) b.Z -= datum.Z;
    return b;
}

void ToolDrawing::Draw(const Point3& billet, Source source) {
    DisplayState& d = p_.Display;
    const GraphicsState& g = p_.Graphics;
    const double scale = g.GraphicsScale;

    int px = 0, py = 0;
    PlanPixelOf(g, billet.X, billet.Y, px, py);
    d.ToolScreen = PlanScreenPoint(d, px, py);
    if (source == Source::Program) RecordRunTrace(billet);
    // After a restart the start is the current point, so this move draws no line from the old
    // place.
    if (d.TraceRestart) {
        d.TraceStart = d.ToolScreen;
        d.TraceRestart = false;
    }

    const double length = p_.Host.Tools().Number(p_.State.CurrentToolRow, kHolderLengthColumn);
    // Tip depth in side pixels. Billet Z 57 with scale 2, holder length 50 and SideBilletHeight 20
    // gives 114 - 20 - 100 = -6; DrawPunchWork takes a value below 0 as a hit.
    const int toolZpx = Rounded(billet.Z * scale - g.SideBilletHeight - length * scale);
    // Cleared for every position, even when the stamping below is skipped, so that a change from
    // an earlier move does not linger. The cut's depth is set before the stamp, which receives the
    // same cut state.
    p_.Grid.CellsChanged = false;
    p_.Cut.ToolZpx = toolZpx;
    if (!p_.Culling.ToolPathDrawing && !DrawingImportRun()) {
        // A copy, because the shared record is const here and the parameter mode has to come from
        // the host's switch at this moment.
        HeidenhainGraphics heidenhain = p_.Heidenhain;
        heidenhain.ParameterMode = p_.Host.Switches().ParameterMode;
        StampTarget target{p_.Grid, p_.Cut, p_.Tool, g, heidenhain, p_.Run.StartupFinished()};
        StampToolProfile(target, px, py);
    }
    d.ToolPixelColumn = px;
    d.ToolPixelRow = py;
    d.ToolPixelDepth = toolZpx;

    // Link positions move the side view's tool even while that view is off.
    if (d.SideView || source == Source::Link) MoveSideViewTool(px, toolZpx);
    DrawTrace(source);
    PlaceToolShapes(source);
    if (source == Source::Program) DrawPunchWork(billet, toolZpx);
    d.TraceStart = d.ToolScreen;
    ++d.Revision;
}

// The holder's bottom edge stands at the panel's top for depth 0 and sinks as the depth goes
// negative. Depth -6 at slice scale 1.5, panel top 100 and holder height 80 give a top of 9 + 100
// - 80 = 29, so the bottom is at 109. The chuck is centred on the holder and sits on top of it, so
// the holder must be placed first.
void ToolDrawing::MoveSideViewTool(int px, int toolZpx) {
    DisplayState& d = p_.Display;
    const double side = d.SliceScale;
    ScreenBox& holder = d.ToolHolder;
    ScreenBox& chuck = d.ToolChuck;
    holder.Left = Sum(Rounded((px - d.ToolDiam.Width / 2.0) * side), static_cast<std::int64_t>(d.SidePanel.Left) + 1);
    holder.Top = Sum(Rounded(-static_cast<double>(toolZpx) * side),
                     static_cast<std::int64_t>(d.SidePanel.Top) - holder.Height);
    chuck.Left = Sum(Rounded(holder.Width / 2.0 - chuck.Width / 2.0), holder.Left);
    chuck.Top = Sum(holder.Top, -static_cast<std::int64_t>(chuck.Height));
}

// Program moves are traced here in the tool-path view and not on the punch, whose lines
// DrawPunchWork draws; link moves follow the ToolPath switch. Rapids are dash-dot, black for the
// program and red for the link, and other moves are solid blue.
void ToolDrawing::DrawTrace(Source source) {
    const interpreter::HostSwitches& switches = p_.Host.Switches();
    if (switches.ParameterMode || !p_.Run.ProgramRunning()) return;
    const bool rapid = source == Source::Program ? StepRapid() : p_.State.RapidMove != 0;
    int rapidColour = platform::kBlack;
    if (source == Source::Program) {
        if (!p_.Culling.ToolPathDrawing || Punch()) return;
    } else {
        if (!switches.ToolPath) return;
        rapidColour = platform::kRed;
    }
    platform::Canvas& image = p_.Display.Image4;
    const int colour = rapid ? rapidColour : platform::kBlue;
    image.SetPenColour(colour);
    DrawTraceLine(image, p_.Display.TraceStart, p_.Display.ToolScreen, colour,
                  rapid ? TraceStyle::DashDot : TraceStyle::Solid);
}

bool ToolDrawing::StepRapid() const {
    // Each move with its own pen: the interpreter has decoded blocks ahead
    // of the one drawn, so its RapidMove may already be the next block's.
    return stepRapid_ != nullptr ? *stepRapid_ : p_.State.RapidMove != 0;
}

void ToolDrawing::RecordRunTrace(const Point3& billet) {
    DisplayState& d = p_.Display;
    if (p_.Run.ProgramRunning() && !p_.Host.Switches().ParameterMode && !Punch() && !DrawingImportRun()) {
        // A run's path starts where the tool stood.
        if (!d.RunTraceOpen && lastBillet_) AddRunTracePoint(d, lastBillet_->X, lastBillet_->Y, false);
        AddRunTracePoint(d, billet.X, billet.Y, StepRapid());
    }
    // Remembered outside the condition, so that the first point of a run can be preceded by the
    // place reached before it started.
    lastBillet_ = billet;
}

void ToolDrawing::PlaceToolShapes(Source source) {
    DisplayState& d = p_.Display;
    const interpreter::HostSwitches& switches = p_.Host.Switches();
    const bool toolPath = p_.Culling.ToolPathDrawing;
    const bool round = source == Source::Link || RoundPunch();
    const bool hidden = switches.View3d || (source == Source::Program && toolPath);
    // Visibility is settled before the early return below, so the shapes are hidden or shown even
    // when they are not moved.
    d.GraphicToolDiam.Visible = !hidden && round;
    d.Gravik.Visible = !hidden && !round;

    if (switches.ParameterMode || toolPath || DrawingImportRun() || switches.View3d) return;
    if (round) {
        // The halves are whole pixels: a width of 21 puts the left edge 10 before the tool's
        // pixel, which is then the middle one.
        d.GraphicToolDiam.Left = Sum(d.ToolScreen.X, -static_cast<std::int64_t>(d.GraphicToolDiam.Width / 2));
        d.GraphicToolDiam.Top = Sum(d.ToolScreen.Y, -static_cast<std::int64_t>(d.GraphicToolDiam.Height / 2));
    } else {
        // The picture's centre pixel lies one to the right and down.
        d.Gravik.Left = Sum(d.ToolScreen.X, 1 - static_cast<std::int64_t>(d.Gravik.Width / 2));
        d.Gravik.Top = Sum(d.ToolScreen.Y, 1 - static_cast<std::int64_t>(d.Gravik.Height / 2));
    }
    ToolColour(p_.State.CurrentToolRow, d.GraphicToolDiamPen);
}

void ToolDrawing::DrawPunchWork(const Point3& billet, int toolZpx) {
    const bool importRun = DrawingImportRun();
    if (!p_.Culling.ToolPathDrawing && !importRun) return;
    DisplayState& d = p_.Display;
    platform::Canvas& image = d.Image4;
    int colour = 0;
    if (ToolColour(p_.State.CurrentToolRow, colour)) image.SetPenColour(colour);

    // An import run records hits as entities and draws no marks; positions with the tip at or
    // above depth 0 add nothing.
    if (importRun && p_.Inspection.VeskarActive()) {
        if (toolZpx < 0) AddHitEntities(billet);
        return;
    }
    if (!Punch()) return;
    const platform::CanvasPoint at = d.ToolScreen;
    if (toolZpx >= 0) {
        // Between hits the punch travels: a dash-dot line, then solid again.
        image.SetPenColour(platform::kBlack);
        DrawTraceLine(image, d.TraceStart, at, platform::kBlack, TraceStyle::DashDot);
        return;
    }
    if (RoundPunch()) {
        const int r = p_.ToolRadiusPx;
        image.SetBrushStyle(platform::BrushStyle::Clear);
        image.Ellipse(Sum(at.X, -static_cast<std::int64_t>(r)), Sum(at.Y, -static_cast<std::int64_t>(r)),
                      Sum(at.X, r), Sum(at.Y, r));
        return;
    }
    // Corners are in program units from the punch's centre, with Y upward, so Y is subtracted on
    // the canvas. With scale 2 and zoom 1.5, k is 3, and corner (5, 2) at pixel (100, 100) lands
    // on (115, 94).
    const double k = static_cast<double>(p_.Graphics.GraphicsScale) * d.ZoomScale;
    const auto corner = [&](const Point2& c) {
        return platform::CanvasPoint{Sum(at.X, Rounded(c.X * k)), Sum(at.Y, -static_cast<std::int64_t>(Rounded(c.Y * k)))};
    };
    const platform::CanvasPoint first = corner(d.PunchCorners[0]);
    image.MoveTo(first.X, first.Y);
    for (std::size_t n = 1; n < d.PunchCorners.size(); ++n) {
        const platform::CanvasPoint c = corner(d.PunchCorners[n]);
        image.LineTo(c.X, c.Y);
    }
    image.LineTo(first.X, first.Y);
}

// A round hit adds a circle and a fast traverse from the previous hit, if there is one; any other
// adds its outline as linear traverses. The shift BilletPoint added is taken off the centre again.
void ToolDrawing::AddHitEntities(const Point3& billet) {
    const Point3& shift = p_.Host.Switches().BilletShift;
    const int row = p_.State.CurrentToolRow;
    const Point2 centre{billet.X - shift.X, billet.Y - shift.Y};
    const EntityColour colour = EntityColourOf(row);
    const std::string layer = ToolLayerName(row);
    const int line = lastShownLine_ != nullptr ? *lastShownLine_ : 0;
    InspectionImport& import = p_.Inspection;
    import.EnsureLayer(layer);
    const auto traverse = [&](int type, const Point2& from, const Point2& to) {
        TraverseEntity entity;
        entity.Type = type;
        entity.Start = from;
        entity.End = to;
        entity.Colour = colour;
        entity.Layer = layer;
        entity.ProgramLine = line;
        import.AddTraverse(entity);
    };

    if (RoundPunch()) {
        CircleEntity circle;
        circle.Centre = centre;
        circle.Radius = p_.Host.Tools().Number(row, kDiameterColumn) / 2;
        circle.Colour = colour;
        circle.Layer = layer;
        circle.ProgramLine = line;
        import.AddCircle(circle);
        if (p_.Display.LastHit) traverse(kFastTraverseEntity, *p_.Display.LastHit, centre);
    } else {
        const auto& corners = p_.Display.PunchCorners;
        for (std::size_t n = 0; n < corners.size(); ++n) {
            const Point2& a = corners[n];
            // The remainder closes the outline: with four corners, the last line runs from corner
            // 3 back to corner 0.
            const Point2& b = corners[(n + 1) % corners.size()];
            traverse(kLinearTraverseEntity, {centre.X + a.X, centre.Y + a.Y}, {centre.X + b.X, centre.Y + b.Y});
        }
    }
    // Set for both shapes, so a round hit after an angular one still gets its traverse from there.
    p_.Display.LastHit = centre;
}

}  // namespace trunovo::motion
