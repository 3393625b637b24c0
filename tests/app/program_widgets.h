#pragma once
// Reaching the started program's controls by their object names, as a
// student reaches them by their captions.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"

namespace trunovo::app {

template <class T = QWidget>
T* Find(TrunovoProgram& program, const char* name) {
    return program.Window().findChild<T*>(QString::fromLatin1(name));
}

inline void Click(TrunovoProgram& program, const char* name) {
    auto* button = Find<QAbstractButton>(program, name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

}  // namespace trunovo::app
