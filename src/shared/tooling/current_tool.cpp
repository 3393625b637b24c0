#include "shared/tooling/current_tool.h"

#include <algorithm>
#include <cmath>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/text/number_parse.h"
#include "shared/text/number_text.h"

namespace trunovo::shared {

namespace {

constexpr int kMsgNotFound = 442;
// Larger than any view; sizes beyond it would only make pictures no window
// can hold.
constexpr int kMaxPixels = 16384;
constexpr float kMinOutlinePixels = 4.0f;

}  // namespace

int PixelSize(double value) { return std::clamp(RoundHalfEven(value), -kMaxPixels, kMaxPixels); }

bool ManualToolOffsets(const MachineSettings& settings) { return !settings.AutoToolOffsets; }

void ReadToolRadii(ToolingContext& c, int row) {
    CurrentToolValues& v = c.Tools.Current;
    const ToolTable& t = c.Table();
    v.ToolRadius = t.Number(row, 2);
    v.CutterRadius = t.Number(row, 3) / 2;
    v.ToolRadiusPixels = PixelSize(static_cast<double>(v.CutterRadius) * c.Views.GraphicsScale());
    c.Neighbours.SetCompensationRadius(v.ToolRadius);
    // The cycles and the pocket macros read the machine's copy of the
    // cutter: it follows the tool shown, not only a tooling file read at
    // start-up (a tool set back to 10 mm was still refused as 16 until a
    // restart).
    MachineValues& machine = c.Machine.Machine.Values;
    machine.ToolDiameter = t.Number(row, 3);
    machine.CutterRadius = v.CutterRadius;
    machine.ToolRadiusPixels = v.ToolRadiusPixels;
}

void ToolTableFromGrid(ToolingContext& c) {
    const float graphics = c.Views.GraphicsScale();
    if (graphics == 0.0f || std::isnan(graphics)) c.Views.SetGraphicsScale(1.0f);
    const float gs = c.Views.GraphicsScale();
    const double scale = static_cast<double>(gs) * c.Views.SliceViewScale();

    CurrentToolValues& v = c.Tools.Current;
    MainToolPictures& p = c.Tools.Main;
    const ToolTable& t = c.Table();
    const int row = c.CurrentRow();
    const bool manual = ManualToolOffsets(c.Machine.Machine.Settings);

    if (c.Lathe()) {
        // One chuck for every tool: row 1.
        p.TurnToolChuck.Height = PixelSize(t.Number(1, 6) * scale);
        p.TurnToolChuck.Width = PixelSize(t.Number(1, 8) * scale);
        p.TurnToolChuck.Top = p.BilletRect.Top + p.BilletRect.Height / 2 - p.TurnToolChuck.Height / 2;
        v.ToolLengthOffset = manual ? t.Number(row, 3) : 0.0f;
        v.ToolXOffset = manual ? t.Number(row, 2) : 0.0f;
        return;
    }

    p.ToolChuck.Height = PixelSize(t.Number(row, 6) * scale);
    p.ToolChuck.Width = PixelSize(t.Number(row, 8) * scale);
    const bool punchNotRound = c.Punch() && !v.RoundTool;
    v.ToolDiameter = t.Number(row, punchNotRound ? 2 : 3);
    // The outline stays visible however small the tool.
    if (v.ToolDiameter * gs < kMinOutlinePixels) v.ToolDiameter = kMinOutlinePixels / gs;
    ReadToolRadii(c, row);
    v.HolderLength = t.Number(row, 5);
    v.ToolLengthOffset = manual ? t.Number(row, 4) : 0.0f;
    p.ToolHolder.Height = PixelSize(v.HolderLength * scale);
    p.ToolHolder.Width = PixelSize(v.ToolDiameter * scale);
    p.ToolHolder.Left = p.ToolChuck.Left + p.ToolChuck.Width / 2 - p.ToolHolder.Width / 2;
}

void ReadTurningToolDesign(ToolingContext& c, const std::string& path) {
    const auto lines = platform::FileExists(path) ? c.Tools.DesignFiles.Read(path) : std::nullopt;
    if (!lines) {
        c.Show(path + " " + c.Messages().Text(kMsgNotFound));
        return;
    }
    ToolingState& s = c.Tools;
    s.LastToolDesignFile = path;
    s.ToolDesignLines = *lines;
    s.ExternalTurningTool = IsExternalDesign(s.ToolDesignLines);

    if (s.ExternalTurningTool) {
        s.TurningToolScaleWidth = 1.0f;
        if (!c.Neighbours.ThreadDirectionFlag()) s.ScaleTurningDesign = false;
        return;
    }
    const bool groove = IsGrooveDesign(s.ToolDesignLines);
    ToolTable& t = c.Table();
    const int row = c.CurrentRow();
    if (groove) {
        const float width = TextToFloat(DesignLineText(s.ToolDesignLines, kDesignWidthLine), c.Machine.Messenger);
        t.SetCell(row, 4, NumberStyle{3}.Aligned(width / 2));
        t.SetCell(row, 5, DesignLineText(s.ToolDesignLines, kDesignLengthLine));
    }
    const auto length = DesignNumber(s.ToolDesignLines, kDesignLengthLine);
    const auto width = DesignNumber(s.ToolDesignLines, kDesignWidthLine);
    // A design without a usable width cannot give a ratio; the last scale stays.
    if (length && width && *width != 0.0f) {
        const float ratio = *length / *width;
        s.TurningToolScaleWidth = 2 * t.Number(row, 4);
        s.TurningToolScaleLength = s.TurningToolScaleWidth * ratio;
    }
    s.ScaleTurningDesign = !groove;
}

void ReadTurningToolDesignOf(ToolingContext& c, const std::string& name) {
    // A row without a tool has no design to look for.
    if (name.empty()) return;
    const std::string folder = c.TurningToolFolder();
    if (const auto path = c.InstallFile(folder, name, ".dsg"))
        ReadTurningToolDesign(c, *path);
    else
        c.Show(c.InstallFileText(folder, name, ".dsg") + " " + c.Messages().Text(kMsgNotFound));
}

}  // namespace trunovo::shared
