// The click state machine, run on every release over the drawing: the view
// modes act, Move, Rotate and Mirror take their first points, a selection
// window ends, the drawing tool takes its point (and makes its entity when
// the last one is in), and Edit, Select and Offset mode select by click.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "design/entities/derived_values.h"
#include "design/entities/entity_constructors.h"
#include "design/model/design_text.h"
#include "design/model/model_operations.h"
#include "design/mouse/drawing_mouse.h"
#include "design/mouse/mouse_messages.h"
#include "shared/geometry/plane_geometry.h"

namespace trunovo::design {
namespace {

// The comparison is exact, with no tolerance: points that differ by the smallest fraction count as
// two points.
bool SamePoint(shared::Point2 a, shared::Point2 b) { return a.X == b.X && a.Y == b.Y; }

// A character that could take a glyph's file name out of its font folder.
bool UnsafeFileCharacter(char c) {
    // The cast matters where char is signed: without it a byte above 127 would be negative and
    // pass for a control character.
    return c == '\\' || c == '/' || c == '.' || c == ':' || static_cast<unsigned char>(c) < 32;
}

}  // namespace

// Callers add or change their entity first, so that the repaint shows it before the drawing ends.
void DrawingMouse::FinishDrawing(QImage& image) {
    Repaint(image);
    c_.Model.Modes.EndDrawing();
}

void DrawingMouse::HandleDrawingClick(QImage& image, int x, int y, MouseButton button) {
    DesignModel& m = c_.Model;
    MouseClickState& k = m.Clicks;
    DrawingModeState& modes = m.Modes;
    // Stands before the test for an ignored click, so the saved snap choice comes back on that
    // release as well.
    m.Settings.SnapGroup = k.SavedSnapChoice;
    if (k.IgnoreNextClick) {
        // The flag swallows a single release; the next one is handled as usual.
        k.IgnoreNextClick = false;
        return;
    }
    if (c_.Redraw.Display().Panning) c_.Redraw.EndPan(image);
    if (modes.IsDown(ModeButton::Zoom)) {
        // The two factors are reciprocal, about 1.333 and 0.75, so a left click followed by a
        // right click multiplies out to the same zoom.
        if (button == MouseButton::Left) c_.Redraw.ZoomAboutCentre(image, 1 / 0.75f);
        if (button == MouseButton::Right) c_.Redraw.ZoomAboutCentre(image, 0.75f);
    }
    // Called on each release that gets this far, because the method tests the mode buttons itself.
    ClickMoveRotateMirror();
    if (modes.WindowSelecting) ClickWindowSelection();
    if (modes.IsDown(ModeButton::DrawGeom) && k.PointValid) ClickInDrawTool(image, x, y, button);

    // WindowSelecting is read below, after ClickWindowSelection may have cleared it, so the
    // release that closes a window can go on to the pick test and the repaint.
    const bool selectOrOffset = modes.IsDown(ModeButton::SelectGeom) || modes.IsDown(ModeButton::OffsetGeom);
    if (modes.IsDown(ModeButton::EditGeom) || (selectOrOffset && !modes.WindowSelecting)) {
        if (k.PickGroup == pick_group::MidPoint) ClickSelectEntity();
        Repaint(image);
    }
}

void DrawingMouse::ClickMoveRotateMirror() {
    DesignModel& m = c_.Model;
    MouseClickState& k = m.Clicks;
    DrawingModeState& modes = m.Modes;
    EntryPanel& e = m.Entry;
    const auto askForGo = [&] {
        c_.Entry.SetupEntryPanel();
        m.Messages().ShowMessagePaused(c_.Messages.Text(kMsgPressGo));
    };
    // The first click stores the reference point and fills the start fields from the panel's axis
    // positions. Clicks after that change no values and only ask for Go.
    if ((modes.IsDown(ModeButton::RotateGeom) || modes.IsDown(ModeButton::Mirror)) && k.PointValid) {
        if (modes.ClickStage == 0) {
            modes.ClickStage = 1;
            c_.Entry.SetupEntryPanel();
            k.MoveReference = k.LastPoint;
            e.StartPointX.Text = e.Axis1Pos;
            e.StartPointY.Text = e.Axis2Pos;
        } else if (modes.ClickStage == 1) {
            askForGo();
        }
    }
    if (!modes.IsDown(ModeButton::MoveGeom)) return;
    if (modes.ClickStage == 0) {
        modes.ClickStage = 1;
        c_.Entry.SetupEntryPanel();
        k.MoveReference = k.LastPoint;
    } else if (modes.ClickStage == 1) {
        // The move runs from the base point to the point under the mouse.
        const float x = TextToFloatOrZero(e.Axis1Pos);
        const float y = TextToFloatOrZero(e.Axis2Pos);
        e.StartPointX.Text = e.Axis1Pos;
        e.StartPointY.Text = e.Axis2Pos;
        // The end fields take the displacement and not the position: a reference X of 10 and a
        // panel position of 25 give 15.
        e.EndPointX.Text = c_.Values.PanelNumber(x - k.MoveReference.X);
        e.EndPointY.Text = c_.Values.PanelNumber(y - k.MoveReference.Y);
        modes.ClickStage = 2;
        c_.Entry.SetupEntryPanel();
    } else if (modes.ClickStage == 2) {
        // The move is already set, so further clicks leave the fields as they are and repeat the
        // prompt.
        askForGo();
    }
}

void DrawingMouse::ClickWindowSelection() {
    DesignModel& m = c_.Model;
    MouseClickState& k = m.Clicks;
    DrawingModeState& modes = m.Modes;
    // A window without extent, or one whose second corner is not yet due, leaves WindowSelecting
    // set, so a later release can still close it.
    if (SamePoint(k.LastPoint, k.SecondPoint) || modes.ClickStage != 2) return;
    modes.WindowSelecting = false;
    c_.Entry.SetupEntryPanel();
    SelectInsideWindow(m, k.LastPoint, k.SecondPoint);
    modes.EndDrawing();
    if (m.ToolpathList.Empty()) return;
    // SelectInsideWindow appends to ToolpathList, so the first number may be an entity selected
    // before this window was drawn. Its values and cycle template are the ones shown.
    const int first = m.ToolpathList.NumberAt(0);
    c_.Values.ShowCuttingDataOfGeom(first);
    c_.Templates.LoadCycleTemplate(m.Geom(first).TypeName);
}

void DrawingMouse::ClickSelectEntity() {
    DesignModel& m = c_.Model;
    const int n = m.Clicks.PickedEntity;
    TGeom& g = m.Geom(n);
    const bool offsetMode = m.Modes.IsDown(ModeButton::OffsetGeom);
    const bool editMode = m.Modes.IsDown(ModeButton::EditGeom);
    // Offset mode: each click on a selected entity moves its side marker
    // on: right, left, none.
    if (offsetMode && g.Selected) g.OffsetSide = static_cast<std::uint16_t>((g.OffsetSide + 1) % 3);
    // In Offset mode a selected entity takes this branch again and is not switched off, so
    // repeated clicks can step its marker from 0 to 1, 2 and back to 0.
    if (!g.Selected || offsetMode) {
        if (g.GeomType != geom_type::ActiveDatum) {
            // Edit and Offset mode keep one entity selected, while Select mode adds to the
            // selection. The clearing must come before the flag and the lists are set, or it would
            // wipe the new choice.
            if (editMode || offsetMode) DeselectAll(m);
            g.Selected = 1;
            m.ToolpathList.Add(n);
            c_.Values.ShowCuttingDataOfGeom(n);
            m.SelectedList.Add(n);
            m.Entry.BlockText = g.BlockText;
            c_.Values.ShowGeomValues(n);
            if (editMode && g.GeomType == geom_type::Datum) ActivateDatum(m, n);
            clickSelection_ = ClickSelection::Selected;
        }
    } else {
        // Reached outside Offset mode only: a click on an entity that is already selected takes it
        // out of the selection.
        g.Selected = 0;
        m.ToolpathList.RemoveFirst(n);
        clickSelection_ = ClickSelection::Deselected;
    }
    // Must follow the selection steps, since DeselectAll puts "0" in the number field and would
    // overwrite the clicked number.
    GeomNumberEditChange(m, std::to_string(n));
    c_.Entry.SetupEntryPanel();
}

void DrawingMouse::ClickInDrawTool(QImage& image, int x, int y, MouseButton button) {
    DesignModel& m = c_.Model;
    MouseClickState& k = m.Clicks;
    DrawingModeState& modes = m.Modes;
    EntryPanel& e = m.Entry;
    const shared::Point2 datum = m.ActiveDatumPoint;
    // At stage 1 only the first point is known, so the start fields follow it. From stage 2 on
    // SecondPoint moves and the end fields follow that, both relative to the active datum.
    if (modes.ClickStage == 1) {
        e.StartPointX.Text = DatumRelative(k.LastPoint.X, datum.X);
        e.StartPointY.Text = DatumRelative(k.LastPoint.Y, datum.Y);
    } else {
        e.EndPointX.Text = DatumRelative(k.SecondPoint.X, datum.X);
        e.EndPointY.Text = DatumRelative(k.SecondPoint.Y, datum.Y);
    }
    DrawPreview(image, platform::PenMode::Copy);

    // The tool and stage are copied first, so the cases below test the stage in which the release
    // arrived, even after one of them moves ClickStage on or ends the drawing.
    const int tool = modes.DrawTool;
    const int stage = modes.ClickStage;
    const bool differ = !SamePoint(k.LastPoint, k.SecondPoint);
    // In the YZ plane the first axis runs right to left, so an arc's two
    // points go the other way round.
    const bool yz = m.CurrentPlane == drawing_plane::YZ;
    // For example, an arc clicked from P to Q in the YZ plane is handed on as Q to P.
    const shared::Point2 arcStart = yz ? k.SecondPoint : k.LastPoint;
    const shared::Point2 arcEnd = yz ? k.LastPoint : k.SecondPoint;
    switch (tool) {
        case draw_tool::Datum:
        case draw_tool::Point:
        case draw_tool::Fill:
            if (stage != 1 || !modes.FirstPointTaken) return;
            // These tools take one click, but their constructors take two points, so both are made
            // the same.
            k.SecondPoint = k.LastPoint;
            if (tool == draw_tool::Datum) AddDatum(m, k.LastPoint.X, k.LastPoint.Y, k.SecondPoint.X, k.SecondPoint.Y);
            if (tool == draw_tool::Point) AddPoint(m, k.LastPoint.X, k.LastPoint.Y, k.SecondPoint.X, k.SecondPoint.Y);
            if (tool == draw_tool::Fill) {
                // The seed floods up to black lines: the selection becomes
                // the black boundary first.
                for (int n = 1; n <= m.EntityCount(); ++n)
                    if (m.Geom(n).Selected) m.Geom(n).Colour = 0;
                AddUserPoint(m, k.LastPoint.X, k.LastPoint.Y, k.SecondPoint.X, k.SecondPoint.Y);
            }
            FinishDrawing(image);
            return;
        case draw_tool::FastTraverse:
        case draw_tool::Line:
            if (stage != 2) return;
            // Equal points add no line, yet the tool still finishes, so a click without movement
            // ends the drawing.
            if (differ) AddTraverse(m, k.LastPoint, k.SecondPoint);
            FinishDrawing(image);
            return;
        case draw_tool::MultipleLines:
            // The chain ends on a right click or on a release at the previous point, and neither
            // adds a segment. Stage 1 is exempt because no second point exists yet.
            if (stage != 1 && (!differ || button == MouseButton::Right)) {
                FinishDrawing(image);
                return;
            }
            if (stage != 2) return;
            AddTraverse(m, k.LastPoint, k.SecondPoint);
            Repaint(image);
            BeginRubberBand(image, x, y);
            // The end of this line starts the next: after (0,0) to (5,0) the following segment
            // begins at (5,0). The move comes last because AddTraverse needs the old start.
            k.LastPoint = k.SecondPoint;
            return;
        case draw_tool::Fonts:
            if (stage != 2) return;
            // No FinishDrawing here: the drawing ends first, and ClickLettering repaints by itself
            // once its glyphs are in.
            modes.EndDrawing();
            if (differ) ClickLettering(image);
            return;
        case draw_tool::BilletSection:
        case draw_tool::Rectangle:
            if (stage != 2) return;
            if (differ && tool == draw_tool::BilletSection) ClickBilletSquare();
            if (differ && tool == draw_tool::Rectangle)
                AddRectangle(m, k.LastPoint.X, k.LastPoint.Y, k.SecondPoint.X, k.SecondPoint.Y);
            FinishDrawing(image);
            return;
        case draw_tool::CircleTwoPoint:
            if (stage != 2) return;
            if (differ) AddCircularPocket(m, k.LastPoint.X, k.LastPoint.Y, k.SecondPoint.X, k.SecondPoint.Y);
            FinishDrawing(image);
            return;
        case draw_tool::ClockwiseArc:
        case draw_tool::AnticlockwiseArc:
        case draw_tool::ClockwiseTangentArc:
        case draw_tool::AnticlockwiseTangentArc:
            // The first release already moves these on: the next press
            // takes the end point.
            if (stage == 1) {
                // The stage moves on without FinishDrawing, so the tool stays active with its
                // first point kept in LastPoint.
                modes.ClickStage = 2;
                return;
            }
            if (stage != 2) return;
            if (tool == draw_tool::ClockwiseArc || tool == draw_tool::AnticlockwiseArc) {
                AddArcBy2Points(m, arcStart, arcEnd);
            } else {
                AddTangentArc(m, arcStart, arcEnd);
            }
            FinishDrawing(image);
            return;
        case draw_tool::ClipArt:
            // Equal corners leave the tool waiting for a box.
            if (stage != 2 || !differ) return;
            c_.Plots.ImportClipArtPlot();
            FinishDrawing(image);
            return;
        case draw_tool::CircleThreePoint:
            // Stage 1 is not moved on here, unlike the arcs below: ClickThreePoints returns
            // without effect until the stage is 2.
            ClickThreePoints(image, true);
            return;
        case draw_tool::ClockwiseThreePointArc:
        case draw_tool::AnticlockwiseThreePointArc:
            if (stage == 1) {
                modes.ClickStage = 2;
                return;
            }
            ClickThreePoints(image, false);
            return;
        default:
            // Picture tools share one handler. A number outside their range, or a stage other than
            // 2, does nothing.
            if (tool >= draw_tool::FirstPicture && tool <= draw_tool::LastPicture && stage == 2) {
                ClickPictureItem(image);
                return;
            }
            return;
    }
}

void DrawingMouse::ClickThreePoints(QImage& image, bool circle) {
    DesignModel& m = c_.Model;
    MouseClickState& k = m.Clicks;
    DrawingModeState& modes = m.Modes;
    if (modes.ClickStage == 2) {
        // SecondPoint is used again for the third click, so the middle point has to be saved now.
        k.MiddlePoint = k.SecondPoint;
        modes.ClickStage = 3;
        return;
    }
    if (modes.ClickStage != 3) return;
    // A circle waits for a third point apart from the first; an arc takes
    // whatever it is given.
    if (circle && SamePoint(k.LastPoint, k.SecondPoint)) return;
    const shared::Point2 a = k.LastPoint, b = k.MiddlePoint, c = k.SecondPoint;
    shared::PlaneGeometry& arc = m.PrepareArcScratch();
    // Fails when no circle passes through the points, as when they lie on one line. The message is
    // then shown and the drawing ends without an entity.
    if (arc.CircleCentreFrom3Points(a.X, a.Y, b.X, b.Y, c.X, c.Y)) {
        const shared::Point2 centre{arc.ArcCentre.X, arc.ArcCentre.Y};
        const float radius = shared::CircumRadius(a.X, a.Y, b.X, b.Y, c.X, c.Y);
        if (circle) {
            AddCircle(m, centre.X, centre.Y, radius);
        } else if (m.CurrentPlane == drawing_plane::YZ) {
            // The ends are swapped for the flipped plane, as in ClickInDrawTool. The middle point
            // is not passed on; it has done its work in the radius.
            AddArcByRadius(m, c, a, radius);
        } else {
            AddArcByRadius(m, a, c, radius);
        }
    } else {
        m.Messages().ShowMessagePaused(c_.Messages.Text(kMsgNoCircleThrough3Points));
    }
    FinishDrawing(image);
}

void DrawingMouse::ClickLettering(QImage& image) {
    DesignModel& m = c_.Model;
    const std::string& text = m.Edits.Fontedit;
    const ListChoice& fonts = c_.FontShpBox;
    // An index outside the list, such as -1 for no choice, gives an empty font name instead of
    // reading past the items.
    const std::string font = fonts.ItemIndex >= 0 && fonts.ItemIndex < static_cast<int>(fonts.Items.size())
                                 ? fonts.Items[static_cast<std::size_t>(fonts.ItemIndex)]
                                 : std::string();
    // CharIndex is the position in the whole text, skipped characters included: in "A B" the B has
    // index 2, not 1.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        // A blank or a character no glyph file can be named after keeps
        // its cell empty.
        m.Clicks.CharIndex = static_cast<int>(i);
        if (ch == ' ') continue;
        // Small letters have a folder of their own because Windows file names do not normally
        // distinguish case, so a.plt and A.plt could not lie side by side.
        const bool lower = ch >= 'a' && ch <= 'z';
        const std::string folder = c_.InstallFolder + "\\FontShp\\" + font + (lower ? "\\LowerC\\" : "\\");
        // The path is built from the plain character only: one that could
        // lead out of the font folder is never looked for and has no glyph,
        // like a missing one.
        if (UnsafeFileCharacter(ch)) {
            c_.Plots.SkipGlyph(folder + ch + ".plt");
            continue;
        }
        c_.OpenFontDialog.FileName = folder + ch + ".plt";
        c_.Plots.ImportFontPlot();
    }
    // One repaint serves the whole text, after the last glyph.
    Repaint(image);
}

