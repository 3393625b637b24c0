/*
 * Builds the lesson help window from a picture panel above a read-only text editor and fills both
 * on request. The window does not work out its own layout. A resize calls OnResize, and the owner
 * answers by passing a layout to ApplyLayout. Both callbacks may be unset, so they are tested
 * before each call.
 */
#include "lessons/ui/cnc_help_form.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QShortcut>
#include <QTextEdit>

#include "platform/picture.h"
#include "platform/richtext/rich_text.h"

namespace trunovo::lessons {

TCNChelpForm::TCNChelpForm(const shared::WindowPlace& place, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("TCNChelpForm"));
    setWindowTitle(QStringLiteral("Quenwick"));
    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("BitmapPanel"));
    // Hidden until a layout asks for the panel; until then the editor fills the window.
    panel_->hide();
    picture_ = new QLabel(panel_);
    picture_->setObjectName(QStringLiteral("BitMapHelp"));
    // The pixmap stretches to the label's box, so the layout alone decides the size at which the
    // picture is shown.
    picture_->setScaledContents(true);
    editor_ = new QTextEdit(this);
    editor_->setObjectName(QStringLiteral("Editor"));
    editor_->setReadOnly(true);
    editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Created at the screen's corner, then moved to where the configuration
    // keeps it.
    move(0, 0);
    // A place without a positive width and height falls back to 400 by 500.
    if (place.Width > 0 && place.Height > 0) resize(place.Width, place.Height);
    else resize(400, 500);
    move(place.Left, place.Top);
    editor_->setGeometry(0, 0, width(), height());
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] {
        if (OnHelp) OnHelp(kLessonHelpWindowContext);
    });
}

void TCNChelpForm::ShowNotes(const std::string& bytes) {
    editor_->document()->clear();
    platform::ReadNotes(bytes, *editor_->document());
}

std::optional<PictureSize> TCNChelpForm::LoadPicture(const std::string& path) {
    const std::optional<QImage> image = platform::LoadPicture(path);
    // Returning before the label is touched keeps the previous picture.
    if (!image || image->isNull()) return std::nullopt;
    picture_->setPixmap(QPixmap::fromImage(*image));
    // This is the image's own size, not the size it is shown at, which gives the layout its
    // proportions.
    return PictureSize{image->width(), image->height()};
}

int TCNChelpForm::PanelWidth() const { return width(); }

void TCNChelpForm::ApplyLayout(const LessonHelpLayout& layout) {
    panel_->setVisible(layout.PanelShown);
    // A hidden panel keeps its old geometry, which is set again when it is next shown.
    if (layout.PanelShown) {
        panel_->setGeometry(0, 0, width(), layout.PanelHeight);
        picture_->setGeometry(layout.ImageLeft, layout.ImageTop, layout.ImageWidth, layout.ImageHeight);
    }
    editor_->setGeometry(0, layout.EditorTop, width(), layout.EditorHeight);
    update();
}

// ApplyLayout moves child widgets but does not resize the window, so answering OnResize with it
// does not lead back here.
void TCNChelpForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (OnResize) OnResize();
}

}  // namespace trunovo::lessons
