#pragma once
// Small helpers the panel window's files share: colours and text between
// the core and Qt, and painting a label, an edit box or a key.
#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <string>

#include "platform/ui/qt_message_boxes.h"
#include "services/run/panel_host.h"

namespace trunovo::heidenhain {

inline QColor ColourOf(services::PanelColour colour) { return QColor::fromRgb(colour & 0xFFFFFFu); }

inline QString Qs(const std::string& text) { return platform::ToQt(text); }

// Every role a label, an edit box or a key paints its back and its text
// with.
inline void Paint(QWidget* widget, const QColor& back, const QColor& fore) {
    QPalette pal = widget->palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        pal.setColor(role, back);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(role, fore);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

}  // namespace trunovo::heidenhain
