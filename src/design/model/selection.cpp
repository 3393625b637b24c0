/*
 * Selects entities in bulk by tool number, window or group, and clears a selection again. Entities
 * are numbered from 1, and selecting one here sets its Selected flag and appends its number to
 * ToolpathList, so that list also keeps the order of selection. The two clearing functions zero
 * the flags, empty the work lists and put the number field back to 0.
 */
#include "design/model/model_operations.h"

#include <algorithm>

#include "shared/text/number_text.h"
#include "shared/text/text_clean.h"
#include "shared/text/word_reader.h"

namespace trunovo::design {

void SelectToolItemsByNumber(DesignModel& model, const std::string& layerName) {
    shared::WordReader words;
    std::string tool;
    if (!words.WordText('L', shared::UpperAscii(layerName), tool) || tool.empty()) return;
    for (int i = 1; i <= model.EntityCount(); ++i) {
        TGeom& g = model.Geom(i);
        if (!IsToolItem(g.GeomType) || g.ToolNumber != tool) continue;
        g.Selected = 1;
        model.ToolpathList.Add(i);
    }
}

void SelectInsideWindow(DesignModel& model, shared::Point2 corner1, shared::Point2 corner2) {
    // The corners may come in any order and the window grows by 1 on each side: X corners 10 and 2
    // give 1 to 11.
    const float left = std::min(corner1.X, corner2.X) - 1;
    const float right = std::max(corner1.X, corner2.X) + 1;
    const float bottom = std::min(corner1.Y, corner2.Y) - 1;
    const float top = std::max(corner1.Y, corner2.Y) + 1;
    for (int i = 1; i <= model.EntityCount(); ++i) {
        TGeom& g = model.Geom(i);
        if (g.Plane != model.CurrentPlane || g.Hidden || g.Erased || g.Fixed || g.Selected ||
            g.GeomType == geom_type::ActiveDatum)
            continue;
        // Only the rounded midpoint decides: with a right edge of 11, MidX 11.4 rounds to 11 and
        // is in, 11.5 rounds to 12 and is out.
        const auto x = static_cast<float>(shared::RoundHalfEven(g.MidX));
        const auto y = static_cast<float>(shared::RoundHalfEven(g.MidY));
        if (x < left || x > right || y < bottom || y > top) continue;
        g.Selected = 1;
        model.ToolpathList.Add(i);
    }
}

void ClearSelectedGeom(DesignModel& model) {
    model.Modes.EndDrawing();
    model.Modes.WindowSelecting = false;
    for (int n = 1; n <= model.EntityCount(); ++n) {
        TGeom& g = model.Geom(n);
        g.Selected = 0;
        g.ChainNumber = 0;
        g.OffsetSide = 0;
    }
    model.OrderedList.Clear();
    model.ToolpathList.Clear();
    model.SelectedList.Clear();
    model.Entry.GeomNumberEdit = "0";
}

void GeomNumberEditChange(DesignModel& model, const std::string& text) {
    model.Entry.GeomNumberEdit = text;
    // A one-line WorkList reads the text by the lists' own rules, so "12" gives 12 and "12a" gives
    // 0, which is no entity.
    const int n = WorkList{{text}}.NumberAt(0);
    if (model.Entities.IsEntity(n)) model.Geom(n).ChainNumber = n;
}

// Leaves ChainNumber, OffsetSide and the modes alone, unlike ClearSelectedGeom. ClickSelectEntity
// depends on this: in Offset mode it moves the side marker on and then calls this function.
void DeselectAll(DesignModel& model) {
    for (int n = 1; n <= model.EntityCount(); ++n) model.Geom(n).Selected = 0;
    model.OrderedList.Clear();
    model.ToolpathList.Clear();
    model.SelectedList.Clear();
    model.Entry.GeomNumberEdit = "0";
}

namespace {
// One pass over the group: the plain geometry or the rest.
void SelectGroupPass(DesignModel& model, bool select, bool plainGeometry) {
    for (int n = 1; n <= model.EntityCount(); ++n) {
        TGeom& g = model.Geom(n);
        if (g.Group != model.Clicks.CurrentGroup || g.Erased || (g.RoleTag == -1) != plainGeometry) continue;
        g.Selected = select ? 1 : 0;
        if (select) model.ToolpathList.Add(n);
    }
}
}  // namespace

void SelectGroupGeometry(DesignModel& model, bool select) { SelectGroupPass(model, select, true); }

void SelectGroupToolpaths(DesignModel& model, bool select) { SelectGroupPass(model, select, false); }

// Plain geometry goes first, so its numbers precede the toolpaths in ToolpathList even where the
// entity numbers are higher.
void SelectGroup(DesignModel& model, bool select) {
    SelectGroupGeometry(model, select);
    SelectGroupToolpaths(model, select);
}

}  // namespace trunovo::design
