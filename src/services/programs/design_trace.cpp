#include "services/programs/design_trace.h"

#include <algorithm>

namespace trunovo::services {

namespace {

constexpr const char* kBilletGroup = "Billet";
constexpr const char* kLatheBilletLayer = "BILLET";
constexpr const char* kToolsLayer = "TOOLS";
constexpr const char* kToolChangeName = "Tool Change";
constexpr const char* kRed = "red";
constexpr const char* kBlue = "blue";
// The tool pictures stand in a row above the billet, one step apart.
constexpr float kToolPictureStep = 25;
constexpr float kMillToolPictureHeight = 50;
constexpr float kExternalTurnToolWidth = 12;
constexpr float kExternalTurnToolHeight = 5;
constexpr float kInternalTurnToolWidth = 50;
constexpr float kInternalTurnToolMiddle = 50;
// The tools' layers follow the billet's and the tools' pictures' layers.
constexpr std::size_t kFirstToolLayer = 2;

// A machine point in the plane's drawing axes: (X, Y), (Z, X) or (Y, Z).
shared::Point2 InPlane(DesignPlane plane, const shared::Point3& p) {
    switch (plane) {
        case DesignPlane::XY: return {p.X, p.Y};
        case DesignPlane::ZX: return {p.Z, p.X};
        case DesignPlane::YZ: return {p.Y, p.Z};
    }
    return {p.X, p.Y};
}

}  // namespace

void DesignTrace::Reset() {
    last_ = {};
    layerNumber_ = 0;
    toolLayerMade_ = false;
}

std::string DesignTrace::LayerName(int row) const {
    return "Tool " + std::to_string(row) + "_" + std::to_string(layerNumber_);
}

void DesignTrace::Header(const DesignHeader& h) {
    DesignEntity datum;
    datum.Kind = DesignEntityKind::Datum;
    window_.AddEntity(datum);

    DesignEntity billet;
    billet.Kind = DesignEntityKind::Bitmap;
    billet.Type = kDesignBilletBitmap;
    billet.Group = kBilletGroup;
    if (h.Machine == PostMachine::Lathe) {
        billet.Layer = kLatheBilletLayer;
        billet.Plane = DesignPlane::ZX;
        billet.Start = {h.Shift.Z - h.Length, -h.Width / 2};
        billet.End = {h.Shift.Z, h.Width / 2};
    } else {
        billet.Layer = h.BilletLayer;
        billet.Start = {-h.Shift.X, -h.Shift.Y};
        billet.End = {h.Length - h.Shift.X, h.Width - h.Shift.Y};
        billet.StartDepth = h.Shift.Z;
        billet.EndDepth = h.Shift.Z + h.Depth;
        billet.Picture = h.MaterialPicture;
    }
    window_.EnsureLayer(billet.Layer);
    window_.AddEntity(billet);

    window_.EnsureLayer(kToolsLayer);
    for (std::size_t n = 0; n < h.Tools.size(); ++n) {
        const DesignToolEntry& tool = h.Tools[n];
        if (!tool.Picture) continue;
        DesignEntity item;
        item.Kind = DesignEntityKind::Bitmap;
        item.Name = kToolChangeName;
        item.Layer = kToolsLayer;
        item.Picture = *tool.Picture;
        item.Tool = tool.Row;
        const float x = kToolPictureStep * static_cast<float>(n) + kToolPictureStep;
        switch (h.Machine) {
            case PostMachine::Mill:
            case PostMachine::Punch: {
                const bool punch = h.Machine == PostMachine::Punch;
                item.Group = punch ? "Punch Nibble" : "Milling Tool";
                item.Type = punch ? kDesignPunchTool : kDesignMillTool;
                item.Start = {x, h.Width - h.Shift.Y + 5};
                item.End = {x + (punch ? tool.Column2 : tool.Column3),
                            item.Start.Y + (punch ? tool.Column3 : kMillToolPictureHeight)};
                break;
            }
            case PostMachine::Lathe:
                item.Plane = DesignPlane::ZX;
                if (tool.Internal) {
                    // Internal tools stand by their row, not their place in
                    // the library.
                    const float left = kToolPictureStep * static_cast<float>(tool.Row) + kToolPictureStep;
                    item.Group = "Internal Turn";
                    item.Type = kDesignInternalTurnTool;
                    item.Start = {left, kInternalTurnToolMiddle - tool.Column4};
                    item.End = {left + kInternalTurnToolWidth, kInternalTurnToolMiddle + tool.Column4};
                } else {
                    item.Group = "External Turn";
                    item.Type = kDesignExternalTurnTool;
                    item.Start = {x, h.Width};
                    item.End = {x + kExternalTurnToolWidth, h.Width + kExternalTurnToolHeight};
                }
                break;
        }
        window_.AddEntity(item);
    }
}

void DesignTrace::ToolChange(int row) {
    toolLayerMade_ = true;
    layerNumber_ = window_.EntityCount();
    window_.EnsureLayer(LayerName(row));
}

DesignEntity DesignTrace::MoveEntity(const DesignMoveFields& fields) {
    // Sound behaviour: a program that never changes tools still cuts with
    // its tool. Its moves get that tool's layer as a tool change would
    // make it, or they would lie on a layer the drawing does not list and
    // the converted program would hold none of them.
    if (!toolLayerMade_) ToolChange(fields.Tool);
    DesignEntity e;
    e.ProgramLine = fields.ProgramLine;
    e.Tool = fields.Tool;
    e.Feed = fields.Feed;
    e.Spindle = fields.Spindle;
    e.Layer = LayerName(fields.Tool);
    return e;
}

void DesignTrace::LinearMove(PostMachine machine, bool rapid, const shared::Point3& target,
                             const DesignMoveFields& fields) {
    DesignEntity e = MoveEntity(fields);
    e.Kind = DesignEntityKind::Traverse;
    e.Type = rapid ? kDesignRapidTraverse : kDesignFeedTraverse;
    e.Name = rapid ? "Fast Traverse" : "Linear Traverse";
    switch (machine) {
        case PostMachine::Mill:
            e.Start = {last_.X, last_.Y};
            e.End = {target.X, target.Y};
            e.StartDepth = target.Z;
            if (target.Z > last_.Z)
                e.Name = "Move Tool Up";
            else if (target.Z < last_.Z)
                e.Name = "Move To Start Depth";
            break;
        case PostMachine::Punch:
            // A feed move is one hit of the punch where it stands.
            e.Start = rapid ? shared::Point2{last_.X, last_.Y} : shared::Point2{target.X, target.Y};
            e.End = {target.X, target.Y};
            break;
        case PostMachine::Lathe:
            if (target.X == last_.X && target.Z == last_.Z) return;
            e.Plane = DesignPlane::ZX;
            e.Start = InPlane(DesignPlane::ZX, last_);
            e.End = InPlane(DesignPlane::ZX, target);
            e.Colour = rapid ? kBlue : kRed;
            break;
    }
    window_.AddEntity(e);
    last_ = target;
}

void DesignTrace::Arc(DesignPlane plane, bool clockwise, const shared::Point2& centre, float radius,
                      const shared::Point3& end, const DesignMoveFields& fields) {
    DesignEntity e = MoveEntity(fields);
    e.Kind = DesignEntityKind::Arc;
    e.Plane = plane;
    e.Clockwise = clockwise;
    // The queue gives the ZX plane's centre as X then Z.
    e.Centre = plane == DesignPlane::ZX ? shared::Point2{centre.Y, centre.X} : centre;
    e.Radius = radius;
    e.Start = InPlane(plane, last_);
    e.End = InPlane(plane, end);
    window_.AddEntity(e);
    last_ = end;
}

void DesignTrace::Pause(PostMachine machine, const DesignMoveFields& fields) {
    DesignEntity e = MoveEntity(fields);
    e.Kind = DesignEntityKind::Traverse;
    e.Name = "Pause";
    e.Plane = machine == PostMachine::Lathe ? DesignPlane::ZX : DesignPlane::XY;
    e.Start = e.End = InPlane(e.Plane, last_);
    window_.AddEntity(e);
}

void DesignTrace::Threading(float x, float z, float direction, float pitch, const DesignMoveFields& fields) {
    DesignEntity e = MoveEntity(fields);
    e.Kind = DesignEntityKind::Rectangle;
    e.Name = "G76 Repeat Threading";
    e.Plane = DesignPlane::ZX;
    e.Start = InPlane(DesignPlane::ZX, last_);
    e.End = {z, x};
    e.Feed = direction;
    e.Pitch = pitch;
    window_.AddEntity(e);
}

void DesignTrace::End() {
    const std::vector<std::string> layers = window_.LayerNames();
    // Sound behaviour: the tools' layers start after the "TOOLS" layer, not
    // at a fixed place. The design window's post-process entry lists the
    // billet's and the program's layers before it, so "TOOLS" stands third,
    // and a tool path of it would hold every tool item at once.
    const auto tools = std::find(layers.begin(), layers.end(), kToolsLayer);
    const std::size_t first =
        tools != layers.end() ? static_cast<std::size_t>(tools - layers.begin()) + 1 : kFirstToolLayer;
    for (std::size_t k = first; k < layers.size(); ++k) {
        window_.SelectLayer(layers[k]);
        window_.SelectToolItemsByNumber(layers[k]);
        window_.CreateToolPath(layers[k]);
    }
    window_.TrunovoButtonClick();
}

}  // namespace trunovo::services
