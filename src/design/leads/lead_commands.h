#pragma once
// Leads: a profile cut with cutter-radius compensation gets a tangent arc
// and a straight line before its first entity and after its last one, so
// that the control switches compensation on and off away from the part.
// With "Use CNC code" the two lines get the lead types whose own command
// templates switch compensation on and off.
#include <string>

#include "design/model/design_model.h"
#include "shared/messages/message_table.h"

namespace trunovo::design {

// The Options panel's lead controls beside the offset and lead-length
// edits.
struct LeadSettings {
    // The "Use CNC code" check box.
    bool UseCNCcode = true;
    // The lead-angle edit as typed, in degrees.
    std::string LeadAngleEdit = "45";
};

struct LeadCommandsContext {
    DesignModel& Model;
    const shared::MessageTable& Messages;
    // Radians; only a valid lead-angle edit changes it.
    float& LeadAngle;
};

class LeadCommands {
public:
    explicit LeadCommands(const LeadCommandsContext& context) : c_(context) {}

    LeadSettings& Settings() { return s_; }

    // "Add LeadIn/Out": the lead-in arc and line at the start of the listed
    // profile and the lead-out arc and line at its end, appended to the
    // drawing (the user orders them into the tool path). Radius from the
    // offset edit, length from the lead-length edit; right compensation
    // when the first entity's side is 1, left otherwise. Every entity from
    // the profile's first on loses its side. Nothing listed, or an edit
    // that is no number (reported): nothing is added. True when added.
    bool OutSideLeadClick();
    // The lead-angle edit typed: 0 to 90 degrees becomes LeadAngle; outside
    // that message 420 and LeadAngle stays. An empty or half-typed text
    // changes nothing.
    void LeadAngleEditChange(const std::string& text);

private:
    LeadCommandsContext c_;
    LeadSettings s_;
};

}  // namespace trunovo::design
