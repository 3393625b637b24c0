/*
 * Asks Qt for the primary screen's size, falling back to the defaults of ScreenSize when either
 * dimension is not positive.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace trunovo::platform {

ScreenSize PrimaryScreenSize() {
    if (!qGuiApp) return {};
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QSize size = screen->size();
    if (size.width() <= 0 || size.height() <= 0) return {};
    return {size.width(), size.height()};
}

}  // namespace trunovo::platform
