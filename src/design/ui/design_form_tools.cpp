// The design window's drawing tools: the tool-bar buttons that choose the
// tool of Draw mode, the point group of the arc and circle tools, and Redo.
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "design/ui/design_form.h"
#include "design/ui/form_widgets.h"
#include "design/ui/drawing_image.h"

namespace trunovo::design {

void DesignForm::BuildDrawingTools() {
    DrawingMouse& mouse = c_.Setup.Mouse();
    const std::pair<const char*, void (DrawingMouse::*)()> tools[] = {
        {"DatumButton", &DrawingMouse::DatumButtonClick},     {"SlotButton", &DrawingMouse::SlotButtonClick},
        {"LineButton", &DrawingMouse::LineButtonClick},       {"PolyLineButton", &DrawingMouse::PolyLineButtonClick},
        {"ClwArcButton", &DrawingMouse::ClwArcButtonClick},   {"AntiClwArcButton", &DrawingMouse::AntiClwArcButtonClick},
        {"SquareButton", &DrawingMouse::SquareButtonClick},   {"CircleButton", &DrawingMouse::CircleButtonClick},
        {"HoleButton", &DrawingMouse::HoleButtonClick},       {"BilletButton", &DrawingMouse::BilletButtonClick},
        {"BilletShape", &DrawingMouse::BilletShapeClick},     {"ToolDesign", &DrawingMouse::ToolDesignClick},
        {"FontButton", &DrawingMouse::FontButtonClick},       {"ClipArtButton", &DrawingMouse::ClipArtButtonClick},
    };
    // One tool down at a time.
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (const auto& [name, click] : tools) {
        auto* button = Control<QPushButton>(QString::fromLatin1(name));
        button->setEnabled(true);
        button->setCheckable(true);
        group->addButton(button);
        connect(button, &QPushButton::clicked, this, [this, &mouse, click = click] {
            // A new tool drops a drawing in progress: its preview goes too.
            const bool pending = c_.Model.Modes.FirstPointTaken || c_.Model.Modes.WindowSelecting;
            (mouse.*click)();
            if (pending) Redraw();
            SetModeCursor();
            ShowEntryPanel();
        });
    }
    Control<QPushButton>("LineButton")->setChecked(c_.Model.Modes.DrawTool == draw_tool::Line);

    QButtonGroup* points =
        form_widgets::NumberRadioItems(Control<QGroupBox>("PointGroup"), [this](int id) {
            // The arc or circle tool in use takes its points the new way.
            c_.Setup.Window().PointGroupClick(id);
            SetModeCursor();
            ShowEntryPanel();
        });
    points->button(c_.Model.Modes.PointGroup)->setChecked(true);

    auto* redo = Control<QPushButton>("Redo");
    redo->setEnabled(true);
    redo->setToolTip(QStringLiteral("Brings back the drawing as Quit left it"));
    connect(redo, &QPushButton::clicked, this, [this] {
        c_.Setup.Mouse().RedoClick(image_->Picture());
        ShowMouseResult();
    });
}

}  // namespace trunovo::design
