#pragma once
// The targets that lay out text or fonts (rich-text notes, drawings drawn
// into pictures) need the one headless QGuiApplication a program has; it is
// made on the first input and kept.
#include <QGuiApplication>

namespace trunovo::fuzz {

inline void EnsureGuiApplication() {
    static int argc = 1;
    static char name[] = "trunovo-fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

}  // namespace trunovo::fuzz
