/*
 * Carries out the tool library window's commands by asking the operator for what is needed and
 * leaving the list work to ToolPages. Adding a tool fills its table row first, because ToolPages
 * builds the library line from those cells. The window's name list and its index are shared with
 * ToolPages, which moves the index when a library line is clicked. Resizing a design works on a
 * copy that replaces the design in memory only after its file has been written.
 */
#include "shared/tooling/tool_library_commands.h"

#include <cmath>
#include <limits>

#include "platform/text_file.h"
#include "shared/messages/shared_messages.h"
#include "shared/text/number_parse.h"
#include "shared/text/number_text.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"
#include "shared/tooling/current_tool.h"

namespace trunovo::shared {

namespace {

constexpr int kMsgToolNumber = 37;
constexpr int kMsgDiameter = 491;

constexpr const char* kOverwriteQuestion = "Overwrite existing tooling file ?";

}  // namespace

// The names go in before LibraryIndex runs, since adding a missing tool already searches them for
// the current tool. LibraryIndex only selects a line it finds, so the list click afterwards is
// what takes its tool.
void ToolLibraryCommands::SelectToolsClick(const std::vector<std::string>& toolNames) {
    ToolLibraryWindowState& w = c_.Tools.Library;
    w.ToolList = toolNames;
    w.ToolListIndex = w.ToolList.empty() ? -1 : 0;
    pages_.LibraryIndex();
    pages_.LibraryWindowListClick();
}

// Repairs an index outside the list by storing 0, so the window's choice and the returned name
// agree. An empty list gives an empty name.
std::string ToolLibraryCommands::ChosenToolName() {
    ToolLibraryWindowState& w = c_.Tools.Library;
    if (w.ToolList.empty()) return {};
    if (w.ToolListIndex < 0 || w.ToolListIndex >= static_cast<int>(w.ToolList.size())) w.ToolListIndex = 0;
    return w.ToolList[static_cast<std::size_t>(w.ToolListIndex)];
}

// The answer is returned as typed, without a check that it is a number. Callers cannot tell a
// cancel from an accepted default.
std::string ToolLibraryCommands::AskSize(int prompt, const std::string& defaultText) {
    const auto answer =
        c_.Boxes.AskText(c_.Messages().Text(kMsgInputCaption), c_.Messages().Text(prompt), defaultText);
    return answer ? *answer : defaultText;
}

// Asks for the row, then for the sizes the kind of tool needs, fills the table and lets ToolPages
// write the line. The number offered is the one in the tool label, so a label without a valid
// number ends the command.
void ToolLibraryCommands::AddAtoolClick() {
    if (!c_.Neighbours.StartupFinished()) return;
    const auto shown = ValidNumber(c_.Neighbours.ToolLabelText());
    if (!shown) return;
    const auto asked = c_.Boxes.AskText(c_.Messages().Text(kMsgInputCaption), c_.Messages().Text(kMsgToolNumber),
                                        std::to_string(RoundHalfEven(*shown)));
    if (!asked) return;
    // The tool number names a row of the table; anything else adds nothing.
    const auto number = ValidNumber(*asked);
    if (!number) return;
    // Rounded before the range check, so 0.2 becomes row 0 and is refused.
    const int row = RoundHalfEven(*number);
    if (row < 1 || row > kLastToolRow) return;
    c_.Neighbours.SetCurrentToolRow(row);

    const std::string name = ChosenToolName();
    const bool lathe = c_.Lathe();
    const bool punch = c_.Punch();
    const bool metric = c_.Metric();
    // The diameter question below and the library line later both depend on this design, so it is
    // read before either.
    if (lathe) ReadTurningToolDesignOf(c_, name);

    ToolTable& t = c_.Table();
    const ToolingState& s = c_.Tools;
    // On a lathe only an internal tool that is no groove design has a diameter to ask for. A punch
    // gets its own questions further down.
    const bool asksDiameter =
        lathe ? !s.ExternalTurningTool && !IsGrooveDesign(s.ToolDesignLines) : !punch;
    if (asksDiameter) {
        // Inch work takes the usual half inch without asking.
        std::string text = metric ? "10" : "0.50";
        if (metric) {
            const auto answer = c_.Boxes.AskText(c_.Messages().Text(kMsgInputCaption),
                                                 c_.Messages().Text(kMsgDiameter), text);
            // A cancel here ends the command before any cell is written or line added, unlike the
            // punch questions, where a cancel keeps the default.
            if (!answer) return;
            text = *answer;
        }
        // The table holds the radius: a diameter of 10 gives 5, and the inch default of 0.50 gives
        // 0.25. A milling tool keeps the diameter as typed as well, in column 3.
        const std::string radius = c_.Machine.Numbers.Fixed(TextToFloat(text, c_.Machine.Messenger) / 2);
        if (lathe) {
            t.SetCell(row, 4, radius);
        } else {
            t.SetCell(row, 3, text);
            t.SetCell(row, 2, radius);
        }
    }
    if (punch) {
        const std::string size = metric ? "10" : "0.5";
        if (Contains(name, '#')) {
            // The marker in the name decides the questions: '#' asks one diameter, '!' one side
            // used for both sizes, '[' a length, a width and an angle. A punch name without a
            // marker keeps the sizes already in its row.
            t.SetCell(row, 3, AskSize(kMsgDiameter, size));
        } else if (Contains(name, '!')) {
            const std::string side = AskSize(kMsgPunchLength, size);
            t.SetCell(row, 3, side);
            t.SetCell(row, 2, side);
        } else if (Contains(name, '[')) {
            t.SetCell(row, 2, AskSize(kMsgPunchLength, size));
            t.SetCell(row, 3, AskSize(kMsgPunchWidth, size));
            t.SetCell(row, 4, AskSize(kMsgPunchAngle, "0"));
        }
    }

    // ToolPages writes the line for this row and takes the name from column 1, so both are set
    // before the call. An empty name leaves the one already in the row.
    c_.Tools.SelectedToolRow = row;
    if (!name.empty()) t.SetCell(row, 1, name);
    pages_.AddAtoolClick();
}

void ToolLibraryCommands::SaveToolingClick() {
    // A question of yes or no is asked as one, not as a text box to type a
    // letter into.
    if (c_.Boxes.AskYesNo(kOverwriteQuestion)) pages_.SaveToolingClick();
}

// A line outside the library selects none, and the list click then leaves the tool as it was.
void ToolLibraryCommands::ToolLibraryListClick(int line) {
    pages_.SelectLibraryLine(line);
    pages_.LibraryWindowListClick();
}

// Only moves the choice; the table changes when the tool is added. An index outside the list keeps
// the earlier choice.
void ToolLibraryCommands::ToolListClick(int index) {
    ToolLibraryWindowState& w = c_.Tools.Library;
    if (index >= 0 && index < static_cast<int>(w.ToolList.size())) w.ToolListIndex = index;
}

// Scales by new size over old: a reference of 20 answered with 25 gives a factor of 1.25, and a
// value of 12 in the design becomes 15. Refusals and failed writes leave the design in memory as
// it was.
void ToolLibraryCommands::CreateNewTool1Click() {
    ToolingState& s = c_.Tools;
    const bool external = IsExternalDesign(s.ToolDesignLines);
    const std::string reference = DesignLineText(s.ToolDesignLines, external ? kDesignLengthLine : kDesignWidthLine);
    const auto answer = c_.Boxes.AskText(c_.Messages().Text(kMsgResizeActiveTool),
                                         c_.Messages().Text(external ? kMsgPunchLength : kMsgDesignWidth), reference);
    if (!answer) return;
    // The quotient becomes every number of the design: a size of 0, below
    // 0 or no number at all would write infinities or nonsense over it.
    const auto from = ValidNumber(reference);
    const auto to = ValidNumber(*answer);
    const bool usable = from && to && std::isfinite(*from) && std::isfinite(*to) && *from > 0 && *to > 0 &&
                        !s.LastToolDesignFile.empty();
    DesignLines resized = s.ToolDesignLines;
    // Starts from the input check, so bad sizes, a missing design file name and an overflow all
    // end in the same refusal.
    bool finite = usable;
    if (usable) {
        const double factor = static_cast<double>(*to) / static_cast<double>(*from);
        const NumberStyle three{3};
        for (std::string& line : resized) {
            // Keywords sort after "A"; what sorts before it and reads as a
            // number is a value.
            if (!(line < "A")) continue;
            const auto value = ValidNumber(line);
            if (!value) continue;
            const double scaled = static_cast<double>(*value) * factor;
            // Design numbers are used as floats elsewhere, so a result beyond the float range is
            // refused. The negated comparison also catches a value that is not a number.
            if (!(std::fabs(scaled) <= std::numeric_limits<float>::max())) finite = false;
            line = three.Fixed(scaled);
        }
    }
    if (!finite) {
        c_.Show(c_.Messages().Text(kMsgResizeRefused));
        return;
    }
    // The file is written first, so a failed write does not leave a resized design in memory that
    // differs from the one on disk.
    if (!platform::WriteTextLines(s.LastToolDesignFile, resized)) {
        c_.Show(c_.Messages().Text(kMsgFileNotReadOrWritten) + " " + s.LastToolDesignFile);
        return;
    }
    s.ToolDesignLines = std::move(resized);
    s.DesignFiles.Forget();
    c_.Views.ShowNewMoveTurn();
    c_.Neighbours.TbuttonClick();
}

// The tool is taken before the timers start, so a waiting run goes on with the new tool.
void ToolLibraryCommands::Button1Click() {
    c_.Neighbours.TbuttonClick();
    if (c_.Neighbours.ProgramRunning()) c_.Neighbours.StartRunTimers();
}

}  // namespace trunovo::shared
