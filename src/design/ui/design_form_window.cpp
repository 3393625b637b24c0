// The window's own commands: the template items of "&Design Files", the New
// Drawing button, the Setup panel's picture group, the point group, the
// keys the window sees before its controls, its activation, and the help
// numbers the pointer sets over the controls.
#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

#include "design/model/model_operations.h"
#include "design/ui/design_form.h"
#include "design/ui/drawing_image.h"
#include "design/ui/form_widgets.h"
#include "design/window/pointer_help.h"
#include "platform/ui/qt_message_boxes.h"

namespace trunovo::design {
namespace {

// The pointer entering a control hands the control's name on.
class PointerEnterFilter final : public QObject {
public:
    PointerEnterFilter(QObject* parent, std::function<void(QWidget*)> entered)
        : QObject(parent), entered_(std::move(entered)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Enter)
            if (auto* widget = qobject_cast<QWidget*>(watched)) entered_(widget);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QWidget*)> entered_;
};

}  // namespace

void DesignForm::BuildWindowCommands() {
    WindowCommands& window = c_.Setup.Window();
    QAction* load = MenuItem(QStringLiteral("LoadTemplate"));
    load->setEnabled(true);
    connect(load, &QAction::triggered, this, [this, &window] {
        window.LoadTemplateClick();
        ShowSetup();
    });
    QAction* save = MenuItem(QStringLiteral("SaveTemplate"));
    save->setEnabled(true);
    connect(save, &QAction::triggered, this, [&window] { window.SaveTemplateClick(); });

    auto* newDrawing = Control<QPushButton>("NewDrawingButton");
    newDrawing->setEnabled(true);
    connect(newDrawing, &QPushButton::clicked, this, [this, &window] {
        if (!window.NewDrawingButtonClick()) return;
        ShowPictureGroup();
        SetModeCursor();
        ShowSetup();
    });

    form_widgets::NumberRadioItems(Control<QGroupBox>("BitMapGroup"), [this, &window](int item) {
        window.BitMapGroupClick(item);
        ShowPictureGroup();
        SetModeCursor();
        ShowEntryPanel();
    });

    // Every control the help table names, and the Setup panel, whose
    // number follows its picture group.
    auto* pointer = new PointerEnterFilter(this, [this](QWidget* control) {
        const std::string name = platform::FromQt(control->objectName());
        const PointerResult result =
            DesignPointerMove(name, c_.Model.BitMapGroup, c_.Model.Modes.FirstPointTaken, helpContext_,
                              c_.Setup.State().Tools.ZoomPending);
        if (result.DefaultCursor) control->setCursor(Qt::ArrowCursor);
    });
    for (QWidget* control : findChildren<QWidget*>()) {
        const std::string name = platform::FromQt(control->objectName());
        if (name == "BitmapPanel" || FindPointerHelp(name)) control->installEventFilter(pointer);
    }
}

void DesignForm::ShowPictureGroup() {
    auto* group = Control<QGroupBox>("BitMapGroup");
    const QList<QRadioButton*> items = group->findChildren<QRadioButton*>();
    const int item = c_.Model.BitMapGroup;
    if (item >= 0 && item < items.size()) items[item]->setChecked(true);
    const int tool = c_.Model.Modes.DrawTool;
    if (tool >= draw_tool::FirstPicture && tool <= draw_tool::LastPicture)
        Control<QPushButton>("ToolDesign")->setChecked(true);
}

bool DesignForm::WindowKeyPress(QKeyEvent* event) {
    const QString text = event->text();
    if (text.size() != 1) return false;
    const char key = text.at(0).toLatin1();
    if (!c_.Setup.Window().FormKeyPress(image_->Picture(), key)) return false;
    ShowMouseResult();
    return true;
}

void DesignForm::KeepPullDownInside() {
    const int right = scrollBox_->x() + image_->width() - pullDown_->width();
    if (right - 4 < pullDown_->x() - c_.Model.PullDown.DragOriginX)
        pullDown_->move(right, scrollBox_->y() + pullDown_->height());
    DrawColourPalette();
    Redraw();
}

void DesignForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The plane may have been switched from outside while the window was
    // in the background.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) UpdatePlaneFromButtons(c_.Model);
}

}  // namespace trunovo::design
