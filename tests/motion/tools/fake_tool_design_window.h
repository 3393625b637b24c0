/*
 * Stands in for ToolDesignWindow in memory. The adding methods wrap a geometry with the selected
 * Layer, append it to Items through Add and return its number, counted from 1. FilletCorners,
 * MoveEntities and MirrorEntities take those numbers and change the stored geometry in place, and
 * WriteTurnToolDesign turns it back into a design's text. Layer is copied when an entity is added,
 * so it has to be selected beforehand. Calls outlives ResetDrawing, so the order of steps can be
 * checked across drawings.
 */
#pragma once
// A design window for the tool generators' tests: it records every call and
// keeps the entities the generator makes, with the geometry the real window
// gives them (lines rounded where two meet, moves, reflections about the
// origin). Pictures and designs are written as files so that a test sees
// what a supervisor would find in the installation; each can be made to
// fail.
#include <cmath>
#include <cstdio>
#include <utility>
#include <string>
#include <vector>

#include "motion/display/graphics_state.h"
#include "motion/tools/tool_design_window.h"
#include "platform/text_file.h"
#include "shared/tooling/tool_design.h"

namespace trunovo::motion {

class FakeToolDesignWindow final : public ToolDesignWindow {
public:
    enum class Kind { Line, Arc, Picture, BilletSquare, Pocket };
    struct Item {
        Kind What = Kind::Line;
        ToolDrawingEntity Geometry;
        std::string Layer;
        std::string Picture;  // pictures: the file
    };

    explicit FakeToolDesignWindow(GraphicsState* graphics = nullptr) : graphics_(graphics) {}

    std::vector<std::string> Calls;
    // Entity n is Items[n - 1].
    std::vector<Item> Items;
    std::vector<std::string> Layers;
    std::string Layer;
    // The lines in the order they were drawn, before any rounding.
    std::vector<ToolDrawingEntity> DrawnLines;
    std::vector<std::vector<int>> Filled;
    // Here and in DesignResult, a value other than Written is returned as it stands and no file is
    // made; with Written, a failed write still gives NotWritten.
    ToolFileResult PictureResult = ToolFileResult::Written;
    ToolFileResult DesignResult = ToolFileResult::Written;
    std::string LastDesignPath;
    ToolDesignHeader LastHeader = ToolDesignHeader::ExternalTurn;

    // Number 1 is Items[0]. For 0 the index wraps to a huge unsigned value, so at() throws for it
    // just as it does past the end.
    const Item& At(int n) const { return Items.at(static_cast<std::size_t>(n - 1)); }

    void ResetProgramState() override { Calls.push_back("ResetProgramState"); }
    // Entity numbers start from 1 again after this, so numbers kept from an earlier drawing no
    // longer fit. Layer stays selected.
    void ResetDrawing() override {
        Calls.push_back("ResetDrawing");
        Items.clear();
        Layers.clear();
        DrawnLines.clear();
        Filled.clear();
    }
    void ClearFilletMode() override { Calls.push_back("ClearFilletMode"); }
    void EnsureLayer(const std::string& name) override {
        Calls.push_back("EnsureLayer " + name);
        for (const std::string& l : Layers)
            if (l == name) return;
        Layers.push_back(name);
    }
    void SelectLayerByName(const std::string& name) override { Layer = name; }

    int AddTraverse(shared::Point2 start, shared::Point2 end) override {
        ToolDrawingEntity e;
        e.Start = start;
        e.End = end;
        DrawnLines.push_back(e);
        return Add({Kind::Line, e, Layer, {}});
    }
    int CopyEntity(int n) override {
        // Copied by value because Add may move the vector's storage, which would leave a reference
        // into Items dangling. The copy goes on the selected layer, not the original's, and is not
        // added to DrawnLines.
        Item copy = At(n);
        copy.Layer = Layer;
        return Add(copy);
    }
    int AddMiscPicture(const std::string& path, shared::Point2 c1, shared::Point2 c2) override {
        ToolDrawingEntity e;
        e.Type = -1;
        e.Start = c1;
        e.End = c2;
        return Add({Kind::Picture, e, Layer, path});
    }
    int AddBilletSquare(shared::Point2 c1, shared::Point2 c2) override {
        ToolDrawingEntity e;
        e.Type = 25;
        // The corners may come in any order. (5, -20) and (-30, 0) become Start (-30, -20) and End
        // (5, 0), from which WriteTurnToolDesign gets length 35, width 20, shift X 30 and shift Y
        // -20.
        e.Start = {std::fmin(c1.X, c2.X), std::fmin(c1.Y, c2.Y)};
        e.End = {std::fmax(c1.X, c2.X), std::fmax(c1.Y, c2.Y)};
        return Add({Kind::BilletSquare, e, Layer, {}});
    }
    int AddCircularPocket(shared::Point2 centre, float radius) override {
        ToolDrawingEntity e;
        e.Type = 5;
        e.Centre = centre;
        e.Radius = radius;
        return Add({Kind::Pocket, e, Layer, {}});
    }

