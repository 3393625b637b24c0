// The design window's button bars: the tool bar of drawing tools and the
// plane buttons at the left, the entity line panel and the lower button
// panel under the drawing, and the read-out panel over it.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "design/panels/button_bars.h"
#include "design/ui/design_form.h"
#include "design/view/colour_palette.h"
#include "design/ui/form_widgets.h"
#include "platform/ui/qt_message_boxes.h"

namespace trunovo::design {
namespace {

using form_widgets::AddButton;
using form_widgets::AddEdit;
using form_widgets::AddLabel;

// The plane buttons use these sizes directly and LayoutDesignButtons passes them on for the tools,
// so both bars change together. The row height also gives the lower panel its first height, 2 * 24
// + 9 = 57, until the layout sets the real one.
constexpr int kToolButtonWidth = 34;
constexpr int kToolButtonHeight = 19;
constexpr int kRowButtonHeight = 24;

// Name becomes the widget's object name. The layout and the functions that wire the commands find
// the button by it, so a changed name must be changed in every lookup too.
struct BarButton {
    const char* Name;
    const char* Caption;
    const char* Hint;
};

// The parent given owns the panel. The width of 100 is only a start: the tool, plane and lower
// button bars are resized later in this file.
QFrame* BarPanel(QWidget* parent, const char* name, int height) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->resize(100, height);
    return panel;
}

}  // namespace

// Creates the tools without a place or a command; their commands are connected by other builders,
// which look them up by name. Only the plane buttons are complete when this returns.
void DesignForm::BuildToolBar(QWidget* client) {
    toolBar_ = BarPanel(client, "ToolBar", 100);
    const BarButton tools[] = {
        {"NewDrawingButton", "New", "New Drawing"}, {"ToolDesign", "Tool", "/Material"},
        {"SlotButton", "Fast", "Fast Traverse"},    {"LineButton", "Line", "Linear"},
        {"PolyLineButton", "Poly", "Multiple Linears"}, {"ClwArcButton", "CW", "Clock Wise Arc"},
        {"AntiClwArcButton", "CCW", "Anti Clock Wise Arc"}, {"SquareButton", "Sq", "Rectangle"},
        {"CircleButton", "Circ", "Circle"},         {"HoleButton", "Pt", "Point"},
        {"FontButton", "Font", "Fonts"},            {"ClipArtButton", "Clip", "ClipArt"},
        {"BilletButton", "Bil", "Billet Section"},  {"BilletShape", "Fill", "fill to black line"},
        {"DatumButton", "Dat", "Select a new datum"}, {"SimButton", "3D", "Show 3d Graphics"},
    };
    // Placed by LayoutDesignButtons.
    for (const BarButton& b : tools) AddButton(toolBar_, b.Name, b.Caption, b.Hint, QRect());

    // The drawing planes, one down at a time, in a bar of their own below.
    planeBar_ = BarPanel(client, "PlaneBar", 100);
    const BarButton planes[] = {{"XYButton", "XY", "Milling XY Plane"},
                                {"XZbutton", "XZ", "Milling XZ Plane"},
                                {"YZbutton", "YZ", "Milling YZ Plane"},
                                {"ZXbutton", "ZX", "Turning"}};
    DesignSetup& s = c_.Setup;
    // Paired with the planes by index, so both arrays must keep the same order. The lambdas refer
    // to the set-up itself, which lives outside this function, and stay valid after it returns.
    const std::function<void()> handlers[] = {[&s] { s.XYButtonClick(); }, [&s] { s.XZbuttonClick(); },
                                              [&s] { s.YZbuttonClick(); }, [&s] { s.ZXbuttonClick(); }};
    // The pitch is 19 + 2 = 21 pixels, so the four buttons start at 2, 23, 44 and 65.
    for (std::size_t k = 0; k < std::size(planes); ++k) {
        QPushButton* button =
            AddButton(planeBar_, planes[k].Name, planes[k].Caption, planes[k].Hint,
                      QRect(2, 2 + static_cast<int>(k) * (kToolButtonHeight + 2), kToolButtonWidth, kToolButtonHeight),
                      true);
        button->setCheckable(true);
        // The handler changes the set-up first and ShowSetup then shows the result. The signal is
        // clicked, which setChecked does not emit, so checking a button from the records cannot
        // run its handler again.
        connect(button, &QPushButton::clicked, this, [this, handler = handlers[k]] {
            handler();
            ShowSetup();
        });
    }
    // Four pitches and a margin give 4 * 21 + 2 = 86; the last button ends at 65 + 19 = 84, which
    // leaves 2 pixels below it. The 4 must follow the number of planes.
    planeBar_->resize(kToolButtonWidth + 4, 4 * (kToolButtonHeight + 2) + 2);
}

