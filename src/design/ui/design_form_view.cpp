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

#include "design/model/model_operations.h"
#include "design/ui/design_form.h"
#include "design/ui/drawing_image.h"
#include "platform/ui/qt_message_boxes.h"

namespace trunovo::design {

void DesignForm::BuildDisplayControls() {
    auto* centre = Control<QPushButton>("Centre");
    centre->setEnabled(true);
    centre->setToolTip(QStringLiteral("Centres the drawing on the screen"));
    connect(centre, &QPushButton::clicked, this, [this] { CentreClick(); });

    auto* grid = Control<QCheckBox>("Gridon");
    grid->setEnabled(true);
    grid->setChecked(c_.Setup.Redraw().Display().Gridon);
    connect(grid, &QCheckBox::clicked, this, [this](bool checked) {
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
    auto* snap = Control<QGroupBox>("SnapGroup");
    snap->setEnabled(true);
    auto* snapItems = new QButtonGroup(snap);
    int index = 0;
    for (QRadioButton* item : snap->findChildren<QRadioButton*>()) snapItems->addButton(item, index++);
    connect(snapItems, &QButtonGroup::idClicked, this, [this](int id) {
        c_.Model.Settings.SnapGroup = id;
        Redraw();
    });

    image_->OnMousePress = [this](Qt::MouseButton button, QPoint at) { ImageMousePress(button, at); };
    image_->OnMouseMove = [this](QPoint at) { ImageMouseMove(at); };
    image_->OnMouseRelease = [this](Qt::MouseButton button, QPoint at) { ImageMouseRelease(button, at); };
    SetModeCursor();
}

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

void DesignForm::ImageMousePress(Qt::MouseButton button, QPoint at) {
    DrawingRedraw& redraw = c_.Setup.Redraw();
    const DrawingModeState& modes = c_.Model.Modes;
    if (modes.IsDown(ModeButton::Pan)) {
        redraw.BeginPan(at.x(), at.y());
        image_->setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (!modes.IsDown(ModeButton::SelectGeom) || button != Qt::LeftButton) return;
    RubberBand& band = redraw.Display().Rubber;
    c_.Model.Modes.WindowSelecting = true;
    SetupEntryPanel();
    band.RubberStart = band.RubberEnd = {at.x(), at.y()};
    redraw.DrawRubberBand(image_->Picture(), at.x(), at.y(), at.x(), at.y(), platform::PenMode::NotXor);
    image_->update();
}

void DesignForm::ImageMouseMove(QPoint at) {
    DrawingRedraw& redraw = c_.Setup.Redraw();
    if (c_.Model.Modes.IsDown(ModeButton::Pan) && redraw.Display().Panning) {
        redraw.PanView(image_->Picture(), at.x(), at.y());
        image_->update();
        return;
    }
    RubberBand& band = redraw.Display().Rubber;
    if (!c_.Model.Modes.WindowSelecting) return;
    // The old window goes, the new one comes: nothing else of the
    // picture changes.
    QImage& picture = image_->Picture();
    redraw.DrawRubberBand(picture, band.RubberStart.X, band.RubberStart.Y, band.RubberEnd.X, band.RubberEnd.Y,
                          platform::PenMode::NotXor);
    band.RubberEnd = {at.x(), at.y()};
    redraw.DrawRubberBand(picture, band.RubberStart.X, band.RubberStart.Y, band.RubberEnd.X, band.RubberEnd.Y,
                          platform::PenMode::NotXor);
    image_->update();
}

void DesignForm::ImageMouseRelease(Qt::MouseButton button, QPoint at) {
    DrawingRedraw& redraw = c_.Setup.Redraw();
    switch (c_.Model.Modes.Down) {
        case ModeButton::Pan:
            redraw.EndPan(image_->Picture());
            image_->setCursor(Qt::OpenHandCursor);
            ShowDisplay();
            image_->update();
            return;
        case ModeButton::Zoom:
            if (button == Qt::LeftButton) redraw.ZoomAboutCentre(image_->Picture(), 1 / 0.75f);
            if (button == Qt::RightButton) redraw.ZoomAboutCentre(image_->Picture(), 0.75f);
            ShowDisplay();
            image_->update();
            return;
        default:
            break;
    }
    RubberBand& band = redraw.Display().Rubber;
    if (!c_.Model.Modes.WindowSelecting) return;
    c_.Model.Modes.WindowSelecting = false;
    SetupEntryPanel();
    band.RubberEnd = {at.x(), at.y()};
    const QImage& picture = image_->Picture();
    const shared::Point2 first = redraw.ScreenToDrawing(band.RubberStart.X, band.RubberStart.Y, picture);
    const shared::Point2 second = redraw.ScreenToDrawing(band.RubberEnd.X, band.RubberEnd.Y, picture);
    if (band.RubberStart.X != band.RubberEnd.X || band.RubberStart.Y != band.RubberEnd.Y)
        SelectInsideWindow(c_.Model, first, second);
    // The repaint takes the window away and shows the handles.
    Redraw();
}

}  // namespace trunovo::design
