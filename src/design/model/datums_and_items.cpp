/*
 * Linear searches over entities 1 to EntityCount for datums, billet records and tool items, and
 * the switch of the active datum. ActivateDatumForPlane only chooses a number; ActivateDatum does
 * the change. The searches that return a number give -1 when nothing matches.
 */
#include "design/model/model_operations.h"

namespace trunovo::design {

void ActivateDatum(DesignModel& model, int n) {
    for (int i = 1; i <= model.EntityCount(); ++i) {
        TGeom& g = model.Geom(i);
        if (g.GeomType == geom_type::ActiveDatum && g.Plane == model.CurrentPlane && !g.Erased)
            g.GeomType = geom_type::Datum;
    }
    // Promotion comes after the loop because the loop may just have demoted n itself.
    TGeom& datum = model.Geom(n);
    datum.GeomType = geom_type::ActiveDatum;
    // A datum on a plane numbered above ZX becomes active but leaves ActiveDatumPoint as it was.
    if (datum.Plane <= drawing_plane::ZX) model.ActiveDatumPoint = datum.Start();
}

void ActivateDatumForPlane(DesignModel& model) {
    const auto first = [&model](auto&& hit) {
        for (int i = 1; i <= model.EntityCount(); ++i) {
            const TGeom& g = model.Geom(i);
            if (g.Plane == model.CurrentPlane && hit(g)) return i;
        }
        return -1;
    };
    // Each pass runs only if the one before found nothing: with datum 3 erased and datum 7 not,
    // and none active, the second pass gives 7.
    int n = first([](const TGeom& g) { return g.GeomType == geom_type::ActiveDatum && !g.Erased; });
    if (n < 0) n = first([](const TGeom& g) { return g.GeomType == geom_type::Datum && !g.Erased; });
    if (n < 0) n = first([](const TGeom& g) { return g.GeomType == geom_type::Datum; });
    if (n > 0) ActivateDatum(model, n);
}

bool FindBilletSquare(DesignModel& model) {
    for (int i = 1; i <= model.EntityCount(); ++i) {
        TGeom& g = model.Geom(i);
        if (g.GeomType != geom_type::BilletSquare) continue;
        model.BilletSquareEntity = i;
        // An erased square is brought back; with no square at all, BilletSquareEntity keeps its
        // earlier number.
        g.Erased = 0;
        return true;
    }
    return false;
}

bool HasBilletBitmap(const DesignModel& model) {
    for (int i = 1; i <= model.EntityCount(); ++i)
        if (model.Geom(i).GeomType == geom_type::BilletItem) return true;
    return false;
}

int FindLastToolItem(const DesignModel& model) {
    for (int i = model.EntityCount(); i >= 1; --i) {
        const TGeom& g = model.Geom(i);
        // Needs no selection, unlike the other tool items: with item 4 selected and an unselected
        // ExternalTurnTool at 6, the backward scan returns 6.
        if (g.GeomType == geom_type::ExternalTurnTool) return i;
        if (g.Selected && IsToolItem(g.GeomType)) return i;
    }
    return -1;
}

}  // namespace trunovo::design