void DesignForm::BuildLowerPanels(QWidget* client) {
    // The entity line panel: the entity shown and its angles.
    lineBar_ = BarPanel(client, "cnclinepanel", 25);
    AddLabel(lineBar_, "GeomNolabel", "Entity", QRect(4, 3, 40, 19));
    // A starting text only: ShowEntryPanel overwrites the entity number, both angles and the
    // position from the entry record. It does not touch AngleDiff.
    AddEdit(lineBar_, "GeomNumberEdit", QRect(46, 3, 50, 19), false)->setText(QStringLiteral("0"));
    AddLabel(lineBar_, "Startanglelabel", "Start Angle", QRect(104, 3, 64, 19));
    AddEdit(lineBar_, "StartangleEdit", QRect(170, 3, 60, 19), false);
    AddLabel(lineBar_, "Endanglelabel", "End Angle", QRect(238, 3, 60, 19));
    AddEdit(lineBar_, "endangleEdit", QRect(300, 3, 60, 19), false);
    AddEdit(lineBar_, "GeomPosEdit", QRect(368, 3, 60, 19), false);
    AddEdit(lineBar_, "AngleDiff", QRect(436, 3, 60, 19), false);

    BuildEntryPanel();

    // The lower button panel: the modes and the editing commands.
    buttonPanel_ = BarPanel(client, "PanelC", 2 * kRowButtonHeight + 9);
    // Nine of these are the mode buttons that BuildViewControls later makes checkable and groups,
    // so this panel has to be built before it runs.
    const BarButton commands[] = {
        {"DrawGeom", "Draw", ""},       {"EditGeom", "Edit", ""},          {"SelectGeom", "Select", ""},
        {"OrderButton", "Order", ""},   {"ClearSelectedGeom", "Clear", ""}, {"ReverseGeom", "Reverse", ""},
        {"Fillet", "Fillet", ""},       {"Chamfer", "Chamfer", ""},        {"TrimGeom", "Trim", ""},
        {"Tangent", "Tangent", ""},     {"OffsetGeom", "Offset", ""},      {"Zoom", "Zoom", ""},
        {"Pan", "Pan", ""},             {"Centre", "Centre", ""},          {"MoveGeom", "Move", ""},
        {"CopyOn", "Copy Off", ""},     {"RotateGeom", "Rotate", ""},      {"Mirror", "Mirror", ""},
        {"ScaleButton", "Scale", ""},   {"Extend", "Extend", ""},          {"Undo", "Undo", "Undoes the last operation"},
        {"Redo", "Redo", ""},           {"ChangeButton", "Change", "Changes the feed,speed,depth values"},
        {"FastFeedButton", "F", "Feed/Fast traverse move"},
    };
    // Placed by LayoutDesignButtons.
    for (const BarButton& b : commands) AddButton(buttonPanel_, b.Name, b.Caption, b.Hint, QRect());
    auto* copy = buttonPanel_->findChild<QPushButton*>(QStringLiteral("CopyOn"));
    copy->setEnabled(true);
    connect(copy, &QPushButton::clicked, this, [this] { c_.Setup.CopyOnClick(); });
    auto* clear = buttonPanel_->findChild<QPushButton*>(QStringLiteral("ClearSelectedGeom"));
    clear->setEnabled(true);
    connect(clear, &QPushButton::clicked, this, [this] {
        // The selection is cleared before the entry panel and the drawing are shown, so both show
        // the state after the command.
        c_.Setup.Modes().ClearSelectedGeomClick(true);
        ShowEntryPanel();
        Redraw();
    });
    // The colour box and the feed/fast indicator.
    for (const char* name : {"Panel1", "FastPanel"}) {
        // The layout places the frame by its own name, while the painting and the press filter of
        // the colour strip look up the label inside it. Both names are needed.
        auto* box = new QFrame(buttonPanel_);
        box->setObjectName(QString::fromLatin1(name));
        box->setFrameShape(QFrame::Box);
        auto* picture = new QLabel(box);
        picture->setObjectName(QString::fromLatin1(std::string_view(name) == "Panel1" ? "ColorImage" : "FastImage"));
        picture->setToolTip(std::string_view(name) == "Panel1" ? QString() : QStringLiteral("Feed/Fast traverse move"));
    }

    BuildPullDownPanel(client);
}