    // Line-line roundings as the design window's fillet makes them: the
    // lines cut back by r·cot(φ/2) from the corner, the arc's centre on the
    // bisector r/sin(φ/2) from it, anticlockwise at a left turn.
    void FilletCorners(const std::vector<int>& chain, bool closed, float radius) override {
        Calls.push_back("FilletCorners");
        std::vector<int> list = chain;
        // The first line repeated at the end makes the last-to-first corner an ordinary pair.
        if (closed && !list.empty()) list.push_back(list.front());
        for (std::size_t i = 0; i + 1 < list.size(); ++i) {
            // These references hold until Add below, which may reallocate Items; they are taken
            // afresh for each corner, and nothing uses them after it.
            ToolDrawingEntity& a = Items[static_cast<std::size_t>(list[i] - 1)].Geometry;
            ToolDrawingEntity& b = Items[static_cast<std::size_t>(list[i + 1] - 1)].Geometry;
            const double ax = a.End.X - a.Start.X, ay = a.End.Y - a.Start.Y;
            const double bx = b.End.X - b.Start.X, by = b.End.Y - b.Start.Y;
            const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
            if (radius <= 0 || la == 0 || lb == 0) continue;
            const double dax = ax / la, day = ay / la, dbx = bx / lb, dby = by / lb;
            const double cross = dax * dby - day * dbx;
            // Parallel directions have no usable corner: straight on, the bisector has no length,
            // and doubling back, the half angle is 0 and the cut-back infinite.
            if (std::fabs(cross) < 1e-9) continue;
            // phi is the angle between the two lines seen from the corner, hence the minus sign.
            // The clamp keeps a rounding error from taking acos out of its domain and giving NaN.
            const double phi = std::acos(std::fmax(-1.0, std::fmin(1.0, -(dax * dbx + day * dby))));
            const double t = radius / std::tan(phi / 2);
            const double d = radius / std::sin(phi / 2);
            const double px = a.End.X, py = a.End.Y;
            // Sum of the unit vectors from the corner back along a and on along b. Take (0, 0) to
            // (10, 0) to (10, 10) with radius 2: phi is 90 degrees, t is 2, d is 2.83, so the arc
            // runs anticlockwise from (8, 0) to (10, 2) about (8, 2).
            double bix = -dax + dbx, biy = -day + dby;
            const double bl = std::hypot(bix, biy);
            bix /= bl;
            biy /= bl;
            ToolDrawingEntity arc;
            arc.Type = cross > 0 ? kToolAnticlockwiseArcEntity : kToolClockwiseArcEntity;
            arc.Start = {static_cast<float>(px - t * dax), static_cast<float>(py - t * day)};
            arc.End = {static_cast<float>(px + t * dbx), static_cast<float>(py + t * dby)};
            arc.Centre = {static_cast<float>(px + d * bix), static_cast<float>(py + d * biy)};
            arc.Radius = radius;
            a.End = arc.Start;
            b.Start = arc.End;
            // The arc gets the next free number, after the entities already there, and takes the
            // first line's layer whatever layer is selected.
            Add({Kind::Arc, arc, Items[static_cast<std::size_t>(list[i] - 1)].Layer, {}});
        }
    }

    int EntityCount() const override { return static_cast<int>(Items.size()); }
    ToolDrawingEntity Entity(int n) const override { return At(n).Geometry; }

    void MoveEntities(const std::vector<int>& entities, shared::Point2 d) override {
        Calls.push_back("MoveEntities");
        for (int n : entities) {
            ToolDrawingEntity& e = Items[static_cast<std::size_t>(n - 1)].Geometry;
            for (shared::Point2* p : {&e.Start, &e.End, &e.Centre}) {
                p->X += d.X;
                p->Y += d.Y;
            }
        }
    }
    void MirrorEntities(const std::vector<int>& entities, ToolMirror mirror) override {
        Calls.push_back(mirror == ToolMirror::X ? "Mirror X" : "Mirror Y");
        for (int n : entities) {
            ToolDrawingEntity& e = Items[static_cast<std::size_t>(n - 1)].Geometry;
            for (shared::Point2* p : {&e.Start, &e.End, &e.Centre}) {
                if (mirror == ToolMirror::X)
                    p->X = -p->X;
                else
                    p->Y = -p->Y;
            }
            // A reflection reverses the sense of turning while Start and End keep their order:
            // anticlockwise (8, 0) to (10, 2) about (8, 2) becomes, with X negated, clockwise (-8,
            // 0) to (-10, 2) about (-8, 2).
            if (e.Type == kToolClockwiseArcEntity)
                e.Type = kToolAnticlockwiseArcEntity;
            else if (e.Type == kToolAnticlockwiseArcEntity)
                e.Type = kToolClockwiseArcEntity;
        }
    }

