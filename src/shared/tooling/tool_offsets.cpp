// The Tool Offsets page: the grid's selection, key filter and punch
// captions, the touch-off, "Set All Values", "Auto Tool Offsets" and the
// offset files.
#include "shared/machine/machine_settings.h"
#include "shared/messages/shared_messages.h"
#include "shared/tooling/tool_design.h"
#include "shared/tooling/tool_pages.h"
#include "shared/tooling/tooling_file.h"

namespace trunovo::shared {

namespace {

constexpr int kMsgAutoToolOffsetsOn = 217;
constexpr int kMsgTouchedDiameter = 699;
constexpr int kMsgLengthOffset = 114;
constexpr int kMsgRoundPunchRadius = 569;
constexpr int kMsgRoundPunchDiameter = 570;

bool IsTextColumn(int column) { return column <= 1 || column == 7; }

}  // namespace

bool ToolGridKeyAccepted(int column, char key, const std::string& cellText) {
    if (IsTextColumn(column)) return true;
    // Looks at the text already in the cell: "12" takes a point, "12.5" refuses a second one.
    if (key == '.') return cellText.find('.') == std::string::npos;
    return key == kToolGridBackspace || key == '-' || (key >= '0' && key <= '9');
}

// This selection is what the touch-off, "Set All Values", the punch captions and the library line
// work on.
void ToolPages::ToolGRidSelectCell(int row, int column) {
    c_.Tools.SelectedToolRow = row;
    c_.Tools.SelectedToolColumn = column;
}

// Other machine kinds keep their titles. A '#' in the selected row's name picks the second set of
// captions, which go into columns 2 to 4 of the title row.
void ToolPages::ToolGRidClick() {
    if (!c_.Punch()) return;
    const bool round = c_.Table().Cell(c_.Tools.SelectedToolRow, 1).find('#') != std::string::npos;
    const int captions[2][3] = {{kMsgPunchLength, kMsgPunchWidth, kMsgPunchAngle},
                                {kMsgRoundPunchRadius, kMsgRoundPunchDiameter, kMsgLengthOffset}};
    for (int i = 0; i < 3; ++i) c_.Table().SetCell(0, 2 + i, c_.Messages().Text(captions[round ? 1 : 0][i]));
    c_.Neighbours.ToolingChanged();
}

void ToolPages::ToolGRidDblClick(GridDoubleClick sender) {
    // Adding a tool never touches its offsets: only a double-click on the
    // grid itself takes the tool's position as an offset.
    if (sender == GridDoubleClick::AddToolButton) {
        WriteToolLibraryLines();
        c_.Neighbours.ToolingChanged();
        return;
    }
    TouchOff();
    c_.Neighbours.ToolingChanged();
}

// Writes an offset only into a cell that takes one: on a lathe columns 2 and 3 from row 2 down,
// otherwise column 4. Other cells are left alone without a message.
void ToolPages::TouchOff() {
    const int row = c_.Tools.SelectedToolRow;
    const int column = c_.Tools.SelectedToolColumn;
    if (row < 1 || row > kLastToolRow) return;
    const bool lathe = c_.Lathe();
    const bool offsetCell = lathe ? (row > 1 && (column == 2 || column == 3)) : column == 4;
    if (!offsetCell) return;
    // Checked after the cell test, so the message appears only for a double-click that would have
    // set an offset.
    if (c_.Machine.Machine.Settings.AutoToolOffsets) {
        c_.Show(c_.Messages().Text(kMsgAutoToolOffsetsOn));
        return;
    }
    const Point3& at = c_.Coordinates.ToolPosition;
    const Point3& datum = c_.Coordinates.WorkDatum;
    if (column == 2) {
        // The X offset is measured on a turned diameter: the tool touches
        // its edge, half the diameter off the axis.
        const auto answer = c_.Boxes.AskText(c_.Messages().Text(kMsgInputCaption),
                                             c_.Messages().Text(kMsgTouchedDiameter), "");
        const auto diameter = answer ? ValidNumber(*answer) : std::nullopt;
        // A cancel or an answer that is no number leaves the old offset in place.
        if (!diameter) return;
        // With the tool at X -30, the datum at X -50 and a touched diameter of 20, the offset is
        // -30 + 50 - 10 = 10.
        c_.Table().SetCell(row, 2, c_.Machine.Numbers.Aligned(at.X - datum.X - *diameter / 2));
        return;
    }
    // The Z offset needs no question: a tool at 12 over a datum of 40 gives -28.
    c_.Table().SetCell(row, column, c_.Machine.Numbers.Aligned(at.Z - datum.Z));
}

// Copies the first tool's cell down the selected column, an empty one included. Row 0 keeps its
// title.
void ToolPages::SetAllValuesClick() {
    const int column = c_.Tools.SelectedToolColumn;
    const std::string first = c_.Table().Cell(1, column);
    for (int row = 2; row <= kLastToolRow; ++row) c_.Table().SetCell(row, column, first);
    c_.Neighbours.ToolingChanged();
}

// With automatic offsets on, the work datum goes back to its default value; with them off, it is
// taken again from the three axis shifts in the settings.
void ToolPages::AutoToolOffsetsClick() {
    const MachineSettings& s = c_.Machine.Machine.Settings;
    Point3& datum = c_.Coordinates.WorkDatum;
    if (s.AutoToolOffsets) {
        datum = {};
        return;
    }
    datum.Z = s.EditZaxisShift.Number();
    datum.X = s.EditXaxisShift.Number();
    datum.Y = s.EditYaxisShift.Number();
}

// A cancelled dialog and an empty name both leave the tooling as it is.
void ToolPages::LoadOffsetsClick(const std::optional<std::string>& chosen) {
    if (!chosen || chosen->empty()) return;
    ReadToolingFile(*chosen, c_.Machine);
    c_.Neighbours.ToolingChanged();
}

void ToolPages::SaveOffsetsClick(const std::optional<std::string>& chosen) {
    if (!chosen || chosen->empty()) return;
    WriteToolingFile(*chosen, c_.Machine);
}

// The library click comes first because it may change the selected row, from which the punch
// captions are then chosen.
void ToolPages::ToolOffsets1Show() {
    ToolLibraryListClick();
    ToolGRidClick();
}

}  // namespace trunovo::shared