// Has the free function of the same name compute every rectangle, then applies them. The design::
// prefix is needed there, as the plain name would find this member. It needs both button bars and
// the plane bar built.
void DesignForm::LayoutDesignButtons() {
    ButtonBarSizes sizes;
    sizes.ToolButtonWidth = kToolButtonWidth;
    sizes.ToolButtonHeight = kToolButtonHeight;
    sizes.ScrollBoxTop = kHeaderHeight;
    // A client narrower than 3 pixels gives a width of 0, not a negative one.
    sizes.PanelCWidth = std::max(0, client_->width() - 3);
    sizes.RowButtonHeight = kRowButtonHeight;
    const DesignButtonBars bars = design::LayoutDesignButtons(sizes);
    const auto place = [](QWidget* w, const BarRect& r) { w->setGeometry(r.Left, r.Top, r.Width, r.Height); };
    toolBar_->setGeometry(bars.ToolBar.Left, bars.ToolBar.Top, bars.ToolBar.Width, bars.ToolBar.Height);
    // A name in the layout without a widget in this bar is skipped.
    for (const PlacedButton& b : bars.ToolButtons)
        if (auto* w = toolBar_->findChild<QWidget*>(platform::ToQt(std::string(b.Name)))) place(w, b.Place);
    // QRect::bottom() is the last row inside the bar, so 1 leads to the first row below it and 2
    // is the gap. A bar at top 22 and 300 high has its bottom at 321, and the plane bar goes to
    // 324.
    planeBar_->move(toolBar_->x(), toolBar_->geometry().bottom() + 1 + 2);
    for (const PlacedButton& b : bars.RowButtons)
        if (auto* w = buttonPanel_->findChild<QWidget*>(platform::ToQt(std::string(b.Name)))) place(w, b.Place);
    buttonPanel_->resize(sizes.PanelCWidth, bars.RowHeight);
    // Refreshed at every layout, because the button's right edge moves with the width of the
    // window.
    c_.Model.Entry.MirrorButtonRight = bars.PlaceOf("Mirror").Right();

    // Fresh pictures the size of their boxes, then the palette on them.
    const BarRect colour = bars.PlaceOf("Panel1"), fast = bars.PlaceOf("FastPanel");
    // At least one pixel each way, since a QImage with a zero side is null and cannot be painted
    // on. New pixels are undefined until DrawColourPalette runs below.
    colourImage_ = QImage(std::max(1, colour.Width), std::max(1, colour.Height), QImage::Format_RGB32);
    fastImage_ = QImage(std::max(1, fast.Width), std::max(1, fast.Height), QImage::Format_RGB32);
    // The label starts at 0,0 and has the picture's size, so the x of a press on the strip is also
    // the x in colourImage_.
    Control<QLabel>("ColorImage")->setGeometry(0, 0, colour.Width, colour.Height);
    Control<QLabel>("FastImage")->setGeometry(0, 0, fast.Width, fast.Height);
    DrawColourPalette();
}

// Repaints the images at the size the last layout gave them and hands copies to the labels.
// ShowEntryPanel calls it too, so the feed/fast indicator follows RapidDrawing after each command
// that shows the panel.
void DesignForm::DrawColourPalette() {
    design::DrawColourPalette(colourImage_, fastImage_, c_.Model.RapidDrawing);
    Control<QLabel>("ColorImage")->setPixmap(QPixmap::fromImage(colourImage_));
    Control<QLabel>("FastImage")->setPixmap(QPixmap::fromImage(fastImage_));
}

// Every name must belong to a push button that already exists, as the result of the lookup is used
// unchecked.
void DesignForm::ConnectCommandButtons(const std::vector<std::pair<const char*, std::function<void()>>>& commands) {
    for (const auto& [name, command] : commands) {
        auto* button = Control<QPushButton>(QString::fromLatin1(name));
        button->setEnabled(true);
        // The command is copied into the lambda, because the caller's list is usually a temporary
        // that is gone before the first click.
        connect(button, &QPushButton::clicked, this, [this, command = command] {
            command();
            ShowEntryPanel();
            Redraw();
        });
    }
}

}  // namespace trunovo::design
