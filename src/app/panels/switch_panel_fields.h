#pragma once
// The read-out strip's entry fields and their buttons: T changes the tool,
// M runs an M code, F sets the feed and S the spindle speed; and the jog
// increment lists. The fields take only what their numbers need; a text
// that is not a number is ignored without a message.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "services/run/run_control_context.h"
#include "shared/settings/settings_key_filter.h"

namespace trunovo::app {

using services::RunControlContext;

enum class EntryField { ToolLabel, McodeLabel, FeedLabel, Speedlabel };

using shared::kBackspaceKey;
inline constexpr int kJogIncrementHelpContext = 10031;

// The jog increment lists, metric (ComboBoxJog, "1.00mm" shown at start)
// and inch (ComboBoxImp, "0.500 in").
inline constexpr std::array<const char*, 5> kJogItemsMetric = {"10.00mm", "5.00mm", "1.00mm", "0.10mm", "0.01mm"};
inline constexpr std::array<const char*, 5> kJogItemsInch = {"0.500 in", "0.250 in", "0.100 in", "0.010 in",
                                                             "0.001 in"};
inline constexpr int kJogItemMetricAtStart = 2;
inline constexpr int kJogItemInchAtStart = 0;

// Whether the field takes a typed key (text: what the field holds): digits
// and backspace; the feed also one ".".
bool AcceptFieldKey(EntryField field, char key, std::string_view text);

// The tool of the T field becomes the current tool and offset row: its
// pictures, its profile, and the tool drawn where it stands; over the
// machine link with the automatic changer the change goes through the move
// queue instead. A tool outside 1..99 is ignored.
void TbuttonClick(RunControlContext& c, std::string_view toolText);
// FeedRate (and the MDI feed) from the F field.
void FbuttonClick(RunControlContext& c, std::string_view feedText);
// SpindleSpeed from the S field, rounded.
void SbuttonClick(RunControlContext& c, std::string_view speedText);
// The M field's code, only while no program runs: "3" reads "03"; 03, 05,
// 08 and 09 start and stop the spindle and the coolant here; every code
// goes to the machine link. Gives the text the field shows afterwards.
std::string MbuttonClick(RunControlContext& c, std::string_view codeText);

// An item of either jog list chosen: its digits and point make the jog
// increment (refused with message 128 in the parameter mode), which the
// link window shows.
void JogIncrementChange(RunControlContext& c, std::string_view item);
// The item's digits and "." as a number.
std::optional<float> JogItemValue(std::string_view item);

}  // namespace trunovo::app
