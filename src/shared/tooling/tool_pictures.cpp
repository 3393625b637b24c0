#include "shared/tooling/tool_pictures.h"

#include <cmath>

#include "platform/paths.h"
#include "shared/machine/billet_geometry.h"
#include "shared/text/number_parse.h"
#include "shared/tooling/current_tool.h"
#include "shared/tooling/tool_table.h"

namespace trunovo::shared {

namespace {

constexpr float kMillimetresPerInch = 25.4f;

// A number of the design as the turning pictures use it: millimetres, in
// inches for inch work.
std::optional<float> DesignSize(ToolingContext& c, int line) {
    auto value = DesignNumber(c.Tools.ToolDesignLines, line);
    if (value && !c.Metric()) *value /= kMillimetresPerInch;
    return value;
}

void ShowTurningToolPictures(ToolingContext& c, const std::string& designPath) {
    ToolingState& s = c.Tools;
    MainToolPictures& p = s.Main;
    ToolTable& t = c.Table();
    const int row = c.CurrentRow();
    const double zoom = static_cast<double>(c.Views.GraphicsScale()) * c.Views.ViewZoom();

    ReadTurningToolDesign(c, designPath);
    const DesignLines& d = s.ToolDesignLines;
    const bool external = s.ExternalTurningTool;

    // The holder: the design's length across and its width up, or for an
    // internal tool the sizes the table scales it to.
    if (external) {
        if (const auto w = DesignSize(c, kDesignLengthLine)) p.TurnToolHolder.Width = PixelSize(*w * zoom);
        if (const auto h = DesignSize(c, kDesignWidthLine)) p.TurnToolHolder.Height = PixelSize(*h * zoom);
    } else {
        float w = s.TurningToolScaleLength;
        if (!s.ScaleTurningDesign) {
            w = DesignNumber(d, kDesignLengthLine).value_or(0.0f);
            t.SetCell(row, 5, DesignLineText(d, kDesignLengthLine));
        }
        p.TurnToolHolder.Width = PixelSize(w * zoom);
        float h = s.TurningToolScaleWidth;
        if (!s.ScaleTurningDesign) {
            h = DesignNumber(d, kDesignWidthLine).value_or(0.0f);
            t.SetCell(row, 4, c.Machine.Numbers.Aligned(h / 2));
        }
        p.TurnToolHolder.Height = PixelSize(h * zoom);
    }

    // The picture is a blank holder of the new size until the tool's own
    // is loaded: a tool without one shows no picture of the tool before.
    ClearTurnToolHolderPicture(p);
    p.BilletRect.Left = p.TurnToolChuck.Width;

    CurrentToolValues& v = s.Current;
    const auto shiftX = DesignSize(c, kDesignShiftXLine);
    v.TurnToolShift.X = shiftX ? static_cast<float>(*shiftX * zoom) : 0.0f;
    const auto shiftY = DesignNumber(d, kDesignShiftYLine);
    if (!shiftY) {
        v.TurnToolShift.Y = 0.0f;
    } else {
        const float width = DesignNumber(d, kDesignWidthLine).value_or(0.0f);
        float y = *shiftY;
        // An internal tool hangs below its bar: measured from the far edge.
        if (!external) y = -(std::fabs(width) - std::fabs(*shiftY));
        if (s.TurningToolScaleWidth > 0 && width != 0.0f)
            y = static_cast<float>(y / (width / s.TurningToolScaleWidth) * zoom);
        v.TurnToolShift.Y = y;
    }
}

}  // namespace

void ShowTurningChuckPictures(ToolingContext& c) {
    if (!c.Neighbours.StartupFinished()) return;
    ToolTable& t = c.Table();
    MainToolPictures& p = c.Tools.Main;
    const int row = c.CurrentRow();
    t.SetCell(1, 7, kChuckMark);
    const std::string folder = c.TurningChuckFolder();
    if (!c.LoadPicture(p.Image7, folder, t.Cell(1, 7), "1.bmp")) t.SetCell(row, 7, kChuckMark);
    if (!c.LoadPicture(p.Image8, folder, t.Cell(1, 7), "2.bmp")) t.SetCell(row, 7, kChuckMark);
}

void ShowToolPictures(ToolingContext& c) {
    // Sound behaviour: row 0 is the tool grid's title row, and the current
    // row is 0 while the design window's post-process starts its run: its
    // "Tool Type" names no picture, and looking one up only reported a
    // missing file for every run.
    if (c.CurrentRow() < 1) return;
    ToolTableFromGrid(c);
    ShowTurningChuckPictures(c);
    const std::string name = c.Table().Cell(c.CurrentRow(), 1);
    const std::string folder = c.TurningToolFolder();
    const auto design = c.InstallFile(folder, name, ".dsg");
    if (design && platform::FileExists(*design)) ShowTurningToolPictures(c, *design);
    c.LoadPicture(c.Tools.Main.TurnToolHolderPicture, folder, name, ".bmp");
    c.Views.ToolPicturesChanged();
}

void ShowSelectedToolImages(ToolingContext& c) {
    if (!c.Neighbours.StartupFinished()) return;
    // No tool is current (see ShowToolPictures): the pictures shown stay.
    if (c.CurrentRow() < 1) return;
    if (c.Lathe()) {
        ShowToolPictures(c);
        return;
    }
    ToolingState& s = c.Tools;
    CurrentToolValues& v = s.Current;
    MainToolPictures& p = s.Main;
    ToolTable& t = c.Table();
    const int row = c.CurrentRow();
    const float gs = c.Views.GraphicsScale();
    const float zoom = c.Views.ViewZoom();

    if (c.Punch()) {
        v.RoundTool = t.Cell(row, 1).find('#') != std::string::npos;
        const float a = TextToFloat(t.Cell(row, 2), c.Machine.Messenger);
        const float b = TextToFloat(t.Cell(row, 3), c.Machine.Messenger);
        v.PunchSizePixels = {PixelSize(static_cast<double>(a) * gs), PixelSize(static_cast<double>(b) * gs)};
        p.ToolDiam.Width = v.PunchSizePixels[0];
        p.ToolDiam.Height = v.PunchSizePixels[1];
        p.GraphicToolDiam.Width = PixelSize(static_cast<double>(v.PunchSizePixels[0]) * zoom);
        p.GraphicToolDiam.Height = PixelSize(static_cast<double>(v.PunchSizePixels[1]) * zoom);
    }

    if (c.Machine.Machine.Settings.AutoToolOffsets && !c.Machine.Neighbours.MachineLinkOn())
        c.Coordinates.WorkDatum.Z = 0;

    const std::string tool = t.Cell(row, 1);
    const std::string toolFolder = c.ToolFolder();
    c.LoadPicture(p.Image1, toolFolder, tool, "1.bmp");
    c.LoadPicture(p.Image2, toolFolder, tool, "2.bmp");
    c.LoadPicture(p.Image3, toolFolder, tool, "3.bmp");
    if (!c.LoadPicture(p.Image5, c.ChuckFolder(), t.Cell(row, 7), ".bmp")) t.SetCell(row, 7, kNoChuckMark);
    c.LoadDesignLines(toolFolder, tool);

    ToolTableFromGrid(c);

    if (!c.Punch() || v.RoundTool) {
        p.Outline = ToolOutlineShape::Circle;
        const int diameter = PixelSize(static_cast<double>(v.ToolDiameter) * gs);
        p.ToolDiam.Width = p.ToolDiam.Height = diameter;
        p.GraphicToolDiam.Width = p.GraphicToolDiam.Height = PixelSize(static_cast<double>(diameter) * zoom);
    } else {
        p.Outline = ToolOutlineShape::Rectangle;
        p.ToolDiam.Width = v.PunchSizePixels[0];
        p.ToolDiam.Height = v.PunchSizePixels[1];
    }
    c.Views.SetGraphicsChanged();
    c.Views.ToolPicturesChanged();

    // The tool view window takes the holder's width and the first frame's
    // proportions. It composes the frames even without a first picture, so
    // that a missing picture shows as a white frame, not as the last tool.
    PictureSlot first;
    ToolViewFit& fit = s.ToolView;
    if (c.LoadPicture(first, toolFolder, tool, "1.bmp")) {
        if (first.Width() > 0) {
            fit.ScrollBoxHeight = PixelSize(static_cast<double>(first.Height()) * p.ToolHolder.Width / first.Width());
            fit.ScrollBoxWidth = p.ToolHolder.Width;
        }
        fit.ToolViewPanel.Width = p.ToolChuck.Width;
        fit.ToolViewPanel.Height = p.ToolChuck.Height;
        fit.BitmapPanel.Width = p.ToolHolder.Width;
        fit.BitmapPanel.Height = p.ToolHolder.Height;
    }
    c.Views.FitToolView(fit);
}

void DncOnlyMenus(ToolingNeighbours& n) {
    for (const char* hidden : {"Edit1", "Rs232Comms1", "CNClessons1", "ControlType1", "Info2"})
        n.SetMainMenuVisible(hidden, false);
    n.SetMainMenuVisible("Dnclink", true);
}

}  // namespace trunovo::shared
