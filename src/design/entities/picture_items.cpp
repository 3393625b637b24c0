/*
 * Appends picture entities for billets, chucks, tools and other items, with one entry point for
 * the current plane and one each for XY, XZ and YZ. BitMapGroup selects the entity type and
 * picture file in AddPictureItem, after which the entry point places the corners for its plane.
 * ApplyPictureAspect comes last, because it overwrites some of those corners from the dragged ones
 * once a picture is loaded.
 */
#include <algorithm>
#include <cmath>

#include "design/entities/common_stamp.h"
#include "design/entities/entity_constructors.h"
#include "design/entities/picture_proportions.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"

namespace trunovo::design {

namespace {
// A group without a case becomes a misc item, and PictureItemFile falls back in the same way, so a
// new group needs a case in both.
int PictureItemType(int group) {
    switch (group) {
        case bitmap_group::Billet: return geom_type::BilletItem;
        case bitmap_group::Chuck: return geom_type::ChuckItem;
        case bitmap_group::ExternalTurn: return geom_type::ExternalTurnTool;
        case bitmap_group::InternalTurn: return geom_type::InternalTurnTool;
        case bitmap_group::MillingTool: return geom_type::MillingTool;
        case bitmap_group::PunchNibble: return geom_type::PunchTool;
        default: return geom_type::MiscItem;
    }
}

// The billet and chuck pictures are the current picture; the others are
// the file of the open dialog of their kind.
const std::string& PictureItemFile(const DesignModel& model, int group) {
    switch (group) {
        case bitmap_group::Billet:
        case bitmap_group::Chuck: return model.CurrentPictureFile;
        case bitmap_group::ExternalTurn:
        case bitmap_group::InternalTurn: return model.Dialogs.TurningToolFile;
        case bitmap_group::MillingTool: return model.Dialogs.MillingToolFile;
        case bitmap_group::PunchNibble: return model.Dialogs.PunchToolFile;
        default: return model.Dialogs.PictureFile;
    }
}

DraggedCorners OrderedCorners(float x1, float y1, float x2, float y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// Appends the item of the current kind with its file; the caller places
// its corners.
TGeom& AddPictureItem(DesignModel& model, const StampOptions& options) {
    const int n = AddStampedGeom(model, options);
    TGeom& g = model.Geom(n);
    g.GeomType = static_cast<std::uint16_t>(PictureItemType(model.BitMapGroup));
    g.BitmapFile = PictureItemFile(model, model.BitMapGroup);
    // A starting name for every kind; AddToolBitmapItem replaces it for some of them, the other
    // entry points keep it.
    g.TypeName = type_name::ToolChange;
    return g;
}

void PlaceCorners(TGeom& g, float startX, float startY, float endX, float endY) {
    PlaceEnds(g, {startX, startY}, {endX, endY});
    g.MidX = (startX + endX) / 2;
    g.MidY = (startY + endY) / 2;
}

// Ordered corners; an internal turning tool's second axis runs downward.
void PlaceOrderedCorners(TGeom& g, int group, DraggedCorners c) {
    // Corners (0, 0) and (20, 50) give start (0, 50) and end (20, 0) for an internal turning tool,
    // and start (0, 0) and end (20, 50) for the rest. The midpoint is (10, 25) either way.
    if (group == bitmap_group::InternalTurn)
        PlaceCorners(g, c.X1, c.Y2, c.X2, c.Y1);
    else
        PlaceCorners(g, c.X1, c.Y1, c.X2, c.Y2);
}

// Tool pictures placed for the tool designer and the other planes are
// marked reversed, except in Ireland.
std::uint8_t ReverseMark(const DesignModel& model) { return model.Country == kCountryEire ? 0 : 1; }

bool IsBilletOfPunchControl(const DesignModel& model) {
    return model.BitMapGroup == bitmap_group::Billet && model.PunchControl();
}
}  // namespace

void ApplyPictureAspect(TGeom& g, int group, const PictureHolder& picture, DraggedCorners c, AspectRule rule,
                        bool levelFromAbove) {
    // Without a picture there are no proportions to apply, and the corners stay as the caller
    // placed them.
    if (!picture.Loaded()) return;
    const auto w = static_cast<float>(picture.Width);
    const auto h = static_cast<float>(picture.Height);
    if (rule == AspectRule::Both && (group == bitmap_group::ExternalTurn || group == bitmap_group::MillingTool)) {
        // The dragged height sets only the direction, not the size: a width of 40 with a 200 by
        // 100 picture gives 40 * 100 / 200 = 20. Dragged from y 50 to 10, the item runs from 30 to
        // 10; dragged from 10 to 50, it runs from 10 to 30.
        const float extent = std::fabs(c.X1 - c.X2) * h / w;
        if (c.Y1 > c.Y2 || (levelFromAbove && c.Y1 == c.Y2)) {
            g.StartY = c.Y2 + extent;
            g.EndY = c.Y2;
        } else {
            g.StartY = c.Y1;
            g.EndY = c.Y1 + extent;
        }
    }
    // Here the height decides: 50 high with a 200 by 100 picture gives a width of 100, so a left
    // edge at 10 puts the right one at 110. Start is the left edge whichever way the drag went,
    // and the second axis is not touched.
    if (group == bitmap_group::InternalTurn) {
        const float left = std::min(c.X1, c.X2);
        g.StartX = left;
        g.EndX = left + std::fabs(c.Y1 - c.Y2) * w / h;
    }
}

void AddBitmapItem(DesignModel& model, float x1, float y1, float x2, float y2) {
    const int group = model.BitMapGroup;
    TGeom& g = AddPictureItem(model, {});
    // A lathe draws billet and chuck from the chuck end.
    const bool fromChuck = model.TurningMode() && (group == bitmap_group::Billet || group == bitmap_group::Chuck);
    // On a lathe a billet dragged from x 0 to 60 starts at 60 and ends at 0. The aspect step below
    // still gets the unswapped corners, which does no harm to the swap since it changes neither
    // billets nor chucks.
    PlaceCorners(g, fromChuck ? x2 : x1, y1, fromChuck ? x1 : x2, y2);
    if (IsBilletOfPunchControl(model)) g.EndDepth = -2;
    ApplyPictureAspect(g, group, model.Picture, {x1, y1, x2, y2}, AspectRule::Both, false);
}

void AddToolBitmapItem(DesignModel& model, float x1, float y1, float x2, float y2) {
    const int group = model.BitMapGroup;
    const DraggedCorners c = OrderedCorners(x1, y1, x2, y2);
    StampOptions options;
    options.StartDepth = false;
    options.Plane = drawing_plane::XY;
    TGeom& g = AddPictureItem(model, options);
    g.Reverse = ReverseMark(model);
    PlaceOrderedCorners(g, group, c);
    // The centre copies the midpoint, so the corners have to be placed before this. The aspect
    // step later moves start and end only, leaving both at the middle of the dragged corners.
    g.CentreX = g.MidX;
    g.CentreY = g.MidY;
    switch (group) {
        case bitmap_group::Billet: g.TypeName = type_name::Billet; break;
        case bitmap_group::Misc: g.TypeName = type_name::Misc; break;
        case bitmap_group::Chuck: g.TypeName = ""; break;
        case bitmap_group::InternalTurn:
        case bitmap_group::MillingTool:
            // The search ignores letter case and covers the whole stored file text, so a folder
            // name containing "drill" matches as well.
            if (shared::Contains(shared::UpperAscii(g.BitmapFile.Text()), "DRILL")) g.TypeName = type_name::PeckDrilling;
            break;
        default: break;
    }
    if (IsBilletOfPunchControl(model)) g.EndDepth = -2;
    // Turning tools for external work and milling tools keep their dragged height here, unlike in
    // the other planes; only internal turning tools are resized.
    ApplyPictureAspect(g, group, model.Picture, c, AspectRule::InternalOnly, false);
}

void AddBitmapItemXZ(DesignModel& model, float x1, float y1, float x2, float y2) {
    const int group = model.BitMapGroup;
    StampOptions options;
    options.Plane = drawing_plane::XZ;
    TGeom& g = AddPictureItem(model, options);
    g.Reverse = ReverseMark(model);
    // In the side view the second axis is Z: the item spans the cutting
    // depths, and the dragged heights become its depths.
    if (group == bitmap_group::InternalTurn)
        PlaceCorners(g, x1, y2, x2, y1);
    else
        PlaceCorners(g, x1, g.StartDepth, x2, g.EndDepth);
    // The depths may be replaced only after PlaceCorners has read them. With stamped depths 0 and
    // -5 and a drag from y 10 to 40, the item spans 0 to -5 and then holds StartDepth 40 and
    // EndDepth 10.
    g.StartDepth = y2;
    g.EndDepth = y1;
    if (group == bitmap_group::PunchNibble) g.BitmapFile = g.BitmapFile.Text() + ".bmp";
    ApplyPictureAspect(g, group, model.Picture, {x1, y1, x2, y2}, AspectRule::Both, true);
}

void AddBitmapItemYZ(DesignModel& model, float x1, float y1, float x2, float y2) {
    const int group = model.BitMapGroup;
    const DraggedCorners c = OrderedCorners(x1, y1, x2, y2);
    StampOptions options;
    options.Plane = drawing_plane::YZ;
    TGeom& g = AddPictureItem(model, options);
    g.Reverse = ReverseMark(model);
    PlaceOrderedCorners(g, group, c);
    // With ordered corners Y1 is never above Y2, so the downward layout is used only when the two
    // are level.
    ApplyPictureAspect(g, group, model.Picture, c, AspectRule::Both, true);
}

}  // namespace trunovo::design
