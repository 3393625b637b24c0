#pragma once
// The post-processor's design trace: instead of text, every move of the run
// becomes a drawing entity of the design window, grouped by tool into
// layers, and at the end into tool paths from which the design window
// writes the program for another control.
//
// The design window is reached only through DesignWindowTrace, which the
// design window implements over its drawing; tests record the entities
// with a fake.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shared/geometry/geometry_types.h"

namespace trunovo::services {

enum class DesignEntityKind : std::uint8_t { Datum, Bitmap, Traverse, Arc, Rectangle };

// The drawing plane of an entity. Lathe entities lie in the ZX plane and
// keep (Z, X) as their drawing (x, y).
enum class DesignPlane : std::uint8_t { XY, ZX, YZ };

// The design window's entity types that the trace writes.
inline constexpr int kDesignFeedTraverse = 0;
inline constexpr int kDesignRapidTraverse = 1;
inline constexpr int kDesignBilletBitmap = 8;
inline constexpr int kDesignExternalTurnTool = 10;
inline constexpr int kDesignInternalTurnTool = 11;
inline constexpr int kDesignMillTool = 12;
inline constexpr int kDesignPunchTool = 29;

struct DesignEntity {
    DesignEntityKind Kind = DesignEntityKind::Traverse;
    int Type = kDesignFeedTraverse;
    std::string Name;
    std::string Layer;
    // Bitmap items: the picture group ("Billet", "Milling Tool" ...) and
    // the picture file.
    std::string Group;
    std::string Picture;
    DesignPlane Plane = DesignPlane::XY;
    // Corners of a bitmap or a rectangle, ends of a traverse or an arc.
    shared::Point2 Start, End;
    // Arcs.
    shared::Point2 Centre;
    float Radius = 0;
    bool Clockwise = false;
    float StartDepth = 0, EndDepth = 0;
    // Empty for the window's own colour.
    std::string Colour;
    // The common fields of a move.
    int ProgramLine = 0;
    int Tool = 0;
    float Feed = 0;
    std::string Spindle;
    // A thread cycle's pitch, so that the program written from the drawing
    // cuts the thread the run cut.
    float Pitch = 0;
};

class DesignWindowTrace {
public:
    virtual ~DesignWindowTrace() = default;

    // The design window's inspection item is checked.
    virtual bool InspectionMode() const = 0;
    // An import of the design window starts the run itself.
    virtual bool ImportMode() const = 0;
    virtual int EntityCount() const = 0;
    // Adds the layer when missing.
    virtual void EnsureLayer(const std::string& name) = 0;
    // A datum entity is made the active datum as it is added.
    virtual void AddEntity(const DesignEntity& entity) = 0;
    // In the window's order: the billet's and the tools' layers first.
    virtual std::vector<std::string> LayerNames() const = 0;
    // The tool path of a layer: the layer selected and shown, its tool
    // items selected, and a tool path of that name made from them.
    virtual void SelectLayer(const std::string& name) = 0;
    virtual void SelectToolItemsByNumber(const std::string& layer) = 0;
    virtual void CreateToolPath(const std::string& name) = 0;
    // Writes the drawing as a program through the chosen CNC format into
    // the main editor.
    virtual void TrunovoButtonClick() = 0;
};

enum class PostMachine : std::uint8_t { Mill, Punch, Lathe };

// One entry of the tool library as the trace's header draws it.
struct DesignToolEntry {
    int Row = 0;
    // The tool's picture, nothing when it was not found (the item is left
    // out).
    std::optional<std::string> Picture;
    // The tool table's columns 2, 3 and 4 of the row.
    float Column2 = 0, Column3 = 0, Column4 = 0;
    // A turning tool whose type name holds "!".
    bool Internal = false;
};

// The billet and tools the header draws: the settings' billet length L,
// width W, depth D and shifts XS, YS, ZS.
struct DesignHeader {
    PostMachine Machine = PostMachine::Mill;
    float Length = 0, Width = 0, Depth = 0;
    shared::Point3 Shift;
    std::string MaterialPicture;
    // The milling billet's layer (a message text).
    std::string BilletLayer;
    std::vector<DesignToolEntry> Tools;
};

// What each traced entity carries of the run.
struct DesignMoveFields {
    int ProgramLine = 0;
    int Tool = 0;
    float Feed = 0;
    std::string Spindle;
};

// The trace's own state: the last point and the layer number of the tool.
class DesignTrace {
public:
    explicit DesignTrace(DesignWindowTrace& window) : window_(window) {}

    void Reset();
    // The datum, the billet and the tool pictures.
    void Header(const DesignHeader& header);
    // The tool's layer is named after the entity count at its change.
    void ToolChange(int row);
    std::string LayerName(int row) const;
    void LinearMove(PostMachine machine, bool rapid, const shared::Point3& target, const DesignMoveFields& fields);
    // An arc about the centre in the plane from the last point; `end` is its
    // end point in machine axes.
    void Arc(DesignPlane plane, bool clockwise, const shared::Point2& centre, float radius,
             const shared::Point3& end, const DesignMoveFields& fields);
    // A zero-length traverse where the tool stands.
    void Pause(PostMachine machine, const DesignMoveFields& fields);
    // The thread cycle's rectangle from the last point to (x, z), with its
    // direction as the feed and its pitch.
    void Threading(float x, float z, float direction, float pitch, const DesignMoveFields& fields);
    // A tool path for every layer from the third on, then the program.
    void End();

    const shared::Point3& LastPoint() const { return last_; }
    // Cycle start puts the trace's start where the tool stands.
    void SetLastPoint(const shared::Point3& at) { last_ = at; }

private:
    DesignEntity MoveEntity(const DesignMoveFields& fields);

    DesignWindowTrace& window_;
    shared::Point3 last_;
    int layerNumber_ = 0;
    // A tool's layer has been made since the run began.
    bool toolLayerMade_ = false;
};

}  // namespace trunovo::services
