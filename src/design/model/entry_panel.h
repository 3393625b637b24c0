#pragma once
// The entry panel below the drawing (PanelD), the entity line panel above it
// (cnclinepanel) and the read-out panel over the drawing (PullDownPanel), as
// the design window shows them: each control's place, visibility and text.
// The layout and the values are set by plain calls; the window only shows
// this record.
#include <cstdint>
#include <string>
#include <utility>

namespace trunovo::design {

// One control of a panel. Places are in the panel's pixels.
struct PanelControl {
    PanelControl() = default;
    PanelControl(int left, int top, int width, bool visible, std::string text = {})
        : Left(left), Top(top), Width(width), Visible(visible), Text(std::move(text)) {}

    int Left = 0;
    int Top = 3;
    int Width = 60;
    bool Visible = false;
    // An edit's text or a label's caption.
    std::string Text;
    // A label: the message whose text the caption is (0: its own caption).
    int Message = 0;

    int Right() const { return Left + Width; }
};

struct EntryPanel {
    // ---- PanelD.
    PanelControl StartPointLabel{4, 5, 30, true, "Start"};
    PanelControl StartPointX{40, 3, 64, true};
    PanelControl StartPointY{110, 3, 64, true};
    PanelControl EndPointLabel{186, 5, 30, true, "End"};
    PanelControl EndPointX{222, 3, 64, true};
    PanelControl EndPointY{292, 3, 64, true};
    PanelControl RadiusLabel{0, 5, 40, false, "Radius"};
    PanelControl Radius{0, 3, 56, false, "10"};
    PanelControl LengthLabel{0, 5, 40, false, "Length"};
    PanelControl LengthEdit{0, 3, 64, false};
    PanelControl AngleLabel{0, 5, 40, false, "Angle"};
    PanelControl AngleEdit{0, 3, 64, false};
    PanelControl CentreXLabel{0, 5, 50, false, "Centre X"};
    PanelControl CentreXedit{0, 3, 64, false};
    PanelControl CentreYlabel{0, 5, 50, false, "Centre Y"};
    PanelControl CentreYEdit{0, 3, 64, false};
    PanelControl RotateLabel{0, 5, 40, false, "Angle"};
    PanelControl RotateEdit{0, 3, 44, false, "45"};
    PanelControl NumberOfCopiesLabel{0, 5, 40, false, "Copies"};
    PanelControl NumberOfCopiesEdit{0, 3, 32, false, "1"};
    PanelControl MirrorX{0, 2, 70, false, "Mirror X"};
    PanelControl MirrorY{0, 2, 70, false, "Mirror Y"};
    PanelControl ListOfCycles{0, 3, 160, false};
    PanelControl Go1{0, 2, 34, false, "GO"};
    PanelControl Go2{0, 2, 34, false, "GO"};
    // The offset mode's own panel inside PanelD.
    bool OffsetPanelVisible = false;
    bool MirrorXChecked = false;
    bool MirrorYChecked = false;
    // The right edge of the lower row's Mirror button, where Mirror mode
    // puts the end fields it does not show.
    int MirrorButtonRight = 0;

    // ---- cnclinepanel.
    // The number of the entity shown.
    std::string GeomNumberEdit = "0";
    std::string StartangleEdit;
    std::string endangleEdit;
    std::string GeomPosEdit;
    // The entity's last program block (BlockText), shown when it is picked.
    std::string BlockText;

    // ---- PullDownPanel: the snapped point relative to the active datum,
    // in a colour that says which point of an entity it is (white for a
    // point of the grid or the mouse itself).
    std::string Axis1Pos;
    std::string Axis2Pos;
    std::int32_t ReadOutColour = 0xFFFFFF;
};

// The drag of the read-out panel by its handle (Shape1).
struct PullDownDrag {
    // Where the handle was grabbed, in the handle's pixels.
    int DragOriginX = 0, DragOriginY = 0;
    bool Dragging = false;
};

}  // namespace trunovo::design
