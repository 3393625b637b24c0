#pragma once
// The design window as the turning tool generators use it. A generator
// composes a new tool in the design window's drawing (lines rounded by the
// window's fillet, moved and mirrored by its commands, part pictures placed
// as "Misc" picture items, a billet square round the whole), then has the
// window save the drawing as the tool's picture and the tip outline as the
// tool's design. The program implements this over its design window; tests
// implement it with a recording fake.
#include <string>
#include <vector>

#include "shared/geometry/geometry_types.h"

namespace trunovo::motion {

// Entity types as the drawing numbers them.
inline constexpr int kToolLineEntity = 0;
inline constexpr int kToolClockwiseArcEntity = 2;
inline constexpr int kToolAnticlockwiseArcEntity = 3;

// One entity of the drawing read back: the generators place the pictures,
// the shank and the screw by what the fillet left.
struct ToolDrawingEntity {
    int Type = kToolLineEntity;
    shared::Point2 Start, End;
    // Arcs only.
    shared::Point2 Centre;
    float Radius = 0;
};

// Reflections about the drawing's origin: Mirror X turns X into −X,
// Mirror Y turns Y into −Y.
enum class ToolMirror { X, Y };

// The first line of the design file.
enum class ToolDesignHeader { ExternalTurn, InternalTurn, InternalGroove };

// What became of a file the window was asked to write.
enum class ToolFileResult {
    Written,
    // The file system refused it (a read-only folder, say).
    NotWritten,
    // Not written, and the window has told the user why already.
    NotWrittenShown,
};

class ToolDesignWindow {
public:
    virtual ~ToolDesignWindow() = default;

    // A clean start: the program-writing state, the drawing (entities,
    // layers, tool paths, datum, view) and the fillet mode.
    virtual void ResetProgramState() = 0;
    virtual void ResetDrawing() = 0;
    virtual void ClearFilletMode() = 0;

    // Layers: added when missing; new entities go into the chosen one.
    virtual void EnsureLayer(const std::string& name) = 0;
    virtual void SelectLayerByName(const std::string& name) = 0;

    // Each appends one entity and returns its number.
    virtual int AddTraverse(shared::Point2 start, shared::Point2 end) = 0;
    // A copy of entity n in the chosen layer.
    virtual int CopyEntity(int n) = 0;
    // A picture item of the "Misc" group showing the picture file over the
    // box between the two corners.
    virtual int AddMiscPicture(const std::string& path, shared::Point2 corner1, shared::Point2 corner2) = 0;
    // The frame of the design: its extents and start give the design's
    // sizes and shifts.
    virtual int AddBilletSquare(shared::Point2 corner1, shared::Point2 corner2) = 0;
    virtual int AddCircularPocket(shared::Point2 centre, float radius) = 0;

    // The chain of lines, each ending where the next starts, rounded with
    // the radius at every corner between consecutive entities (and between
    // the last and the first when closed). The lines are cut back to the
    // roundings; the rounding arcs are appended in corner order.
    virtual void FilletCorners(const std::vector<int>& chain, bool closed, float radius) = 0;

    virtual int EntityCount() const = 0;
    virtual ToolDrawingEntity Entity(int n) const = 0;

    virtual void MoveEntities(const std::vector<int>& entities, shared::Point2 offset) = 0;
    virtual void MirrorEntities(const std::vector<int>& entities, ToolMirror mirror) = 0;

    // "Inside 3d": the closed outline is filled when the drawing is drawn.
    virtual void FillInside(const std::vector<int>& outline) = 0;
    // "Centre" and a redraw: the whole drawing fitted to the window.
    virtual void CentreAndDraw() = 0;

    // "Save Bitmap": the drawing inside the billet square as a picture.
    virtual ToolFileResult SaveBitmap(const std::string& path) = 0;
    // The outline entities as the drawing's tool path, written with the
    // header and the billet square's sizes.
    virtual ToolFileResult WriteTurnToolDesign(const std::string& path, ToolDesignHeader header,
                                               const std::vector<int>& outline) = 0;

    // Afterwards: the picture group back to its first item, the drawing
    // drawn again.
    virtual void FinishToolDrawing() = 0;
};

}  // namespace trunovo::motion
