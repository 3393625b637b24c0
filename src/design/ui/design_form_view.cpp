// The design window's view of the drawing: the repaint shown in the drawing
// image, Centre, the Zoom and Pan modes, the selection window of Select
// mode with its rubber band, and the display switches (Grid On, Show
// Bitmap, the snap choice) that repaint when they change.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include "design/model/model_operations.h"
#include "design/ui/design_form.h"
#include "design/ui/form_widgets.h"
#include "design/ui/drawing_image.h"
#include "platform/ui/qt_message_boxes.h"

namespace trunovo::design {

// Connects the display switches and hands the drawing's mouse events to the Image methods below.
// The switches use clicked, which setChecked does not send, so ShowDisplay can update them without
// starting another repaint.
void DesignForm::BuildDisplayControls() {
    auto* centre = Control<QPushButton>("Centre");
    centre->setEnabled(true);
    centre->setToolTip(QStringLiteral("Centres the drawing on the screen"));
    connect(centre, &QPushButton::clicked, this, [this] { CentreClick(); });

    auto* grid = Control<QCheckBox>("Gridon");
    grid->setEnabled(true);
    grid->setChecked(c_.Setup.Redraw().Display().Gridon);
    connect(grid, &QCheckBox::clicked, this, [this](bool checked) {
        // This command is given the picture itself, so an update of the widget follows, where the
        // bitmap switch below only stores its flag and needs a full Redraw.
        c_.Setup.Redraw().GridonClick(image_->Picture(), checked);
        ShowDisplay();
        image_->update();
    });
    auto* bitmaps = Control<QPushButton>("ShowBitmap");
    bitmaps->setCheckable(true);
    bitmaps->setEnabled(true);
    bitmaps->setChecked(c_.Setup.Redraw().Display().ShowBitmap);
    connect(bitmaps, &QPushButton::clicked, this, [this](bool checked) {
        c_.Setup.Redraw().Display().ShowBitmap = checked;
        Redraw();
    });
    // The number stored here is later used by ShowDisplay as an index into the box's radios, so
    // the numbering and the order of the child radios have to agree.
    form_widgets::NumberRadioItems(Control<QGroupBox>("SnapGroup"), [this](int id) {
        c_.Model.Settings.SnapGroup = id;
        Redraw();
    });

    image_->OnMousePress = [this](Qt::MouseButton button, QPoint at) { ImageMousePress(button, at); };
    image_->OnMouseMove = [this](QPoint at) { ImageMouseMove(at); };
    image_->OnMouseRelease = [this](Qt::MouseButton button, QPoint at) { ImageMouseRelease(button, at); };
    SetModeCursor();
}

// Copies the display state to the controls, passing over a control that is not found. A snap
// choice below zero or past the last radio leaves the radios as they are.
void DesignForm::ShowDisplay() {
    const DrawingDisplay& d = c_.Setup.Redraw().Display();
    if (auto* grid = Control<QCheckBox>("Gridon")) grid->setChecked(d.Gridon);
    if (auto* bitmaps = Control<QPushButton>("ShowBitmap")) bitmaps->setChecked(d.ShowBitmap);
    if (auto* angle = Control<QLineEdit>("AngleDiff")) angle->setText(platform::ToQt(d.AngleDiff));
    if (auto* snap = Control<QGroupBox>("SnapGroup")) {
        const QList<QRadioButton*> items = snap->findChildren<QRadioButton*>();
        const int chosen = c_.Model.Settings.SnapGroup;
        if (chosen >= 0 && chosen < items.size()) items[chosen]->setChecked(true);
    }
}

namespace {
// Every button other than left and right counts as Middle, the extra side buttons included.
MouseButton ButtonOf(Qt::MouseButton button) {
    if (button == Qt::RightButton) return MouseButton::Right;
    if (button == Qt::LeftButton) return MouseButton::Left;
    return MouseButton::Middle;
}
}  // namespace

void DesignForm::ImageMousePress(Qt::MouseButton button, QPoint at) {
    c_.Setup.Mouse().Image1MouseDown(image_->Picture(), ButtonOf(button), at.x(), at.y());
    // Read after the command, since the press itself may start the pan. The closed hand is
    // replaced on release, when SetModeCursor runs.
    if (c_.Setup.Redraw().Display().Panning) image_->setCursor(Qt::ClosedHandCursor);
    ShowMouseResult();
}

// Runs on every pointer movement, even with no button down, so it refreshes just the read-outs and
// the image and leaves out the entry panel and display switches that ShowMouseResult also covers.
void DesignForm::ImageMouseMove(QPoint at) {
    c_.Setup.Mouse().Image1MouseMove(image_->Picture(), at.x(), at.y());
    const DrawingModeState& modes = c_.Model.Modes;
    // The order matters: while a selection window is being drawn the cross wins even if SelectGeom
    // is down. When neither branch applies, the cursor set earlier stays.
    if (modes.IsDown(ModeButton::DrawGeom) || modes.WindowSelecting) {
        image_->setCursor(Qt::CrossCursor);
    } else if (modes.IsDown(ModeButton::EditGeom) || modes.IsDown(ModeButton::SelectGeom)) {
        image_->setCursor(Qt::ArrowCursor);
    }
    ShowReadOuts();
    image_->update();
}

void DesignForm::ImageMouseRelease(Qt::MouseButton button, QPoint at) {
    c_.Setup.Mouse().Image1MouseUp(image_->Picture(), ButtonOf(button), at.x(), at.y());
    SetModeCursor();
    ShowMouseResult();
}

// The common ending of a press, a release and other commands that paint into the picture
// themselves. It shows the finished picture with update() and does not call Redraw.
void DesignForm::ShowMouseResult() {
    ShowDisplay();
    ShowEntryPanel();
    ShowReadOuts();
    image_->update();
}

void DesignForm::ShowReadOuts() {
    const EntryPanel& e = c_.Model.Entry;
    const QColor colour = platform::ToQColor(e.ReadOutColour);
    for (const auto& [name, text] : {std::pair{"Axis1Pos", &e.Axis1Pos}, std::pair{"Axis2Pos", &e.Axis2Pos}}) {
        auto* edit = Control<QLineEdit>(QString::fromLatin1(name));
        edit->setText(platform::ToQt(*text));
        // The edit's own palette is copied and only Base, the colour behind the text, is changed,
        // so the other colours are kept.
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, colour);
        edit->setPalette(palette);
    }
}

void DesignForm::ScrollToOrigin() {
    scrollBox_->horizontalScrollBar()->setValue(0);
    scrollBox_->verticalScrollBar()->setValue(0);
}

void DesignForm::FormResize() { LayOutClient(); }

}  // namespace trunovo::design
