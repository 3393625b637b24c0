#pragma once
// The part being drawn in the design window: numbered entities, layers,
// named tool paths, the work lists, the current drawing plane and the view
// transform, with the shared values the drawing tools set (tolerances,
// colour, drawing tool, datum point, tangent direction).
//
// The model exists once for the whole run and is driven by plain calls, so
// the post-process trace, the inspection import, the tool designer and the
// contour cycle use it with no window shown. The design window shows these
// records; nothing here is a widget. It reads the program's cutting data and
// machine kind and writes the machine state's XZ-plane flag.
#include <cstdint>
#include <string>

#include "design/model/corner_values.h"
#include "design/model/design_window_values.h"
#include "design/model/drawing_mode.h"
#include "design/model/entity_drawing.h"
#include "design/model/entity_store.h"
#include "design/model/entry_panel.h"
#include "design/model/intersection_results.h"
#include "design/model/list_choice.h"
#include "design/model/planes.h"
#include "design/model/post_writer_state.h"
#include "design/model/profile_extremes.h"
#include "design/model/toolpaths.h"
#include "design/model/view_transform.h"
#include "design/model/work_list.h"
#include "shared/geometry/bitmap_groups.h"
#include "shared/geometry/plane_geometry.h"
#include "shared/machine/control_type.h"
#include "shared/machine/machine_state.h"
#include "shared/messages/messenger.h"
#include "shared/settings/configuration.h"
#include "shared/tooling/cutting_data.h"

namespace trunovo::platform {
enum class PictureRefusal;
}

namespace trunovo::design {

// The program's records the model reads and writes.
struct DesignModelContext {
    // The cutting-data window's texts, stamped on every new entity.
    shared::CuttingData& Cutting;
    // Where a cutting-data text that is no number is reported.
    shared::Messenger& Messages;
    // Its PlaneXZ is the XZ-plane flag that follows the drawing plane.
    shared::MachineState& Machine;
    // The machine kind: turning, and the punch-and-nibble control.
    const shared::ConfigurationState& Config;
    const shared::ControlSelection& Control;
};

// Items of the picture-item radio group (BitMapGroup).
namespace bitmap_group = shared::bitmap_group;

// The item of the set-up window's regional group for which new tool
// pictures are not marked reversed.
inline constexpr int kCountryEire = 3;

// The size of the picture loaded in the design window's picture holder; the
// picture items keep its aspect. A new holder is 100 by 100.
struct PictureHolder {
    int Width = 100;
    int Height = 100;

    // At least one pixel each way.
    bool Loaded() const { return Width >= 1 && Height >= 1; }
    // Takes the size of the picture at the path; false, keeping the size it
    // had, when there is no readable picture there (*refusal, when given,
    // says whether it was refused for its size).
    bool Load(const std::string& path, platform::PictureRefusal* refusal = nullptr);
};

// The file names of the design window's open dialogs that name a picture
// item's file.
struct PictureDialogs {
    std::string TurningToolFile;
    std::string MillingToolFile;
    std::string PunchToolFile;
    std::string PictureFile;
};

class DesignModel {
public:
    explicit DesignModel(const DesignModelContext& context);
    DesignModel(const DesignModel&) = delete;
    DesignModel& operator=(const DesignModel&) = delete;

    // ---- The drawing.
    EntityStore Entities;
    // The layer list; the chosen item is the layer of new entities.
    ListChoice ListOfLayers{{"BILLET"}, 0};
    ToolpathStore Paths;
    // The picked entities in pick order; the candidates of profile
    // ordering; the ordered chain.
    WorkList ToolpathList;
    WorkList SelectedList;
    WorkList OrderedList;

    // ---- Plane and view.
    std::int16_t CurrentPlane = drawing_plane::XY;
    PlaneChoice PlaneButtons;
    ViewTransform View;

    // ---- Shared values of the drawing tools.
    // The Accuracy edit: equality of coordinates and angles.
    float DrawingTolerance = 0.0001f;
    // End points closer than this join.
    float JoinTolerance = 0.2f;
    std::int32_t CurrentColour = 0;
    // The mode button down, the drawing tool (some constructors choose
    // their type by it) and the progress of a drawing.
    DrawingModeState Modes;
    // The feed/fast switch: new lines are fast traverses while it is on.
    bool RapidDrawing = false;
    // Start point of the active datum.
    shared::Point2 ActiveDatumPoint;
    // Radians: the way a tangent arc leaves its start point.
    float TangentDirection = 0;
    // The billet square found last by FindBilletSquare.
    int BilletSquareEntity = 0;
    // Compensation side of leads and offsets: 0 left, 1 right.
    int ToolCompGroup = 0;
    // The inspect view (the "Inspect" menu item): the handles of entities
    // traced from a run lead back to their program lines.
    bool VeskarActive = false;
    // The two points the trim and corner code compares picks with.
    shared::Point2 PickTestP, PickTestQ;
    // How IntersectCircles filters its crossings.
    shared::IntersectionModes IntersectMode;
    // The intersection kernel's mode and the results it leaves.
    IntersectionResults Intersection;
    // The corner commands' shared values (fillet, chamfer, offset).
    CornerValues Corners;
    // The extreme points of the profile measured last.
    ProfileExtremes Extremes;

    // ---- Picture items.
    int BitMapGroup = bitmap_group::Billet;
    // The billet or chuck picture chosen last.
    std::string CurrentPictureFile;
    // The folder the picture picker joins with the name it offers.
    std::string PickerFolder;
    PictureDialogs Dialogs;
    PictureHolder Picture;
    // The set-up window's regional item.
    int Country = 0;

    EntryPanel Entry;
    PullDownDrag PullDown;

    // ---- The window's edits kept with the drawing, the mouse tools' click
    // states and the program writer's numbering.
    DrawingSettings Settings;
    DesignEdits Edits;
    DrawingExtents Extents;
    MouseClickState Clicks;
    PostWriterState Writer;

    // The arc routines' results (ArcScratch): centre, angles, and the start
    // radius, which the constructors use as the scratch radius. The design
    // window's own, so that drawing never disturbs the interpreter's arcs.
    shared::PlaneGeometry ArcScratch;
    // The scratch ready for the design window's arc work: the arc centre not
    // known beforehand (centres computed, angles compared strictly), the
    // drawing tolerance as accuracy, and crossings checked against these
    // entities.
    shared::PlaneGeometry& PrepareArcScratch();

    int EntityCount() const { return Entities.EntityCount(); }
    TGeom& Geom(int n) { return Entities.Geom(n); }
    const TGeom& Geom(int n) const { return Entities.Geom(n); }

    shared::CuttingData& Cutting() { return context_.Cutting; }
    shared::Messenger& Messages() { return context_.Messages; }
    // The machine state's XZ-plane flag: 1 while the drawing plane is XZ.
    std::uint8_t& XZPlaneFlag() { return context_.Machine.PlaneXZ; }
    bool TurningMode() const { return context_.Config.TurningMode != 0; }
    bool MetricUnits() const { return context_.Config.MetricUnits != 0; }
    bool PunchControl() const { return context_.Control.Is(shared::ControlType::CNCGravik); }

    // |a − b| ≤ DrawingTolerance.
    bool SameWithinTolerance(float a, float b) const;

private:
    DesignModelContext context_;
    EntityGeometryDrawing drawing_{Entities, IntersectMode};
};

}  // namespace trunovo::design
