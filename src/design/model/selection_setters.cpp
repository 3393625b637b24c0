/*
 * Writes values from the cutting-data window into the selected entities. The feed and depth
 * setters turn the field's text into a number and hand it, with a pointer to the TGeom member, to
 * one shared loop, which tests the Selected flag and CarriesCuttingValues before writing. Tool
 * number, reverse mark and type name follow other eligibility rules and so run loops of their own.
 */
#include "design/model/selection_setters.h"

#include "shared/text/number_parse.h"

namespace trunovo::design {
namespace {

bool CarriesReverseMark(int type) {
    return type == 0 || type == 2 || type == 3 || type == 8 || (type >= 10 && type <= 13) || type == 29;
}

bool TakesChosenCycle(int type) {
    switch (type) {
        case 1: case 4: case 5: case 10: case 11: case 12: case 16: case 25: case 29: return true;
        default: return false;
    }
}

// Writes one value into every selected entity that carries cutting values.
template <class Write>
void SetOnCarriers(DesignModel& model, bool editMode, Write write) {
    for (int n = 1; n <= model.EntityCount(); ++n) {
        TGeom& g = model.Geom(n);
        if (g.Selected && CarriesCuttingValues(g.GeomType, editMode)) write(g);
    }
}

void SetNumberOnCarriers(DesignModel& model, bool editMode, const std::string& text, float TGeom::*field) {
    // The text is read before the loop, so a text that is no number is reported once and not again
    // for each selected entity.
    const float value = shared::TextToFloat(text, model.Messages());
    SetOnCarriers(model, editMode, [&](TGeom& g) { g.*field = value; });
}

}  // namespace

bool CarriesCuttingValues(int type, bool editMode) {
    // Types 7, 9, 14 and 15 fall in the gaps between these ranges and are refused in either mode.
    const bool carries = (type >= 0 && type <= 6) || (type >= 10 && type <= 12) || (type >= 16 && type <= 25) ||
                         type == 29;
    return carries || (editMode && (type == 8 || type == 13));
}

void ReverseGeomClick(DesignModel& model) {
    // -1 means that no eligible entity has been met yet. The first one fixes the value for the
    // rest: marks 1, 0, 1 all become 0, and marks 0, 1 both become 1.
    int mark = -1;
    for (int n = 1; n <= model.EntityCount(); ++n) {
        TGeom& g = model.Geom(n);
        if (!g.Selected || !CarriesReverseMark(g.GeomType)) continue;
        if (mark < 0) mark = g.Reverse ? 0 : 1;
        g.Reverse = static_cast<std::uint8_t>(mark);
    }
}

void ChangeToolNoClick(DesignModel& model) {
    for (int n = 1; n <= model.EntityCount(); ++n)
        if (model.Geom(n).Selected) model.Geom(n).ToolNumber = model.Cutting().ToolNumberEdit;
}

void ChangeFeedRateClick(DesignModel& model, bool editMode) {
    SetNumberOnCarriers(model, editMode, model.Cutting().FeedRateEdit, &TGeom::FeedXY);
}

void SpindleSpeedClick(DesignModel& model, bool editMode) {
    const std::string& text = model.Cutting().SpindleSpeedEdit;
    // The speed is stored as text, so no number is read here and nothing is reported.
    SetOnCarriers(model, editMode, [&](TGeom& g) { g.SpindleText = text; });
}

void StartDepthClick(DesignModel& model, bool editMode) {
    SetNumberOnCarriers(model, editMode, model.Cutting().StartDepthEdit, &TGeom::StartDepth);
}

void EndDepthClick(DesignModel& model, bool editMode) {
    SetNumberOnCarriers(model, editMode, model.Cutting().EndDepthEdit, &TGeom::EndDepth);
}

void CutDepthClick(DesignModel& model, bool editMode) {
    SetNumberOnCarriers(model, editMode, model.Cutting().CutDepthEdit, &TGeom::CutDepth);
}

void SetSelectionTypeNames(DesignModel& model, const std::string& chosenCycle) {
    for (int n = 1; n <= model.EntityCount(); ++n) {
        TGeom& g = model.Geom(n);
        switch (g.GeomType) {
            case geom_type::LinearTraverse: g.TypeName = type_name::LinearTraverse; break;
            case geom_type::ClockwiseArc: g.TypeName = "ClockWise Arc"; break;
            case geom_type::AnticlockwiseArc: g.TypeName = "Anti ClockWise Arc"; break;
            case geom_type::Point: g.TypeName = type_name::Point; break;
            default:
                // Only this branch looks at Selected; the four types above get their fixed names
                // whether selected or not.
                if (g.Selected && TakesChosenCycle(g.GeomType)) g.TypeName = chosenCycle;
                break;
        }
    }
}

}  // namespace trunovo::design
