#pragma once
// Where the design window's two button bars put their buttons: the tool bar
// of drawing tools, one column down the left of the drawing, and the lower
// row of modes and commands, two lines whose buttons share the row's width.
// Laid out again whenever the window changes size.
#include <string_view>
#include <vector>

namespace trunovo::design {

struct BarRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    friend bool operator==(const BarRect&, const BarRect&) = default;
};

struct PlacedButton {
    std::string_view Name;
    BarRect Place;
};

// The sizes the layout starts from.
struct ButtonBarSizes {
    // The tool bar's buttons, all of one size.
    int ToolButtonWidth = 34;
    int ToolButtonHeight = 21;
    // Top of the drawing's scroll box in the window.
    int ScrollBoxTop = 0;
    // The lower row's panel and buttons.
    int PanelCWidth = 800;
    int RowButtonHeight = 24;
    int FastPanelWidth = 14;
    int FastFeedButtonWidth = 16;
};

struct DesignButtonBars {
    // The tool bar in the window, its buttons in the bar.
    BarRect ToolBar;
    std::vector<PlacedButton> ToolButtons;
    // (PanelC width − 120) div 12.
    int RowButtonWidth = 0;
    // The lower row's buttons, the colour box (Panel1), the feed/fast
    // indicator (FastPanel) and its switch (FastFeedButton), in PanelC.
    std::vector<PlacedButton> RowButtons;
    // Height of the two lines with their margins.
    int RowHeight = 0;

    // The place of a button of either bar; an empty rectangle when there
    // is none of that name.
    BarRect PlaceOf(std::string_view name) const;
};

DesignButtonBars LayoutDesignButtons(const ButtonBarSizes& sizes);

}  // namespace trunovo::design
