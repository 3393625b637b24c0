// The design window's button bars: the tool bar of drawing tools and plane
// buttons at the left, the entity line panel, the entry panel and the lower
// button panel under the drawing, and the coordinate panel over it.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "design/ui/design_form.h"
#include "design/ui/form_widgets.h"
#include "platform/ui/qt_message_boxes.h"

namespace trunovo::design {
namespace {

using form_widgets::AddButton;
using form_widgets::AddCheck;
using form_widgets::AddEdit;
using form_widgets::AddLabel;

constexpr int kToolButton = 30;
constexpr int kBarButtonWidth = 52;
constexpr int kBarButtonHeight = 24;

struct BarButton {
    const char* Name;
    const char* Caption;
    const char* Hint;
};

QFrame* BarPanel(QWidget* parent, const char* name, int height) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->resize(100, height);
    return panel;
}

}  // namespace

void DesignForm::BuildToolBar(QWidget* client) {
    toolBar_ = BarPanel(client, "ToolBar", 100);
    toolBar_->resize(2 * kToolButton + 6, 100);
    const BarButton tools[] = {
        {"DatumButton", "Dat", "Datum"},       {"SlotButton", "Slot", "Slot"},
        {"LineButton", "Line", "Line"},        {"PolyLineButton", "Poly", "Polyline"},
        {"ClwArcButton", "CW", "Clockwise Arc"}, {"AntiClwArcButton", "CCW", "Anticlockwise Arc"},
        {"SquareButton", "Sq", "Rectangle"},   {"CircleButton", "Circ", "Circle"},
        {"HoleButton", "Hole", "Hole"},        {"FontButton", "Font", "Lettering"},
        {"BilletButton", "Bil", "Billet Section"}, {"BilletShape", "Fill", "fill to black line"},
        {"ClipArtButton", "Clip", "Clip Art"}, {"ToolDesign", "Tool", "Picture Item"},
        {"NewDrawingButton", "New", "New Drawing"}, {"SimButton", "3D", "Show 3d Graphics"},
    };
    int i = 0;
    for (const BarButton& b : tools) {
        AddButton(toolBar_, b.Name, b.Caption, b.Hint,
                  QRect(3 + (i % 2) * kToolButton, 3 + (i / 2) * kToolButton, kToolButton, kToolButton));
        ++i;
    }
    // The drawing planes, one down at a time.
    const BarButton planes[] = {{"XYButton", "XY", "Milling XY Plane"},
                                {"XZbutton", "XZ", "Milling XZ Plane"},
                                {"YZbutton", "YZ", "Milling YZ Plane"},
                                {"ZXbutton", "ZX", "Turning"}};
    DesignSetup& s = c_.Setup;
    const std::function<void()> handlers[] = {[&s] { s.XYButtonClick(); }, [&s] { s.XZbuttonClick(); },
                                              [&s] { s.YZbuttonClick(); }, [&s] { s.ZXbuttonClick(); }};
    const int planeTop = 3 + ((i + 1) / 2) * kToolButton + 6;
    for (std::size_t k = 0; k < std::size(planes); ++k) {
        QPushButton* button = AddButton(toolBar_, planes[k].Name, planes[k].Caption, planes[k].Hint,
                                        QRect(3 + static_cast<int>(k % 2) * kToolButton,
                                              planeTop + static_cast<int>(k / 2) * kToolButton, kToolButton,
                                              kToolButton),
                                        true);
        button->setCheckable(true);
        connect(button, &QPushButton::clicked, this, [this, handler = handlers[k]] {
            handler();
            ShowSetup();
        });
    }
}

