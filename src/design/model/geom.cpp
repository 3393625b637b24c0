/*
 * Sorts entity type codes by comparing numbers and keeps no state, so an answer depends on the
 * code alone. One function gives the text for a newly made entity; the predicates group the codes,
 * and a code may be in several groups or in none. Some tests are ranges, so renumbering a
 * geom_type constant, or adding one inside a range, changes their answers.
 */
#include "design/model/geom.h"

namespace trunovo::design {

// The view points at constant text, so it stays valid. The name does not tell types apart: a
// circle is named as an anticlockwise arc and a fill seed as a point.
std::string_view CreationTypeName(int type) {
    switch (type) {
        case geom_type::LinearTraverse: return type_name::LinearTraverse;
        case geom_type::FastTraverse: return type_name::FastTraverse;
        case geom_type::ClockwiseArc: return type_name::ClockwiseArc;
        case geom_type::AnticlockwiseArc:
        case geom_type::Circle: return type_name::AnticlockwiseArc;
        case geom_type::Rectangle: return type_name::Rectangle;
        case geom_type::CircularPocket: return type_name::CircularPocket;
        case geom_type::Point:
        case geom_type::FillSeed: return type_name::Point;
        case geom_type::BilletItem:
        case geom_type::ChuckItem:
        case geom_type::ExternalTurnTool:
        case geom_type::InternalTurnTool:
        case geom_type::MillingTool:
        case geom_type::MiscItem:
        case geom_type::PunchTool: return type_name::ToolChange;
        case geom_type::Datum:
        case geom_type::ActiveDatum: return type_name::Datum;
        case geom_type::LeadInLeft: return type_name::LeadInLeft;
        case geom_type::LeadOutLeft: return type_name::LeadOutLeft;
        case geom_type::LeadInRight: return type_name::LeadInRight;
        case geom_type::LeadOutRight: return type_name::LeadOutRight;
        case geom_type::BilletSquare: return type_name::BilletSquare;
        default: return {};
    }
}

bool IsClockwiseFamily(int type) {
    return type == geom_type::ClockwiseArc || type == geom_type::ClockwiseLeadArc ||
           type == geom_type::ClockwiseLeadArc2;
}

bool IsAnticlockwiseFamily(int type) {
    return type == geom_type::AnticlockwiseArc || type == geom_type::AnticlockwiseLeadArc ||
           type == geom_type::AnticlockwiseLeadArc2;
}

bool IsLineType(int type) { return type == 0 || type == 1 || (type >= 21 && type <= 24); }

// A Circle gets an arc's name from CreationTypeName but answers false here.
bool IsArcType(int type) { return IsClockwiseFamily(type) || IsAnticlockwiseFamily(type); }

bool IsCircleType(int type) { return type == geom_type::CircularPocket || type == geom_type::Circle; }

bool IsBitmapItem(int type) {
    return (type >= geom_type::BilletItem && type <= geom_type::MiscItem) || type == geom_type::PunchTool;
}

bool IsWrittenItem(int type) {
    // The ranges cover 0 to 6 and 16 to 24, which takes in the lead arcs 17 to 20; the active
    // datum, 15, lies between them and is left out.
    return (type >= geom_type::LinearTraverse && type <= geom_type::Point) || type == geom_type::MiscItem ||
           type == geom_type::Datum || (type >= geom_type::Circle && type <= geom_type::LeadOutRight);
}

bool IsToolItem(int type) {
    return type == geom_type::ExternalTurnTool || type == geom_type::InternalTurnTool ||
           type == geom_type::MillingTool || type == geom_type::PunchTool;
}

}  // namespace trunovo::design
