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

void DesignForm::BuildViewControls() {
    struct ModeButton {
        const char* Name;
        MouseMode Mode;
    };
    for (const ModeButton& b : {ModeButton{"DrawGeom", MouseMode::Draw}, ModeButton{"SelectGeom", MouseMode::Select},
                                ModeButton{"Zoom", MouseMode::Zoom}, ModeButton{"Pan", MouseMode::Pan}}) {
        auto* button = Control<QPushButton>(QString::fromLatin1(b.Name));
        button->setCheckable(true);
        button->setEnabled(true);
        const MouseMode mode = b.Mode;
        connect(button, &QPushButton::clicked, this, [this, mode] { SetMouseMode(mode); });
    }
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
    SetMouseMode(MouseMode::Draw);
}

void DesignForm::SetMouseMode(MouseMode mode) {
    mouseMode_ = mode;
    c_.Setup.State().DrawMode = mode == MouseMode::Draw;
    const std::pair<const char*, MouseMode> buttons[] = {{"DrawGeom", MouseMode::Draw},
                                                         {"SelectGeom", MouseMode::Select},
                                                         {"Zoom", MouseMode::Zoom},
                                                         {"Pan", MouseMode::Pan}};
    for (const auto& [name, m] : buttons)
        if (auto* button = Control<QPushButton>(QString::fromLatin1(name))) button->setChecked(m == mode);
    const Qt::CursorShape cursor = mode == MouseMode::Pan    ? Qt::OpenHandCursor
                                   : mode == MouseMode::Draw ? Qt::CrossCursor
                                                             : Qt::ArrowCursor;
    image_->setCursor(cursor);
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
    if (mouseMode_ == MouseMode::Pan) {
        redraw.BeginPan(at.x(), at.y());
        image_->setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (mouseMode_ != MouseMode::Select || button != Qt::LeftButton) return;
    RubberBand& band = redraw.Display().Rubber;
    band.WindowSelecting = true;
    band.RubberStart = band.RubberEnd = {at.x(), at.y()};
    redraw.DrawRubberBand(image_->Picture(), at.x(), at.y(), at.x(), at.y(), platform::PenMode::NotXor);
    image_->update();
}

void DesignForm::ImageMouseMove(QPoint at) {
    DrawingRedraw& redraw = c_.Setup.Redraw();
    if (mouseMode_ == MouseMode::Pan && redraw.Display().Panning) {
        redraw.PanView(image_->Picture(), at.x(), at.y());
        image_->update();
        return;
    }
    RubberBand& band = redraw.Display().Rubber;
    if (!band.WindowSelecting) return;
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
    switch (mouseMode_) {
        case MouseMode::Pan:
            redraw.EndPan(image_->Picture());
            image_->setCursor(Qt::OpenHandCursor);
            ShowDisplay();
            image_->update();
            return;
        case MouseMode::Zoom:
            if (button == Qt::LeftButton) redraw.ZoomAboutCentre(image_->Picture(), 1 / 0.75f);
            if (button == Qt::RightButton) redraw.ZoomAboutCentre(image_->Picture(), 0.75f);
            ShowDisplay();
            image_->update();
            return;
        default:
            break;
    }
    RubberBand& band = redraw.Display().Rubber;
    if (!band.WindowSelecting) return;
    band.WindowSelecting = false;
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