void DrawingMouse::ClickBilletSquare() {
    DesignModel& m = c_.Model;
    const MouseClickState& k = m.Clicks;
    // One billet square per drawing: an existing one takes the new corners.
    if (FindBilletSquare(m)) {
        TGeom& g = m.Geom(m.BilletSquareEntity);
        g.StartX = k.LastPoint.X;
        g.StartY = k.LastPoint.Y;
        g.EndX = k.SecondPoint.X;
        g.EndY = k.SecondPoint.Y;
    } else {
        AddBilletSquare(m, k.LastPoint.X, k.LastPoint.Y, k.SecondPoint.X, k.SecondPoint.Y);
        // The new square is the last entity, so the count is its number. Storing it lets the steps
        // below treat new and existing squares alike.
        m.BilletSquareEntity = m.EntityCount();
    }
    // Both branches store the corners as they were clicked, so they are put in order before the
    // derived values are worked out.
    NormaliseCorners(m, m.BilletSquareEntity);
    UpdateGeomDerived(m, m.BilletSquareEntity);
    m.Geom(m.BilletSquareEntity).TypeName = type_name::BilletSquare;
}

void DrawingMouse::ClickPictureItem(QImage& image) {
    DesignModel& m = c_.Model;
    MouseClickState& k = m.Clicks;
    // These are references, so the swaps below reorder the stored click points too. Corners (8,2)
    // and (3,6) become (3,2) and (8,6), which lets the designed sizes be added to a.
    shared::Point2& a = k.LastPoint;
    shared::Point2& b = k.SecondPoint;
    // LastPoint the lower-left corner, SecondPoint the upper-right.
    if (a.X > b.X) std::swap(a.X, b.X);
    if (a.Y > b.Y) std::swap(a.Y, b.Y);
    if (SamePoint(a, b)) {
        FinishDrawing(image);
        return;
    }
    const DesignedToolSize designed = c_.Neighbours.DesignedSize();
    const int group = m.BitMapGroup;
    switch (m.CurrentPlane) {
        case drawing_plane::XZ: AddBitmapItemXZ(m, a.X, a.Y, b.X, b.Y); break;
        case drawing_plane::YZ: AddBitmapItemYZ(m, a.X, a.Y, b.X, b.Y); break;
        case drawing_plane::ZX:
            // With a valid designed size, an internal turning tool keeps the drawn X range and
            // takes its height from DesignedWidth; an external one keeps the drawn Y range and
            // takes its length from DesignedLength. Without one, both use the drawn box.
            if (designed.DesignedSizeValid && group == bitmap_group::InternalTurn) {
                AddBitmapItem(m, a.X, a.Y, b.X, a.Y + designed.DesignedWidth);
            } else if (designed.DesignedSizeValid && group == bitmap_group::ExternalTurn) {
                AddBitmapItem(m, a.X, a.Y, a.X + designed.DesignedLength, b.Y);
            } else if (group != bitmap_group::Billet) {
                AddBitmapItem(m, a.X, a.Y, b.X, b.Y);
            } else {
                // A lathe billet lies symmetric about the row of the corner
                // nearer the axis.
                const float c = std::fabs(a.Y) <= std::fabs(b.Y) ? a.Y : b.Y;
                // d is the full drawn height, laid off on both sides of c: Y values 2 and 10 give
                // c = 2 and d = 8, so the billet runs from -6 to 10.
                const float d = std::fabs(a.Y - b.Y);
                AddBitmapItem(m, a.X, c - d, b.X, c + d);
            }
            break;
        default:
            // A punch with a designed size uses only the lower-left corner of the box; how far the
            // box was drawn has no effect on its size.
            if (designed.DesignedSizeValid && group == bitmap_group::PunchNibble) {
                AddBitmapItem(m, a.X, a.Y, a.X + designed.DesignedLength, a.Y + designed.DesignedWidth);
            } else {
                AddToolBitmapItem(m, a.X, a.Y, b.X, b.Y);
            }
            break;
    }
    Repaint(image);
    AssignNextToolNumber(m);
    // The count stands for the item just added, so no other entity may be added between the switch
    // and this call.
    UpdateGeomDerived(m, m.EntityCount());
    FinishDrawing(image);
}

}  // namespace trunovo::design
