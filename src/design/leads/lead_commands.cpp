#include "design/leads/lead_commands.h"

#include <cmath>

#include "design/corners/corner_values.h"
#include "design/entities/derived_values.h"
#include "design/entities/entity_constructors.h"
#include "design/model/design_text.h"
#include "shared/geometry/geometry_types.h"

namespace trunovo::design {
namespace {

// The lead angle must be between 0 and 90 degrees.
constexpr int kMsgLeadAngleRange = 420;

shared::Point2 Along(shared::Point2 p, double angle, float length) {
    return {static_cast<float>(p.X + length * std::cos(angle)), static_cast<float>(p.Y + length * std::sin(angle))};
}

// The straight lead just appended: its lead type when the program is to
// switch compensation through the lead templates, selected either way.
void FinishLeadLine(DesignModel& model, bool useCncCode, int type, std::string_view name) {
    const int n = model.EntityCount();
    TGeom& g = model.Geom(n);
    if (useCncCode) {
        g.GeomType = static_cast<std::uint16_t>(type);
        g.TypeName = name;
    }
    UpdateGeomDerived(model, n);
    model.Geom(n).Selected = 1;
}

}  // namespace

bool LeadCommands::OutSideLeadClick() {
    DesignModel& m = c_.Model;
    m.ToolCompGroup = 0;
    const std::vector<int> listed = ListedEntities(m);
    if (listed.empty()) return false;
    const int first = listed.front();
    const int last = listed.back();
    CheckProfileClosed(m);
    if (m.Geom(first).OffsetSide == 1) m.ToolCompGroup = 1;
    const std::optional<float> radius = TextToFloatChecked(m.Edits.OffsetEdit, m.Messages());
    const std::optional<float> length = radius ? TextToFloatChecked(m.Edits.LeadLengthEdit, m.Messages()) : std::nullopt;
    if (!radius || !length) {
        m.ToolCompGroup = 0;
        return false;
    }
    const bool right = m.ToolCompGroup == 1;
    const float leadAngle = c_.LeadAngle;
    const double quarter = shared::kHalfPi;

    // Lead-in: the arc ends on the profile's start, tangent to it; the line
    // runs into the arc's start along its tangent.
    AddArcFromValues(m, first, right, true, leadAngle, *radius, right ? -1.0f : 1.0f);
    const TGeom inArc = m.Geom(m.EntityCount());
    const double a = inArc.StartAngle + (right ? quarter : -quarter);
    AddTraverse(m, Along(inArc.Start(), a, *length), inArc.Start());
    FinishLeadLine(m, s_.UseCNCcode, right ? geom_type::LeadInRight : geom_type::LeadInLeft,
                   right ? type_name::LeadInRight : type_name::LeadInLeft);

    // Lead-out: the arc starts on the profile's end; the line carries its
    // tangent on.
    AddArcFromValues(m, last, right, false, leadAngle, *radius, right ? 1.0f : -1.0f);
    const TGeom outArc = m.Geom(m.EntityCount());
    const double b = outArc.EndAngle + (right ? -quarter : quarter);
    AddTraverse(m, outArc.End(), Along(outArc.End(), b, *length));
    FinishLeadLine(m, s_.UseCNCcode, right ? geom_type::LeadOutRight : geom_type::LeadOutLeft,
                   right ? type_name::LeadOutRight : type_name::LeadOutLeft);

    // The sides are used up: a second press builds left leads.
    for (int n = first; n <= m.EntityCount(); ++n) m.Geom(n).OffsetSide = 0;
    m.ToolCompGroup = 0;
    return true;
}

void LeadCommands::LeadAngleEditChange(const std::string& text) {
    s_.LeadAngleEdit = text;
    if (text.empty()) return;
    // Half-typed texts such as "." are no number yet; they say nothing.
    shared::RecordingMessenger quiet;
    const std::optional<float> degrees = TextToFloatChecked(text, quiet);
    if (!degrees) return;
    if (*degrees < 0 || *degrees > 90) {
        c_.Model.Messages().ShowMessagePaused(c_.Messages.Text(kMsgLeadAngleRange));
        return;
    }
    c_.LeadAngle = static_cast<float>(*degrees * shared::kPi / 180.0);
}

}  // namespace trunovo::design
