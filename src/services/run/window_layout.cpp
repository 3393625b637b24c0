#include "services/run/window_layout.h"

#include <algorithm>

#include "services/run/app_state.h"
#include "services/run/layout_commands.h"

namespace trunovo::services {

MainPanels DesignedPanels() {
    MainPanels p;
    // As the window is designed: the strips and the main editor shown, the
    // second editor, the program list, the memo, the horizontal bar and
    // the small button groups hidden until something asks for them.
    for (PanelBox* shown : {&p.SimPanel, &p.Cncedit, &p.SplitLinePanel, &p.EditFixX, &p.SwitchPanel, &p.CalcFormPanel,
                            &p.EditPanel, &p.Panel2, &p.EditorPanel, &p.CncEditMenu, &p.CncEDit1.Box})
        shown->Visible = true;
    p.SplitLinePanel.Width = 32;
    p.EditFixX.Width = 4;
    p.EditFixY.Height = 4;
    p.SwitchPanel.Width = 120;
    p.CalcFormPanel.Width = 120;
    p.EditPanel.Height = 37;
    p.Panel2.Height = 41;
    p.MemoPanel.Height = 41;
    p.EditorPanel.Height = 23;
    p.CncEditMenu.Height = 55;
    p.StepByStepPanel = {0, 40, 64, 24, false};
    p.RotatePanel = {0, 300, 24, 96, false};
    // Panel2's controls: the help key at its left, the two data keys one
    // above the other at its right, the entry box and its check box before
    // them.
    p.GMHelpButton = {2, 4, 73, 33, true};
    // Narrow enough to clear the help key when the editor is as narrow as
    // the vertical bar allows.
    p.NewLineStart = {0, 12, 62, 17, true};
    p.EditData = {0, 10, 65, 21, true};
    p.EnterDataButton = {0, 0, 106, 20, true};
    p.AppendDataButton = {0, 20, 106, 20, true};
    return p;
}

void AlignBottomBars(MainPanels& p, const ClientSize& client) {
    int bottom = client.Height;
    for (PanelBox* bar : {&p.CncEditMenu, &p.EditorPanel}) {
        bar->Left = 0;
        bar->Width = client.Width;
        if (!bar->Visible) continue;
        bottom -= bar->Height;
        bar->Top = bottom;
    }
    // A hidden bar keeps a place at the foot, as if it were the last one.
    if (!p.CncEditMenu.Visible) p.CncEditMenu.Top = client.Height - p.CncEditMenu.Height;
    if (!p.EditorPanel.Visible) p.EditorPanel.Top = bottom - p.EditorPanel.Height;
}

void AlignEditorPanes(MainPanels& p) {
    // Top and bottom panes take the whole width first; left and right
    // panes share what remains between them, in pane order.
    int left = 0, top = 0, right = p.Cncedit.Width, bottom = p.Cncedit.Height;
    EditorPane* panes[] = {&p.CncEDit1, &p.CncListBox, &p.CncEdit2};
    for (PaneAlign pass : {PaneAlign::Top, PaneAlign::Bottom, PaneAlign::Left, PaneAlign::Right}) {
        for (EditorPane* pane : panes) {
            if (pane->Align != pass) continue;
            PanelBox& b = pane->Box;
            switch (pass) {
                case PaneAlign::Top:
                    b.Left = left, b.Top = top, b.Width = right - left, b.Height = pane->Size;
                    if (b.Visible) top += pane->Size;
                    break;
                case PaneAlign::Bottom:
                    b.Left = left, b.Top = bottom - pane->Size, b.Width = right - left, b.Height = pane->Size;
                    if (b.Visible) bottom -= pane->Size;
                    break;
                case PaneAlign::Left:
                    b.Left = left, b.Top = top, b.Width = pane->Size, b.Height = bottom - top;
                    if (b.Visible) left += pane->Size;
                    break;
                case PaneAlign::Right:
                    b.Left = right - pane->Size, b.Top = top, b.Width = pane->Size, b.Height = bottom - top;
                    if (b.Visible) right -= pane->Size;
                    break;
            }
        }
    }
}

namespace {

bool FullScreen(const WindowLayout& layout) { return layout.Current == Layout::Full; }

// The divider bars and SplitLinePanel: all the placement does before
// start-up has finished.
void PlaceBars(WindowLayout& layout, const ClientSize& client) {
    MainPanels& p = layout.Panels;
    p.SplitLinePanel.Top = p.EditPanel.Height;
    if (layout.EditorBelow) {
        p.EditFixY.Left = p.SplitLinePanel.Width;
        p.EditFixY.Width = client.Width - p.SplitLinePanel.Width - p.SwitchPanel.Width;
        p.EditFixY.Height = 4;
    } else {
        p.EditFixX.Top = 0;
        p.EditFixX.Width = 4;
        p.EditFixX.Height = client.Height;
    }
    p.SplitLinePanel.Height = client.WindowHeight - p.EditorPanel.Height - p.EditPanel.Height -
                              (FullScreen(layout) ? 0 : p.CncEditMenu.Height);
}

void PlaceEditorBelow(WindowLayout& layout, const ClientSize& client, bool operatorPanelOn) {
    MainPanels& p = layout.Panels;
    const int split = p.SplitLinePanel.Width;
    p.SplitLinePanel.Left = 0;
    p.SimPanel.Left = split;
    p.SimPanel.Width = client.Width - split - (operatorPanelOn || FullScreen(layout) ? 0 : p.SwitchPanel.Width);
    p.Cncedit.Top = p.SimPanel.Height;
    p.Cncedit.Left = split;
    p.Cncedit.Height =
        client.Height - p.SimPanel.Height - p.CncEditMenu.Height - p.EditorPanel.Height - p.Panel2.Height;
    p.Cncedit.Width = client.Width - split - p.SwitchPanel.Width;
}

// Data-entry strip, the groups that follow SplitLinePanel, the read-out
// strip and the top strip; then the controls inside the data-entry strip
// and the memo above it.
void PlaceStrips(WindowLayout& layout, const ClientSize& client) {
    MainPanels& p = layout.Panels;
    p.Panel2.Left = p.Cncedit.Left;
    p.Panel2.Top = p.EditorPanel.Top - p.Panel2.Height;
    p.Panel2.Width = p.Cncedit.Width;
    p.StepByStepPanel.Left = p.SplitLinePanel.Left + p.SplitLinePanel.Width + 1;
    p.RotatePanel.Left = p.SplitLinePanel.Left + 4;
    p.SwitchPanel.Left = client.Width - p.SwitchPanel.Width;
    p.SwitchPanel.Top = p.EditPanel.Height;
    p.SwitchPanel.Height = client.Height - p.CncEditMenu.Height - p.EditorPanel.Height - p.EditPanel.Height;
    p.CalcFormPanel.Left = p.SwitchPanel.Left;
    p.CalcFormPanel.Top = p.SwitchPanel.Top;
    p.CalcFormPanel.Height = p.SwitchPanel.Height;
    p.EditPanel.Left = 0;
    p.EditPanel.Width = client.Width;

    LayOutDataEntryStrip(p);
    p.MemoPanel.Width = layout.EditorBelow ? p.Cncedit.Width / 2 : p.Cncedit.Width;
    p.MemoPanel.Top = p.Panel2.Top - p.MemoPanel.Height;
    p.MemoPanel.Left = std::max(0, p.Panel2.Left + p.Panel2.Width - p.MemoPanel.Width);
}

}  // namespace

void FormResize(LayoutContext& c, LayoutSender sender) {
    WindowLayout& layout = c.Layout;
    MainPanels& p = layout.Panels;
    LayoutNeighbours& n = c.Neighbours;
    const ClientSize& client = c.Client;

    n.StopDrawGraphicsTimer();
    AlignBottomBars(p, client);
    PlaceBars(layout, client);
    if (!c.App.StartupFinished) {
        n.StartDrawGraphicsTimer();
        return;
    }

    if (FullScreen(layout))
        p.SimPanel.Height = client.Height - p.EditorPanel.Height;
    else if (layout.EditorBelow)
        p.SimPanel.Height = p.EditFixY.Top + p.EditFixY.Height;
    else
        p.SimPanel.Height = client.Height - p.EditorPanel.Height - p.CncEditMenu.Height;

    const bool operatorPanelOn = n.OperatorPanelOn();
    if (layout.EditorBelow) {
        PlaceEditorBelow(layout, client, operatorPanelOn);
    } else {
        if (FullScreen(layout)) {
            p.SimPanel.Left = p.SplitLinePanel.Width;
            p.SplitLinePanel.Left = 0;
            p.SimPanel.Width = client.Width - p.SplitLinePanel.Width;
        } else {
            // The graphics as the previous placement left them.
            const int graphicsWidth = p.SimPanel.Width;
            if (sender == LayoutSender::EditFixX && graphicsWidth < kGraphicsRoomOnRelease)
                p.EditFixX.Left -= kGraphicsRoomOnRelease - graphicsWidth;
            if (graphicsWidth < kGraphicsMinimumWidth) {
                // The switch places everything again (and starts the timer).
                SwitcheditClick(c);
                return;
            }
            p.SimPanel.Left = p.EditFixX.Left;
            p.SimPanel.Width = client.Width - p.EditFixX.Left - (operatorPanelOn ? 0 : p.SwitchPanel.Width);
            p.SplitLinePanel.Left = p.SimPanel.Left - p.SplitLinePanel.Width;
        }
        p.Cncedit.Left = 0;
        p.Cncedit.Height = p.SimPanel.Height - p.EditPanel.Height - p.Panel2.Height;
        p.Cncedit.Top = p.EditPanel.Height;
        p.Cncedit.Width = p.EditFixX.Left - p.SplitLinePanel.Width;
    }
    PlaceStrips(layout, client);

    // New Billet sizes the billet to the new graphics (the cut carried
    // over to the new scale); a running program must not make it keep the
    // old pictures.
    const bool running = c.App.ProgramRunning;
    c.App.ProgramRunning = false;
    n.NewBillet1Click();
    // The billet command ends with the arrangement of the editors.
    ArrangeEditorPanes(c);
    c.App.ProgramRunning = running;
    n.ShowCurrentLine(n.CurrentLine());

    n.StartDrawGraphicsTimer();
}

void ArrangeEditorPanes(LayoutContext& c) {
    WindowLayout& layout = c.Layout;
    MainPanels& p = layout.Panels;
    LayoutNeighbours& n = c.Neighbours;

    const auto alignAsOnePane = [&p] {
        p.CncEDit1.Align = PaneAlign::Left;
        p.CncEdit2.Align = PaneAlign::Right;
        p.CncListBox.Align = PaneAlign::Left;
        p.CncEDit1.Aqua = true;
        p.CncEdit2.Aqua = false;
    };
    // Hiding the title bar and showing it after the editor buttons keeps
    // it above them.
    const auto showBottomBars = [&p, &c] {
        p.EditorPanel.Visible = false;
        p.CncEditMenu.Visible = true;
        p.EditorPanel.Visible = true;
        AlignBottomBars(p, c.Client);
    };

    if (layout.Current == Layout::Full) {
        alignAsOnePane();
        n.SelectMainEditor();
        p.Panel2.Visible = false;
        p.SplitLinePanel.Visible = true;
        p.RotatePanel.Left = p.SplitLinePanel.Left + 4;
        p.SimPanel.Visible = true;
        p.CncEditMenu.Visible = false;
        p.EditorPanel.Visible = true;
        AlignBottomBars(p, c.Client);
    } else if (layout.Current == Layout::Dual) {
        if (n.LevelGroup() != 0) {
            // One above the other.
            p.CncEDit1.Align = p.CncListBox.Align = PaneAlign::Top;
            p.CncEdit2.Align = PaneAlign::Bottom;
            p.CncEDit1.Size = p.CncListBox.Size = p.CncEdit2.Size = p.Cncedit.Height / 2;
        } else {
            p.CncEDit1.Align = p.CncListBox.Align = PaneAlign::Left;
            p.CncEdit2.Align = PaneAlign::Right;
            p.CncEDit1.Size = p.CncListBox.Size = p.CncEdit2.Size = p.Cncedit.Width / 2;
        }
        p.CncListBox.Box.Visible = false;
        p.CncEDit1.Box.Visible = p.CncEdit2.Box.Visible = true;
        p.EditPanel.Visible = p.Panel2.Visible = true;
        showBottomBars();
    }
    if (layout.Current == Layout::Single) {
        alignAsOnePane();
        p.EditPanel.Visible = p.Panel2.Visible = p.SplitLinePanel.Visible = true;
        n.SelectMainEditor();
        p.CncEDit1.Size = p.CncListBox.Size = p.Cncedit.Width;
        p.CncEdit2.Box.Visible = false;
        // The list and the editor take the same place: outside EDIT mode
        // the program is shown as the list, which cannot be typed into.
        const bool editMode = c.App.MachineMode == 0;
        p.CncEDit1.Box.Visible = editMode;
        p.CncListBox.Box.Visible = !editMode;
        if (!editMode) n.ShowEditorAsList();
        p.SimPanel.Visible = true;
        p.RotatePanel.Left = p.SplitLinePanel.Left + 4;
        showBottomBars();
    }
    AlignEditorPanes(p);

    const int letter = n.LetterHeight();
    if (letter > 0) layout.ListRows = std::max(0, p.CncEDit1.Box.Height - 2 * n.EditorFrameWidth()) / letter;
}

void ApplyLayoutConfiguration(const shared::ConfigurationState& config, WindowLayout& layout) {
    layout.EditorBelow = config.EditorBelow;
    layout.Panels.EditFixY.Visible = config.EditorBelow;
    layout.Panels.EditFixX.Visible = !config.EditorBelow;
    layout.Panels.EditFixX.Left = config.EditorDividerX;
    layout.Panels.EditFixY.Top = config.EditorDividerY;
}

void CaptureLayoutConfiguration(const WindowLayout& layout, shared::ConfigurationState& config) {
    config.EditorBelow = layout.EditorBelow;
    config.EditorDividerX = layout.Panels.EditFixX.Left;
    config.EditorDividerY = layout.Panels.EditFixY.Top;
}

void LayOutDataEntryStrip(MainPanels& p) {
    p.EditData.Left = p.Panel2.Width - p.EditData.Width - p.EnterDataButton.Width - 6;
    p.NewLineStart.Left = p.EditData.Left - p.NewLineStart.Width - 4;
    p.EnterDataButton.Left = p.Panel2.Width - p.EnterDataButton.Width - 2;
    p.AppendDataButton.Left = p.EnterDataButton.Left;
}

}  // namespace trunovo::services