    void FillInside(const std::vector<int>& outline) override { Filled.push_back(outline); }
    void CentreAndDraw() override { Calls.push_back("CentreAndDraw"); }

    // The real Save Bitmap draws at the design window's zoom, which it
    // makes the graphics scale.
    ToolFileResult SaveBitmap(const std::string& path) override {
        Calls.push_back("SaveBitmap " + path);
        // Done before the result is decided, so a failed save changes the scale too, and a caller
        // that needs its former scale must restore it.
        if (graphics_) graphics_->GraphicsScale = 99.0f;
        if (PictureResult == ToolFileResult::Written && !platform::WriteTextLines(path, {"picture"}))
            return ToolFileResult::NotWritten;
        return PictureResult;
    }

    // The writer's layout: the first billet square's extents and shifts
    // (the datum at the origin), then the outline in entity-number order.
    ToolFileResult WriteTurnToolDesign(const std::string& path, ToolDesignHeader header,
                                       const std::vector<int>& outline) override {
        Calls.push_back("WriteTurnToolDesign " + path);
        LastDesignPath = path;
        LastHeader = header;
        if (DesignResult != ToolFileResult::Written) return DesignResult;
        shared::ToolDesign design;
        design.Kind = header == ToolDesignHeader::ExternalTurn   ? "EXT TURN"
                      : header == ToolDesignHeader::InternalTurn ? "INT TURN"
                                                                 : "INT TURN GROOVE";
        for (const Item& item : Items) {
            if (item.What != Kind::BilletSquare) continue;
            design.Length = std::fabs(item.Geometry.Start.X - item.Geometry.End.X);
            design.Width = std::fabs(item.Geometry.Start.Y - item.Geometry.End.Y);
            design.ShiftX = 0 - item.Geometry.Start.X;
            design.ShiftY = item.Geometry.Start.Y;
            break;
        }
        // Looping over the entities rather than the outline sets the order: an outline {3, 1} is
        // written as 1, 3, and a repeated number once. Arcs from FilletCorners therefore follow
        // the lines they join.
        for (int n = 1; n <= EntityCount(); ++n) {
            bool listed = false;
            for (int m : outline) listed = listed || m == n;
            if (!listed) continue;
            const ToolDrawingEntity& e = At(n).Geometry;
            shared::DesignRecord r;
            // Whatever is neither a line nor a clockwise arc is written as anticlockwise, so the
            // outline should list lines and arcs alone.
            r.Kind = e.Type == kToolLineEntity              ? shared::DesignElement::Line
                     : e.Type == kToolClockwiseArcEntity ? shared::DesignElement::CwArc
                                                         : shared::DesignElement::CcwArc;
            r.Start = e.Start;
            r.End = e.End;
            r.Radius = e.Radius;
            r.Centre = e.Centre;
            design.Records.push_back(r);
        }
        return platform::WriteTextLines(path, DesignText(design)) ? ToolFileResult::Written
                                                                  : ToolFileResult::NotWritten;
    }

    void FinishToolDrawing() override { Calls.push_back("FinishToolDrawing"); }

private:
    // The design's lines, every number with three decimals: the tests
    // read them back and compare numbers, not layout.
    static std::vector<std::string> DesignText(const shared::ToolDesign& d) {
        auto number = [](float v) {
            char text[32];
            std::snprintf(text, sizeof text, "%.3f", static_cast<double>(v));
            return std::string(text);
        };
        std::vector<std::string> lines = {"DESIGN SIZE MM " + d.Kind, "LENGTH", number(d.Length), "WIDTH",
                                          number(d.Width), "DEPTH", "20", "SHIFT ON X", number(d.ShiftX),
                                          "SHIFT ON Y", number(d.ShiftY)};
        for (const shared::DesignRecord& r : d.Records) {
            lines.push_back(shared::DesignKeyword(r.Kind));
            const std::pair<const char*, float> values[] = {{"X START ", r.Start.X}, {"Y START", r.Start.Y},
                                                            {"X FINISH ", r.End.X},  {"Y FINISH ", r.End.Y},
                                                            {"RADIUS ", r.Radius},   {"CENTRE X ", r.Centre.X},
                                                            {"CENTRE Y ", r.Centre.Y}};
            // The first four values are the end points, all that a line has; an arc adds radius
            // and centre. Reordering the table would change which values a line writes.
            const int count = r.Kind == shared::DesignElement::Line ? 4 : 7;
            for (int i = 0; i < count; ++i) {
                lines.emplace_back(values[i].first);
                lines.push_back(number(values[i].second));
            }
        }
        return lines;
    }

    int Add(Item item) {
        Items.push_back(std::move(item));
        return EntityCount();
    }
    GraphicsState* graphics_;
};

}  // namespace trunovo::motion
