/*
 * Turns what is typed or chosen on the strip into run state, then into display and machine-link
 * calls. Each button handler parses its text first and leaves its own value alone when that fails;
 * the state is written before the output calls, several of which take no value. The link is
 * contacted only when it is on, and the T button then queues its change instead of drawing the
 * tool.
 */
#include "app/panels/switch_panel_fields.h"

#include "services/run/machine_mode.h"
#include "shared/text/text_tests.h"
#include "shared/tooling/current_tool.h"
#include "shared/tooling/tool_design.h"
#include "shared/tooling/tool_table.h"

namespace trunovo::app {

using services::RunControlContext;
using services::kMsgModeRefusedInParameterMode;

namespace {

constexpr int kFirstTool = 1;
constexpr int kLastTool = 99;
constexpr int kAutomaticToolChanger = 0;
constexpr const char* kToolChangeWord = "TOOL CHANGE";

// Two digits for a one-digit number, as the controller's codes are read.
std::string TwoDigits(std::string text) {
    if (text.size() == 1) text.insert(text.begin(), '0');
    return text;
}

}  // namespace

// A second point is refused by looking at the text already held: with "1.5" in the feed field,
// another "." is turned away while digits still pass.
bool AcceptFieldKey(EntryField field, char key, std::string_view text) {
    if (shared::IsDigit(key) || key == kBackspaceKey) return true;
    return field == EntryField::FeedLabel && key == '.' && text.find('.') == std::string_view::npos;
}

void TbuttonClick(RunControlContext& c, std::string_view toolText) {
    interpreter::InterpreterState& s = c.State;
    // Refreshed before the text is checked, so even an entry that is then ignored updates the
    // offset flag from the settings.
    s.ToolOffsetActive = shared::ManualToolOffsets(c.Host.Settings()) ? 1 : 0;
    const std::optional<float> value = shared::ValidNumber(toolText);
    if (!value) return;
    // Rounding comes before the range test, so 0.5 becomes 0 and is refused, while 1.5 becomes
    // tool 2.
    const int tool = shared::RoundHalfEven(*value);
    // The tool table has rows 1 to 99 only.
    if (tool < kFirstTool || tool > kLastTool) return;
    s.CurrentToolRow = tool;
    s.OffsetRow = tool;
    c.Out.SelectSettingsToolRow(tool);

    const bool lathe = c.Host.TurningMode();
    if (lathe)
        c.Out.ShowToolPictures();
    else
        c.Out.ShowSelectedToolImages();
    c.Out.SetupToolProfile();

    // With the link on but parameter mode active or another changer option set, neither branch
    // runs: the tool is not drawn here and nothing is queued.
    if (!c.MachineLinkOn()) {
        if (lathe)
            c.Out.ShowNewMoveTurn(s.ToolPosition);
        else
            c.Out.ShowNewMove(s.ToolPosition);
    } else if (!c.ParameterMode() && c.Host.Settings().ToolChangeOptions1 == kAutomaticToolChanger) {
        // The changer takes the tool as the queue reaches the change.
        if (!c.Out.AllAxesHomed()) return;
        // Two queue lines make up one change: tool 5 adds "TOOL CHANGE" and then "05".
        c.Out.AddMoveCommand(kToolChangeWord);
        c.Out.AddMoveCommand(TwoDigits(std::to_string(tool)));
        c.Out.StartRunTimers();
    }
    // A row of the table that names no tool is nothing the library could
    // select or take in.
    if (c.Host.Tools().Cell(tool, shared::kToolNameColumn).empty()) return;
    c.Out.LibraryIndex();
    c.Out.ToolLibraryListClick();
}

void FbuttonClick(RunControlContext& c, std::string_view feedText) {
    const std::optional<float> feed = shared::ValidNumber(feedText);
    if (!feed) return;
    c.State.FeedRate = *feed;
    c.Sim.MdiFeed = *feed;
    if (c.MachineLinkOn()) c.Out.SendFeedRate();
}

void SbuttonClick(RunControlContext& c, std::string_view speedText) {
    const std::optional<float> speed = shared::ValidNumber(speedText);
    if (!speed) return;
    c.State.SpindleSpeed = shared::RoundHalfEven(*speed);
    c.Out.ShowSpindleSpeed(c.State.SpindleSpeed);
    if (c.MachineLinkOn()) c.Out.SendSpindleSpeed();
}

std::string MbuttonClick(RunControlContext& c, std::string_view codeText) {
    const std::string shown(codeText);
    if (c.ProgramRunning() || shown.empty()) return shown;
    const std::string code = TwoDigits(shown);
    if (code == "03")
        c.Out.ApplySpindleOn();
    else if (code == "05")
        c.Out.ApplySpindleStop();
    else if (code == "08")
        c.Out.ApplyCoolantOn();
    else if (code == "09")
        c.Out.ApplyCoolantOff();
    // Outside the chain above, so a code with no local effect, such as "30", still reaches the
    // link.
    if (c.MachineLinkOn()) c.Out.SendMCode(code);
    return code;
}

// Unit letters and blanks are skipped: "0.500 in" is read as "0.500" and gives 0.5.
std::optional<float> JogItemValue(std::string_view item) {
    std::string number;
    for (char ch : item)
        if (shared::IsDigit(ch) || ch == '.') number += ch;
    return shared::ValidNumber(number);
}

void JogIncrementChange(RunControlContext& c, std::string_view item) {
    c.Buttons.HelpContext = kJogIncrementHelpContext;
    if (c.ParameterMode()) {
        c.ShowMessage(kMsgModeRefusedInParameterMode);
        return;
    }
    // An item without a readable number keeps the old increment, which is then shown again.
    if (const std::optional<float> increment = JogItemValue(item)) c.Jog.JogIncrement = *increment;
    c.Out.ShowJogIncValue(c.Numbers.Aligned(c.Jog.JogIncrement));
}

}  // namespace trunovo::app
