#include "design/simulator/design_trace_window.h"

#include "design/entities/common_stamp.h"
#include "design/entities/derived_values.h"
#include "design/entities/entity_constructors.h"
#include "design/intersection/entity_splitting.h"
#include "design/model/model_operations.h"

namespace trunovo::design {

int TracePlane(services::DesignPlane plane) {
    switch (plane) {
        case services::DesignPlane::XY: return drawing_plane::XY;
        case services::DesignPlane::YZ: return drawing_plane::YZ;
        case services::DesignPlane::ZX: return drawing_plane::ZX;
    }
    return drawing_plane::XY;
}

int TracePictureGroup(const std::string& group) {
    const std::pair<const char*, int> groups[] = {{"Billet", bitmap_group::Billet},
                                                  {"Chuck", bitmap_group::Chuck},
                                                  {"External Turn", bitmap_group::ExternalTurn},
                                                  {"Internal Turn", bitmap_group::InternalTurn},
                                                  {"Milling Tool", bitmap_group::MillingTool},
                                                  {"Punch Nibble", bitmap_group::PunchNibble},
                                                  {"Misc", bitmap_group::Misc}};
    for (const auto& [name, item] : groups)
        if (group == name) return item;
    return bitmap_group::Billet;
}

void DesignTraceWindow::EnsureLayer(const std::string& name) { design::EnsureLayer(c_.Model, name); }

void DesignTraceWindow::Stamp(int n, const services::DesignEntity& e, int plane) {
    TGeom& g = c_.Model.Geom(n);
    g.Plane = static_cast<std::uint16_t>(plane);
    if (!e.Layer.empty()) g.Layer = e.Layer;
    if (!e.Name.empty()) g.TypeName = e.Name;
    // Traced, not drawn: in the inspect view its handle leads back to its
    // program line.
    g.Drawn = 0;
    g.ProgramLine = e.ProgramLine;
    g.ToolNumber = std::to_string(e.Tool);
    g.FeedXY = e.Feed;
    g.SpindleText = e.Spindle;
    g.StartDepth = e.StartDepth;
    g.EndDepth = e.EndDepth;
    g.Pitch = e.Pitch;
    if (e.Colour == "red")
        g.Colour = kTraceRed;
    else if (e.Colour == "blue")
        g.Colour = kTraceBlue;
}

void DesignTraceWindow::AddEntity(const services::DesignEntity& e) {
    DesignModel& m = c_.Model;
    const int plane = TracePlane(e.Plane);
    switch (e.Kind) {
        case services::DesignEntityKind::Datum: {
            // The datum of the plane the drawing is shown in, so that the
            // traced moves are measured from it.
            AddDatum(m, e.Start.X, e.Start.Y, e.Start.X, e.Start.Y);
            const int n = m.EntityCount();
            Stamp(n, e, m.CurrentPlane);
            m.Geom(n).TypeName = type_name::Datum;
            ActivateDatum(m, n);
            return;
        }
        case services::DesignEntityKind::Bitmap: AddPicture(e); return;
        case services::DesignEntityKind::Traverse:
            AddTraverse(m, e.Start, e.End);
            m.Geom(m.EntityCount()).GeomType = static_cast<std::uint16_t>(e.Type);
            Stamp(m.EntityCount(), e, plane);
            return;
        case services::DesignEntityKind::Arc: AddArc(e, plane); return;
        case services::DesignEntityKind::Rectangle:
            AddRectangle(m, e.Start.X, e.Start.Y, e.End.X, e.End.Y);
            Stamp(m.EntityCount(), e, plane);
            return;
    }
}

void DesignTraceWindow::AddPicture(const services::DesignEntity& e) {
    DesignModel& m = c_.Model;
    const int group = TracePictureGroup(e.Group);
    m.BitMapGroup = group;
    // Placed as the tool designer places its pictures, marked reversed, so
    // that the program writer leaves each traced move its own depths.
    AddToolBitmapItem(m, e.Start.X, e.Start.Y, e.End.X, e.End.Y);
    const int n = m.EntityCount();
    TGeom& g = m.Geom(n);
    g.GeomType = static_cast<std::uint16_t>(e.Type);
    g.BitmapFile = e.Picture;
    g.TypeName = group == bitmap_group::Billet ? type_name::Billet : type_name::ToolChange;
    // The trace's corners as they are: no picture's aspect changes them.
    // An internal turning tool's second axis runs downward.
    const bool downward = group == bitmap_group::InternalTurn;
    PlaceEnds(g, {e.Start.X, downward ? e.End.Y : e.Start.Y}, {e.End.X, downward ? e.Start.Y : e.End.Y});
    g.MidX = g.CentreX = (e.Start.X + e.End.X) / 2;
    g.MidY = g.CentreY = (e.Start.Y + e.End.Y) / 2;
    Stamp(n, e, TracePlane(e.Plane));
}

void DesignTraceWindow::AddArc(const services::DesignEntity& e, int plane) {
    DesignModel& m = c_.Model;
    if (plane == drawing_plane::ZX) {
        // The lathe's arcs are circles turned into the arc between the
        // two points, in the circle's direction: a pocket runs clockwise.
        AddCircle(m, e.Centre.X, e.Centre.Y, e.Radius);
        const int n = m.EntityCount();
        if (e.Clockwise) m.Geom(n).GeomType = geom_type::CircularPocket;
        CircleToArcWithEnds(m, n, e.End, e.Start);
        Stamp(n, e, plane);
        return;
    }
    StampOptions options;
    options.Plane = plane;
    const int n = AddStampedGeom(m, options);
    TGeom& g = m.Geom(n);
    g.GeomType = static_cast<std::uint16_t>(e.Clockwise ? geom_type::ClockwiseArc : geom_type::AnticlockwiseArc);
    g.CentreX = e.Centre.X;
    g.CentreY = e.Centre.Y;
    g.Radius = e.Radius;
    PlaceEnds(g, e.Start, e.End);
    UpdateArcGeom(m, n);
    Stamp(n, e, plane);
}

void DesignTraceWindow::SelectLayer(const std::string& name) {
    SelectLayerByName(c_.Model, name);
    c_.Setup.Attributes().ShowlayerClick();
}

void DesignTraceWindow::SelectToolItemsByNumber(const std::string& layer) {
    design::SelectToolItemsByNumber(c_.Model, layer);
}

void DesignTraceWindow::CreateToolPath(const std::string& name) {
    c_.Model.Paths.ToolPathedit = name;
    c_.Setup.Toolpaths().CreateToolpathClick();
}

void DesignTraceWindow::TrunovoButtonClick() {
    // Sound behaviour: the button pressed by the end of the run writes the
    // program as its own press does, into the post-processor's pane while
    // the run is on; pressed for the main window it would otherwise only
    // show the pane, and the converted program would never be written.
    c_.Writer.WriteAllClick();
    c_.Writer.TrunovoButtonClick(false);
    // The program stands in the pane; the run's hold on the writer ends
    // with it, or the next program written in the design window would go
    // to the post-processor's pane instead of the editor.
    c_.Simulator.EndPostProcessToDesign();
}

}  // namespace trunovo::design
