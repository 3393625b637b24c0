#include "services/run/layout_commands.h"

#include <algorithm>

namespace trunovo::services {

namespace {

// Only the bar of the current arrangement can be grabbed.
void ShowBarOfArrangement(WindowLayout& layout) {
    layout.Panels.EditFixY.Visible = layout.EditorBelow;
    layout.Panels.EditFixX.Visible = !layout.EditorBelow;
}

// The full-screen arrangement puts the strip of buttons at the left edge,
// where the editor of the other arrangements begins: an editor shown over
// it for a moment starts right of the strip, or its lines lose their first
// characters under it.
void KeepEditorRightOfStrip(MainPanels& p) {
    const int stripRight = p.SplitLinePanel.Left + p.SplitLinePanel.Width;
    if (p.Cncedit.Left >= stripRight) return;
    const int right = p.Cncedit.Left + p.Cncedit.Width;
    p.Cncedit.Left = stripRight;
    p.Cncedit.Width = std::max(0, right - stripRight);
}

}  // namespace

void SingleEdit1Click(LayoutContext& c, LayoutSender sender) {
    MainPanels& p = c.Layout.Panels;
    const bool overFullScreen = c.Layout.Current == Layout::Full;
    p.Cncedit.Visible = p.SwitchPanel.Visible = p.CalcFormPanel.Visible = true;
    ShowBarOfArrangement(c.Layout);
    c.Layout.Current = Layout::Single;
    if (sender != LayoutSender::SingleEdit1) {
        // Shown without a new arrangement (a panel copying its program
        // into the editor, a load's message).
        if (overFullScreen) KeepEditorRightOfStrip(p);
        return;
    }
    c.Neighbours.EditButtonClick();
    FormResize(c, sender);
    FormResize(c, sender);
}

void DualEdit1Click(LayoutContext& c, LayoutSender sender) {
    MainPanels& p = c.Layout.Panels;
    p.Cncedit.Visible = true;
    // The other bar keeps its state.
    (c.Layout.EditorBelow ? p.EditFixY : p.EditFixX).Visible = true;
    if (c.Neighbours.OperatorPanelOn()) return;
    c.Layout.Current = Layout::Dual;
    if (sender != LayoutSender::DualEdit1) return;
    FormResize(c, sender);
    FormResize(c, sender);
}

void FullScreen1Click(LayoutContext& c, LayoutSender sender) {
    MainPanels& p = c.Layout.Panels;
    p.Cncedit.Visible = p.SwitchPanel.Visible = p.CalcFormPanel.Visible = false;
    p.EditFixY.Visible = p.EditFixX.Visible = false;
    c.Layout.Current = Layout::Full;
    if (sender == LayoutSender::FullScreen1) FormResize(c, sender);
}

void SwitcheditClick(LayoutContext& c) {
    WindowLayout& layout = c.Layout;
    PanelBox& bar = layout.Panels.EditFixX;
    layout.EditorBelow = !layout.EditorBelow;
    ShowBarOfArrangement(layout);
    if (!layout.EditorBelow && (bar.Left > c.Client.WindowWidth - kCalcFormWidth || bar.Left < 20))
        bar.Left = c.Client.WindowWidth / 2;
    FormResize(c, LayoutSender::MainWindow);
}

void EditFixMouseDown(WindowLayout& layout, int x, int y) {
    layout.DragX = x;
    layout.DragY = y;
    layout.Dragging = true;
}

void EditFixXMouseMove(WindowLayout& layout, int x) {
    if (layout.Dragging) layout.Panels.EditFixX.Left += x - layout.DragX;
}

void EditFixYMouseMove(WindowLayout& layout, int y) {
    if (layout.Dragging) layout.Panels.EditFixY.Top += y - layout.DragY;
}

void EditFixYMouseUp(LayoutContext& c) {
    c.Layout.Dragging = false;
    int& top = c.Layout.Panels.EditFixY.Top;
    if (top < kEditFixYMinTop) top = kEditFixYMinTop;
    // On a low window the room below the bar wins over the bar's minimum.
    if (top > c.Client.WindowHeight - kEditFixYBottomRoom) top = c.Client.WindowHeight - kEditFixYBottomRoom;
    FormResize(c, LayoutSender::EditFixY);
}

void EditFixXMouseUp(LayoutContext& c) {
    c.Layout.Dragging = false;
    const MainPanels& p = c.Layout.Panels;
    // The editor keeps room for the data-entry strip's keys and box.
    const int least = 2 * p.EnterDataButton.Width + p.GMHelpButton.Width + p.EditData.Width;
    int& left = c.Layout.Panels.EditFixX.Left;
    if (left < least) left = least;
    if (left > c.Client.WindowWidth) left = kEditFixXFallback;
    FormResize(c, LayoutSender::EditFixX);
}

void Panel2Click(LayoutNeighbours& neighbours) {
    neighbours.EditButtonClick();
    neighbours.StartAutomaticEntry();
}

}  // namespace trunovo::services
