#pragma once
// The dialogs give some texts a fixed size and colour of their own (the red
// alarm and operator texts), whatever the desktop's theme says.
#include <QColor>
#include <QWidget>

namespace trunovo::shared {

inline void SetTextLook(QWidget* widget, int pixelSize, const QColor& colour) {
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    widget->setFont(font);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, colour);
    widget->setPalette(pal);
}

}  // namespace trunovo::shared
