// The offset chain of a listed profile and the offset of a single entity.
#include "design/corners/profile_offset.h"

#include <cmath>
#include <optional>

#include "design/corners/corner_messages.h"
#include "design/corners/corner_values.h"
#include "design/entities/common_stamp.h"
#include "design/entities/derived_values.h"
#include "design/entities/entity_constructors.h"
#include "design/intersection/entity_splitting.h"
#include "design/intersection/intersection_kernel.h"
#include "design/model/design_text.h"
#include "design/model/model_operations.h"
#include "shared/geometry/line_geometry.h"

namespace trunovo::design {

namespace {

using shared::Point2;

// Pockets' rings mark the entities they leave out of an offset.
constexpr int kLeftOutOfOffset = -11;
// Written to an entity's ChainNumber when no corner could be made with it. The walk in
// OffsetProfileChain tests only for kLeftOutOfOffset, so this mark does not keep an entity out of
// a later offset.
constexpr int kCornerSkipped = -1;
constexpr int kChainBuiltStatus = 100;

// Circles and pockets are not arcs here: they have no ends to offset, so callers handle them
// through IsWholeCircle or leave them out.
bool IsArc(int type) { return type == geom_type::ClockwiseArc || type == geom_type::AnticlockwiseArc; }

// Where the offset path starts: the first entity's start moved to the
// compensation side. A circle or pocket has no start of its own to offset
// from; the path then starts with the first corner's element.
std::optional<Point2> StartOfOffset(const DesignModel& model, int n, float d, bool left) {
    const TGeom& g = model.Geom(n);
    if (IsStraightType(g.GeomType)) return Offset(g.Start(), LineNormal(g, left), d);
    if (!IsArc(g.GeomType)) return std::nullopt;
    // The left side of a clockwise arc is its outside, and the left side of an anticlockwise one
    // its inside. With radius 10 and d = 2, compensation left gives 12 for a clockwise arc and 8
    // for an anticlockwise one; right swaps them.
    const bool outwards = left == (g.GeomType == geom_type::ClockwiseArc);
    return TowardsOnCircle(g.Centre(), outwards ? g.Radius + d : g.Radius - d, g.Start());
}

// The record must not be a reference into the entity store, because AddGeom may move the store's
// records before the assignment reads it. LinkCornerElement passes its local copy.
void AppendRecord(DesignModel& model, const TGeom& record) {
    const int n = model.Entities.AddGeom();
    model.Geom(n) = record;
}

// A copy of arc a on the radius of its offset, from `from` to `to`;
// the offset of a circle or pocket is an arc of its direction.
void AppendOffsetArc(DesignModel& model, int a, Point2 from, Point2 to) {
    const int n = AppendCopy(model, a);
    TGeom& g = model.Geom(n);
    // JoinOffsetCornerB left this radius for the arc a of the current corner, so the offset arc
    // has to be appended before the next corner is joined.
    g.Radius = model.Corners.OffsetArcRadius;
    if (IsWholeCircle(g.GeomType))
        CircleToArcWithEnds(model, n, to, from);
    else
        SetArcEnds(model, n, from, to);
}

// The chain builder's state between corners.
struct ChainState {
    // The point the path has reached, where the next element starts. It is empty while a path that
    // begins with a circle or pocket has no corner yet.
    std::optional<Point2> Pending;
    // The number of the chain's first new entity, 0 until a corner has appended one. A closed
    // profile needs it to join its end to its start.
    int FirstElement = 0;
    float FirstRadius = 0;
    int PreviousCode = entity_pair::None;
};

// The corner element e just appended for the corner a → b becomes the
// offset of a up to it, followed by e when e is a corner arc.
void LinkCornerElement(DesignModel& model, ChainState& chain, int a, int code, bool firstCorner) {
    // Expects the corner element to be the last entity in the store. It is taken off and put back
    // after the offset of a, which keeps the new entities in profile order: with 4 old entities, a
    // corner arc made as 5 comes back as 6 and the offset of a becomes 5.
    const int e = model.EntityCount();
    const TGeom element = model.Geom(e);
    const bool cornerArc = IsArc(element.GeomType);
    const bool roundA = code != entity_pair::LineLine && code != entity_pair::LineArc;
    // An arc → line corner with a corner arc is the special case. After the first corner, a gets
    // an offset arc there only if the previous corner ended on a round entity; otherwise a plain
    // traverse leads to the corner arc.
    const bool offsetArcOfA =
        roundA && (code != entity_pair::ArcLine || !cornerArc || firstCorner ||
                   chain.PreviousCode == entity_pair::LineArc || chain.PreviousCode == entity_pair::ArcArc);
    // A corner arc is entered at its start. A marker is a circle whose centre is the offset corner
    // point, so its centre is what the path reaches.
    const Point2 reached = cornerArc ? element.Start() : element.Centre();
    model.Entities.DropEntitiesAfter(e - 1);
    // Without a pending point there is nothing to draw the offset of a from. A marker corner then
    // appends no entity at all and only supplies the point for the next one.
    if (chain.Pending) {
        if (offsetArcOfA) {
            AppendOffsetArc(model, a, *chain.Pending, reached);
        } else if (cornerArc) {
            AddTraverse(model, *chain.Pending, reached);
        } else {
            // The marker itself becomes the offset of a, up to its centre.
            AppendRecord(model, element);
            TGeom& g = model.Geom(model.EntityCount());
            g.GeomType = geom_type::LinearTraverse;
            g.TypeName = type_name::LinearTraverse;
            g.Radius = 0;
            SetLineEnds(model, model.EntityCount(), *chain.Pending, reached);
        }
    }
    if (cornerArc) AppendRecord(model, element);
    chain.Pending = cornerArc ? element.End() : reached;
}

// The element that ends an open chain: the last entity's end moved to the
// compensation side, reached from the pending point.
void AppendEndElement(DesignModel& model, int f, Point2 pending, float d, bool left) {
    // A copy, since the appends below may move the store's records.
    const TGeom g = model.Geom(f);
    if (IsStraightType(g.GeomType)) {
        AddTraverse(model, pending, Offset(g.End(), LineNormal(g, left), d));
        return;
    }
    if (!IsArc(g.GeomType)) return;
    // The direction is read from the angles here: a start angle not below the end angle counts as
    // clockwise.
    const bool outwards = left == (g.StartAngle >= g.EndAngle);
    const float radius = outwards ? g.Radius + d : g.Radius - d;
    const int n = AppendCopy(model, f);
    model.Geom(n).Radius = radius;
    SetArcEnds(model, n, pending, TowardsOnCircle(g.Centre(), radius, g.End()));
}

}  // namespace

// Walks the profile with a as the last entity reached and b as the next candidate. Each corner
// that succeeds appends the offset of a up to it, and b then becomes the new a. The offset of the
// last entity is added after the walk, unless the profile is closed.
void OffsetProfileChain(DesignModel& model) {
    const std::optional<float> typed = TextToFloatChecked(model.Edits.OffsetEdit, model.Messages());
    if (!typed) return;
    // Closer than the join tolerance the offset would join its own profile.
    const float d = *typed <= model.JoinTolerance ? 2 * model.JoinTolerance : *typed;
    CornerValues& cv = model.Corners;
    // JoinOffsetCornerB takes its distance from here, so it must be set before the first corner.
    // With a join tolerance of 0.01, a typed 0.005, 0.01 or negative value gives 0.02, while 0.015
    // is used as typed.
    cv.CornerDistance = d;
    if (ListedEntities(model).size() < 2) return;
    const std::vector<int> listed = ProfileEntities(model);
    const bool left = model.ToolCompGroup == 0;
    const int oldCount = model.EntityCount();
    ChainState chain;
    chain.Pending = StartOfOffset(model, listed.front(), d, left);
    const std::size_t count = listed.size();
    std::size_t i = 0;
    bool firstCorner = true;
    while (true) {
        const int a = listed[i];
        std::size_t j = i + 1;
        bool joined = false;
        bool skippedFailed = false;
        while (j < count) {
            const int b = listed[j];
            // Left-out entities are passed over without setting skippedFailed, so a list that ends
            // in them still gets its end element.
            if (model.Geom(b).ChainNumber == kLeftOutOfOffset) {
                ++j;
                continue;
            }
            const int code = ClassifyEntityPair(model, a, b);
            // The join works from the corner values of exactly this pair, so both steps are
            // repeated for each b that is tried.
            ComputeCornerTangents(model, a, b);
            ComputeCornerBisector(model);
            const int before = model.EntityCount();
            JoinOffsetCornerB(model, a, b);
            // An unchanged entity count is the only sign of a failed corner. For entities 5, 6, 7
            // with no corner 5 → 6, entity 6 is marked and the corner 5 → 7 is tried next.
            if (model.EntityCount() == before) {
                model.Geom(b).ChainNumber = kCornerSkipped;
                skippedFailed = true;
                ++j;
                continue;
            }
            LinkCornerElement(model, chain, a, code, firstCorner);
            // Waits until an entity has really been added, since a marker corner without a pending
            // point adds none; firstCorner then stays true for the next corner.
            if (firstCorner && model.EntityCount() > oldCount) {
                chain.FirstElement = oldCount + 1;
                chain.FirstRadius = model.Geom(chain.FirstElement).Radius;
                firstCorner = false;
            }
            chain.PreviousCode = code;
            model.Intersection.IntersectionStatus = kChainBuiltStatus;
            if (model.Geom(model.EntityCount()).Erased) model.Entities.DropEntitiesAfter(model.EntityCount() - 1);
            joined = true;
            break;
        }
        if (!joined) {
            // A failed corner that used up the list leaves the chain as far
            // as it got.
            if (skippedFailed) return;
            break;
        }
        i = j;
    }
    if (!chain.Pending) return;
    // The first element began at a provisional point. Closing moves that start to the point the
    // chain has reached, so no end element is appended.
    if (cv.ClosedProfile) {
        if (chain.FirstElement == 0) return;
        TGeom& first = model.Geom(chain.FirstElement);
        first.StartX = chain.Pending->X;
        first.StartY = chain.Pending->Y;
        if (IsArc(first.GeomType)) {
            // UpdateArcGeom puts both ends on the circle of the stored radius, so the radius has
            // to be in place before the call.
            first.Radius = chain.FirstRadius;
            UpdateArcGeom(model, chain.FirstElement);
        } else {
            UpdateGeomDerived(model, chain.FirstElement);
        }
        return;
    }
    AppendEndElement(model, listed[i], *chain.Pending, d, left);
}

Point2 LineOffsetVector(const DesignModel& model, int n, float d) {
    const Point2 normal = LineNormal(model.Geom(n), model.ToolCompGroup == 0);
    return {d * normal.X, d * normal.Y};
}

// Copies are appended in list order, so the copy of the last listed entity ends up last in the
// store, where OffsetSingleEntity picks it up.
void DuplicateListedEntities(DesignModel& model) {
    for (const int n : ListedEntities(model)) {
        AppendCopy(model, n);
        model.Geom(n).Selected = 0;
    }
}

// Works on the copy, but first refreshes entity n itself. A circle is opened into an arc there, so
// its copy takes the arc branch below.
void OffsetSingleEntity(DesignModel& model, int n) {
    const int type = model.Geom(n).GeomType;
    if (IsArc(type))
        UpdateArcGeom(model, n);
    else if (IsWholeCircle(type))
        CircleToArcWithSweep(model, n, model.Geom(n).Start());
    const std::optional<float> typed = TextToFloatChecked(model.Edits.OffsetEdit, model.Messages());
    if (!typed) return;
    const float d = *typed;
    DuplicateListedEntities(model);
    const int c = model.EntityCount();
    TGeom& g = model.Geom(c);
    const bool left = model.ToolCompGroup == 0;
    const int side = g.OffsetSide;
    if (IsStraightType(g.GeomType)) {
        const Point2 v = LineOffsetVector(model, c, d);
        // The vector points to the compensation side, and the sign turns it to the marked side:
        // side 2 ends up left of the line and side 1 right, whichever compensation is set. A side
        // of 0 gives -1, away from the compensation side.
        const float sign = (side == 2 && left) || (side == 1 && !left) ? 1.0f : -1.0f;
        SetLineEnds(model, c, Offset(g.Start(), v, sign), Offset(g.End(), v, sign));
    } else if (IsArc(g.GeomType) && side != 0) {
        // Side 2 is the outside of a clockwise arc, side 1 that of an anticlockwise one. Radius 10
        // with d = 3 becomes 13 or 7; an arc that would shrink to zero or less keeps its radius.
        const bool grows = (g.GeomType == geom_type::ClockwiseArc) == (side == 2);
        float radius = g.Radius;
        if (grows)
            radius += d;
        else if (radius - d > 0)
            radius -= d;
        const Point2 centre = g.Centre();
        // Both ends move along their rays from the centre, so the arc keeps its sweep.
        const Point2 start = TowardsOnCircle(centre, radius, g.Start());
        const Point2 end = TowardsOnCircle(centre, radius, g.End());
        g.Radius = radius;
        SetArcEnds(model, c, start, end);
    }
    ShowGeomNumber(model, c);
    for (WorkList* list : {&model.ToolpathList, &model.SelectedList, &model.OrderedList}) {
        list->Clear();
        list->Add(c);
    }
    model.Geom(c).Selected = 1;
}

bool OutSideButtonClick(DesignModel& model, const shared::MessageTable& messages) {
    const std::vector<int> listed = ListedEntities(model);
    if (listed.empty()) {
        model.Messages().ShowMessagePaused(messages.Text(kMsgNothingToOffset));
        return false;
    }
    const bool cycle = model.Corners.ContourCycleRunning;
    if (!cycle) model.ToolCompGroup = 0;
    CheckProfileClosed(model);
    if (!cycle && model.Geom(listed.front()).OffsetSide == 1) model.ToolCompGroup = 1;
    const int oldCount = model.EntityCount();
    if (listed.size() == 1)
        OffsetSingleEntity(model, listed.front());
    else
        OffsetProfileChain(model);
    // Read before ClearSelectedGeom removes the selection. The last selected entity decides the
    // side, and 0 remains when none is selected.
    int side = 0;
    for (int n = 1; n <= model.EntityCount(); ++n) {
        TGeom& g = model.Geom(n);
        if (!g.Selected) continue;
        side = g.OffsetSide;
        g.OffsetSide = 0;
    }
    ClearSelectedGeom(model);
    // The offset may have appended nothing, for instance when the distance is no number; then no
    // entity is selected.
    if (model.EntityCount() > oldCount) {
        TGeom& first = model.Geom(oldCount + 1);
        first.Selected = 1;
        first.OffsetSide = static_cast<std::uint16_t>(side);
        model.ToolpathList.Add(oldCount + 1);
    }
    if (!cycle) model.ToolCompGroup = 0;
    // True says that something was listed, not that an offset was made.
    return true;
}

}  // namespace trunovo::design
