// The 3D button and the hand-over to the simulator carve the drawn part
// while the user waits: a 200 mm square billet at 4 pixels per millimetre
// (an 800 x 800 height grid, about 890 rows a group) with ten shape groups
// (the part's outline and nine pockets, circles and rectangles) should be
// carved well under a second.
#include <benchmark/benchmark.h>

#include <vector>

#include "design_model_rig.h"
#include "design/clearing/part_carving.h"
#include "design/entities/entity_constructors.h"
#include "design/panels/entry_panel_layout.h"
#include "design/panels/panel_commands.h"
#include "design/shapes/shape_tags.h"
#include "design/view/drawing_redraw.h"

namespace {

using namespace trunovo;
using design::role_tag::InsideHead;
using design::role_tag::OutsideHead;

// The constructor body draws the part only after the base and the members below are initialised,
// which C++ does in order of declaration. Carving is built from Redraw, Modes, Clearing, Grid and
// the rest, so it has to stay below them.
struct CarvingBench : bench::DesignModelRig {
    CarvingBench() {
        design::AddBilletSquare(Model, 0, 0, 200, 200);
        Tag(Rectangle(10, 10, 190, 190), OutsideHead, -2);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // The centres fall at 40, 100 and 160 on both axes. A pocket reaches at most 15
                // from its centre, so the outermost ends at 175, inside the outline's 190.
                const float cx = 40 + 60.0f * static_cast<float>(i), cy = 40 + 60.0f * static_cast<float>(j);
                // Even sums give five circles, at the corners and in the middle, and odd sums four
                // rectangles.
                if ((i + j) % 2 == 0) {
                    design::AddCircle(Model, cx, cy, 15);
                    // EntityCount() is the number of the entity just added, so it has to be read
                    // before another is drawn.
                    Model.Geom(Model.EntityCount()).GeomType = design::geom_type::CircularPocket;
                    Tag({Model.EntityCount()}, InsideHead, -5);
                } else {
                    Tag(Rectangle(cx - 15, cy - 10, cx + 15, cy + 10), InsideHead, -8);
                }
            }
    }
    std::vector<int> Rectangle(float x0, float y0, float x1, float y1) {
        const shared::Point2 c[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        std::vector<int> sides;
        for (int k = 0; k < 4; ++k) {
            // The modulo closes the outline: side k = 3 runs from c[3] back to c[0].
            design::AddTraverse(Model, c[k], c[(k + 1) % 4]);
            sides.push_back(Model.EntityCount());
        }
        return sides;
    }
    // Every member takes the first one's number as its Group, while role and depth are written to
    // the first alone. The list must not be empty, because front() needs an element.
    void Tag(const std::vector<int>& members, int roleTag, float depth) {
        for (const int n : members) Model.Geom(n).Group = members.front();
        Model.Geom(members.front()).RoleTag = roleTag;
        Model.Geom(members.front()).EndDepth = depth;
    }

    shared::MessageTable Table;
    int DesignReady = 0;
    float SnapDistance = 5;
    bool ZoomPending = false;
    design::DrawingRedraw Redraw{{Model, Table, DesignReady, SnapDistance}};
    design::EntryPanelLayout Entry{{Model, Table}};
    design::ModeButtons Modes{{Model, Entry, ZoomPending}};
    design::AreaClearingState Clearing;
    motion::HeightGrid Grid;
    motion::LatheProfile Lathe;
    float Scale = 4;
    shared::Point3 Shift;
    int Uncut = 200;
    bool GraphicsChanged = false;
    design::PartCarving Carving{{Model, Table, Clearing, Redraw, Modes,
                                 design::PartModelTarget{Grid, Lathe, Scale, Shift, Uncut, GraphicsChanged},
                                 [] { return static_cast<QImage*>(nullptr); }, [] {}}};
};

void BM_CarveTenGroupsInto800By800Grid(benchmark::State& state) {
    CarvingBench bench;
    for (auto _ : state) {
        // Allocation sits inside the timed loop, so its cost counts in the result. The 800 is the
        // 200 mm side times Scale, 4, and has to follow a change to either.
        bench.Grid.Allocate(800, 800, bench.Uncut);
        bench.Carving.AutoToolpathGroupsA();
        benchmark::DoNotOptimize(bench.Grid.At(400, 400));
    }
}
BENCHMARK(BM_CarveTenGroupsInto800By800Grid)->Unit(benchmark::kMillisecond);

}  // namespace