void DesignForm::BuildLowerPanels(QWidget* client) {
    // The entity line panel: the entity shown and its angles.
    lineBar_ = BarPanel(client, "cnclinepanel", 25);
    AddLabel(lineBar_, "GeomNolabel", "Entity", QRect(4, 3, 40, 19));
    AddEdit(lineBar_, "GeomNumberEdit", QRect(46, 3, 50, 19), false)->setText(QStringLiteral("0"));
    AddLabel(lineBar_, "Startanglelabel", "Start Angle", QRect(104, 3, 64, 19));
    AddEdit(lineBar_, "StartangleEdit", QRect(170, 3, 60, 19), false);
    AddLabel(lineBar_, "Endanglelabel", "End Angle", QRect(238, 3, 60, 19));
    AddEdit(lineBar_, "endangleEdit", QRect(300, 3, 60, 19), false);
    AddEdit(lineBar_, "GeomPosEdit", QRect(368, 3, 60, 19), false);
    AddEdit(lineBar_, "AngleDiff", QRect(436, 3, 60, 19), false);

    // The entry panel: the line tool's start and end points; the other
    // fields wait for their tools.
    entryPanel_ = BarPanel(client, "PanelD", 25);
    AddLabel(entryPanel_, "StartPointLabel", "Start", QRect(4, 3, 34, 19));
    AddEdit(entryPanel_, "StartPointX", QRect(40, 3, 60, 19), false);
    AddEdit(entryPanel_, "StartPointY", QRect(106, 3, 60, 19), false);
    AddLabel(entryPanel_, "EndPointLabel", "End", QRect(178, 3, 30, 19));
    AddEdit(entryPanel_, "EndPointX", QRect(210, 3, 60, 19), false);
    AddEdit(entryPanel_, "EndPointY", QRect(276, 3, 60, 19), false);
    AddLabel(entryPanel_, "CentreXLabel", "Centre X", QRect(348, 3, 56, 19));
    AddEdit(entryPanel_, "CentreXedit", QRect(406, 3, 60, 19), false);
    AddLabel(entryPanel_, "CentreYlabel", "Centre Y", QRect(474, 3, 56, 19));
    AddEdit(entryPanel_, "CentreYEdit", QRect(532, 3, 60, 19), false);
    for (const char* hidden : {"CentreXLabel", "CentreXedit", "CentreYlabel", "CentreYEdit"})
        entryPanel_->findChild<QWidget*>(QString::fromLatin1(hidden))->hide();
    // The chosen format's commands: choosing one loads its template into
    // the CNC screen.
    auto* cycles = new QComboBox(entryPanel_);
    cycles->setObjectName(QStringLiteral("ListOfCycles"));
    cycles->setEditable(true);
    cycles->setInsertPolicy(QComboBox::NoInsert);
    cycles->setGeometry(600, 3, 170, 19);
    connect(cycles, &QComboBox::activated, this, [this, cycles](int index) {
        if (showing_) return;
        CycleList& list = c_.Setup.Templates().State().ListOfCycles;
        list.ItemIndex = index;
        list.Text = platform::FromQt(cycles->itemText(index));
        c_.Setup.Templates().LoadCycleTemplate(list.Text);
        ShowSetup();
    });
    connect(cycles, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!showing_) c_.Setup.Templates().State().ListOfCycles.Text = platform::FromQt(text);
    });

    // The lower button panel: the modes and the editing commands.
    buttonPanel_ = BarPanel(client, "PanelC", 2 * kBarButtonHeight + 8);
    const BarButton commands[] = {
        {"DrawGeom", "Draw", ""},       {"EditGeom", "Edit", ""},          {"SelectGeom", "Select", ""},
        {"OrderButton", "Order", ""},   {"ClearSelectedGeom", "Clear", ""}, {"ReverseGeom", "Reverse", ""},
        {"Fillet", "Fillet", ""},       {"Chamfer", "Chamfer", ""},        {"TrimGeom", "Trim", ""},
        {"Extend", "Extend", ""},       {"Tangent", "Tangent", ""},        {"OffsetGeom", "Offset", ""},
        {"JoinButton", "Join", ""},     {"JoinAll", "Join All", ""},       {"Zoom", "Zoom", ""},
        {"Pan", "Pan", ""},             {"Centre", "Centre", ""},          {"MoveGeom", "Move", ""},
        {"CopyOn", "Copy Off", ""},     {"RotateGeom", "Rotate", ""},      {"Mirror", "Mirror", ""},
        {"ScaleButton", "Scale", ""},   {"Undo", "Undo", "Undoes the last operation"}, {"Redo", "Redo", ""},
        {"Erase", "Erase", ""},         {"Erasedatum", "Erase Datum", ""}, {"UnErase", "Undo Erase", ""},
        {"ShowAll", "Show", ""},
    };
    // Placed by LayoutDesignButtons.
    for (const BarButton& b : commands) AddButton(buttonPanel_, b.Name, b.Caption, b.Hint, QRect());
    auto* draw = buttonPanel_->findChild<QPushButton*>(QStringLiteral("DrawGeom"));
    draw->setCheckable(true);
    auto* copy = buttonPanel_->findChild<QPushButton*>(QStringLiteral("CopyOn"));
    copy->setEnabled(true);
    connect(copy, &QPushButton::clicked, this, [this] { c_.Setup.CopyOnClick(); });
    auto* erase = buttonPanel_->findChild<QPushButton*>(QStringLiteral("Erase"));
    erase->setEnabled(true);
    connect(erase, &QPushButton::clicked, this, [this] {
        c_.Files.EraseClick();
        ShowSetup();
    });

    // The coordinate panel over the drawing: the pointer's position.
    pullDown_ = BarPanel(client, "PullDownPanel", 25);
    pullDown_->resize(190, 25);
    pullDown_->setAutoFillBackground(true);
    AddLabel(pullDown_, "Axis1Label", "X", QRect(6, 3, 14, 19));
    AddEdit(pullDown_, "Axis1Pos", QRect(22, 3, 70, 19), false);
    AddLabel(pullDown_, "Axis2Label", "Y", QRect(98, 3, 14, 19));
    AddEdit(pullDown_, "Axis2Pos", QRect(114, 3, 70, 19), false);
    pullDown_->move(2 * kToolButton + 20, DesignForm::kHeaderHeight + 50);
}

void DesignForm::LayoutDesignButtons() {
    // Row after row as wide as each caption needs, so that a language's
    // longer captions wrap instead of being cut.
    const int width = std::max(100, client_->width() - 3);
    int x = 3, y = 3;
    for (QPushButton* b : buttonPanel_->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        const int w = std::max(kBarButtonWidth, b->fontMetrics().horizontalAdvance(b->text()) + 14);
        if (x > 3 && x + w > width - 3) {
            x = 3;
            y += kBarButtonHeight + 2;
        }
        b->setGeometry(x, y, w, kBarButtonHeight);
        x += w;
    }
    buttonPanel_->resize(width, y + kBarButtonHeight + 3);
}

}  // namespace trunovo::design
