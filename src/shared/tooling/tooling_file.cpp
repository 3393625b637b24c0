#include "shared/tooling/tooling_file.h"

#include <algorithm>
#include <span>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/machine/machine_type_path.h"
#include "shared/messages/shared_messages.h"
#include "shared/settings/settings_line_limit.h"
#include "shared/text/number_text.h"
#include "shared/text/read_fault.h"
#include "shared/text/text_clean.h"

namespace trunovo::shared {

namespace {

constexpr int kMsgNoToolingLine = 67;
constexpr int kMsgCaptionToolNumber = 110;
constexpr int kMsgCaptionToolType = 111;
constexpr int kMsgCaptionRadius = 112;
constexpr int kMsgCaptionDiameter = 113;
constexpr int kMsgCaptionLengthOffset = 114;
constexpr int kMsgCaptionHolderLength = 115;
constexpr int kMsgCaptionXOffset = 134;
constexpr int kMsgCaptionZOffset = 135;
constexpr int kMsgCaptionNoseRadius = 136;
// Column captions of row 0, columns 0 to 5.
constexpr int kMillCaptions[] = {kMsgCaptionToolNumber, kMsgCaptionToolType,     kMsgCaptionRadius,
                                 kMsgCaptionDiameter,   kMsgCaptionLengthOffset, kMsgCaptionHolderLength};
constexpr int kLatheCaptions[] = {kMsgCaptionToolNumber, kMsgCaptionToolType,   kMsgCaptionXOffset,
                                  kMsgCaptionZOffset,    kMsgCaptionNoseRadius, kMsgCaptionHolderLength};

constexpr int kNov98Columns[] = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr int kNov97Columns[] = {1, 2, 3, 4, 5};
constexpr int kOldestColumns[] = {1, 2, 4, 5};

// The library holds a line for each tool row of the table and, for a
// milling tool whose name carries a punch shape's marker ("!", "["), the
// marker's line beside it: no more than two lines a row. A longer library is not one the
// program wrote; its lines past this are not read.
constexpr int kMostLibraryLines = 2 * kLastToolRow;

bool IsNameColumnOfFile(int column) { return column == 1 || column == 7; }

std::string ToolLabel(const MachineTypeContext& c, int row) {
    return c.Messages.Text(kMsgToolLabel) + " " + std::to_string(row);
}

std::string CellText(const MachineTypeContext& c, int column, const std::string& text) {
    return IsNameColumnOfFile(column) ? text : c.Numbers.Aligned(SettingNumber(text));
}

// Column 2 of a mill's row is the tool's radius and column 3 its diameter,
// as a tool change reads them; halving column 2 here left a loaded table's
// cutter at half its size until the first tool change, so pockets and the
// paths round spigots came out larger than programmed. A lathe's columns 2
// and 3 are offsets and keep the older reading.
void DeriveToolSize(MachineTypeContext& c) {
    MachineValues& v = c.Machine.Values;
    const int diameterColumn = c.Config.TurningMode ? 2 : 3;
    v.ToolDiameter = c.Machine.Tools.Number(c.Neighbours.CurrentToolRow(), diameterColumn);
    v.CutterRadius = v.ToolDiameter / 2;
    v.ToolRadiusPixels = RoundHalfEven(static_cast<double>(v.CutterRadius) * c.Neighbours.GraphicsScale());
}

}  // namespace

std::vector<std::string> BuildToolingLines(const MachineTypeContext& c) {
    const MachineSettings& s = c.Machine.Settings;
    std::vector<std::string> out = {"X axis shift =" + s.EditXaxisShift, "Y axis shift =" + s.EditYaxisShift,
                                    "Z axis shift =" + s.EditZaxisShift, "TOOLING NOV98"};
    out.reserve(out.size() + kLastToolRow * kToolTableColumns + 1 + c.Machine.ToolLibraryList.size());
    for (int row = 1; row <= kLastToolRow; ++row) {
        out.push_back(ToolLabel(c, row));
        for (int column = 1; column < kToolTableColumns; ++column) out.push_back(c.Machine.Tools.Cell(row, column));
    }
    out.emplace_back("TOOL LIBRARY");
    out.insert(out.end(), c.Machine.ToolLibraryList.begin(), c.Machine.ToolLibraryList.end());
    return out;
}

bool ReadToolingFile(const std::string& base, MachineTypeContext& c) {
    const std::string path = platform::RealPath(CutBaseAtFirstDot(base) + ".tlg");
    if (!platform::FileExists(path)) return false;
    const auto read = platform::ReadTextLines(path);
    if (!read) return false;
    const std::vector<std::string>& lines = *read;
    if (!SettingsLinesFit(lines, path, c)) {
        MarkNotReadWhole(path, c);
        return false;
    }
    MachineSettings& s = c.Machine.Settings;

    // The work shifts count only above the header line.
    std::size_t header = 0;
    for (; header < lines.size(); ++header) {
        const std::string& line = lines[header];
        if (line.find("TOOLING") != std::string::npos) break;
        const std::size_t equals = line.find('=');
        const std::string key = UpperAscii(std::string_view(line).substr(0, equals));
        const std::string value = equals == std::string::npos ? line : line.substr(equals + 1);
        if (key.find("X AXIS SHIFT") != std::string::npos) s.EditXaxisShift = value;
        if (key.find("Y AXIS SHIFT") != std::string::npos) s.EditYaxisShift = value;
        if (key.find("Z AXIS SHIFT") != std::string::npos) s.EditZaxisShift = value;
    }
    if (header == lines.size()) {
        // Named, so that the user can tell which file; it is not written
        // over without a yes.
        c.Messenger.ShowMessagePaused(c.Messages.Text(kMsgNoToolingLine) + "  " + path);
        MarkNotReadWhole(path, c);
        return false;
    }

    const std::string& headerLine = lines[header];
    const bool nov98 = headerLine.find("TOOLING NOV98") != std::string::npos;
    const bool nov97 = !nov98 && headerLine.find("TOOLING NOV97") != std::string::npos;
    const std::span<const int> columns = nov98 ? std::span<const int>(kNov98Columns)
                                         : nov97 ? std::span<const int>(kNov97Columns)
                                                 : std::span<const int>(kOldestColumns);

    ToolTable& tools = c.Machine.Tools;
    const int* captions = c.Config.TurningMode ? kLatheCaptions : kMillCaptions;
    for (int column = 0; column < 6; ++column) tools.SetCell(0, column, c.Messages.Text(captions[column]));

    std::size_t at = header + 1;
    int wholeRows = 0;
    for (int row = 1; row <= kLastToolRow && at < lines.size() && lines[at] != "TOOL LIBRARY"; ++row) {
        tools.SetCell(row, 0, ToolLabel(c, row));
        ++at;  // the label line itself is not used
        const std::size_t needed = at + columns.size();
        for (const int column : columns) {
            if (at >= lines.size()) break;
            tools.SetCell(row, column, CellText(c, column, lines[at++]));
        }
        if (!nov98 && !nov97) tools.SetCell(row, 3, c.Numbers.Aligned(2.0 * tools.Number(row, 2)));
        if (at == needed) ++wholeRows;
    }
    // Every file the program writes begins with the work shifts and ends
    // its rows with the library line: one that begins so and lacks that
    // line was cut short (an older layout, which may have had no library,
    // only when it ends before its last row). The rows it holds are taken,
    // the others keep the table's values, and the library list in use stays.
    const bool library = at < lines.size() && lines[at] == "TOOL LIBRARY";
    const bool cut =
        !library && (nov98 || wholeRows < kLastToolRow) && IsCutShort(lines, "X AXIS SHIFT", "TOOL LIBRARY");
    if (cut) ReportDamagedSettingsFile(path, kMsgFileCutShort, c);

    if (!cut) c.Machine.ToolLibraryList.clear();
    if (library) {
        ++at;
        // Each empty line asks for a tool to add: a damaged file must not
        // ask without end either.
        const std::size_t count = lines.size() - at;
        if (count > static_cast<std::size_t>(kMostLibraryLines)) {
            c.Messenger.ShowMessagePaused(ReadFaultText(path,
                                                        {{"TOOL LIBRARY lines", std::to_string(count),
                                                          kMsgReadAboveMaximum, std::to_string(kMostLibraryLines)}},
                                                        c.Messages));
            MarkNotReadWhole(path, c);
        }
        const std::size_t end = at + std::min(count, static_cast<std::size_t>(kMostLibraryLines));
        for (; at < end; ++at) {
            if (lines[at].empty())
                c.Neighbours.AddToolToLibrary();
            else
                c.Machine.ToolLibraryList.push_back(lines[at]);
        }
    }

    DeriveToolSize(c);
    if (c.Config.TurningMode) {
        tools.SetCell(1, 2, "0.000");
        tools.SetCell(1, 3, "0.000");
    }
    return true;
}

bool WriteToolingFile(const std::string& base, MachineTypeContext& c) {
    const std::string path = platform::RealPath(CutBaseAtFirstDot(base) + ".tlg");
    if (!MayWriteOver(path, c)) return true;
    return WriteSettingsLines(path, BuildToolingLines(c), c.Messages, c.Messenger);
}

}  // namespace trunovo::shared
